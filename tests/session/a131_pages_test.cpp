/*
 * Tests the page table of the A-131 calculation and the queries built on it. These cover which
 * pages are enabled, each page's title, help context, load case, info key, topics and menus, the
 * caption, where message links lead, and which goals page is shown. Each case starts from a zeroed
 * TData with only scope, goals and load case flags set. ApplyLowestTemperatureCase must run before
 * EnabledPages for load case 1 to count, since the query only reads the flags. Page sets are
 * compared as sets of indices.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/info_table.h"
#include "session/a131_pages.h"

using namespace tolvar;

namespace {

// Pages first to last inclusive; a first page greater than the last gives an empty set.
std::set<int> Range(int first, int last)
{
    std::set<int> pages;
    for (int p = first; p <= last; ++p) pages.insert(p);
    return pages;
}

// Overlapping parts count each page once.
std::set<int> Union(std::initializer_list<std::set<int>> parts)
{
    std::set<int> all;
    for (const auto& part : parts) all.insert(part.begin(), part.end());
    return all;
}

// For example, the flags {true, false, true} give {0, 2}.
std::set<int> EnabledSet(const std::vector<bool>& enabled)
{
    std::set<int> pages;
    for (std::size_t i = 0; i < enabled.size(); ++i)
        if (enabled[i]) pages.insert(static_cast<int>(i));
    return pages;
}

}  // namespace

TEST(A131Pages, EnabledPagesFollowScopeGoalsAndActiveCases)
{
    struct TCase {
        std::uint8_t Modus, RZ;
        std::set<int> ActiveCases;  // among 1 to 6, before the lowest temperature is applied
        std::set<int> Expected;
        bool LowestTemperatureActive;  // load case 1 afterwards
    };
    // {8, 3, {}} makes load case 1 active and so enables pages 10 and 11, whose load case is 1.
    // {8, 7, {1}} leaves case 1 inactive although it was set, and those two pages drop out.
    const TCase cases[] = {
        // Clarifier only: load case 1 keeps its flag, whatever the goals.
        {4, 7, {1}, Range(0, 5), true},
        {4, 3, {}, Range(0, 5), false},
        {8, 3, {}, Union({Range(0, 2), Range(6, 11), {22, 26}}), true},
        {8, 19, {}, Union({Range(0, 2), Range(6, 11), {22, 26}}), true},
        {8, 7, {1}, Union({Range(0, 2), Range(6, 9), {22, 26}}), false},
        {24, 7, {5}, Union({Range(0, 2), Range(6, 9), {18, 19}, Range(22, 26)}), false},
        // Cases 2 and 3 need the tank, cases 4 to 6 the aeration; their order in the
        // page table puts case 3 before case 2.
        {8, 1, {2, 3, 4}, Union({Range(0, 2), Range(6, 9), Range(12, 15), {22, 26}}), false},
        {28, 3, {4, 6}, Union({Range(0, 11), Range(16, 17), Range(20, 26)}), true},
        {0, 3, {1, 2, 3, 4, 5, 6}, Range(0, 2), true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("Modus " + std::to_string(c.Modus) + " RZ " + std::to_string(c.RZ));
        TData data{};
        data.F.Modus = c.Modus;
        data.F.RZ = c.RZ;
        // Load cases are indexed by number, so L[0] is never set here.
        for (const int lc : c.ActiveCases) data.L[lc].Flags = lcflags::Active | lcflags::DailyLoads;
        // Taking a copy first lets the check below confirm that only the active bit of load case 1
        // changes.
        const TData before = data;
        ApplyLowestTemperatureCase(data);
        EXPECT_EQ(IsActive(data.L[1]), c.LowestTemperatureActive);
        EXPECT_EQ(data.L[1].Flags & ~lcflags::Active, before.L[1].Flags & ~lcflags::Active)
            << "only the active bit of load case 1 changes";
        EXPECT_EQ(EnabledSet(EnabledPages(data)), c.Expected);
    }
}

// The query reads the flags as they are: asking leaves case 1 to the operation.
TEST(A131Pages, EnabledPagesReadCaseOneAsItIs)
{
    TData data{};
    data.F.Modus = modus::Tank;
    data.F.RZ = rz::CarbonRemoval | rz::Nitrification;
    // With no case flags, EnabledPages alone leaves pages 10 and 11 off and case 1 inactive;
    // applying the operation adds exactly those two pages.
    EXPECT_EQ(EnabledSet(EnabledPages(data)), Union({Range(0, 2), Range(6, 9), {22, 26}}));
    EXPECT_FALSE(IsActive(data.L[1]));
    ApplyLowestTemperatureCase(data);
    EXPECT_EQ(EnabledSet(EnabledPages(data)), Union({Range(0, 2), Range(6, 11), {22, 26}}));
}

// The pages as designed: title, help context (0: none), load case, when enabled, the info
// entry that F1 and "?" open, the message topics, what the page area's context menu offers,
// and the "≡" menu of the load pages. Page 4's topics follow the tank type and are not in the table.
TEST(A131Pages, TheTableHoldsTheDesignedPages)
{
    using E = TPageEnable;
    using M = std::vector<TPageMenuEntry>;
    using enum TPageMenuEntry;
    const M load = {TransferFromDesignCase, EvaluateJournal};
    const M other = {EvaluateJournal};
    // The "≡" menus of the load pages: no transfer into the design case itself, no journal
    // for the special cases, which the evaluation does not describe.
    const M design = {EvaluateJournal, EvaluatePeakFactors};
    const M full = {TransferFromDesignCase, EvaluateJournal, EvaluatePeakFactors};
    const M special = {TransferFromDesignCase};
    // There is one row per page in index order. FrameMenu stays empty unless a row gives it, and
    // only the load pages do.
    const struct {
        std::string_view Title;
        int HelpContext;
        int LoadCase;
        TPageEnable Enable;
        std::string_view InfoKey, Topics;
        M Menu;
        M FrameMenu = {};
    } designed[A131PageCount] = {
        {"Allgemeines", 1100, 0, E::Always, "Home", "", other},
        {"Größenklasse und Verfahrensspezifikation", 1200, 0, E::Always, "GKRZ", "RZ", other},
        {"Berechnungsumfang, Lastfälle", 1300, 0, E::Always, "Home", "LF", other},
        {"Rücklaufschlamm und Schlammtrockensubstanz", 1800, 0, E::Clarifier, "RSTS", "TE", other},
        {"Nachklärung - Beckengeometrie", 1900, 0, E::Clarifier, "BemNK", "", other},
        {"Nachklärung - Einlaufbauwerk", 2100, 0, E::Clarifier, "EinlNK", "ENB", other},
        {"Belastung (Bemessungslastfall)", 1400, 0, E::Tank, "Home", "ZB;T", load, design},
        {"Stickstoffbilanz (Bemessungslastfall)", 2300, 0, E::Tank, "Home", "NV;RF", other},
        {"Phosphorelimination (Bemessungslastfall)", 2400, 0, E::Tank, "PElim", "PV", other},
        {"Volumen", 2500, 0, E::Tank, "BemBB", "TTS", other},
        {"Belastung (Lastfall tiefste Temperatur)", 0, 1, E::TankAndCase, "Home", "ZB;T1;T", load, full},
        {"Betrieb bei tiefster Temperatur", 2600, 1, E::TankAndCase, "Home", "TTS", other},
        {"Belastung (Sonderlastfall)", 1700, 3, E::TankAndCase, "Home", "ZB;T", load, special},
        {"Sonderlastfall", 2800, 3, E::TankAndCase, "Home", "TTS;NV;PV", other},
        {"Belastung (Lastfall höchste Temperatur)", 1600, 2, E::TankAndCase, "LastAer", "ZB;T2;T", load, full},
        {"Betrieb bei höchster Temperatur", 2700, 2, E::TankAndCase, "LastAer", "TTS;NV", other},
        {"Lastfall mittlerer Sauerstoffbedarf", 0, 4, E::AerationAndCase, "LastAer", "ZB;T", load, load},
        {"Lastfall mittlerer Sauerstoffbedarf", 0, 4, E::AerationAndCase, "LastAer", "TTS;NV;PV", other},
        {"Lastfall minimaler Sauerstoffbedarf", 0, 5, E::AerationAndCase, "LastAer", "ZB;T", load, load},
        {"Lastfall minimaler Sauerstoffbedarf", 0, 5, E::AerationAndCase, "LastAer", "TTS;NV;PV", other},
        {"Sonderlastfall Belüftung", 0, 6, E::AerationAndCase, "Home", "ZB;T", load, special},
        {"Sonderlastfall Belüftung", 0, 6, E::AerationAndCase, "Home", "TTS;NV;PV", other},
        {"Sauerstoffbedarf", 2900, 0, E::Tank, "Home", "", other},
        {"Sauerstoffeintrag", 0, 0, E::Aeration, "Home", "", other},
        {"Belüftungssystem", 0, 0, E::Aeration, "Home", "", other},
        {"Luftmenge und Gebläse", 0, 0, E::Aeration, "QLuft", "SOTR", other},
        {"Säurekapazität", 3000, 0, E::Tank, "Home", "PH", other},
    };
    const auto& pages = A131Pages();
    const TData data{};
    for (int i = 0; i < A131PageCount; ++i) {
        SCOPED_TRACE("page " + std::to_string(i));
        const TA131PageInfo& page = pages[static_cast<std::size_t>(i)];
        const auto& d = designed[i];
        EXPECT_EQ(page.Index, i);
        // Names are zero-padded to two digits, so page 3 is Page03 and page 12 is Page12.
        EXPECT_EQ(page.Name, (i < 10 ? "Page0" : "Page") + std::to_string(i));
        EXPECT_EQ(page.Title, d.Title);
        EXPECT_EQ(page.HelpContext, d.HelpContext);
        EXPECT_EQ(page.LoadCase, d.LoadCase);
        // The lookups by index must agree with the table's own fields.
        EXPECT_EQ(PageLoadCase(i), d.LoadCase);
        EXPECT_EQ(page.Enable, d.Enable);
        EXPECT_EQ(page.InfoKey, d.InfoKey);
        EXPECT_EQ(PageInfoKey(i), d.InfoKey);
        EXPECT_EQ(page.Topics, d.Topics);
        // Page 4's Topics field is still checked above; only the data-dependent query is skipped.
        if (i != 4) {
            EXPECT_EQ(PageTopics(data, i), d.Topics);
        }
        EXPECT_EQ(M(page.Menu.begin(), page.Menu.end()), d.Menu);
        // An entry is offered exactly when it appears once in the page's context menu.
        for (const TPageMenuEntry entry : PageMenuEntries)
            EXPECT_EQ(PageMenuOffers(i, entry), std::ranges::count(d.Menu, entry) == 1);
        EXPECT_EQ(M(page.FrameMenu.begin(), page.FrameMenu.end()), d.FrameMenu);
        // Both menus share the dialog's actions, enabled by the context menu's entries.
        for (const TPageMenuEntry entry : page.FrameMenu)
            EXPECT_EQ(PageMenuOffers(i, entry), entry != EvaluatePeakFactors);
    }
    // Indices just outside the table fall back to load case 0, the Home key, no topics and no menu
    // entries.
    for (const int outside : {-1, A131PageCount}) {
        EXPECT_EQ(PageLoadCase(outside), 0);
        EXPECT_EQ(PageInfoKey(outside), "Home");
        EXPECT_EQ(PageTopics(data, outside), "");
        for (const TPageMenuEntry entry : PageMenuEntries)
            EXPECT_FALSE(PageMenuOffers(outside, entry));
    }
}

// An info key without its text would leave the info window where it was.
TEST(A131Pages, EveryInfoKeyHasItsText)
{
    TDataSet table("dInfo", InfoFields());
    LoadInfoTable(table, std::string(TOLVAR_TEMPLATES) + "/" + std::string(InfoFileName));
    TInfoNavigator info(table);
    for (const TA131PageInfo& page : A131Pages()) {
        // Checking stops at the first page whose key is not found, since the spelling check after
        // it would then be meaningless.
        ASSERT_TRUE(info.GoTo(page.InfoKey)) << page.Index;
        // The key found must match the page's key character for character.
        EXPECT_EQ(info.Key(), page.InfoKey) << page.Index << ": the key as the file spells it";
    }
}

TEST(A131Pages, CaptionCountsPagesFromOne)
{
    // Index 0 is page 1, and index 26, the last, is page 27.
    EXPECT_EQ(A131Caption(0), "Berechnung nach ZEV A-131 - Seite 1");
    EXPECT_EQ(A131Caption(6), "Berechnung nach ZEV A-131 - Seite 7");
    EXPECT_EQ(A131Caption(26), "Berechnung nach ZEV A-131 - Seite 27");
}

TEST(A131Pages, MessageLinksLeadToTheirInputs)
{
    struct TCase {
        std::string_view Link;
        int Page;
        std::optional<int> TargetPage;
        std::string_view Frame;
    };
    // QZN leads from pages 4 and 25 to page 3. TSZN resolves from page 9 but not from pages 4 or
    // 3. Links are matched with their case, so qzn and the empty link give nothing.
    const TCase cases[] = {
        {"QZN", 4, 3, "VarQZN"},   {"QZN", 25, 3, "VarQZN"}, {"VBB", 22, 9, "VarVBB"},
        {"TSZN", 9, 3, "VarTSZN"}, {"TSZN", 4, {}, ""},      {"TSZN", 3, {}, ""},
        {"VDV", 9, {}, ""},        {"TSBB", 9, {}, ""},      {"qzn", 4, {}, ""},
        {"", 9, {}, ""},
    };
    for (const TCase& c : cases) {
        const auto target = ResolveMessageLink(c.Link, c.Page);
        ASSERT_EQ(target.has_value(), c.TargetPage.has_value()) << c.Link << " on " << c.Page;
        if (!target) continue;
        EXPECT_EQ(target->Page, *c.TargetPage);
        EXPECT_EQ(target->Frame, c.Frame);
    }
    // FrameOfField needs no starting page: it finds VDV on page 7 even though the link from page 9
    // gave nothing.
    EXPECT_EQ(FrameOfField("VDV")->Frame, "VarVDV");
    EXPECT_EQ(FrameOfField("VDV")->Page, 7);
    EXPECT_FALSE(FrameOfField("Vdv"));
}

TEST(A131Pages, GoalsNotebookPageStaysWithinItsThreePages)
{
    // The page is always 0, 1 or 2, even for 0xFF. For example, 3 and 7 give 1, 19 and 23 give 2,
    // 16 gives 0 and 17 gives 1.
    const std::pair<std::uint8_t, int> cases[] = {
        {0, 0}, {1, 0}, {3, 1}, {7, 1}, {19, 2}, {23, 2}, {17, 1}, {16, 0}, {2, 0}, {0xFF, 2},
    };
    for (const auto& [rzBits, page] : cases) EXPECT_EQ(GoalsNotebookPage(rzBits), page) << int(rzBits);
}
