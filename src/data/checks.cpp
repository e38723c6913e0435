/*
 * Turns a topic code and one load case of the record into coloured HTML message lines. CheckTopic
 * upper-cases the code, binds the record, the case index, that case and the output vector into a
 * Check, and runs each rule in kTopicBlocks whose code matches, or every rule in table order for
 * "*". Each rule only reads the record and appends through Check's colour helpers; messages with
 * numeric placeholders are filled by FillNumbers first.
 */
#include "data/checks.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <stdexcept>

#include "platform/ascii_case.h"
#include "platform/number_format.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

namespace msg = texts::checks;

std::string ColouredLine(std::string_view colour, std::string_view text)
{
    std::string line = "<font color=\"";
    line += colour;
    line += "\">";
    line += text;
    line += "<br></font>";
    return line;
}

// Fills the "%W.Pf" placeholders of a message, in order, in the user's number format.
std::string FillNumbers(std::string_view text, std::initializer_list<double> values)
{
    std::string out;
    auto value = values.begin();
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t percent = text.find('%', pos);
        if (percent == std::string_view::npos || value == values.end()) break;
        out += text.substr(pos, percent - pos);
        const char* const end = text.data() + text.size();
        int width = 0;
        int decimals = 0;
        // A missing width is accepted: from_chars then leaves `width` at 0 and its pointer at the
        // '.', so "%.2f" parses as width 0, two decimals. Only the decimals must parse.
        const auto w = std::from_chars(text.data() + percent + 1, end, width);
        const bool dot = w.ptr != end && *w.ptr == '.';
        const auto d = dot ? std::from_chars(w.ptr + 1, end, decimals) : w;
        // Anything else after '%' is copied as a literal '%' and scanning resumes just after it,
        // without using up a value.
        if (!dot || d.ec != std::errc{} || d.ptr == end || *d.ptr != 'f') {
            out += '%';
            pos = percent + 1;
            continue;
        }
        // A value that is not a number (only a damaged file carries one) shows as blanks.
        const double x = *value++;
        out += std::isfinite(x) ? FormatFixed(x, width, decimals)
                                : std::string(static_cast<std::size_t>(std::max(width, 0)), ' ');
        // Resume after the 'f'; "%6.2f" with 3.14159 has become FormatFixed(3.14159, 6, 2).
        pos = static_cast<std::size_t>(d.ptr + 1 - text.data());
    }
    // Once the values run out, the rest of the text, including any further placeholders, is copied
    // unchanged.
    out += text.substr(pos);
    return out;
}

// Rounded half to even but kept in floating point: a value past the range of whole 64-bit
// numbers (an absurd input) is still judged, and one that is no number (a damaged file) is
// judged by nothing, instead of either stopping the checks of every later topic.
long double Whole(long double value) { return std::nearbyintl(value); }

// Goal combinations of the low four bits of F.RZ.
constexpr int kCarbonRemovalOnly = rz::CarbonRemoval;
// CheckSludgeAge and CheckProcessFactor compare Goal() for equality, so any other combination of
// the masked bits matches none of these.
constexpr int kWithNitrification = rz::CarbonRemoval | rz::Nitrification;
constexpr int kWithStabilisation = kWithNitrification | rz::Stabilisation;

// One evaluation: the record, the case it is asked about, and where the lines go.
struct Check {
    const TData& data;
    std::uint8_t index;
    const TLoadCase& lc;
    // Held by reference: a Check must not outlive the record or the vector it appends to.
    std::vector<std::string>& lines;

    void Red(std::string_view text) const { lines.push_back(RedLineTopic(text)); }
    void Blue(std::string_view text) const { lines.push_back(BlueLineTopic(text)); }
    void Green(std::string_view text) const { lines.push_back(GreenLineTopic(text)); }
    void Grey(std::string_view text) const { lines.push_back(GreyLineTopic(text)); }

    int Goal() const { return data.F.RZ & rz::GoalMask; }

    // The design case is judged against the clarifier's limit, the others against the
    // design case.
    bool SludgeConcentrationBelowReference() const
    {
        // Case 0 is compared with the clarifier's allowed inflow concentration N.TSZN_; every
        // other case with the design case's TSBB.
        return index == 0 ? lc.TSBB < data.N.TSZN_ : lc.TSBB < data.L[0].TSBB;
    }
};

void CheckPlantSize(const Check& c)
{
    // Aerobic stabilisation is advised against above a COD daily load of 12000 in F.BDCCSBZ.
    if ((c.data.F.RZ & rz::Stabilisation) && c.data.F.BDCCSBZ > 12000)
        c.Blue(msg::AerobicStabilisationNotAdvised);
}

