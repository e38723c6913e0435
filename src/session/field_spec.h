#pragma once
// Input fields of the dialog pages as data: what a field is called, where its value lives in
// the record, how it is shown and which guide values it has. A page states its fields in a
// table; one builder in the windows makes the input rows from it. Window-free.
#include <string>
#include <string_view>
#include <type_traits>

#include "data/record.h"
#include "session/value_range.h"

namespace tolvar {

// Reads and writes one record value for a load case. Fields of the general parts ignore the
// load case.
struct TFieldAccess {
    double (*Get)(const TData& data, int loadCase) = nullptr;
    void (*Set)(TData& data, int loadCase, double value) = nullptr;
};

// A member of one of the record's parts, e.g. RecordField<&TData::F, &TFData::BDCCSBZ>().
template <auto Part, auto Member>
constexpr TFieldAccess RecordField()
{
    return {[](const TData& data, int) { return static_cast<double>((data.*Part).*Member); },
            [](TData& data, int, double value) {
                using T = std::remove_cvref_t<decltype((data.*Part).*Member)>;
                (data.*Part).*Member = static_cast<T>(value);
            }};
}

// A member of the load case shown, written into that case only.
template <auto Member>
constexpr TFieldAccess CaseField()
{
    return {[](const TData& data, int lc) { return static_cast<double>(data.L[lc].*Member); },
            [](TData& data, int lc, double value) {
                using T = std::remove_cvref_t<decltype(data.L[lc].*Member)>;
                data.L[lc].*Member = static_cast<T>(value);
            }};
}

// A member that all seven load cases share: read from the case shown, written into all.
template <auto Member>
constexpr TFieldAccess AllCasesField()
{
    return {[](const TData& data, int lc) { return static_cast<double>(data.L[lc].*Member); },
            [](TData& data, int, double value) {
                for (TLoadCase& lc : data.L) {
                    using T = std::remove_cvref_t<decltype(lc.*Member)>;
                    lc.*Member = static_cast<T>(value);
                }
            }};
}

// Guide range (yellow outside), hard range (red outside) and the hint line stating them.
// A range whose lower bound is not below its upper bound colours nothing.
struct TFieldLimits {
    double Min = 0;
    double Lo = 0;
    double Hi = 0;
    double Max = 0;
    std::string Hint;  // "Richtwert: ...", "Höchstwert: ..."; empty: no hint line text
};

struct TFieldSpec {
    std::string_view Name;         // object name of the input row, e.g. "VarQZN"
    std::string_view Caption;      // HTML
    std::string_view Unit;         // HTML
    TFieldAccess Access;
    double Scale = 1;              // shown = stored × Scale (percent of a fraction: 100)
    int Decimals = 2;              // of the limits
    bool WithHint = false;         // a row with a hint line under the caption
    bool HideMissing = false;      // empty text while the value is the missing value
    double Missing = 0;            // shown value that stands for "missing"
    std::string_view Prompt = {};  // short symbol before the edit
    TFieldLimits Limits = {};      // fixed limits, in shown units
    // Limits that depend on the record, in shown units; replaces `Limits` when given.
    TFieldLimits (*LimitsOf)(const TData& data, int loadCase) = nullptr;
};

// The shown value of the field for a load case, and the stored value of a shown one.
inline double ShownValue(const TFieldSpec& spec, const TData& data, int loadCase)
{
    return spec.Access.Get(data, loadCase) * spec.Scale;
}
inline void StoreShownValue(const TFieldSpec& spec, TData& data, int loadCase, double shown)
{
    spec.Access.Set(data, loadCase, shown / spec.Scale);
}

inline TFieldLimits LimitsFor(const TFieldSpec& spec, const TData& data, int loadCase)
{
    return spec.LimitsOf ? spec.LimitsOf(data, loadCase) : spec.Limits;
}

// How the field's edit judges a shown value: by the limits for the load case, rounded to the
// field's decimals as the edit takes them.
inline TValueJudgement JudgeShownValue(const TFieldSpec& spec, const TData& data, int loadCase,
                                       double shown)
{
    const TFieldLimits limits = LimitsFor(spec, data, loadCase);
    return JudgeValue(RoundedLimits({.Missing = spec.Missing, .Min = limits.Min, .Lo = limits.Lo,
                                     .Hi = limits.Hi, .Max = limits.Max},
                                    spec.Decimals),
                      shown);
}

}  // namespace tolvar
