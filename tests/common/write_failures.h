#pragma once
// The ways the write of one file fails as the user meets them: a full disk, and a folder, pipe,
// device or read-only file in the file's place. Each is made by the test at the file's name.
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "common/file_bytes.h"
#include "common/file_op_probe.h"
#include "common/no_file.h"

namespace tolvar::test {

enum class TWriteFailure { DiskFull, Folder, Pipe, Device, ReadOnly };

inline constexpr TWriteFailure WriteFailures[] = {TWriteFailure::DiskFull, TWriteFailure::Folder,
                                                  TWriteFailure::Pipe, TWriteFailure::Device,
                                                  TWriteFailure::ReadOnly};

// What stands in the file's place, where that is no file.
inline std::optional<TNoFile> NoFileOf(TWriteFailure failure)
{
    switch (failure) {
    case TWriteFailure::Folder: return TNoFile::Folder;
    case TWriteFailure::Pipe: return TNoFile::Pipe;
    case TWriteFailure::Device: return TNoFile::Device;
    default: return std::nullopt;
    }
}

// The bytes of the file that a full disk or its write protection keeps.
inline constexpr const char* KeptBytes = "alt";

// Puts the failure at `path`, in place of whatever stood there; false for a device where the
// system lets no one but root make one (the case is then skipped). The disk fills only while
// a TFailureScope lives.
inline bool MakeWriteFailure(const std::string& path, TWriteFailure failure)
{
    namespace fs = std::filesystem;
    if (const auto node = NoFileOf(failure)) return MakeNoFile(path, *node);
    fs::remove(path);
    std::ofstream(path, std::ios::binary) << KeptBytes;
    if (failure == TWriteFailure::ReadOnly) fs::permissions(path, fs::perms::owner_read);
    return true;
}

// The disk is full for the writes while it lives, when that is the failure.
class TFailureScope {
public:
    explicit TFailureScope(TWriteFailure failure)
        : Probe([failure](TFileOp op, const std::string&) {
              return failure == TWriteFailure::DiskFull && op == TFileOp::Write ? ENOSPC : 0;
          })
    {
    }

private:
    TProbeScope Probe;
};

// The sentence of the message that names the file and why it was not written.
inline std::string WriteFailureReason(const std::string& path, TWriteFailure failure)
{
    if (const auto node = NoFileOf(failure))
        return "'" + path + "' ist " + std::string(NoFileKind(*node)) +
               " und keine Datei; es wird nicht überschrieben.";
    return "Die Datei '" + path + "' konnte nicht geschrieben werden: " +
           (failure == TWriteFailure::DiskFull ? "der Datenträger ist voll." : "die Datei ist schreibgeschützt.");
}

// True when what the failure put at `path` stands there as it was.
inline bool FailureKept(const std::string& path, TWriteFailure failure)
{
    namespace fs = std::filesystem;
    switch (failure) {
    case TWriteFailure::Folder: return fs::is_directory(path) && fs::is_empty(path);
    case TWriteFailure::Pipe: return fs::is_fifo(path);
    case TWriteFailure::Device: return fs::is_character_file(path);
    default: return ReadFileBytes(path) == KeptBytes;
    }
}

}  // namespace tolvar::test