void CheckPrimaryClarification(const Check& c)
{
    if ((c.data.F.RZ & rz::Stabilisation) && (c.data.F.VE & ve::PrimaryClarifier))
        c.Blue(msg::PrimaryClarificationPointless);
}

void CheckInflow(const Check& c)
{
    // The three tests are independent, so one case can get all three red lines.
    if (c.lc.SCSBzb > c.lc.CCSBzb) c.Red(msg::DissolvedCodAboveCod);
    if ((c.data.F.Modus & modus::CodBasis) && c.lc.CCSBzb == 0) c.Red(msg::CodInputRequired);
    if (c.lc.SNH4zb > c.lc.CTKNzb) c.Red(msg::AmmoniumAboveTkn);
}

void CheckTemperatureRange(const Check& c)
{
    // The bounds themselves pass: 8 and 20 °C give no line.
    if (c.lc.T > 20 || c.lc.T < 8) c.Red(msg::TemperatureOutOfRange);
}

void CheckLowestTemperature(const Check& c)
{
    // Compares cases 1 and 2 with case 0 whatever `index` is asked about.
    if (c.data.L[1].T > c.data.L[0].T) c.Red(msg::TemperatureAboveDesign);
}

void CheckHighestDemandTemperature(const Check& c)
{
    if (c.data.L[2].T < c.data.L[0].T) c.Red(msg::TemperatureBelowDesign);
}

void CheckNitrate(const Check& c)
{
    const TLoadCase& lc = c.lc;
    // The order matters: a deficiency, a missing denitrification goal and a too-low upstream
    // target each end the topic before the tolerance band is judged.
    if (lc.Status & lcstatus::NitrogenDeficiency) {
        c.Red(msg::NitrogenDeficiency);
        return;
    }
    if (!(c.data.F.RZ & rz::Denitrification)) return;
    if (lc.DV == dv::Upstream && lc.SNO3an_ <= 1) {
        c.Red(msg::NitrateTargetTooLow);
        return;
    }
    // A band of ±10 % around the target gives no line: at a target of 10, 11.5 is too high, 8.5
    // shows spare potential, 9 to 11 shows nothing.
    if (lc.SNO3an > 1.1L * lc.SNO3an_) {
        c.Blue(msg::NitrateAboveTarget);
        // When the nitrate to be removed exceeds SNO3dmax, a larger denitrification share is
        // suggested first; at its maximum, more recirculation only for EC cases below RF_, else no
        // measure.
        if (static_cast<long double>(lc.SNO3d0) - lc.SNO3an_ > lc.SNO3dmax) {
            if (lc.VdV < lc.VdVmax)
                c.Grey(msg::EnlargeDenitrificationShare);
            else if ((lc.DV & dv::EC) && lc.RF < lc.RF_)
                c.Grey(msg::RaiseInternalRecirculation);
        } else {
            c.Grey(lc.RF < lc.RF_ ? msg::RaiseInternalRecirculation : msg::ProvideCarbonDosing);
        }
    } else if (0.9L * lc.SNO3an_ > lc.SNO3an) {
        c.Blue(msg::DenitrificationPotentialAboveNeed);
        c.Grey(msg::DenitrificationShareMayShrink);
    }
}

void CheckRecirculation(const Check& c)
{
    if (c.lc.RF_ > 5) c.Blue(msg::RecirculationVeryHigh);
}

void CheckPhosphorus(const Check& c)
{
    const TLoadCase& lc = c.lc;
    if (lc.Status & lcstatus::PhosphorusDeficiency) {
        c.Red(msg::PhosphorusDeficiency);
        return;
    }
    // The mixing tank volume VAB is judged against the case's QT.
    if ((c.data.F.VE & ve::MixingTank) && c.data.F.VAB < lc.QT) c.Red(msg::MixingTankTooSmall);
    if ((c.data.F.RZ & rz::Precipitation) && lc.SPO4an > lc.SPO4an_)
        c.Blue(msg::PhosphateAboveTarget);
}

void ReportSludgeAgeTooLow(const Check& c)
{
    // One percent tolerance: with TTS_ 10, a sludge age of 9.95 passes and 9.8 fails.
    if (!(0.99L * c.data.F.TTS_ > c.lc.TTS)) return;
    c.Red(msg::SludgeAgeTooLow);
    c.Grey(msg::MeasureEnlargeTank);
    if (c.SludgeConcentrationBelowReference()) c.Grey(msg::MeasureRaiseSludgeConcentration);
}

