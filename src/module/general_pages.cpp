/*
 * Builds the first three pages of the A 131 dialog. Page 0 holds the project name, engineer, date
 * and the notes edit. Page 1 holds the COD load, the treatment goals with their lists, and the
 * process units. Page 2 holds the calculation scope, the active load cases and the input mode.
 * Each constructor lays out widgets in group panels and connects their signals through the guard.
 * Show copies the record from Dlg.DlgData() into the widgets; edits write straight into that
 * record and usually call Dlg.InputChanged(), and Dlg.UpdatePages() where other pages depend on
 * the change. Signal blockers keep updates made in code from writing back.
 */
#include "module/general_pages.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolTip>
#include <QVBoxLayout>

#include "module/a131_dlg.h"
#include "module/edit_float.h"
#include "module/guard.h"
#include "module/notes_edit.h"
#include "module/qt_string.h"
#include "module/rich_label.h"
#include "platform/date_time.h"
#include "resources/texts.h"
#include "session/a131_pages.h"
#include "session/general_pages.h"

namespace tolvar {
namespace {

namespace t = texts::a131;

QCheckBox* CheckBox(QWidget* parent, const char* name, std::string_view caption)
{
    auto* box = new QCheckBox(ToQString(caption), parent);
    box->setObjectName(name);
    return box;
}

// Items are added in array order, so a list index equals the entry's position in `items`; the
// writers connected in ConnectList receive that index.
template <std::size_t N>
QComboBox* ComboBox(QWidget* parent, const char* name, const std::string_view (&items)[N])
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    for (const std::string_view item : items) combo->addItem(ToQString(item));
    return combo;
}

// An empty optional sets index -1, which shows no selection.
void SelectItem(QComboBox* combo, std::optional<int> item)
{
    combo->setCurrentIndex(item.value_or(-1));
}

// --- Page 0 ------------------------------------------------------------------------------

class TPage00 : public TA131Page {
public:
    TPage00(TA131Dlg& dlg, int index) : TA131Page(dlg, index)
    {
        QWidget* documentation = AddGroup(t::GroupDocumentation);
        edBez = new QLineEdit(documentation);
        edBez->setObjectName("edBez");
        // The project name field gets twice its natural height.
        edBez->setMinimumHeight(2 * edBez->sizeHint().height());
        edBearb = new QLineEdit(documentation);
        edBearb->setObjectName("edBearb");
        // The field starts at today's date; Show replaces it with the stored one.
        edDatum = new QDateEdit(QDate::currentDate(), documentation);
        edDatum->setObjectName("edDatum");
        edDatum->setCalendarPopup(true);
        edDatum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        edDatum->calendarWidget()->setWindowTitle(ToQString(t::DatePickerTitle));

        auto* grid = new QGridLayout(documentation);
        grid->addWidget(RichLabel(documentation, t::ProjectLabel), 0, 0, 1, 2);
        grid->addWidget(edBez, 1, 0, 1, 2);
        grid->addWidget(RichLabel(documentation, t::PersonLabel), 2, 0);
        grid->addWidget(RichLabel(documentation, t::DateLabel), 2, 1);
        grid->addWidget(edBearb, 3, 0);
        grid->addWidget(edDatum, 3, 1);
        grid->setColumnStretch(0, 3);
        grid->setColumnStretch(1, 1);

        // The notes' content, links and dropped files belong to the session's notes.
        QWidget* notes = AddGroup(t::GroupNotes);
        auto* memo = new TNotesEdit(notes);
        memo->setObjectName("NotesEdit");
        Dlg.SetNotesEdit(memo);
        (new QVBoxLayout(notes))->addWidget(memo);
        // Index 1 is the body's second entry, so all spare height goes to what was added second.
        Body()->setStretch(1, 1);

        ConnectText(edBez, SetProjectName);
        ConnectText(edBearb, SetEngineer);
        ConnectGuarded(edDatum, &QDateEdit::dateChanged, this, [this](QDate date) {
            std::optional<TDateParts> parts;
            // An invalid date is written as an empty optional.
            if (date.isValid()) parts = TDateParts{date.year(), date.month(), date.day()};
            SetDate(Dlg.DlgData(), parts);
            Dlg.InputChanged();
        });
    }

