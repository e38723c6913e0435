#pragma once
// Text files that may have been written with any of the encodings DecodeText knows, read whole
// and split into lines, and files read only up to a size that no real file of their kind
// reaches.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec.h"

namespace tolvar {

// Throws EUserError naming the file `path` and the limit when `size` is above `maxBytes`.
void CheckFileSize(std::size_t size, std::size_t maxBytes, const std::string& path);

// Throws EUserError naming `path` and what stands there when that is a folder, pipe, device or
// socket (through links), which a reader leaves unopened; nothing at all there is no refusal.
void CheckIsFile(const std::string& path);

// The whole file when it holds at most `maxBytes`; nothing when it cannot be read. Throws
// EUserError naming the file and the limit when it is larger: what no real file of its kind
// reaches is refused by its size, unread, so that it cannot cost memory and time without end.
// Throws as CheckIsFile for what is no file.
std::optional<std::string> ReadLimitedFile(const std::string& path, std::size_t maxBytes);

// The bytes of the file `path` as UTF-8 text: a view of `bytes`, or of `converted` (see
// DecodeText). Throws EUserError naming the file for UTF-32 and for UTF-16 without a byte order
// mark.
std::string_view DecodeFileText(std::string_view bytes, const std::string& path,
                                std::string& converted,
                                TUnmarkedText unmarked = TUnmarkedText::MaybeWindows1252);

// The whole file as UTF-8, or nothing when it cannot be read. Throws EUserError as
// ReadLimitedFile and DecodeFileText do. Every reader names the limit of its kind of file.
std::optional<std::string> ReadTextFile(const std::string& path, std::size_t maxBytes,
                                       TUnmarkedText unmarked = TUnmarkedText::MaybeWindows1252);

// Lines ended by LF; a CR before the LF is dropped. A last line without LF counts; a text ending
// in LF has no empty line after it.
std::vector<std::string> SplitLines(std::string_view text);
// The same lines as views into `text`.
std::vector<std::string_view> SplitLineViews(std::string_view text);

}  // namespace tolvar
