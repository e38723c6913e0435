#pragma once
// The output of an ".rtf" screen template as HTML for the result view.
#include <string>
#include <string_view>

namespace tolvar {

// One paragraph per RTF paragraph, bold and italic kept, text escaped; text that is not RTF
// is shown as it stands.
std::string RtfToHtml(std::string_view rtf);

}  // namespace tolvar
