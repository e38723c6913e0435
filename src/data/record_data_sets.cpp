/*
 * Moves a record into tabular data sets for display and editing, and writes edited rows back into
 * it. Each set has a binding table, and every binding pairs one field definition with an optional
 * Fill, which copies a record value into the current row, and an optional Store, which validates a
 * row's value and writes it back. The field definitions are derived from these tables, so field i
 * of a set always belongs to binding i. The Fill functions empty and rebuild their sets. The Store
 * functions throw EUserError on a refused value, and StoreRow works on a copy, so a refused row
 * leaves the record as it was. A value the member already holds is accepted unchanged, so bytes
 * read from a file survive the round trip.
 */
#include "data/record_data_sets.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/record_check.h"
#include "platform/error.h"
#include "platform/number_format.h"
#include "platform/text_format.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

namespace msg = texts::data;
using Type = TFieldType;

// One field of a data set: its definition, how the record fills it and, for an editable
// field, how it is written back. `Rec` is the part of the record that one row shows.
template <typename Rec>
struct TBinding {
    // Def decides the field's name, type, size, label and display format in the data set.
    TFieldDef Def;
    // A null Fill leaves the field unset when the row is filled.
    void (*Fill)(const Rec&, TField&) = nullptr;
    // A null Store makes the field display-only: editing it changes nothing in the record.
    void (*Store)(const TField&, std::size_t row, Rec&) = nullptr;
};

// A value that is not finite, or a derived one beyond the range of a double, is left out
// rather than ending the copy.
void SetFinite(TField& field, long double value)
{
    // The value arrives as long double so that derived quantities can be computed first. A result
    // outside the range of a double, for example 1e400L, is skipped instead of becoming infinity.
    if (std::isfinite(value) && std::fabs(value) <= std::numeric_limits<double>::max())
        field.SetAsFloat(static_cast<double>(value));
}

// A record value that the field cannot take (a date beyond the calendar, a count beyond its
// range) is left out as well.
void SetIfValid(TField& field, void (TField::*set)(double), double value)
{
    // Any std::exception thrown by the setter is swallowed, and the field keeps whatever it held
    // before the call.
    try {
        (field.*set)(value);
    } catch (const std::exception&) {
    }
}

// A whole number for a record member that takes only `min` to `max`: a byte, or a code that
// the record defines. The value the member already holds passes as well, so that a record
// read from a file keeps every byte on its way through the data sets.
std::int64_t WholeNumber(const TField& field, std::size_t row, std::int64_t min, std::int64_t max,
                         std::int64_t held)
{
    const std::int64_t value = field.AsIntegerAt(row);
    // The held value is checked first, so a byte from a file keeps passing even outside the range.
    // For example, with min 0, max 3 and a held 7, entering 7 is accepted but 8 throws.
    if (value != held && (value < min || value > max))
        throw EUserError(FormatText(msg::ValueOutOfRange, {std::to_string(value), field.FieldName(),
                                                           std::to_string(min), std::to_string(max)}));
    return value;
}

// A number that the record can hold (record_check.h); the value the member already holds passes
// as well.
double PlantQuantity(const TField& field, std::size_t row, double held)
{
    const double value = field.AsFloatAt(row);
    // NaN never equals anything, including a held NaN, so NaN always goes on to IsPlantQuantity
    // and is refused.
    if (value != held && !IsPlantQuantity(value))
        throw EUserError(FormatText(msg::NoPlantQuantity, {FloatToStr(value), field.FieldName()}));
    return value;
}

void SetText(TField& field, std::string_view text)
{
    // An empty text leaves the field unset rather than writing an empty string.
    if (!text.empty()) field.SetAsString(text);
}

template <std::size_t N>
std::string_view CodeText(const std::string_view (&table)[N], unsigned code)
{
    // A code past the end of the table gives an empty view, which SetText then skips, so the text
    // field stays unset.
    return code < N ? table[code] : std::string_view();
}

// The goal as the calculation classifies the low four bits of RZ.
std::string_view GoalText(std::uint8_t rzByte)
{
    // Low bits 0 give no text, 1 carbon removal, 2 or 3 nitrification, and 4 up to the mask's
    // maximum stabilisation. For example, 3 gives the nitrification text.
    const unsigned goal = rzByte & rz::GoalMask;
    if (goal == 0) return {};
    if (goal == 1) return msg::GoalCarbonRemoval;
    if (goal <= 3) return msg::GoalNitrification;
    return msg::GoalStabilisation;
}

// 1 horizontal, 3 transition, 2 vertical flow; 0 for a share that is no number.
int FlowRegime(double kFlow)
{
    // Boundaries: 0.049 is horizontal, 0.05 through 0.95 is transition, and 0.951 is vertical.
    if (kFlow < 0.05) return 1;
    if (kFlow <= 0.95) return 3;
    if (kFlow > 0.95) return 2;
    // Reached only by NaN, because every comparison with NaN is false.
    return 0;
}

std::string_view FlowText(int regime)
{
    // Regime 0 and any unknown value give an empty view, which leaves STYP unset.
    switch (regime) {
    case 1: return msg::FlowHorizontal;
    case 2: return msg::FlowVertical;
    case 3: return msg::FlowTransition;
    default: return {};
    }
}

// Builders of the common kinds of binding. `Get` is a captureless lambda that gives the
// record member of a row.
template <typename Rec>
struct Bind {
    using B = TBinding<Rec>;

