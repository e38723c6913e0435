/*
 * Builds the air volume page of the dialog: input rows, a grid of the selected compressors with
 * add, edit and delete buttons, and a tab control with an air-balance summary and a staging chart,
 * above a message area. Show points the dialog's message output at this page's label, fills the
 * input rows and writes each balance line's required value. Refresh has the session recalculate
 * the air balance, then reloads the grid model and redraws the summary and chart from the
 * session's data. The summary's value labels get object names from the balance and result lines
 * and are later found again by those names, so building and filling depend on the same name lists.
 * The edit and delete buttons first make the grid's current row the session's selected compressor
 * and act only when that succeeds.
 */
#include "module/aeration_pages.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QAreaSeries>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "module/a131_dlg.h"
#include "module/aeration_charts.h"
#include "module/data_set_model.h"
#include "module/compressor_list_window.h"
#include "module/guard.h"
#include "module/named_child.h"
#include "module/qt_string.h"
#include "module/rich_label.h"
#include "module/var_frame.h"
#include "resources/texts.h"
#include "session/aeration_pages_compressors.h"

namespace tolvar {
namespace {

namespace t = texts::aerators;

class TPage25 : public TA131Page {
public:
    // Widgets are stacked in the order they are added to Body: input rows, compressor grid, the
    // tabs (the only item given stretch 1) and the message area last.
    TPage25(TA131Dlg& dlg, int index) : TA131Page(dlg, index)
    {
        FRows = new TFieldRows(this, AirVolumeFields(), dlg);
        Body()->addWidget(RowsWidget(this, *FRows));
        Body()->addWidget(CreateCompressorGrid());
        auto* tabs = new QTabWidget(this);
        tabs->setObjectName("PageControl2");
        tabs->addTab(CreateSummary(tabs), ToQString(t::TabSummary));
        // The page keeps the chart object through the unique_ptr while its View is handed to the
        // tab widget; the legend is hidden so that only the plotted bands and lines show.
        Staging = std::make_unique<TChart>(tabs, "Chart2", t::AxisSotr, t::AxisAirVolume);
        Staging->Chart->legend()->hide();
        tabs->addTab(Staging->View, ToQString(t::TabStaging));
        Body()->addWidget(tabs, 1);
        // MsgQL is found by the label name passed to NewMessageArea, so both names must stay the
        // same.
        MsgBoxQL = Dlg.NewMessageArea(this, "MsgBoxQL", "MsgQL", false);
        MsgQL = MsgBoxQL->findChild<QLabel*>("MsgQL");
        MsgBoxQL->setMaximumHeight(70);
        Body()->addWidget(MsgBoxQL);
    }

    // Only the first value column (Names[0], the required value) is written here; the available
    // and difference columns are written by ShowSummary during Refresh.
    void Show() override
    {
        Dlg.SetMessageArea(MsgQL);
        FRows->Fill();
        for (const TAirBalanceLine& line : AirBalanceLines())
            Value(line.Names[0])->setText(ToQString(line.Of(Dlg.DlgData().A).Required));
    }

