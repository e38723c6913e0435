/*
 * Reads files whole up to a limit the caller names, refuses what is no regular file, decodes the
 * bytes into UTF-8 and splits text into lines. ReadTextFile runs ReadLimitedFile, which calls
 * CheckIsFile, then checks the size the file system reports, then checks the bytes actually read,
 * and passes its bytes to DecodeFileText, which refuses UTF-32 and unmarked UTF-16 before
 * DecodeText decodes the rest.
 */
#include "platform/text_file.h"

#include <filesystem>
#include <system_error>

#include <sys/stat.h>

#include "platform/codec.h"
#include "platform/error.h"
#include "platform/file_io.h"
#include "platform/file_steps.h"
#include "platform/text_format.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

// "4 MB", "64 KB", "100 Bytes": the limits are round numbers of their unit.
std::string SizeText(std::size_t bytes)
{
    constexpr std::size_t kilo = 1024;
    // 4194304 bytes gives the megabyte text with "4", 65536 gives "64 KB", and 1500 is no whole
    // kilobyte count, so it gives "1500 Bytes".
    if (bytes >= kilo * kilo && bytes % (kilo * kilo) == 0)
        return FormatText(texts::data::Megabytes, {std::to_string(bytes / (kilo * kilo))});
    if (bytes >= kilo && bytes % kilo == 0) return std::to_string(bytes / kilo) + " KB";
    return std::to_string(bytes) + " Bytes";
}

}  // namespace

void CheckIsFile(const std::string& path)
{
    struct stat status {};
    // A failing stat, as for a path with nothing there, throws nothing here.
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        throw EUserError(FormatText(texts::data::NotAFileToRead, {path, NodeKind(status.st_mode)}));
}

void CheckFileSize(std::size_t size, std::size_t maxBytes, const std::string& path)
{
    if (size > maxBytes)
        throw EUserError(FormatText(texts::data::FileTooLarge, {path, SizeText(maxBytes)}));
}

std::optional<std::string> ReadLimitedFile(const std::string& path, std::size_t maxBytes)
{
    CheckIsFile(path);
    std::error_code noSize;
    const std::uintmax_t size = std::filesystem::file_size(path, noSize);
    // Without a known size, only the check of the bytes read below guards the limit.
    if (!noSize) CheckFileSize(size, maxBytes, path);
    // One byte more than allowed tells a file that grew meanwhile, without reading the rest.
    std::optional<std::string> bytes = ReadFileHead(path, maxBytes + 1);
    if (bytes) CheckFileSize(bytes->size(), maxBytes, path);
    return bytes;
}

std::string_view DecodeFileText(std::string_view bytes, const std::string& path,
                                std::string& converted, TUnmarkedText unmarked)
{
    if (IsUtf32(bytes)) throw EUserError(FormatText(texts::data::Utf32, {path}));
    if (IsUnmarkedUtf16(bytes)) throw EUserError(FormatText(texts::data::UnmarkedUtf16, {path}));
    return DecodeText(bytes, converted, unmarked);
}

std::optional<std::string> ReadTextFile(const std::string& path, std::size_t maxBytes,
                                       TUnmarkedText unmarked)
{
    std::optional<std::string> bytes = ReadLimitedFile(path, maxBytes);
    if (!bytes) return std::nullopt;
    std::string converted;
    const std::string_view text = DecodeFileText(*bytes, path, converted, unmarked);
    // The view starts in `converted` only when DecodeText converted the bytes, and then that
    // string is the result.
    if (text.data() == converted.data()) return converted;
    // UTF-8 as it stands: only a byte order mark goes.
    bytes->erase(0, bytes->size() - text.size());
    return bytes;
}

std::vector<std::string_view> SplitLineViews(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Only a CR directly before the LF or at the very end goes; a CR elsewhere stays in the
        // line.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        // "a\n" gives only "a", since the text is empty after the LF, while "a\n\nb" gives "a", ""
        // and "b".
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::vector<std::string> SplitLines(std::string_view text)
{
    const std::vector<std::string_view> views = SplitLineViews(text);
    return {views.begin(), views.end()};
}

}  // namespace tolvar
