#include "platform/file_steps.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <filesystem>
#include <random>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_io.h"
#include "platform/text_format.h"
#include "resources/texts.h"

namespace tolvar {

namespace {

namespace T = texts::data;

TFileOpProbe& Probe()
{
    static TFileOpProbe probe;
    return probe;
}

int Announce(TFileOp op, const std::string& path)
{
    const TFileOpProbe& probe = Probe();
    return probe ? probe(op, path) : 0;
}

// Runs a system call that answers a negative number and errno when it fails, again when a
// signal interrupted it.
template <typename Call>
int SystemStep(TFileOp op, const std::string& path, Call call)
{
    if (const int injected = Announce(op, path)) return injected;
    while (call() < 0)
        if (errno != EINTR) return errno;
    return 0;
}

std::string Hex(std::uint64_t value, int digits)
{
    std::string text(static_cast<std::size_t>(digits), '0');
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, 16).ptr;
    const auto length = static_cast<std::size_t>(end - buffer);
    std::copy(buffer, end, text.end() - static_cast<std::ptrdiff_t>(std::min(length, text.size())));
    return text;
}

std::string RandomHex()
{
    static std::mt19937 generator{std::random_device{}()};
    return Hex(generator(), 8);
}

// The start of the names of the temporary files of `target`, which a random part completes.
std::string TempStem(const std::string& target) { return HiddenSibling(target, "tmp") + "."; }
constexpr std::size_t RandomPartLength = 8;

// True for the digits that Hex writes.
bool IsHex(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Gives the new temporary file the owner and group of the file it replaces, so that a save by
// another user of a shared folder, or by root, leaves the file to whom it belonged. Only root
// may give a file away; a user may still give it a group of theirs, which keeps the group's
// access. What the system refuses stays this user's.
void KeepOwner(int fd, const TWriteTarget& target, const std::string& temp)
{
    struct stat now {};
    if (!target.Mode || ::fstat(fd, &now) != 0) return;
    if (now.st_uid == target.Owner && now.st_gid == target.Group) return;
    if (SystemStep(TFileOp::Chown, temp, [&] { return ::fchown(fd, target.Owner, target.Group); }) == 0)
        return;
    if (now.st_gid != target.Group)
        (void)SystemStep(TFileOp::Chown, temp, [&] { return ::fchown(fd, static_cast<uid_t>(-1), target.Group); });
}

// Fills the new temporary file: the target's owner and permissions first (a change of owner
// may clear permission bits), then the bytes, then onto the disk, so that the rename that
// follows can make them the file.
int FillTemp(int fd, const TWriteTarget& target, std::string_view bytes, const std::string& temp)
{
    KeepOwner(fd, target, temp);
    if (target.Mode)
        if (int e = SystemStep(TFileOp::Chmod, temp, [&] { return ::fchmod(fd, *target.Mode); }))
            return e;
    for (std::size_t written = 0; written < bytes.size();) {
        ssize_t n = 0;
        if (int e = SystemStep(TFileOp::Write, temp, [&] {
                return n = ::write(fd, bytes.data() + written, bytes.size() - written);
            }))
            return e;
        if (n == 0) return EIO;
        written += static_cast<std::size_t>(n);
    }
    return SystemStep(TFileOp::Sync, temp, [&] { return ::fsync(fd); });
}

bool WaitPatiently(std::chrono::steady_clock::duration waited)
{
    using namespace std::chrono_literals;
    if (waited >= FolderLockPatience) return false;
    std::this_thread::sleep_for(10ms);
    return true;
}

TFolderLockWait& LockWait()
{
    static TFolderLockWait wait = WaitPatiently;
    return wait;
}

// The folders whose locks this thread holds.
thread_local std::vector<std::pair<dev_t, ino_t>> HeldFolders;

// Where the saves of `file` keep their journal: beside what it leads to. A loop of links is
// for the save to report.
std::string LockedFolder(const std::string& file)
{
    std::string path;
    if (ResolveLinks(file, path)) path = file;
    return ParentFolder(path);
}

}  // namespace

TFileOpProbe SetFileOpProbe(TFileOpProbe probe) { return std::exchange(Probe(), std::move(probe)); }

std::string_view NodeKind(mode_t mode)
{
    if (S_ISDIR(mode)) return T::KindFolder;
    if (S_ISFIFO(mode)) return T::KindPipe;
    if (S_ISSOCK(mode)) return T::KindSocket;
    return T::KindDevice;
}

std::optional<std::string> ResolveLinks(const std::string& name, std::string& path)
{
    path = name;
    // As many links as the system itself follows in a row.
    for (int links = 0; links <= 40; ++links) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) {
            if (errno == ENOENT) return std::nullopt;
            return WriteFailure(name, errno);
        }
        if (!S_ISLNK(status.st_mode)) return std::nullopt;
        char link[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), link, sizeof link);
        if (length < 0) return WriteFailure(name, errno);
        const std::string next(link, static_cast<std::size_t>(length));
        path = next.starts_with('/') ? next : JoinPath(ParentFolder(path), next);
    }
    return FormatText(T::LinkLoop, {name});
}

