#pragma once
// The operating data of one load case as its frame edits them, without the widgets: which
// rows it shows, their limits, what an input stores, the load case's result lines and the
// message lines. The frame works on the dialog's working copy itself.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/record.h"
#include "session/case_frame_state.h"
#include "session/field_spec.h"

namespace tolvar {

// The panels of the operating-data frame, each shown or hidden as a whole.
enum class TOperatingPanel : std::uint8_t {
    SludgeConcentration,
    DenitrificationShare,   // inside the denitrification panel
    MixingTankRecirculation,// inside the denitrification panel
    NitrateTarget,          // inside the denitrification panel
    DosedCod,               // inside the denitrification panel
    Precipitation,
    ActiveVolume,
};

// The six input rows, top to bottom, all with the prompt "Gewählt:".
std::span<const TFieldSpec> OperatingFields();
const TFieldSpec* FindOperatingField(std::string_view name);
// The panel a row of OperatingFields stands on.
TOperatingPanel OperatingPanelOf(const TFieldSpec& field);

// One line of the results: a label and a value with its unit.
struct TResultLine {
    std::string_view Label;
    double Value = 0;
    int Decimals = 0;
    std::string_view Unit;  // HTML; may be empty
    // The value as the list shows it: fixed decimals, then the unit.
    std::string ValueText() const;
};

// The result lines of a calculated load case: sludge always, the nitrification and
// denitrification lines as far as the treatment goals reach; the eighth line follows the
// denitrification procedure (none for simultaneous denitrification).
std::vector<TResultLine> OperatingResultLines(const TData& data, std::uint8_t index);

class TOperatingFrameState : public TCaseFrameState {
public:
    using TCaseFrameState::TCaseFrameState;

    // Binds the frame to load case `index` of `data` and brings it up to date (Process).
    void Setup(TData* data, std::uint8_t index, std::string topics);

    // Calculates the load case (the inflow split as the record holds it), then its result
    // lines and message lines.
    void Process();
    // Stores a confirmed input, converted back from its display, then Process.
    void Store(const TFieldSpec& field, double shown);
    // The recirculation over the anaerobic mixing tank; the results wait for the next input.
    void SetMixingTankRecirculation(bool on);
    bool MixingTankRecirculation() const;

    bool Shown(TOperatingPanel panel) const;
    TData& Data() const { return *FData; }

    const std::vector<TResultLine>& ResultLines() const { return FResultLines; }

private:
    std::vector<TResultLine> FResultLines;
};

}  // namespace tolvar
