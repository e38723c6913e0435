#pragma once
// The rules of the aeration pages (oxygen transfer, aeration system, air volume) without
// windows: their input fields, the texts and colours of the transfer grid, the salt content
// shared by the load cases, the hint of the aerator count, the aerator choice and its curves,
// the compressor staging, the balance of available against required values, and the
// recalculations the pages run on the working copy.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/record.h"
#include "session/field_spec.h"

namespace tolvar {

class TA131Session;
class TDataSet;

// --- Input fields, in the order the pages lay them out.
std::span<const TFieldSpec> OxygenTransferFields();  // depth, geodetic height, salt
std::span<const TFieldSpec> AerationSystemFields();  // aerator count, pipe loss
std::span<const TFieldSpec> AirVolumeFields();       // intake temperature, humidity

// --- Recalculations of the working copy.
// The oxygen transfer each active aeration case requires.
void RecalculateOxygenTransfer(TData& data);
// The balance of aerators and selected compressors: TA131Session::RecalculateAirBalance.

// --- Transfer grid: columns 1-4 are the aeration load cases, rows 1-4 Alpha, cx, Pamb, SOTR.
inline constexpr int OCRows = 5;
inline constexpr int OCColumns = 7;

// The load case of grid column 1-4; nothing for other columns.
std::optional<int> OCLoadCase(int column);
// The text of a value cell (rows 1-4, columns 1-4): "-" for an inactive case.
std::string OCCellText(const TData& data, int row, int column);
// Rows 1-3 of columns 1-4 take input; the requirement in row 4 is a result.
bool OCCellEditable(int row, int column);
// Stores a number entered in rows 1-3 of columns 1-4; false for any other cell.
bool StoreOCCell(TData& data, int row, int column, double value);
// The text typed into a cell, stored as StoreOCCell does. Text that is no number throws
// std::invalid_argument with the German message naming it, a number the record cannot hold
// (value_range.h) EUserError; then nothing is stored.
bool EnterOCCell(TData& data, int row, int column, std::string_view text);
// Entering the page writes every value cell; a recalculation rewrites only the requirement
// of the active cases, so a refused entry stays in its cell.
enum class TGridFill { Enter, Recalculate };
// The new text of a value cell for `fill`; nothing where the cell keeps its text.
std::optional<std::string> OCCellUpdate(const TData& data, int row, int column, TGridFill fill);

enum class TCellColor { Grid, White, Yellow, Green, Red };
// The background of a cell: yellow outside the guide range, white inside, the grid's own
// colour for other cells and for inactive cases.
TCellColor OCCellColor(const TData& data, int row, int column);

// --- Salt content: one value for all load cases, read from the first and written into all.
TFieldAccess SaltOfAllCases();

// --- Aerator count: "Minimum:" with the least count, yellow below it, never red.
TFieldLimits AeratorCountLimits(const TAData& a);

// --- Aerator choice from the session's catalogue, into the working copy.
// The designations of the catalogue, in its order: the items of the list.
std::vector<std::string> AeratorItems(const TDataSet& catalogue);
// The aerator of item `item` chosen.
void ChooseAeratorItem(TA131Session& session, int item);
// Entering the page: the working copy's aerator, found by its name so that a reordered
// catalogue still gives it, is chosen anew. Answers its item; -1 where the catalogue has no
// such name, and the working copy keeps its values.
int RechooseAerator(TA131Session& session);

// --- Curves over the requirement: 21 points from SOTRmin to the highest requirement.
struct TCurvePoint {
    double x = 0;
    double y = 0;
};
using TCurve = std::vector<TCurvePoint>;

// --- Chart axes.
struct TAxisRange {
    double Min = 0;
    double Max = 0;
};
struct TChartAxes {
    TAxisRange X;
    TAxisRange Y;
    bool HasPoints = false;  // without points the axes stand for no values
};
// Axes around `points`: x from the least to the largest x, y from the least y (or `yFrom`
// where given and lower) to 5 % of the span above the largest. An axis without a span
// spans 1 from 0, or from `yFrom` for y.
TChartAxes FitAxes(std::span<const TCurvePoint> points, std::optional<double> yFrom);
// Decimals of an axis' labels with `ticks` ticks: as many as the tick spacing needs, so that
// no two labels read the same; at most 6.
int AxisDecimals(const TAxisRange& range, int ticks);

struct TAeratorCurves {
    TCurve TransferMin;  // specific transfer with the least aerator count
    TCurve TransferChosen;
    TCurve PressureMin;  // pressure difference with the least aerator count
    TCurve PressureChosen;
    bool ShowMin = false;
    bool ShowChosen = false;
    double Marker = 0;  // the average requirement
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

// The staging chart: its areas, the air volume line, the marker at the average requirement
// and, where the requirement varies, the x axis from its least to its highest value.
struct TStagingChart {
    std::vector<TStagingArea> Areas;
    TCurve AirVolume;
    double Marker = 0;
    std::optional<TAxisRange> X;
};
TStagingChart StagingChart(const TAData& a, const TDataSet& selected);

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

// The balance's rows: required, available and difference, each in its own label. The
// required value is written when the page is entered, the others at every recalculation.
struct TAirBalanceLine {
    std::string_view Label;  // HTML
    std::string_view Unit;   // HTML
    std::array<std::string_view, 3> Names;
    TBalanceRow (*Of)(const TAData& a);
};
std::span<const TAirBalanceLine> AirBalanceLines();

// The result lines under the balance, written at every recalculation.
struct TAirResultLine {
    std::string_view Name;
    std::string_view Label;  // HTML
    std::string_view Unit;   // HTML
    double TAData::*Value;
    std::string_view Format;  // FormatFloat's
};
std::span<const TAirResultLine> AirResultLines();
std::string AirResultText(const TAirResultLine& line, const TAData& a);

}  // namespace tolvar