std::optional<std::string> ResolveWriteTarget(const std::string& name, TWriteTarget& target)
{
    std::string path;
    if (auto problem = ResolveLinks(name, path)) return problem;
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        if (errno != ENOENT) return WriteFailure(name, errno);
        target = {path, std::nullopt};
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) return FormatText(T::NotAFile, {name, NodeKind(status.st_mode)});
    if (!MayWrite(path)) return FormatText(T::FileNotWritten, {name, T::FileReadOnly});
    target = {path, status.st_mode & 0777, status.st_uid, status.st_gid};
    return std::nullopt;
}

TFolderLockWait SetFolderLockWait(TFolderLockWait wait)
{
    return std::exchange(LockWait(), wait ? std::move(wait) : WaitPatiently);
}

TFolderLock::TFolderLock(const std::string& file)
    : FolderName(LockedFolder(file)), Folder(::open(FolderName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    struct stat status {};
    // A folder that cannot be opened cannot be locked by any program; what is wrong with it is
    // for the reading or writing to report.
    if (Folder.Get() < 0 || ::fstat(Folder.Get(), &status) != 0) return;
    const std::pair folder{status.st_dev, status.st_ino};
    if (std::ranges::find(HeldFolders, folder) != HeldFolders.end()) return;
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        if (::flock(Folder.Get(), LOCK_EX | LOCK_NB) == 0) {
            Held = folder;
            HeldFolders.push_back(folder);
            return;
        }
        if (errno == EINTR) continue;
        // Anything else: the file system knows no locks.
        if (errno != EWOULDBLOCK) return;
        if (!LockWait()(std::chrono::steady_clock::now() - start)) {
            FRefusal = FormatText(T::FolderBusy, {FolderName});
            return;
        }
    }
}

TFolderLock::~TFolderLock()
{
    if (Held) std::erase(HeldFolders, *Held);
}

std::string ParentFolder(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string LeafName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

std::string JoinPath(const std::string& folder, const std::string& name)
{
    return folder == "/" ? "/" + name : folder + "/" + name;
}

std::string HiddenSibling(const std::string& target, std::string_view kind)
{
    const std::string name = LeafName(target);
    // The start of the name shows whose file it is; cut where no character is split.
    std::size_t shown = std::min<std::size_t>(name.size(), 24);
    while (shown > 0 && shown < name.size() && (name[shown] & 0xC0) == 0x80) --shown;
    return JoinPath(ParentFolder(target), "." + name.substr(0, shown) + "~" + Hex(ContentHash(name), 16) +
                                      "~" + std::string(kind));
}

bool IsTempOf(const std::string& target, std::string_view leaf)
{
    const std::string prefix = LeafName(TempStem(target));
    return leaf.size() == prefix.size() + RandomPartLength && leaf.starts_with(prefix) &&
           IsHex(leaf.substr(prefix.size()));
}

void RemoveStaleTemps(const std::string& target, const std::vector<std::string>& keep)
{
    namespace fs = std::filesystem;
    const std::string folder = ParentFolder(target);
    std::vector<std::string> stale;
    std::error_code ec;
    for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec)) {
        const std::string name = entry->path().filename().string();
        const std::string path = JoinPath(folder, name);
        if (IsTempOf(target, name) && entry->symlink_status(ec).type() == fs::file_type::regular &&
            std::ranges::find(keep, path) == keep.end())
            stale.push_back(path);
    }
    for (const std::string& path : stale) (void)RemoveFile(path);
}

