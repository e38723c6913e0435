#include "module/aeration_pages.h"

#include <algorithm>
#include <memory>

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
#include "module/qt_string.h"
#include "module/rich_label.h"
#include "module/var_frame.h"
#include "platform/display_format.h"
#include "resources/texts.h"
#include "data/aeration.h"
#include "data/compressor_tables.h"

namespace tolvar {
namespace {

namespace t = texts::aerators;

const TFieldSpec Page25Fields[] = {
    {"edTa", t::IntakeTemperature, t::UnitCelsius, RecordField<&TData::A, &TAData::Ta>()},
    {"edHum", t::Humidity, t::UnitPercent, RecordField<&TData::A, &TAData::rF>()},
};

class TPage25 : public TA131Page {
public:
    TPage25(TA131Dlg& dlg, int index) : TA131Page(dlg, index)
    {
        FRows = new TFieldRows(this, Page25Fields, dlg);
        Body()->addWidget(RowsWidget(this, *FRows));
        Body()->addWidget(CreateCompressorGrid());
        auto* tabs = new QTabWidget(this);
        tabs->setObjectName("PageControl2");
        tabs->addTab(CreateSummary(tabs), ToQString(t::TabSummary));
        Staging = std::make_unique<TChart>(tabs, "Chart2", t::AxisSotr, t::AxisAirVolume);
        Staging->Chart->legend()->hide();
        tabs->addTab(Staging->View, ToQString(t::TabStaging));
        Body()->addWidget(tabs, 1);
        MsgBoxQL = Dlg.NewMessageArea(this, "MsgBoxQL", "MsgQL", false);
        MsgQL = MsgBoxQL->findChild<QLabel*>("MsgQL");
        MsgBoxQL->setMaximumHeight(70);
        Body()->addWidget(MsgBoxQL);
    }

    void Show() override
    {
        Dlg.AIndex() = 0;
        Dlg.SetMessageArea(MsgQL);
        FRows->Fill();
        const TAData& a = Dlg.DlgData().A;
        Value("stOCerf")->setText(ToQString(FormatFloat("####0", a.SOTRmax_)));
        Value("stQLerf")->setText(ToQString(FormatFloat("####0", a.QLmax_)));
    }

    void Refresh() override
    {
        TA131Session& session = Dlg.Session();
        const bool any = session.dG.RecordCount() > 0;
        BtnEditVerd->setVisible(any);
        BtnDelVerd->setVisible(any);
        TData& data = Dlg.DlgData();
        ComputeAirBalance(data, session.dG, session.DataModul.g);
        FModel->Reload();
        ShowSummary(data.A);
        ShowStaging(data.A, session.dG);
        MsgBoxQL->setVisible(Dlg.ShowTopicMessages("SOTR"));
    }

private:
    QWidget* CreateCompressorGrid()
    {
        auto* box = new QWidget(this);
        DBGrid2 = new QTableView(box);
        DBGrid2->setObjectName("DBGrid2");
        DBGrid2->setToolTip(ToQString(t::SelectedListHint));
        FModel = new TDataSetModel(Dlg.Session().dG,
                                   {{std::string(blowers::Hersteller), std::string(t::ColumnManufacturer)},
                                    {std::string(blowers::Typ), std::string(t::ColumnType)},
                                    {std::string(blowers::QLV), std::string(t::ColumnQ)}},
                                   DBGrid2);
        DBGrid2->setModel(FModel);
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
        ConnectGuarded(BtnAddVerd, &QPushButton::clicked, this, [this] { AddVerdExecute(Dlg); });
        ConnectGuarded(BtnEditVerd, &QPushButton::clicked, this, [this] {
            if (SelectCurrentRow()) BtnEditVerdClick(Dlg);
        });
        ConnectGuarded(BtnDelVerd, &QPushButton::clicked, this, [this] {
            if (SelectCurrentRow()) DelVerdExecute(Dlg);
        });
        return box;
    }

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
        TDataSet& selected = Dlg.Session().dG;
        if (!selected.Active()) selected.Open();
        const int row = DBGrid2->currentIndex().isValid() ? DBGrid2->currentIndex().row() : 0;
        if (selected.IsEmpty()) return false;
        selected.SetRecNo(std::min<std::size_t>(static_cast<std::size_t>(row) + 1,
                                                selected.RecordCount()));
        return true;
    }

