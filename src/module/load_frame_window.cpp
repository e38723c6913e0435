/*
 * Builds the input frame of one load case from LoadFields. Each field gets a row with its label,
 * symbol, edit and unit in the grid of its group, placed either in a panel or on a stacked page.
 * TLoadFrameState holds the values. Setup, Process, CopyFromL0 and each confirmed edit first
 * change that state, then ShowState copies its values and message lines back into the edits.
 * FEdits is filled in LoadFields order, and ShowState relies on that order to pair each field with
 * its edit.
 */
#include "module/load_frame_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "module/a131_dlg.h"
#include "module/edit_float.h"
#include "module/group_panel.h"
#include "module/guard.h"
#include "module/qt_string.h"
#include "module/rich_label.h"
#include "module/sheet_stack.h"
#include "platform/number_format.h"
#include "resources/texts.h"
#include "session/load_frame_hints.h"

namespace tolvar {

namespace {

// A page of a stacked control holding one group of edits.
QWidget* StackPage(QStackedWidget* stack, const char* name, std::string_view caption,
                   QGridLayout*& grid)
{
    auto* page = new QWidget(stack);
    page->setObjectName(name);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    // The grid is handed back through the reference, so the caller's slot for the group is filled
    // here.
    grid = new QGridLayout(AddGroupPanel(page, column, caption));
    stack->addWidget(page);
    return page;
}

}  // namespace

TFrameLoad::TFrameLoad(TA131Dlg& dlg, const QString& name, QWidget* parent)
    : QWidget(parent), FState(dlg.Session().EditHintList()), pcKF(new QStackedWidget(this)),
      pcFact(new QStackedWidget(this))
{
    setObjectName(name);
    pcKF->setObjectName("pcKF");
    pcFact->setObjectName("pcFact");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    // One grid per group; the stacked pages make theirs on the way.
    QGridLayout* grids[6] = {};
    const auto group = [&](TLoadGroup g) -> QGridLayout*& { return grids[static_cast<int>(g)]; };
    group(TLoadGroup::Inflow) = new QGridLayout(AddGroupPanel(this, column, LoadGroupCaption(TLoadGroup::Inflow)));
    tsKonz = StackPage(pcKF, "tsKonz", LoadGroupCaption(TLoadGroup::Concentrations), group(TLoadGroup::Concentrations));
    tsFracht = StackPage(pcKF, "tsFracht", LoadGroupCaption(TLoadGroup::DailyLoads), group(TLoadGroup::DailyLoads));
    column->addWidget(pcKF);
    group(TLoadGroup::Temperature) = new QGridLayout(AddGroupPanel(this, column, LoadGroupCaption(TLoadGroup::Temperature)));
    TabSheet1 = StackPage(pcFact, "TabSheet1", LoadGroupCaption(TLoadGroup::PeakFactors), group(TLoadGroup::PeakFactors));
    tsReduc = StackPage(pcFact, "tsReduc", LoadGroupCaption(TLoadGroup::Other), group(TLoadGroup::Other));
    column->addWidget(pcFact);

    for (const TLoadField& field : LoadFields()) {
        // Each field's group must be one of the six given a grid above.
        QGridLayout* grid = group(field.Group);
        QWidget* body = grid->parentWidget();
        // The new row goes below the rows already in the group, so each group keeps the LoadFields
        // order.
        const int row = grid->rowCount();
        grid->addWidget(RichLabel(body, field.Label), row, 0);
        grid->addWidget(RichLabel(body, field.Symbol), row, 1);
        auto* edit = new TEditFloat(body);
        edit->setObjectName(ToQString(field.Name));
        edit->SetHideMissing(field.HideMissing);
        edit->setFixedWidth(80);
        grid->addWidget(edit, row, 2);
        grid->addWidget(RichLabel(body, field.Unit), row, 3);
        // The label column takes the spare width, and the unit column keeps at least 50 pixels.
        grid->setColumnStretch(0, 1);
        grid->setColumnMinimumWidth(3, 50);
        ConnectGuarded(edit, &TEditFloat::OnValidate, this,
                       [this, &field, edit] { Confirmed(field, edit); });
        dlg.AttachEditEnter(edit);
        FEdits.push_back(edit);
    }

    FMsgBox = dlg.NewMessageArea(this, "MsgBox", "Msg", false);
    FMsg = qobject_cast<QLabel*>(FMsgBox->widget());
    FMsg->setText(ToQString(texts::frames::Messages));
    // Stretch factor 1 lets the message area take the free height whenever it is visible.
    column->addWidget(FMsgBox, 1);
    // Without messages the free height stays below the groups.
    column->addStretch();
}

void TFrameLoad::Setup(TData* data, std::uint8_t index, std::uint8_t modifier, std::string topics)
{
    FState.Setup(data, index, modifier, std::move(topics));
    // The daily-loads page is shown when the state shows daily loads; otherwise the concentrations
    // page is shown.
    ShowSheet(pcKF, FState.Shown(TLoadGroup::DailyLoads) ? tsFracht : tsKonz);
    // The factor panel is hidden for TFactorPanel::None. Otherwise it shows the reduction-factor
    // page or the peak-factor page.
    pcFact->setVisible(FState.FactorPanel() != TFactorPanel::None);
    ShowSheet(pcFact, FState.FactorPanel() == TFactorPanel::ReductionFactor ? tsReduc : TabSheet1);
    ShowState();
}

void TFrameLoad::Process()
{
    FState.Process();
    ShowState();
}

void TFrameLoad::CopyFromL0()
{
    FState.CopyFromL0();
    ShowState();
}

void TFrameLoad::Confirmed(const TLoadField& field, TEditFloat* edit)
{
    // Every edit is refreshed after storing, because one stored value may change the values shown
    // in other fields.
    FState.Store(field, edit->Value());
    ShowState();
}

void TFrameLoad::ShowState()
{
    const auto fields = LoadFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const TLoadField& field = fields[i];
        // Fields the state does not fill keep whatever text the user left in them.
        if (!FState.Filled(field)) continue;
        TEditFloat* edit = FEdits[i];
        const std::optional<double> value = FState.ShownValue(field);
        // A missing value empties the edit. AsValue sets the number exactly; any other field shows
        // the number rounded to its Decimals.
        if (!value) edit->clear();
        else if (field.Decimals == AsValue) edit->SetValue(*value);
        // The text's number becomes the value: confirming it unchanged stores what is shown.
        else edit->SetAsString(ToQString(FormatFixed(*value, 0, field.Decimals)));
    }
    FMsgBox->setVisible(FState.MessagesVisible());
    // The hint HTML is rebuilt only while the message area is visible.
    if (FState.MessagesVisible()) FMsg->setText(ToQString(FrameHintHtml(FState.Hints())));
}

}  // namespace tolvar
