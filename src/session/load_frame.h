#pragma once
// The inflow of one load case as its input frame edits it, without the widgets: which fields
// it shows, what they show, what an input stores, and the message lines. The frame works on
// the dialog's working copy itself, never on a copy of it.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/record.h"
#include "session/case_frame_state.h"

namespace tolvar {

// Where a field of the inflow frame stands. The concentrations and the daily loads are two
// pages of which one is shown; the factor groups follow the frame's modifier.
enum class TLoadGroup : std::uint8_t {
    Inflow,
    Concentrations,
    DailyLoads,
    Temperature,
    PeakFactors,
    Other,  // the reduction factor
};

// The factor panel a frame shows: the modifier its page gives it.
enum class TFactorPanel : std::uint8_t { None = 0, PeakFactors = 1, ReductionFactor = 2 };

struct TLoadField {
    std::string_view Name;    // object name of the edit
    TLoadGroup Group;
    std::string_view Label;   // German
    std::string_view Symbol;  // formula symbol beside the label, HTML; may be empty
    std::string_view Unit;
    double TLoadCase::*Field;
    // Shown as text with this many decimals, which is also what a confirmation stores;
    // AsValue: as a value in the general number format.
    int Decimals;
    bool HideMissing;
    // One side of a concentration/daily-load pair, recomputed from the other side.
    bool Converted;
};
inline constexpr int AsValue = -1;

// The twenty edits, group by group. The acid capacity stands on both pages.
std::span<const TLoadField> LoadFields();
const TLoadField* FindLoadField(std::string_view name);
// The caption of a group, with its leading blank.
std::string_view LoadGroupCaption(TLoadGroup group);

// Daily loads are entered rather than concentrations: bit 7 of the design case's flags,
// which the dialog keeps equal in every load case.
bool DailyLoadsEntered(const TData& data);

class TLoadFrameState : public TCaseFrameState {
public:
    using TCaseFrameState::TCaseFrameState;

    // Binds the frame to load case `index` of `data` and brings it up to date (Process).
    void Setup(TData* data, std::uint8_t index, std::uint8_t modifier, std::string topics);
    TFactorPanel FactorPanel() const { return FModifier; }

    // Converts loads and concentrations, splits the COD and solids, and collects the
    // message lines. Solids that cannot be computed (division by zero) keep their values.
    void Process();
    // Stores a confirmed input into the field of the frame's load case, then Process.
    void Store(const TLoadField& field, long double value);
    // The inflow of the design case into this load case; temperature, factors and flags stay.
    void CopyFromL0();

    // The group is on the visible part of the frame.
    bool Shown(TLoadGroup group) const;
    // The frame writes the field into its edit; the factors of another panel it leaves alone.
    bool Filled(const TLoadField& field) const;
    // What the edit shows; empty where there is nothing to show: a concentration computed
    // from a daily load without a daily inflow to divide by.
    std::optional<double> ShownValue(const TLoadField& field) const;

private:
    TFactorPanel FModifier = TFactorPanel::None;
};

}  // namespace tolvar