    // Filled from nothing.
    static B None(std::string_view name, Type type = Type::Float, int size = 0)
    {
        // Only the definition is given, so the field exists in the set but is neither filled nor
        // stored.
        return {{name, type, size}};
    }

    template <typename Get>
    static B Float(std::string_view name, Get, std::string_view label = {},
                   std::string_view format = {})
    {
        // Get{} default-constructs the captureless lambda type inside another captureless lambda.
        // That keeps the lambda convertible to the plain function pointer Fill needs, and it is
        // why a binding cannot use a capturing getter.
        return {{name, Type::Float, 0, label, format},
                [](const Rec& r, TField& f) { SetFinite(f, Get{}(r)); }};
    }

    template <typename Get>
    static B FloatIO(std::string_view name, Get get, std::string_view label = {},
                     std::string_view format = {})
    {
        // The definition and Fill are reused; only Store is added.
        B b = Float(name, get, label, format);
        b.Store = [](const TField& f, std::size_t row, Rec& r) {
            // The member is taken by reference so its current value can serve as the held value
            // for PlantQuantity.
            double& member = Get{}(r);
            member = PlantQuantity(f, row, member);
        };
        return b;
    }

    template <typename Get>
    static B Int(std::string_view name, Get)
    {
        // An integer shown from the member but never written back.
        return {{name, Type::Integer}, [](const Rec& r, TField& f) { f.SetAsInteger(Get{}(r)); }};
    }

    // The member's type stripped of reference and const, for example std::uint8_t for a byte
    // member. It is used for the cast in RangeIO and for the limits in IntIO.
    template <typename Get>
    using MemberOf = std::remove_cvref_t<decltype(Get{}(std::declval<Rec&>()))>;

    // Written back when the value lies within `Min` to `Max`.
    template <std::int64_t Min, std::int64_t Max, typename Get>
    static B RangeIO(std::string_view name, Get get)
    {
        // The value written back is either within Min to Max or equal to the held value, so it
        // fits the member type as long as Min and Max do.
        B b = Int(name, get);
        b.Store = [](const TField& f, std::size_t row, Rec& r) {
            auto& member = Get{}(r);
            member = static_cast<MemberOf<Get>>(WholeNumber(f, row, Min, Max, member));
        };
        return b;
    }

    // Any value of the member's type.
    template <typename Get>
    static B IntIO(std::string_view name, Get get)
    {
        using Limits = std::numeric_limits<MemberOf<Get>>;
        // The member type's own limits become the range, for example 0 to 255 for a std::uint8_t.
        return RangeIO<Limits::min(), Limits::max()>(name, get);
    }

    // One of the codes that a text table names, 0 to Count - 1.
    template <std::size_t Count, typename Get>
    static B CodeIO(std::string_view name, Get get)
    {
        // A table of three texts allows codes 0 to 2, matching the indices CodeText can name.
        return RangeIO<0, std::int64_t{Count} - 1>(name, get);
    }

    // One bit of a byte, shown as 0 or 1.
    template <std::uint8_t Mask, typename Get>
    static B Flag(std::string_view name, Get)
    {
        // The masked bit is shown as 1 when set and 0 when clear, whatever the other bits of the
        // byte hold.
        return {{name, Type::SmallInt},
                [](const Rec& r, TField& f) { f.SetAsInteger((Get{}(r) & Mask) != 0); }};
    }

    template <std::uint8_t Mask, typename Get>
    static B FlagIO(std::string_view name, Get get)
    {
        B b = Flag<Mask>(name, get);
        b.Store = [](const TField& f, std::size_t row, Rec& r) {
            std::uint8_t& bits = Get{}(r);
            // The held value is the bit itself as 0 or 1, so only 0 and 1 are ever accepted. Any
            // nonzero result sets the bit.
            const bool set = WholeNumber(f, row, 0, 1, (bits & Mask) != 0) != 0;
            // Only the bit in Mask changes, which lets several flags share one byte, as DN and FS
            // share RZ.
            bits = static_cast<std::uint8_t>(set ? bits | Mask : bits & ~Mask);
        };
        return b;
    }

    template <typename Get>
    static B Text(std::string_view name, int size, Get)
    {
        // The member is a text holder read through Get and written through Set.
        return {{name, Type::String, size},
                [](const Rec& r, TField& f) { f.SetAsString(Get{}(r).Get()); }};
    }

    template <typename Get>
    static B TextIO(std::string_view name, int size, Get get)
    {
        B b = Text(name, size, get);
        // The field's text of the given row is handed to the member's Set unchanged.
        b.Store = [](const TField& f, std::size_t row, Rec& r) { Get{}(r).Set(f.AsStringAt(row)); };
        return b;
    }
};

// The record member that a binding reads and writes.
#define MEMBER(path) [](auto& r) -> auto& { return r.path; }

using G = Bind<TData>;
using L = Bind<TLoadCase>;
using P = Bind<TParam>;

