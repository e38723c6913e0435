/*
 * Holds the table of the twenty inflow-frame fields and the TLoadFrameState logic over one load
 * case of the working copy. Each table entry points at a TLoadCase member, so one table drives
 * lookup, display and storing. Setup must come first, since it binds the data and case index.
 * Every change ends in Process, which recomputes the case with PrepareLoadCase and then refreshes
 * the hints. Shown, Filled and ShownValue decide what the widgets display, from the design case's
 * daily-load flag and the factor panel.
 */
#include "session/load_frame.h"

#include <algorithm>
#include <utility>

#include "data/calculation.h"
#include "data/checked_math.h"
#include "resources/texts.h"

namespace tolvar {

namespace {

namespace tx = texts::frames;
using G = TLoadGroup;
using L = TLoadCase;

// The entries are in display order. edSKSzb and edKSzb both point at L::SKSzb, so the acid
// capacity is one value on both pages. Converted marks the COD through phosphorus entries of both
// pages.
constexpr TLoadField Fields[] = {
    {"edQD", G::Inflow, tx::DryWeatherDailyMean, "Q<sub>d,konz</sub>", "m³/d", &L::QD, AsValue, false, false},
    {"edQT", G::Inflow, tx::DryWeatherPeak, "Q<sub>T,2h</sub>", "m³/h", &L::QT, AsValue, false, false},
    {"edCCSBzb", G::Concentrations, tx::Cod, "", "mg/l", &L::CCSBzb, 0, false, true},
    {"edSCSBzb", G::Concentrations, tx::DissolvedCod, "", "mg/l", &L::SCSBzb, 0, true, true},
    {"edCTKNzb", G::Concentrations, tx::Tkn, "", "mg/l", &L::CTKNzb, 1, false, true},
    {"edSNH4zb", G::Concentrations, tx::Ammonium, "", "mg/l", &L::SNH4zb, 1, false, true},
    {"edSNO3zb", G::Concentrations, tx::Nitrate, "", "mg/l", &L::SNO3zb, 1, false, true},
    {"edCPzb", G::Concentrations, tx::Phosphorus, "", "mg/l", &L::CPzb, 1, false, true},
    {"edSKSzb", G::Concentrations, tx::AcidCapacity, "", "mmol/l", &L::SKSzb, AsValue, false, false},
    {"edBDCSBzb", G::DailyLoads, tx::Cod, "", "kg/d", &L::BDCSBzb, AsValue, false, true},
    {"edBDSCSBzb", G::DailyLoads, tx::DissolvedCod, "", "kg/d", &L::BDSCSBzb, AsValue, true, true},
    {"edBDTKNzb", G::DailyLoads, tx::Tkn, "", "kg/d", &L::BDTKNzb, AsValue, false, true},
    {"edBDNH4zb", G::DailyLoads, tx::Ammonium, "", "kg/d", &L::BDNH4zb, AsValue, false, true},
    {"edBDNO3zb", G::DailyLoads, tx::Nitrate, "", "kg/d", &L::BDNO3zb, AsValue, false, true},
    {"edBDPzb", G::DailyLoads, tx::Phosphorus, "", "kg/d", &L::BDPzb, AsValue, false, true},
    {"edKSzb", G::DailyLoads, tx::AcidCapacity, "", "mmol/l", &L::SKSzb, AsValue, false, false},
    {"edT", G::Temperature, tx::Temperature, "", "°C", &L::T, AsValue, false, false},
    {"edFC", G::PeakFactors, tx::PeakFactorCarbon, "f<sub>C</sub>", "-", &L::fC, AsValue, false, false},
    {"edFN", G::PeakFactors, tx::PeakFactorNitrogen, "f<sub>N</sub>", "-", &L::fN, AsValue, false, false},
    {"edFZ", G::Other, tx::ReductionFactor, "f<sub>Z</sub>", "-", &L::fZ, AsValue, false, false},
};

// What the design case hands on: its inflow, not its temperature or factors.
bool IsInflow(TLoadGroup group)
{
    // CopyFromL0 and Filled share this test, so acid capacity (a Concentrations entry) counts as
    // inflow too.
    return group == G::Inflow || group == G::Concentrations || group == G::DailyLoads;
}

}  // namespace

std::span<const TLoadField> LoadFields() { return Fields; }

const TLoadField* FindLoadField(std::string_view name)
{
    // A linear search on Name that returns the first match, or nullptr for an unknown edit.
    const auto it = std::ranges::find(Fields, name, &TLoadField::Name);
    return it == std::end(Fields) ? nullptr : &*it;
}

std::string_view LoadGroupCaption(TLoadGroup group)
{
    switch (group) {
    case G::Inflow: return tx::GroupInflow;
    case G::Concentrations: return tx::GroupConcentrations;
    case G::DailyLoads: return tx::GroupDailyLoads;
    case G::Temperature: return tx::GroupTemperature;
    case G::PeakFactors: return tx::GroupPeakFactors;
    case G::Other: return tx::GroupOther;
    }
    // Reached only for a value outside the enumerators, which gets an empty caption.
    return {};
}

bool DailyLoadsEntered(const TData& data)
{
    return (data.L[loadcase::Design].Flags & lcflags::DailyLoads) != 0;
}

void TLoadFrameState::Setup(TData* data, std::uint8_t index, std::uint8_t modifier,
                            std::string topics)
{
    Bind(data, index, std::move(topics));
    // Modifiers 0 to 2 map straight onto TFactorPanel, and anything larger shows no factor panel.
    FModifier = modifier <= 2 ? static_cast<TFactorPanel>(modifier) : TFactorPanel::None;
    Process();
}

void TLoadFrameState::Process()
{
    // FillHints runs whether or not PrepareLoadCase throws, so the message lines always match the
    // stored values.
    try {
        PrepareLoadCase(*FData, FIndex);
    } catch (const EArithmetic&) {
        // Solids without a divisor (no organic share of them) stay as they were, and no
        // non-finite value is stored; the calculation reports the fault when it runs.
    }
    FillHints();
}

void TLoadFrameState::Store(const TLoadField& field, long double value)
{
    // The qualification is needed because, inside this member, an unqualified Store would name the
    // member itself.
    tolvar::Store(Case().*field.Field, value);
    Process();
}

void TLoadFrameState::CopyFromL0()
{
    const TLoadCase& design = FData->L[loadcase::Design];
    for (const TLoadField& field : Fields)
        if (IsInflow(field.Group)) Case().*field.Field = design.*field.Field;
    Process();
}

bool TLoadFrameState::Shown(TLoadGroup group) const
{
    switch (group) {
    // The design case's flag picks the page for every frame, not the flag of the frame's own case.
    case G::Concentrations: return !DailyLoadsEntered(*FData);
    case G::DailyLoads: return DailyLoadsEntered(*FData);
    case G::PeakFactors: return FModifier == TFactorPanel::PeakFactors;
    case G::Other: return FModifier == TFactorPanel::ReductionFactor;
    // Inflow and Temperature are always shown.
    default: return true;
    }
}

bool TLoadFrameState::Filled(const TLoadField& field) const
{
    // Both pages of the inflow composition are kept filled, whichever is shown.
    return IsInflow(field.Group) || Shown(field.Group);
}

std::optional<double> TLoadFrameState::ShownValue(const TLoadField& field) const
{
    const TLoadCase& lc = Case();
    const bool fromLoads = (lc.Flags & lcflags::DailyLoads) != 0;
    // This test reads the frame's own case flags. With loads entered and QD zero, negative or NaN,
    // a converted concentration has no divisor, so the edit stays empty.
    if (field.Converted && field.Group == G::Concentrations && fromLoads && !(lc.QD > 0))
        return std::nullopt;
    return lc.*field.Field;
}

}  // namespace tolvar
