/*
 * Describes the clarifier pages' input fields as TFieldSpec tables. Each spec binds a caption and
 * unit to a member of the record's N or E part, or to the design case's TSAB. A spec may also name
 * a limits function giving a range, maximum or minimum and a hint text. The remaining functions
 * map tank-type and scraper codes to list items and geometry sheets and format the geometry and
 * inlet results.
 */
#include "session/clarifier_pages.h"

#include <algorithm>
#include <cmath>

#include "data/calculation.h"
#include "platform/number_format.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

namespace t = texts::clarifier;

// Plain concatenation with no separator, so a text that must stand apart from its word carries its
// own leading space.
std::string Hint(std::string_view word, std::string_view text)
{
    return std::string(word) + std::string(text);
}

TFieldLimits HintOnly(std::string_view word, std::string_view text)
{
    return {.Hint = Hint(word, text)};
}

// A required minimum: stated as text; as a lower limit without an upper one it colours
// nothing.
TFieldLimits Required(double value, int width, int decimals)
{
    return {.Min = value, .Hint = Hint(t::RequiredWord, FormatFixed(value, width, decimals) + " m")};
}

TFieldLimits ThickeningTimeLimits(const TData&, int)
{
    return {.Lo = 1.5, .Hi = 2.5, .Hint = Hint(t::GuideWord, t::GuideThickeningTime)};
}

// By scraper; a type the lists do not have keeps no hint.
TFieldLimits ConcentrationRatioLimits(const TData& data, int)
{
    // Only the suction scraper gets numeric bounds (0.5 to 0.7). No scraper, blade and belt get a
    // hint alone.
    switch (data.R.RT) {
    case rt::None: return HintOnly(t::GuideWord, t::GuideRatioNone);
    case rt::Suction: return {.Lo = 0.5, .Hi = 0.7, .Hint = Hint(t::GuideWord, t::GuideRatioSuction)};
    case rt::Blade:
    case rt::Belt: return HintOnly(t::GuideWord, t::GuideRatioOther);
    default: return {};
    }
}

// Aerobic stabilisation tolerates less bulking, industrial influence more.
TFieldLimits SludgeIndexLimits(const TData& data, int)
{
    // Any set bit of GE counts here, not only the Unfavourable bit that SetIndustrialInfluence
    // toggles.
    const bool stabilisation = (data.F.RZ & rz::Stabilisation) != 0;
    const bool industrial = data.F.GE != 0;
    // Stabilisation alone gives 75 to 120 and industrial influence alone 120 to 180. Both or
    // neither give 100 to 150.
    if (stabilisation && !industrial)
        return {.Lo = 75, .Hi = 120, .Hint = Hint(t::GuideWord, t::GuideIndex75To120)};
    if (!stabilisation && industrial)
        return {.Lo = 120, .Hi = 180, .Hint = Hint(t::GuideWord, t::GuideIndex120To180)};
    return {.Lo = 100, .Hi = 150, .Hint = Hint(t::GuideWord, t::GuideIndex100To150)};
}

TFieldLimits ReturnRatioLimits(const TData& data, int)
{
    // The entered RV is checked against the record's RV_, which the hint shows with two decimals.
    return {.Max = data.N.RV_, .Hint = Hint(t::MaximumWord, FormatFixed(data.N.RV_, 4, 2))};
}

TFieldLimits SludgeConcentrationLimits(const TData& data, int)
{
    // The maximum comes from N.TSZN_, while the field itself edits the design case's TSAB through
    // DesignCaseTSAB.
    return {.Max = data.N.TSZN_,
            .Hint = Hint(t::MaximumWord, " " + FormatFixed(data.N.TSZN_, 6, 2) + " kg/" +
                                             std::string(t::PerCubicMetreSmall))};
}

// The hints state the record's underscored values. Circular depth is formatted with width 5,
// rectangular with width 4.
TFieldLimits DiameterLimits(const TData& data, int) { return Required(data.N.dNB_, 6, 2); }
TFieldLimits InletDiameterLimits(const TData& data, int) { return Required(data.E.dEB_, 6, 2); }
TFieldLimits CircularDepthLimits(const TData& data, int) { return Required(data.N.HNB_, 5, 2); }
TFieldLimits RectangularDepthLimits(const TData& data, int) { return Required(data.N.HNB_, 4, 2); }
TFieldLimits LengthLimits(const TData& data, int) { return Required(data.N.lNB_, 4, 2); }