// The lowest-temperature case is held to a fixed 1.195, never to the design's factor.
void ReportProcessFactorTooLow(const Check& c)
{
    const TLoadCase& lc = c.lc;
    // Other cases may fall 0.1 below the design's F.PF_ before the line appears.
    const bool low = c.index == 1 ? lc.PF < 1.195L : lc.PF < c.data.F.PF_ - 0.1L;
    if (!low) return;
    c.Red(msg::ProcessFactorTooLow);
    c.Grey(msg::MeasureEnlargeTank);
    if (lc.VdV > 0) c.Grey(msg::MeasureReduceDenitrificationShare);
    if (c.SludgeConcentrationBelowReference()) c.Grey(msg::MeasureRaiseSludgeConcentration);
    // Recirculation over the mixing tank is suggested only for the lowest-temperature case and
    // only when RM is not yet set in DV.
    if (c.index == 1 && (c.data.F.VE & ve::MixingTank) && !(lc.DV & dv::RM))
        c.Grey(msg::MeasureRecirculateOverMixingTank);
}

void CheckSludgeAge(const Check& c)
{
    // Carbon removal alone judges only the design case; nitrification judges the process factor
    // instead of the sludge age; stabilisation judges the sludge age of every case.
    switch (c.Goal()) {
    case kCarbonRemovalOnly:
        if (c.index == 0) ReportSludgeAgeTooLow(c);
        break;
    case kWithNitrification:
        ReportProcessFactorTooLow(c);
        break;
    case kWithStabilisation:
        ReportSludgeAgeTooLow(c);
        break;
    default:
        break;
    }
}

void CheckProcessFactor(const Check& c)
{
    const TLoadCase& lc = c.lc;
    if (c.Goal() != kWithNitrification || !(c.data.F.PF_ - 0.01L > lc.PF)) return;
    c.Red(msg::ProcessFactorTooLow);
    if (lc.VdV > 0) c.Grey(msg::MeasureReduceDenitrificationShare);
    // Exactly one measure follows: a higher sludge concentration while TSBB lies below the
    // clarifier's limit, otherwise a larger tank.
    c.Grey(lc.TSBB < c.data.N.TSZN_ ? msg::MeasureRaiseSludgeConcentration
                                    : msg::MeasureEnlargeTank);
}

// Cases 0 to 3 whatever the index; the design case counts even when marked inactive.
void CheckAcidCapacity(const Check& c)
{
    // Threshold 1.5 for SKSan; only cases 1 to 3 must be active to count.
    bool low = c.data.L[0].SKSan < 1.5;
    for (int i = 1; i <= 3; ++i)
        low = low || (IsActive(c.data.L[i]) && c.data.L[i].SKSan < 1.5);
    if (low) c.Red(msg::AcidCapacityTooLow);
}

void CheckClarifierSludge(const Check& c)
{
    const TNData& n = c.data.N;
    // The thickened and return sludge concentrations are shown as a grey line whenever this topic
    // runs.
    c.Grey(FillNumbers(msg::ClarifierSludgeConcentrations, {n.TSBS, n.TSRS}));
    // Judged only with a positive TSZN, when it lies more than 10 % below TSZN_.
    if (n.TSZN > 0 && 0.9L * n.TSZN_ > n.TSZN) c.Blue(msg::ShortenThickeningTime);
}

bool SurfaceOverflowRateExceeded(const TNData& n)
{
    // Exceeded only beyond one percent over qA_; a zero or negative qA is never exceeded.
    return n.qA > 0 && n.qA > 1.01L * n.qA_;
}

// The sludge volume loading is judged on whole numbers, the surface overflow rate exactly;
// between "met" and "exceeded" lies a tolerance of one percent without a line.
void CheckClarifierSurface(const Check& c)
{
    const TNData& n = c.data.N;
    // Without a surface and a flow the topic adds nothing.
    if (!(n.ANB > 0 && n.QNB > 0)) return;
    c.Grey(FillNumbers(msg::ClarifierLoading, {n.ANB, n.qA, n.qSV}));
    if (n.qSV > 0 && n.qSV <= n.qSV_)
        c.Green(FillNumbers(msg::SludgeVolumeLoadingMet, {n.qSV_}));
    // With qSV 505.4 and qSV_ 500, 505 is not above 505, and 505.4 is not within 500, so neither
    // line appears.
    if (n.qSV > 0 && Whole(n.qSV) > 1.01L * Whole(n.qSV_))
        c.Red(FillNumbers(msg::SludgeVolumeLoadingExceeded, {n.qSV_}));
    if (n.qA > 0 && n.qA <= n.qA_) c.Green(FillNumbers(msg::SurfaceOverflowRateMet, {n.qA_}));
    if (SurfaceOverflowRateExceeded(n))
        c.Red(FillNumbers(msg::SurfaceOverflowRateExceeded, {n.qA_}));
}

