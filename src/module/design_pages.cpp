/*
 * Builds pages 7 (nitrogen balance), 8 (phosphorus removal) and 9 (volume) of the dialog. Each
 * page derives from TDesignPage, which adds a message area below the content and points the
 * dialog's messages at it. The widgets come from session tables of balance lines, input specs and
 * volume results, and each result label takes the object name its table gives. ShowTexts later
 * finds those labels by name to write the session's texts. Show picks the notebook sheets for the
 * current data, fills their inputs and writes texts; Refresh recalculates and rewrites the texts.
 * NewDesignPage chooses the class by page index.
 */
#include "module/design_pages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "module/a131_dlg.h"
#include "module/edit_float.h"
#include "module/field_page.h"
#include "module/group_panel.h"
#include "module/guard.h"
#include "module/named_child.h"
#include "module/qt_string.h"
#include "module/rich_label.h"
#include "module/sheet_stack.h"
#include "module/var_frame.h"
#include "resources/texts.h"
#include "session/design_pages.h"

namespace tolvar {
namespace {

namespace tx = texts::design;

// The minimum width of the label column of every result grid, and of each result field.
constexpr int LabelWidth = 280;
constexpr int ValueWidth = 70;

QLabel* Heading(QWidget* parent, std::string_view text)
{
    QLabel* label = RichLabel(parent, text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// A result field: "-" until a page writes it.
QLabel* ResultField(QWidget* parent, std::string_view name)
{
    auto* label = new QLabel(QStringLiteral("-"), parent);
    label->setObjectName(ToQString(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(ValueWidth);
    return label;
}

// A line of label, result field and unit at `row` of `grid`.
void AddResultLine(QGridLayout* grid, int row, std::string_view label, std::string_view name,
                   std::string_view unit)
{
    // The grid must already be installed on a widget, as ResultGrid does, since that widget
    // becomes the parent of all three labels.
    QWidget* parent = grid->parentWidget();
    grid->addWidget(RichLabel(parent, label), row, 0);
    grid->addWidget(ResultField(parent, name), row, 1);
    grid->addWidget(RichLabel(parent, unit), row, 2);
}

QGridLayout* ResultGrid(QWidget* parent)
{
    auto* grid = new QGridLayout(parent);
    grid->setColumnMinimumWidth(0, LabelWidth);
    // The stretch goes to the empty fourth column, which keeps label, value and unit packed to the
    // left.
    grid->setColumnStretch(3, 1);
    grid->setVerticalSpacing(2);
    return grid;
}

// Each text names a QLabel under `root` by the object name given when the result line was made.
void ShowTexts(const QWidget* root, const TShownTexts& texts)
{
    for (const TShownText& text : texts)
        NamedChild<QLabel>(root, text.Name)->setText(ToQString(text.Text));
}

// The balance of one notebook page: the lines that page names, under "Bilanz:".
QWidget* BalancePanel(QWidget* parent, std::span<const TBalanceLine> lines, int page)
{
    // Each balance line holds one name per notebook page, and an empty name leaves it off that
    // page. For example, names {"a", "", "b"} put the line on pages 0 and 2 only. Rows count from
    // 1 under the heading; a page beyond Names throws.
    auto* panel = new QWidget(parent);
    QGridLayout* grid = ResultGrid(panel);
    grid->addWidget(Heading(panel, tx::Balance), 0, 0);
    int row = 1;
    for (const TBalanceLine& line : lines) {
        const std::string_view name = line.Names.at(static_cast<std::size_t>(page));
        if (!name.empty()) AddResultLine(grid, row++, line.Label, name, line.Unit);
    }
    // The stretch row below the last line keeps the lines at the top.
    grid->setRowStretch(row, 1);
    return panel;
}

// A page of a notebook, under the object name by which it is looked up.
QWidget* NotebookPage(QStackedWidget* notebook, std::string_view name)
{
    auto* page = new QWidget(notebook);
    page->setObjectName(ToQString(name));
    // The order of adding is the sheet index that ShowSheet later selects.
    notebook->addWidget(page);
    return page;
}

QStackedWidget* Notebook(QWidget* parent, const char* name)
{
    auto* notebook = new QStackedWidget(parent);
    notebook->setObjectName(name);
    return notebook;
}

// Input rows for `specs` in a group panel appended to `column`; their edits select their
// text on entering.
TFieldRows* InputGroup(TA131Dlg& dlg, QWidget* parent, QVBoxLayout* column,
                       std::string_view title, std::span<const TFieldSpec> specs)
{
    QWidget* body = AddGroupPanel(parent, column, title);
    auto* rows = new TFieldRows(body, specs, dlg);
    auto* layout = new QVBoxLayout(body);
    // Each frame is laid out in the panel's body and registered with the dialog for the
    // select-on-enter behaviour.
    for (TVarFrame* frame : rows->Frames()) {
        layout->addWidget(frame);
        dlg.AttachEditEnter(frame->Edit);
    }
    return rows;
}

// A one-element span that views `spec` and does not copy it, so the spec must outlive the rows
// built from it.
std::span<const TFieldSpec> One(const TFieldSpec& spec) { return {&spec, 1}; }

// The page's own message area, below everything else; its links lead to the inputs.
class TDesignPage : public TA131Page {
protected:
    // Msg is looked up inside the area just made, so MsgBox must be initialized first; the members
    // are declared in that order.
    TDesignPage(TA131Dlg& dlg, int index, const char* box, const char* label)
        : TA131Page(dlg, index),
          MsgBox(dlg.NewMessageArea(this, box, label, true)),
          Msg(MsgBox->findChild<QLabel*>(label))
    {
    }

    // Called after each page has laid out its content, so the area ends up last and takes the
    // spare height.
    void AddMessageArea() { Body()->addWidget(MsgBox, 1); }

    // The dialog has made the design case the shown one; its messages go here.
    void Enter() { Dlg.SetMessageArea(Msg); }

    // Recalculates the design case in the dialog's working data; the page's texts are then read
    // from that data.
    void Calculate() { RecalculateDesignCase(Dlg.DlgData()); }

    // The area is hidden whenever ShowPageTopics reports false.
    void ShowMessages() { MsgBox->setVisible(ShowPageTopics()); }

    QScrollArea* const MsgBox;
    QLabel* const Msg;
};

// --- Page 7: nitrogen balance --------------------------------------------------------------

class TPage07 : public TDesignPage {
public:
    // Three sheets, each with balance results on the left (stretch 3) and input rows on the right
    // (stretch 2); only sheet 2 also gets the denitrification procedure panel.
    TPage07(TA131Dlg& dlg, int index) : TDesignPage(dlg, index, "MsgBoxNBilanz", "MsgNBilanz")
    {
        nbNBilanz = Notebook(this, "nbNBilanz");
        for (int p = 0; p < 3; ++p) {
            QWidget* page = NotebookPage(nbNBilanz, NitrogenNotebookPages.at(p));
            auto* row = new QHBoxLayout(page);
            row->setContentsMargins(0, 0, 0, 0);
            auto* left = new QVBoxLayout;
            left->addWidget(BalancePanel(page, NitrogenBalanceLines(), p));
            if (p == 2) left->addWidget(DeniPanel(page));
            left->addStretch(1);
            row->addLayout(left, 3);
            auto* right = new QVBoxLayout;
            Rows.at(p) = InputGroup(dlg, page, right, tx::GroupSettings, NitrogenInputs(p));
            right->addStretch(1);
            row->addLayout(right, 2);
        }
        Body()->addWidget(nbNBilanz);
        AddMessageArea();
        // Looked up only in sheet 2's rows, so "VarExtC" must be among NitrogenInputs(2).
        VarExtC = Rows[2]->Frame("VarExtC");
    }

    void Show() override
    {
        // Enter comes before Calculate, so messages produced by the calculation reach this page's
        // area.
        Enter();
        Calculate();
        const TNitrogenShown shown = NitrogenShown(Dlg.DlgData());
        ShowSheet(nbNBilanz, shown.Page);
        ShowTexts(this, shown.Texts);
        // Only the rows of the sheet shown are filled; the others keep their previous contents.
        Rows.at(static_cast<std::size_t>(shown.Page))->Fill();
        VarExtC->setVisible(shown.DosedCod);
        // Without denitrification data the procedure panel is left as it is.
        if (shown.Deni) {
            ShowSheet(pcDeni, shown.Deni->Line);
            pcDeni->setVisible(shown.Deni->Visible);
        }
    }

    void Refresh() override
    {
        Calculate();
        // Rewrites the texts of the sheet already shown; a refresh does not switch sheets.
        ShowTexts(this, NitrogenRefreshTexts(Dlg.DlgData(), nbNBilanz->currentIndex()));
        ShowMessages();
    }

private:
    // One result line per procedure; the page shows the one of the design case's procedure.
    QStackedWidget* DeniPanel(QWidget* parent)
    {
        // One sheet per procedure line; the panel stays hidden until Show finds a procedure to
        // show.
        pcDeni = Notebook(parent, "pcDeni");
        for (const TDeniLine& line : DeniLines()) {
            QWidget* sheet = NotebookPage(pcDeni, line.Sheet);
            AddResultLine(ResultGrid(sheet), 0, line.Label, line.Name, line.Unit);
        }
        pcDeni->setVisible(false);
        return pcDeni;
    }

    QStackedWidget* nbNBilanz = nullptr;
    QStackedWidget* pcDeni = nullptr;
    std::array<TFieldRows*, 3> Rows{};
    TVarFrame* VarExtC = nullptr;
};

// --- Page 8: phosphorus removal ------------------------------------------------------------

class TPage08 : public TDesignPage {
public:
    // An input notebook with one group per phosphorus input row, and a balance notebook built from
    // the same balance table as page 7's panels. The balance is placed left with stretch 3 and the
    // inputs right with stretch 2.
    TPage08(TA131Dlg& dlg, int index) : TDesignPage(dlg, index, "MsgBoxPElim", "MsgPElim")
    {
        nbPElim = Notebook(this, "nbPElim");
        for (std::size_t p = 0; p < PhosphorusInputPages.size(); ++p) {
            QWidget* page = NotebookPage(nbPElim, PhosphorusInputPages[p]);
            auto* column = new QVBoxLayout(page);
            column->setContentsMargins(0, 0, 0, 0);
            for (const TInputGroup& group : PhosphorusInputGroups(static_cast<int>(p)))
                Rows[p].push_back(InputGroup(dlg, page, column, group.Title, One(*group.Row)));
            column->addStretch(1);
        }
        nbPElim1 = Notebook(this, "nbPElim1");
        for (std::size_t p = 0; p < PhosphorusBalancePages.size(); ++p) {
            QWidget* page = NotebookPage(nbPElim1, PhosphorusBalancePages[p]);
            auto* column = new QVBoxLayout(page);
            column->setContentsMargins(0, 0, 0, 0);
            column->addWidget(BalancePanel(page, PhosphorusBalanceLines(), static_cast<int>(p)));
        }
        auto* row = new QHBoxLayout;
        row->addWidget(nbPElim1, 3);
        row->addWidget(nbPElim, 2);
        Body()->addLayout(row);
        AddMessageArea();
    }

    void Show() override
    {
        Enter();
        Calculate();
        const TData& data = Dlg.DlgData();
        // The balance sheet and the input sheet are chosen separately from the data, and either
        // can change on its own.
        const int balance = PhosphorusBalancePage(data);
        ShowSheet(nbPElim1, balance);
        ShowTexts(this, BalanceTexts(PhosphorusBalanceLines(), data, balance, TFill::Show));
        const int inputs = PhosphorusInputPage(data);
        ShowSheet(nbPElim, inputs);
        // .at throws if the chosen input sheet is beyond the four vectors.
        for (TFieldRows* rows : Rows.at(static_cast<std::size_t>(inputs))) rows->Fill();
    }

    void Refresh() override
    {
        Calculate();
        // The balance texts of the sheet already shown, written in refresh mode.
        ShowTexts(this, BalanceTexts(PhosphorusBalanceLines(), Dlg.DlgData(),
                                     nbPElim1->currentIndex(), TFill::Refresh));
        ShowMessages();
    }

private:
    QStackedWidget* nbPElim = nullptr;
    QStackedWidget* nbPElim1 = nullptr;
    // The input rows of each input sheet, one vector per sheet, so Show can fill only the shown
    // one.
    std::array<std::vector<TFieldRows*>, 4> Rows;
};

// --- Page 9: volume ------------------------------------------------------------------------

class TPage09 : public TDesignPage {
public:
    TPage09(TA131Dlg& dlg, int index) : TDesignPage(dlg, index, "MsgBoxVolumen", "MsgVolumen")
    {
        // Each volume group holds one input row and fills the matching rows pointer.
        pnlVBB = VolumeGroup("pnlVBB", tx::GroupTank, TankVolumeInput(), RowsVBB);
        pnlVAS = VolumeGroup("pnlVAS", tx::GroupSelector, SelectorVolumeInput(), RowsVAS);
        // The selector, where there is one, stands left of the tank.
        auto* groups = new QHBoxLayout;
        groups->addWidget(pnlVAS);
        groups->addWidget(pnlVBB);
        groups->addStretch(1);
        Body()->addLayout(groups);
        CreateResults();
        AddMessageArea();
    }

    // Unlike pages 7 and 8, Show does not recalculate; it writes the texts in show mode and sets
    // which panels are visible.
    void Show() override
    {
        Enter();
        const TData& data = Dlg.DlgData();
        ShowTexts(this, VolumeTexts(data, TFill::Show));
        const TVolumePanels panels = VolumePanelsOf(data);
        pnlVAS->setVisible(panels.Selector);
        // The selector rows are filled only when the selector is shown; the tank rows are filled
        // by Refresh.
        if (panels.Selector) RowsVAS->Fill();
        // Panel returns null for a kind with no result lines, so VolumeResults must contain lines
        // for all three of these panels.
        Panel(TVolumePanel::SelectorOxygen)->setVisible(panels.Selector);
        Panel(TVolumePanel::ProcessFactor)->setVisible(panels.ProcessFactor);
        Panel(TVolumePanel::Volumes)->setVisible(panels.Volumes);
    }

    void Refresh() override
    {
        Calculate();
        RowsVBB->Fill();
        ShowTexts(this, VolumeTexts(Dlg.DlgData(), TFill::Refresh));
        ShowMessages();
    }

private:
    // Builds a named panel holding one input group, and stores its rows through `rows`.
    QWidget* VolumeGroup(const char* name, std::string_view title, const TFieldSpec& spec,
                         TFieldRows*& rows)
    {
        auto* panel = new QWidget(this);
        panel->setObjectName(name);
        auto* column = new QVBoxLayout(panel);
        column->setContentsMargins(0, 0, 0, 0);
        rows = InputGroup(Dlg, panel, column, title, One(spec));
        return panel;
    }

    // The results under "Ergebnis:", each run of lines of one panel in a widget of its own
    // so that the panel hides as a whole.
    void CreateResults()
    {
        QWidget* body = AddGroup(tx::Result);
        auto* column = new QVBoxLayout(body);
        QGridLayout* grid = nullptr;
        int row = 0;
        std::optional<TVolumePanel> current;
        for (const TVolumeResult& result : VolumeResults()) {
            // A new panel widget starts whenever the panel kind changes, so one panel's lines must
            // be consecutive. A kind that appears again later gets a second widget, and Panel
            // finds only the first.
            if (result.Panel != current) {
                current = result.Panel;
                auto* panel = new QWidget(body);
                panel->setObjectName(ToQString(PanelName(result.Panel)));
                column->addWidget(panel);
                Panels.push_back({result.Panel, panel});
                grid = ResultGrid(panel);
                grid->setContentsMargins(0, 0, 0, 0);
                row = 0;
            }
            // A heading takes a row of its own in the label column, above its line.
            if (!result.Heading.empty()) grid->addWidget(RichLabel(body, result.Heading), row++, 0);
            AddResultLine(grid, row++, result.Label, result.Name, result.Unit);
        }
    }

    // The object names of the result panels; None gets the general name.
    static std::string_view PanelName(TVolumePanel panel)
    {
        switch (panel) {
        case TVolumePanel::ProcessFactor: return "pnlSF0";
        case TVolumePanel::Volumes: return "pnlVNVD0";
        case TVolumePanel::SelectorOxygen: return "pnlOCAS";
        case TVolumePanel::None: break;
        }
        return "pnlResults";
    }

    // The first panel made for a kind, or null if none was.
    QWidget* Panel(TVolumePanel panel) const
    {
        for (const auto& [kind, widget] : Panels)
            if (kind == panel) return widget;
        return nullptr;
    }

    QWidget* pnlVBB = nullptr;
    QWidget* pnlVAS = nullptr;
    TFieldRows* RowsVBB = nullptr;
    TFieldRows* RowsVAS = nullptr;
    std::vector<std::pair<TVolumePanel, QWidget*>> Panels;
};

}  // namespace

// Indexes 7 and 8 get their own pages, and any other index gets page 9.
TA131Page* NewDesignPage(TA131Dlg& dlg, int index)
{
    switch (index) {
    case 7: return new TPage07(dlg, index);
    case 8: return new TPage08(dlg, index);
    default: return new TPage09(dlg, index);
    }
}

}  // namespace tolvar
