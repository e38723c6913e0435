/*
 * Checks a whole record for values no calculation can hold and reports the first one as a readable
 * message. Each part of the record has a table of its floating-point members and, for some parts,
 * a table of its code bytes. FirstUnsoundField walks the parts in a fixed order: general data,
 * every load case, clarifier, inlet, scraper, aeration, then parameters. Within a part,
 * FirstUnsound checks all numbers before any code and stops at the first failure. So when several
 * fields are bad, the order of the parts and of the table entries decides which one is named.
 */
#include "data/record_check.h"

#include <cmath>
#include <span>
#include <string_view>
#include <type_traits>

#include "platform/text_format.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

namespace msg = texts::data;

// One floating-point member of a record part. Name holds the member's identifier exactly as
// written (filled by NUM), and Member lets FirstUnsound read that member from any instance.
template <typename Rec>
struct TNumber {
    std::string_view Name;
    double Rec::*Member;
};

// One code byte of a record part. Only the bits in Mask are judged, and the masked value may not
// exceed Max. Bits outside Mask may hold anything, which is why DV can carry option bits next to
// its procedure.
template <typename Rec>
struct TCode {
    std::string_view Name;
    std::uint8_t Rec::*Member;
    std::uint8_t Mask;
    std::uint8_t Max;
};

// Stringizing the member keeps the reported name identical to the member's identifier, so renaming
// a member renames its message as well.
#define NUM(Rec, m) TNumber<Rec>{#m, &Rec::m}

// The order of entries is the order of checking: the first bad entry here is the one reported.
constexpr TNumber<TFData> GeneralNumbers[] = {
    NUM(TFData, Datum), NUM(TFData, BDCCSBZ), NUM(TFData, TSBB_), NUM(TFData, TSAB_),
    NUM(TFData, TTS_),  NUM(TFData, TTSa_),   NUM(TFData, PF_),   NUM(TFData, MC_),
    NUM(TFData, MX_),   NUM(TFData, MI_),     NUM(TFData, MP_),   NUM(TFData, MF_),
    NUM(TFData, VBB),   NUM(TFData, VBB_),    NUM(TFData, nKask), NUM(TFData, aFM),
    NUM(TFData, VAB),   NUM(TFData, VAS),     NUM(TFData, SNH4uew), NUM(TFData, hGeo),
};