const std::vector<TBinding<TData>>& GeneralBindings()
{
    // Field positions in the General set follow this order, and StoreRow writes in the same order.
    // RZ therefore comes before DN and FS: RZ resets the byte to its goal bits, and the two flags
    // then set their bits from the row.
    static const std::vector<TBinding<TData>> table = {
        {{"Program", Type::String}, [](const TData&, TField& f) { f.SetAsString(msg::ProgramName); }},
        {{"Version", Type::String}, [](const TData&, TField& f) { f.SetAsString(msg::ProgramVersion); }},
        G::None("File", Type::String),
        G::TextIO("Projekt", 255, MEMBER(F.Projekt)),
        G::TextIO("Bearbeiter", 255, MEMBER(F.Bearbeiter)),
        {{"Datum", Type::Date},
         [](const TData& r, TField& f) { SetIfValid(f, &TField::SetAsDateTime, r.F.Datum); },
         [](const TField& f, std::size_t row, TData& r) {
             // A date the field could not show stays as the file holds it.
             if (!f.IsNullAt(row) || IsDateFieldValue(r.F.Datum)) r.F.Datum = f.AsDateTimeAt(row);
         }},
        G::None("ID", Type::Integer),
        G::None("PATH", Type::String, 255),  // the module's template folder
        G::Int("Modus", MEMBER(F.Modus)),
        G::None("BM", Type::Integer),
        // The goals; the options above them follow from DN and FS, the other bits are cleared.
        {{"RZ", Type::Integer},
         [](const TData& r, TField& f) { f.SetAsInteger(r.F.RZ & rz::GoalMask); },
         [](const TField& f, std::size_t row, TData& r) {
             // The held value is already masked to the goal bits, so the accepted range is exactly
             // 0 to rz::GoalMask.
             r.F.RZ = static_cast<std::uint8_t>(
                 WholeNumber(f, row, 0, rz::GoalMask, r.F.RZ & rz::GoalMask));
         }},
        {{"RZIEL", Type::String, 40}, [](const TData& r, TField& f) { SetText(f, GoalText(r.F.RZ)); }},
        G::FloatIO("BDCCSBZ", MEMBER(F.BDCCSBZ)),
        G::Int("GE", MEMBER(F.GE)),
        G::IntIO("VE", MEMBER(F.VE)),
        G::FlagIO<rz::Denitrification>("DN", MEMBER(F.RZ)),
        G::FlagIO<rz::Precipitation>("FS", MEMBER(F.RZ)),
        G::Flag<ve::PrimaryClarifier>("VK", MEMBER(F.VE)),
        G::Flag<ve::MixingTank>("MB", MEMBER(F.VE)),
        G::Flag<ve::AerobicSelector>("AS", MEMBER(F.VE)),
        G::Flag<ve::PostStabilisation>("NS", MEMBER(F.VE)),
        G::CodeIO<std::size(msg::PrecipitantTexts)>("FT", MEMBER(F.FT)),
        {{"FTYP", Type::String, 40},
         [](const TData& r, TField& f) { SetText(f, CodeText(msg::PrecipitantTexts, r.F.FT)); }},
        G::None("CT", Type::Integer),
        G::None("CTYP", Type::String),
        G::CodeIO<std::size(msg::TankTexts)>("NT", MEMBER(N.NT)),
        {{"NTYP", Type::String, 40},
         [](const TData& r, TField& f) { SetText(f, CodeText(msg::TankTexts, r.N.NT)); }},
        G::CodeIO<std::size(msg::ScraperTexts)>("RT", MEMBER(R.RT)),
        {{"RTYP", Type::String, 40},
         [](const TData& r, TField& f) { SetText(f, CodeText(msg::ScraperTexts, r.R.RT)); }},
        {{"ST", Type::Integer},
         [](const TData& r, TField& f) {
             // When kFlow is NaN the regime is 0, which leaves ST unset.
             if (const int regime = FlowRegime(r.N.kFlow)) f.SetAsInteger(regime);
         }},
        {{"STYP", Type::String, 40},
         [](const TData& r, TField& f) { SetText(f, FlowText(FlowRegime(r.N.kFlow))); }},
        G::Float("Qsr", MEMBER(N.QSR)),
        {{"_QSR", Type::Float},
         [](const TData& r, TField& f) {
             // The derived flow is (QRS·TSRS − Qk·TSZN) / TSBS, computed in long double. For
             // example, QRS 100, TSRS 8, Qk 10, TSZN 4 and TSBS 10 give (800 − 40) / 10 = 76.
             const TNData& n = r.N;
             // A TSBS of zero, a negative TSBS or a NaN TSBS leaves _QSR unset instead of
             // dividing.
             if (n.TSBS > 0)
                 SetFinite(f, (static_cast<long double>(n.QRS) * n.TSRS -
                               static_cast<long double>(n.Qk) * n.TSZN) / n.TSBS);
         }},
        G::Float("_TSBB", MEMBER(F.TSBB_), {}, "##0.00"),
        G::Float("_TSBA", MEMBER(F.TSAB_), {}, "##0.00"),
        G::Float("_TTS", MEMBER(F.TTS_), {}, "##0.00"),
        G::Float("_TTSa", MEMBER(F.TTSa_), {}, "##0.00"),
        G::Float("_PF", MEMBER(F.PF_), {}, "#0.00"),
        G::Float("SNH4uew", MEMBER(F.SNH4uew)),
        G::FloatIO("VBB", MEMBER(F.VBB), "Volumen des Belebungsbeckens [m³]", "#####0"),
        G::Float("_VBB", MEMBER(F.VBB_), {}, "#####0"),
        G::FloatIO("nKask", MEMBER(F.nKask)),
        G::FloatIO("VMB", MEMBER(F.VAB)),
        G::FloatIO("VAS", MEMBER(F.VAS)),
        G::None("HE"),
        G::FloatIO("QM", MEMBER(N.QNB), "QM [m³/h]"),
        G::Float("QZN", MEMBER(N.QNB)),
        G::FloatIO("a", MEMBER(N.a)),
        G::FloatIO("ANB", MEMBER(N.ANB), {}, "####0"),
        G::Float("ANBEFF", MEMBER(N.ANBEFF)),
        G::Float("_ANB", MEMBER(N.ANB_), {}, "####0"),
        G::FloatIO("VNB", MEMBER(N.VNB), {}, "####0"),
        G::Float("qA", MEMBER(N.qA)),
        G::Float("_qA", MEMBER(N.qA_)),
        G::Float("qSV", MEMBER(N.qSV)),
        G::Float("_qSV", MEMBER(N.qSV_)),
        G::FloatIO("ISV", MEMBER(N.ISV)),
        G::FloatIO("tE", MEMBER(N.tE)),
        G::FloatIO("RV", MEMBER(N.RV)),
        G::Float("_RV", MEMBER(N.RV_)),
        G::Float("TSRS", MEMBER(N.TSRS)),
        G::Float("TSBS", MEMBER(N.TSBS)),
        G::FloatIO("R2B", MEMBER(N.R2B)),
        G::FloatIO("TSZN", MEMBER(N.TSZN)),
        G::Float("_TSZN", MEMBER(N.TSZN_)),
        G::Float("Qk", MEMBER(N.Qk)),
        G::Float("QRS", MEMBER(N.QRS)),
        G::Float("H1", MEMBER(N.H1)),
        G::Float("H2", MEMBER(N.H23)),
        G::Float("H23", MEMBER(N.H23)),
        G::None("H3"),
        G::Float("H4", MEMBER(N.H4)),
        G::FloatIO("HNB", MEMBER(N.HNB)),
        G::Float("_HNB", MEMBER(N.HNB_)),
        G::FloatIO("HVNB", MEMBER(N.hvNB), "HV"),
        G::FloatIO("HEinl", MEMBER(N.HEinl)),
        G::FloatIO("dNB", MEMBER(N.dNB)),
        G::Float("_dNB", MEMBER(N.dNB_)),
        G::Float("dMB", MEMBER(N.dEB)),
        G::FloatIO("bNB", MEMBER(N.bNB)),
        G::FloatIO("lNB", MEMBER(N.lNB)),
        G::Float("_lNB", MEMBER(N.lNB_)),
        G::FloatIO("dSNB", MEMBER(N.dSNB)),
        G::FloatIO("xNB", MEMBER(N.xNB)),
        G::FloatIO("aR", MEMBER(R.aR)),
        G::FloatIO("fSR", MEMBER(R.fSR)),
        G::FloatIO("bSR", MEMBER(R.bSR)),
        G::FloatIO("hSR", MEMBER(R.hSR)),
        G::FloatIO("tSR", MEMBER(R.tSR)),
        G::FloatIO("tS", MEMBER(R.tS)),
        G::FloatIO("lB", MEMBER(R.lB)),
        G::FloatIO("lW", MEMBER(R.lW)),
        G::FloatIO("lSR", MEMBER(R.lSR)),
        G::FloatIO("vSR", MEMBER(R.vSR)),
        G::FloatIO("vF", MEMBER(R.vF)),
        G::FloatIO("nTr", MEMBER(N.nTR)),
        G::FloatIO("VEB", MEMBER(E.VEB)),
        G::Float("tEB", MEMBER(E.TEB)),
        G::FloatIO("hsEB", MEMBER(E.hsEB), "hSEB"),
        G::Float("lSEB", MEMBER(N.lSEB)),
        G::FloatIO("AZD", MEMBER(E.Azd)),
        G::FloatIO("vZD", MEMBER(E.vzd)),
        G::FloatIO("tAEB", MEMBER(E.taEB)),
        G::FloatIO("PEB", MEMBER(E.PEB)),
        G::FloatIO("GEB", MEMBER(E.GEB)),
        G::FloatIO("FrD", MEMBER(E.FrD)),
        G::Float("rho0", MEMBER(N.rho0)),
        G::Float("mue", MEMBER(N.mue)),
        G::None("fBioP"),
    };
    // The table is built on the first call and shared by every later fill and store.
    return table;
}

