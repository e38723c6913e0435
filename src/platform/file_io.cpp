#include "platform/file_io.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_set.h"
#include "platform/file_steps.h"

namespace tolvar {

// Only regular files. What stands at the name is looked at before it is opened: opening a pipe
// wakes the program writing into it, opening a device may act on it. A pipe or device put in
// the file's place after that look is opened without waiting and refused all the same.
std::optional<std::string> ReadFileHead(const std::string& path, std::size_t maxBytes)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    const TFileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    std::string bytes;
    // One byte beyond the size, so that a file that grew meanwhile is still read to its end.
    bytes.resize(std::min(maxBytes, static_cast<std::size_t>(status.st_size) + 1));
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled == maxBytes) break;
            bytes.resize(std::min(maxBytes, std::max<std::size_t>(2 * filled, 4096)));
        }
        const ssize_t got = ::read(file.Get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

bool MayWrite(const std::string& path)
{
    namespace fs = std::filesystem;
    // A file without any write permission is left alone, even by root.
    constexpr fs::perms anyWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::is_regular_file(status) && (status.permissions() & anyWrite) == fs::perms::none)
        return false;
    return ::access(path.c_str(), W_OK) == 0;
}

std::optional<std::string> WriteFileSafely(const std::string& path, std::string_view bytes)
{
    return SaveFileSet({{path, std::string(bytes)}}).Problem;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    return !WriteFileSafely(path, bytes);
}

bool FileExists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool PathExists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

std::uint64_t FilesFingerprint(const std::vector<std::string>& paths)
{
    std::uint64_t hash = ContentHash("");
    for (const std::string& path : paths) {
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0) {
            hash = ContentHash("-", hash);
            continue;
        }
        // A save puts a new file in place, a write in place changes the times: either shows
        // without reading a byte.
        const std::int64_t facts[] = {static_cast<std::int64_t>(status.st_dev),
                                      static_cast<std::int64_t>(status.st_ino),
                                      status.st_size,
                                      status.st_mtim.tv_sec,
                                      status.st_mtim.tv_nsec,
                                      status.st_ctim.tv_sec,
                                      status.st_ctim.tv_nsec};
        hash = ContentHash(std::string_view(reinterpret_cast<const char*>(facts), sizeof facts), hash);
    }
    return hash;
}

}  // namespace tolvar
