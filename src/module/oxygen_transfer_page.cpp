/*
 * Builds the oxygen-transfer page: field rows over a grid of case inputs whose cells are read and
 * written through the OC functions on the dialog's data. SetFixedTexts writes headings, units and
 * notes once and creates the value cells. Show fills the cells for entering, while Refresh
 * recalculates the data before refilling them. A cell edit goes to CellValidate, which stores the
 * value, rewrites the cell in its shown form and tells the dialog.
 */
#include "module/aeration_pages.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "module/a131_dlg.h"
#include "module/grid_fit.h"
#include "module/guard.h"
#include "module/qt_string.h"
#include "module/var_frame.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

namespace t = texts::aerators;

QString PlainHeading(std::string_view html)
{
    // Headings written with <br> breaks become plain text with newlines, as table items show no
    // HTML.
    return ToQString(html).replace(QStringLiteral("<br>"), QStringLiteral("\n"));
}

// Seven widths: row heading, four case columns, unit and note.
constexpr int OCColumnWidths[] = {110, 49, 49, 49, 49, 34, 260};

class TPage23 : public TA131Page {
public:
    TPage23(TA131Dlg& dlg, int index) : TA131Page(dlg, index)
    {
        FRows = new TFieldRows(this, OxygenTransferFields(), dlg);
        Body()->addWidget(RowsWidget(this, *FRows));
        QWidget* group = AddGroup(t::GroupCaseInputs);
        gridOC = new QTableWidget(OCRows, OCColumns, group);
        gridOC->setObjectName("gridOC");
        gridOC->horizontalHeader()->hide();
        gridOC->verticalHeader()->hide();
        SetFixedTexts();
        (new QVBoxLayout(group))->addWidget(gridOC);
        Body()->addStretch(1);
        // Connected after SetFixedTexts, so only later cell changes are validated.
        ConnectGuarded(gridOC, &QTableWidget::itemChanged, this, &TPage23::CellValidate);
    }

    void Show() override
    {
        FRows->Fill();
        ShowCells(TGridFill::Enter);
    }

    void Refresh() override
    {
        RecalculateOxygenTransfer(Dlg.DlgData());
        ShowCells(TGridFill::Recalculate);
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
        // Blocked so that creating the items fires no itemChanged into CellValidate.
        const QSignalBlocker quiet(gridOC);
        Fixed(0, 0, ToQString(t::OCCorner));
        // Columns 1 to 4 are the cases; row 0 and column 0 hold headings, and columns 5 and 6 hold
        // units and notes for rows 1 to 4.
        for (int i = 0; i < 4; ++i) {
            Fixed(0, i + 1, PlainHeading(t::OCCaseHeadings[i]))->setTextAlignment(Qt::AlignCenter);
            Fixed(i + 1, 0, ToQString(t::OCRowHeadings[i]));
            Fixed(i + 1, 5, ToQString(t::OCUnits[i]));
            Fixed(i + 1, 6, ToQString(t::OCNotes[i]));
            for (int row = 1; row < OCRows; ++row) {
                auto* item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                // A cell that may not be edited keeps only ItemIsEnabled, so it cannot be selected
                // or edited.
                if (!OCCellEditable(row, i + 1)) item->setFlags(Qt::ItemIsEnabled);
                gridOC->setItem(row, i + 1, item);
            }
        }
        FitGrid(gridOC, OCColumnWidths);
    }

    void ShowCells(TGridFill fill)
    {
        const QSignalBlocker quiet(gridOC);
        const TData& data = Dlg.DlgData();
        for (int column = 1; column <= 4; ++column) {
            for (int row = 1; row < OCRows; ++row) {
                QTableWidgetItem* item = gridOC->item(row, column);
                // When OCCellUpdate gives no text for this fill mode, the cell keeps its text; its
                // colour is set either way.
                if (const auto text = OCCellUpdate(data, row, column, fill))
                    item->setText(ToQString(*text));
                const QColor color = ColorOf(OCCellColor(data, row, column));
                // An invalid colour clears the cell's background instead of painting one.
                item->setData(Qt::BackgroundRole, color.isValid() ? QVariant(color) : QVariant());
            }
        }
    }

    void CellValidate(QTableWidgetItem* item)
    {
        const std::string text = item->text().trimmed().toStdString();
        // Input that is not accepted stays in the cell as typed, and the dialog is not told.
        if (!EnterOCCell(Dlg.DlgData(), item->row(), item->column(), text)) return;
        // The value as the page shows it, which fits the narrow column as typed text may not.
        {
            // Without the blocker, setText would call CellValidate again.
            const QSignalBlocker quiet(gridOC);
            item->setText(ToQString(OCCellText(Dlg.DlgData(), item->row(), item->column())));
        }
        Dlg.InputChanged();
    }

    TFieldRows* FRows;
    QTableWidget* gridOC;
};

}  // namespace

TA131Page* NewOxygenTransferPage(TA131Dlg& dlg, int index) { return new TPage23(dlg, index); }

}  // namespace tolvar
