// Notes (".gdx") from anywhere: any bytes read without fault, and what was read, once written,
// reads back complete and writes the same again.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "data/rtf.h"

using namespace tolvar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TRtfReadResult first = ReadRtf(fuzz::AsText(data, size));
    const std::string written = WriteRtf(first.Document);
    const TRtfReadResult again = ReadRtf(written);
    fuzz::Require(again.Status == TRtfStatus::Complete);
    fuzz::Require(WriteRtf(again.Document) == written);
    return 0;
}
