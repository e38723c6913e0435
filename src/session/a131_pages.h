#pragma once
// The 27 pages of the A 131 input dialog as data, and the rules that depend only on the
// working copy: which pages are enabled, which load case a page shows, the caption, and where
// a link in a page's message lines leads. Window-free.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/record.h"

namespace tolvar {

inline constexpr int A131PageCount = 27;

// When a page is enabled. The load-case rules read the active flag of the page's load case.
enum class TPageEnable {
    Always,
    Clarifier,        // scope has the secondary clarifier
    Tank,             // scope has the activated-sludge tank
    TankAndCase,      // tank, and the page's load case active
    Aeration,         // scope has the aeration
    AerationAndCase,  // aeration, and the page's load case active
};

// An entry of a page's menus. The page area's context menu holds the first two, in this
// order, and greys those the shown page does not offer.
enum class TPageMenuEntry {
    TransferFromDesignCase,  // the design case's inflow into the shown load case
    EvaluateJournal,         // the operating journal for the shown load case
    EvaluatePeakFactors,     // announced on some load pages, not available: always greyed
};
inline constexpr std::array<TPageMenuEntry, 2> PageMenuEntries = {
    TPageMenuEntry::TransferFromDesignCase, TPageMenuEntry::EvaluateJournal};

struct TA131PageInfo {
    int Index;
    std::string_view Name;     // object name of the page
    std::string_view Title;    // label at the top of the page
    int HelpContext;           // 0: none
    int LoadCase;
    TPageEnable Enable;
    std::string_view InfoKey;  // entry of the info window that F1 and "?" open
    std::string_view Topics;   // topic codes of the page's messages, ";"-separated
    std::span<const TPageMenuEntry> Menu;  // what the page's context menu offers
    // The "≡" menu of a load page, in order; empty on the other pages. It leaves out what
    // makes no sense for the page's own frame: the transfer on the design case's page, the
    // journal on the special cases' pages (the evaluation does not describe them).
    std::span<const TPageMenuEntry> FrameMenu;
};

const std::array<TA131PageInfo, A131PageCount>& A131Pages();

// The load case whose data a page shows; 0 outside the pages.
int PageLoadCase(int page);
// The info entry for a page; the overview outside the pages.
std::string_view PageInfoKey(int page);
// The topic codes of a page's messages for the working copy: the table's, except on the
// clarifier's geometry page, whose follow the tank type; none outside the pages.
std::string_view PageTopics(const TData& data, int page);

// With the tank in scope, load case 1 (lowest temperature) is made active exactly when the
// goals are carbon removal with nitrification and nothing of the low four bits else, and
// inactive otherwise; without the tank its flag is kept. Only that flag changes.
void ApplyLowestTemperatureCase(TData& data);

// The enabled pages for the working copy, from its scope and the active flags of its cases.
std::vector<bool> EnabledPages(const TData& data);

// Carbon removal and nitrification without stabilisation: the lowest temperature matters.
bool LowestTemperatureApplies(const TData& data);

// "Berechnung nach ZEV A-131 - Seite N", N counted from 1.
std::string A131Caption(int page);

// Where a link in the message lines of `activePage` leads: the page and the input frame.
struct TLinkTarget {
    int Page;
    std::string_view Frame;
};
std::optional<TLinkTarget> ResolveMessageLink(std::string_view link, int activePage);

// The input frame and its page for a field name that message links use ("TSZN", "QZN",
// "VBB", "VDV"); case-sensitive.
std::optional<TLinkTarget> FrameOfField(std::string_view field);

// The page of the nitrogen balance notebook for the treatment goals: 0 carbon removal only,
// 1 with nitrification, 2 with denitrification as well; a record with fewer or more goal bits
// than the dialog writes still selects one of the three.
int GoalsNotebookPage(std::uint8_t rz);

// Whether the context menu of `page` offers `entry`; nothing outside the pages.
bool PageMenuOffers(int page, TPageMenuEntry entry);

}  // namespace tolvar
