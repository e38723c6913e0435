/*
 * Checks the page helpers on a list of enabled flags. The next or previous enabled page skips
 * disabled ones and gives nullopt when none is left. The active range spans the first to the last
 * enabled page. Command codes equal each word's index; "checktopics" matches, but a trailing
 * semicolon does not.
 */
#include <gtest/gtest.h>

#include "session/module_command.h"
#include "session/page_navigation.h"

using namespace tolvar;

TEST(PageNavigation, NearestEnabledPageInEitherDirection)
{
    const std::vector<bool> enabled = {true, true, true, false, false, false, true};
    EXPECT_EQ(NextEnabledPage(enabled, 2), 6);
    EXPECT_EQ(PreviousEnabledPage(enabled, 6), 2);
    EXPECT_EQ(NextEnabledPage(enabled, 6), std::nullopt);
    EXPECT_EQ(PreviousEnabledPage(enabled, 0), std::nullopt);
    EXPECT_EQ(NextEnabledPage({false, false}, 0), std::nullopt);

    const TPageRange range = ActivePageRange({false, true, false, true, false});
    EXPECT_EQ(range.FirstActivePage, 1);
    EXPECT_EQ(range.LastActivePage, 3);
}

TEST(ModuleCommands, CodesFollowTheWordOrder)
{
    for (std::size_t code = 0; code < CommandWords.size(); ++code)
        EXPECT_EQ(FindCommand(CommandWords[code]), static_cast<TModuleCommand>(code));
    EXPECT_EQ(FindCommand("checktopics"), TModuleCommand::CheckTopics);
    EXPECT_EQ(FindCommand("CHECKTOPICS;"), std::nullopt);
}
