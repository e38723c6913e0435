#pragma once
// The calculation record. One fixed-layout block of 13168 bytes is at once the calculation
// file, the defaults file and the stream of the module's push and pop commands, so the layout
// below is a file format: little-endian, natural alignment, every gap a reserved member that is
// carried unchanged. Records are created zeroed, copied whole and compared byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace tolvar {

inline constexpr std::size_t RecordSize = 13168;
inline constexpr std::size_t LoadCaseSize = 1472;
inline constexpr int LoadCaseCount = 7;
inline constexpr std::size_t TextFieldSize = 256;

// A text field: a length byte and up to 255 Windows-1252 characters. The bytes past the length
// carry no meaning; Set leaves them as they are, so that storing an unchanged text changes no
// byte of the record.
struct TShortString {
    static constexpr std::size_t MaxLength = 255;

    std::uint8_t Length;
    char Chars[MaxLength];

    // UTF-8.
    std::string Get() const;
    // From UTF-8: '?' for a character that Windows-1252 lacks, cut after 255 characters.
    void Set(std::string_view utf8);
};

// Fixed roles of the seven load cases, whatever their names say.
namespace loadcase {
inline constexpr int Design = 0;
inline constexpr int LowestTemperature = 1;
inline constexpr int MaxOxygenDemand = 2;
inline constexpr int SpecialProcess = 3;
inline constexpr int MeanOxygenDemand = 4;
inline constexpr int MinOxygenDemand = 5;
inline constexpr int SpecialAeration = 6;
}  // namespace loadcase

// TFData::Modus, the calculation scope.
namespace modus {
inline constexpr std::uint8_t CodBasis = 2;
inline constexpr std::uint8_t Clarifier = 4;
inline constexpr std::uint8_t Tank = 8;
inline constexpr std::uint8_t Aeration = 16;
}  // namespace modus

// TFData::RZ, the treatment goals. The low four bits classify the goal as a whole.
namespace rz {
inline constexpr std::uint8_t CarbonRemoval = 1;
inline constexpr std::uint8_t Nitrification = 2;
inline constexpr std::uint8_t Stabilisation = 4;
inline constexpr std::uint8_t GoalMask = 0x0F;
inline constexpr std::uint8_t Denitrification = 16;
inline constexpr std::uint8_t Precipitation = 64;
}  // namespace rz

// TFData::GE, industrial influence: any value other than 0 counts as unfavourable.
namespace ge {
inline constexpr std::uint8_t Unfavourable = 1;
}  // namespace ge

// TFData::VE, the process units upstream.
namespace ve {
inline constexpr std::uint8_t PrimaryClarifier = 1;
inline constexpr std::uint8_t MixingTank = 2;
inline constexpr std::uint8_t AerobicSelector = 4;
inline constexpr std::uint8_t PostStabilisation = 32;
}  // namespace ve

// TFData::FT, the precipitant of simultaneous phosphorus precipitation.
namespace ft {
inline constexpr std::uint8_t None = 0;
inline constexpr std::uint8_t TrivalentIron = 1;
inline constexpr std::uint8_t DivalentIron = 2;
inline constexpr std::uint8_t Aluminium = 3;
}  // namespace ft

// TFData::CT, the external carbon source.
namespace ct {
inline constexpr std::uint8_t None = 0;
inline constexpr std::uint8_t Methanol = 1;
inline constexpr std::uint8_t Ethanol = 2;
inline constexpr std::uint8_t AceticAcid = 3;
}  // namespace ct

// TLoadCase::Flags.
namespace lcflags {
inline constexpr std::uint16_t Active = 1;
inline constexpr std::uint16_t DailyLoads = 128;  // inflow given as kg/d instead of mg/l
}  // namespace lcflags

// TLoadCase::Status.
namespace lcstatus {
inline constexpr std::uint16_t NitrogenDeficiency = 1;
inline constexpr std::uint16_t PhosphorusDeficiency = 16;
}  // namespace lcstatus

// TLoadCase::PFlag.
namespace pflag {
inline constexpr std::uint8_t Precipitation = 1;
}  // namespace pflag