    // Showing writes nothing back: a date with a time part stays as stored.
    void Show() override
    {
        const TFData& f = Dlg.DlgData().F;
        for (const auto& [edit, text] :
             {std::pair{edBez, f.Projekt.Get()}, {edBearb, f.Bearbeiter.Get()}}) {
            edit->setText(ToQString(text));
            // The hint is cleared so ShowNameHint, which compares against the tooltip, pops the
            // hint again when it next applies.
            edit->setToolTip(QString());
        }
        // The blocker lasts until Show returns and keeps setDate from firing dateChanged and
        // writing the date.
        const QSignalBlocker quiet(edDatum);
        const std::optional<TDateParts> date = ShownDate(Dlg.DlgData());
        // With no stored date, today's date is shown but not written to the record.
        edDatum->setDate(date ? QDate(date->Year, date->Month, date->Day) : QDate::currentDate());
    }

private:
    // The field keeps whole characters, as many as the record holds; a line edit's own
    // limit would count UTF-16 units and could cut a character in half.
    void ConnectText(QLineEdit* edit, void (*write)(TData&, std::string_view))
    {
        // textEdited fires only on user edits, not on setText, so the correction below does not
        // re-enter this slot.
        ConnectGuarded(edit, &QLineEdit::textEdited, this,
                       [this, edit, write](const QString& typed) {
                           const std::string text = KeptName(typed.toStdString());
                           // The field is replaced only when KeptName changed the text, so the
                           // stored text and the shown text always agree.
                           if (typed.toStdString() != text) edit->setText(ToQString(text));
                           ShowNameHint(edit, NameHint(text));
                           write(Dlg.DlgData(), text);
                           Dlg.InputChanged();
                       });
    }

    // Said once, when it begins to apply, and kept as the field's hint while it does.
    static void ShowNameHint(QLineEdit* edit, std::string_view hint)
    {
        const QString text = ToQString(hint);
        // An unchanged hint does nothing, so the hint pops up only when it changes; an empty hint
        // clears the tooltip without a popup.
        if (text == edit->toolTip()) return;
        edit->setToolTip(text);
        // The hint pops up under the field's bottom-left corner.
        if (!text.isEmpty())
            QToolTip::showText(edit->mapToGlobal(edit->rect().bottomLeft()), text, edit);
    }

    QLineEdit* edBez;
    QLineEdit* edBearb;
    QDateEdit* edDatum;
};

// --- Page 1 ------------------------------------------------------------------------------

class TPage01 : public TA131Page {
public:
    TPage01(TA131Dlg& dlg, int index) : TA131Page(dlg, index)
    {
        CreateClassGroup();
        CreateGoalsGroup();
        CreateUnitsGroup();
        // The label found by the object name "MsgRZ" is what Show hands to SetMessageArea.
        MsgBoxRZ = Dlg.NewMessageArea(this, "MsgBoxRZ", "MsgRZ", false);
        MsgRZ = MsgBoxRZ->findChild<QLabel*>("MsgRZ");
        Body()->addWidget(MsgBoxRZ, 1);
        Connect();
    }

    void Show() override
    {
        TData& data = Dlg.DlgData();
        Dlg.SetMessageArea(MsgRZ);
        edBDCCSBZ->SetValue(data.F.BDCCSBZ);
        // The goals are completed in the record before ShowGoals reads them, so the boxes show the
        // completed set.
        CompleteGoals(data);
        ShowGoals();
        // These calls are not blocked: a changed state emits toggled, and ConnectUnit writes the
        // same bit back (for chkVK it also calls InputChanged).
        chkVK->setChecked(data.F.VE & ve::PrimaryClarifier);
        chkAnaerobB->setChecked(data.F.VE & ve::MixingTank);
        chkSelektor->setChecked(data.F.VE & ve::AerobicSelector);
        // The post-stabilisation box takes focus only while stabilisation is a goal; ShowGoals
        // also hides it otherwise.
        chkNachStab->setFocusPolicy(GoalBoxesOf(data).Stab ? Qt::StrongFocus : Qt::NoFocus);
        chkNachStab->setChecked(data.F.VE & ve::PostStabilisation);
        // The monitoring list keeps its current item when MonitoringItem has none, while the other
        // three lists are cleared through SelectItem.
        if (const auto item = MonitoringItem(data)) cbxNUew->setCurrentIndex(*item);
        SelectItem(cbxDV, DenitrificationItem(data));
        SelectItem(cbxCT, CarbonSourceItem(data));
        SelectItem(cbxFM, PrecipitantItem(data));
        // The other pages follow the record that Show may have completed.
        Dlg.UpdatePages();
    }

