/*
 * Turns the record's load cases into the cells of the oxygen-demand and acid-capacity grids. It
 * formats only values the record already holds; the Recalc functions must run first for fresh
 * ones. Row r of a grid column is element r-1 of a returned array.
 */
#include "session/balance_grids.h"

#include "data/calculation.h"
#include "platform/number_format.h"
#include "platform/trim.h"
#include "resources/texts.h"
#include "session/design_pages_format.h"

namespace tolvar {

namespace {

namespace tx = texts::design;

constexpr int UnitColumn = 8;
// The acid grid's value rows 1 to 7 hold the seven terms of AcidCapacityTerms in order, so row 7
// is the outflow term.
constexpr int OutflowRow = 7;

// Captions and case headings of both grids.
template <std::size_t N>
std::vector<TGridText> GridFrame(const std::string_view (&captions)[N])
{
    // Cell (0,0) is the corner heading, captions fill column 0 from row 1, and case headings fill
    // row 0 from column 1, so N captions need N+1 grid rows.
    std::vector<TGridText> texts = {{0, 0, tx::LoadCase}};
    for (std::size_t i = 0; i < N; ++i)
        texts.push_back({static_cast<int>(i) + 1, 0, captions[i]});
    for (std::size_t i = 0; i < std::size(tx::CaseHeaders); ++i)
        texts.push_back({0, static_cast<int>(i) + 1, tx::CaseHeaders[i]});
    return texts;
}

}  // namespace

std::vector<TGridText> OxygenGridTexts()
{
    std::vector<TGridText> texts = GridFrame(tx::OxygenRows);
    // Rows 1 to 4 take the four daily demands of OxygenDemandColumn, and row 5 takes its hourly
    // value.
    for (int row = 1; row <= 4; ++row) texts.push_back({row, UnitColumn, "kg/d"});
    texts.push_back({5, UnitColumn, "kg/h"});
    return texts;
}

std::vector<TGridText> AcidGridTexts()
{
    std::vector<TGridText> texts = GridFrame(tx::AcidRows);
    for (int row = 1; row < AcidGridRows; ++row) texts.push_back({row, UnitColumn, "mmol/l"});
    return texts;
}

std::array<std::string, 5> OxygenDemandColumn(const TData& data, int loadCase)
{
    const TLoadCase& lc = data.L[loadCase];
    if (!IsActive(lc)) return {};
    return {FormatResult(lc.OVc, 6, 0), FormatResult(lc.OVn, 6, 0), FormatResult(lc.OVd, 6, 0),
            FormatResult(lc.OVges, 6, 0), FormatResult(lc.OVh, 6, 1)};
}

std::array<double, 7> AcidCapacityTerms(const TData& data, int loadCase)
{
    const TLoadCase& lc = data.L[loadCase];
    // mmol/l per mg/l of nitrogen (1/14) and of phosphorus.
    return {lc.SKSzb,
            (lc.CTKNzb - lc.SNH4zb) * 0.07,
            -(lc.XNBM + lc.SorgNan) * 0.07,
            -0.14 * lc.SNH4n,
            (lc.SNO3d - lc.SCSBdos / 5) * 0.07,
            -data.P.fKS * lc.Beta * lc.XPF + 0.03 * lc.XPF,
            lc.SKSan};
}

void RecalculateActiveCases(TData& data)
{
    for (int i = 0; i < LoadCaseCount; ++i)
        if (IsActive(data.L[i])) CalcLoadCase(data, i);
}

std::array<std::array<std::string, 7>, 7> AcidCapacityColumns(const TData& data)
{
    std::array<std::array<std::string, 7>, 7> columns;
    for (int i = 0; i < LoadCaseCount; ++i) {
        // Inactive cases keep empty strings. The outer index is the load case, not the grid
        // column.
        if (!IsActive(data.L[i])) continue;
        const std::array<double, 7> terms = AcidCapacityTerms(data, i);
        for (std::size_t row = 0; row < terms.size(); ++row)
            columns[static_cast<std::size_t>(i)][row] = FormatResult(terms[row], 5, 2);
    }
    return columns;
}

void RecalcAcidCapacityCases(TData& data)
{
    for (int i = 0; i <= 3; ++i) CalcLoadCase(data, i);
}

bool AcidCellYellow(int row, int column, std::string_view text)
{
    if (row != OutflowRow || column < 1) return false;
    // Blanks are trimmed first, so the text " 1.20" gives 1.2 < 1.5 and colours the cell. An empty
    // text parses to nothing and stays uncoloured.
    const std::optional<double> value = TryStrToFloat(TrimBlanks(text));
    return value && *value < LowestOutflowAcidCapacity;
}

}  // namespace tolvar