// TLoadCase::DV: the procedure in the low four bits, options above.
namespace dv {
inline constexpr std::uint8_t ProcedureMask = 0x0F;
inline constexpr std::uint8_t None = 0;
inline constexpr std::uint8_t Upstream = 1;
inline constexpr std::uint8_t Cascade = 2;
inline constexpr std::uint8_t Simultaneous = 3;
inline constexpr std::uint8_t Alternating = 4;
inline constexpr std::uint8_t Intermittent = 5;
inline constexpr std::uint8_t RM = 64;   // recirculation over the anaerobic mixing tank
inline constexpr std::uint8_t EC = 128;
}  // namespace dv

// TNData::NT, the clarifier's tank type.
namespace nt {
inline constexpr std::uint8_t None = 0;
inline constexpr std::uint8_t Circular = 1;
inline constexpr std::uint8_t Funnel = 2;
inline constexpr std::uint8_t Rectangular = 3;
}  // namespace nt

// TRData::RT, the scraper type.
namespace rt {
inline constexpr std::uint8_t None = 0;
inline constexpr std::uint8_t Suction = 1;
inline constexpr std::uint8_t Blade = 2;
inline constexpr std::uint8_t Belt = 3;
}  // namespace rt

// General data, scope, process options and the results of the design case.
struct TFData {
    TShortString Projekt;      // project name
    TShortString Bearbeiter;   // person in charge
    double Datum;              // date of the calculation
    std::uint8_t Modus;        // calculation scope, modus
    std::uint8_t Reserved521[1];
    std::uint8_t RZ;           // treatment goals, rz
    std::uint8_t GE;           // industrial influence, ge
    std::uint8_t VE;           // upstream process units, ve
    std::uint8_t Reserved525[3];
    double BDCCSBZ;            // kg/d: COD load of the design inflow
    std::uint8_t Reserved536[5];
    std::uint8_t FT;           // precipitant, ft
    std::uint8_t CT;           // external carbon source, ct
    std::uint8_t Reserved543[1];
    double TSBB_;              // kg/m³: design-case sludge concentration in the tank
    double TSAB_;              // kg/m³: design-case sludge concentration of the tank outflow
    double TTS_;               // d: design sludge age (result of the design case)
    double TTSa_;              // d: design aerobic sludge age (result of the design case)
    double PF_;                // process factor of the design (result of the design case)
    double MC_;                // stored and shown in the data sets
    double MX_;                // kg: design-case sludge mass term (result of the design case)
    double MI_;                // stored and shown in the data sets
    double MP_;                // kg: design-case sludge mass term (result of the design case)
    double MF_;                // kg: design-case sludge mass term (result of the design case)
    double VBB;                // m³: volume of the activated-sludge tank, input
    double VBB_;               // m³: required tank volume (result of the design case)
    double nKask;              // number of cascade stages (2, 3 or 4)
    double aFM;                // g/mol: atomic mass of the precipitant metal, set from FT
    double VAB;                // m³: volume of the anaerobic mixing tank, input (data-set field VMB)
    std::uint8_t Reserved664[8];
    double VAS;                // m³: volume of the aerobic selector, input
    std::uint8_t Reserved680[16];
    double SNH4uew;            // mg/l: ammonium limit monitored: 0, 10 or 5
    std::uint8_t Reserved704[8];
    double hGeo;               // m: site height above sea level (enters the air pressure)
    std::uint8_t Reserved720[32];
};