    void Refresh() override
    {
        MsgBoxRZ->setVisible(ShowPageTopics());
        // Visibility of the lists is taken again from the record's goals, so it also follows goal
        // changes made elsewhere.
        ShowLists(GoalBoxesOf(Dlg.DlgData()));
    }

private:
    void CreateClassGroup()
    {
        QWidget* group = AddGroup(t::GroupClass);
        edBDCCSBZ = new TEditFloat(group);
        edBDCCSBZ->setObjectName("edBDCCSBZ");
        auto* row = new QHBoxLayout(group);
        row->addWidget(RichLabel(group, t::CodLoadLabel));
        row->addWidget(edBDCCSBZ);
        row->addWidget(RichLabel(group, t::UnitKgPerDay));
        row->addStretch(1);
    }

    // A list with its caption above it; both hide together. The caption is given room for
    // what reaches above the font's ascent, as the dots of the "Ü" of "Überwachung" do.
    template <std::size_t N>
    QWidget* ListBlock(QWidget* parent, QComboBox*& combo, const char* name,
                       std::string_view caption, const std::string_view (&items)[N])
    {
        auto* block = new QWidget(parent);
        combo = ComboBox(block, name, items);
        QLabel* label = RichLabel(block, caption);
        const QFontMetrics metrics = label->fontMetrics();
        // The tight rectangle's top is negative above the baseline; its size minus the ascent is
        // how far the caption reaches above the ascent. Example: top -15 and ascent 13 give a
        // 2-pixel top margin; a caption inside the ascent gives a negative value, clamped to 0.
        const int overhang = -metrics.tightBoundingRect(ToQString(caption)).top() - metrics.ascent();
        label->setContentsMargins(0, std::max(overhang, 0), 0, 0);
        auto* column = new QVBoxLayout(block);
        column->setContentsMargins(0, 0, 0, 0);
        // A spacing of 1 keeps each caption close to its list.
        column->setSpacing(1);
        column->addWidget(label);
        column->addWidget(combo);
        return block;
    }

    void CreateGoalsGroup()
    {
        QWidget* group = AddGroup(t::GroupGoals);
        chkNitri = CheckBox(group, "chkNitri", t::Nitrification);
        chkDeni = CheckBox(group, "chkDeni", t::Denitrification);
        chkStab = CheckBox(group, "chkStab", t::Stabilisation);
        chkFaell = CheckBox(group, "chkFaell", t::Precipitation);
        QWidget* nuew = ListBlock(group, cbxNUew, "cbxNUew", t::NitrificationMonitoring,
                                  t::MonitoringItems);
        QWidget* dv = ListBlock(group, cbxDV, "cbxDV", t::DenitrificationProcedure,
                                t::ProcedureItems);
        QWidget* ctBlock = ListBlock(group, cbxCT, "cbxCT", t::CarbonDosing, t::CarbonSourceItems);
        QWidget* fm = ListBlock(group, cbxFM, "cbxFM", t::Precipitant, t::PrecipitantItems);
        cbxDV->setWhatsThis(QStringLiteral("DeniVerf"));

        auto* grid = new QGridLayout(group);
        grid->addWidget(RichLabel(group, t::CarbonRemovalPlus), 0, 0);
        grid->addWidget(chkNitri, 1, 0);
        // Each list spans two rows of column 1 and is aligned to the bottom, so it ends level with
        // its goal box: monitoring beside nitrification, the procedure beside denitrification and
        // stabilisation, carbon dosing in rows 4 and 5, and the precipitant ending at row 7 with
        // the precipitation box.
        grid->addWidget(nuew, 0, 1, 2, 1, Qt::AlignBottom);
        grid->addWidget(chkDeni, 2, 0);
        grid->addWidget(chkStab, 3, 0);
        grid->addWidget(dv, 2, 1, 2, 1, Qt::AlignBottom);
        grid->addWidget(ctBlock, 4, 1, 2, 1, Qt::AlignBottom);
        grid->addWidget(chkFaell, 7, 0);
        grid->addWidget(fm, 6, 1, 2, 1, Qt::AlignBottom);
        // The empty column 2 takes all spare width and keeps the controls at the left.
        grid->setColumnStretch(2, 1);
        grid->setColumnMinimumWidth(0, 280);
        // The order must match TLists' fields NUew, DV, CT, FM, which this brace list fills in
        // turn.
        Lists = {nuew, dv, ctBlock, fm};
    }

