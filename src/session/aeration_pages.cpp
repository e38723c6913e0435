/*
 * Supplies the aeration pages with their field tables, the transfer grid's texts, edit rules and
 * colours, the aerator curves, the staging chart and the balance lines, all computed from the data
 * record without any window. The grid maps a column to an aeration load case through OCLoadCase
 * and a row to a TLoadCase member through OCRowDefs, so every cell function reads or writes that
 * member through its pointer. The curve and staging functions sample the requirement from SOTRmin
 * to SOTRmax_ and solve on local copies of the air volume, so the record stays unchanged. Only
 * StoreOCCell, EnterOCCell, the salt setter and ChooseAeratorItem write data.
 */
#include "session/aeration_pages.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/checked_math.h"
#include "platform/data_set.h"
#include "platform/display_format.h"
#include "platform/error.h"
#include "platform/number_format.h"
#include "platform/text_format.h"
#include "resources/texts.h"
#include "data/aeration.h"
#include "data/compressor_tables.h"
#include "session/a131_session.h"
#include "session/aerator_catalogue.h"
#include "session/value_range.h"

namespace tolvar {
namespace {

namespace t = texts::aerators;

// A record member shown as the nearest whole number (halves to even), stored as entered.
template <auto Part, auto Member>
constexpr TFieldAccess WholeRecordField()
{
    return {[](const TData& data, int) {
                return std::nearbyint(RecordField<Part, Member>().Get(data, 0));
            },
            RecordField<Part, Member>().Set};
}

// Adapts AeratorCountLimits to the field-limits signature and ignores the index, so the minimum
// hint always follows the record's current nBelMin.
TFieldLimits CountLimits(const TData& data, int) { return AeratorCountLimits(data.A); }

// The salt entry goes through SaltOfAllCases, so one edit reaches every load case.
const TFieldSpec OxygenTransfer[] = {
    {"VarhD", t::DepthCaption, t::UnitM, RecordField<&TData::A, &TAData::hE>()},
    {"VarhGeo", t::GeoCaption, t::UnitM, RecordField<&TData::F, &TFData::hGeo>()},
    {"VarSTDS", t::SaltCaption, t::UnitMgPerL, SaltOfAllCases()},
};

// The aerator count takes its bounds and hint from CountLimits each time they are needed, while
// the pipe loss carries only a fixed hint text.
const TFieldSpec AerationSystem[] = {
    {"VarAnzBel", t::AeratorCount, t::UnitPieces, WholeRecordField<&TData::A, &TAData::nBel>(),
     1, 0, true, false, 0, {}, {}, CountLimits},
    {"VarDPLmax", t::PipeLoss, t::UnitHpa, WholeRecordField<&TData::A, &TAData::DPL100>(), 1, 0,
     true, false, 0, {}, {0, 0, 0, 0, std::string(t::PipeLossHint)}},
};

const TFieldSpec AirVolume[] = {
    {"edTa", t::IntakeTemperature, t::UnitCelsius, RecordField<&TData::A, &TAData::Ta>()},
    {"edHum", t::Humidity, t::UnitPercent, RecordField<&TData::A, &TAData::rF>()},
};

// Names holds the labels for required, available and difference in that order, matching the three
// strings of the TBalanceRow that the line's function returns.
const TAirBalanceLine BalanceLines[] = {
    {t::TransferRow, t::UnitKgPerH, {"stOCerf", "stOCvorh", "stOCDiff"}, TransferBalance},
    {t::AirRow, t::UnitM3NPerH, {"stQLerf", "stQLvorh", "stQLDiff"}, AirVolumeBalance},
};

// Each line reads its TAData member through the pointer and formats it with the FormatFloat
// pattern given, either as a whole number or with one decimal.
const TAirResultLine ResultLines[] = {
    {"st_dPmax", t::PressureAtMax, t::UnitHpa, &TAData::dPmax, "####0"},
    {"stOCmin", t::TransferAtMin, t::UnitKgPerH, &TAData::SOTRmin, "###0.0"},
    {"stQLmin", t::AirAtMin, t::UnitM3NPerH, &TAData::QLmin, "####0"},
    {"st_PKges", t::CouplingPower, t::UnitKw, &TAData::Pk, "###0.0"},
};

// One row of the grid: the load-case member, its format and its guide range.
struct TOCRow {
    double TLoadCase::*Member;
    int Decimals;
    double Lo;
    double Hi;  // Lo == Hi: no guide range
};
// Rows 1-4 map to indices 0-3. An Alpha of 1.2 lies above 0.1-1 and shows yellow; SOTR_ has Lo ==
// Hi, so its cells keep the grid colour.
constexpr std::array<TOCRow, 4> OCRowDefs = {{
    {&TLoadCase::Alpha, 2, 0.1, 1},
    {&TLoadCase::cx, 1, 0.5, 5},
    {&TLoadCase::Pamb, 0, 900, 1100},
    {&TLoadCase::SOTR_, 1, 0, 0},
}};
// Every value cell is padded to six characters, e.g. an Alpha of 0.65 with two decimals gives "
// 0.65".
constexpr int OCWidth = 6;
// Rows 1 to EditableRows take input; row 4 (SOTR_) is a computed result and only recalculations
// rewrite it.
constexpr int EditableRows = 3;

const TOCRow* RowDef(int row)
{
    // Grid rows count from 1; row 0 and anything past the four definitions have none, e.g.
    // RowDef(5) is nullptr.
    if (row < 1 || row > static_cast<int>(OCRowDefs.size())) return nullptr;
    return &OCRowDefs[static_cast<std::size_t>(row - 1)];
}

// The requirement at point i of the curves.
double CurveX(const TAData& a, int i) { return a.SOTRmin + 0.05 * i * (a.SOTRmax_ - a.SOTRmin); }

// Pressure difference at the aerators for the air volume `QL` over total size `S`.
double AeratorPressure(const TAData& a, double QL, double S)
{
    // The air volume per unit of aerator size is the load at which the aerator laws are evaluated.
    const double q = ToDouble(Div(QL, S));
    // Adds the aerators' own loss, 98.1 hPa per metre of depth hE for the water column, and the
    // pipe loss at that load; a depth of 5 m alone contributes 490.5 hPa.
    return ToDouble(Real(AeratorPressureLoss(a, q)) + 98.1 * Real(a.hE) + PipePressureLoss(a, q));
}

// One point of each curve for aerators of total size `S`; an arithmetic fault leaves the
// point out.
void AddCurvePoints(const TAData& a, double x, double S, TCurve& transfer, TCurve& pressure)
{
    // An EArithmetic from SolveSSOTR drops both points for this x; one from AeratorPressure keeps
    // the transfer point that was already added but adds no pressure point.
    try {
        // The solver adjusts this copy, starting from the record's air volume, so the record is
        // not changed and the pressure below uses the solved volume.
        double QL = a.QL;
        const double s = SolveSSOTR(a, QL, x, a.hE, S);
        // Transfers at or above TransferCurveLimit are left off the transfer curve only; the
        // pressure point is still added.
        if (s < TransferCurveLimit) transfer.push_back({x, s});
        pressure.push_back({x, AeratorPressure(a, QL, S)});
    } catch (const EArithmetic&) {
    }
}

std::string Whole(double value) { return FormatFloat("####0", value); }

TBalanceRow Balance(double required, double available)
{
    // A positive difference is a surplus: a requirement of 120 with 100 available gives -20, shown
    // red, while 0 counts as green.
    const double difference = available - required;
    return {Whole(required), Whole(available), Whole(difference), DifferenceColor(difference)};
}

}  // namespace

// The spans point into static tables, so they stay valid for the whole run.
std::span<const TFieldSpec> OxygenTransferFields() { return OxygenTransfer; }
std::span<const TFieldSpec> AerationSystemFields() { return AerationSystem; }
std::span<const TFieldSpec> AirVolumeFields() { return AirVolume; }

void RecalculateOxygenTransfer(TData& data) { ComputeAerationSOTR(data); }

std::optional<int> OCLoadCase(int column)
{
    // Grid columns count from 1, so column 1 gives the first entry of AerationLoadCases, which is
    // that case's index in data.L.
    if (column < 1 || column > static_cast<int>(AerationLoadCases.size())) return std::nullopt;
    return AerationLoadCases[static_cast<std::size_t>(column - 1)];
}

std::string OCCellText(const TData& data, int row, int column)
{
    const auto lc = OCLoadCase(column);
    const TOCRow* def = RowDef(row);
    // Header cells and cells outside the table get an empty text.
    if (!lc || !def) return {};
    const TLoadCase& c = data.L[static_cast<std::size_t>(*lc)];
    // An inactive load case shows "-" in every row instead of its values.
    if (!IsActive(c)) return "-";
    return FormatFixed(c.*(def->Member), OCWidth, def->Decimals);
}

bool OCCellEditable(int row, int column)
{
    // RowDef already limits row to 1-4, so the extra check narrows input to rows 1-3.
    return OCLoadCase(column) && RowDef(row) && row <= EditableRows;
}

bool StoreOCCell(TData& data, int row, int column, double value)
{
    if (!OCCellEditable(row, column)) return false;
    // OCCellEditable has checked both lookups, so dereferencing them here meets no empty result.
    data.L[static_cast<std::size_t>(*OCLoadCase(column))].*(RowDef(row)->Member) = value;
    return true;
}

bool EnterOCCell(TData& data, int row, int column, std::string_view text)
{
    // A refused entry throws before anything is stored; text the reader accepts still passes
    // through StrToFloat, which the header says throws for text that is no number.
    const TNumberEntry entry = ReadNumberEntry(text);
    if (entry.Kind == TEntryKind::Refused) throw EUserError(RefusedEntryMessage(text));
    // Adding 0.0 turns a typed -0 into +0 under IEEE arithmetic, so the cell never shows a
    // negative zero.
    return StoreOCCell(data, row, column, StrToFloat(text) + 0.0);
}

std::optional<std::string> OCCellUpdate(const TData& data, int row, int column, TGridFill fill)
{
    const auto lc = OCLoadCase(column);
    const TOCRow* def = RowDef(row);
    if (!lc || !def) return std::nullopt;
    // During a recalculation the input rows keep whatever text the user typed and inactive columns
    // keep their "-"; only the requirement row of active cases is rewritten.
    if (fill == TGridFill::Recalculate &&
        (row <= EditableRows || !IsActive(data.L[static_cast<std::size_t>(*lc)])))
        return std::nullopt;
    return OCCellText(data, row, column);
}

TCellColor OCCellColor(const TData& data, int row, int column)
{
    const auto lc = OCLoadCase(column);
    const TOCRow* def = RowDef(row);
    // Cells outside the grid, the SOTR_ row (Lo == Hi) and inactive cases keep the grid colour.
    if (!lc || !def || def->Lo == def->Hi) return TCellColor::Grid;
    const TLoadCase& c = data.L[static_cast<std::size_t>(*lc)];
    if (!IsActive(c)) return TCellColor::Grid;
    const double value = c.*(def->Member);
    // Both bounds are inclusive: a Pamb of 900 is white, 899.5 yellow.
    return value < def->Lo || value > def->Hi ? TCellColor::Yellow : TCellColor::White;
}

TFieldAccess SaltOfAllCases()
{
    // The getter reads only the first case, and the setter writes every case, so they stay equal
    // as long as all edits go through here.
    return {[](const TData& data, int) { return data.L[0].TDS; },
            [](TData& data, int, double value) {
                for (TLoadCase& lc : data.L) lc.TDS = value;
            }};
}

TFieldLimits AeratorCountLimits(const TAData& a)
{
    // The hint shows nBelMin right-aligned in five characters with no decimals.
    return {0, a.nBelMin, 999999, 0,
            FormatText(texts::aerators::MinimumHint, {FormatFixed(a.nBelMin, 5, 0)})};
}

TChartAxes FitAxes(std::span<const TCurvePoint> points, std::optional<double> yFrom)
{
    // Starts from an inverted range, so the first point sets both ends.
    double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
    for (const TCurvePoint& p : points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // False only when the loop saw no point, because a single point already gives x0 == x1.
    const bool any = x0 <= x1;
    if (yFrom) y0 = std::min(y0, *yFrom);
    // A single x value, or no points at all, gives the axis 0-1.
    if (!(x0 < x1)) x0 = 0, x1 = 1;
    // With one point at y 7 and no yFrom, y runs from 0 to 1 and the top is padded to 1.05; points
    // from 10 to 30 give 10 to 31.
    if (!(y0 < y1)) y0 = yFrom.value_or(0), y1 = y0 + 1;
    return {{x0, x1}, {y0, y1 + 0.05 * (y1 - y0)}, any};
}

int AxisDecimals(const TAxisRange& range, int ticks)
{
    // ticks must be at least 2. With a range of 0-1 and 11 ticks the step is 0.1, so -log10 gives
    // 1 decimal; a step of 0.02 gives ceil(1.7) = 2 decimals.
    const double step = (range.Max - range.Min) / (ticks - 1);
    return step >= 1 ? 0 : std::min(6, static_cast<int>(std::ceil(-std::log10(step))));
}

std::vector<std::string> AeratorItems(const TDataSet& catalogue)
{
    std::vector<std::string> items;
    // The item index equals the catalogue row index, and ChooseAeratorItem relies on that.
    const TField& bez = catalogue.FieldByName(aerator::BEZ);
    for (std::size_t row = 0; row < catalogue.RecordCount(); ++row)
        items.push_back(bez.AsStringAt(row));
    return items;
}

void ChooseAeratorItem(TA131Session& session, int item)
{
    // Copies the chosen catalogue row into the working copy's aeration data, not into the
    // session's DlgData.
    ChooseAerator(session.EditDlgData().A, session.Aerators().Table(), item);
}

int RechooseAerator(TA131Session& session)
{
    // The name is looked up in DlgData, while ChooseAeratorItem writes the choice into the working
    // copy.
    const std::optional<int> row = ChosenAeratorRow(session.DlgData().A, session.Aerators().Table());
    if (!row) return -1;
    ChooseAeratorItem(session, *row);
    return *row;
}

TAeratorCurves AeratorCurves(const TAData& a)
{
    TAeratorCurves curves;
    // The flags are set before the guard, so they say which curves are meant even when no points
    // follow.
    curves.ShowMin = a.nBelMin > 0;
    curves.ShowChosen = a.nBel > 0;
    curves.Marker = a.SOTRavg_;
    // The negated comparisons also make a NaN limit return early.
    if (!(a.SOTRmin > 0) || !(a.SOTRmax_ > a.SOTRmin)) return curves;
    // The total aerator size is count times size per aerator: 40 aerators of size 2 give 80.
    const double minSize = a.nBelMin * a.lBel;
    const double chosenSize = a.nBel * a.lBel;
    for (int i = 0; i < CurvePoints; ++i) {
        const double x = CurveX(a, i);
        if (curves.ShowMin && minSize > 0)
            AddCurvePoints(a, x, minSize, curves.TransferMin, curves.PressureMin);
        if (curves.ShowChosen && chosenSize > 0)
            AddCurvePoints(a, x, chosenSize, curves.TransferChosen, curves.PressureChosen);
    }
    return curves;
}

std::vector<TStagingArea> StagingAreas(const TAData& a, const TDataSet& selected)
{
    std::vector<TStagingArea> areas;
    const TField* qlv = selected.FindField(blowers::QLV);
    // Without a QLV field there is nothing to stack.
    if (qlv == nullptr) return areas;
    const double size = a.nBel * a.lBel;
    double sum = 0;
    double x0 = a.SOTRmin;
    for (std::size_t row = 0; row < selected.RecordCount(); ++row) {
        const double height = qlv->AsFloatAt(row);
        // Lower and Upper stack the QLV values: 1000 and 1500 give the areas 0-1000 and 1000-2500.
        TStagingArea area{sum, sum + height, {}};
        sum += height;
        if (size > 0) {
            // The transfer delivered by all compressors so far: sum times the specific transfer at
            // load sum/size, times hE/1000. The next area starts at that x unless an earlier start
            // was larger.
            const double t = ToDouble(Real(AeratorSSOTR(a, ToDouble(Div(sum, size)))) * sum *
                                      a.hE / 1000);
            // The area runs from the current start to the highest requirement at its own QLV
            // height, not at Upper.
            area.Points = {{x0, height}, {a.SOTRmax_, height}};
            x0 = std::max(x0, t);
        }
        areas.push_back(std::move(area));
    }
    return areas;
}

TCurve AirVolumeLine(const TAData& a)
{
    TCurve line;
    // QL carries over from point to point, so each solve starts from the previous result; faults
    // of SolveSSOTR are not caught here, unlike in AddCurvePoints.
    if (!(a.SOTRmax_ > a.SOTRmin)) return line;
    const double size = a.nBel * a.lBel;
    double QL = a.QL;
    for (int i = 0; i < CurvePoints; ++i) {
        const double x = CurveX(a, i);
        SolveSSOTR(a, QL, x, a.hE, size);
        line.push_back({x, QL});
    }
    return line;
}

TStagingChart StagingChart(const TAData& a, const TDataSet& selected)
{
    TStagingChart chart{StagingAreas(a, selected), AirVolumeLine(a), a.SOTRavg_, std::nullopt};
    // Without a span the x axis stays empty.
    if (a.SOTRmax_ > a.SOTRmin) chart.X = TAxisRange{a.SOTRmin, a.SOTRmax_};
    return chart;
}

// The transfer balance compares SOTRmax_ as required with SOTRmax as available; the air balance
// compares QLmax_ with QL.
TBalanceRow TransferBalance(const TAData& a) { return Balance(a.SOTRmax_, a.SOTRmax); }
TBalanceRow AirVolumeBalance(const TAData& a) { return Balance(a.QLmax_, a.QL); }

TCellColor DifferenceColor(double difference)
{
    return difference >= 0 ? TCellColor::Green : TCellColor::Red;
}

std::span<const TAirBalanceLine> AirBalanceLines() { return BalanceLines; }
std::span<const TAirResultLine> AirResultLines() { return ResultLines; }

std::string AirResultText(const TAirResultLine& line, const TAData& a)
{
    return FormatFloat(line.Format, a.*(line.Value));
}

}  // namespace tolvar