    void Refresh() override
    {
        TA131Session& session = Dlg.Session();
        // Edit and delete need a selected compressor, so they are shown only when
        // CompressorsSelected reports one; add stays visible.
        const bool any = CompressorsSelected(session.SelectedCompressors());
        BtnEditVerd->setVisible(any);
        BtnDelVerd->setVisible(any);
        // The recalculation has to run before the model reload and before DlgData().A is read, or
        // the grid, summary and chart would show the previous results.
        session.RecalculateAirBalance();
        FModel->Reload();
        ShowSummary(session.DlgData().A);
        ShowStaging(StagingChart(session.DlgData().A, session.SelectedCompressors()));
        // The message area is visible only while ShowPageTopics returns true.
        MsgBoxQL->setVisible(ShowPageTopics());
    }

private:
    QWidget* CreateCompressorGrid()
    {
        auto* box = new QWidget(this);
        DBGrid2 = new QTableView(box);
        DBGrid2->setObjectName("DBGrid2");
        DBGrid2->setToolTip(ToQString(t::SelectedListHint));
        // Each column's field and title are copied into std::string for the model, in the order
        // SelectedCompressorColumns gives them.
        std::vector<TModelColumn> columns;
        for (const TCompressorColumn& column : SelectedCompressorColumns())
            columns.push_back({std::string(column.Field), std::string(column.Title)});
        // The model reads the session's selected-compressor set and is parented to DBGrid2, so it
        // is deleted with the grid.
        FModel = new TDataSetModel(Dlg.Session().SelectedCompressors(), std::move(columns),
                                   DBGrid2);
        DBGrid2->setModel(FModel);
        // One whole row at a time and no in-place editing: every change to the list goes through
        // the three buttons.
        DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
        DBGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
        DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
        DBGrid2->verticalHeader()->hide();
        DBGrid2->setColumnWidth(0, 144);
        DBGrid2->setColumnWidth(1, 100);
        DBGrid2->setMaximumHeight(130);
        BtnAddVerd = Button(box, "BtnAddVerd", "+");
        BtnEditVerd = Button(box, "BtnEditVerd", "...");
        BtnDelVerd = Button(box, "BtnDelVerd", "-");
        auto* buttons = new QVBoxLayout;
        buttons->addWidget(BtnAddVerd);
        buttons->addWidget(BtnEditVerd);
        buttons->addWidget(BtnDelVerd);
        buttons->addStretch(1);
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(DBGrid2, 1);
        row->addLayout(buttons);
        // Add needs no row; edit and delete run only when SelectCurrentRow has made a row current
        // in the session.
        ConnectGuarded(BtnAddVerd, &QPushButton::clicked, this, [this] { AddVerdExecute(Dlg); });
        ConnectGuarded(BtnEditVerd, &QPushButton::clicked, this, [this] {
            if (SelectCurrentRow()) BtnEditVerdClick(Dlg);
        });
        ConnectGuarded(BtnDelVerd, &QPushButton::clicked, this, [this] {
            if (SelectCurrentRow()) DelVerdExecute(Dlg);
        });
        return box;
    }

    // Small fixed-width button named so it can be found by object name.
    static QPushButton* Button(QWidget* parent, const char* name, const char* text)
    {
        auto* button = new QPushButton(QString::fromUtf8(text), parent);
        button->setObjectName(name);
        button->setFixedWidth(32);
        return button;
    }

    // The grid's row becomes the table's current row; false when there is none.
    bool SelectCurrentRow()
    {
        const QModelIndex current = DBGrid2->currentIndex();
        // With no current grid index, -1 is passed to the session.
        return Dlg.Session().SelectCompressor(current.isValid() ? current.row() : -1);
    }

    // Row 0 holds the three balance column captions in columns 1 to 3; each balance line then
    // takes a row with its label in column 0, three value labels in 1 to 3 and its unit in 4. Each
    // result line has its label spanning columns 0 to 2, one value in column 3 and its unit in 4.
    // For example two balance lines and one result line fill rows 1 to 3, and row 4 takes the
    // spare height.
    QWidget* CreateSummary(QWidget* parent)
    {
        auto* summary = new QWidget(parent);
        auto* grid = new QGridLayout(summary);
        for (int c = 0; c < 3; ++c)
            grid->addWidget(RichLabel(summary, t::BalanceColumns[c]), 0, c + 1, Qt::AlignRight);
        int row = 1;
        for (const TAirBalanceLine& line : AirBalanceLines()) {
            grid->addWidget(RichLabel(summary, line.Label), row, 0);
            for (int c = 0; c < 3; ++c)
                grid->addWidget(ValueLabel(summary, line.Names[c]), row, c + 1);
            grid->addWidget(RichLabel(summary, line.Unit), row++, 4);
        }
        for (const TAirResultLine& line : AirResultLines()) {
            grid->addWidget(RichLabel(summary, line.Label), row, 0, 1, 3);
            grid->addWidget(ValueLabel(summary, line.Name), row, 3);
            grid->addWidget(RichLabel(summary, line.Unit), row++, 4);
        }
        // Column 5 and the row after the last take the stretch, so the filled cells stay packed at
        // the top left.
        grid->setColumnStretch(5, 1);
        grid->setRowStretch(row, 1);
        return summary;
    }