int WriteTemp(const TWriteTarget& target, std::string_view bytes, std::string& temp)
{
    // Created with the target's permissions, so that not even an empty file is more open than
    // the target; the umask may have taken some, and the target gets them back before any
    // byte is written.
    const mode_t mode = target.Mode.value_or(0666);
    int fd = -1;
    for (int attempt = 0;; ++attempt) {
        temp = TempStem(target.Path) + RandomHex();
        const int e = SystemStep(TFileOp::Create, temp, [&] {
            return fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        });
        if (e == 0) break;
        if (e != EEXIST || attempt == 8) return e;
    }
    TFileDescriptor file(fd);
    int e = FillTemp(file.Get(), target, bytes, temp);
    // Closed once whatever the answer: a file system may tell a write error only here.
    if (e == 0) e = Announce(TFileOp::Close, temp);
    if (e == 0 && ::close(file.Release()) != 0 && errno != EINTR) e = errno;
    if (e != 0) (void)RemoveFile(temp);
    return e;
}

int RenameFile(const std::string& from, const std::string& to)
{
    return SystemStep(TFileOp::Rename, to, [&] { return ::rename(from.c_str(), to.c_str()); });
}

int RemoveFile(const std::string& path)
{
    return SystemStep(TFileOp::Remove, path, [&] { return ::unlink(path.c_str()); });
}

int SyncFolder(const std::string& folder)
{
    const TFileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) return errno;
    const int e = SystemStep(TFileOp::SyncFolder, folder, [&] { return ::fsync(dir.Get()); });
    // A file system that keeps no folder on the disk of its own cannot sync one.
    return e == EINVAL ? 0 : e;
}

std::string WriteFailure(const std::string& file, int error)
{
    std::string reason;
    switch (error) {
    case ENOSPC:
    case EDQUOT: reason = T::DiskFull; break;
    case EACCES:
    case EPERM:
    case EROFS: reason = T::NoWritePermission; break;
    case ENOENT:
    case ENOTDIR: reason = T::FolderMissing; break;
    case ENAMETOOLONG: reason = T::NameTooLong; break;
    case ELOOP: return FormatText(T::LinkLoop, {file});
    case EIO: reason = T::InputOutputError; break;
    default: reason = FormatText(T::SystemError, {std::to_string(error)});
    }
    return FormatText(T::FileNotWritten, {file, reason});
}

std::uint64_t ContentHash(std::string_view bytes, std::uint64_t hash)
{
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

bool IsTempName(std::string_view leaf)
{
    // "." and the start of the target's name, "~" and the hash of its name, "~tmp." and the
    // random part: HiddenSibling and TempStem.
    constexpr std::string_view kind = "~tmp.";
    constexpr std::size_t hashLength = 16;
    if (leaf.size() < 2 + 1 + hashLength + kind.size() + RandomPartLength || !leaf.starts_with('.'))
        return false;
    const std::string_view random = leaf.substr(leaf.size() - RandomPartLength);
    std::string_view rest = leaf.substr(0, leaf.size() - RandomPartLength);
    if (!rest.ends_with(kind)) return false;
    rest.remove_suffix(kind.size());
    const std::string_view hash = rest.substr(rest.size() - hashLength);
    rest.remove_suffix(hashLength);
    return rest.ends_with('~') && IsHex(hash) && IsHex(random);
}

}  // namespace tolvar
