#pragma once
// What the aeration pages show, without windows: the texts and colours of the transfer grid,
// the salt content shared by the load cases, the hint of the aerator count, the curves of the
// aerator choice, the compressor staging and the balance of available against required values.
#include <optional>
#include <string>
#include <vector>

#include "data/record.h"
#include "session/field_spec.h"

namespace tolvar {

class TDataSet;

// --- Transfer grid: columns 1-4 are the aeration load cases, rows 1-4 Alpha, cx, Pamb, SOTR.
inline constexpr int OCRows = 5;
inline constexpr int OCColumns = 7;

// The load case of grid column 1-4; nothing for other columns.
std::optional<int> OCLoadCase(int column);
// The text of a value cell (rows 1-4, columns 1-4): "-" for an inactive case.
std::string OCCellText(const TData& data, int row, int column);
// Stores a number entered in rows 1-3 of columns 1-4; false for any other cell.
bool StoreOCCell(TData& data, int row, int column, double value);

enum class TCellColor { Grid, White, Yellow, Green, Red };
// The background of a cell: yellow outside the guide range, white inside, the grid's own
// colour for other cells and for inactive cases.
TCellColor OCCellColor(const TData& data, int row, int column);

// --- Salt content: one value for all load cases, read from the first and written into all.
TFieldAccess SaltOfAllCases();

// --- Aerator count: "Minimum:" with the least count, yellow below it, never red.
TFieldLimits AeratorCountLimits(const TAData& a);

// --- Curves over the requirement: 21 points from SOTRmin to the highest requirement.
struct TCurvePoint {
    double x = 0;
    double y = 0;
};
using TCurve = std::vector<TCurvePoint>;

struct TAeratorCurves {
    TCurve TransferMin;  // specific transfer with the least aerator count
    TCurve TransferChosen;
    TCurve PressureMin;  // pressure difference with the least aerator count
    TCurve PressureChosen;
    bool ShowMin = false;
    bool ShowChosen = false;
};
inline constexpr int CurvePoints = 21;
// Specific transfers from this value on are off the chart.
inline constexpr double TransferCurveLimit = 50;

// The curves of the aerator choice; empty unless 0 < SOTRmin < the highest requirement.
// Works on its own air volume: the record is not changed.
TAeratorCurves AeratorCurves(const TAData& a);

// --- Staging: one area per selected compressor, at the height of its air volume, from the
// transfer that the compressors before it deliver to the highest requirement.
// Areas are stacked: each lies on those of the compressors before it.
struct TStagingArea {
    double Lower = 0;  // the air volumes of the compressors before it
    double Upper = 0;  // Lower plus its own air volume QLV
    TCurve Points;     // (x0, QLV) and (highest requirement, QLV); none without aerators
};
std::vector<TStagingArea> StagingAreas(const TAData& a, const TDataSet& selected);
// The air volume needed with the installed aerators; empty unless SOTRmax > SOTRmin.
TCurve AirVolumeLine(const TAData& a);

// --- Balance of available against required values (page 25).
struct TBalanceRow {
    std::string Required;
    std::string Available;
    std::string Difference;
    TCellColor DifferenceColor = TCellColor::Green;
};
TBalanceRow TransferBalance(const TAData& a);
TBalanceRow AirVolumeBalance(const TAData& a);
// Green for a difference of 0 or more, red below.
TCellColor DifferenceColor(double difference);

}  // namespace tolvar