// Checked once for each element of data.L, with the load case number added to the message.
constexpr TNumber<TLoadCase> LoadCaseNumbers[] = {
    NUM(TLoadCase, QD),       NUM(TLoadCase, QT),       NUM(TLoadCase, CCSBzb),
    NUM(TLoadCase, SCSBzb),   NUM(TLoadCase, XCSBzb),   NUM(TLoadCase, SCSBizb),
    NUM(TLoadCase, XCSBizb),  NUM(TLoadCase, SCSBazb),  NUM(TLoadCase, XCSBazb),
    NUM(TLoadCase, CCSBabb),  NUM(TLoadCase, CCSBrab),  NUM(TLoadCase, SCSBdos),
    NUM(TLoadCase, XTSzb),    NUM(TLoadCase, XTSizb),   NUM(TLoadCase, SNH4zb),
    NUM(TLoadCase, SNO3zb),   NUM(TLoadCase, CTKNzb),   NUM(TLoadCase, CPzb),
    NUM(TLoadCase, SKSzb),    NUM(TLoadCase, BDCSBzb),  NUM(TLoadCase, BDSCSBzb),
    NUM(TLoadCase, BDNH4zb),  NUM(TLoadCase, BDNO3zb),  NUM(TLoadCase, BDTKNzb),
    NUM(TLoadCase, BDPzb),    NUM(TLoadCase, SNH4an),   NUM(TLoadCase, SNH4an_),
    NUM(TLoadCase, SNO3an),   NUM(TLoadCase, SNO3an_),  NUM(TLoadCase, SorgNan),
    NUM(TLoadCase, SPO4an),   NUM(TLoadCase, SPO4an_),  NUM(TLoadCase, SKSan),
    NUM(TLoadCase, SNH4n0),   NUM(TLoadCase, SNH4n),    NUM(TLoadCase, SNO3d0),
    NUM(TLoadCase, SNO3dmax), NUM(TLoadCase, SNO3d),    NUM(TLoadCase, XPF),
    NUM(TLoadCase, TSBB),     NUM(TLoadCase, TSAB),     NUM(TLoadCase, T),
    NUM(TLoadCase, TTS),      NUM(TLoadCase, TTSa),     NUM(TLoadCase, PF),
    NUM(TLoadCase, MH),       NUM(TLoadCase, MX),       NUM(TLoadCase, MI),
    NUM(TLoadCase, MP),       NUM(TLoadCase, MF),       NUM(TLoadCase, XCSBBM),
    NUM(TLoadCase, XCSBIBM),  NUM(TLoadCase, XCSBges),  NUM(TLoadCase, XNBM),
    NUM(TLoadCase, XPBM),     NUM(TLoadCase, XPBIOP),   NUM(TLoadCase, XNI),
    NUM(TLoadCase, SNH4r),    NUM(TLoadCase, Beta),     NUM(TLoadCase, FM),
    NUM(TLoadCase, VdV),      NUM(TLoadCase, VdVmax),   NUM(TLoadCase, VD),
    NUM(TLoadCase, VN),       NUM(TLoadCase, RF),       NUM(TLoadCase, RF_),
    NUM(TLoadCase, tT),       NUM(TLoadCase, tT_),      NUM(TLoadCase, QKask),
    NUM(TLoadCase, QKask_),   NUM(TLoadCase, fTempH),   NUM(TLoadCase, fTempA),
    NUM(TLoadCase, fC),       NUM(TLoadCase, fN),       NUM(TLoadCase, cx),
    NUM(TLoadCase, cs),       NUM(TLoadCase, OVc),      NUM(TLoadCase, OVn),
    NUM(TLoadCase, OVd),      NUM(TLoadCase, OVges),    NUM(TLoadCase, OVh),
    NUM(TLoadCase, fZ),       NUM(TLoadCase, fVBB),     NUM(TLoadCase, fRX),
    NUM(TLoadCase, Alpha),    NUM(TLoadCase, TDS),      NUM(TLoadCase, SOTR_),
    NUM(TLoadCase, SOTR),     NUM(TLoadCase, Tamb),     NUM(TLoadCase, rFamb),
    NUM(TLoadCase, Pamb),     NUM(TLoadCase, Uesd),
};

constexpr TNumber<TNData> ClarifierNumbers[] = {
    NUM(TNData, QNB),   NUM(TNData, a),      NUM(TNData, ANB),   NUM(TNData, ANBEFF),
    NUM(TNData, ANB_),  NUM(TNData, VNB),    NUM(TNData, qA),    NUM(TNData, qA_),
    NUM(TNData, qSV),   NUM(TNData, qSV_),   NUM(TNData, ISV),   NUM(TNData, tE),
    NUM(TNData, tE_),   NUM(TNData, RV),     NUM(TNData, RV_),   NUM(TNData, TSZN),
    NUM(TNData, TSZN_), NUM(TNData, TSRS),   NUM(TNData, TSBS),  NUM(TNData, R2B),
    NUM(TNData, nTR),   NUM(TNData, kFlow),  NUM(TNData, kFlow_), NUM(TNData, Qk),
    NUM(TNData, QSR),   NUM(TNData, QRS),    NUM(TNData, H1),    NUM(TNData, H23),
    NUM(TNData, H3),    NUM(TNData, H4),     NUM(TNData, HNB),   NUM(TNData, HNB_),
    NUM(TNData, HEinl), NUM(TNData, HEinl_), NUM(TNData, dNB),   NUM(TNData, dNB_),
    NUM(TNData, dEB),   NUM(TNData, bNB),    NUM(TNData, lNB),   NUM(TNData, lNB_),
    NUM(TNData, lEB),   NUM(TNData, dSNB),   NUM(TNData, xNB),   NUM(TNData, hvNB),
    NUM(TNData, lSEB),  NUM(TNData, rho0),   NUM(TNData, mue),   NUM(TNData, fSEB),
};