// Aktiv and LNR are filled by FillLoadCases itself.
const std::vector<TBinding<TLoadCase>>& LoadCaseBindings()
{
    // Aktiv and LNR have no Fill here, so FillRow does not overwrite what FillLoadCases has set in
    // them.
    static const std::vector<TBinding<TLoadCase>> table = {
        L::TextIO("Bezeichn", 80, MEMBER(Bezeichn)),
        L::Text("Text", 80, MEMBER(Text)),
        L::None("Status", Type::SmallInt),
        L::None("Aktiv", Type::Integer),
        L::None("LNR", Type::SmallInt),
        L::None("ID", Type::Integer),
        L::FloatIO("QD", MEMBER(QD), "QD [m³/d]"),
        L::FloatIO("QT", MEMBER(QT)),
        L::FloatIO("CCSBzb", MEMBER(CCSBzb), "CCSBzul [mg/l]", "####0"),
        L::FloatIO("SCSBzb", MEMBER(SCSBzb), "SCSBzul [mg/l]", "####0"),
        L::FloatIO("SCSBizb", MEMBER(SCSBizb), {}, "####0"),
        L::Float("XCSBzb", MEMBER(XCSBzb)),
        L::FloatIO("XCSBizb", MEMBER(XCSBizb), {}, "####0"),
        L::FloatIO("SCSBazb", MEMBER(SCSBazb), {}, "####0"),
        L::FloatIO("XCSBazb", MEMBER(XCSBazb), {}, "####0"),
        L::FloatIO("SCSBdos", MEMBER(SCSBdos), "SCSBdos [mg/l]", "####0"),
        L::Float("CBSBzb", MEMBER(CCSBzb), "CBSBzul [mg/l]", "####0"),
        L::FloatIO("XTSzb", MEMBER(XTSzb), "XTSzul [mg/l]", "####0"),
        L::FloatIO("XTSizb", MEMBER(XTSizb), {}, "####0"),
        L::Float("XaTSZB", MEMBER(XTSizb)),
        L::FloatIO("CTKNzb", MEMBER(CTKNzb), "CTKNzb [mg/l]", "###0.0"),
        L::FloatIO("SNH4zb", MEMBER(SNH4zb), "SNH4zb [mg/l]", "###0.0"),
        L::FloatIO("SNO3zb", MEMBER(SNO3zb), "SNO3zb [mg/l]", "###0.0"),
        L::FloatIO("CPzb", MEMBER(CPzb), "CPzb [mg/l]", "##0.00"),
        L::FloatIO("SKSzb", MEMBER(SKSzb), "SKSzb [mmol/l]", "##0.00"),
        L::Float("fRX", MEMBER(fRX)),
        L::Float("SNH4r", MEMBER(SNH4r)),
        L::Float("SNH4an", MEMBER(SNH4an), {}, "###0.0"),
        L::Float("SNO3an", MEMBER(SNO3an), "Nitratstickstoff im Ablauf [mg/l]", "###0.0"),
        L::Float("_SNO3an", MEMBER(SNO3an_), "Vorgabe Nitratstickstoff im Ablauf [mg/l]", "###0.0"),
        L::Float("SorgNan", MEMBER(SorgNan), "Org. Stickstoff im Ablauf [mg/l]", "###0.0"),
        L::Float("SPO4an", MEMBER(SPO4an), "PO4-P Ablaufkonzentration [mg/l]", "##0.00"),
        L::Float("_SPO4an", MEMBER(SPO4an_), {}, "##0.00"),
        L::Float("SKSan", MEMBER(SKSan), "Säurekapazität im Ablauf [mmol/l]", "##0.00"),
        L::Float("XNBM", MEMBER(XNBM)),
        L::Float("SNH4n0", MEMBER(SNH4n0), {}, "###0.0"),
        L::Float("SNH4n", MEMBER(SNH4n), {}, "###0.0"),
        L::Float("SNO3d0", MEMBER(SNO3d0), {}, "###0.0"),
        L::Float("SNO3dmax", MEMBER(SNO3dmax), {}, "###0.0"),
        L::Float("SNO3d", MEMBER(SNO3d), "Denitrifizierter Stickstoff Nd [mg/l]", "###0.0"),
        L::FlagIO<dv::EC>("EC", MEMBER(DV)),
        L::FlagIO<dv::RM>("RM", MEMBER(DV)),
        L::Float("XCSBBM", MEMBER(XCSBBM)),
        L::Float("XCSBIBM", MEMBER(XCSBIBM)),
        L::Float("XPBM", MEMBER(XPBM)),
        L::Float("XPBIOP", MEMBER(XPBIOP)),
        L::Float("XPF", MEMBER(XPF), {}, "##0.00"),
        L::Float("FM", MEMBER(FM)),
        L::Float("Beta", MEMBER(Beta)),
        L::FloatIO("TSBB", MEMBER(TSBB), "TS Belebungsbecken [kg/m³]", "##0.00"),
        L::FloatIO("TSAB", MEMBER(TSAB), {}, "##0.00"),
        L::FloatIO("T", MEMBER(T), "Temperatur Belebungsbecken [°C]", "#0.00"),
        L::FloatIO("TTS", MEMBER(TTS), "Vorhandenes Schlammalter [d]", "##0.00"),
        L::FloatIO("TTSa", MEMBER(TTSa), {}, "##0.00"),
        L::FloatIO("PF", MEMBER(PF), "Vorhandener Sicherheitsfaktor ", "#0.00"),
        L::Float("MH", MEMBER(MH), {}, "#####0"),
        L::Float("MX", MEMBER(MX)),
        L::Float("MI", MEMBER(MI), {}, "#####0"),
        L::Float("MP", MEMBER(MP), {}, "#####0"),
        L::Float("MF", MEMBER(MF), {}, "#####0"),
        L::FloatIO("Uesd", MEMBER(Uesd)),
        L::None("VBBges"),
        L::FloatIO("VdV", MEMBER(VdV), "Anteiliges Denitrifikationsvolumen ", "#0.00"),
        // The procedure; the option bits above it are written by EC and RM.
        {{"DV", Type::Integer},
         [](const TLoadCase& c, TField& f) { f.SetAsInteger(c.DV & dv::ProcedureMask); },
         [](const TField& f, std::size_t row, TLoadCase& c) {
             // The held value is the current procedure, so a procedure from a file outside the
             // table still passes unchanged.
             const std::int64_t procedure = WholeNumber(
                 f, row, 0, std::ssize(msg::DenitrificationTexts) - 1, c.DV & dv::ProcedureMask);
             // The EC and RM bits outside the procedure mask are kept; only the procedure bits are
             // replaced.
             c.DV = static_cast<std::uint8_t>((c.DV & ~dv::ProcedureMask) | procedure);
         }},
        {{"DVERF", Type::String, 40},
         [](const TLoadCase& c, TField& f) {
             // A procedure past the end of the text table gives no text.
             SetText(f, CodeText(msg::DenitrificationTexts, c.DV & dv::ProcedureMask));
         }},
        L::Float("RF", MEMBER(RF)),
        L::Float("_RF", MEMBER(RF_)),
        L::Float("tT", MEMBER(tT), {}, "#0.00"),
        L::Float("_tT", MEMBER(tT_)),
        L::Float("QKask", MEMBER(QKask)),
        L::Float("_QKask", MEMBER(QKask_)),
        L::FloatIO("fC", MEMBER(fC), "Stoßfaktor C-Belastung ", "#0.00"),
        L::FloatIO("fN", MEMBER(fN), "Stoßfaktor N-Belastung", "#0.00"),
        L::Float("cs", MEMBER(cs), {}, "#0.00"),
        L::FloatIO("cx", MEMBER(cx), "O2-Konzentration im belüfteten Volumen [mg/l]", "#0.00"),
        L::Float("OVc", MEMBER(OVc), "Sauerstoffbedarf für C-Abbau [kg/d]", "#####0"),
        L::Float("OVn", MEMBER(OVn), "Sauerstoffbedarf für Nitrifikation [kg/d]", "#####0"),
        L::Float("OVd", MEMBER(OVd), "Sauerstoffgewinn durch Denitrifikation [kg/d]", "#####0"),
        L::Float("OVh", MEMBER(OVh), "Max. stündlicher Sauerstoffbedarf [kg/h]", "####0.0"),
        L::Float("fZ", MEMBER(fZ)),
        L::Float("fVBB", MEMBER(fVBB)),
        L::Float("Alpha", MEMBER(Alpha)),
        L::Float("TDS", MEMBER(TDS)),
        L::Float("SOTR", MEMBER(SOTR)),
        L::Float("_SOTR", MEMBER(SOTR_)),
        L::None("SSOTR"),
        L::None("SAE"),
        L::None("QL"),
        L::Float("Tamb", MEMBER(Tamb)),
        L::Float("Pamb", MEMBER(Pamb)),
        L::Float("rFamb", MEMBER(rFamb)),
    };
    // The table is built on the first call, like the other tables.
    return table;
}

