#pragma once
// A notice that stands above a result page, whatever its template writes.
#include <string>
#include <string_view>

namespace tolvar {

// `page` with `notice` first: in HTML red and bold, right after the opening body tag (at the
// start when there is none); in text as its own paragraph.
std::string WithNotice(const std::string& page, std::string_view notice, bool html);

}  // namespace tolvar
