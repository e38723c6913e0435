#pragma once
// The fixed result and input grids of the dialog pages: as big as their cells, never
// scrolling, every fixed text on one line.
#include <span>

class QTableWidget;

namespace tolvar {

// Each column at its designed width, wider where this platform's font needs room for its
// texts; rows one line high (two for a heading with a line break); the grid takes the size
// of its cells.
void FitGrid(QTableWidget* grid, std::span<const int> designedWidths);

}  // namespace tolvar
