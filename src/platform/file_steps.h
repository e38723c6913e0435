#pragma once
// The steps of a crash-safe write, shared by the writes of single files and of file sets. Each
// works in a folder held open (TFolder) on the leaf names of its files. Every step that changes
// a file runs through the probe of file_io.h. A step answers the system's error number, 0 when
// it succeeded.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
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

// What a file or folder is on its device, whatever its name.
using TNodeId = std::pair<dev_t, ino_t>;

// A folder held open by its descriptor. The steps name a file by its leaf name in a folder of
// this kind, so that they work in this folder wherever it now stands, and never in another one
// that was put under its name meanwhile.
class TFolder;
using TFolderRef = std::shared_ptr<const TFolder>;

class TFolder {
public:
    // The folder `path`, opened to be listed where this user may list it, else only to work in
    // it (a folder that may be written but not listed). Nothing when it cannot be opened; then
    // `error` tells why.
    static TFolderRef Open(const std::string& path, int& error);
    // The folder `relative` seen from `base`, named for messages by both.
    static TFolderRef OpenIn(const TFolder& base, const std::string& relative, int& error);

    TFolder(int fd, std::string name, bool listable, TNodeId id);
    int Fd() const { return Descriptor.Get(); }
    // The name it was opened by: messages and the probe name its files by it.
    const std::string& Name() const { return FName; }
    std::string File(std::string_view leaf) const;
    // False for a folder that may be worked in but not listed: it can be neither listed, nor
    // locked, nor put on the disk (synced) by this user.
    bool Listable() const { return FListable; }
    TNodeId Id() const { return FId; }
    // Where the folder stands now when it was moved (or removed) since it was opened: the path
    // the system knows for it. Nothing while it stands at its name.
    std::optional<std::string> MovedTo() const;

private:
    TFileDescriptor Descriptor;
    std::string FName;
    bool FListable;
    TNodeId FId;
};

// A file named by the folder that holds it and its leaf name there.
struct TPlace {
    TFolderRef Folder;
    std::string Leaf;

    // For messages and the probe.
    std::string Path() const { return Folder->File(Leaf); }
};

// The folder of `path` opened, and the leaf name of `path` in it; else a German message
// naming `path`.
std::optional<std::string> PlaceOf(const std::string& path, TPlace& place);

// Follows links from `place` to what they lead to, also to nothing, each link read in the folder
// that holds it; a loop of links is refused with a German message naming `name`.
std::optional<std::string> ResolveLinks(TPlace& place, const std::string& name);

// The regular file that a write replaces or creates.
struct TWriteTarget {
    TPlace Place;
    // True when there is a file that the write replaces.
    bool Existed = false;
    // The permissions, owner and group the file gets: those of the file replaced, or for a new
    // file of a set those of the set's first file. Where none are given (a new file of its own),
    // the file is this user's, with the permissions that the umask leaves.
    std::optional<mode_t> Mode;
    uid_t Owner = 0;
    gid_t Group = 0;

    std::string Path() const { return Place.Path(); }
};

// ResolveLinks from `place`, and refuses as well what is no regular file, and a file that is
// read-only or not writable for this user; messages name `name`.
std::optional<std::string> ResolveWriteTarget(TPlace place, const std::string& name, TWriteTarget& target);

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
// interleave and no open reads a save half done. The folder is opened once: what is done under
// the lock is done through it (Folder, Place), wherever it is moved meanwhile. A lock that
// another program holds longer than any save takes is refused, not waited for without end. A
// folder this thread has locked already counts as locked: a second lock on another descriptor
// would wait for the first. A file system without locks, and a folder that may be written but
// not listed (which cannot be locked), do without; a crash releases the lock.
class TFolderLock {
public:
    explicit TFolderLock(const std::string& file);
    ~TFolderLock();
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;

    // Nothing when the folder is locked or cannot be; else a German message naming the folder.
    const std::optional<std::string>& Refusal() const { return FRefusal; }
    // The file that `file` leads to, in the folder locked; its Folder is empty when that could
    // not be opened, and Unopened then tells why in German.
    const TPlace& File() const { return FFile; }
    const TFolderRef& Folder() const { return FFile.Folder; }
    const std::optional<std::string>& Unopened() const { return FUnopened; }
    // Where `name` stands: a name beside `file` in the folder that holds `file` (opened with the
    // lock), any other by its path. Else a German message naming `name`.
    std::optional<std::string> Place(const std::string& name, TPlace& place) const;

private:
    std::string FileName;
    // The folder that holds the name `file` itself: the same as the locked one unless `file`
    // is a link to another folder.
    TPlace FName;
    TPlace FFile;
    std::optional<std::string> FUnopened;
    // The folder's identity while this lock is the one that holds it.
    std::optional<TNodeId> Held;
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

// Removes the regular temporary files that earlier writes of `target` left beside it, except
// those in `keep` (leaf names); a file that cannot be removed stays until the next write. A
// folder that cannot be listed keeps them.
void RemoveStaleTemps(const TPlace& target, const std::vector<std::string>& keep);

// A new hidden temporary file beside `target` that has the target's owner, group and
// permissions before it gets a byte (the owner and group as far as the system lets this user
// give them), holds `bytes` on the disk and is closed: `temp` its leaf name, `id` what it is. On
// failure it is removed again.
int WriteTemp(const TWriteTarget& target, std::string_view bytes, std::string& temp, TNodeId& id);

// The steps in a folder, on leaf names.
int RenameFile(const TFolder& folder, const std::string& from, const std::string& to);
int RemoveFile(const TFolder& folder, const std::string& leaf);
// Puts the names in the folder (renames, removals) on the disk; a folder that this user may
// not list cannot be, and does without.
int SyncFolder(const TFolder& folder);

// "Die Datei '…' konnte nicht geschrieben werden: …" for an error number.
std::string WriteFailure(const std::string& file, int error);

std::uint64_t ContentHash(std::string_view bytes, std::uint64_t hash = 14695981039346656037ull);

// What stands at `leaf` of `folder` (its st_mode), a link not followed; 0 for nothing.
mode_t KindAt(const TFolder& folder, const std::string& leaf);

// The names in `folder`, but "." and ".."; nothing when it cannot be listed.
std::optional<std::vector<std::string>> ListFolder(const TFolder& folder);

// True when `leaf` has the form of the name of a temporary file of a write, of whatever target.
bool IsTempName(std::string_view leaf);

}  // namespace tolvar