// One load case: inputs, the inflow fractions derived from them, and the results. Fields
// without a comment are carried unchanged.
struct TLoadCase {
    TShortString Bezeichn;     // short name of the load case
    TShortString Text;         // description of the load case
    std::uint16_t Flags;       // lcflags
    std::uint16_t Status;      // lcstatus
    std::uint8_t Reserved516[4];
    double QD;                 // m³/d: dry-weather inflow, daily mean
    double QT;                 // m³/h: dry-weather inflow, 2-hour peak
    std::uint8_t Reserved536[8];
    double CCSBzb;             // mg/l: COD of the inflow to the biology
    double SCSBzb;             // mg/l: dissolved COD of the inflow
    double XCSBzb;             // mg/l: particulate COD
    double SCSBizb;            // mg/l: inert dissolved COD
    double XCSBizb;            // mg/l: inert particulate COD
    double SCSBazb;            // mg/l: degradable dissolved COD
    double XCSBazb;            // mg/l: degradable particulate COD
    double CCSBabb;            // mg/l: degradable COD
    double CCSBrab;            // mg/l: readily degradable COD
    double SCSBdos;            // mg/l: COD of the dosed external carbon
    double XTSzb;              // mg/l: suspended solids of the inflow
    double XTSizb;             // mg/l: inorganic suspended solids of the inflow
    double SNH4zb;             // mg/l: ammonium nitrogen of the inflow
    double SNO3zb;             // mg/l: nitrate nitrogen of the inflow
    double CTKNzb;             // mg/l: total Kjeldahl nitrogen of the inflow
    double CPzb;               // mg/l: total phosphorus of the inflow
    double SKSzb;              // mmol/l: acid capacity of the inflow
    double BDCSBzb;            // kg/d: daily COD load
    double BDSCSBzb;           // kg/d: daily dissolved COD load
    std::uint8_t Reserved696[72];
    double BDNH4zb;            // kg/d: daily ammonium nitrogen load
    double BDNO3zb;            // kg/d: daily nitrate nitrogen load
    double BDTKNzb;            // kg/d: daily Kjeldahl nitrogen load
    double BDPzb;              // kg/d: daily phosphorus load
    double SNH4an;             // mg/l: ammonium nitrogen in the outflow, taken over from _SNH4an
    double SNH4an_;            // mg/l: target ammonium nitrogen in the outflow
    double SNO3an;             // mg/l: nitrate nitrogen in the outflow
    double SNO3an_;            // mg/l: target nitrate nitrogen in the outflow
    double SorgNan;            // mg/l: organic nitrogen in the outflow
    double SPO4an;             // mg/l: phosphate phosphorus in the outflow
    double SPO4an_;            // mg/l: target phosphate phosphorus in the outflow
    double SKSan;              // mmol/l: acid capacity of the outflow
    double SNH4n0;             // mg/l: nitrogen available for nitrification
    double SNH4n;              // mg/l: nitrogen to be nitrified
    double SNO3d0;             // mg/l: nitrate nitrogen to be denitrified before the outflow target
    double SNO3dmax;           // mg/l: largest denitrifiable nitrate nitrogen
    double SNO3d;              // mg/l: denitrified nitrate nitrogen
    std::uint8_t Reserved904[8];
    double XPF;                // mg/l: phosphorus to be removed by precipitation
    double TSBB;               // kg/m³: sludge concentration in the tank
    double TSAB;               // kg/m³: sludge concentration of the tank outflow
    double T;                  // °C: temperature in the tank
    double TTS;                // d: sludge age present
    double TTSa;               // d: aerobic sludge age
    double PF;                 // process factor present
    double MH;                 // kg: sludge mass of the biomass grown on the inflow COD
    double MX;                 // kg: sludge mass of the biomass grown on the dosed external carbon
    double MI;                 // kg: sludge mass from inert particulate COD and inorganic solids
    double MP;                 // kg: sludge mass from biological phosphorus removal
    double MF;                 // kg: sludge mass from precipitation
    double XCSBBM;             // mg/l: COD of the biomass formed
    double XCSBIBM;            // mg/l: COD of the inert residue of the biomass
    double XCSBges;            // mg/l: XCSBizb + XCSBBM + XCSBIBM
    double XNBM;               // mg/l: nitrogen incorporated into the biomass
    double XPBM;               // mg/l: phosphorus incorporated into the biomass
    double XPBIOP;             // mg/l: phosphorus removed by biological phosphorus removal
    double XNI;                // mg/l: nitrogen bound in the inert particulate COD
    double SNH4r;              // mg/l: nitrogen balance term shown on the nitrogen page
    std::uint8_t PFlag;        // pflag, mirrors rz::Precipitation
    std::uint8_t Reserved1073[7];
    double Beta;               // mol/mol: dosing ratio of the precipitant
    double FM;                 // mg/l: metal dose of the simultaneous precipitation
    double VdV;                // denitrification share VD/VBB
    double VdVmax;             // largest denitrification share that still keeps the nitrification
    double VD;                 // m³: denitrification volume
    std::uint8_t Reserved1120[8];
    double VN;                 // m³: nitrification volume
    std::uint8_t Reserved1136[8];
    std::uint8_t DV;           // denitrification procedure and options, dv
    std::uint8_t Reserved1145[7];
    double RF;                 // recirculation ratio chosen
    double RF_;                // recirculation ratio required
    double tT;                 // h
    double tT_;                // h: longest cycle time of alternating or intermittent denitrification
    double QKask;
    double QKask_;             // %: largest share of the inflow into the last cascade stage
    double fTempH;             // temperature factor of the heterotrophs, P.aTh to the power (T − 15)
    double fTempA;             // temperature factor of the nitrifiers, P.aTa to the power (T − 15)
    double fC;                 // peak factor for the carbon respiration
    std::uint8_t Reserved1224[8];
    double fN;                 // peak factor for the ammonium oxidation
    std::uint8_t Reserved1240[8];
    double cx;                 // mg/l: oxygen concentration in the aerated volume
    double cs;                 // mg/l: oxygen saturation concentration
    std::uint8_t Reserved1264[8];
    double OVc;                // kg/d: oxygen demand for carbon removal
    double OVn;                // kg/d: oxygen demand for nitrification
    double OVd;                // kg/d: oxygen gained by denitrification, negative
    double OVges;              // kg/d: total daily oxygen demand OVc + OVn + OVd
    double OVh;                // kg/h: largest hourly oxygen demand
    double fZ;                 // reduction factor for the oxygen consumption
    double fVBB;               // active share of the tank volume
    double fRX;
    double Alpha;              // alpha value of the oxygen transfer
    double TDS;                // mg/l: dissolved solids
    double SOTR_;              // kg/h: required standard oxygen transfer
    double SOTR;               // kg/h
    std::uint8_t Reserved1368[24];
    double Tamb;               // °C: ambient temperature
    double rFamb;              // %: ambient relative humidity
    double Pamb;               // hPa: ambient air pressure at sea level
    std::uint8_t Reserved1416[24];
    double Uesd;               // kg/d: daily excess sludge production
    std::uint8_t Reserved1448[24];
};