const std::vector<TBinding<TParam>>& ParameterBindings()
{
    // ParamBez is always filled with an empty string, whatever the record holds.
    static const std::vector<TBinding<TParam>> table = {
        {{"ParamBez", Type::String, 40}, [](const TParam&, TField& f) { f.SetAsString(""); }},
        P::FloatIO("fTh", MEMBER(aTh)),
        P::FloatIO("fTa", MEMBER(aTa)),
        P::FloatIO("fTd", MEMBER(aTd)),
        // Shows the yield coefficient that the calculation reads, and writes it back there.
        P::FloatIO("Yh", MEMBER(Yhc)),
        P::FloatIO("Yhx", MEMBER(YhXc)),
        P::FloatIO("Bh", MEMBER(Bh)),
        P::FloatIO("Ya", MEMBER(Ya)),
        P::FloatIO("Ba", MEMBER(Ba)),
        P::FloatIO("Mueamax", MEMBER(MUEamax)),
        P::FloatIO("kN", MEMBER(kN)),
        P::None("fOVd"),
        P::FloatIO("fP", MEMBER(fP)),
        P::FloatIO("fI", MEMBER(fI)),
        P::FloatIO("fdP", MEMBER(fDP)),
        P::FloatIO("fbP", MEMBER(fBP)),
        P::FloatIO("fKS", MEMBER(fKS)),
        P::None("fSI"),
        P::None("fCT"),
        P::None("fOT"),
        P::None("fA"),
        P::None("iB"),
        P::None("iI"),
        P::None("PB"),
        P::FloatIO("fXNBM", MEMBER(fXNBM)),
        P::FloatIO("fXNi", MEMBER(fXNi)),
        P::FloatIO("fXPBM", MEMBER(fXPBM)),
        P::FloatIO("fXPBIOP", MEMBER(fXPBioP)),
        P::FloatIO("fXPBIOPD", MEMBER(fXPBioP_D)),
        P::FloatIO("fXPBIOPT", MEMBER(fXPBioP_T)),
        P::FloatIO("fCSB", MEMBER(fCSB)),
        P::FloatIO("fCSBA", MEMBER(fCSB_A)),
        P::FloatIO("fCSBB", MEMBER(fCSB_B)),
        P::FloatIO("fCSBBVK", MEMBER(fCSB_B_VK)),
        P::FloatIO("fCSBi", MEMBER(fCSB_i)),
        P::FloatIO("fCSBoTS", MEMBER(fCSB_oTS)),
        P::FloatIO("fTheta", MEMBER(fTheta)),
        P::FloatIO("fBeta", MEMBER(fBeta)),
        P::FloatIO("fhd", MEMBER(fhD)),
    };
    // The table is built on the first call, like the other tables.
    return table;
}

