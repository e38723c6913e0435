#pragma once
// Bounded reading and crash-safe writing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvar {

// At most the first `maxBytes` of the file, or nothing when it cannot be opened or read, or no
// regular file stands at `path` (through links): a folder, pipe, device or socket is not opened.
// Every read of the program goes through it with a limit of its kind (text_file.h), a
// fixed-size record with its size, so that no file beside a calculation is read whole whatever
// its size.
std::optional<std::string> ReadFileHead(const std::string& path, std::size_t maxBytes);

// True when this user may write the file or folder at `path`; a file without any write
// permission counts as read-only even for root.
bool MayWrite(const std::string& path);

// Writes to a hidden temporary file beside the file, then renames it over the file, so that
// a failed write or a crash leaves the old file or the new one, never a part of either. A
// link is followed to the file it leads to, also when that does not exist yet, and stays a
// link. Only regular files are written: a name that leads to a folder, device, pipe or
// socket, a loop of links, and an existing file that is read-only or not writable for this
// user are left alone. Nothing when the file was written, else a German message naming it.
std::optional<std::string> WriteFileSafely(const std::string& path, std::string_view bytes);

// WriteFileSafely for callers that have a message of their own: false when it failed.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

// True when a regular file stands at `path` (through links).
bool FileExists(const std::string& path);
// True when anything stands at `path`: a file, folder, pipe or device (through links). Readers
// that refuse what is no file, naming it, ask this rather than FileExists.
bool PathExists(const std::string& path);

// Changes whenever any of the files is written or replaced, or appears or goes; no file is
// read for it.
std::uint64_t FilesFingerprint(const std::vector<std::string>& paths);

// The steps that change files while writing (writes of single files and of sets alike), each
// announced to the probe just before it runs.
enum class TFileOp { Create, Chmod, Write, Sync, Close, Rename, Remove, SyncFolder, Chown };

// Answers 0 to let a step run, or an error number (errno) to fail it as the system would.
// Throwing stops the writing dead where it stands, as a killed program would: nothing is
// cleaned up on the way out.
using TFileOpProbe = std::function<int(TFileOp op, const std::string& path)>;

// Installs the probe for all later steps and answers the previous one; an empty one lets
// every step run. Tests fail or stop writes at each of their steps with it.
TFileOpProbe SetFileOpProbe(TFileOpProbe probe);

}  // namespace tolvar
