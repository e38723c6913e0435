/*
 * Holds the operating-data frame of one load case. Fields lists the six input rows and Panels the
 * panel of each, while OperatingResultLines reads the lines of a calculated case.
 * TOperatingFrameState binds to a case of the working record: Setup binds and then runs Process.
 * Each stored input reruns Process, which calculates the case, rebuilds the result lines and
 * refills the hints. The mixing-tank switch changes the record without recalculating.
 */
#include "session/operating_frame.h"

#include <algorithm>
#include <utility>

#include "data/calculation.h"
#include "platform/number_format.h"
#include "platform/text_format.h"
#include "resources/texts.h"

namespace tolvar {

namespace {

namespace tx = texts::frames;
using P = TOperatingPanel;
using L = TLoadCase;

// Never a guide range: red above the design case's sludge concentration only.
TFieldLimits SludgeLimits(const TData& data, int)
{
    // The case argument is ignored, so every load case is held to the design case's value, which
    // the message shows with two decimals.
    const double design = data.L[loadcase::Design].TSBB;
    return {0, 0, 0, design,
            FormatText(tx::SludgeConcentrationMaximum, {FormatFixed(design, 5, 2)})};
}

// Shows the tank's sludge concentration as the case's calculation finds it. An entry sets the
// outflow concentration the calculation derives it from, so that it calculates with what was
// typed; the design case's outflow concentration belongs to the clarifier page.
constexpr TFieldAccess TankSludge = {
    [](const TData& data, int lc) { return data.L[lc].TSBB; },
    [](TData& data, int lc, double value) {
        data.L[lc].TSBB = value;
        data.L[lc].TSAB = OutflowSludgeFor(data, lc, value);
    }};

// The largest share of the tank volume the worksheet lets denitrify, in percent.
constexpr double MaxDenitrificationShare = 60;

// Panels below must follow this order, because OperatingPanelOf indexes Panels by a row's
// position; rows with Scale 100 are shown in percent.
const TFieldSpec Fields[] = {
    {.Name = "VarTSBB", .Caption = tx::SludgeConcentration, .Unit = "kg/m<sup>3</sup>",
     .Access = TankSludge, .Decimals = 2, .WithHint = true, .Prompt = tx::Chosen,
     .LimitsOf = SludgeLimits},
    {.Name = "VarVDV", .Caption = tx::DenitrificationShare, .Unit = "%",
     .Access = CaseField<&L::VdV>(), .Scale = 100, .Decimals = 0, .WithHint = true,
     .Prompt = tx::Chosen,
     .Limits = {0, 0, 0, MaxDenitrificationShare, std::string(tx::DenitrificationShareMaximum)}},
    {.Name = "Var_SNO3an", .Caption = tx::NitrateTarget, .Unit = "mg/l",
     .Access = CaseField<&L::SNO3an_>(), .Prompt = tx::Chosen},
    {.Name = "VarExtC", .Caption = tx::DosedCod, .Unit = "mg/l",
     .Access = CaseField<&L::SCSBdos>(), .Prompt = tx::Chosen},
    {.Name = "Var_SPO4an", .Caption = tx::PhosphateTarget, .Unit = "mg/l",
     .Access = CaseField<&L::SPO4an_>(), .Prompt = tx::Chosen},
    {.Name = "VarVBBakt", .Caption = tx::ActiveVolume, .Unit = "%",
     .Access = CaseField<&L::fVBB>(), .Scale = 100, .Prompt = tx::Chosen},
};
// In the order of Fields.
constexpr TOperatingPanel Panels[] = {
    P::SludgeConcentration, P::DenitrificationShare, P::NitrateTarget,
    P::DosedCod,            P::Precipitation,        P::ActiveVolume,
};
// This checks only that the counts match, not the order; MixingTankRecirculation has no row, so no
// input maps to it.
static_assert(std::size(Panels) == std::size(Fields));

bool Has(std::uint8_t bits, std::uint8_t bit) { return (bits & bit) != 0; }

}  // namespace

std::span<const TFieldSpec> OperatingFields() { return Fields; }

const TFieldSpec* FindOperatingField(std::string_view name)
{
    // Matches the object name exactly and returns a pointer into the static table, or null when no
    // row has that name.
    const auto it = std::ranges::find(Fields, name, &TFieldSpec::Name);
    return it == std::end(Fields) ? nullptr : &*it;
}

TOperatingPanel OperatingPanelOf(const TFieldSpec& field)
{
    // The pointer difference is the row's index, so `field` must be an element of Fields itself,
    // as returned by OperatingFields or FindOperatingField, not a copy.
    return Panels[static_cast<std::size_t>(&field - Fields)];
}

std::string TResultLine::ValueText() const
{
    // Fixed decimals with width 0, then one blank and the unit; a process factor of 1.5 with 2
    // decimals reads "1.50" with no unit.
    std::string text = FormatFixed(Value, 0, Decimals);
    if (!Unit.empty()) text += ' ' + std::string(Unit);
    return text;
}

std::vector<TResultLine> OperatingResultLines(const TData& data, std::uint8_t index)
{
    const TLoadCase& lc = data.L[index];
    std::vector<TResultLine> lines = {
        {tx::ResultAmmonium, lc.SNH4an, 1, "mg/l"},
        {tx::ResultNitrate, lc.SNO3an, 1, "mg/l"},
        {tx::ResultPhosphate, lc.SPO4an, 1, "mg/l"},
        {tx::ResultSludgeAge, lc.TTS, 1, "d"},
    };
    // The two nitrification lines need the nitrification goal. The denitrification lines also need
    // it, so a case with denitrification but without nitrification shows only the first four
    // lines.
    if (!Has(data.F.RZ, rz::Nitrification)) return lines;
    lines.push_back({tx::ResultProcessFactor, lc.PF, 2, ""});
    lines.push_back({tx::ResultNitrificationVolume, lc.VN, 0, "m<sup>3</sup>"});
    if (!Has(data.F.RZ, rz::Denitrification)) return lines;
    lines.push_back({tx::ResultDenitrificationVolume, lc.VD, 0, "m<sup>3</sup>"});
    // Only the procedure bits of DV choose the eighth line; option bits such as RM are masked off.
    switch (lc.DV & dv::ProcedureMask) {
    // RF_ is multiplied by 100 for display in percent, while QKask_ is shown as stored.
    case dv::Upstream: lines.push_back({tx::ResultMinimumRecirculation, lc.RF_ * 100, 0, "%"}); break;
    case dv::Cascade: lines.push_back({tx::ResultLastStageShare, lc.QKask_, 0, "%"}); break;
    case dv::Alternating:
    case dv::Intermittent: lines.push_back({tx::ResultCycleTime, lc.tT_, 1, "h"}); break;
    default: break;  // simultaneous denitrification has no line of its own
    }
    return lines;
}

void TOperatingFrameState::Setup(TData* data, std::uint8_t index, std::string topics)
{
    Bind(data, index, std::move(topics));
    Process();
}

void TOperatingFrameState::Process()
{
    // The result lines read what CalcLoadCase writes into the working copy, so they must be built
    // after it.
    CalcLoadCase(*FData, FIndex);
    FResultLines = OperatingResultLines(*FData, FIndex);
    FillHints();
}

void TOperatingFrameState::Store(const TFieldSpec& field, double shown)
{
    // The value goes through the field's own store, so TankSludge also derives TSAB, and the
    // recalculation then uses it.
    StoreShownValue(field, *FData, FIndex, shown);
    Process();
}

void TOperatingFrameState::SetMixingTankRecirculation(bool on)
{
    std::uint8_t& options = Case().DV;
    // Sets or clears the RM bit alone and keeps the procedure bits; nothing is recalculated.
    options = on ? options | dv::RM : options & ~dv::RM;
}

bool TOperatingFrameState::MixingTankRecirculation() const { return Has(Case().DV, dv::RM); }

bool TOperatingFrameState::Shown(TOperatingPanel panel) const
{
    const TFData& f = FData->F;
    const bool deni = Has(f.RZ, rz::Denitrification);
    switch (panel) {
    case P::SludgeConcentration: return true;
    case P::DenitrificationShare:
    case P::NitrateTarget: return deni;
    case P::MixingTankRecirculation:
        // Needs denitrification, the upstream procedure, the mixing-tank option in VE and a VAB
        // above zero.
        return deni && (Case().DV & dv::ProcedureMask) == dv::Upstream &&
               Has(f.VE, ve::MixingTank) && f.VAB > 0;
    case P::DosedCod: return deni && f.CT != ct::None;
    case P::Precipitation: return Has(f.RZ, rz::Precipitation);
    // Only the special-aeration load case shows the active-volume panel.
    case P::ActiveVolume: return FIndex == loadcase::SpecialAeration;
    }
    // Reached only for a panel value outside the enum.
    return false;
}

}  // namespace tolvar