// Secondary clarifier. Fields without a comment are carried unchanged.
struct TNData {
    std::uint8_t NT;           // tank type, nt
    std::uint8_t Reserved1[7];
    double QNB;                // m³/h: inflow to the secondary clarifiers (data-set fields QM and QZN)
    double a;                  // number of tanks
    double ANB;                // m²: surface area of all tanks, inlet structures deducted
    double ANBEFF;             // m²: effective surface area (funnel tank: area at half the inlet depth)
    double ANB_;               // m²: required surface area
    double VNB;                // m³: volume of the tanks
    double qA;                 // m/h: surface overflow rate present
    double qA_;                // m/h: permitted surface overflow rate
    double qSV;                // l/(m²·h): sludge volume loading present
    double qSV_;               // l/(m²·h): permitted sludge volume loading
    double ISV;                // l/kg: sludge volume index
    double tE;                 // h: thickening time
    double tE_;
    double RV;                 // return sludge ratio
    double RV_;                // largest return sludge ratio
    double TSZN;               // kg/m³: sludge concentration of the inflow (design case's TSAB)
    double TSZN_;              // kg/m³: largest inflow concentration that the return sludge allows
    double TSRS;               // kg/m³: return sludge concentration
    double TSBS;               // kg/m³: sludge concentration at the tank bottom
    double R2B;                // ratio of return sludge to bottom sludge concentration
    double nTR;                // data-set field nTr
    double kFlow;              // share of vertical flow, 0 horizontal to 1 vertical
    double kFlow_;
    double Qk;                 // data-set field Qk
    double QSR;                // data-set field Qsr
    double QRS;                // m³/h: return sludge flow
    double H1;                 // m: depth of the clear-water zone
    double H23;                // m: depth of the separation and storage zones
    double H3;
    double H4;                 // m: depth of the thickening zone
    double HNB;                // m: tank depth
    double HNB_;               // m: required tank depth
    double HEinl;              // m: depth of the inlet
    double HEinl_;
    double dNB;                // m: tank diameter (circular and funnel tanks)
    double dNB_;               // m: required diameter (circular tanks)
    double dEB;                // m: diameter of the inlet structure
    double bNB;                // m: tank width (rectangular tanks)
    double lNB;                // m: tank length (rectangular tanks)
    double lNB_;               // m: required length (rectangular tanks)
    double lEB;
    double dSNB;               // m: diameter of the funnel bottom
    double xNB;                // slope of the funnel wall, rise per unit of horizontal distance
    double hvNB;               // m: height of the vertical wall of the funnel tank
    double lSEB;               // %: open share of the inlet structure's outlet
    double rho0;               // kg/m³: density of the inflowing sludge-water mixture
    double mue;                // Pa·s: dynamic viscosity of the water
    double fSEB;
    std::uint8_t Reserved392[8];
};

