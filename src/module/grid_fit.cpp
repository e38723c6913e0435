/*
 * Sizes a table widget to its cells: each column gets the larger of its designed width and its
 * content width, rows fit their content, and the grid is fixed in size with no scroll bars.
 */
#include "module/grid_fit.h"

#include <algorithm>

#include <QTableWidget>

namespace tolvar {

void FitGrid(QTableWidget* grid, std::span<const int> designedWidths)
{
    // Wrapping is off before measuring, so texts are measured on one line and rows stay one line
    // high except for explicit line breaks.
    grid->setWordWrap(false);
    for (int column = 0; column < grid->columnCount(); ++column) {
        grid->resizeColumnToContents(column);
        // A column beyond the designed widths gets 0 and so takes its content width.
        const auto designed = static_cast<std::size_t>(column) < designedWidths.size()
                                  ? designedWidths[static_cast<std::size_t>(column)]
                                  : 0;
        // E.g. designed 80 and content 95 give 95; designed 80 and content 60 give 80.
        grid->setColumnWidth(column, std::max(designed, grid->columnWidth(column)));
    }
    grid->resizeRowsToContents();
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    grid->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

}  // namespace tolvar