const std::vector<TBinding<TData>>& AerationBindings()
{
    // The AerationFields definitions follow this order.
    static const std::vector<TBinding<TData>> table = {
        G::None("ID", Type::Integer),
        G::None("Lastfall", Type::String),
        G::None("Path", Type::String),
        // Only fine-bubble pressurised aeration (0) is known, whatever the record says.
        {{"AT", Type::Integer},
         [](const TData&, TField& f) { f.SetAsInteger(0); },
         [](const TField& f, std::size_t row, TData& r) {
             // Only 0 is accepted, apart from the value the record already held, which passes
             // unchanged.
             r.A.AT = static_cast<std::uint8_t>(WholeNumber(f, row, 0, 0, r.A.AT));
         }},
        {{"ATYP", Type::String, 80}, [](const TData&, TField& f) { f.SetAsString(msg::AerationType); }},
        G::Text("BNAME", 255, MEMBER(A.BelName)),
        G::Int("BF", MEMBER(A.BelForm)),
        {{"BFORM", Type::String},
         [](const TData& r, TField& f) { SetText(f, CodeText(msg::AeratorShapeTexts, r.A.BelForm)); }},
        G::Int("BM", MEMBER(A.BelMat)),
        {{"BMAT", Type::String}, [](const TData&, TField& f) { f.SetAsString(""); }},
        G::FloatIO("qBelMin", MEMBER(A.qBelMin)),
        G::FloatIO("qBelMax", MEMBER(A.qBelMax)),
        G::FloatIO("LBel", MEMBER(A.lBel)),
        G::FloatIO("nBel", MEMBER(A.nBel)),
        G::Float("_SOTRmax", MEMBER(A.SOTRmax_)),
        G::Float("SOTRmax", MEMBER(A.SOTRmax)),
        G::Float("SSOTRmax", MEMBER(A.SSOTRmax)),
        G::Float("_SOTRavg", MEMBER(A.SOTRavg_)),
        G::Float("SSOTRavg", MEMBER(A.SSOTRavg)),
        G::Float("_SOTRmin", MEMBER(A.SOTRmin_)),
        G::Float("SOTRmin", MEMBER(A.SOTRmin)),
        G::Float("SSOTRmin", MEMBER(A.SSOTRmin)),
        G::Float("QLmax", MEMBER(A.QLmax)),
        G::Float("_QLMAX", MEMBER(A.QLmax_)),
        G::Float("QLavg", MEMBER(A.QLavg)),
        G::Float("QLmin", MEMBER(A.QLmin)),
        G::None("_QLmin"),
        G::Float("hD", MEMBER(A.hE)),
        {{"VCount", Type::SmallInt},
         [](const TData& r, TField& f) { SetIfValid(f, &TField::SetAsFloat, std::trunc(r.A.VCount)); }},
        G::Float("HGEO", MEMBER(F.hGeo)),
        G::Float("Pamb", MEMBER(A.Pa)),
        G::Float("Tamb", MEMBER(A.Ta)),
        G::Float("rFamb", MEMBER(A.rF)),
        G::None("P1"),
        G::Float("dPmax", MEMBER(A.dPmax)),
    };
    // The table is built on the first call, like the other tables.
    return table;
}

