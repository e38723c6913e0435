#include "platform/file_io.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvar {

namespace {

// A descriptor closed with its owner.
class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd) : Fd(fd) {}
    ~TFileDescriptor()
    {
        if (Fd >= 0) ::close(Fd);
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    int Get() const { return Fd; }

private:
    int Fd;
};

// Up to `maxBytes` from the file's start; nothing on a read error. Only regular files: a folder
// or a device would open but not read as a file. Opened without waiting, so that a pipe in the
// file's place cannot block the program.
std::optional<std::string> ReadUpTo(const std::string& path, std::size_t maxBytes)
{
    const TFileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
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

// Writes all of `bytes` as a new file and waits until they are on the disk: the rename that
// follows makes them the file, and a power cut must leave the old file or the new one, never an
// empty one.
bool WriteDurably(const std::string& path, std::string_view bytes)
{
    const TFileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (file.Get() < 0) return false;
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t n = ::write(file.Get(), bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return ::fsync(file.Get()) == 0;
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& path)
{
    return ReadUpTo(path, std::numeric_limits<std::size_t>::max());
}

std::optional<std::string> ReadFileHead(const std::string& path, std::size_t maxBytes)
{
    return ReadUpTo(path, maxBytes);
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

bool WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // Through a link the file it names is written, and the link stays.
    fs::path target = path;
    if (fs::is_symlink(target, ec)) {
        target = fs::weakly_canonical(target, ec);
        if (ec) return false;
    }
    // A file that could not be opened for writing is not replaced either; the new one takes
    // over the old one's permissions.
    const fs::file_status existing = fs::status(target, ec);
    const bool replaces = fs::exists(existing);
    if (replaces && !MayWrite(target.string())) return false;

    const std::string temp = target.string() + ".tmp" + std::to_string(::getpid());
    if (!WriteDurably(temp, bytes)) {
        fs::remove(temp, ec);
        return false;
    }
    if (replaces) fs::permissions(temp, existing.permissions(), ec);
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool FileExists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace tolvar
