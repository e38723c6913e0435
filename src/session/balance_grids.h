#pragma once
// The result grids of oxygen demand and acid capacity: the load cases side by side. Their
// fixed texts, the cells of each load case's column and the colour of the outflow row,
// without the widgets.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/record.h"

namespace tolvar {

// The grid column of load cases 0 to 6: the maximum oxygen demand (case 2) stands right of
// the special process case (case 3).
inline constexpr std::array<int, 7> LoadCaseColumns = {1, 2, 4, 3, 5, 6, 7};

// A fixed text of a grid: captions in column 0, case headings in row 0, units in column 8.
struct TGridText {
    int Row;
    int Column;
    std::string_view Text;  // HTML line breaks
};
inline constexpr int GridColumns = 9;
inline constexpr int OxygenGridRows = 6;
inline constexpr int AcidGridRows = 8;
std::vector<TGridText> OxygenGridTexts();
std::vector<TGridText> AcidGridTexts();

// The value cells of load case `loadCase`, rows 1 on; empty texts for an inactive case. The
// oxygen demand is read as the record holds it.
std::array<std::string, 5> OxygenDemandColumn(const TData& data, int loadCase);

// The seven acid-capacity terms of a calculated load case: inflow, ammonification,
// organic nitrogen, nitrification, denitrification, precipitation, outflow (mmol/l).
std::array<double, 7> AcidCapacityTerms(const TData& data, int loadCase);
// Calculates each active case in case order, as the acid-capacity page does on entering;
// inactive cases stay as they are.
void RecalculateActiveCases(TData& data);
// The column of each active case as the record holds it; an inactive case's is empty.
std::array<std::array<std::string, 7>, 7> AcidCapacityColumns(const TData& data);
// What the page's recalculation covers: cases 0 to 3, active or not.
void RecalcAcidCapacityCases(TData& data);

// The outflow row warns below this acid capacity (mmol/l).
inline constexpr double LowestOutflowAcidCapacity = 1.5;
// Whether a cell of the acid-capacity grid is yellow: the outflow row's value cells, judged
// by the number their text shows; a text that is no number keeps the grid's colour.
bool AcidCellYellow(int row, int column, std::string_view text);

}  // namespace tolvar