#undef MEMBER

// These sets have no bindings, so no fill or store function in this file copies their values.
constexpr TFieldDef DailyValueDefs[] = {
    {"Id", Type::Integer}, {"Temp"}, {"QtMin"}, {"QtMax"}, {"Qd"}, {"CCSB"},
    {"SCSB"},  {"CN"},   {"SNH4"}, {"SNO3"}, {"_SC"}, {"_CN"}, {"CP"}, {"_CP"},
    {"BdCSB"}, {"BdN"},  {"BdP"},
};

constexpr TFieldDef HourlyValueDefs[] = {
    {"Id", Type::Integer}, {"Qh"}, {"CCSB"}, {"SCSB"}, {"CN"}, {"SNH4"}, {"SNO3"},
};

template <typename Rec>
std::vector<TFieldDef> DefinitionsOf(const std::vector<TBinding<Rec>>& bindings)
{
    // The definitions are copied in binding order, so position i of the set's structure matches
    // binding i.
    std::vector<TFieldDef> defs;
    for (const TBinding<Rec>& b : bindings) defs.push_back(b.Def);
    return defs;
}

// The rows are read and written field by field in the order of the definitions.
template <typename Rec>
void RequireStructure(const std::vector<TBinding<Rec>>& bindings, const TDataSet& set)
{
    // Only the number of fields is compared, not their names or types. A set with the same count
    // but a different order would be filled field by field all the same.
    if (set.FieldCount() != bindings.size())
        throw std::logic_error(FormatText(msg::FieldTableMismatch, {set.Name()}));
}

// Only `field` of row `row`; a field shown only changes nothing.
template <typename Rec>
void StoreOne(const std::vector<TBinding<Rec>>& bindings, const TField& field, std::size_t row,
              Rec& rec)
{
    // field.Index() selects the binding, which relies on the set having been built from this
    // table's definitions.
    RequireStructure(bindings, field.DataSet());
    // A display-only field has no Store, so editing it leaves the record untouched.
    if (const auto store = bindings[field.Index()].Store) store(field, row, rec);
}

template <typename Rec>
void FillRow(const std::vector<TBinding<Rec>>& bindings, const Rec& rec, TDataSet& set)
{
    // Fills only the current row, so the caller must have appended or positioned it first.
    RequireStructure(bindings, set);
    for (std::size_t i = 0; i < bindings.size(); ++i)
        if (bindings[i].Fill) bindings[i].Fill(rec, set.Fields(i));
}

