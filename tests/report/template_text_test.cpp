#include <gtest/gtest.h>

#include <string>

#include "report/template_text.h"

using namespace tolvar;

// The search runs eight bytes at a time: either character must be found at every offset
// within and across those words, among bytes with the high bit set too, and from any start.
TEST(TemplateText, FindEitherAtEveryOffset)
{
    for (const char filler : {'a', '\xC3'}) {
        for (std::size_t size = 0; size <= 20; ++size) {
            for (std::size_t at = 0; at <= size; ++at) {
                for (const char target : {'$', '|'}) {
                    std::string text(size, filler);
                    if (at < size) text[at] = target;
                    for (std::size_t from = 0; from <= size; ++from) {
                        const std::size_t expected = at >= from ? at : size;
                        EXPECT_EQ(FindEither(text, '$', '|', from), expected)
                            << "size " << size << ", at " << at << ", from " << from;
                    }
                }
            }
        }
    }
    EXPECT_EQ(FindEither("abc", '$', '|', 7), 3u);
}
