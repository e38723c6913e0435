#pragma once
// The notes' rich text: paragraphs of runs that are bold, italic or plain. Reads what word
// processors and rich-text controls write, keeping the text of everything it does not know;
// writes that subset back as RTF that those programs read.
#include <string>
#include <string_view>
#include <vector>

namespace tolvar {

struct TRtfRun {
    std::string Text;  // UTF-8, without line breaks
    bool Bold = false;
    bool Italic = false;

    bool operator==(const TRtfRun&) const = default;
};

struct TRtfParagraph {
    std::vector<TRtfRun> Runs;

    bool operator==(const TRtfParagraph&) const = default;
    std::string Text() const;
};

// Never without a paragraph: an empty document is one empty paragraph.
struct TRtfDocument {
    std::vector<TRtfParagraph> Paragraphs{1};

    bool operator==(const TRtfDocument&) const = default;
    // The paragraphs' texts joined by "\n".
    std::string Text() const;
};

enum class TRtfStatus {
    Complete,
    Truncated,  // ends inside a group: the text up to the end was read
    NotRtf,     // does not begin with "{\rtf": nothing was read
};

struct TRtfReadResult {
    TRtfDocument Document;
    TRtfStatus Status = TRtfStatus::Complete;
};

// Text outside a control word is Windows-1252, as are "\'xx" escapes; "\uN" is a UTF-16 unit
// (surrogate pairs joined) followed by its fallback characters, which are skipped.
TRtfReadResult ReadRtf(std::string_view rtf);

// Windows-1252 RTF with CR LF after each paragraph mark; characters that Windows-1252 lacks
// as "\uN?". Adjacent runs of the same format are merged.
std::string WriteRtf(const TRtfDocument& document);

// `text` (UTF-8) as the text of an RTF document, in the characters WriteRtf writes: "\", "{"
// and "}" escaped, the rest of Windows-1252 beyond ASCII as "\'xx", other characters as
// "\uN?"; control characters other than the tab are dropped.
std::string EscapeRtf(std::string_view text);

}  // namespace tolvar