// Inlet structure of the secondary clarifier. Fields without a comment are carried unchanged.
struct TEData {
    std::uint8_t ET;
    std::uint8_t Reserved1[7];
    double dEB_;               // m: required diameter of the inlet structure (circular and funnel tanks)
    double lEB_;               // m: required length of the inlet structure (rectangular tanks)
    double VEB;                // m³: volume of the inlet structure
    double PEB;                // W: power brought in by the inflow
    double GEB;                // 1/s: velocity gradient in the inlet structure
    double FrD;                // densimetric Froude number at the outlet of the inlet structure
    double TEB;                // °C: water temperature for the inlet structure
    double hsEB;               // m: height of the outlet opening of the inlet structure
    double Azd;                // m²: cross-section of the inflow pipe (data-set field AZD)
    double vzd;                // m/s: inflow velocity (data-set field vZD)
    double taEB;               // s: retention time in the inlet structure (data-set field tAEB)
};

// Scraper. The doubles travel with the file and the data sets; no calculation uses them.
struct TRData {
    std::uint8_t RT;           // scraper type, rt
    std::uint8_t Reserved1[7];
    double aR;
    double fSR;
    double bSR;
    double hSR;
    double tSR;
    double tS;
    double lB;
    double lW;
    double lSR;
    double vSR;
    double vF;
};

// Aeration. Fields without a comment are carried unchanged.
struct TAData {
    std::uint8_t AT;           // aeration type: 0 fine-bubble pressurised aeration
    TShortString BelHerst;
    TShortString BelName;      // name of the chosen aerator
    std::uint8_t BelForm;      // position of the chosen aerator in the aerator list
    std::uint8_t BelMat;
    std::uint8_t Reserved515[5];
    double hE;                 // m: blowing-in depth of the aerators (data-set field hD)
    double DL;
    double Tw;                 // °C: water temperature of the case with the highest requirement
    double Tw_;
    double AcssT;
    double SOTRmin_;           // kg/h: lowest required standard oxygen transfer
    double SOTRavg_;           // kg/h: mean required standard oxygen transfer
    double QLavg;              // m³/h: air volume at the mean requirement
    double SOTRmaxBem_;
    double SOTRmax_;           // kg/h: highest required standard oxygen transfer
    double SOTRmax;            // kg/h: standard oxygen transfer available with QLmax
    double SOTRmin;            // kg/h: transfer at the lowest requirement
    double SSOTR0;             // specific transfer of the aerator at its smallest air flow
    double SSOTR50;            // specific transfer of the aerator at its mean air flow
    double SSOTR100;           // specific transfer of the aerator at its largest air flow
    double SSOTRmax;           // specific transfer available with QLmax
    double DPL0;
    double DPL50;
    double DPL100;             // hPa: pressure loss of the air pipes at the aerators' largest air flow
    double DPLmax;             // hPa: pressure loss limit of the air pipes
    double DPB100;
    double QLmin;              // m³/h: air volume at the lowest requirement
    double QLmax;              // m³/h: air volume of all selected compressors
    double QLmax_;             // m³/h: air volume needed for the highest requirement
    double QL;                 // m³/h: running sum of the compressors' air volumes
    double QL_;
    double qBelMinMin;
    double qBelMin;            // smallest specific air flow of the aerator
    double qBelMax;            // largest specific air flow of the aerator
    double qBelMaxMax;
    double nBelMin;            // least number of aerators
    double nBelMax;
    double nBel;               // number of aerators installed
    double lBelMin;
    double lBelMax;
    double lBel;               // reference size of one aerator, never 0 or less
    double dPmax;              // hPa: pressure difference of the last balanced compressor
    double Pk;                 // kW: total coupling power of the selected compressors
    std::uint8_t A[192];
    double A0;                 // power law of the specific transfer over the specific air flow
    double A1;
    double A2;
    double A3;
    double B0;                 // power law of the aerator's pressure loss
    double B1;
    double B2;
    double B3;
    double Z2;
    double Ta;                 // °C: temperature of the air drawn in by the compressors
    double Pa;                 // hPa: sea-level air pressure of the case with the highest requirement
    double rF;                 // %: relative humidity of the air drawn in (data-set field rFamb)
    double dP;                 // hPa: working pressure difference of the compressor being balanced
    double Tans;
    std::int32_t Flags;
    std::uint8_t Reserved1132[4];
    double VCount;             // number of selected compressors
    double SSOTRmin;           // specific transfer at the lowest requirement
    double SSOTRavg;           // specific transfer at the mean requirement
    std::uint8_t Reserved1160[16];
};

