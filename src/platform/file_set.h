#pragma once
// Saving several files as one: a crash at any moment leaves all of them old or all new, or a
// save that the next open finds unfinished and finishes, or else reports which file is which.
#include <optional>
#include <string>
#include <vector>

namespace tolvar {

struct TSetFile {
    std::string Name;
    std::string Bytes;
};

struct TSetSaveResult {
    // Nothing when every file was saved; else a German message naming the file that failed.
    std::optional<std::string> Problem;
    // True when the new files were complete before the failure: FinishInterruptedSave puts
    // them in place. Otherwise every file is as it was.
    bool Committed = false;
};

// Writes each file to a hidden temporary file beside it, all onto the disk; then a hidden
// journal beside the first file lists them by the leaf names given, and from that moment on
// the new files count: each replaces its file, and the journal goes. A single file needs no
// journal. The names have leaf names of their own. Each file is treated as WriteFileSafely
// treats it; a name it refuses is refused before anything is written. A first file that was
// not there before is not left to an open that could not find it: a failure before it is in
// place undoes the save.
TSetSaveResult SaveFileSet(const std::vector<TSetFile>& files);

// Finishes a save of the files `firstFile` and `companions` (the names the save was given)
// that did not end: the new files not yet in place replace the old ones. Only these files are
// touched (where a name is a link, what it leads to now) and their own temporary files; a
// journal that names anything else is refused. Without such a save, the temporary files that
// earlier saves of these files left behind go. Nothing when there was none or it is finished
// now; else a German report naming `firstFile`, with the files left as they are. The caller
// holds the TFolderLock of `firstFile`, under which it then reads the files.
std::optional<std::string> FinishInterruptedSave(const std::string& firstFile,
                                                 const std::vector<std::string>& companions);

// What a journal of a save lists: the save's first file, and the leaf names of the temporary
// files of all its files.
struct TJournalListing {
    std::string FirstFile;
    std::vector<std::string> Temps;
};

// What `journal` lists when it is the journal of a save whose first file, by the name it gives
// that file, lies beside it; else nothing. The lines are not checked against any set's files.
std::optional<TJournalListing> ListJournal(const std::string& journal);

// Settles a save of `firstFile` and `companions` cut short while `firstFile` was not there (a
// save under a new name): finishes it as FinishInterruptedSave does when its new files are
// whole; else removes its journal and then them, so that no file of the set appears. True when
// it is settled; false, with everything left as it is, when `firstFile` is there, when there
// is no journal or it names anything but these files and their own temporary files, and when a
// step failed, which the next time tries again. The caller holds the TFolderLock.
bool SettleSaveOfNewFile(const std::string& firstFile, const std::vector<std::string>& companions);

}  // namespace tolvar
