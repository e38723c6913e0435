#include "platform/file_io.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace tolvar {

namespace {

// Only regular files: a folder or a device would open but not read as a file.
std::optional<std::ifstream> OpenRegularFile(const std::string& path)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return in;
}

// The new bytes reach the disk before the rename makes them the file, so that a power cut
// leaves the old file or the new one, never an empty one.
bool SyncToDisk(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& path)
{
    auto file = OpenRegularFile(path);
    if (!file) return std::nullopt;
    std::ifstream& in = *file;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<std::string> ReadFileHead(const std::string& path, std::size_t maxBytes)
{
    auto file = OpenRegularFile(path);
    if (!file) return std::nullopt;
    std::ifstream& in = *file;
    std::string bytes(maxBytes, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(maxBytes));
    if (in.bad()) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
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
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out || !SyncToDisk(temp)) {
            fs::remove(temp, ec);
            return false;
        }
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
