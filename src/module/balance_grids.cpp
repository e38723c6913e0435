/*
 * Builds the two dialog pages that show the load cases side by side in read-only table grids: page
 * 22 for oxygen demand and page 26 for acid capacity. NewGrid creates every cell up front and
 * writes the fixed captions. TGridPage adds the message area and FillColumn, which writes one load
 * case's cells from row 1 down into the column LoadCaseColumns maps it to. Page 22 only displays
 * the working copy. Page 26 recalculates the active cases on Show, then fills and colours the
 * grid; its Refresh recalculates again but leaves the grid as it is. NewBalanceGridPage gives page
 * 22 for index 22 and page 26 for any other index.
 */
#include "module/balance_grids.h"

#include <array>

#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include "module/a131_dlg.h"
#include "module/grid_fit.h"
#include "module/qt_string.h"
#include "session/balance_grids.h"

namespace tolvar {
namespace {

// Background for the acid-capacity cells that AcidCellYellow flags.
const QColor Yellow(255, 255, 0);

// Object name, row count, and widths of the first column and of each other column; the column
// count is always GridColumns.
struct TGridShape {
    const char* Name;
    int Rows;
    int FirstWidth;
    int OtherWidth;
};

// A read-only grid whose first row and column are fixed (captions, case headings).
QTableWidget* NewGrid(QWidget* parent, const TGridShape& shape,
                      const std::vector<TGridText>& texts)
{
    // Every cell gets an item here, so later item() calls in FillColumn and ColourCells find one;
    // with only ItemIsEnabled set, no cell can be selected or edited.
    auto* grid = new QTableWidget(shape.Rows, GridColumns, parent);
    grid->setObjectName(shape.Name);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    for (int row = 0; row < shape.Rows; ++row)
        for (int column = 0; column < GridColumns; ++column) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled);
            const bool fixed = row == 0 || column == 0;
            if (fixed) item->setBackground(grid->palette().color(QPalette::Button));
            item->setTextAlignment((column == 0 ? Qt::AlignLeft : Qt::AlignRight) |
                                   Qt::AlignVCenter);
            grid->setItem(row, column, item);
        }
    // "<br>" in a caption becomes a line break; each text's Row and Column must lie inside the
    // grid, because item() returns null outside it.
    for (const TGridText& text : texts)
        grid->item(text.Row, text.Column)
            ->setText(ToQString(text.Text).replace(QStringLiteral("<br>"), QStringLiteral("\n")));
    // For page 22's shape {140, 55}, column 0 is 140 wide and every other column 55.
    std::array<int, GridColumns> widths;
    widths.fill(shape.OtherWidth);
    widths[0] = shape.FirstWidth;
    FitGrid(grid, widths);
    return grid;
}

// The grid and the message area under it.
class TGridPage : public TA131Page {
protected:
    // Members are initialised in declaration order, so Msg can be looked up in MsgBox, which is
    // already built.
    TGridPage(TA131Dlg& dlg, int index, const TGridShape& shape,
              const std::vector<TGridText>& texts, const char* box, const char* label)
        : TA131Page(dlg, index),
          Grid(NewGrid(this, shape, texts)),
          MsgBox(dlg.NewMessageArea(this, box, label, true)),
          Msg(MsgBox->findChild<QLabel*>(label))
    {
        Body()->addWidget(Grid);
        Body()->addWidget(MsgBox, 1);
    }

    // The cells of load case `loadCase` in its column.
    template <std::size_t N>
    void FillColumn(int loadCase, const std::array<std::string, N>& cells)
    {
        // at() throws std::out_of_range for a load case with no mapped column; cells[0] goes to
        // row 1, just under the caption row.
        const int column = LoadCaseColumns.at(static_cast<std::size_t>(loadCase));
        for (std::size_t row = 0; row < N; ++row)
            Grid->item(static_cast<int>(row) + 1, column)->setText(ToQString(cells[row]));
    }

    QTableWidget* const Grid;
    QScrollArea* const MsgBox;
    QLabel* const Msg;
};

// Page 22: the oxygen demand as the working copy holds it; nothing is calculated here.
class TPage22 : public TGridPage {
public:
    TPage22(TA131Dlg& dlg, int index)
        : TGridPage(dlg, index, {"gridOV", OxygenGridRows, 140, 55}, OxygenGridTexts(),
                    "MsgBoxOV", "MsgOV")
    {
    }

    // Page 22 keeps its message area hidden and copies every load case's column without
    // recalculating.
    void Show() override
    {
        Dlg.SetMessageArea(Msg);
        MsgBox->setVisible(false);
        for (int lc = 0; lc < LoadCaseCount; ++lc)
            FillColumn(lc, OxygenDemandColumn(Dlg.DlgData(), lc));
    }
};

// Page 26: each active case calculated and its acid-capacity balance shown.
class TPage26 : public TGridPage {
public:
    TPage26(TA131Dlg& dlg, int index)
        : TGridPage(dlg, index, {"gridKS", AcidGridRows, 175, 50}, AcidGridTexts(), "MsgBoxKS",
                    "MsgKS")
    {
    }

    void Show() override
    {
        Dlg.SetMessageArea(Msg);
        // The active cases are recalculated before the columns are read, so the grid shows fresh
        // values.
        RecalculateActiveCases(Dlg.DlgData());
        const auto columns = AcidCapacityColumns(Dlg.DlgData());
        for (int lc = 0; lc < LoadCaseCount; ++lc)
            FillColumn(lc, columns[static_cast<std::size_t>(lc)]);
        // Colouring reads the cell texts, so it must come after filling.
        ColourCells();
    }

    // The grid keeps what the page showed on entering.
    void Refresh() override
    {
        RecalcAcidCapacityCases(Dlg.DlgData());
        MsgBox->setVisible(ShowPageTopics());
    }

private:
    // Each non-fixed cell is either yellow or reset to the default brush, so a cell no longer
    // flagged loses its colour.
    void ColourCells()
    {
        for (int row = 1; row < Grid->rowCount(); ++row)
            for (int column = 1; column < GridColumns; ++column) {
                QTableWidgetItem* item = Grid->item(row, column);
                const bool yellow = AcidCellYellow(row, column, item->text().toStdString());
                item->setBackground(yellow ? QBrush(Yellow) : QBrush());
            }
    }
};

}  // namespace

// Index 22 gives the oxygen page; every other index gives the acid-capacity page.
TA131Page* NewBalanceGridPage(TA131Dlg& dlg, int index)
{
    if (index == 22) return new TPage22(dlg, index);
    return new TPage26(dlg, index);
}

}  // namespace tolvar