// Kinetic and fraction parameters. Fields without a comment are carried unchanged.
struct TParam {
    double aTh;                // temperature coefficient of the heterotrophs
    double Yh;                 // yield coefficient
    double Bh;                 // decay coefficient of the heterotrophs, 1/d
    double Yhc;                // yield coefficient of the degraded COD
    double kS;
    double aTa;                // temperature coefficient of the nitrifiers
    double Ya;                 // yield coefficient of the nitrifiers
    double Ba;                 // decay coefficient of the nitrifiers
    double MUEamax;            // largest growth rate of the nitrifiers, 1/d
    double kN;
    double aTd;                // temperature coefficient of the denitrification
    double fOVd;               // factor of the oxygen consumption used for denitrification
    double kO;
    double fP;
    double fI;                 // inert share of the decayed biomass
    double fDP;
    double fBP;                // sludge per unit of precipitated phosphorus
    double fKS;                // precipitation term
    double RhoXc;
    double CSBXc;
    double YhXc;               // yield coefficient of the dosed carbon
    double fXNBM;              // nitrogen content of the biomass
    double fXNi;               // nitrogen content of the inert particulate COD
    double fXPBM;              // phosphorus content of the biomass
    double fXPBioP;            // biological phosphorus removal per unit of COD, with a mixing tank
    double fXPBioP_D;          // the same, with upstream or cascade denitrification
    double fXPBioP_T;          // the same, at low temperature
    double fCSB_A;             // inert share of the particulate COD
    double fCSB_B;             // inorganic share of the suspended solids without primary clarification
    double fCSB_B_VK;          // inorganic share of the suspended solids with primary clarification
    double fCSB_i;             // inert share of the dissolved COD
    double fCSB_oTS;           // COD per unit of organic suspended solids
    double fCSBi_oTS;
    double fCSB;               // readily degradable share of the degradable COD
    double fTheta;             // temperature coefficient of the oxygen transfer
    double fhD;                // share of the blowing-in depth that raises the saturation
    double fBeta;
    double SorgNe;             // organic nitrogen of the outflow, parameter page
    double SNH4e;              // ammonium nitrogen of the outflow, parameter page
    std::uint8_t Reserved312[24];
};

struct TData {
    std::uint8_t Magic;  // 1 in records the system creates
    std::uint8_t Reserved1[7];
    TFData F;
    TLoadCase L[LoadCaseCount];
    TNData N;
    TEData E;
    TRData R;
    TAData A;
    TParam P;
};

static_assert(std::is_standard_layout_v<TData> && std::is_trivially_copyable_v<TData>);
// Every member's offset and every sub-record's size are checked in record_layout.cpp.
static_assert(sizeof(TShortString) == TextFieldSize);
static_assert(sizeof(TLoadCase) == LoadCaseSize);
static_assert(sizeof(TData) == RecordSize);

inline bool SameRecord(const TData& a, const TData& b)
{
    return std::memcmp(&a, &b, sizeof(TData)) == 0;
}

inline bool IsActive(const TLoadCase& lc) { return (lc.Flags & lcflags::Active) != 0; }

// The record's bytes as a file or stream holds them.
inline std::string_view RecordBytes(const TData& data)
{
    return {reinterpret_cast<const char*>(&data), sizeof data};
}

}  // namespace tolvar
