#include <gtest/gtest.h>

#include <string>

#include "shell_core/file_name_parts.h"

using namespace tolvar;

namespace {

// A dot in a folder name is no extension, and the short cut ends at the name's first dot.
TEST(FileNameParts, FolderNameExtensionAndModuleShortCut)
{
    struct TCase {
        std::string File, Folder, Name, Extension, ShortCut, Upper;
    };
    const TCase cases[] = {
        {"/opt/tolvar/a131.mtx", "/opt/tolvar/", "a131.mtx", ".mtx", "A131", ".MTX"},
        {"/opt/v4.0/A131", "/opt/v4.0/", "A131", "", "A131", ""},
        {"/m/libbsb.so.4", "/m/", "libbsb.so.4", ".4", "LIBBSB", ".4"},
        {"Mod.So", "", "Mod.So", ".So", "MOD", ".SO"},
        {"/m/.hidden", "/m/", ".hidden", ".hidden", "", ".HIDDEN"},
        {"/m/", "/m/", "", "", "", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.File);
        EXPECT_EQ(FolderOf(c.File), c.Folder);
        EXPECT_EQ(NameOf(c.File), c.Name);
        EXPECT_EQ(ExtensionOf(c.File), c.Extension);
        EXPECT_EQ(ModuleShortCut(c.File), c.ShortCut);
        EXPECT_EQ(UpperExtension(c.File), c.Upper);
    }
}

}  // namespace
