#include "platform/file_steps.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <random>
#include <system_error>
#include <thread>
#include <utility>

#include <dirent.h>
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

// Gives the new temporary file the owner and group of the target, so that a save by another
// user of a shared folder, or by root, leaves the files to whom they belong. Only root may give
// a file away; a user may still give it a group of theirs, which keeps the group's access. What
// the system refuses stays this user's.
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
thread_local std::vector<TNodeId> HeldFolders;

// The leaf name of `path`; a name that ends in a slash means the folder itself.
std::string LeafOf(const std::string& path)
{
    std::string leaf = LeafName(path);
    return leaf.empty() ? "." : leaf;
}

// Opens `path` seen from `base` (AT_FDCWD: the current folder) as a folder: to list where this
// user may, else only to work in.
TFolderRef OpenFolder(int base, const std::string& path, std::string name, int& error)
{
    bool listable = true;
    int fd = -1;
    while ((fd = ::openat(base, path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) < 0 && errno == EINTR) {}
    if (fd < 0 && errno == EACCES) {
        listable = false;
        fd = ::openat(base, path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0) {
        error = errno;
        if (fd >= 0) ::close(fd);
        return nullptr;
    }
    return std::make_shared<const TFolder>(fd, std::move(name), listable, TNodeId{status.st_dev, status.st_ino});
}

// The regular file `target` may be written by this user: one without any write permission is
// left alone, even by root.
bool MayWriteIn(const TPlace& target, const struct stat& status)
{
    if ((status.st_mode & 0222) == 0) return false;
    return ::faccessat(target.Folder->Fd(), target.Leaf.c_str(), W_OK, AT_EACCESS) == 0;
}

}  // namespace

TFileOpProbe SetFileOpProbe(TFileOpProbe probe) { return std::exchange(Probe(), std::move(probe)); }

std::string_view NodeKind(mode_t mode)
{
    if (S_ISDIR(mode)) return T::KindFolder;
    if (S_ISFIFO(mode)) return T::KindPipe;
    if (S_ISSOCK(mode)) return T::KindSocket;
    if (S_ISLNK(mode)) return T::KindLink;
    return T::KindDevice;
}

TFolderRef TFolder::Open(const std::string& path, int& error) { return OpenFolder(AT_FDCWD, path, path, error); }

TFolderRef TFolder::OpenIn(const TFolder& base, const std::string& relative, int& error)
{
    return OpenFolder(base.Fd(), relative, JoinPath(base.Name(), relative), error);
}

TFolder::TFolder(int fd, std::string name, bool listable, TNodeId id)
    : Descriptor(fd), FName(std::move(name)), FListable(listable), FId(id)
{
}

std::string TFolder::File(std::string_view leaf) const { return JoinPath(FName, std::string(leaf)); }

std::optional<std::string> TFolder::MovedTo() const
{
    struct stat status {};
    if (::stat(FName.c_str(), &status) == 0 && TNodeId{status.st_dev, status.st_ino} == FId) return std::nullopt;
    char now[PATH_MAX];
    const std::string self = "/proc/self/fd/" + std::to_string(Fd());
    const ssize_t length = ::readlink(self.c_str(), now, sizeof now);
    if (length <= 0) return FName;
    return std::string(now, static_cast<std::size_t>(length));
}

std::optional<std::string> PlaceOf(const std::string& path, TPlace& place)
{
    int error = 0;
    place.Folder = TFolder::Open(ParentFolder(path), error);
    place.Leaf = LeafOf(path);
    if (!place.Folder) return WriteFailure(path, error);
    return std::nullopt;
}

std::optional<std::string> ResolveLinks(TPlace& place, const std::string& name)
{
    // As many links as the system itself follows in a row.
    for (int links = 0; links <= 40; ++links) {
        struct stat status {};
        if (::fstatat(place.Folder->Fd(), place.Leaf.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) return std::nullopt;
            return WriteFailure(name, errno);
        }
        if (!S_ISLNK(status.st_mode)) return std::nullopt;
        char link[PATH_MAX];
        const ssize_t length = ::readlinkat(place.Folder->Fd(), place.Leaf.c_str(), link, sizeof link);
        if (length < 0) return WriteFailure(name, errno);
        const std::string next(link, static_cast<std::size_t>(length));
        if (next.find('/') == std::string::npos) {
            place.Leaf = next;
            continue;
        }
        int error = 0;
        const std::string folder = ParentFolder(next);
        TFolderRef opened = next.starts_with('/') ? TFolder::Open(folder, error)
                                                  : TFolder::OpenIn(*place.Folder, folder, error);
        if (!opened) return WriteFailure(name, error);
        place = {std::move(opened), LeafOf(next)};
    }
    return FormatText(T::LinkLoop, {name});
}

std::optional<std::string> ResolveWriteTarget(TPlace place, const std::string& name, TWriteTarget& target)
{
    if (auto problem = ResolveLinks(place, name)) return problem;
    struct stat status {};
    if (::fstatat(place.Folder->Fd(), place.Leaf.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) return WriteFailure(name, errno);
        target = {std::move(place), false, std::nullopt};
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) return FormatText(T::NotAFile, {name, NodeKind(status.st_mode)});
    if (!MayWriteIn(place, status)) return FormatText(T::FileNotWritten, {name, T::FileReadOnly});
    target = {std::move(place), true, status.st_mode & 0777, status.st_uid, status.st_gid};
    return std::nullopt;
}

TFolderLockWait SetFolderLockWait(TFolderLockWait wait)
{
    return std::exchange(LockWait(), wait ? std::move(wait) : WaitPatiently);
}

TFolderLock::TFolderLock(const std::string& file) : FileName(file)
{
    // A folder that cannot be opened cannot be locked by any program; what is wrong with it is
    // for the reading or writing to report.
    if ((FUnopened = PlaceOf(file, FName))) return;
    FFile = FName;
    // The saves of `file` keep their journal beside what it leads to.
    if ((FUnopened = ResolveLinks(FFile, file))) {
        FFile = {};
        return;
    }
    // A folder that may not be listed cannot be locked either.
    if (!FFile.Folder->Listable()) return;
    const TNodeId folder = FFile.Folder->Id();
    if (std::ranges::find(HeldFolders, folder) != HeldFolders.end()) return;
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        if (::flock(FFile.Folder->Fd(), LOCK_EX | LOCK_NB) == 0) {
            Held = folder;
            HeldFolders.push_back(folder);
            return;
        }
        if (errno == EINTR) continue;
        // Anything else: the file system knows no locks.
        if (errno != EWOULDBLOCK) return;
        if (!LockWait()(std::chrono::steady_clock::now() - start)) {
            FRefusal = FormatText(T::FolderBusy, {FFile.Folder->Name()});
            return;
        }
    }
}

