#pragma once
// Text files that may have been written with either encoding (see DecodeText), read whole and
// split into lines.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvar {

// The whole file as UTF-8, or nothing when it cannot be read.
std::optional<std::string> ReadTextFile(const std::string& path);

// Lines ended by LF; a CR before the LF is dropped. A last line without LF counts; a text ending
// in LF has no empty line after it.
std::vector<std::string> SplitLines(std::string_view text);
// The same lines as views into `text`.
std::vector<std::string_view> SplitLineViews(std::string_view text);

}  // namespace tolvar
