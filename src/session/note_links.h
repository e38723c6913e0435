#pragma once
// Links in the notes' text: shown and opened as links, kept as plain text in the file.
#include <string>
#include <string_view>
#include <vector>

namespace tolvar {

struct TTextPiece {
    std::string Text;
    bool Link = false;

    bool operator==(const TTextPiece&) const = default;
};

// The text cut into plain pieces and links. A link starts with "file://", "http://",
// "https://", "mailto:" or "www." (ASCII case ignored); a "file://" link runs to the end of
// the text, since paths hold blanks, the others to the next blank.
std::vector<TTextPiece> SplitLinks(std::string_view text);

// The line that a file dropped on the notes adds: "file://" and its full path.
std::string FileLink(std::string_view path);

}  // namespace tolvar