    void CreateUnitsGroup()
    {
        QWidget* group = AddGroup(t::GroupUnits);
        chkVK = CheckBox(group, "chkVK", t::PrimaryClarifier);
        chkVK->setToolTip(ToQString(t::PrimaryClarifierHint));
        chkSelektor = CheckBox(group, "chkSelektor", t::AerobicSelector);
        chkAnaerobB = CheckBox(group, "chkAnaerobB", t::MixingTank);
        chkNachStab = CheckBox(group, "chkNachStab", t::PostStabilisation);
        auto* row = new QHBoxLayout(group);
        for (QCheckBox* box : {chkVK, chkSelektor, chkAnaerobB, chkNachStab}) row->addWidget(box);
        row->addStretch(1);
    }

    // The goal boxes, the lists and the post-stabilisation box as the record has the goals.
    void ShowGoals()
    {
        const TGoalBoxes goals = GoalBoxesOf(Dlg.DlgData());
        for (const auto& [box, on] : {std::pair{chkNitri, goals.Nitri}, {chkDeni, goals.Deni},
                                      {chkStab, goals.Stab}, {chkFaell, goals.Faell}}) {
            // Without the blocker each setChecked would run the ConnectGoal slot and write the
            // goal again, re-entering ShowGoals.
            const QSignalBlocker quiet(box);
            box->setChecked(on);
        }
        chkNachStab->setVisible(goals.Stab);
        ShowLists(goals);
    }

    void ShowLists(const TGoalBoxes& boxes)
    {
        // GoalListsVisible decides from the goal boxes which of the four blocks show; each block
        // hides its caption together with its list.
        const TGoalLists visible = GoalListsVisible(boxes);
        Lists.NUew->setVisible(visible.NUew);
        Lists.DV->setVisible(visible.DV);
        Lists.CT->setVisible(visible.CT);
        Lists.FM->setVisible(visible.FM);
    }

    // A goal box ticked or cleared: the record and the goals that follow from it, then the
    // boxes and pages as the record now has them.
    void ConnectGoal(QCheckBox* box, TGoal goal)
    {
        ConnectGuarded(box, &QCheckBox::toggled, this, [this, goal](bool on) {
            SetGoalBox(Dlg.DlgData(), goal, on);
            // Because ShowGoals blocks the boxes' signals, ticking the goals that follow from this
            // change does not re-enter this slot.
            ShowGoals();
            Dlg.UpdatePages();
            Dlg.InputChanged();
        });
    }

    void Connect()
    {
        // The COD load is written only when the edit emits OnValidate, taking its Value() at that
        // moment.
        ConnectGuarded(edBDCCSBZ, &TEditFloat::OnValidate, this, [this] {
            SetCodLoad(Dlg.DlgData(), edBDCCSBZ->Value());
            Dlg.InputChanged();
        });
        ConnectGoal(chkNitri, TGoal::Nitrification);
        ConnectGoal(chkDeni, TGoal::Denitrification);
        ConnectGoal(chkStab, TGoal::Stabilisation);
        ConnectGoal(chkFaell, TGoal::Precipitation);
        ConnectList(cbxNUew, SetMonitoring, true);
        ConnectList(cbxDV, SetDenitrificationProcedure, true);
        // The carbon source and three of the process units write without calling InputChanged;
        // only the other lists and the primary clarifier box trigger it.
        ConnectList(cbxCT, SetCarbonSource, false);
        ConnectList(cbxFM, SetPrecipitant, true);
        ConnectUnit(chkVK, ve::PrimaryClarifier, true);
        ConnectUnit(chkAnaerobB, ve::MixingTank, false);
        ConnectUnit(chkSelektor, ve::AerobicSelector, false);
        ConnectUnit(chkNachStab, ve::PostStabilisation, false);
    }

    void ConnectList(QComboBox* combo, void (*write)(TData&, int), bool refresh)
    {
        // activated fires only on a user choice, so the setCurrentIndex calls in Show do not write
        // back.
        ConnectGuarded(combo, &QComboBox::activated, this, [this, write, refresh](int item) {
            write(Dlg.DlgData(), item);
            if (refresh) Dlg.InputChanged();
        });
    }

    void ConnectUnit(QCheckBox* box, std::uint8_t bit, bool refresh)
    {
        ConnectGuarded(box, &QCheckBox::toggled, this, [this, bit, refresh](bool on) {
            // `bit` is one of the ve:: flags; SetProcessUnit sets it when `on` is true and clears
            // it otherwise.
            SetProcessUnit(Dlg.DlgData(), bit, on);
            if (refresh) Dlg.InputChanged();
        });
    }