TFieldLimits BottomDiameterLimits(const TData&, int)
{
    return HintOnly(t::GuideWord, t::GuideBottomDiameter);
}

// Only a lower guide bound: it states the value and colours nothing.
TFieldLimits SlopeLimits(const TData&, int)
{
    return {.Lo = 1.6, .Hint = Hint(t::GuideWord, t::GuideSlope)};
}

TFieldLimits RetentionLimits(const TData&, int) { return HintOnly(t::MinimumWord, t::MinimumRetention); }
TFieldLimits SlotHeightLimits(const TData&, int) { return HintOnly(t::GuideWord, t::GuideSlotHeight); }

TFieldLimits InletDepthLimits(const TData& data, int)
{
    // The guide is computed from the current geometry on each call, so it follows edits of the
    // tank's dimensions.
    return HintOnly(t::GuideWord, " " + FormatFixed(GuideInletDepth(data), 5, 2) + " m");
}

// The sludge concentration is the design case's, whichever case a page shows.
constexpr TFieldAccess DesignCaseTSAB = {
    [](const TData& data, int) { return data.L[loadcase::Design].TSAB; },
    [](TData& data, int, double value) { data.L[loadcase::Design].TSAB = value; }};

// N<&TNData::x>() and E<&TEData::x>() give the access to member x of the record's N or E part.
template <auto Member>
constexpr TFieldAccess N() { return RecordField<&TData::N, Member>(); }
template <auto Member>
constexpr TFieldAccess E() { return RecordField<&TData::E, Member>(); }

// Every field here with WithHint names a LimitsOf function, and the inflow field has neither.
// VarTSZN reads and writes the design case whatever case the page shows.
const TFieldSpec ReturnSludge[] = {
    {.Name = "VarQZN", .Caption = t::InflowQZN, .Unit = t::UnitM3h, .Access = N<&TNData::QNB>(),
     .Prompt = t::Prompt},
    {.Name = "VarISV", .Caption = t::SludgeIndex, .Unit = t::UnitLkg, .Access = N<&TNData::ISV>(),
     .Decimals = 0, .WithHint = true, .Prompt = t::Prompt, .LimitsOf = SludgeIndexLimits},
    {.Name = "VarTE", .Caption = t::ThickeningTime, .Unit = t::UnitH, .Access = N<&TNData::tE>(),
     .Decimals = 1, .WithHint = true, .Prompt = t::Prompt, .LimitsOf = ThickeningTimeLimits},
    {.Name = "VarRV", .Caption = t::ReturnRatio, .Unit = "", .Access = N<&TNData::RV>(), .WithHint = true,
     .Prompt = t::Prompt, .LimitsOf = ReturnRatioLimits},
    {.Name = "VarR2B", .Caption = t::ConcentrationRatio, .Unit = "", .Access = N<&TNData::R2B>(),
     .WithHint = true, .Prompt = t::Prompt, .LimitsOf = ConcentrationRatioLimits},
    {.Name = "VarTSZN", .Caption = t::SludgeConcentration, .Unit = t::UnitKgm3,
     .Access = DesignCaseTSAB, .WithHint = true, .Prompt = t::Prompt,
     .LimitsOf = SludgeConcentrationLimits},
};

const TFieldSpec CircularTank[] = {
    {.Name = "VarDNB", .Caption = t::TankDiameter, .Unit = t::UnitM, .Access = N<&TNData::dNB>(),
     .WithHint = true, .Prompt = t::Prompt, .LimitsOf = DiameterLimits},
    {.Name = "VarHGESrund", .Caption = t::DepthCircular, .Unit = t::UnitM,
     .Access = N<&TNData::HNB>(), .WithHint = true, .Prompt = t::Prompt,
     .LimitsOf = CircularDepthLimits},
    {.Name = "VarDEB", .Caption = t::InletDiameter, .Unit = t::UnitM, .Access = N<&TNData::dEB>(),
     .WithHint = true, .Prompt = t::Prompt, .LimitsOf = InletDiameterLimits},
};

