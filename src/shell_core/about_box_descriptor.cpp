/*
 * Reads an update descriptor of key=value lines into a version and a download address. It also
 * compares dotted version numbers and builds the about box's version text.
 */
#include "shell_core/about_box_descriptor.h"

#include <algorithm>
#include <charconv>

#include "platform/ascii_case.h"
#include "platform/text_format.h"
#include "platform/trim.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

// The download is handed to the browser; nothing else that a server sends is opened.
bool IsWebAddress(std::string_view text)
{
    const std::string lower = LowerAscii(text);
    return lower.starts_with("https://") || lower.starts_with("http://");
}

}  // namespace

// Accepts only non-empty runs of digits that fit in an int, separated by dots. For example, "
// 4.2.10 " gives {4, 2, 10}, while "4..2", "4.2." and "4.x" give nothing.
std::optional<std::vector<int>> ParseVersion(std::string_view text)
{
    text = TrimBlanks(text);
    std::vector<int> numbers;
    while (true) {
        const std::size_t dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        int number = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        if (part.empty() || error != std::errc{} || end != part.data() + part.size() || number < 0)
            return std::nullopt;
        numbers.push_back(number);
        if (dot == std::string_view::npos) return numbers;
        text.remove_prefix(dot + 1);
    }
}

// Lines without "=" are skipped, and keys match in any case. A later Version line replaces an
// earlier one, even with an invalid value, and a result without a valid version is nothing. A
// Download value is kept only when it is a web address.
std::optional<TUpdateDescriptor> ParseUpdateDescriptor(std::string_view text)
{
    std::optional<std::vector<int>> version;
    TUpdateDescriptor descriptor;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = TrimBlanks(line.substr(0, equals));
        const std::string_view value = TrimBlanks(line.substr(equals + 1));
        if (SameTextAscii(key, "Version")) version = ParseVersion(value);
        else if (SameTextAscii(key, "Download") && IsWebAddress(value))
            descriptor.Download = std::string(value);
    }
    if (!version) return std::nullopt;
    descriptor.Version = std::move(*version);
    return descriptor;
}

// Missing parts count as zero and the first differing part decides, so 4.2 and 4.2.0 are equal and
// 4.2.1 is newer than 4.2.
bool IsNewerVersion(const std::vector<int>& available, const std::vector<int>& current)
{
    const std::size_t parts = std::max(available.size(), current.size());
    for (std::size_t i = 0; i < parts; ++i) {
        const int a = i < available.size() ? available[i] : 0;
        const int c = i < current.size() ? current[i] : 0;
        if (a != c) return a > c;
    }
    return false;
}

std::string_view ProgramVersionNumber()
{
    const std::string_view text = texts::data::ProgramVersion;
    // Takes the last blank-separated word. With no blank, npos + 1 wraps to 0 and the whole text
    // is returned.
    return text.substr(text.rfind(' ') + 1);
}

// An empty module version gives the program's own version text. One that already starts with
// "version", in any case, is used as it stands; any other is formatted into the version line.
std::string AboutVersionText(std::string_view moduleVersion)
{
    moduleVersion = TrimBlanks(moduleVersion);
    if (moduleVersion.empty()) return std::string(texts::data::ProgramVersion);
    if (LowerAscii(moduleVersion).starts_with("version")) return std::string(moduleVersion);
    return FormatText(texts::about::VersionLine, {moduleVersion});
}

}  // namespace tolvar