    // The caption-and-list blocks, kept so that ShowLists can hide each block as a whole.
    struct TLists {
        QWidget* NUew = nullptr;
        QWidget* DV = nullptr;
        QWidget* CT = nullptr;
        QWidget* FM = nullptr;
    };

    TEditFloat* edBDCCSBZ = nullptr;
    QCheckBox* chkNitri = nullptr;
    QCheckBox* chkDeni = nullptr;
    QCheckBox* chkStab = nullptr;
    QCheckBox* chkFaell = nullptr;
    QComboBox* cbxNUew = nullptr;
    QComboBox* cbxDV = nullptr;
    QComboBox* cbxCT = nullptr;
    QComboBox* cbxFM = nullptr;
    QCheckBox* chkVK = nullptr;
    QCheckBox* chkAnaerobB = nullptr;
    QCheckBox* chkSelektor = nullptr;
    QCheckBox* chkNachStab = nullptr;
    TLists Lists;
    QScrollArea* MsgBoxRZ = nullptr;
    QLabel* MsgRZ = nullptr;
};

// --- Page 2 ------------------------------------------------------------------------------

class TPage02 : public TA131Page {
public:
    TPage02(TA131Dlg& dlg, int index) : TA131Page(dlg, index)
    {
        QWidget* scope = AddGroup(t::GroupScope);
        chkNK = CheckBox(scope, "chkNK", t::ScopeClarifier);
        chkBB = CheckBox(scope, "chkBB", t::ScopeTank);
        chkAS = CheckBox(scope, "chkAS", t::ScopeAeration);
        auto* scopeColumn = new QVBoxLayout(scope);
        for (QCheckBox* box : {chkNK, chkBB, chkAS}) scopeColumn->addWidget(box);

        CreateLoadCaseGroup();

        QWidget* mode = AddGroup(t::GroupInputMode);
        rbFracht = new QRadioButton(ToQString(t::InputLoads), mode);
        rbFracht->setObjectName("rbFracht");
        rbKonz = new QRadioButton(ToQString(t::InputConcentrations), mode);
        rbKonz->setObjectName("rbKonz");
        auto* modeRow = new QHBoxLayout(mode);
        modeRow->addWidget(rbFracht);
        modeRow->addWidget(rbKonz);
        modeRow->addStretch(1);

        MsgBoxLF = Dlg.NewMessageArea(this, "MsgBoxLF", "MsgLF", true);
        MsgLF = MsgBoxLF->findChild<QLabel*>("MsgLF");
        Body()->addWidget(MsgBoxLF, 1);
        Connect();
    }

    void Show() override
    {
        TData& data = Dlg.DlgData();
        Dlg.SetMessageArea(MsgLF);
        // Modus is a bit set; each scope box shows one bit.
        chkNK->setChecked(data.F.Modus & modus::Clarifier);
        chkBB->setChecked(data.F.Modus & modus::Tank);
        // chkL[0] is load case 1; Refresh sets its enabled state again from ScopeEnabling.
        chkL[0]->setEnabled(LowestTemperatureApplies(data));
        // These calls are not blocked: a changed box runs its toggled slot (SetLoadCaseActive,
        // UpdatePages, InputChanged). The aeration box is read after cases 1 to 3 are set and
        // before cases 4 to 6.
        for (int lc = 1; lc <= 3; ++lc) chkL[lc - 1]->setChecked(IsActive(data.L[lc]));
        chkAS->setChecked(AerationBoxTicked(data));
        for (int lc = 4; lc <= 6; ++lc) chkL[lc - 1]->setChecked(IsActive(data.L[lc]));
        // The mode lives on the dialog, not in the record; checking one radio button unchecks the
        // other, and only the one turning on writes.
        rbFracht->setChecked(Dlg.InflowAsLoads);
        rbKonz->setChecked(!Dlg.InflowAsLoads);
    }

