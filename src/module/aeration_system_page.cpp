/*
 * Builds page 24 of the A 131 dialog: an aerator combo box, the field rows of the aeration system
 * and two charts on tabs, one against pressure and one against specific transfer. Show refills the
 * combo from the session's aerator catalogue, selects the item RechooseAerator returns and fills
 * the rows; Refresh recalculates the air balance, then reloads limits and both charts from
 * AeratorCurves of the dialog data. A choice in the combo is passed to the session and reported to
 * the dialog as changed input, which leads to the next Refresh.
 */
#include "module/aeration_pages.h"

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

namespace tolvar {
namespace {

namespace t = texts::aerators;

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
        FRows = new TFieldRows(this, AerationSystemFields(), dlg);
        Body()->addWidget(RowsWidget(this, *FRows));

        auto* tabs = new QTabWidget(this);
        tabs->setObjectName("PageControl1");
        Pressure = std::make_unique<TChart>(tabs, "chartSSOTR", t::AxisSotr, t::AxisPressure);
        Specific = std::make_unique<TChart>(tabs, "chartDruck", t::AxisSotr, t::AxisSsotr);
        tabs->addTab(Pressure->View, ToQString(t::TabPressure));
        tabs->addTab(Specific->View, ToQString(t::TabSpecific));
        // Each chart gets three series with the same titles, so index i means the same curve on
        // both tabs.
        for (int i = 0; i < 3; ++i) {
            LineSeries[i] = Pressure->Attach(new QLineSeries(Pressure->Chart));
            Series[i] = Specific->Attach(new QLineSeries(Specific->Chart));
            LineSeries[i]->setObjectName(QStringLiteral("LineSeries%1").arg(i + 1));
            Series[i]->setObjectName(QStringLiteral("Series%1").arg(i + 1));
            LineSeries[i]->setName(ToQString(t::SeriesTitles[i]));
            Series[i]->setName(ToQString(t::SeriesTitles[i]));
        }
        // Refresh sets points and visibility only for indices 0 and 1, so the third series stays
        // hidden.
        LineSeries[2]->setVisible(false);
        Series[2]->setVisible(false);
        Body()->addWidget(tabs, 1);

        // activated is emitted only for the user's choice, not for setCurrentIndex in Show, so
        // showing the page reports no change.
        ConnectGuarded(cbxBel, &QComboBox::activated, this, [this](int item) {
            ChooseAeratorItem(Dlg.Session(), item);
            Dlg.InputChanged();
        });
    }

    void Show() override
    {
        FillAeratorList();
        // Selected after the list is refilled, since clear dropped the former selection.
        cbxBel->setCurrentIndex(RechooseAerator(Dlg.Session()));
        FRows->Fill();
    }

    void Refresh() override
    {
        // Recalculated first, so the limits and curves read below reflect the latest inputs.
        Dlg.Session().RecalculateAirBalance();
        FRows->RefreshLimits();
        const TAeratorCurves curves = AeratorCurves(Dlg.DlgData().A);
        SetPoints(Series[0], curves.TransferMin);
        SetPoints(Series[1], curves.TransferChosen);
        SetPoints(LineSeries[0], curves.PressureMin);
        SetPoints(LineSeries[1], curves.PressureChosen);
        // Each curve is shown or hidden on both charts together, the minimum pair by ShowMin and
        // the chosen pair by ShowChosen.
        Series[0]->setVisible(curves.ShowMin);
        LineSeries[0]->setVisible(curves.ShowMin);
        Series[1]->setVisible(curves.ShowChosen);
        LineSeries[1]->setVisible(curves.ShowChosen);
        // Both charts share the x axis quantity, so the marker stands at the same value on each.
        Pressure->Fit(curves.Marker);
        Specific->Fit(curves.Marker);
    }

private:
    void FillAeratorList()
    {
        // Signals are blocked while the list is cleared and refilled, so the index changes this
        // causes reach no handler.
        const QSignalBlocker quiet(cbxBel);
        cbxBel->clear();
        for (const std::string& item : AeratorItems(Dlg.Session().Aerators().Table()))
            cbxBel->addItem(ToQString(item));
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