// The funnel edits the same dNB and dEB as the circular tank, so the entered diameters survive a
// change of type; here they carry no limits.
const TFieldSpec FunnelTank[] = {
    {.Name = "VarDNBtr", .Caption = t::TankDiameter, .Unit = t::UnitM,
     .Access = N<&TNData::dNB>(), .Prompt = t::Prompt},
    {.Name = "VarDEBtr", .Caption = t::CentreDiameter, .Unit = t::UnitM,
     .Access = N<&TNData::dEB>(), .Prompt = t::Prompt},
    {.Name = "VarHV", .Caption = t::WallHeight, .Unit = t::UnitM, .Access = N<&TNData::hvNB>(),
     .Prompt = t::Prompt},
    {.Name = "VarXtrichter", .Caption = t::FunnelSlope, .Unit = "", .Access = N<&TNData::xNB>(),
     .Decimals = 1, .WithHint = true, .Prompt = t::Prompt, .LimitsOf = SlopeLimits},
    {.Name = "VarDS", .Caption = t::BottomDiameter, .Unit = t::UnitM,
     .Access = N<&TNData::dSNB>(), .WithHint = true, .Prompt = t::Prompt,
     .LimitsOf = BottomDiameterLimits},
};

const TFieldSpec RectangularTank[] = {
    {.Name = "VarHGESrect", .Caption = t::DepthRectangular, .Unit = t::UnitM,
     .Access = N<&TNData::HNB>(), .WithHint = true, .Prompt = t::Prompt,
     .LimitsOf = RectangularDepthLimits},
    {.Name = "VarLNB", .Caption = t::TankLength, .Unit = t::UnitM, .Access = N<&TNData::lNB>(),
     .Decimals = 1, .WithHint = true, .Prompt = t::Prompt, .LimitsOf = LengthLimits},
    {.Name = "VarBNB", .Caption = t::TankWidth, .Unit = t::UnitM, .Access = N<&TNData::bNB>(),
     .Prompt = t::Prompt},
};

// Temperature, pipe section and slot share are plain inputs without hints.
const TFieldSpec InletStructure[] = {
    {.Name = "VarTAEB", .Caption = t::RetentionTime, .Unit = t::UnitSeconds,
     .Access = E<&TEData::taEB>(), .WithHint = true, .Prompt = t::Prompt,
     .LimitsOf = RetentionLimits},
    {.Name = "VarHSNB", .Caption = t::SlotHeight, .Unit = t::UnitM, .Access = E<&TEData::hsEB>(),
     .WithHint = true, .Prompt = t::Prompt, .LimitsOf = SlotHeightLimits},
    {.Name = "VarHENB", .Caption = t::InletDepthInput, .Unit = t::UnitM,
     .Access = N<&TNData::HEinl>(), .WithHint = true, .Prompt = t::Prompt,
     .LimitsOf = InletDepthLimits},
    {.Name = "VarTNB", .Caption = t::WaterTemperature, .Unit = t::UnitDegrees,
     .Access = E<&TEData::TEB>(), .Prompt = t::Prompt},
    {.Name = "VarAZD", .Caption = t::PipeSection, .Unit = t::UnitM2, .Access = E<&TEData::Azd>(),
     .Prompt = t::Prompt},
    {.Name = "VarLSNB", .Caption = t::SlotShare, .Unit = t::UnitPercent,
     .Access = N<&TNData::lSEB>(), .Prompt = t::Prompt},
};

}  // namespace

std::span<const TFieldSpec> ReturnSludgeFields() { return ReturnSludge; }
std::span<const TFieldSpec> CircularTankFields() { return CircularTank; }
std::span<const TFieldSpec> FunnelTankFields() { return FunnelTank; }
std::span<const TFieldSpec> RectangularTankFields() { return RectangularTank; }
std::span<const TFieldSpec> InletStructureFields() { return InletStructure; }

void RecalculateClarifier(TData& data) { CalcClarifier(data, loadcase::Design); }

// Inverse of ChooseTankType for codes 1 to 3. Code 1 gives item 0, and a code whose two low bits
// are 0 gives -1, no selection.
int TankTypeItem(const TData& data) { return (data.N.NT & 3) - 1; }

int ScraperCount(std::uint8_t tankType)
{
    switch (tankType) {
    case nt::Circular: return 2;
    case nt::Rectangular: return 3;
    default: return 0;
    }
}

bool ScraperListShown(std::uint8_t tankType) { return ScraperCount(tankType) > 0; }

int ScraperItem(const TData& data)
{
    // Caps the stored scraper at the list's last item. A circular tank with scraper code 3 shows
    // min(1, 2) = 1, and a tank without a list gives -1.
    return std::min(ScraperCount(data.N.NT) - 1, (data.R.RT & 3) - 1);
}

