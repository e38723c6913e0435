#include "module/aeration_pages.h"

#include <algorithm>
#include <cmath>

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include "module/a131_dlg.h"
#include "module/data_set_model.h"
#include "module/dlg_verd.h"
#include "module/edit_float.h"
#include "module/grid_fit.h"
#include "module/guard.h"
#include "module/qt_string.h"
#include "module/rich_label.h"
#include "module/var_frame.h"
#include "platform/display_format.h"
#include "platform/format_settings.h"
#include "platform/number_format.h"
#include "resources/texts.h"
#include "data/aeration.h"
#include "session/aeration_pages.h"
#include "session/aerator_catalogue.h"
#include "data/compressor_tables.h"

namespace tolvar {
namespace {

namespace t = texts::aerators;

QWidget* RowsWidget(QWidget* parent, const TFieldRows& rows)
{
    auto* widget = new QWidget(parent);
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    for (TVarFrame* frame : rows.Frames()) {
        frame->setParent(widget);
        column->addWidget(frame);
    }
    return widget;
}

QColor ColorOf(TCellColor color)
{
    switch (color) {
    case TCellColor::White: return Qt::white;
    case TCellColor::Yellow: return QColor(255, 255, 0);
    case TCellColor::Green: return QColor(0, 128, 0);
    case TCellColor::Red: return QColor(255, 0, 0);
    case TCellColor::Grid: break;
    }
    return {};
}

QString PlainHeading(std::string_view html)
{
    return ToQString(html).replace(QStringLiteral("<br>"), QStringLiteral("\n"));
}

// --- Charts ------------------------------------------------------------------------------

// The user's decimal separator, without thousands separators.
QLocale ChartLocale()
{
    QLocale locale(FormatSettings.DecimalSeparator == ',' ? QLocale::German : QLocale::C);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// Labels with as many decimals as the tick spacing needs, so that no two read the same. The
// axes of an empty chart stand for no values: their labels are kept, as the axis titles are
// laid out beside them, but not seen.
void ShowLabels(QValueAxis* axis, const QColor& color)
{
    axis->setLabelsColor(color);
    const double step = (axis->max() - axis->min()) / (axis->tickCount() - 1);
    const int decimals = step >= 1 ? 0 : std::min(6, static_cast<int>(std::ceil(-std::log10(step))));
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
}

// A chart with value axes and a vertical marker at one value of the x axis.
struct TChart {
    QChartView* View = nullptr;
    QChart* Chart = nullptr;
    QValueAxis* X = nullptr;
    QValueAxis* Y = nullptr;
    QLineSeries* Marker = nullptr;
    QColor LabelsColor;

    TChart(QWidget* parent, const char* name, std::string_view xTitle, std::string_view yTitle)
    {
        Chart = new QChart;
        View = new QChartView(Chart, parent);
        View->setObjectName(name);
        View->setRenderHint(QPainter::Antialiasing);
        View->setMinimumHeight(340);
        X = new QValueAxis(Chart);
        Y = new QValueAxis(Chart);
        X->setTitleText(ToQString(xTitle));
        Y->setTitleText(ToQString(yTitle));
        Chart->setLocalizeNumbers(true);
        Chart->setLocale(ChartLocale());
        Chart->addAxis(X, Qt::AlignBottom);
        Chart->addAxis(Y, Qt::AlignLeft);
        LabelsColor = X->labelsColor();
        Chart->legend()->setAlignment(Qt::AlignBottom);
        Marker = Attach(new QLineSeries(Chart));
        Marker->setColor(Qt::red);
        Chart->legend()->markers(Marker).front()->setVisible(false);
    }

    template <typename Series>
    Series* Attach(Series* series)
    {
        if (series->chart() == nullptr) Chart->addSeries(series);
        series->attachAxis(X);
        series->attachAxis(Y);
        return series;
    }

    // Axes around all points of the line series; the marker spans the y axis at `x`.
    void Fit(double x, double yFrom = NAN)
    {
        double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
        for (QAbstractSeries* series : Chart->series()) {
            if (series == Marker || !series->isVisible()) continue;
            const auto* line = qobject_cast<QXYSeries*>(series);
            const auto* area = qobject_cast<QAreaSeries*>(series);
            if (area != nullptr) line = area->upperSeries();
            if (line == nullptr) continue;
            for (const QPointF& p : line->points()) {
                x0 = std::min(x0, p.x()), x1 = std::max(x1, p.x());
                y0 = std::min(y0, p.y()), y1 = std::max(y1, p.y());
            }
        }
        const bool points = x0 <= x1;
        if (!std::isnan(yFrom)) y0 = std::min(y0, yFrom);
        if (!(x0 < x1)) x0 = 0, x1 = 1;
        if (!(y0 < y1)) y0 = std::isnan(yFrom) ? 0 : yFrom, y1 = y0 + 1;
        X->setRange(x0, x1);
        Y->setRange(y0, y1 + 0.05 * (y1 - y0));
        const QColor labels = points ? LabelsColor : QColor(Qt::transparent);
        ShowLabels(X, labels);
        ShowLabels(Y, labels);
        Marker->replace({QPointF(x, Y->min()), QPointF(x, Y->max())});
    }
};

void SetPoints(QXYSeries* series, const TCurve& curve)
{
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(curve.size()));
    for (const TCurvePoint& p : curve) points.append({p.x, p.y});
    series->replace(points);
}

// The staging areas' fill: their colour with diagonal lines, forward or backward.
QBrush HatchBrush(bool forward)
{
    QPixmap tile(8, 8);
    tile.fill(QColor(216, 239, 241));
    QPainter painter(&tile);
    painter.setPen(QColor(70, 130, 150));
    if (forward)
        painter.drawLine(0, 7, 7, 0);
    else
        painter.drawLine(0, 0, 7, 7);
    return QBrush(tile);
}

// --- Page 23 -----------------------------------------------------------------------------

const TFieldSpec Page23Fields[] = {
    {"VarhD", t::DepthCaption, t::UnitM, RecordField<&TData::A, &TAData::hE>()},
    {"VarhGeo", t::GeoCaption, t::UnitM, RecordField<&TData::F, &TFData::hGeo>()},
    {"VarSTDS", t::SaltCaption, t::UnitMgPerL, SaltOfAllCases()},
};

constexpr int OCColumnWidths[] = {110, 49, 49, 49, 49, 34, 260};

class TPage23 : public TA131Page {
public:
    TPage23(TA131Dlg& dlg, int index) : TA131Page(dlg, index)
    {
        FRows = new TFieldRows(this, Page23Fields, dlg);
        Body()->addWidget(RowsWidget(this, *FRows));
        QWidget* group = AddGroup(t::GroupCaseInputs);
        gridOC = new QTableWidget(OCRows, OCColumns, group);
        gridOC->setObjectName("gridOC");
        gridOC->horizontalHeader()->hide();
        gridOC->verticalHeader()->hide();
        SetFixedTexts();
        (new QVBoxLayout(group))->addWidget(gridOC);
        Body()->addStretch(1);
        ConnectGuarded(gridOC, &QTableWidget::itemChanged, this, &TPage23::CellValidate);
    }

