#pragma once
// The steps of a crash-safe write, shared by the writes of single files and of file sets.
// Every step that changes a file runs through the probe of file_io.h. A step answers the
// system's error number, 0 when it succeeded.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/types.h>
#include <unistd.h>

namespace tolvar {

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
    // The descriptor is closed elsewhere.
    int Release() { return std::exchange(Fd, -1); }

private:
    int Fd;
};

// The regular file that a write replaces or creates.
struct TWriteTarget {
    std::string Path;
    // The permissions of the file replaced; none for a new one.
    std::optional<mode_t> Mode;
    // Its owner and group, where there is a file replaced.
    uid_t Owner = 0;
    gid_t Group = 0;
};

// Follows links from `name` to what they lead to, also to nothing; a loop of links is refused
// with a German message naming `name`.
std::optional<std::string> ResolveLinks(const std::string& name, std::string& path);
// ResolveLinks, and refuses as well what is no regular file, and a file that is read-only or
// not writable for this user.
std::optional<std::string> ResolveWriteTarget(const std::string& name, TWriteTarget& target);

// What stands at a name that is no regular file, as the messages call it ("ein Ordner").
std::string_view NodeKind(mode_t mode);

// Between two tries for the lock of a folder in which another program of ours is saving:
// answers whether to try again, `waited` after the first try.
using TFolderLockWait = std::function<bool(std::chrono::steady_clock::duration waited)>;

// A save takes milliseconds; one that holds its lock longer has hung.
inline constexpr std::chrono::seconds FolderLockPatience{5};

// Installs how later locks wait and answers the previous way. The way of an empty one, and the
// first: try every 10 ms for FolderLockPatience.
TFolderLockWait SetFolderLockWait(TFolderLockWait wait);

// Keeps the folder of what `file` leads to locked against the saves and opens of other
// programs of ours for as long as it lives, so that two saves of the same files never
// interleave and no open reads a save half done. A lock that another program holds longer than
// any save takes is refused, not waited for without end. A folder this thread has locked
// already counts as locked: a second lock on another descriptor would wait for the first. A
// file system without locks does without; a crash releases the lock.
class TFolderLock {
public:
    explicit TFolderLock(const std::string& file);
    ~TFolderLock();
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;

    // Nothing when the folder is locked or cannot be; else a German message naming the folder.
    const std::optional<std::string>& Refusal() const { return FRefusal; }
    // The folder it locks: that of what `file` leads to.
    const std::string& FolderPath() const { return FolderName; }

private:
    std::string FolderName;
    // Closing the folder releases the lock.
    TFileDescriptor Folder;
    // The folder's identity while this lock is the one that holds it.
    std::optional<std::pair<dev_t, ino_t>> Held;
    std::optional<std::string> FRefusal;
};

std::string ParentFolder(const std::string& path);
std::string LeafName(const std::string& path);
std::string JoinPath(const std::string& folder, const std::string& name);

// A hidden file beside `target` of at most 64 bytes whatever the target's name, the same for
// every write of that target: `kind` tells what it holds ("journal").
std::string HiddenSibling(const std::string& target, std::string_view kind);

// True when `leaf` is the name of a temporary file of a write of `target`, which lies beside it.
bool IsTempOf(const std::string& target, std::string_view leaf);

// Removes the temporary files that earlier writes of `target` left behind, except those in
// `keep`; a file that cannot be removed stays until the next write.
void RemoveStaleTemps(const std::string& target, const std::vector<std::string>& keep);

// A new hidden temporary file beside `target` that has the target's owner, group and
// permissions before it gets a byte (the owner and group as far as the system lets this user
// give them), holds `bytes` on the disk and is closed. On failure it is removed again.
int WriteTemp(const TWriteTarget& target, std::string_view bytes, std::string& temp);

int RenameFile(const std::string& from, const std::string& to);
int RemoveFile(const std::string& path);
// Puts the names in the folder (renames, removals) on the disk.
int SyncFolder(const std::string& folder);

// "Die Datei '…' konnte nicht geschrieben werden: …" for an error number.
std::string WriteFailure(const std::string& file, int error);

std::uint64_t ContentHash(std::string_view bytes, std::uint64_t hash = 14695981039346656037ull);

// True when `leaf` has the form of the name of a temporary file of a write, of whatever target.
bool IsTempName(std::string_view leaf);

}  // namespace tolvar
