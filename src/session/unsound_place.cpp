/*
 * Finds the place in the dialog that shows the first number a calculation file cannot hold, and
 * words the message for it. FirstUnsoundPlace first asks FirstUnsoundField whether any such number
 * exists. It then searches every page's inputs in page order, then the results the pages show.
 * InputOn and ResultOn reuse the pages' own tables, and PlainCaption turns their HTML captions
 * into plain text.
 */
#include "session/unsound_place.h"

#include <span>
#include <vector>

#include "data/record_check.h"
#include "platform/number_format.h"
#include "platform/text_format.h"
#include "resources/texts.h"
#include "session/a131_pages.h"
#include "session/aeration_pages.h"
#include "session/design_pages.h"
#include "session/field_spec.h"
#include "session/load_frame.h"
#include "session/load_frame_pages.h"
#include "session/operating_frame.h"
#include "session/page_inputs.h"

namespace tolvar {
namespace {

// A caption as it reads: without the markup of its HTML, line breaks as blanks.
std::string PlainCaption(std::string_view html)
{
    std::string plain;
    bool inTag = false;
    for (const char c : html) {
        // Markup is dropped, and each closing '>' adds at most one blank, so "kg/m<sup>3</sup>"
        // reads "kg/m 3" after trimming.
        if (c == '<') inTag = true;
        else if (c == '>') {
            inTag = false;
            if (!plain.empty() && plain.back() != ' ') plain += ' ';
        } else if (!inTag) {
            plain += c == '\n' ? ' ' : c;
        }
    }
    // Leading and trailing blanks are cut off; an empty or all-blank caption gives an empty
    // string.
    const auto first = plain.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return plain.substr(first, plain.find_last_not_of(' ') - first + 1);
}

std::optional<TUnsoundPlace> InputOn(const TData& data, int page)
{
    const int lc = PageLoadCase(page);
    // Each field is read through its getter, so the test sees the number the record holds, not the
    // scaled display.
    for (const std::span<const TFieldSpec> table : PageInputTables(data, page))
        for (const TFieldSpec& spec : table)
            if (!IsPlantQuantity(spec.Access.Get(data, lc)))
                return TUnsoundPlace{true, PlainCaption(spec.Caption), page, spec.Name};
    const TFramePage* frame = FindFramePage(page);
    // The inflow fields of load frames are not in PageInputTables, so they are checked here from
    // LoadFields.
    if (frame && frame->Kind == TFrameKind::Load)
        for (const TLoadField& field : LoadFields())
            if (!IsPlantQuantity(data.L[lc].*field.Field)) {
                // Loads and concentrations share their captions; the unit tells them apart.
                const std::string caption = PlainCaption(field.Label) + " (" +
                                            PlainCaption(field.Unit) + ")";
                return TUnsoundPlace{true, caption, page, field.Name};
            }
    return std::nullopt;
}

// The results a page shows, each with its caption.
struct TShownResult {
    std::string_view Caption;
    double Value;
};

std::vector<TShownResult> ResultsOn(const TData& data, int page)
{
    std::vector<TShownResult> results;
    // A balance line counts only where it has a name on the sheet in use; at() throws for a sheet
    // beyond its names.
    const auto balance = [&](std::span<const TBalanceLine> lines, int sheet) {
        for (const TBalanceLine& line : lines)
            if (!line.Names.at(static_cast<std::size_t>(sheet)).empty())
                results.push_back({line.Label, line.Value(data)});
    };
    switch (page) {
    case 7: balance(NitrogenBalanceLines(), GoalsNotebookPage(data.F.RZ)); break;
    case 8: balance(PhosphorusBalanceLines(), PhosphorusBalancePage(data)); break;
    case 9:
        for (const TVolumeResult& result : VolumeResults())
            results.push_back({result.Label, result.Value(data)});
        break;
    case 25:
        for (const TAirResultLine& line : AirResultLines())
            results.push_back({line.Label, data.A.*line.Value});
        break;
    default:
        if (const TFramePage* frame = FindFramePage(page);
            frame && frame->Kind == TFrameKind::Operating) {
            // Result lines are read from the record as stored, without recalculating the case.
            const auto lc = static_cast<std::uint8_t>(PageLoadCase(page));
            for (const TResultLine& line : OperatingResultLines(data, lc))
                results.push_back({line.Label, line.Value});
        }
    }
    return results;
}

std::optional<TUnsoundPlace> ResultOn(const TData& data, int page)
{
    for (const TShownResult& result : ResultsOn(data, page))
        if (!IsPlantQuantity(result.Value))
            return TUnsoundPlace{false, PlainCaption(result.Caption), page, {}};
    return std::nullopt;
}

}  // namespace

std::optional<TUnsoundPlace> FirstUnsoundPlace(const TData& data)
{
    // No search is made when the record check finds no unsound field.
    if (!FirstUnsoundField(data)) return std::nullopt;
    // All inputs are searched before any results, so an input on a later page is named before a
    // result on an earlier one.
    for (const auto on : {InputOn, ResultOn})
        for (int page = 0; page < A131PageCount; ++page)
            if (auto place = on(data, page)) return place;
    // The record holds an unsound number that no page shows: the default place, with Page -1 and
    // an empty caption.
    return TUnsoundPlace{};
}

std::string UnsoundPlaceMessage(const TUnsoundPlace& place)
{
    namespace t = texts::session;
    const std::string limit = ExtendedToStr(PlantQuantityLimit);
    // Without a page, the message names only the limit.
    if (place.Page < 0) return FormatText(t::UnsoundSomewhere, {limit});
    // Pages are shown counting from 1, so page index 6 reads "7"; at() throws for a page beyond
    // A131Pages.
    const std::string page = std::to_string(place.Page + 1);
    const std::string_view title = A131Pages().at(static_cast<std::size_t>(place.Page)).Title;
    return FormatText(place.Input ? t::UnsoundInput : t::UnsoundResult,
                      {place.Caption, page, title, limit});
}

}  // namespace tolvar