    // An empty right-aligned label whose object name is the line's name, which is how Value finds
    // it again.
    static QLabel* ValueLabel(QWidget* parent, std::string_view name)
    {
        QLabel* label = RichLabel(parent, {});
        label->setObjectName(ToQString(name));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(80);
        return label;
    }

    // Looks up a summary label by object name through NamedChild on this page.
    QLabel* Value(std::string_view name) const { return NamedChild<QLabel>(this, name); }

    void ShowSummary(const TAData& a)
    {
        for (const TAirBalanceLine& line : AirBalanceLines()) {
            const TBalanceRow row = line.Of(a);
            // Names[1] takes the available value, Names[2] the difference; the palette is copied
            // first, so only the text colour changes.
            Value(line.Names[1])->setText(ToQString(row.Available));
            QLabel* label = Value(line.Names[2]);
            label->setText(ToQString(row.Difference));
            QPalette colors = label->palette();
            colors.setColor(QPalette::WindowText, ColorOf(row.DifferenceColor));
            label->setPalette(colors);
        }
        for (const TAirResultLine& line : AirResultLines())
            Value(line.Name)->setText(ToQString(AirResultText(line, a)));
    }

    // Every series except the marker is removed and deleted, then rebuilt from the staging data:
    // each area becomes a horizontal band, with its upper and lower edges at constant Upper and
    // Lower over the x values of its Points. Brushes alternate by index, so areas 0 and 2 get
    // HatchBrush(true) and areas 1 and 3 HatchBrush(false).
    void ShowStaging(const TStagingChart& staging)
    {
        QChart* chart = Staging->Chart;
        for (QAbstractSeries* series : chart->series())
            if (series != Staging->Marker) {
                chart->removeSeries(series);
                // removeSeries hands ownership back to the caller, so the series has to be deleted
                // here.
                delete series;
            }
        const auto& areas = staging.Areas;
        for (std::size_t k = 0; k < areas.size(); ++k) {
            auto* area = new QAreaSeries;
            // Both edge series are children of the area and go with it when the area is deleted.
            auto* upper = new QLineSeries(area);
            auto* lower = new QLineSeries(area);
            for (const TCurvePoint& p : areas[k].Points) {
                upper->append(p.x, areas[k].Upper);
                lower->append(p.x, areas[k].Lower);
            }
            area->setUpperSeries(upper);
            area->setLowerSeries(lower);
            area->setObjectName(QStringLiteral("Area%1").arg(k));
            area->setBrush(HatchBrush(k % 2 == 0));
            area->setPen(QPen(QColor(70, 130, 150)));
            chart->addSeries(area);
            Staging->Attach(area);
        }
        // The air volume line is added only when it has points.
        if (!staging.AirVolume.empty()) {
            auto* series = new QLineSeries;
            series->setObjectName("AirVolume");
            SetPoints(series, staging.AirVolume);
            series->setPen(QPen(QColor(0, 0, 255), 3));
            chart->addSeries(series);
            Staging->Attach(series);
        }
        // The marker is drawn over the areas.
        chart->removeSeries(Staging->Marker);
        Staging->Attach(Staging->Marker);
        // The marker line is placed after Fit and after any X range override, so it runs from the
        // fitted Y minimum to the Y maximum.
        Staging->Fit(staging.Marker, 0);
        // Without a given X range, the range set by Fit stays.
        if (staging.X) Staging->X->setRange(staging.X->Min, staging.X->Max);
        Staging->Marker->replace({QPointF(staging.Marker, Staging->Y->min()),
                                  QPointF(staging.Marker, Staging->Y->max())});
    }

    TFieldRows* FRows;
    QTableView* DBGrid2 = nullptr;
    TDataSetModel* FModel = nullptr;
    QPushButton* BtnAddVerd = nullptr;
    QPushButton* BtnEditVerd = nullptr;
    QPushButton* BtnDelVerd = nullptr;
    std::unique_ptr<TChart> Staging;
    QScrollArea* MsgBoxQL;
    QLabel* MsgQL;
};

}  // namespace

// Creates the air volume page; the caller receives it as a TA131Page.
TA131Page* NewAirVolumePage(TA131Dlg& dlg, int index) { return new TPage25(dlg, index); }

}  // namespace tolvar