    void Show() override
    {
        FRows->Fill();
        ShowCells(1);
    }

    void Refresh() override
    {
        ComputeAerationSOTR(Dlg.DlgData());
        ShowCells(OCRows - 1);
    }

private:
    QTableWidgetItem* Fixed(int row, int column, const QString& text)
    {
        auto* item = new QTableWidgetItem(text);
        item->setFlags(Qt::ItemIsEnabled);
        gridOC->setItem(row, column, item);
        return item;
    }

    void SetFixedTexts()
    {
        const QSignalBlocker quiet(gridOC);
        Fixed(0, 0, ToQString(t::OCCorner));
        for (int i = 0; i < 4; ++i) {
            Fixed(0, i + 1, PlainHeading(t::OCCaseHeadings[i]))->setTextAlignment(Qt::AlignCenter);
            Fixed(i + 1, 0, ToQString(t::OCRowHeadings[i]));
            Fixed(i + 1, 5, ToQString(t::OCUnits[i]));
            Fixed(i + 1, 6, ToQString(t::OCNotes[i]));
            for (int row = 1; row < OCRows; ++row) {
                auto* item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                if (row == OCRows - 1) item->setFlags(Qt::ItemIsEnabled);
                gridOC->setItem(row, i + 1, item);
            }
        }
        FitGrid(gridOC, OCColumnWidths);
    }

    // Rows from `firstRow` to 4 of the active cases' columns, all colours.
    void ShowCells(int firstRow)
    {
        const QSignalBlocker quiet(gridOC);
        const TData& data = Dlg.DlgData();
        for (int column = 1; column <= 4; ++column) {
            const bool active = IsActive(data.L[*OCLoadCase(column)]);
            for (int row = 1; row < OCRows; ++row) {
                QTableWidgetItem* item = gridOC->item(row, column);
                if (row >= firstRow && (active || firstRow == 1))
                    item->setText(ToQString(OCCellText(data, row, column)));
                const QColor color = ColorOf(OCCellColor(data, row, column));
                item->setData(Qt::BackgroundRole, color.isValid() ? QVariant(color) : QVariant());
            }
        }
    }

    void CellValidate(QTableWidgetItem* item)
    {
        const double value = StrToFloat(item->text().trimmed().toStdString());
        if (StoreOCCell(Dlg.DlgData(), item->row(), item->column(), value)) Dlg.InputChanged();
    }

