#pragma once
// The update descriptor that the about box fetches: a text of "key=value" lines naming the
// newest version ("Version=4.1") and where to get it ("Download=https://..."). Other lines are
// ignored. Window-free.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvar {

struct TUpdateDescriptor {
    std::vector<int> Version;  // the numbers between the dots
    std::string Download;      // an http or https address; empty for anything else
};

// Nothing when the text names no version, or one that is not numbers separated by dots.
std::optional<TUpdateDescriptor> ParseUpdateDescriptor(std::string_view text);

// "4.0.2" as {4, 0, 2}; nothing for anything else.
std::optional<std::vector<int>> ParseVersion(std::string_view text);

// Missing parts count as 0: 4.1 is newer than 4.0.9, and 4.0 is not newer than 4.
bool IsNewerVersion(const std::vector<int>& available, const std::vector<int>& current);

// The number of the program's own version ("4.0").
std::string_view ProgramVersionNumber();

// The version line of the about box: the module file's version when it names one.
std::string AboutVersionText(std::string_view moduleVersion);

}  // namespace tolvar
