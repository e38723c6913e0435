// The text codecs over any bytes: Windows-1252 survives the trip through UTF-8, valid UTF-8
// survives the trip through code points, and what they make of any bytes is valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/codec.h"

using namespace tolvar;

namespace {

bool Within(std::string_view part, std::string_view whole)
{
    return part.empty() ||
           (part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::AsText(data, size);
    const bool valid = IsValidUtf8(bytes);

    const std::string fromWin1252 = Win1252ToUtf8(bytes);
    fuzz::Require(IsValidUtf8(fromWin1252));
    fuzz::Require(Utf8ToWin1252(fromWin1252) == bytes);
    fuzz::Require(Utf8Length(fromWin1252) == bytes.size());

    fuzz::Require(IsValidUtf8(DecodeText(bytes)));
    const std::u32string codePoints = Utf8ToUtf32(bytes);
    fuzz::Require(codePoints.size() == Utf8Length(bytes));
    if (valid) fuzz::Require(Utf32ToUtf8(codePoints) == bytes);
    Utf8ToWin1252(bytes);

    const std::size_t length = codePoints.size();
    for (const std::size_t first : {std::size_t{0}, std::size_t{1}, length / 2, length, length + 1}) {
        for (const std::size_t count : {std::size_t{0}, std::size_t{1}, length, std::string_view::npos}) {
            const std::string_view part = SubChars(bytes, first, count);
            fuzz::Require(Within(part, bytes));
            if (valid) fuzz::Require(IsValidUtf8(part));
        }
    }
    return 0;
}
