#include "module/aeration_pages.h"

#include <cmath>
#include <memory>

#include <QComboBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "module/a131_dlg.h"
#include "module/aeration_charts.h"
#include "module/guard.h"
#include "module/qt_string.h"
#include "module/rich_label.h"
#include "module/var_frame.h"
#include "resources/texts.h"
#include "data/aeration.h"
#include "session/aerator_catalogue.h"

namespace tolvar {
namespace {

namespace t = texts::aerators;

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

}  // namespace

TA131Page* NewAerationSystemPage(TA131Dlg& dlg, int index) { return new TPage24(dlg, index); }

}  // namespace tolvar