// A value the record refuses leaves the whole row unwritten.
template <typename Rec>
void StoreRow(const std::vector<TBinding<Rec>>& bindings, const TDataSet& set, std::size_t row,
              Rec& rec)
{
    RequireStructure(bindings, set);
    // Every Store writes into the copy. If, say, the tenth field throws, the nine values already
    // written are discarded together with the copy.
    Rec next = rec;
    for (std::size_t i = 0; i < bindings.size(); ++i)
        if (bindings[i].Store) bindings[i].Store(set.Fields(i), row, next);
    // The record is replaced only after every field of the row has been accepted.
    rec = next;
}

// The single row of a one-row data set, made afresh so that nothing of an earlier record stays.
template <typename Rec>
void FillSingleRow(const std::vector<TBinding<Rec>>& bindings, const Rec& rec, TDataSet& set)
{
    // Emptying before appending leaves exactly one row, and Post commits it after every field is
    // filled.
    set.Open();
    set.EmptyDataSet();
    set.Append();
    FillRow(bindings, rec, set);
    set.Post();
}

}  // namespace

std::span<const TFieldDef> GeneralFields()
{
    // Built once from the binding table, so the span points into a vector that lives until the
    // program ends.
    static const std::vector<TFieldDef> defs = DefinitionsOf(GeneralBindings());
    return defs;
}

std::span<const TFieldDef> LoadCaseFields()
{
    static const std::vector<TFieldDef> defs = DefinitionsOf(LoadCaseBindings());
    return defs;
}

std::span<const TFieldDef> ParameterFields()
{
    static const std::vector<TFieldDef> defs = DefinitionsOf(ParameterBindings());
    return defs;
}

std::span<const TFieldDef> AerationFields()
{
    static const std::vector<TFieldDef> defs = DefinitionsOf(AerationBindings());
    return defs;
}
// These spans view the constant arrays directly.
std::span<const TFieldDef> DailyValueFields() { return DailyValueDefs; }
std::span<const TFieldDef> HourlyValueFields() { return HourlyValueDefs; }

void FillGeneral(const TData& data, std::string_view templPath, TDataSet& d)
{
    FillSingleRow(GeneralBindings(), data, d);
    d.Edit();
    // PATH is set in a second edit after the row is posted; an empty templPath leaves it unset.
    SetText(d.FieldByName("PATH"), templPath);
    d.Post();
}

void FillLoadCases(const TData& data, TDataSet& dL)
{
    // Each load case gets one row, in the order of data.L, so row i belongs to load case i as
    // StoreLoadCases and StoreField expect.
    dL.Open();
    dL.EmptyDataSet();
    TField& active = dL.FieldByName("Aktiv");
    TField& number = dL.FieldByName("LNR");
    int activeCount = 0;
    for (const TLoadCase& lc : data.L) {
        dL.Append();
        const bool isActive = IsActive(lc);
        active.SetAsInteger(isActive);
        if (isActive) {
            // Only active load cases are numbered, consecutively. For example, active, inactive,
            // active gives LNR 1, unset, 2.
            number.SetAsInteger(++activeCount);
            // An inactive load case's row carries only Aktiv = 0; its other fields stay unset.
            FillRow(LoadCaseBindings(), lc, dL);
        }
        dL.Post();
    }
}

void FillParameters(const TData& data, TDataSet& dP)
{
    FillSingleRow(ParameterBindings(), data.P, dP);
}

void FillAeration(const TData& data, TDataSet& dX)
{
    FillSingleRow(AerationBindings(), data, dX);
}

void StoreGeneral(const TDataSet& d, TData& data)
{
    // An empty set leaves the record unchanged; otherwise row 0 is read.
    if (!d.IsEmpty()) StoreRow(GeneralBindings(), d, 0, data);
}

void StoreLoadCases(const TDataSet& dL, TData& data)
{
    // Stops at whichever is smaller, LoadCaseCount or the set's row count.
    for (std::size_t i = 0; i < static_cast<std::size_t>(LoadCaseCount) && i < dL.RecordCount(); ++i)
        if (IsActive(data.L[i])) StoreRow(LoadCaseBindings(), dL, i, data.L[i]);
}

void StoreParameters(const TDataSet& dP, TData& data)
{
    // An empty set leaves the parameters unchanged.
    if (!dP.IsEmpty()) StoreRow(ParameterBindings(), dP, 0, data.P);
}

void StoreAeration(const TDataSet& dX, TData& data)
{
    // An empty set leaves the aeration data unchanged.
    if (!dX.IsEmpty()) StoreRow(AerationBindings(), dX, 0, data);
}

void StoreField(TRecordPart part, const TField& field, std::size_t row, TData& data)
{
    switch (part) {
    case TRecordPart::General: return StoreOne(GeneralBindings(), field, row, data);
    case TRecordPart::LoadCases:
        // A row beyond the last load case is ignored without an error.
        if (row < static_cast<std::size_t>(LoadCaseCount))
            StoreOne(LoadCaseBindings(), field, row, data.L[row]);
        return;
    // The parameter bindings act on data.P alone; general and aeration bindings take the whole
    // record.
    case TRecordPart::Parameters: return StoreOne(ParameterBindings(), field, row, data.P);
    case TRecordPart::Aeration: return StoreOne(AerationBindings(), field, row, data);
    }
}

}  // namespace tolvar