void CheckFunnelTank(const Check& c)
{
    const TNData& n = c.data.N;
    // The two slope tests exclude each other: 1.4 up to below 1.6 is low, below 1.4 too low.
    if (n.xNB >= 1.4 && n.xNB < 1.6) c.Red(msg::FunnelSlopeLow);
    if (n.xNB < 1.4) c.Red(msg::FunnelSlopeTooLow);
    if (0.999L * n.HNB_ > n.HNB) c.Red(msg::FunnelTankTooShallow);
}

// Depths compared in whole centimetres; half a metre of freeboard above the zones.
void CheckTankGeometry(const Check& c)
{
    const TNData& n = c.data.N;
    // With HNB 3.8 and H23 + H4 = 3.35, 330 cm are below 335 cm, so the depth limits.
    if (Whole(100.0L * (n.HNB - 0.5L)) < Whole(100.0L * (static_cast<long double>(n.H23) + n.H4)))
        c.Red(msg::TankDepthLimiting);
    // Red when either load exceeds its limit by more than one percent; blue only when both stay
    // more than 10 % below.
    if ((n.qSV > 0 && n.qSV > 1.01L * n.qSV_) || SurfaceOverflowRateExceeded(n))
        c.Red(msg::GeometryLowersLimits);
    else if (n.qSV > 0 && 0.9L * n.qSV_ > n.qSV && n.qA > 0 && 0.9L * n.qA_ > n.qA)
        c.Blue(msg::GeometryAllowsHigherLoading);
}

void CheckClarifierDepth(const Check& c)
{
    const TNData& n = c.data.N;
    // The depth checks need a set tank depth; the inlet structure check below runs regardless.
    if (n.HNB > 0) {
        if (n.NT == nt::Funnel)
            CheckFunnelTank(c);
        else
            CheckTankGeometry(c);
    }
    // The inlet structure may fall 5 cm short of dEB_ before the line appears.
    if ((n.NT == nt::Circular || n.NT == nt::Funnel) && n.dEB + 0.05L < c.data.E.dEB_)
        c.Red(msg::InletStructureTooSmall);
}

void CheckInletFroude(const Check& c)
{
    if (c.data.E.FrD > 1) c.Red(msg::FroudeNumberTooHigh);
}

void CheckOxygenTransfer(const Check& c)
{
    // Blue when the least required transfer SOTRmin_ lies below the aerators' least SOTRmin.
    if (c.data.A.SOTRmin_ < c.data.A.SOTRmin) c.Blue(msg::AerationIntermittent);
}

struct TopicBlock {
    std::string_view code;
    void (*run)(const Check&);
};

// In the order "*" runs them. "OV" is part of the vocabulary but has no rule, so like any
// unknown code it adds nothing.
constexpr TopicBlock kTopicBlocks[] = {
    {"RZ", CheckPlantSize},
    {"VE", CheckPrimaryClarification},
    {"ZB", CheckInflow},
    {"T", CheckTemperatureRange},
    {"T1", CheckLowestTemperature},
    {"T2", CheckHighestDemandTemperature},
    {"NV", CheckNitrate},
    {"RF", CheckRecirculation},
    {"PV", CheckPhosphorus},
    {"TTS", CheckSludgeAge},
    {"PF", CheckProcessFactor},
    {"PH", CheckAcidCapacity},
    {"TE", CheckClarifierSludge},
    {"ANB", CheckClarifierSurface},
    {"HNB", CheckClarifierDepth},
    {"ENB", CheckInletFroude},
    {"SOTR", CheckOxygenTransfer},
};

}  // namespace

std::string RedLineTopic(std::string_view text) { return ColouredLine("#FF0000", text); }
std::string BlueLineTopic(std::string_view text) { return ColouredLine("#0000FF", text); }
std::string GreenLineTopic(std::string_view text) { return ColouredLine("#008000", text); }
std::string GreyLineTopic(std::string_view text) { return ColouredLine("#808080", text); }

void CheckTopic(const std::string& code, const TData& data, std::uint8_t index,
                std::vector<std::string>& lines)
{
    // Checked before data.L[index] is bound, so an index past the array throws instead of reading
    // beyond it.
    if (index >= std::size(data.L))
        throw std::out_of_range("CheckTopic: load case " + std::to_string(index));
    const std::string topic = UpperAscii(code);
    const Check check{data, index, data.L[index], lines};
    // The codes in the table are distinct, so a single code runs at most one rule.
    for (const TopicBlock& block : kTopicBlocks)
        if (topic == "*" || topic == block.code) block.run(check);
}

}  // namespace tolvar
