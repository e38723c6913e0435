// The template catalogue: whatever a file holds, the entries read from it are written and read
// back as the same number of entries, and once written they stay as they are.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/codec.h"
#include "report/template_catalogue.h"

using namespace tolvar;

namespace {

// Read back without the encoding guess, which may take a Windows-1252 text for UTF-8.
TTemplateList ReadBack(const std::string& written)
{
    return ParseTemplateList(Win1252ToUtf8(written));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TTemplateList read = ParseTemplateList(DecodeText(fuzz::AsText(data, size)));
    const TTemplateList written = ReadBack(FormatTemplateList(read));
    fuzz::Require(written.size() == read.size());
    const std::string again = FormatTemplateList(written);
    fuzz::Require(ReadBack(again) == written);
    fuzz::Require(ParseTemplateList(DecodeText(again)).size() == written.size());
    return 0;
}