constexpr TNumber<TEData> InletNumbers[] = {
    NUM(TEData, dEB_), NUM(TEData, lEB_), NUM(TEData, VEB),  NUM(TEData, PEB),
    NUM(TEData, GEB),  NUM(TEData, FrD),  NUM(TEData, TEB),  NUM(TEData, hsEB),
    NUM(TEData, Azd),  NUM(TEData, vzd),  NUM(TEData, taEB),
};

constexpr TNumber<TRData> ScraperNumbers[] = {
    NUM(TRData, aR), NUM(TRData, fSR), NUM(TRData, bSR), NUM(TRData, hSR),
    NUM(TRData, tSR), NUM(TRData, tS), NUM(TRData, lB),  NUM(TRData, lW),
    NUM(TRData, lSR), NUM(TRData, vSR), NUM(TRData, vF),
};

constexpr TNumber<TAData> AerationNumbers[] = {
    NUM(TAData, hE),         NUM(TAData, DL),       NUM(TAData, Tw),
    NUM(TAData, Tw_),        NUM(TAData, AcssT),    NUM(TAData, SOTRmin_),
    NUM(TAData, SOTRavg_),   NUM(TAData, QLavg),    NUM(TAData, SOTRmaxBem_),
    NUM(TAData, SOTRmax_),   NUM(TAData, SOTRmax),  NUM(TAData, SOTRmin),
    NUM(TAData, SSOTR0),     NUM(TAData, SSOTR50),  NUM(TAData, SSOTR100),
    NUM(TAData, SSOTRmax),   NUM(TAData, DPL0),     NUM(TAData, DPL50),
    NUM(TAData, DPL100),     NUM(TAData, DPLmax),   NUM(TAData, DPB100),
    NUM(TAData, QLmin),      NUM(TAData, QLmax),    NUM(TAData, QLmax_),
    NUM(TAData, QL),         NUM(TAData, QL_),      NUM(TAData, qBelMinMin),
    NUM(TAData, qBelMin),    NUM(TAData, qBelMax),  NUM(TAData, qBelMaxMax),
    NUM(TAData, nBelMin),    NUM(TAData, nBelMax),  NUM(TAData, nBel),
    NUM(TAData, lBelMin),    NUM(TAData, lBelMax),  NUM(TAData, lBel),
    NUM(TAData, dPmax),      NUM(TAData, Pk),       NUM(TAData, A0),
    NUM(TAData, A1),         NUM(TAData, A2),       NUM(TAData, A3),
    NUM(TAData, B0),         NUM(TAData, B1),       NUM(TAData, B2),
    NUM(TAData, B3),         NUM(TAData, Z2),       NUM(TAData, Ta),
    NUM(TAData, Pa),         NUM(TAData, rF),       NUM(TAData, dP),
    NUM(TAData, Tans),       NUM(TAData, VCount),   NUM(TAData, SSOTRmin),
    NUM(TAData, SSOTRavg),
};

constexpr TNumber<TParam> ParameterNumbers[] = {
    NUM(TParam, aTh),       NUM(TParam, Yh),        NUM(TParam, Bh),
    NUM(TParam, Yhc),       NUM(TParam, kS),        NUM(TParam, aTa),
    NUM(TParam, Ya),        NUM(TParam, Ba),        NUM(TParam, MUEamax),
    NUM(TParam, kN),        NUM(TParam, aTd),       NUM(TParam, fOVd),
    NUM(TParam, kO),        NUM(TParam, fP),        NUM(TParam, fI),
    NUM(TParam, fDP),       NUM(TParam, fBP),       NUM(TParam, fKS),
    NUM(TParam, RhoXc),     NUM(TParam, CSBXc),     NUM(TParam, YhXc),
    NUM(TParam, fXNBM),     NUM(TParam, fXNi),      NUM(TParam, fXPBM),
    NUM(TParam, fXPBioP),   NUM(TParam, fXPBioP_D), NUM(TParam, fXPBioP_T),
    NUM(TParam, fCSB_A),    NUM(TParam, fCSB_B),    NUM(TParam, fCSB_B_VK),
    NUM(TParam, fCSB_i),    NUM(TParam, fCSB_oTS),  NUM(TParam, fCSBi_oTS),
    NUM(TParam, fCSB),      NUM(TParam, fTheta),    NUM(TParam, fhD),
    NUM(TParam, fBeta),     NUM(TParam, SorgNe),    NUM(TParam, SNH4e),
};

