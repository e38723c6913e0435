#pragma once
// Saving several files as one: a crash at any moment leaves all of them old or all new, or a
// save that the next open finds unfinished and finishes, or else reports which file is which.
// Both work through the folder they locked (file_steps.h), wherever it stands meanwhile.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolvar {

class TFolder;
class TFolderLock;

struct TSetFile {
    std::string Name;
    std::string Bytes;
};

// A file of a set by its name, and the most bytes that a file of its kind holds: a journal
// that promises it more is none of its saves, and nothing of that size is read.
struct TSetName {
    std::string Name;
    std::uint64_t Limit = 0;
};

struct TSetSaveResult {
    // Nothing when every file was saved; else a German message naming the file that failed.
    std::optional<std::string> Problem;
    // True when the new files were complete before the failure: FinishInterruptedSave puts
    // them in place. Otherwise every file is as it was.
    bool Committed = false;
    // Where the first file's name stands now, when the folder that holds it (and the other
    // files) was moved (or removed) while it was saved; else where the file it leads to stands,
    // when that folder was: the save went on there, and its name may now lead elsewhere.
    std::optional<std::string> MovedTo;
};

// Writes each file to a hidden temporary file beside it, all onto the disk; then a hidden
// journal beside the first file lists them by the leaf names given, and from that moment on
// the new files count: each replaces its file, and the journal goes. A single file needs no
// journal. The names have leaf names of their own. Each file is treated as WriteFileSafely
// treats it; a name it refuses is refused before anything is written. A first file that was
// not there before is not left to an open that could not find it: a failure before it is in
// place undoes the save. A new file of a set gets the permissions, owner and group of the first
// file where that is there, as far as the system lets this user give them.
TSetSaveResult SaveFileSet(const std::vector<TSetFile>& files);
// The same under a lock of the first file that the caller holds: every step works in the
// folders it opened, found by the names beside that file.
TSetSaveResult SaveFileSet(const TFolderLock& lock, const std::vector<TSetFile>& files);

// Finishes a save of the files `names` (the first the file that `lock` locked, as the save was
// given them) that did not end: the new files not yet in place replace the old ones, each the
// regular file that was checked, opened without following a link, and in a folder where only
// a file's owner may replace it (sticky) one of a user who may. Only these files are touched
// (where a name is a link, what it leads to now) and their own temporary files; a journal that
// names anything else, promises a file more than its limit, or is no regular file, is refused
// unread. Without such a save, the temporary files that earlier saves of these files left behind
// go. Nothing when there was none or it is finished now; else a German report naming the first
// file, with the files left as they are. The caller then reads the files under the lock.
std::optional<std::string> FinishInterruptedSave(const TFolderLock& lock, const std::vector<TSetName>& names);

// What a journal of a save lists: the leaf names of the save's first file and of the temporary
// files of all its files.
struct TJournalListing {
    std::string FirstLeaf;
    std::vector<std::string> Temps;
};

// What the file `leaf` of `folder` lists when it is the journal of a save whose first file, by
// the name the journal gives it, lies beside it; else nothing. A link, pipe or device is not
// read. The lines are not checked against any set's files.
std::optional<TJournalListing> ListJournal(const TFolder& folder, const std::string& leaf);

// Settles a save of the set `names`, cut short while its first file, the file of `lock`, was not
// there (a save under a new name): finishes it as FinishInterruptedSave does when its new files
// are whole; else removes its journal and then them, so that no file of the set appears. True
// when it is settled; false, with everything left as it is, when the first file is there, when
// there is no journal or it names anything but these files and their own temporary files, and
// when a step failed, which the next time tries again.
bool SettleSaveOfNewFile(const TFolderLock& lock, const std::vector<TSetName>& names);

}  // namespace tolvar