TFolderLock::~TFolderLock()
{
    if (!Held) return;
    // Released now, though a step may still hold the folder open.
    (void)::flock(FFile.Folder->Fd(), LOCK_UN);
    std::erase(HeldFolders, *Held);
}

std::optional<std::string> TFolderLock::Place(const std::string& name, TPlace& place) const
{
    if (FName.Folder && ParentFolder(name) == ParentFolder(FileName)) {
        place = {FName.Folder, LeafName(name)};
        return std::nullopt;
    }
    return PlaceOf(name, place);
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

void RemoveStaleTemps(const TPlace& target, const std::vector<std::string>& keep)
{
    const TFolder& folder = *target.Folder;
    const auto names = ListFolder(folder);
    if (!names) return;
    for (const std::string& name : *names)
        if (IsTempOf(target.Leaf, name) && std::ranges::find(keep, name) == keep.end() &&
            S_ISREG(KindAt(folder, name)))
            (void)RemoveFile(folder, name);
}

int WriteTemp(const TWriteTarget& target, std::string_view bytes, std::string& temp, TNodeId& id)
{
    // Created with the target's permissions, so that not even an empty file is more open than
    // the target; the umask may have taken some, and the target gets them back before any
    // byte is written.
    const mode_t mode = target.Mode.value_or(0666);
    const TFolder& folder = *target.Place.Folder;
    int fd = -1;
    for (int attempt = 0;; ++attempt) {
        temp = LeafName(TempStem(target.Place.Leaf)) + RandomHex();
        const int e = SystemStep(TFileOp::Create, folder.File(temp), [&] {
            return fd = ::openat(folder.Fd(), temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        });
        if (e == 0) break;
        if (e != EEXIST || attempt == 8) return e;
    }
    TFileDescriptor file(fd);
    struct stat status {};
    int e = ::fstat(file.Get(), &status) == 0 ? 0 : errno;
    id = {status.st_dev, status.st_ino};
    if (e == 0) e = FillTemp(file.Get(), target, bytes, folder.File(temp));
    // Closed once whatever the answer: a file system may tell a write error only here.
    if (e == 0) e = Announce(TFileOp::Close, folder.File(temp));
    if (e == 0 && ::close(file.Release()) != 0 && errno != EINTR) e = errno;
    if (e != 0) (void)RemoveFile(folder, temp);
    return e;
}

int RenameFile(const TFolder& folder, const std::string& from, const std::string& to)
{
    return SystemStep(TFileOp::Rename, folder.File(to),
                      [&] { return ::renameat(folder.Fd(), from.c_str(), folder.Fd(), to.c_str()); });
}

int RemoveFile(const TFolder& folder, const std::string& leaf)
{
    return SystemStep(TFileOp::Remove, folder.File(leaf), [&] { return ::unlinkat(folder.Fd(), leaf.c_str(), 0); });
}

int SyncFolder(const TFolder& folder)
{
    if (!folder.Listable()) return 0;
    const int e = SystemStep(TFileOp::SyncFolder, folder.Name(), [&] { return ::fsync(folder.Fd()); });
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

mode_t KindAt(const TFolder& folder, const std::string& leaf)
{
    struct stat status {};
    return ::fstatat(folder.Fd(), leaf.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 ? status.st_mode : 0;
}

std::optional<std::vector<std::string>> ListFolder(const TFolder& folder)
{
    const int listing = ::openat(folder.Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return std::nullopt;
    DIR* entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return std::nullopt;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(entries);
    return names;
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
