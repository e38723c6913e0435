#include <gtest/gtest.h>

#include <set>

#include "session/a131_pages.h"

using namespace tolvar;

namespace {

std::set<int> Range(int first, int last)
{
    std::set<int> pages;
    for (int p = first; p <= last; ++p) pages.insert(p);
    return pages;
}

std::set<int> Union(std::initializer_list<std::set<int>> parts)
{
    std::set<int> all;
    for (const auto& part : parts) all.insert(part.begin(), part.end());
    return all;
}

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
        std::set<int> ActiveCases;  // among 1 to 6, before the update
        std::set<int> Expected;
        bool LowestTemperatureActive;  // load case 1 afterwards
    };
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
        TData data{};
        data.F.Modus = c.Modus;
        data.F.RZ = c.RZ;
        for (const int lc : c.ActiveCases) data.L[lc].Flags = lcflags::Active | lcflags::DailyLoads;
        EXPECT_EQ(EnabledSet(UpdateEnabledPages(data)), c.Expected)
            << "Modus " << int(c.Modus) << " RZ " << int(c.RZ);
        EXPECT_EQ(IsActive(data.L[1]), c.LowestTemperatureActive)
            << "Modus " << int(c.Modus) << " RZ " << int(c.RZ);
        EXPECT_TRUE(c.ActiveCases.count(1) == 0 || (data.L[1].Flags & lcflags::DailyLoads))
            << "only the active bit of load case 1 changes";
    }
}

TEST(A131Pages, TableAndLoadCasesOfThePages)
{
    const auto& pages = A131Pages();
    for (int i = 0; i < A131PageCount; ++i) {
        EXPECT_EQ(pages[static_cast<std::size_t>(i)].Index, i);
        EXPECT_EQ(pages[static_cast<std::size_t>(i)].Name,
                  (i < 10 ? "Page0" : "Page") + std::to_string(i));
    }
    EXPECT_EQ(pages[1].Title, "Größenklasse und Verfahrensspezifikation");
    EXPECT_EQ(pages[26].Title, "Säurekapazität");
    const int loadCases[A131PageCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 3, 3,
                                          2, 2, 4, 4, 5, 5, 6, 6, 0, 0, 0, 0, 0};
    for (int i = 0; i < A131PageCount; ++i) EXPECT_EQ(PageLoadCase(i), loadCases[i]) << i;
    EXPECT_EQ(PageLoadCase(27), 0);
    EXPECT_EQ(PageLoadCase(-1), 0);
}

TEST(A131Pages, CaptionCountsPagesFromOne)
{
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
    EXPECT_EQ(FrameOfField("VDV")->Frame, "VarVDV");
    EXPECT_EQ(FrameOfField("VDV")->Page, 7);
    EXPECT_FALSE(FrameOfField("Vdv"));
}

TEST(A131Pages, GoalsNotebookPageStaysWithinItsThreePages)
{
    const std::pair<std::uint8_t, int> cases[] = {
        {0, 0}, {1, 0}, {3, 1}, {7, 1}, {19, 2}, {23, 2}, {17, 1}, {16, 0}, {2, 0}, {0xFF, 2},
    };
    for (const auto& [rzBits, page] : cases) EXPECT_EQ(GoalsNotebookPage(rzBits), page) << int(rzBits);
}

TEST(A131Pages, TransferFromDesignCaseOnLoadPagesOnly)
{
    std::set<int> offered;
    for (int p = 0; p < A131PageCount; ++p)
        if (OffersTransferFromDesignCase(p)) offered.insert(p);
    EXPECT_EQ(offered, (std::set<int>{6, 10, 12, 14, 16, 18, 20}));
}