    TFieldRows* FRows;
    QTableWidget* gridOC;
};

// --- Page 24 -----------------------------------------------------------------------------

TFieldLimits CountLimits(const TData& data, int) { return AeratorCountLimits(data.A); }

const TFieldSpec Page24Fields[] = {
    {"VarAnzBel", t::AeratorCount, t::UnitPieces, RecordField<&TData::A, &TAData::nBel>(), 1, 0,
     true, false, 0, {}, {}, CountLimits},
    {"VarDPLmax", t::PipeLoss, t::UnitHpa, RecordField<&TData::A, &TAData::DPL100>(), 1, 0,
     true, false, 0, {}, {0, 0, 0, 0, std::string(t::PipeLossHint)}},
};

class TPage24 : public TA131Page {
public:
    TPage24(TA131Dlg& dlg, int index) : TA131Page(dlg, index)
    {
        QWidget* top = new QWidget(this);
        auto* row = new QHBoxLayout(top);
        row->setContentsMargins(0, 0, 0, 0);
        cbxBel = new QComboBox(top);
        cbxBel->setObjectName("cbxBel");
        cbxBel->setMinimumWidth(260);
        row->addWidget(RichLabel(top, t::AeratorType));
        row->addWidget(cbxBel, 1);
        Body()->addWidget(top);
        FRows = new TFieldRows(this, Page24Fields, dlg);
        Body()->addWidget(RowsWidget(this, *FRows));

        auto* tabs = new QTabWidget(this);
        tabs->setObjectName("PageControl1");
        Pressure = std::make_unique<TChart>(tabs, "chartSSOTR", t::AxisSotr, t::AxisPressure);
        Specific = std::make_unique<TChart>(tabs, "chartDruck", t::AxisSotr, t::AxisSsotr);
        tabs->addTab(Pressure->View, ToQString(t::TabPressure));
        tabs->addTab(Specific->View, ToQString(t::TabSpecific));
        for (int i = 0; i < 3; ++i) {
            LineSeries[i] = Pressure->Attach(new QLineSeries(Pressure->Chart));
            Series[i] = Specific->Attach(new QLineSeries(Specific->Chart));
            LineSeries[i]->setObjectName(QStringLiteral("LineSeries%1").arg(i + 1));
            Series[i]->setObjectName(QStringLiteral("Series%1").arg(i + 1));
            LineSeries[i]->setName(ToQString(t::SeriesTitles[i]));
            Series[i]->setName(ToQString(t::SeriesTitles[i]));
        }
        LineSeries[2]->setVisible(false);
        Series[2]->setVisible(false);
        Body()->addWidget(tabs, 1);

        ConnectGuarded(cbxBel, &QComboBox::activated, this, [this](int item) {
            ChooseAerator(Dlg.DlgData().A, Dlg.Session().Aerators.Table(), item);
            Dlg.InputChanged();
        });
    }

    void Show() override
    {
        TAData& a = Dlg.DlgData().A;
        const TDataSet& catalogue = Dlg.Session().Aerators.Table();
        FillAeratorList(catalogue);
        // The entry is found by its name, so a reordered catalogue still gives this aerator.
        const std::optional<int> row = ChosenAeratorRow(a, catalogue);
        if (row) ChooseAerator(a, catalogue, *row);
        cbxBel->setCurrentIndex(row.value_or(-1));
        FRows->Fill();
        // Both are shown as whole numbers.
        FRows->Frame("VarAnzBel")->SetValue(std::nearbyint(a.nBel));
        FRows->Frame("VarDPLmax")->SetValue(std::nearbyint(a.DPL100));
    }

    void Refresh() override
    {
        TA131Session& session = Dlg.Session();
        TAData& a = Dlg.DlgData().A;
        ComputeAirBalance(Dlg.DlgData(), session.dG, session.DataModul.g);
        const TFieldLimits limits = AeratorCountLimits(a);
        static_cast<TVarFrame3*>(FRows->Frame("VarAnzBel"))
            ->SetLimits(ToQString(limits.Hint), limits.Min, limits.Lo, limits.Hi, limits.Max, 0);
        const TAeratorCurves curves = AeratorCurves(a);
        SetPoints(Series[0], curves.TransferMin);
        SetPoints(Series[1], curves.TransferChosen);
        SetPoints(LineSeries[0], curves.PressureMin);
        SetPoints(LineSeries[1], curves.PressureChosen);
        Series[0]->setVisible(curves.ShowMin);
        LineSeries[0]->setVisible(curves.ShowMin);
        Series[1]->setVisible(curves.ShowChosen);
        LineSeries[1]->setVisible(curves.ShowChosen);
        Pressure->Fit(a.SOTRavg_);
        Specific->Fit(a.SOTRavg_);
    }

private:
    void FillAeratorList(const TDataSet& catalogue)
    {
        const QSignalBlocker quiet(cbxBel);
        cbxBel->clear();
        const TField& bez = catalogue.FieldByName(aerator::BEZ);
        for (std::size_t row = 0; row < catalogue.RecordCount(); ++row)
            cbxBel->addItem(ToQString(bez.AsStringAt(row)));
    }

    QComboBox* cbxBel;
    TFieldRows* FRows;
    std::unique_ptr<TChart> Pressure;
    std::unique_ptr<TChart> Specific;
    QLineSeries* LineSeries[3] = {};
    QLineSeries* Series[3] = {};
};

// --- Page 25 -----------------------------------------------------------------------------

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
        Dlg.InfoKey = "QLuft";
        Dlg.SetMessageArea(MsgBoxQL, MsgQL);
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

TA131Page* NewAerationPage(TA131Dlg& dlg, int index)
{
    switch (index) {
    case 23: return new TPage23(dlg, index);
    case 24: return new TPage24(dlg, index);
    default: return new TPage25(dlg, index);
    }
}

}  // namespace tolvar
