/*
 * Builds the A 131 parameter dialog: one stacked page per heading, each holding a group panel
 * whose grid receives a label, a number edit and a unit for every entry of ParamInputs, and
 * Previous and Next step through the pages. The edits are kept in FEdits in ParamInputs order, so
 * index i of one is index i of the other; FormShow, the standard-value button and OK all depend on
 * that. The caller sets DlgData and calls Execute, which loads the edits and runs the dialog
 * modally, then reads DlgData back after OK has written the edits into it and derived the kinetic
 * constants.
 */
#include "module/a131_par.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "module/edit_float.h"
#include "module/group_panel.h"
#include "module/guard.h"
#include "module/help_request.h"
#include "module/qt_string.h"
#include "module/rich_label.h"
#include "resources/texts.h"
#include "session/a131_par_values.h"

namespace tolvar {
namespace {

namespace t = texts::params;

// Enter and Escape belong to the inputs; no button is pressed by them.
QPushButton* Button(std::string_view caption, std::string_view hint, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(ToQString(caption), parent);
    button->setObjectName(name);
    button->setToolTip(ToQString(hint));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// Every widget made in the initialiser list has the dialog as parent, so Qt deletes them with it;
// the list follows the members' declaration order.
TA131Par::TA131Par(QWidget* parent)
    : TGParamDlg(parent),
      chkStdParam(new QCheckBox(ToQString(t::AsDefaults), this)),
      btnSetStandard(Button(t::SetStandard, "", "btnSetStandard", this)),
      BtnNext(Button(t::Next, t::NextHint, "BtnNext", this)),
      BtnPrevious(Button(t::Previous, t::PreviousHint, "BtnPrevious", this)),
      BtnOK(Button(t::OK, t::OKHint, "BtnOK", this)),
      BtnCancel(Button(t::Cancel, t::CancelHint, "BtnCancel", this)),
      pcParam(new QStackedWidget(this))
{
    setWindowTitle(ToQString(t::Caption));
    AddHelpKey(this, "A131Par");
    chkStdParam->setObjectName("chkStdParam");
    pcParam->setObjectName("pcParam");
    // One grid per heading, in heading order, so an input's Page is the index of the heading it
    // appears under.
    std::vector<QGridLayout*> grids;
    for (std::string_view heading : t::Headings) {
        auto* page = new QWidget(pcParam);
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        // The grid becomes the panel's layout, which is why grid->parentWidget() below gives the
        // panel that the row widgets belong to.
        grids.push_back(new QGridLayout(AddGroupPanel(page, column, heading)));
        // The stretch under the panel keeps it at the top of its page.
        column->addStretch(1);
        pcParam->addWidget(page);
    }
    for (const TParamInput& input : ParamInputs()) {
        QGridLayout* grid = grids[static_cast<std::size_t>(input.Page)];
        QWidget* body = grid->parentWidget();
        // A heading takes a row of its own across all three columns, appended below whatever the
        // grid already holds.
        if (!input.Heading.empty()) grid->addWidget(RichLabel(body, input.Heading), grid->rowCount(), 0, 1, 3);
        // Read after the optional heading, so the input lands on the row below it.
        const int row = grid->rowCount();
        auto* label = RichLabel(body, input.Label);
        auto* edit = new TEditFloat(body);
        edit->setObjectName(ToQString(input.Edit));
        edit->setToolTip(ToQString(input.Hint));
        edit->setFixedWidth(80);
        auto* unit = RichLabel(body, input.Unit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(unit, row, 2);
        // Hidden inputs still get their edit and their FEdits slot, so the two sequences stay in
        // step; only their visibility differs.
        for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(edit), static_cast<QWidget*>(unit)})
            w->setVisible(input.Visible);
        // The label column takes the spare width, as the edits are fixed at 80 pixels.
        grid->setColumnStretch(0, 1);
        FEdits.push_back(edit);
    }

    auto* standard = new QHBoxLayout;
    standard->addWidget(chkStdParam);
    standard->addStretch(1);
    standard->addWidget(btnSetStandard);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {BtnPrevious, BtnNext, BtnOK, BtnCancel}) buttons->addWidget(b);
    auto* column = new QVBoxLayout(this);
    column->addWidget(pcParam, 1);
    column->addLayout(standard);
    column->addLayout(buttons);

    ConnectGuarded(BtnNext, &QPushButton::clicked, this, [this] { MovePage(1); });
    ConnectGuarded(BtnPrevious, &QPushButton::clicked, this, [this] { MovePage(-1); });
    ConnectGuarded(btnSetStandard, &QPushButton::clicked, this, &TA131Par::btnSetStandardClick);
    ConnectGuarded(BtnOK, &QPushButton::clicked, this, &TA131Par::BtnOKClick);
    ConnectGuarded(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Start on the first page; UpdateButtons then disables Previous.
    pcParam->setCurrentIndex(0);
    UpdateButtons();
}

// The edits are loaded before exec, so they show what the caller put into DlgData; the result is
// true only after accept(), which BtnOKClick calls.
bool TA131Par::Execute()
{
    FormShow();
    return exec() == QDialog::Accepted;
}

void TA131Par::FormShow()
{
    const auto inputs = ParamInputs();
    // Each input names its TParam field through a member pointer, so edit i shows
    // DlgData.*inputs[i].Field.
    for (std::size_t i = 0; i < inputs.size(); ++i) FEdits[i]->SetValue(DlgData.*inputs[i].Field);
}

void TA131Par::UpdateButtons()
{
    // With three pages: on page 0 only Next is enabled, on page 1 both, on page 2 only Previous.
    BtnPrevious->setEnabled(pcParam->currentIndex() > 0);
    BtnNext->setEnabled(pcParam->currentIndex() < pcParam->count() - 1);
}

void TA131Par::MovePage(int step)
{
    // The index stays within 0..count-1; with three pages, +1 from page 2 gives 3, clamped back to
    // 2.
    pcParam->setCurrentIndex(std::clamp(pcParam->currentIndex() + step, 0, pcParam->count() - 1));
    UpdateButtons();
}

void TA131Par::btnSetStandardClick()
{
    const auto inputs = ParamInputs();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        // Only inputs that have a standard value are reset; the rest keep what was typed, and
        // DlgData itself changes only on OK.
        if (inputs[i].Standard) FEdits[i]->SetValue(*inputs[i].Standard);
    }
}

// A value still being typed counts as confirmed.
void TA131Par::BtnOKClick()
{
    if (auto* typing = qobject_cast<TEditFloat*>(QApplication::focusWidget())) {
        // Only an edit in this dialog's own window is validated, so focus left in another window
        // is not touched.
        if (typing->window() == this) typing->Validate();
    }
    const auto inputs = ParamInputs();
    for (std::size_t i = 0; i < inputs.size(); ++i)
        DlgData.*inputs[i].Field = static_cast<double>(FEdits[i]->Value());
    // Derived after all fields are copied and before accept, so the caller reads a DlgData with
    // its kinetic constants already matching the inputs.
    SetKineticConstants(DlgData);
    accept();
}

}  // namespace tolvar
