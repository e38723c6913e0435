/*
 * Collects, for each page, the field tables its inputs come from, and writes the inputs of all
 * enabled pages back into the record. PageInputTables chooses tables by page number and by the
 * record's current state. ConfirmPageInputs walks the enabled pages and stores each field's shown
 * value through the same conversion a user's entry takes.
 */
#include "session/page_inputs.h"

#include "session/a131_pages.h"
#include "session/aeration_pages.h"
#include "session/clarifier_pages.h"
#include "session/design_pages.h"
#include "session/load_frame_pages.h"
#include "session/operating_frame.h"

namespace tolvar {

std::vector<std::span<const TFieldSpec>> PageInputTables(const TData& data, int page)
{
    switch (page) {
    case 3: return {ReturnSludgeFields()};
    case 4:
        // The clarifier type's geometry sheet picks one of three tank tables; a type without a
        // sheet gives the page no inputs.
        switch (GeometrySheet(data.N.NT).value_or(-1)) {
        case 0: return {CircularTankFields()};
        case 1: return {FunnelTankFields()};
        case 2: return {RectangularTankFields()};
        default: return {};
        }
    case 5: return {InletStructureFields()};
    case 7: return {NitrogenInputs(GoalsNotebookPage(data.F.RZ))};
    case 8: {
        std::vector<std::span<const TFieldSpec>> rows;
        for (const TInputGroup& group : PhosphorusInputGroups(PhosphorusInputPage(data)))
            rows.emplace_back(group.Row, 1);
        return rows;
    }
    case 9: return {std::span(&TankVolumeInput(), 1), std::span(&SelectorVolumeInput(), 1)};
    case 23: return {OxygenTransferFields()};
    case 24: return {AerationSystemFields()};
    case 25: return {AirVolumeFields()};
    default: break;
    }
    // Unlisted pages fall through to the frame table: the operating frames share the six operating
    // rows, and the load frames add nothing here.
    const TFramePage* frame = FindFramePage(page);
    if (frame && frame->Kind == TFrameKind::Operating) return {OperatingFields()};
    return {};
}

void ConfirmPageInputs(TData& data)
{
    const std::vector<bool> enabled = EnabledPages(data);
    for (int page = 0; page < A131PageCount; ++page) {
        // at() throws if EnabledPages returns fewer entries than A131PageCount.
        if (!enabled.at(static_cast<std::size_t>(page))) continue;
        const int lc = PageLoadCase(page);
        // Reading the shown value and storing it back reruns each field's store step, so derived
        // values such as TSAB are rewritten for every case page.
        for (const std::span<const TFieldSpec> table : PageInputTables(data, page))
            for (const TFieldSpec& spec : table)
                StoreShownValue(spec, data, lc, ShownValue(spec, data, lc));
    }
}

}  // namespace tolvar