int ChooseTankType(TData& data, int item)
{
    data.N.NT = static_cast<std::uint8_t>(item + 1);
    // A funnel alone sets kFlow to 1 and drops its scraper.
    data.N.kFlow = data.N.NT == nt::Funnel ? 1 : 0;
    if (data.N.NT == nt::Funnel) data.R.RT = rt::None;
    const int count = ScraperCount(data.N.NT);
    // A scraper the new list holds is kept, and any other falls back to item 0. For example,
    // circular after rectangular with code 3 gives code 1. Without a list, the -1 becomes code 0
    // in ChooseScraper.
    const int scraper = count == 0 ? -1 : (data.R.RT >= 1 && data.R.RT <= count ? data.R.RT - 1 : 0);
    ChooseScraper(data, scraper);
    return scraper;
}

void ChooseScraper(TData& data, int item) { data.R.RT = static_cast<std::uint8_t>(item + 1); }

void SetIndustrialInfluence(TData& data, bool unfavourable)
{
    // Only the Unfavourable bit changes, and the other bits of GE stay.
    data.F.GE = static_cast<std::uint8_t>(unfavourable ? (data.F.GE | ge::Unfavourable)
                                                       : (data.F.GE & ~ge::Unfavourable));
}

bool IndustrialInfluenceUnfavourable(const TData& data)
{
    return (data.F.GE & ge::Unfavourable) != 0;
}

std::optional<int> GeometrySheet(std::uint8_t tankType)
{
    // Gives nothing for an unknown code, and GeometryShown then shows nothing.
    switch (tankType) {
    case nt::Circular: return 0;
    case nt::Funnel: return 1;
    case nt::Rectangular: return 2;
    default: return std::nullopt;
    }
}

// The funnel's surface is fixed by its diameter: only its depth can fall short.
std::string_view GeometryTopics(std::uint8_t tankType)
{
    return tankType == nt::Funnel ? "HNB" : "ANB;HNB";
}

void SetTankCount(TData& data, int count) { data.N.a = count; }

int TankCountShown(double a)
{
    // Written as !(a > 1), so NaN, zero and negatives show 1. Larger values are rounded with the
    // current rounding mode (2.5 gives 2 by default) and capped at 99.
    if (!(a > 1)) return 1;
    return static_cast<int>(std::min(99.0, std::nearbyint(a)));
}

bool InletDiameterHintShown(const TData& data) { return data.E.dEB_ > 0; }

std::string ZoneDepthText(double depth) { return FormatFixed(depth, 4, 2) + " m"; }
std::string FunnelDepthText(double depth) { return FormatFixed(depth, 4, 2); }

std::optional<TGeometryShown> GeometryShown(const TData& data)
{
    const std::optional<int> sheet = GeometrySheet(data.N.NT);
    if (!sheet) return std::nullopt;
    const TNData& n = data.N;
    const bool funnel = n.NT == nt::Funnel;
    // Total and inlet depth are filled only for a funnel. The diameter hint needs a circular tank
    // and a positive dEB_.
    return TGeometryShown{
        .Sheet = *sheet,
        .ZoneDepths = {ZoneDepthText(n.H1), ZoneDepthText(n.H23), ZoneDepthText(n.H4)},
        .TotalDepth = funnel ? FunnelDepthText(n.HNB) : "",
        .InletDepth = funnel ? FunnelDepthText(n.HEinl) : "",
        .InletDiameterHint = n.NT == nt::Circular && InletDiameterHintShown(data)};
}

TInletResults InletResults(const TData& data)
{
    // Circular and funnel tanks state the diameter dEB_, and any other type states the length
    // lEB_. The other four values are shared.
    const bool diameter = data.N.NT == nt::Circular || data.N.NT == nt::Funnel;
    return {diameter ? t::RequiredInletDiameter : t::RequiredInletLength,
            FormatFixed(data.E.VEB, 6, 1),
            FormatFixed(diameter ? data.E.dEB_ : data.E.lEB_, 6, 2),
            FormatFixed(data.E.PEB, 6, 0),
            FormatFixed(data.E.GEB, 6, 1),
            FormatFixed(data.E.FrD, 6, 3)};
}

// A circular tank's guide grows with a fifteenth of its flow path; the other tanks' inlet
// reaches down to the thickening zone.
double GuideInletDepth(const TData& data)
{
    const TNData& n = data.N;
    // For example, dNB 30, dEB 4 and HNB 4 give (10 - 2) / 15 + 4 - 1.5 ≈ 3.03.
    if (n.NT == nt::Circular) return ((n.dNB / 3 - n.dEB / 2) / 15) + n.HNB - 1.5;
    return n.HNB - n.H4;
}

}  // namespace tolvar