    // The page's boxes decide, not the record: a box that is disabled switches its case off.
    // The goals come from the record, whether the goals page was built or not.
    void Refresh() override
    {
        MsgBoxLF->setVisible(ShowPageTopics());
        const TGoalBoxes goals = GoalBoxesOf(Dlg.DlgData());
        const TScopeEnabling enabling = ScopeEnabling(
            {chkNK->isChecked(), chkBB->isChecked(), chkAS->isChecked(), goals.Nitri, goals.Deni});
        chkBB->setEnabled(enabling.BB);
        chkAS->setEnabled(enabling.AS);
        std::array<bool, 6> counts{};
        for (std::size_t i = 0; i < chkL.size(); ++i) {
            chkL[i]->setEnabled(enabling.L[i]);
            // isEnabledTo(this) tests enabling up to this page only, so a checked but disabled box
            // does not count whether or not the page is on screen.
            counts[i] = Counts(chkL[i]);
        }
        // The tank box and the six counts are written together, so the record's active cases match
        // the page's boxes after each refresh.
        SetActiveLoadCases(Dlg.DlgData(), Counts(chkBB), counts);
        Dlg.UpdatePages();
    }

private:
    bool Counts(const QCheckBox* box) const { return box->isEnabledTo(this) && box->isChecked(); }

    // Tab order: maximum demand, lowest temperature, mean, minimum, special process,
    // special aeration.
    void CreateLoadCaseGroup()
    {
        QWidget* group = AddGroup(t::GroupLoadCases);
        // Positions run row by row over two columns: position 0 is case 2 at row 1, column 0;
        // position 1 is case 1 at row 1, column 1; position 2 is case 4 at row 2, column 0.
        // Creating the boxes in this order also sets Qt's default tab order.
        constexpr int TabOrder[] = {2, 1, 4, 5, 3, 6};
        auto* grid = new QGridLayout(group);
        grid->addWidget(RichLabel(group, t::DesignPlus), 0, 0);
        for (int position = 0; position < 6; ++position) {
            const int lc = TabOrder[position];
            // E.g. "chkL2" for load case 2.
            const std::string name = "chkL" + std::to_string(lc);
            QCheckBox* box = CheckBox(group, name.c_str(), t::LoadCaseBoxes[lc - 1]);
            // chkL is indexed by load case minus one, not by grid position.
            chkL[static_cast<std::size_t>(lc - 1)] = box;
            grid->addWidget(box, 1 + position / 2, position % 2);
        }
        grid->setColumnStretch(2, 1);
    }

    void Connect()
    {
        ConnectScope(chkNK, modus::Clarifier);
        ConnectScope(chkBB, modus::Tank);
        ConnectScope(chkAS, modus::Aeration);
        // `lc` is captured by value, so each box writes its own load case.
        for (int lc = 1; lc <= 6; ++lc) {
            ConnectGuarded(chkL[static_cast<std::size_t>(lc - 1)], &QCheckBox::toggled, this,
                           [this, lc](bool on) {
                               SetLoadCaseActive(Dlg.DlgData(), lc, on);
                               Dlg.UpdatePages();
                               Dlg.InputChanged();
                           });
        }
        // Loads or concentrations for every case at once; the pages follow at their next show.
        ConnectGuarded(rbFracht, &QRadioButton::toggled, this, [this](bool on) {
            // Only the button turning on writes, so each switch writes once; no InputChanged is
            // called.
            if (on) SetDailyLoads(Dlg.DlgData(), true);
        });
        ConnectGuarded(rbKonz, &QRadioButton::toggled, this, [this](bool on) {
            if (on) SetDailyLoads(Dlg.DlgData(), false);
        });
    }

    void ConnectScope(QCheckBox* box, std::uint8_t bit)
    {
        ConnectGuarded(box, &QCheckBox::toggled, this, [this, bit](bool on) {
            SetScope(Dlg.DlgData(), bit, on);
            {
                // The blocker keeps the aeration box's own ConnectScope slot from running, so the
                // aeration bit is not written by this resync.
                const QSignalBlocker quiet(chkAS);
                chkAS->setChecked(AerationBoxTicked(Dlg.DlgData()));
            }
            Dlg.UpdatePages();
            Dlg.InputChanged();
        });
    }

    QCheckBox* chkNK = nullptr;
    QCheckBox* chkBB = nullptr;
    QCheckBox* chkAS = nullptr;
    std::array<QCheckBox*, 6> chkL{};  // load cases 1 to 6
    QRadioButton* rbFracht = nullptr;
    QRadioButton* rbKonz = nullptr;
    QScrollArea* MsgBoxLF = nullptr;
    QLabel* MsgLF = nullptr;
};

}  // namespace

TA131Page* NewGeneralPage(TA131Dlg& dlg, int index)
{
    switch (index) {
    case 0: return new TPage00(dlg, index);
    case 1: return new TPage01(dlg, index);
    // Every index other than 0 and 1 yields page 2.
    default: return new TPage02(dlg, index);
    }
}

}  // namespace tolvar
