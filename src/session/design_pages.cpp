/*
 * Builds the design case's nitrogen, phosphorus and volume pages from constant tables. Each
 * balance line, input row and volume result names its field, says when it is written, and gives a
 * function that reads its value from the design load case. BalanceTexts and VolumeTexts walk these
 * tables in order and format each value through FormatResult at call time. The limit functions
 * build guide ranges and hint texts from the record only when a field asks for them. Texts filled
 * at recalculation therefore hold current numbers only once RecalculateDesignCase has run.
 */
#include "session/design_pages.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "data/calculation.h"
#include "resources/texts.h"
#include "session/a131_pages.h"
#include "session/design_pages_format.h"

namespace tolvar {

namespace {

namespace tx = texts::design;
using L = TLoadCase;
using F = TFData;
// Short aliases keep the fill columns of the balance tables readable: S writes on entering, R at
// every recalculation, N never on that page.
constexpr TFill S = TFill::Show;
constexpr TFill R = TFill::Refresh;
constexpr TFill N = TFill::None;

// The tables read their results from the design load case, while the limit functions read the load
// case they are handed.
const TLoadCase& Design(const TData& data) { return data.L[loadcase::Design]; }

// Turns a member pointer into the plain function pointer that TBalanceLine and TVolumeResult hold,
// so a table row names its value by member; Of<&L::XNI> reads Design(data).XNI.
template <auto Member>
double Of(const TData& data)
{
    return Design(data).*Member;
}

// The same for members of the record-wide F data, such as the required sludge age TTS_.
template <auto Member>
double General(const TData& data)
{
    return data.F.*Member;
}

// Joins a hint's leading text and its body with no separator between them.
std::string Hint(std::string_view prefix, std::string_view rest)
{
    return std::string(prefix) + std::string(rest);
}

// --- Nitrogen balance ----------------------------------------------------------------------

double ToDenitrify(const TData& data)
{
    const TLoadCase& lc = Design(data);
    // Nitrate to remove is inflow nitrate plus nitrified ammonium less the chosen outflow nitrate;
    // for example 2 + 40 - 10 = 32 mg/l.
    return lc.SNO3zb + lc.SNH4n - lc.SNO3an_;
}

// The inflow lines change with no input of the page; the lines of sludge-bound nitrogen move
// with the sludge age, which the share of denitrification sets.
const TBalanceLine NitrogenLines[] = {
    {tx::InflowKjeldahl, {"stKNZB0", "stKNZB1", "stKNZB2"}, {S, S, S}, Of<&L::CTKNzb>},
    {tx::ReturnLoad, {"stNHRx0", "stNHRx1", "stNHRx2"}, {S, S, S}, Of<&L::SNH4r>},
    {tx::InertBound, {"stNXi0", "stNXi1", "stNXi2"}, {R, R, R}, Of<&L::XNI>},
    {tx::SludgeBound, {"stNBM0", "stNBM1", "stNBM2"}, {R, R, R}, Of<&L::XNBM>},
    {tx::OrganicOutflow, {"storgNAN0", "storgNan1", "storgNan2"}, {R, R, R}, Of<&L::SorgNan>},
    {tx::AmmoniumOutflowResult, {"stNH4an0", "", ""}, {R, N, N}, Of<&L::SNH4an>},
    // With nitrification alone the line states the target, with denitrification the result.
    {tx::AmmoniumOutflowLess, {"", "stNH4AN1", ""}, {N, R, N}, Of<&L::SNH4an_>},
    {tx::AmmoniumOutflowLess, {"", "", "stNH4AN2"}, {N, N, R}, Of<&L::SNH4an>},
    {tx::Nitrified, {"", "stNn1", "stNN2"}, {N, R, R}, Of<&L::SNH4n>},
    {tx::NitrateInflow, {"", "stSNO3zb1", "stSNO3ZB2"}, {N, S, S}, Of<&L::SNO3zb>},
    {tx::NitrateOutflowResult, {"", "stSNO3an_1", ""}, {N, R, N}, Of<&L::SNO3an>},
    {tx::NitrateOutflowChosen, {"", "", "st_SNO3an"}, {N, N, R}, Of<&L::SNO3an_>},
    {tx::ToDenitrify, {"", "", "st_SNO3d"}, {N, N, R}, ToDenitrify},
    {tx::DeniCapacity, {"", "", "stDeniKap"}, {N, N, R}, Of<&L::SNO3dmax>},
    {tx::NitrateOutflowPresent, {"", "", "stSNO3AN2"}, {N, N, R}, Of<&L::SNO3an>},
};

// The largest share of the tank volume the worksheet lets denitrify, in percent.
constexpr double MaxDenitrificationShare = 60;

// The edit's own floor; upstream denitrification needs a little more. Plain upstream
// denitrification (no option bit) cannot reach a target below that floor: there the floor
// judges, with no bound above.
TFieldLimits NitrateTargetLimits(const TData& data, int loadCase)
{
    // The full code is tested first and the masked procedure second, so the two upstream cases
    // differ only in whether a Max is set.
    const std::uint8_t procedure = data.L[loadCase].DV;
    if (procedure == dv::Upstream)
        return {.Min = 1.01, .Max = std::numeric_limits<double>::max(), .Hint = {}};
    // Upstream with option bits keeps the 1.01 floor but sets no Max here; every other procedure
    // gets the floor of 1.
    return {.Min = (procedure & dv::ProcedureMask) == dv::Upstream ? 1.01 : 1, .Hint = {}};
}

// Each call gives a row with its own object name, while every copy uses the same AllCasesField
// access to SorgNan.
TFieldSpec OrganicNitrogenRow(std::string_view name)
{
    return {.Name = name, .Caption = tx::OrganicNitrogen, .Unit = "mg/l",
            .Access = AllCasesField<&L::SorgNan>(), .Decimals = 0, .WithHint = true,
            .Prompt = tx::Chosen,
            .Limits = {.Hint = Hint(tx::GuideValue, tx::OrganicNitrogenGuide)}};
}

TFieldSpec AmmoniumTargetRow(std::string_view name)
{
    return {.Name = name, .Caption = tx::AmmoniumTarget, .Unit = "mg/l",
            .Access = AllCasesField<&L::SNH4an_>(), .Decimals = 0, .WithHint = true,
            .Prompt = tx::Chosen,
            .Limits = {.Hint = Hint(tx::GuideValue, tx::AmmoniumTargetGuide)}};
}

// The carbon-only page asks for organic nitrogen alone; its row is named "VarSorgNan_0", and the
// later pages use the suffixes _1 and _2.
const TFieldSpec CarbonInputs[] = {OrganicNitrogenRow("VarSorgNan_0")};
const TFieldSpec NitrificationInputs[] = {OrganicNitrogenRow("VarSorgNan_1"),
                                          AmmoniumTargetRow("VarSNH4an_1")};
// Only the denitrification page adds the nitrate target, the denitrifying share and the dosed COD.
// VdV is held as a fraction and scaled by 100, so a stored 0.35 edits as 35 against the ceiling of
// 60.
const TFieldSpec DenitrificationInputs[] = {
    OrganicNitrogenRow("VarSorgNan_2"),
    AmmoniumTargetRow("VarSNH4an_2"),
    {.Name = "Var_SNO3an", .Caption = tx::NitrateTarget, .Unit = "mg/l",
     .Access = CaseField<&L::SNO3an_>(), .Prompt = tx::Chosen, .LimitsOf = NitrateTargetLimits},
    {.Name = "VarVDV", .Caption = tx::DenitrificationShare, .Unit = "%",
     .Access = CaseField<&L::VdV>(), .Scale = 100, .Decimals = 0, .WithHint = true,
     .Prompt = tx::Chosen,
     .Limits = {.Max = MaxDenitrificationShare,
                .Hint = Hint(tx::Highest, tx::DenitrificationShareHighest)}},
    {.Name = "VarExtC", .Caption = tx::DosedCod, .Unit = "mg/l",
     .Access = CaseField<&L::SCSBdos>(), .Prompt = tx::Chosen},
};

// Rows are indexed by TDeniPanel::Line, and DeniTexts fills the same three names in the same
// order.
constexpr TDeniLine DeniLineTable[] = {
    {"tsDeniV", tx::MinimumRecirculation, "st_RF", "%"},
    {"tsDeniK", tx::LastStageShare, "st_QKask", "%"},
    {"tsDeniAI", tx::CycleTime, "st_TT", "h"},
};

// The notebook page with denitrification, the only one with a procedure.
constexpr int DenitrificationPage = 2;

// Masks off the option bits, so DeniPanelOf and DeniTexts switch on the procedure alone.
std::uint8_t Procedure(const TData& data) { return Design(data).DV & dv::ProcedureMask; }

// --- Phosphorus removal --------------------------------------------------------------------

const TBalanceLine PhosphorusLines[] = {
    {tx::PhosphorusInflow, {"stCPzb_0", "stCPzb_1", ""}, {S, S, N}, Of<&L::CPzb>, 5, 2},
    {tx::SludgePhosphorusNormal, {"stXPBM_0", "stXPBM_1", ""}, {R, R, N}, Of<&L::XPBM>, 5, 2},
    {tx::SludgePhosphorusEnhanced, {"stXPBioP_0", "stXPBioP_1", ""}, {R, R, N}, Of<&L::XPBIOP>,
     5, 2},
    {tx::PhosphateOutflowResult, {"stSPO4an_0", "", ""}, {R, N, N}, Of<&L::SPO4an>, 5, 2},
    {tx::PhosphateOutflowLess, {"", "stSPO4an_1", ""}, {N, R, N}, Of<&L::SPO4an>, 5, 2},
    {tx::ToPrecipitate, {"", "stPF_1", ""}, {N, R, N}, Of<&L::XPF>, 5, 2},
    {tx::MetalDose, {"", "stFM_1", ""}, {N, R, N}, MetalDose, 5, 1, "kg/d"},
};

// The mixing tank holds between half and three quarters of the two-hour peak's two hours.
TFieldLimits MixingTankLimits(const TData& data, int loadCase)
{
    // Example: QT = 300 gives twoHours = 600, so Lo is 300 and Hi is 450, and the hint reads the
    // guide text, "300 - 450" and the unit.
    const double twoHours = 2 * data.L[loadCase].QT;
    const double lo = 0.5 * twoHours;
    const double hi = 0.75 * twoHours;
    return {.Lo = lo, .Hi = hi,
            .Hint = std::string(tx::GuideValue) + " " + FormatResult(lo, 5, 0) + " - " +
                    FormatResult(hi, 5, 0) + " " + std::string(tx::CubicMetres)};
}

// The mixing tank volume is the record-wide F.VAB, not a load-case member, so every load case
// shares one value.
TFieldSpec MixingTankRow(std::string_view name)
{
    return {.Name = name, .Caption = tx::MixingTankVolume, .Unit = "m<SUP>3</SUP>",
            .Access = RecordField<&TData::F, &F::VAB>(), .Decimals = 1, .WithHint = true,
            .Prompt = tx::Chosen, .LimitsOf = MixingTankLimits};
}

TFieldSpec PhosphateTargetRow(std::string_view name)
{
    return {.Name = name, .Caption = tx::PhosphateTarget, .Unit = "mg/l",
            .Access = CaseField<&L::SPO4an_>(), .Prompt = tx::Chosen};
}

// The mixing tank and phosphate target rows exist twice, once for a page with one group and once
// for the page with both; the copies differ only by name.
const TFieldSpec MixingTankAlone = MixingTankRow("VarVMB_0");
const TFieldSpec MixingTankWithPrecipitation = MixingTankRow("VarVMB_2");
const TFieldSpec PrecipitationAlone = PhosphateTargetRow("Var_SPO4an_1");
const TFieldSpec PrecipitationWithMixingTank = PhosphateTargetRow("Var_SPO4an_2");

// These serve input pages 1, 2 and 3 of PhosphorusInputGroups; page 0 has no groups.
const TInputGroup MixingTankGroups[] = {{tx::GroupMixingTank, &MixingTankAlone}};
const TInputGroup PrecipitationGroups[] = {{tx::GroupPrecipitation, &PrecipitationAlone}};
const TInputGroup BothGroups[] = {{tx::GroupMixingTank, &MixingTankWithPrecipitation},
                                  {tx::GroupPrecipitation, &PrecipitationWithMixingTank}};

// --- Volume --------------------------------------------------------------------------------

// The required volume is only told: a minimum without a maximum colours nothing.
TFieldLimits TankVolumeLimits(const TData& data, int)
{
    // Example: VBB_ = 4500 sets Min to 4500, and the hint gives the minimum text, 4500 with no
    // decimals, and the unit.
    return {.Min = data.F.VBB_,
            .Hint = std::string(tx::Minimum) + FormatResult(data.F.VBB_, 6, 0) + " " +
                    std::string(tx::CubicMetres)};
}

// The selector's guide volume, told only.
TFieldLimits SelectorVolumeLimits(const TData& data, int loadCase)
{
    const TLoadCase& lc = data.L[loadCase];
    // The guide is CCSBzb × QD / 20000, so 600 × 10000 / 20000 = 300; no Min or Max is set.
    return {.Hint = std::string(tx::GuideValue) + " " +
                    FormatResult(lc.CCSBzb * lc.QD / 20000, 5, 0) + " " +
                    std::string(tx::CubicMetres)};
}

// Both volume inputs edit record-wide F fields and build their limits from the data passed when
// the limits are asked for.
const TFieldSpec TankVolume = {.Name = "VarVBB", .Caption = tx::TankVolume,
                               .Unit = "m<SUP>3</SUP>",
                               .Access = RecordField<&TData::F, &F::VBB>(), .Decimals = 0,
                               .WithHint = true, .Prompt = tx::Chosen,
                               .LimitsOf = TankVolumeLimits};
const TFieldSpec SelectorVolume = {.Name = "VarVAS", .Caption = tx::SelectorVolume,
                                   .Unit = "m<SUP>3</SUP>",
                                   .Access = RecordField<&TData::F, &F::VAS>(), .Decimals = 0,
                                   .WithHint = true, .Prompt = tx::Chosen,
                                   .LimitsOf = SelectorVolumeLimits};

// Sludge production per day: a sludge mass over the sludge age.
template <auto Member>
double PerDay(const TData& data)
{
    // Example: MH = 60000 over TTS = 15 gives 4000 kg/d; VolumeTexts evaluates these rows only
    // when TTS is positive.
    return Design(data).*Member / Design(data).TTS;
}

double TotalPerDay(const TData& data)
{
    const TLoadCase& lc = Design(data);
    // Covers five fractions, so the total exceeds the sum of the four rows above it by MI, which
    // has no row of its own.
    return (lc.MH + lc.MX + lc.MI + lc.MP + lc.MF) / lc.TTS;
}

// The volumes split by the tank volume alone, whatever else the calculation counts.
double NitrificationVolume(const TData& data) { return (1 - Design(data).VdV) * data.F.VBB; }
// Example: VBB = 3000 with VdV = 0.4 splits into 1800 for nitrification and 1200 for
// denitrification.
double DenitrificationVolume(const TData& data) { return data.F.VBB * Design(data).VdV; }
// Four times the selector volume; no other quantity enters.
double SelectorOxygen(const TData& data) { return 4 * data.F.VAS; }

using VP = TVolumePanel;
using VF = TVolumeFill;
// Rows are in display order. Only the first sludge production row has a Heading. Panel ties a row
// to a flag of VolumePanelsOf, and Fill chooses the branch in VolumeTexts.
const TVolumeResult VolumeResultTable[] = {
    {"", tx::RequiredSludgeAge, "st_TTS", General<&F::TTS_>, 4, 2, "d", VP::None, VF::Refresh},
    {"", tx::PresentSludgeAge, "stTTS", Of<&L::TTS>, 4, 2, "d", VP::None, VF::Refresh},
    {"", tx::SludgeSolids, "stTSBB", Of<&L::TSBB>, 5, 2, "kg/m³", VP::None, VF::Show},
    {tx::SludgeProduction, tx::FromCarbon, "stUesC", PerDay<&L::MH>, 6, 0, "kg/d", VP::None,
     VF::SludgeProduction},
    {"", tx::FromExternalCarbon, "stUesX", PerDay<&L::MX>, 6, 0, "kg/d", VP::None,
     VF::SludgeProduction},
    {"", tx::FromBioP, "stUesP", PerDay<&L::MP>, 6, 0, "kg/d", VP::None, VF::SludgeProduction},
    {"", tx::FromPrecipitation, "stUesF", PerDay<&L::MF>, 6, 0, "kg/d", VP::None,
     VF::SludgeProduction},
    {"", tx::Total, "stUes", TotalPerDay, 6, 0, "kg/d", VP::None, VF::SludgeProduction},
    {"", tx::RequiredProcessFactor, "st_SF", General<&F::PF_>, 4, 2, "-", VP::ProcessFactor,
     VF::Show},
    {"", tx::PresentProcessFactor, "stSF", Of<&L::PF>, 4, 2, "-", VP::ProcessFactor,
     VF::Nitrification},
    {"", tx::NitrificationVolume, "stVN0", NitrificationVolume, 6, 0, "m³", VP::Volumes,
     VF::Refresh},
    {"", tx::DenitrificationVolume, "stVD0", DenitrificationVolume, 6, 0, "m³", VP::Volumes,
     VF::Refresh},
    {"", tx::SelectorOxygen, "stOCAS", SelectorOxygen, 5, 2, "kg/d", VP::SelectorOxygen,
     VF::Selector},
};

bool NitrificationGoal(const TData& data)
{
    // True only when the goal bits under rz::GoalMask are exactly carbon removal plus
    // nitrification; any further goal bit makes it false.
    return (data.F.RZ & rz::GoalMask) == (rz::CarbonRemoval | rz::Nitrification);
}

bool HasSelector(const TData& data) { return (data.F.VE & ve::AerobicSelector) != 0; }

}  // namespace

// Only loadcase::Design is passed to CalcLoadCase.
void RecalculateDesignCase(TData& data) { CalcLoadCase(data, loadcase::Design); }

// page indexes the Fill and Names columns, and Fill.at throws std::out_of_range outside 0 to 2
// before Names is read. Lines come out in table order, and each value is computed at the moment of
// the call.
TShownTexts BalanceTexts(std::span<const TBalanceLine> lines, const TData& data, int page,
                         TFill when)
{
    const auto at = static_cast<std::size_t>(page);
    TShownTexts texts;
    for (const TBalanceLine& line : lines)
        if (line.Fill.at(at) == when)
            texts.push_back({line.Names[at], FormatResult(line.Value(data), line.Width,
                                                          line.Decimals)});
    return texts;
}

std::span<const TBalanceLine> NitrogenBalanceLines() { return NitrogenLines; }

// Every page other than 0 and 1, including negative ones, gets the denitrification rows.
std::span<const TFieldSpec> NitrogenInputs(int page)
{
    switch (page) {
    case 0: return CarbonInputs;
    case 1: return NitrificationInputs;
    default: return DenitrificationInputs;
    }
}

std::span<const TDeniLine> DeniLines() { return DeniLineTable; }

std::optional<TDeniPanel> DeniPanelOf(const TData& data)
{
    switch (Procedure(data)) {
    case dv::Upstream: return TDeniPanel{0, true};
    case dv::Cascade: return TDeniPanel{1, true};
    case dv::Alternating:
    case dv::Intermittent: return TDeniPanel{2, data.F.VBB > 0};
    case dv::None:
    case dv::Simultaneous: return TDeniPanel{0, false};
    default: return std::nullopt;
    }
}

TShownTexts DeniTexts(const TData& data)
{
    const TLoadCase& lc = Design(data);
    // All three names start as "-", and only the current procedure's positive value replaces its
    // own entry; for example, RF_ = 1.5 becomes 150 because RF_ is a fraction.
    TShownTexts texts = {{"st_RF", "-"}, {"st_QKask", "-"}, {"st_TT", "-"}};
    switch (Procedure(data)) {
    case dv::Upstream:
        if (lc.RF_ > 0) texts[0].Text = FormatResult(lc.RF_ * 100, 4, 0);
        break;
    case dv::Cascade:
        // Already a percentage.
        if (lc.QKask_ > 0) texts[1].Text = FormatResult(lc.QKask_, 3, 0);
        break;
    case dv::Alternating:
    case dv::Intermittent:
        if (lc.tT_ > 0) texts[2].Text = FormatResult(lc.tT_, 4, 1);
        break;
    default: break;
    }
    return texts;
}

TNitrogenShown NitrogenShown(const TData& data)
{
    // The procedure panel and the dosed COD row apply only on the denitrification page, and the
    // row needs a carbon source other than ct::None.
    const int page = GoalsNotebookPage(data.F.RZ);
    const bool deni = page == DenitrificationPage;
    return {.Page = page,
            .Texts = BalanceTexts(NitrogenLines, data, page, TFill::Show),
            .DosedCod = deni && data.F.CT != ct::None,
            .Deni = deni ? DeniPanelOf(data) : std::nullopt};
}

TShownTexts NitrogenRefreshTexts(const TData& data, int page)
{
    TShownTexts texts = BalanceTexts(NitrogenLines, data, page, TFill::Refresh);
    // On the denitrification page the three procedure texts follow the balance lines.
    if (page == DenitrificationPage) std::ranges::move(DeniTexts(data), std::back_inserter(texts));
    return texts;
}

// The precipitation goal bit alone chooses the balance page.
int PhosphorusBalancePage(const TData& data) { return (data.F.RZ & rz::Precipitation) ? 1 : 0; }

int PhosphorusInputPage(const TData& data)
{
    // Precipitation counts 2 and the mixing tank 1; with both set, 2 × 1 + 1 = 3, which selects
    // BothGroups.
    return 2 * PhosphorusBalancePage(data) + ((data.F.VE & ve::MixingTank) ? 1 : 0);
}

std::span<const TBalanceLine> PhosphorusBalanceLines() { return PhosphorusLines; }

std::span<const TInputGroup> PhosphorusInputGroups(int page)
{
    switch (page) {
    case 1: return MixingTankGroups;
    case 2: return PrecipitationGroups;
    case 3: return BothGroups;
    // Page 0 and any other number give an empty span.
    default: return {};
    }
}

double MetalDose(const TData& data)
{
    const TLoadCase& lc = Design(data);
    constexpr double PhosphorusMolarMass = 31;
    constexpr double MolarDosingRatio = 1.5;
    // Example: QD = 10000, XPF = 3 and aFM = 27 give 30 × 27 / 31 × 1.5 ≈ 39.2 kg/d.
    return lc.QD * lc.XPF / 1000 * data.F.aFM / PhosphorusMolarMass * MolarDosingRatio;
}

// Both references point to namespace-scope constants that live for the whole program.
const TFieldSpec& TankVolumeInput() { return TankVolume; }
const TFieldSpec& SelectorVolumeInput() { return SelectorVolume; }

std::span<const TVolumeResult> VolumeResults() { return VolumeResultTable; }

TShownTexts VolumeTexts(const TData& data, TFill when)
{
    // Tested once, this decides every sludge production row of the call together.
    const bool sludgeAge = Design(data).TTS > 0;
    TShownTexts texts;
    for (const TVolumeResult& result : VolumeResultTable) {
        const auto text = [&] {
            return FormatResult(result.Value(data), result.Width, result.Decimals);
        };
        bool written = false;
        // Process factor and selector oxygen rows are written only at recalculation and only when
        // their goal or selector applies; the sludge production branch pushes its own text and
        // skips the shared push.
        switch (result.Fill) {
        case VF::Show: written = when == TFill::Show; break;
        case VF::Refresh: written = when == TFill::Refresh; break;
        case VF::Nitrification: written = when == TFill::Refresh && NitrificationGoal(data); break;
        case VF::Selector: written = when == TFill::Refresh && HasSelector(data); break;
        case VF::SludgeProduction:
            // Without a sludge age there is no production to tell; old numbers would mislead.
            if (when == TFill::Refresh) texts.push_back({result.Name, sludgeAge ? text() : "-"});
            continue;
        }
        if (written) texts.push_back({result.Name, text()});
    }
    return texts;
}

TVolumePanels VolumePanelsOf(const TData& data)
{
    // Volumes is a numeric comparison of the masked goal bits, so it holds for any goal value
    // above plain carbon removal.
    return {.Selector = HasSelector(data),
            .ProcessFactor = NitrificationGoal(data),
            .Volumes = (data.F.RZ & rz::GoalMask) > rz::CarbonRemoval};
}

}  // namespace tolvar
