/*
 * Tests how a record is shown in the four data sets built from GeneralFields, LoadCaseFields,
 * ParameterFields and AerationFields, and how edited rows are stored back. Cases lists every field
 * with its expected type, size, label and display format. Through TAccess each row also names the
 * record member the field shows and the member it writes back to. TSets fills all four sets from
 * one record and stores them into another. The tests check the field definitions, that each field
 * shows its own member, and that typed text writes back. Values the record cannot take must be
 * refused without touching it, and codes a record already holds must survive an unedited round
 * trip.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "data/record_data_sets.h"
#include "platform/date_time.h"
#include "platform/error.h"

using namespace tolvar;

namespace {

using T = TFieldType;

// A record member as a number: reading it, and writing a number into it.
struct TAccess {
    // Reads the member converted to double; null for rows whose field is tested elsewhere or not
    // at all.
    double (*Get)(const TData&) = nullptr;
    // Writes a double into the member through a static_cast to the member's own type, so
    // whole-number members drop the fraction.
    void (*Set)(TData&, double) = nullptr;
    // The member path as written in the table, compared between rows to find fields that show or
    // store the same member.
    std::string_view Path = {};
};

// ACCESS(path) builds a TAccess from a member path such as F.VBB or L[2].QD: both lambdas name
// r.path, and #path keeps the path as text.
#define ACCESS(path)                                                                    \
    TAccess                                                                             \
    {                                                                                   \
        [](const TData& r) { return static_cast<double>(r.path); },                     \
            [](TData& r, double v) { r.path = static_cast<std::remove_cvref_t<decltype(r.path)>>(v); }, \
            #path                                                                       \
    }

// Like the three below, Nothing has no getter, but its distinct Path is what the tests use to
// expect the field to stay null.
const TAccess Nothing{nullptr, nullptr, "nothing"};  // the field stays empty
// Texts, bits, dates and derived values, tested with the data module.
const TAccess Special{};
// SpecialStore and ReadOnly, like Special, carry no getter, setter or path. They differ only in
// how they read in the table, and IsTable treats all of them as having no member access.
const TAccess SpecialStore{};
const TAccess ReadOnly{};  // never written back

// One row of Cases. Set and Name locate the field, and Type, Size, Label and Format are its
// expected definition. An empty Label means the label equals the name, and Size is compared only
// for strings. Shows is the member the field displays, and Stores is the member it writes back to.
struct TRowCase {
    const char* Set;
    const char* Name;
    TFieldType Type;
    int Size;
    const char* Label;
    const char* Format;
    TAccess Shows;
    TAccess Stores;
};

// Load cases 0 and 2 are active with case 1 inactive between them, so case 2 is row 2.
const TRowCase Cases[] = {
    {"d", "Program", T::String, 20, "", "", Special, ReadOnly},
    {"d", "Version", T::String, 20, "", "", Special, ReadOnly},
    {"d", "File", T::String, 20, "", "", Nothing, ReadOnly},
    {"d", "Projekt", T::String, 255, "", "", Special, SpecialStore},
    {"d", "Bearbeiter", T::String, 255, "", "", Special, SpecialStore},
    {"d", "Datum", T::Date, 0, "", "", Special, SpecialStore},
    {"d", "ID", T::Integer, 0, "", "", Nothing, ReadOnly},
    {"d", "PATH", T::String, 255, "", "", Special, ReadOnly},
    {"d", "Modus", T::Integer, 0, "", "", ACCESS(F.Modus), ReadOnly},
    {"d", "BM", T::Integer, 0, "", "", Nothing, ReadOnly},
    {"d", "RZ", T::Integer, 0, "", "", Special, SpecialStore},
    {"d", "RZIEL", T::String, 40, "", "", Special, ReadOnly},
    {"d", "BDCCSBZ", T::Float, 0, "", "", ACCESS(F.BDCCSBZ), ACCESS(F.BDCCSBZ)},
    {"d", "GE", T::Integer, 0, "", "", ACCESS(F.GE), ReadOnly},
    {"d", "VE", T::Integer, 0, "", "", ACCESS(F.VE), ACCESS(F.VE)},
    {"d", "DN", T::SmallInt, 0, "", "", Special, SpecialStore},
    {"d", "FS", T::SmallInt, 0, "", "", Special, SpecialStore},
    {"d", "VK", T::SmallInt, 0, "", "", Special, ReadOnly},
    {"d", "MB", T::SmallInt, 0, "", "", Special, ReadOnly},
    {"d", "AS", T::SmallInt, 0, "", "", Special, ReadOnly},
    {"d", "NS", T::SmallInt, 0, "", "", Special, ReadOnly},
    {"d", "FT", T::Integer, 0, "", "", ACCESS(F.FT), ACCESS(F.FT)},
    {"d", "FTYP", T::String, 40, "", "", Special, ReadOnly},
    {"d", "CT", T::Integer, 0, "", "", Nothing, ReadOnly},
    {"d", "CTYP", T::String, 20, "", "", Nothing, ReadOnly},
    {"d", "NT", T::Integer, 0, "", "", ACCESS(N.NT), ACCESS(N.NT)},
    {"d", "NTYP", T::String, 40, "", "", Special, ReadOnly},
    {"d", "RT", T::Integer, 0, "", "", ACCESS(R.RT), ACCESS(R.RT)},
    {"d", "RTYP", T::String, 40, "", "", Special, ReadOnly},
    {"d", "ST", T::Integer, 0, "", "", Special, ReadOnly},
    {"d", "STYP", T::String, 40, "", "", Special, ReadOnly},
    {"d", "Qsr", T::Float, 0, "", "", ACCESS(N.QSR), ReadOnly},
    {"d", "_QSR", T::Float, 0, "", "", Special, ReadOnly},
    {"d", "_TSBB", T::Float, 0, "", "##0.00", ACCESS(F.TSBB_), ReadOnly},
    {"d", "_TSBA", T::Float, 0, "", "##0.00", ACCESS(F.TSAB_), ReadOnly},
    {"d", "_TTS", T::Float, 0, "", "##0.00", ACCESS(F.TTS_), ReadOnly},
    {"d", "_TTSa", T::Float, 0, "", "##0.00", ACCESS(F.TTSa_), ReadOnly},
    {"d", "_PF", T::Float, 0, "", "#0.00", ACCESS(F.PF_), ReadOnly},
    {"d", "SNH4uew", T::Float, 0, "", "", ACCESS(F.SNH4uew), ReadOnly},
    {"d", "VBB", T::Float, 0, "Volumen des Belebungsbeckens [m³]", "#####0", ACCESS(F.VBB), ACCESS(F.VBB)},
    {"d", "_VBB", T::Float, 0, "", "#####0", ACCESS(F.VBB_), ReadOnly},
    {"d", "nKask", T::Float, 0, "", "", ACCESS(F.nKask), ACCESS(F.nKask)},
    {"d", "VMB", T::Float, 0, "", "", ACCESS(F.VAB), ACCESS(F.VAB)},
    {"d", "VAS", T::Float, 0, "", "", ACCESS(F.VAS), ACCESS(F.VAS)},
    {"d", "HE", T::Float, 0, "", "", Nothing, ReadOnly},
    {"d", "QM", T::Float, 0, "QM [m³/h]", "", ACCESS(N.QNB), ACCESS(N.QNB)},
    {"d", "QZN", T::Float, 0, "", "", ACCESS(N.QNB), ReadOnly},
    {"d", "a", T::Float, 0, "", "", ACCESS(N.a), ACCESS(N.a)},
    {"d", "ANB", T::Float, 0, "", "####0", ACCESS(N.ANB), ACCESS(N.ANB)},
    {"d", "ANBEFF", T::Float, 0, "", "", ACCESS(N.ANBEFF), ReadOnly},
    {"d", "_ANB", T::Float, 0, "", "####0", ACCESS(N.ANB_), ReadOnly},
    {"d", "VNB", T::Float, 0, "", "####0", ACCESS(N.VNB), ACCESS(N.VNB)},
    {"d", "qA", T::Float, 0, "", "", ACCESS(N.qA), ReadOnly},
    {"d", "_qA", T::Float, 0, "", "", ACCESS(N.qA_), ReadOnly},
    {"d", "qSV", T::Float, 0, "", "", ACCESS(N.qSV), ReadOnly},
    {"d", "_qSV", T::Float, 0, "", "", ACCESS(N.qSV_), ReadOnly},
    {"d", "ISV", T::Float, 0, "", "", ACCESS(N.ISV), ACCESS(N.ISV)},
    {"d", "tE", T::Float, 0, "", "", ACCESS(N.tE), ACCESS(N.tE)},
    {"d", "RV", T::Float, 0, "", "", ACCESS(N.RV), ACCESS(N.RV)},
    {"d", "_RV", T::Float, 0, "", "", ACCESS(N.RV_), ReadOnly},
    {"d", "TSRS", T::Float, 0, "", "", ACCESS(N.TSRS), ReadOnly},
    {"d", "TSBS", T::Float, 0, "", "", ACCESS(N.TSBS), ReadOnly},
    {"d", "R2B", T::Float, 0, "", "", ACCESS(N.R2B), ACCESS(N.R2B)},
    {"d", "TSZN", T::Float, 0, "", "", ACCESS(N.TSZN), ACCESS(N.TSZN)},
    {"d", "_TSZN", T::Float, 0, "", "", ACCESS(N.TSZN_), ReadOnly},
    {"d", "Qk", T::Float, 0, "", "", ACCESS(N.Qk), ReadOnly},
    {"d", "QRS", T::Float, 0, "", "", ACCESS(N.QRS), ReadOnly},
    {"d", "H1", T::Float, 0, "", "", ACCESS(N.H1), ReadOnly},
    {"d", "H2", T::Float, 0, "", "", ACCESS(N.H23), ReadOnly},
    {"d", "H23", T::Float, 0, "", "", ACCESS(N.H23), ReadOnly},
    {"d", "H3", T::Float, 0, "", "", Nothing, ReadOnly},
    {"d", "H4", T::Float, 0, "", "", ACCESS(N.H4), ReadOnly},
    {"d", "HNB", T::Float, 0, "", "", ACCESS(N.HNB), ACCESS(N.HNB)},
    {"d", "_HNB", T::Float, 0, "", "", ACCESS(N.HNB_), ReadOnly},
    {"d", "HVNB", T::Float, 0, "HV", "", ACCESS(N.hvNB), ACCESS(N.hvNB)},
    {"d", "HEinl", T::Float, 0, "", "", ACCESS(N.HEinl), ACCESS(N.HEinl)},
    {"d", "dNB", T::Float, 0, "", "", ACCESS(N.dNB), ACCESS(N.dNB)},
    {"d", "_dNB", T::Float, 0, "", "", ACCESS(N.dNB_), ReadOnly},
    {"d", "dMB", T::Float, 0, "", "", ACCESS(N.dEB), ReadOnly},
    {"d", "bNB", T::Float, 0, "", "", ACCESS(N.bNB), ACCESS(N.bNB)},
    {"d", "lNB", T::Float, 0, "", "", ACCESS(N.lNB), ACCESS(N.lNB)},
    {"d", "_lNB", T::Float, 0, "", "", ACCESS(N.lNB_), ReadOnly},
    {"d", "dSNB", T::Float, 0, "", "", ACCESS(N.dSNB), ACCESS(N.dSNB)},
    {"d", "xNB", T::Float, 0, "", "", ACCESS(N.xNB), ACCESS(N.xNB)},
    {"d", "aR", T::Float, 0, "", "", ACCESS(R.aR), ACCESS(R.aR)},
    {"d", "fSR", T::Float, 0, "", "", ACCESS(R.fSR), ACCESS(R.fSR)},
    {"d", "bSR", T::Float, 0, "", "", ACCESS(R.bSR), ACCESS(R.bSR)},
    {"d", "hSR", T::Float, 0, "", "", ACCESS(R.hSR), ACCESS(R.hSR)},
    {"d", "tSR", T::Float, 0, "", "", ACCESS(R.tSR), ACCESS(R.tSR)},
    {"d", "tS", T::Float, 0, "", "", ACCESS(R.tS), ACCESS(R.tS)},
    {"d", "lB", T::Float, 0, "", "", ACCESS(R.lB), ACCESS(R.lB)},
    {"d", "lW", T::Float, 0, "", "", ACCESS(R.lW), ACCESS(R.lW)},
    {"d", "lSR", T::Float, 0, "", "", ACCESS(R.lSR), ACCESS(R.lSR)},
    {"d", "vSR", T::Float, 0, "", "", ACCESS(R.vSR), ACCESS(R.vSR)},
    {"d", "vF", T::Float, 0, "", "", ACCESS(R.vF), ACCESS(R.vF)},
    {"d", "nTr", T::Float, 0, "", "", ACCESS(N.nTR), ACCESS(N.nTR)},
    {"d", "VEB", T::Float, 0, "", "", ACCESS(E.VEB), ACCESS(E.VEB)},
    {"d", "tEB", T::Float, 0, "", "", ACCESS(E.TEB), ReadOnly},
    {"d", "hsEB", T::Float, 0, "hSEB", "", ACCESS(E.hsEB), ACCESS(E.hsEB)},
    {"d", "lSEB", T::Float, 0, "", "", ACCESS(N.lSEB), ReadOnly},
    {"d", "AZD", T::Float, 0, "", "", ACCESS(E.Azd), ACCESS(E.Azd)},
    {"d", "vZD", T::Float, 0, "", "", ACCESS(E.vzd), ACCESS(E.vzd)},
    {"d", "tAEB", T::Float, 0, "", "", ACCESS(E.taEB), ACCESS(E.taEB)},
    {"d", "PEB", T::Float, 0, "", "", ACCESS(E.PEB), ACCESS(E.PEB)},
    {"d", "GEB", T::Float, 0, "", "", ACCESS(E.GEB), ACCESS(E.GEB)},
    {"d", "FrD", T::Float, 0, "", "", ACCESS(E.FrD), ACCESS(E.FrD)},
    {"d", "rho0", T::Float, 0, "", "", ACCESS(N.rho0), ReadOnly},
    {"d", "mue", T::Float, 0, "", "", ACCESS(N.mue), ReadOnly},
    {"d", "fBioP", T::Float, 0, "", "", Nothing, ReadOnly},
    {"dL", "Bezeichn", T::String, 80, "", "", Special, SpecialStore},
    {"dL", "Text", T::String, 80, "", "", Special, ReadOnly},
    {"dL", "Status", T::SmallInt, 0, "", "", Nothing, ReadOnly},
    {"dL", "Aktiv", T::Integer, 0, "", "", Special, ReadOnly},
    {"dL", "LNR", T::SmallInt, 0, "", "", Special, ReadOnly},
    {"dL", "ID", T::Integer, 0, "", "", Nothing, ReadOnly},
    {"dL", "QD", T::Float, 0, "QD [m³/d]", "", ACCESS(L[2].QD), ACCESS(L[2].QD)},
    {"dL", "QT", T::Float, 0, "", "", ACCESS(L[2].QT), ACCESS(L[2].QT)},
    {"dL", "CCSBzb", T::Float, 0, "CCSBzul [mg/l]", "####0", ACCESS(L[2].CCSBzb), ACCESS(L[2].CCSBzb)},
    {"dL", "SCSBzb", T::Float, 0, "SCSBzul [mg/l]", "####0", ACCESS(L[2].SCSBzb), ACCESS(L[2].SCSBzb)},
    {"dL", "SCSBizb", T::Float, 0, "", "####0", ACCESS(L[2].SCSBizb), ACCESS(L[2].SCSBizb)},
    {"dL", "XCSBzb", T::Float, 0, "", "", ACCESS(L[2].XCSBzb), ReadOnly},
    {"dL", "XCSBizb", T::Float, 0, "", "####0", ACCESS(L[2].XCSBizb), ACCESS(L[2].XCSBizb)},
    {"dL", "SCSBazb", T::Float, 0, "", "####0", ACCESS(L[2].SCSBazb), ACCESS(L[2].SCSBazb)},
    {"dL", "XCSBazb", T::Float, 0, "", "####0", ACCESS(L[2].XCSBazb), ACCESS(L[2].XCSBazb)},
    {"dL", "SCSBdos", T::Float, 0, "SCSBdos [mg/l]", "####0", ACCESS(L[2].SCSBdos), ACCESS(L[2].SCSBdos)},
    {"dL", "CBSBzb", T::Float, 0, "CBSBzul [mg/l]", "####0", ACCESS(L[2].CCSBzb), ReadOnly},
    {"dL", "XTSzb", T::Float, 0, "XTSzul [mg/l]", "####0", ACCESS(L[2].XTSzb), ACCESS(L[2].XTSzb)},
    {"dL", "XTSizb", T::Float, 0, "", "####0", ACCESS(L[2].XTSizb), ACCESS(L[2].XTSizb)},
    {"dL", "XaTSZB", T::Float, 0, "", "", ACCESS(L[2].XTSizb), ReadOnly},
    {"dL", "CTKNzb", T::Float, 0, "CTKNzb [mg/l]", "###0.0", ACCESS(L[2].CTKNzb), ACCESS(L[2].CTKNzb)},
    {"dL", "SNH4zb", T::Float, 0, "SNH4zb [mg/l]", "###0.0", ACCESS(L[2].SNH4zb), ACCESS(L[2].SNH4zb)},
    {"dL", "SNO3zb", T::Float, 0, "SNO3zb [mg/l]", "###0.0", ACCESS(L[2].SNO3zb), ACCESS(L[2].SNO3zb)},
    {"dL", "CPzb", T::Float, 0, "CPzb [mg/l]", "##0.00", ACCESS(L[2].CPzb), ACCESS(L[2].CPzb)},
    {"dL", "SKSzb", T::Float, 0, "SKSzb [mmol/l]", "##0.00", ACCESS(L[2].SKSzb), ACCESS(L[2].SKSzb)},
    {"dL", "fRX", T::Float, 0, "", "", ACCESS(L[2].fRX), ReadOnly},
    {"dL", "SNH4r", T::Float, 0, "", "", ACCESS(L[2].SNH4r), ReadOnly},
    {"dL", "SNH4an", T::Float, 0, "", "###0.0", ACCESS(L[2].SNH4an), ReadOnly},
    {"dL", "SNO3an", T::Float, 0, "Nitratstickstoff im Ablauf [mg/l]", "###0.0", ACCESS(L[2].SNO3an), ReadOnly},
    {"dL", "_SNO3an", T::Float, 0, "Vorgabe Nitratstickstoff im Ablauf [mg/l]", "###0.0", ACCESS(L[2].SNO3an_), ReadOnly},
    {"dL", "SorgNan", T::Float, 0, "Org. Stickstoff im Ablauf [mg/l]", "###0.0", ACCESS(L[2].SorgNan), ReadOnly},
    {"dL", "SPO4an", T::Float, 0, "PO4-P Ablaufkonzentration [mg/l]", "##0.00", ACCESS(L[2].SPO4an), ReadOnly},
    {"dL", "_SPO4an", T::Float, 0, "", "##0.00", ACCESS(L[2].SPO4an_), ReadOnly},
    {"dL", "SKSan", T::Float, 0, "Säurekapazität im Ablauf [mmol/l]", "##0.00", ACCESS(L[2].SKSan), ReadOnly},
    {"dL", "XNBM", T::Float, 0, "", "", ACCESS(L[2].XNBM), ReadOnly},
    {"dL", "SNH4n0", T::Float, 0, "", "###0.0", ACCESS(L[2].SNH4n0), ReadOnly},
    {"dL", "SNH4n", T::Float, 0, "", "###0.0", ACCESS(L[2].SNH4n), ReadOnly},
    {"dL", "SNO3d0", T::Float, 0, "", "###0.0", ACCESS(L[2].SNO3d0), ReadOnly},
    {"dL", "SNO3dmax", T::Float, 0, "", "###0.0", ACCESS(L[2].SNO3dmax), ReadOnly},
    {"dL", "SNO3d", T::Float, 0, "Denitrifizierter Stickstoff Nd [mg/l]", "###0.0", ACCESS(L[2].SNO3d), ReadOnly},
    {"dL", "EC", T::SmallInt, 0, "", "", Special, ReadOnly},
    {"dL", "RM", T::SmallInt, 0, "", "", Special, ReadOnly},
    {"dL", "XCSBBM", T::Float, 0, "", "", ACCESS(L[2].XCSBBM), ReadOnly},
    {"dL", "XCSBIBM", T::Float, 0, "", "", ACCESS(L[2].XCSBIBM), ReadOnly},
    {"dL", "XPBM", T::Float, 0, "", "", ACCESS(L[2].XPBM), ReadOnly},
    {"dL", "XPBIOP", T::Float, 0, "", "", ACCESS(L[2].XPBIOP), ReadOnly},
    {"dL", "XPF", T::Float, 0, "", "##0.00", ACCESS(L[2].XPF), ReadOnly},
    {"dL", "FM", T::Float, 0, "", "", ACCESS(L[2].FM), ReadOnly},
    {"dL", "Beta", T::Float, 0, "", "", ACCESS(L[2].Beta), ReadOnly},
    {"dL", "TSBB", T::Float, 0, "TS Belebungsbecken [kg/m³]", "##0.00", ACCESS(L[2].TSBB), ACCESS(L[2].TSBB)},
    {"dL", "TSAB", T::Float, 0, "", "##0.00", ACCESS(L[2].TSAB), ACCESS(L[2].TSAB)},
    {"dL", "T", T::Float, 0, "Temperatur Belebungsbecken [°C]", "#0.00", ACCESS(L[2].T), ACCESS(L[2].T)},
    {"dL", "TTS", T::Float, 0, "Vorhandenes Schlammalter [d]", "##0.00", ACCESS(L[2].TTS), ACCESS(L[2].TTS)},
    {"dL", "TTSa", T::Float, 0, "", "##0.00", ACCESS(L[2].TTSa), ACCESS(L[2].TTSa)},
    {"dL", "PF", T::Float, 0, "Vorhandener Sicherheitsfaktor ", "#0.00", ACCESS(L[2].PF), ACCESS(L[2].PF)},
    {"dL", "MH", T::Float, 0, "", "#####0", ACCESS(L[2].MH), ReadOnly},
    {"dL", "MX", T::Float, 0, "", "", ACCESS(L[2].MX), ReadOnly},
    {"dL", "MI", T::Float, 0, "", "#####0", ACCESS(L[2].MI), ReadOnly},
    {"dL", "MP", T::Float, 0, "", "#####0", ACCESS(L[2].MP), ReadOnly},
    {"dL", "MF", T::Float, 0, "", "#####0", ACCESS(L[2].MF), ReadOnly},
    {"dL", "Uesd", T::Float, 0, "", "", ACCESS(L[2].Uesd), ACCESS(L[2].Uesd)},
    {"dL", "VBBges", T::Float, 0, "", "", Nothing, ReadOnly},
    {"dL", "VdV", T::Float, 0, "Anteiliges Denitrifikationsvolumen ", "#0.00", ACCESS(L[2].VdV), ACCESS(L[2].VdV)},
    {"dL", "DV", T::Integer, 0, "", "", Special, SpecialStore},
    {"dL", "DVERF", T::String, 40, "", "", Special, ReadOnly},
    {"dL", "RF", T::Float, 0, "", "", ACCESS(L[2].RF), ReadOnly},
    {"dL", "_RF", T::Float, 0, "", "", ACCESS(L[2].RF_), ReadOnly},
    {"dL", "tT", T::Float, 0, "", "#0.00", ACCESS(L[2].tT), ReadOnly},
    {"dL", "_tT", T::Float, 0, "", "", ACCESS(L[2].tT_), ReadOnly},
    {"dL", "QKask", T::Float, 0, "", "", ACCESS(L[2].QKask), ReadOnly},
    {"dL", "_QKask", T::Float, 0, "", "", ACCESS(L[2].QKask_), ReadOnly},
    {"dL", "fC", T::Float, 0, "Stoßfaktor C-Belastung ", "#0.00", ACCESS(L[2].fC), ACCESS(L[2].fC)},
    {"dL", "fN", T::Float, 0, "Stoßfaktor N-Belastung", "#0.00", ACCESS(L[2].fN), ACCESS(L[2].fN)},
    {"dL", "cs", T::Float, 0, "", "#0.00", ACCESS(L[2].cs), ReadOnly},
    {"dL", "cx", T::Float, 0, "O2-Konzentration im belüfteten Volumen [mg/l]", "#0.00", ACCESS(L[2].cx), ACCESS(L[2].cx)},
    {"dL", "OVc", T::Float, 0, "Sauerstoffbedarf für C-Abbau [kg/d]", "#####0", ACCESS(L[2].OVc), ReadOnly},
    {"dL", "OVn", T::Float, 0, "Sauerstoffbedarf für Nitrifikation [kg/d]", "#####0", ACCESS(L[2].OVn), ReadOnly},
    {"dL", "OVd", T::Float, 0, "Sauerstoffgewinn durch Denitrifikation [kg/d]", "#####0", ACCESS(L[2].OVd), ReadOnly},
    {"dL", "OVh", T::Float, 0, "Max. stündlicher Sauerstoffbedarf [kg/h]", "####0.0", ACCESS(L[2].OVh), ReadOnly},
    {"dL", "fZ", T::Float, 0, "", "", ACCESS(L[2].fZ), ReadOnly},
    {"dL", "fVBB", T::Float, 0, "", "", ACCESS(L[2].fVBB), ReadOnly},
    {"dL", "Alpha", T::Float, 0, "", "", ACCESS(L[2].Alpha), ReadOnly},
    {"dL", "TDS", T::Float, 0, "", "", ACCESS(L[2].TDS), ReadOnly},
    {"dL", "SOTR", T::Float, 0, "", "", ACCESS(L[2].SOTR), ReadOnly},
    {"dL", "_SOTR", T::Float, 0, "", "", ACCESS(L[2].SOTR_), ReadOnly},
    {"dL", "SSOTR", T::Float, 0, "", "", Nothing, ReadOnly},
    {"dL", "SAE", T::Float, 0, "", "", Nothing, ReadOnly},
    {"dL", "QL", T::Float, 0, "", "", Nothing, ReadOnly},
    {"dL", "Tamb", T::Float, 0, "", "", ACCESS(L[2].Tamb), ReadOnly},
    {"dL", "Pamb", T::Float, 0, "", "", ACCESS(L[2].Pamb), ReadOnly},
    {"dL", "rFamb", T::Float, 0, "", "", ACCESS(L[2].rFamb), ReadOnly},
    {"dP", "ParamBez", T::String, 40, "", "", Special, ReadOnly},
    {"dP", "fTh", T::Float, 0, "", "", ACCESS(P.aTh), ACCESS(P.aTh)},
    {"dP", "fTa", T::Float, 0, "", "", ACCESS(P.aTa), ACCESS(P.aTa)},
    {"dP", "fTd", T::Float, 0, "", "", ACCESS(P.aTd), ACCESS(P.aTd)},
    {"dP", "Yh", T::Float, 0, "", "", ACCESS(P.Yhc), ACCESS(P.Yhc)},
    {"dP", "Yhx", T::Float, 0, "", "", ACCESS(P.YhXc), ACCESS(P.YhXc)},
    {"dP", "Bh", T::Float, 0, "", "", ACCESS(P.Bh), ACCESS(P.Bh)},
    {"dP", "Ya", T::Float, 0, "", "", ACCESS(P.Ya), ACCESS(P.Ya)},
    {"dP", "Ba", T::Float, 0, "", "", ACCESS(P.Ba), ACCESS(P.Ba)},
    {"dP", "Mueamax", T::Float, 0, "", "", ACCESS(P.MUEamax), ACCESS(P.MUEamax)},
    {"dP", "kN", T::Float, 0, "", "", ACCESS(P.kN), ACCESS(P.kN)},
    {"dP", "fOVd", T::Float, 0, "", "", Nothing, ReadOnly},
    {"dP", "fP", T::Float, 0, "", "", ACCESS(P.fP), ACCESS(P.fP)},
    {"dP", "fI", T::Float, 0, "", "", ACCESS(P.fI), ACCESS(P.fI)},
    {"dP", "fdP", T::Float, 0, "", "", ACCESS(P.fDP), ACCESS(P.fDP)},
    {"dP", "fbP", T::Float, 0, "", "", ACCESS(P.fBP), ACCESS(P.fBP)},
    {"dP", "fKS", T::Float, 0, "", "", ACCESS(P.fKS), ACCESS(P.fKS)},
    {"dP", "fSI", T::Float, 0, "", "", Nothing, ReadOnly},
    {"dP", "fCT", T::Float, 0, "", "", Nothing, ReadOnly},
    {"dP", "fOT", T::Float, 0, "", "", Nothing, ReadOnly},
    {"dP", "fA", T::Float, 0, "", "", Nothing, ReadOnly},
    {"dP", "iB", T::Float, 0, "", "", Nothing, ReadOnly},
    {"dP", "iI", T::Float, 0, "", "", Nothing, ReadOnly},
    {"dP", "PB", T::Float, 0, "", "", Nothing, ReadOnly},
    {"dP", "fXNBM", T::Float, 0, "", "", ACCESS(P.fXNBM), ACCESS(P.fXNBM)},
    {"dP", "fXNi", T::Float, 0, "", "", ACCESS(P.fXNi), ACCESS(P.fXNi)},
    {"dP", "fXPBM", T::Float, 0, "", "", ACCESS(P.fXPBM), ACCESS(P.fXPBM)},
    {"dP", "fXPBIOP", T::Float, 0, "", "", ACCESS(P.fXPBioP), ACCESS(P.fXPBioP)},
    {"dP", "fXPBIOPD", T::Float, 0, "", "", ACCESS(P.fXPBioP_D), ACCESS(P.fXPBioP_D)},
    {"dP", "fXPBIOPT", T::Float, 0, "", "", ACCESS(P.fXPBioP_T), ACCESS(P.fXPBioP_T)},
    {"dP", "fCSB", T::Float, 0, "", "", ACCESS(P.fCSB), ACCESS(P.fCSB)},
    {"dP", "fCSBA", T::Float, 0, "", "", ACCESS(P.fCSB_A), ACCESS(P.fCSB_A)},
    {"dP", "fCSBB", T::Float, 0, "", "", ACCESS(P.fCSB_B), ACCESS(P.fCSB_B)},
    {"dP", "fCSBBVK", T::Float, 0, "", "", ACCESS(P.fCSB_B_VK), ACCESS(P.fCSB_B_VK)},
    {"dP", "fCSBi", T::Float, 0, "", "", ACCESS(P.fCSB_i), ACCESS(P.fCSB_i)},
    {"dP", "fCSBoTS", T::Float, 0, "", "", ACCESS(P.fCSB_oTS), ACCESS(P.fCSB_oTS)},
    {"dP", "fTheta", T::Float, 0, "", "", ACCESS(P.fTheta), ACCESS(P.fTheta)},
    {"dP", "fBeta", T::Float, 0, "", "", ACCESS(P.fBeta), ACCESS(P.fBeta)},
    {"dP", "fhd", T::Float, 0, "", "", ACCESS(P.fhD), ACCESS(P.fhD)},
    {"dX", "ID", T::Integer, 0, "", "", Nothing, ReadOnly},
    {"dX", "Lastfall", T::String, 20, "", "", Nothing, ReadOnly},
    {"dX", "Path", T::String, 20, "", "", Nothing, ReadOnly},
    {"dX", "AT", T::Integer, 0, "", "", Special, ACCESS(A.AT)},
    {"dX", "ATYP", T::String, 80, "", "", Special, ReadOnly},
    {"dX", "BNAME", T::String, 255, "", "", Special, ReadOnly},
    {"dX", "BF", T::Integer, 0, "", "", ACCESS(A.BelForm), ReadOnly},
    {"dX", "BFORM", T::String, 20, "", "", Special, ReadOnly},
    {"dX", "BM", T::Integer, 0, "", "", ACCESS(A.BelMat), ReadOnly},
    {"dX", "BMAT", T::String, 20, "", "", Special, ReadOnly},
    {"dX", "qBelMin", T::Float, 0, "", "", ACCESS(A.qBelMin), ACCESS(A.qBelMin)},
    {"dX", "qBelMax", T::Float, 0, "", "", ACCESS(A.qBelMax), ACCESS(A.qBelMax)},
    {"dX", "LBel", T::Float, 0, "", "", ACCESS(A.lBel), ACCESS(A.lBel)},
    {"dX", "nBel", T::Float, 0, "", "", ACCESS(A.nBel), ACCESS(A.nBel)},
    {"dX", "_SOTRmax", T::Float, 0, "", "", ACCESS(A.SOTRmax_), ReadOnly},
    {"dX", "SOTRmax", T::Float, 0, "", "", ACCESS(A.SOTRmax), ReadOnly},
    {"dX", "SSOTRmax", T::Float, 0, "", "", ACCESS(A.SSOTRmax), ReadOnly},
    {"dX", "_SOTRavg", T::Float, 0, "", "", ACCESS(A.SOTRavg_), ReadOnly},
    {"dX", "SSOTRavg", T::Float, 0, "", "", ACCESS(A.SSOTRavg), ReadOnly},
    {"dX", "_SOTRmin", T::Float, 0, "", "", ACCESS(A.SOTRmin_), ReadOnly},
    {"dX", "SOTRmin", T::Float, 0, "", "", ACCESS(A.SOTRmin), ReadOnly},
    {"dX", "SSOTRmin", T::Float, 0, "", "", ACCESS(A.SSOTRmin), ReadOnly},
    {"dX", "QLmax", T::Float, 0, "", "", ACCESS(A.QLmax), ReadOnly},
    {"dX", "_QLMAX", T::Float, 0, "", "", ACCESS(A.QLmax_), ReadOnly},
    {"dX", "QLavg", T::Float, 0, "", "", ACCESS(A.QLavg), ReadOnly},
    {"dX", "QLmin", T::Float, 0, "", "", ACCESS(A.QLmin), ReadOnly},
    {"dX", "_QLmin", T::Float, 0, "", "", Nothing, ReadOnly},
    {"dX", "hD", T::Float, 0, "", "", ACCESS(A.hE), ReadOnly},
    {"dX", "VCount", T::SmallInt, 0, "", "", Special, ReadOnly},
    {"dX", "HGEO", T::Float, 0, "", "", ACCESS(F.hGeo), ReadOnly},
    {"dX", "Pamb", T::Float, 0, "", "", ACCESS(A.Pa), ReadOnly},
    {"dX", "Tamb", T::Float, 0, "", "", ACCESS(A.Ta), ReadOnly},
    {"dX", "rFamb", T::Float, 0, "", "", ACCESS(A.rF), ReadOnly},
    {"dX", "P1", T::Float, 0, "", "", Nothing, ReadOnly},
    {"dX", "dPmax", T::Float, 0, "", "", ACCESS(A.dPmax), ReadOnly},

};

#undef ACCESS

// The dL row used throughout: L[2] fills row 2 because the inactive case 1 still takes row 1.
constexpr std::size_t CaseRow = 2;

// The four data sets built from their field lists. Fill and Store move a whole record into them
// and back.
struct TSets {
    TDataSet d{"d", GeneralFields()};
    TDataSet dL{"dL", LoadCaseFields()};
    TDataSet dP{"dP", ParameterFields()};
    TDataSet dX{"dX", AerationFields()};

    // Maps a row's set name to its data set; any name other than d, dL and dP falls to dX.
    TDataSet& Of(const TRowCase& c)
    {
        const std::string s = c.Set;
        return s == "d" ? d : s == "dL" ? dL : s == "dP" ? dP : dX;
    }
    // Load case rows sit at CaseRow; the other sets are read at row 0.
    static std::size_t RowOf(const TRowCase& c) { return std::string(c.Set) == "dL" ? CaseRow : 0; }
    // The data set of `c` on its row, in edit.
    TDataSet& EditRow(const TRowCase& c)
    {
        TDataSet& set = Of(c);
        // SetRecNo counts from 1, so row r is record r + 1; Edit then opens that row for changes.
        set.SetRecNo(RowOf(c) + 1);
        set.Edit();
        return set;
    }

    // Fills each set from r: general data, then all load cases, parameters and aeration.
    void Fill(const TData& r)
    {
        FillGeneral(r, "", d);
        FillLoadCases(r, dL);
        FillParameters(r, dP);
        FillAeration(r, dX);
    }
    // Writes every set back into r. The refusal tests expect a refused value to throw EUserError
    // and leave r as it was.
    void Store(TData& r)
    {
        StoreGeneral(d, r);
        StoreLoadCases(dL, r);
        StoreParameters(dP, r);
        StoreAeration(dX, r);
    }
};

// The message with which storing `sets` into `r` is refused; a failure when they are taken.
std::string StoreRefused(TSets& sets, TData& r)
{
    try {
        sets.Store(r);
    } catch (const EUserError& e) {
        return e.what();
    }
    // Reached only when Store returned normally. ADD_FAILURE records the failure but lets the test
    // go on to compare the record.
    ADD_FAILURE() << "taken";
    return {};
}

// All other fields are zero, so a member that must not be written can be compared against this
// record.
TData ActiveCases()
{
    TData r{};
    r.L[0].Flags = lcflags::Active;
    r.L[2].Flags = lcflags::Active;
    return r;
}

// A row has member access only when its getter is set; Special, SpecialStore, ReadOnly and Nothing
// have none.
bool IsTable(const TAccess& a) { return a.Get != nullptr; }

// Distinct for every row of the table; integers stay within a byte. Fields that show the
// same member show the value of the last row that set it.
double ShownValue(std::size_t i, TFieldType type)
{
    // Floats get 1000 + i + 0.375, which is exact in binary, so row 40 shows 1040.375. Whole
    // numbers get i mod 250, so they fit a byte member.
    return type == T::Float ? 1000 + static_cast<double>(i) + 0.375 : static_cast<double>(i % 250);
}

}  // namespace

// Checks each listed field's definition. Then each set must hold exactly as many fields as Cases
// lists for it, so a field missing from the table fails the count.
TEST(RecordDataSets, EveryFieldDefinedAsTheTablesSay)
{
    TSets sets;
    for (const TRowCase& c : Cases) {
        SCOPED_TRACE(std::string(c.Set) + "." + c.Name);
        const TField* f = sets.Of(c).FindField(c.Name);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->FieldName(), c.Name);
        EXPECT_EQ(f->DataType(), c.Type);
        if (c.Type == T::String) {
            EXPECT_EQ(f->Size(), c.Size);
        }
        // An empty label in the table means the field's label is its own name.
        EXPECT_EQ(f->DisplayLabel(), *c.Label ? c.Label : c.Name);
        EXPECT_EQ(f->DisplayFormat(), c.Format);
    }
    for (TDataSet* set : {&sets.d, &sets.dL, &sets.dP, &sets.dX}) {
        std::size_t listed = 0;
        for (const TRowCase& c : Cases) listed += set == &sets.Of(c);
        // The count compares set addresses, so each row is counted for the set that Of picks for
        // it.
        EXPECT_EQ(set->FieldCount(), listed) << set->Name();
    }
}

// Writes a distinct value into every shown member, fills the sets, and reads each field back from
// its row.
TEST(RecordDataSets, EveryFieldShowsItsOwnMember)
{
    TData r = ActiveCases();
    for (std::size_t i = 0; i < std::size(Cases); ++i)
        if (IsTable(Cases[i].Shows)) Cases[i].Shows.Set(r, ShownValue(i, Cases[i].Type));
    TSets sets;
    sets.Fill(r);
    // Seven rows in dL, one per load case, whether active or not.
    ASSERT_EQ(sets.dL.RecordCount(), 7u);
    for (std::size_t i = 0; i < std::size(Cases); ++i) {
        const TRowCase& c = Cases[i];
        SCOPED_TRACE(std::string(c.Set) + "." + c.Name);
        const TField& f = sets.Of(c).FieldByName(c.Name);
        const std::size_t row = TSets::RowOf(c);
        if (IsTable(c.Shows)) {
            EXPECT_EQ(f.AsFloatAt(row), c.Shows.Get(r));
        }
        // A Nothing field must stay null, even though the record holds values next to it.
        if (c.Shows.Path == Nothing.Path) {
            EXPECT_TRUE(f.IsNullAt(row));
        }
        // Row 1 is the inactive case, so every dL field there except Aktiv must be null.
        if (std::string(c.Set) == "dL" && std::string(c.Name) != "Aktiv") {
            EXPECT_TRUE(f.IsNullAt(1)) << "inactive case";
        }
    }
    // LNR counts only active cases: case 0 is 1, and case 2 at row 2 is 2, not 3.
    EXPECT_EQ(sets.dL.FieldByName("LNR").AsIntegerAt(0), 1);
    EXPECT_EQ(sets.dL.FieldByName("LNR").AsIntegerAt(CaseRow), 2);
}

namespace {

// A whole number that the field's record member takes: one of its codes where the record
// defines codes, otherwise distinct within a byte.
int StoredWholeNumber(std::size_t i, std::string_view name)
{
    // FT 1, NT 2, RT 3 and AT 0 are codes the record accepts; the refusal test below refuses NT 4,
    // RT 4 and AT 1. Other whole fields get i mod 250.
    const std::pair<std::string_view, int> codes[] = {{"FT", 1}, {"NT", 2}, {"RT", 3}, {"AT", 0}};
    for (const auto& [field, code] : codes)
        if (field == name) return code;
    return static_cast<int>(i % 250);
}

}  // namespace

// Types a distinct value as text into every editable number field, stores the sets, and checks
// that each value reaches its member and that nothing else does.
TEST(RecordDataSets, EveryEditableFieldWritesBackTypedText)
{
    const TData before = ActiveCases();
    TSets sets;
    sets.Fill(before);
    // The single-row sets edit row 0; dL must first move to CaseRow so the typed values land in
    // L[2].
    for (TDataSet* set : {&sets.d, &sets.dP, &sets.dX}) set->Edit();
    sets.dL.SetRecNo(CaseRow + 1);
    sets.dL.Edit();
    // A distinct value for every number field, typed with the German decimal comma.
    for (std::size_t i = 0; i < std::size(Cases); ++i) {
        const TRowCase& c = Cases[i];
        TField& f = sets.Of(c).FieldByName(c.Name);
        // Row i gets 2000 + i with a decimal comma, so row 40 gets "2040,625", which must parse to
        // 2040.625, an exact binary value.
        if (c.Type == T::Float) f.SetAsString(std::to_string(2000 + i) + ",625");
        else if (c.Type != T::String && c.Type != T::Date && IsTable(c.Stores))
            f.SetAsString(std::to_string(StoredWholeNumber(i, c.Name)));
    }
    for (TDataSet* set : {&sets.d, &sets.dL, &sets.dP, &sets.dX}) set->Post();
    TData after = before;
    sets.Store(after);
    for (std::size_t i = 0; i < std::size(Cases); ++i) {
        const TRowCase& c = Cases[i];
        SCOPED_TRACE(std::string(c.Set) + "." + c.Name);
        if (IsTable(c.Stores)) {
            // Floats must come back exactly as typed, and whole fields with the number
            // StoredWholeNumber gave.
            EXPECT_EQ(c.Stores.Get(after), c.Type == T::Float ? 2000 + static_cast<double>(i) + 0.625
                                                                : StoredWholeNumber(i, c.Name));
        }
        // A field shown only must not reach its member.
        if (IsTable(c.Shows) && !IsTable(c.Stores)) {
            bool alsoStored = false;
            // A member that another row stores may change, so only members no row stores are
            // compared with the record before.
            for (const TRowCase& o : Cases)
                alsoStored |= o.Stores.Path == c.Shows.Path;
            if (!alsoStored) {
                EXPECT_EQ(c.Shows.Get(after), c.Shows.Get(before));
            }
        }
    }
}

// Datum values the field cannot show appear as null. Storing that untouched null must keep the
// record's value.
TEST(RecordDataSets, RecordValuesTheFieldsCannotShowSurviveTheWayBack)
{
    // The three values lie beyond what the Datum field can show, one of them a day past
    // EncodeDate's last day of year 9999.
    for (const double datum : {1e300, -1e6, EncodeDate(9999, 12, 31) + 1}) {
        SCOPED_TRACE(datum);
        TData r = ActiveCases();
        r.F.Datum = datum;
        TSets sets;
        sets.Fill(r);
        ASSERT_TRUE(sets.d.FieldByName("Datum").IsNullAt(0));
        sets.Store(r);
        EXPECT_EQ(r.F.Datum, datum);
    }
    // A date that was shown and then cleared reads as 0.
    TData r = ActiveCases();
    r.F.Datum = EncodeDate(2024, 3, 5);
    TSets sets;
    sets.Fill(r);
    // Clearing the text of a shown date makes it null. Unlike the untouched nulls above, this
    // edited null stores as 0.
    sets.d.Edit();
    sets.d.FieldByName("Datum").SetAsString("");
    sets.d.Post();
    sets.Store(r);
    EXPECT_EQ(r.F.Datum, 0);
}

// Typed texts longer than their members are cut on the way back: Projekt to 255 characters and
// Bezeichn to 80. Bearbeiter keeps 248 of its b's after "Müller ".
TEST(RecordDataSets, TypedTextsAndDatesWriteBack)
{
    TData r = ActiveCases();
    TSets sets;
    sets.Fill(r);
    sets.d.Edit();
    // The date is typed as day.month.year text and must store the same value as EncodeDate.
    sets.d.FieldByName("Datum").SetAsString("05.03.2024");
    sets.d.FieldByName("Projekt").SetAsString(std::string(300, 'p'));
    sets.d.FieldByName("Bearbeiter").SetAsString("Müller " + std::string(300, 'b'));
    sets.d.Post();
    sets.dL.SetRecNo(CaseRow + 1);
    sets.dL.Edit();
    sets.dL.FieldByName("Bezeichn").SetAsString(std::string(100, 'z'));
    sets.dL.Post();
    sets.Store(r);
    EXPECT_EQ(r.F.Datum, EncodeDate(2024, 3, 5));
    EXPECT_EQ(r.F.Projekt.Get(), std::string(255, 'p'));
    EXPECT_EQ(r.F.Bearbeiter.Get(), "Müller " + std::string(248, 'b'));
    EXPECT_EQ(r.L[CaseRow].Bezeichn.Get(), std::string(80, 'z'));
}

// Taken modulo 256, 300 would become 44 and a tank type 259 a rectangular tank; a code the
// record does not define would select nothing the calculation knows.
TEST(RecordDataSets, WholeNumbersTheRecordCannotTakeAreRefused)
{
    // refused is a number the field must not take; taken is a number for the same field that then
    // stores without error.
    struct Case { const char* set; const char* name; int refused; int taken; };
    const Case cases[] = {
        {"d", "VE", 256, 255},  {"d", "VE", 300, 0},    {"d", "VE", -1, 0},
        {"d", "NT", 259, 3},    {"d", "NT", 4, 1},      {"d", "FT", 4, 3},
        {"d", "RT", 4, 3},      {"d", "RT", -1, 2},     {"d", "RZ", 16, 15},
        {"d", "DN", 2, 1},      {"d", "FS", -1, 1},     {"dL", "DV", 6, 5},
        {"dL", "DV", 0x41, 4},  {"dL", "EC", 2, 1},     {"dL", "RM", 255, 1},
        {"dX", "AT", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.refused));
        // Only Set and Name of this row matter; EditRow uses them to pick the set and row.
        const TRowCase row{c.set, c.name, T::Integer, 0, "", "", Special, Special};
        const TData before = ActiveCases();
        TSets sets;
        sets.Fill(before);
        TDataSet& set = sets.EditRow(row);
        set.FieldByName(c.name).SetAsInteger(c.refused);
        // A value of the same row that could be taken is not written either.
        const std::string s = c.set;
        set.FieldByName(s == "d" ? "VBB" : s == "dL" ? "QD" : "nBel").SetAsFloat(1234);
        set.Post();
        TData after = before;
        const std::string message = StoreRefused(sets, after);
        // The message must name the field in quotes and the refused number in the German text.
        EXPECT_NE(message.find("'" + std::string(c.name) + "'"), std::string::npos) << message;
        EXPECT_NE(message.find(std::to_string(c.refused) + " ist kein gültiger Wert"), std::string::npos)
            << message;
        // The record must equal the one before, so nothing of the refused store reached it.
        EXPECT_TRUE(SameRecord(after, before));

        // Putting taken in place of the refused number lets the same sets store, so the refusal
        // came from that value alone.
        set.Edit();
        set.FieldByName(c.name).SetAsInteger(c.taken);
        set.Post();
        EXPECT_NO_THROW(sets.Store(after));
    }
}

// Written back, such a number reached the record, and only the save refused it.
TEST(RecordDataSets, NumbersThatNoPlantReachesAreRefused)
{
    struct Case { const char* set; const char* name; double refused; double taken; };
    // Each refused number lies at or beyond 1e15 in magnitude, and each taken one below it, such
    // as 999999999999999 for VBB.
    const Case cases[] = {
        {"d", "VBB", 1e15, 999999999999999.0},
        {"dL", "QD", -1e300, -999999999999999.0},
        {"dP", "fTh", 1.2e18, 1.072},
        {"dX", "qBelMax", std::numeric_limits<double>::max(), 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TRowCase row{c.set, c.name, T::Float, 0, "", "", Special, Special};
        const TData before = ActiveCases();
        TSets sets;
        sets.Fill(before);
        TDataSet& set = sets.EditRow(row);
        set.FieldByName(c.name).SetAsFloat(c.refused);
        set.Post();
        TData after = before;
        const std::string message = StoreRefused(sets, after);
        EXPECT_NE(message.find("für Feld '" + std::string(c.name) + "': keine Anlage erreicht"),
                  std::string::npos)
            << message;
        EXPECT_TRUE(SameRecord(after, before));

        set.Edit();
        set.FieldByName(c.name).SetAsFloat(c.taken);
        set.Post();
        // The taken number must store without a throw; no StoreRefused wrapper is used here.
        sets.Store(after);
        // The stored number differs from the zero the record held, so the record must change.
        EXPECT_FALSE(SameRecord(after, before));
    }
}

// A file may hold a code that no field would take; as long as the field is not changed, the
// record keeps it.
TEST(RecordDataSets, UnknownCodesTheRecordAlreadyHoldsAreKept)
{
    // The record holds codes a typed value would not pass: RT 4 is refused when typed in the test
    // above, yet here it must survive because the field is never edited.
    TData r = ActiveCases();
    r.F.VE = 0xFF;
    r.F.FT = 9;
    r.N.NT = 200;
    r.R.RT = 4;
    r.L[CaseRow].DV = 0x0E;
    r.A.AT = 0;
    const TData before = r;
    TSets sets;
    sets.Fill(r);
    // Fill followed by Store with no edit between them must leave the record the same as
    // SameRecord sees it.
    sets.Store(r);
    EXPECT_TRUE(SameRecord(r, before));
}
