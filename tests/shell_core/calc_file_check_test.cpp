/*
 * Checks that CalcFileExtensionPosition gives 1 when the name's own extension is a
 * case-insensitive start of gde, even a bare dot, and that IsCalcFileMagic accepts exactly the
 * bytes 1, 2 and 241.
 */
#include <gtest/gtest.h>

#include "shell_core/calc_file_check.h"

using namespace tolvar;

namespace {

TEST(CalcFileCheck, ExtensionWithinGdeAndFirstByte)
{
    struct TCase {
        const char* Name;
        int Position;
    };
    for (const TCase& c : {TCase{"/a/x.gde", 1}, TCase{"X.GDE", 1}, TCase{"x.gd", 1},
                           TCase{"x.g", 1}, TCase{"x.", 1}, TCase{"x.txt", 0},
                           TCase{"x", 0}, TCase{"/a.gde/x", 0}, TCase{"x.gdex", 0}})
        EXPECT_EQ(CalcFileExtensionPosition(c.Name), c.Position) << c.Name;
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(IsCalcFileMagic(static_cast<unsigned char>(b)), b == 1 || b == 2 || b == 241) << b;
}

}  // namespace
