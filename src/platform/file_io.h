#pragma once
// Whole-file reading and crash-safe writing.
#include <optional>
#include <string>
#include <string_view>

namespace tolvar {

// The whole file, or nothing when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::string& path);

// At most the first `maxBytes` of the file, or nothing when it cannot be opened or read; for
// fixed-size records, where the rest of a longer file does not count.
std::optional<std::string> ReadFileHead(const std::string& path, std::size_t maxBytes);

// True when this user may write the file or folder at `path`; a file without any write
// permission counts as read-only even for root.
bool MayWrite(const std::string& path);

// Writes to a temporary file beside `path`, then renames it over `path`, so that a failed
// write leaves an existing file untouched. A link is followed; an existing file keeps its
// permissions, and one that is read-only or not writable for this user is left alone. False
// when any step fails.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

bool FileExists(const std::string& path);

}  // namespace tolvar