#undef NUM

// A mask of 0xFF judges the whole byte, so any FT above ft::Aluminium or CT above ct::AceticAcid
// is refused.
constexpr TCode<TFData> GeneralCodes[] = {
    {"FT", &TFData::FT, 0xFF, ft::Aluminium},
    {"CT", &TFData::CT, 0xFF, ct::AceticAcid},
};
// Only the procedure bits are compared with dv::Intermittent; the option bits in the same byte are
// not judged.
constexpr TCode<TLoadCase> LoadCaseCodes[] = {
    {"DV", &TLoadCase::DV, dv::ProcedureMask, dv::Intermittent},
};
constexpr TCode<TNData> ClarifierCodes[] = {{"NT", &TNData::NT, 0xFF, nt::Rectangular}};
constexpr TCode<TRData> ScraperCodes[] = {{"RT", &TRData::RT, 0xFF, rt::Belt}};

// The design's name of a member: a result's trailing underscore stands in front ("_VBB").
std::string DesignName(std::string_view member)
{
    // Only one trailing underscore is moved. For example "VBB_" becomes "_VBB", while "QD" and an
    // empty name come back unchanged.
    if (member.empty() || member.back() != '_') return std::string(member);
    return "_" + std::string(member.substr(0, member.size() - 1));
}

std::string Named(std::string_view member, std::string_view part)
{
    // The message text combines the design name with the label of the record part.
    return FormatText(msg::UnsoundField, {DesignName(member), std::string(part)});
}

// The first unsound number or code of one part of the record.
template <typename Rec, std::size_t N>
std::optional<std::string> FirstUnsound(const Rec& rec, const TNumber<Rec> (&numbers)[N],
                                        std::string_view part,
                                        std::type_identity_t<std::span<const TCode<Rec>>> codes = {})
{
    // Returns at the first failing number, so codes are looked at only when every number of the
    // part is sound.
    for (const TNumber<Rec>& n : numbers)
        if (!IsPlantQuantity(rec.*n.Member)) return Named(n.Name, part);
    // codes is a std::type_identity_t parameter, so it takes no part in deducing Rec; that lets a
    // plain array such as GeneralCodes convert to the span. The default empty span serves parts
    // that have no codes.
    for (const TCode<Rec>& c : codes)
        if ((rec.*c.Member & c.Mask) > c.Max) return Named(c.Name, part);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FirstUnsoundField(const TData& data)
{
    if (auto bad = FirstUnsound(data.F, GeneralNumbers, msg::RecordGeneral, GeneralCodes))
        return bad;
    // Every load case slot up to LoadCaseCount is checked, whether or not it is in use.
    for (int i = 0; i < LoadCaseCount; ++i) {
        // Load cases are numbered from one in the message, so data.L[2] is reported as load case
        // 3.
        const std::string part = FormatText(msg::RecordLoadCase, {std::to_string(i + 1)});
        if (auto bad = FirstUnsound(data.L[i], LoadCaseNumbers, part, LoadCaseCodes))
            return bad;
    }
    if (auto bad = FirstUnsound(data.N, ClarifierNumbers, msg::RecordClarifier, ClarifierCodes))
        return bad;
    // The inlet, aeration and parameter parts have no code table and pass none.
    if (auto bad = FirstUnsound(data.E, InletNumbers, msg::RecordInlet)) return bad;
    if (auto bad = FirstUnsound(data.R, ScraperNumbers, msg::RecordScraper, ScraperCodes))
        return bad;
    if (auto bad = FirstUnsound(data.A, AerationNumbers, msg::RecordAeration)) return bad;
    // The parameters come last; when they are sound this call returns nullopt, and so does the
    // whole check.
    return FirstUnsound(data.P, ParameterNumbers, msg::RecordParameters);
}

bool IsPlantQuantity(double value)
{
    // NaN and both infinities fail isfinite. The bound is strict and applies to either sign, so
    // 1e15 and -1e15 are refused while 999999999999999.0 passes.
    return std::isfinite(value) && std::fabs(value) < PlantQuantityLimit;
}

}  // namespace tolvar