    QWidget* CreateSummary(QWidget* parent)
    {
        auto* summary = new QWidget(parent);
        auto* grid = new QGridLayout(summary);
        for (int c = 0; c < 3; ++c)
            grid->addWidget(RichLabel(summary, t::BalanceColumns[c]), 0, c + 1, Qt::AlignRight);
        const char* names[2][3] = {{"stOCerf", "stOCvorh", "stOCDiff"},
                                   {"stQLerf", "stQLvorh", "stQLDiff"}};
        const std::string_view rows[] = {t::TransferRow, t::AirRow};
        const std::string_view units[] = {t::UnitKgPerH, t::UnitM3NPerH};
        for (int r = 0; r < 2; ++r) {
            grid->addWidget(RichLabel(summary, rows[r]), r + 1, 0);
            for (int c = 0; c < 3; ++c)
                grid->addWidget(ValueLabel(summary, names[r][c]), r + 1, c + 1);
            grid->addWidget(RichLabel(summary, units[r]), r + 1, 4);
        }
        const char* lineNames[] = {"st_dPmax", "stOCmin", "stQLmin", "st_PKges"};
        const std::string_view lines[] = {t::PressureAtMax, t::TransferAtMin, t::AirAtMin,
                                          t::CouplingPower};
        const std::string_view lineUnits[] = {t::UnitHpa, t::UnitKgPerH, t::UnitM3NPerH, t::UnitKw};
        for (int i = 0; i < 4; ++i) {
            grid->addWidget(RichLabel(summary, lines[i]), i + 3, 0, 1, 3);
            grid->addWidget(ValueLabel(summary, lineNames[i]), i + 3, 3);
            grid->addWidget(RichLabel(summary, lineUnits[i]), i + 3, 4);
        }
        grid->setColumnStretch(5, 1);
        grid->setRowStretch(7, 1);
        return summary;
    }

    static QLabel* ValueLabel(QWidget* parent, const char* name)
    {
        QLabel* label = RichLabel(parent, {}, name);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(80);
        return label;
    }

    QLabel* Value(const char* name) const { return findChild<QLabel*>(name); }

    void ShowBalance(const TBalanceRow& row, const char* available, const char* difference)
    {
        Value(available)->setText(ToQString(row.Available));
        QLabel* label = Value(difference);
        label->setText(ToQString(row.Difference));
        QPalette colors = label->palette();
        colors.setColor(QPalette::WindowText, ColorOf(row.DifferenceColor));
        label->setPalette(colors);
    }

    void ShowSummary(const TAData& a)
    {
        ShowBalance(TransferBalance(a), "stOCvorh", "stOCDiff");
        ShowBalance(AirVolumeBalance(a), "stQLvorh", "stQLDiff");
        Value("st_PKges")->setText(ToQString(FormatFloat("###0.0", a.Pk)));
        Value("st_dPmax")->setText(ToQString(FormatFloat("####0", a.dPmax)));
        Value("stOCmin")->setText(ToQString(FormatFloat("###0.0", a.SOTRmin)));
        Value("stQLmin")->setText(ToQString(FormatFloat("####0", a.QLmin)));
    }

    void ShowStaging(const TAData& a, const TDataSet& selected)
    {
        QChart* chart = Staging->Chart;
        for (QAbstractSeries* series : chart->series())
            if (series != Staging->Marker) {
                chart->removeSeries(series);
                delete series;
            }
        const auto areas = StagingAreas(a, selected);
        for (std::size_t k = 0; k < areas.size(); ++k) {
            auto* area = new QAreaSeries;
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
        const TCurve line = AirVolumeLine(a);
        if (!line.empty()) {
            auto* series = new QLineSeries;
            series->setObjectName("AirVolume");
            SetPoints(series, line);
            series->setPen(QPen(QColor(0, 0, 255), 3));
            chart->addSeries(series);
            Staging->Attach(series);
        }
        // The marker is drawn over the areas.
        chart->removeSeries(Staging->Marker);
        Staging->Attach(Staging->Marker);
        Staging->Fit(a.SOTRavg_, 0);
        if (a.SOTRmax_ > a.SOTRmin) Staging->X->setRange(a.SOTRmin, a.SOTRmax_);
        Staging->Marker->replace({QPointF(a.SOTRavg_, Staging->Y->min()),
                                  QPointF(a.SOTRavg_, Staging->Y->max())});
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

TA131Page* NewAirVolumePage(TA131Dlg& dlg, int index) { return new TPage25(dlg, index); }

}  // namespace tolvar
