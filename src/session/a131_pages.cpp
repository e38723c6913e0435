/*
 * Describes the input dialog's pages as one constant table, indexed by page number, and answers
 * questions about a page by looking it up there, with anything outside the table getting a neutral
 * fallback. Whether a page is enabled is judged from the working copy's scope bits and, for load
 * pages, the active flag of that page's load case. Message-line links are mapped to a page and an
 * input frame through a small field table. Page 4's topics come from the tank type rather than the
 * table.
 */
#include "session/a131_pages.h"

#include <algorithm>

#include "resources/texts.h"
#include "session/clarifier_pages.h"

namespace tolvar {
namespace {

using E = TPageEnable;
namespace t = texts::a131;

constexpr std::string_view Home = "Home";
constexpr std::string_view AerationInfo = "LastAer";

// The load pages take over the design case's inflow; the operating journal serves every page.
constexpr TPageMenuEntry LoadPageMenu[] = {TPageMenuEntry::TransferFromDesignCase,
                                           TPageMenuEntry::EvaluateJournal};
// Pages that cannot take over the design case's inflow offer only the journal.
constexpr TPageMenuEntry OtherPageMenu[] = {TPageMenuEntry::EvaluateJournal};
constexpr std::span<const TPageMenuEntry> TransferAndJournal = LoadPageMenu;
constexpr std::span<const TPageMenuEntry> JournalOnly = OtherPageMenu;

// The "≡" menus of the load pages.
using M = TPageMenuEntry;
constexpr TPageMenuEntry DesignFrameMenu[] = {M::EvaluateJournal, M::EvaluatePeakFactors};
constexpr TPageMenuEntry FullFrameMenu[] = {M::TransferFromDesignCase, M::EvaluateJournal,
                                            M::EvaluatePeakFactors};
constexpr TPageMenuEntry SpecialFrameMenu[] = {M::TransferFromDesignCase};
constexpr std::span<const TPageMenuEntry> DesignFrame = DesignFrameMenu;
constexpr std::span<const TPageMenuEntry> FullFrame = FullFrameMenu;
constexpr std::span<const TPageMenuEntry> SpecialFrame = SpecialFrameMenu;
// Empty span, the default frame menu for pages that are not load pages.
constexpr std::span<const TPageMenuEntry> NoFrame;

// Page names follow the index, the titles the text table.
constexpr TA131PageInfo Page(int index, std::string_view name, int help, int loadCase, E enable,
                             std::string_view info, std::string_view topics,
                             std::span<const TPageMenuEntry> menu,
                             std::span<const TPageMenuEntry> frameMenu = NoFrame)
{
    // The title is read from the text table at `index`, so every index used here must lie within
    // `PageTitles`.
    return {index, name, t::PageTitles[index], help, loadCase, enable, info, topics, menu, frameMenu};
}

// Pages without message lines have no topics; page 4's follow the tank type.
const std::array<TA131PageInfo, A131PageCount> Pages = {{
    Page(0, "Page00", 1100, 0, E::Always, Home, "", JournalOnly),
    Page(1, "Page01", 1200, 0, E::Always, "GKRZ", "RZ", JournalOnly),
    Page(2, "Page02", 1300, 0, E::Always, Home, "LF", JournalOnly),
    Page(3, "Page03", 1800, 0, E::Clarifier, "RSTS", "TE", JournalOnly),
    Page(4, "Page04", 1900, 0, E::Clarifier, "BemNK", "", JournalOnly),
    Page(5, "Page05", 2100, 0, E::Clarifier, "EinlNK", "ENB", JournalOnly),
    Page(6, "Page06", 1400, 0, E::Tank, Home, "ZB;T", TransferAndJournal, DesignFrame),
    Page(7, "Page07", 2300, 0, E::Tank, Home, "NV;RF", JournalOnly),
    Page(8, "Page08", 2400, 0, E::Tank, "PElim", "PV", JournalOnly),
    Page(9, "Page09", 2500, 0, E::Tank, "BemBB", "TTS", JournalOnly),
    Page(10, "Page10", 0, 1, E::TankAndCase, Home, "ZB;T1;T", TransferAndJournal, FullFrame),
    Page(11, "Page11", 2600, 1, E::TankAndCase, Home, "TTS", JournalOnly),
    Page(12, "Page12", 1700, 3, E::TankAndCase, Home, "ZB;T", TransferAndJournal, SpecialFrame),
    Page(13, "Page13", 2800, 3, E::TankAndCase, Home, "TTS;NV;PV", JournalOnly),
    Page(14, "Page14", 1600, 2, E::TankAndCase, AerationInfo, "ZB;T2;T", TransferAndJournal,
         FullFrame),
    Page(15, "Page15", 2700, 2, E::TankAndCase, AerationInfo, "TTS;NV", JournalOnly),
    Page(16, "Page16", 0, 4, E::AerationAndCase, AerationInfo, "ZB;T", TransferAndJournal,
         TransferAndJournal),
    Page(17, "Page17", 0, 4, E::AerationAndCase, AerationInfo, "TTS;NV;PV", JournalOnly),
    Page(18, "Page18", 0, 5, E::AerationAndCase, AerationInfo, "ZB;T", TransferAndJournal,
         TransferAndJournal),
    Page(19, "Page19", 0, 5, E::AerationAndCase, AerationInfo, "TTS;NV;PV", JournalOnly),
    Page(20, "Page20", 0, 6, E::AerationAndCase, Home, "ZB;T", TransferAndJournal, SpecialFrame),
    Page(21, "Page21", 0, 6, E::AerationAndCase, Home, "TTS;NV;PV", JournalOnly),
    Page(22, "Page22", 2900, 0, E::Tank, Home, "", JournalOnly),
    Page(23, "Page23", 0, 0, E::Aeration, Home, "", JournalOnly),
    Page(24, "Page24", 0, 0, E::Aeration, Home, "", JournalOnly),
    Page(25, "Page25", 0, 0, E::Aeration, "QLuft", "SOTR", JournalOnly),
    Page(26, "Page26", 3000, 0, E::Tank, Home, "PH", JournalOnly),
}};

const TA131PageInfo* PageAt(int page)
{
    // A negative page, or one at or past 27, gives nullptr; each caller turns that into its own
    // fallback.
    return page >= 0 && page < A131PageCount ? &Pages[static_cast<std::size_t>(page)] : nullptr;
}

bool PageEnabled(const TA131PageInfo& page, const TData& data)
{
    const auto scope = [&](std::uint8_t bit) { return (data.F.Modus & bit) != 0; };
    // Only called after the scope check passes, because `&&` short-circuits; it indexes `L` with
    // the page's `LoadCase`.
    const auto caseActive = [&] { return IsActive(data.L[page.LoadCase]); };
    switch (page.Enable) {
    case E::Always: return true;
    case E::Clarifier: return scope(modus::Clarifier);
    case E::Tank: return scope(modus::Tank);
    case E::TankAndCase: return scope(modus::Tank) && caseActive();
    case E::Aeration: return scope(modus::Aeration);
    case E::AerationAndCase: return scope(modus::Aeration) && caseActive();
    }
    // Reached only for a value outside the listed enumerators; such a page counts as disabled.
    return false;
}

// Pairs a field name used by message links with the page and input frame it leads to.
struct TFrameOfField {
    std::string_view Field;
    TLinkTarget Target;
};
constexpr TFrameOfField LinkFrames[] = {
    {"TSZN", {3, "VarTSZN"}},
    {"QZN", {3, "VarQZN"}},
    {"VBB", {9, "VarVBB"}},
    {"VDV", {7, "VarVDV"}},
};

// Matches table entry 4, whose topics are left empty in the table because they are computed.
constexpr int GeometryPage = 4;
// Matches table entry 9; `TSZN` links resolve only while this page is shown.
constexpr int VolumePage = 9;

}  // namespace

const std::array<TA131PageInfo, A131PageCount>& A131Pages() { return Pages; }

int PageLoadCase(int page)
{
    const TA131PageInfo* info = PageAt(page);
    return info ? info->LoadCase : 0;
}

std::string_view PageInfoKey(int page)
{
    const TA131PageInfo* info = PageAt(page);
    // Outside the pages, the overview entry `Home` is used.
    return info ? info->InfoKey : Home;
}

std::string_view PageTopics(const TData& data, int page)
{
    // Checked before the bounds lookup, so page 4 always takes its topics from `GeometryTopics` on
    // the tank type `N.NT`.
    if (page == GeometryPage) return GeometryTopics(data.N.NT);
    const TA131PageInfo* info = PageAt(page);
    return info ? info->Topics : "";
}

bool LowestTemperatureApplies(const TData& data)
{
    // Masked equality, not a bit test: carbon removal plus nitrification gives true, while adding
    // denitrification makes the masked value differ and gives false.
    return (data.F.RZ & rz::GoalMask) == (rz::CarbonRemoval | rz::Nitrification);
}

void ApplyLowestTemperatureCase(TData& data)
{
    // Without the tank in scope, the flag is left exactly as it was.
    if (!(data.F.Modus & modus::Tank)) return;
    std::uint16_t& flags = data.L[loadcase::LowestTemperature].Flags;
    // Sets or clears only the `Active` bit; every other load-case flag bit is kept.
    flags = LowestTemperatureApplies(data) ? (flags | lcflags::Active) : (flags & ~lcflags::Active);
}

std::vector<bool> EnabledPages(const TData& data)
{
    std::vector<bool> enabled;
    enabled.reserve(Pages.size());
    // One entry per table row, in table order, so element i belongs to page i.
    for (const TA131PageInfo& page : Pages) enabled.push_back(PageEnabled(page, data));
    return enabled;
}

std::string A131Caption(int page)
{
    std::string caption(t::Title);
    caption += " - ";
    caption += t::PageWord;
    caption += ' ';
    // Pages count from 0 internally but are shown from 1: page 0 gives "... 1".
    caption += std::to_string(page + 1);
    return caption;
}

std::optional<TLinkTarget> FrameOfField(std::string_view field)
{
    // Exact, case-sensitive comparison against the four table fields; a name not found gives
    // nullopt.
    for (const TFrameOfField& entry : LinkFrames)
        if (entry.Field == field) return entry.Target;
    return std::nullopt;
}

// "TSZN" also appears in the clarifier's messages, where the sludge concentration is a
// consequence, not an input to change: there the link is inert.
std::optional<TLinkTarget> ResolveMessageLink(std::string_view link, int activePage)
{
    // These two links resolve on every page, whatever `activePage` is.
    if (link == "QZN" || link == "VBB") return FrameOfField(link);
    if (link == "TSZN" && activePage == VolumePage) return FrameOfField(link);
    return std::nullopt;
}

int GoalsNotebookPage(std::uint8_t rz)
{
    const int goals = ((rz & rz::CarbonRemoval) ? 1 : 0) + ((rz & rz::Nitrification) ? 1 : 0) +
                      ((rz & rz::Denitrification) ? 1 : 0);
    // Counts the three goal bits and subtracts one: carbon removal alone gives 0, with
    // nitrification 1. No bits give -1, clamped to 0, and all three give 2.
    return std::clamp(goals - 1, 0, 2);
}

bool PageMenuOffers(int page, TPageMenuEntry entry)
{
    const TA131PageInfo* info = PageAt(page);
    // Searches only `Menu`, never `FrameMenu`. Since every table row's `Menu` is `JournalOnly` or
    // `TransferAndJournal`, `EvaluatePeakFactors` is never reported as offered.
    return info && std::ranges::find(info->Menu, entry) != info->Menu.end();
}

}  // namespace tolvar
