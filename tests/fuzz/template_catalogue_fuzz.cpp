// The template catalogue: whatever a file holds, it is refused or the entries read from it are
// written and read back as the same number of entries, and once written they stay as they are.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/codec.h"
#include "platform/error.h"
#include "report/template_catalogue.h"

using namespace tolvar;

namespace {

const std::string kFile = "Templates.csv";

// What the catalogue writes is UTF-8 with its mark and reads back as it stands.
TTemplateList ReadBack(const std::string& written)
{
    const std::string text = DecodeText(written);
    fuzz::Require("\xEF\xBB\xBF" + text == written);
    return ParseTemplateList(text, kFile);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TTemplateList read;
    try {
        read = ParseTemplateList(DecodeText(fuzz::AsText(data, size)), kFile);
    } catch (const EUserError&) {
        return 0;  // no catalogue, told as such
    }
    const TTemplateList written = ReadBack(FormatTemplateList(read));
    fuzz::Require(written.size() == read.size());
    const std::string again = FormatTemplateList(written);
    fuzz::Require(ReadBack(again) == written);
    return 0;
}
