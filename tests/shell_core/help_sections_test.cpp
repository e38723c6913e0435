/*
 * Checks that the help section each window names opens a page of the shipped help, and that any
 * anchor after '#' exists as an id in that page.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/file_bytes.h"
#include "platform/file_io.h"
#include "shell_core/help_sections.h"

using namespace tolvar;
namespace fs = std::filesystem;

namespace {

// The help folder is the parent of TOLVAR_TEMPLATES plus help.
const fs::path ShippedHelp = fs::path(TOLVAR_TEMPLATES).parent_path() / "help";

}  // namespace

// Each window that has help opens a section that the shipped help holds.
TEST(HelpSections, EveryWindowsSectionIsInTheShippedHelp)
{
    for (const char* window : {"MainForm", "MainDlg", "A131Par", "DlgTpl2", "DlgPath", "DlgBel", "DlgVerd"}) {
        SCOPED_TRACE(window);
        const std::string section = HelpSection(window);
        EXPECT_NE(section, HelpStart);
        const auto page = test::ReadFileBytes((ShippedHelp / HelpSectionFile(section)).string());
        ASSERT_TRUE(page) << section;
        // Only a section with a fragment is checked for its anchor, which is searched as the
        // literal text id="name".
        if (const std::size_t hash = section.find('#'); hash != std::string::npos) {
            EXPECT_NE(page->find("id=\"" + section.substr(hash + 1) + "\""), std::string::npos) << section;
        }
    }
    EXPECT_EQ(HelpSection("FrmInfo"), HelpStart);
    EXPECT_EQ(HelpSectionFile("kataloge.html#belueftung"), "kataloge.html");
    EXPECT_EQ(HelpSectionFile("index.html"), "index.html");
}
