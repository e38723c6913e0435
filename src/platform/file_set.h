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
// journal beside the first file lists them, and from that moment on the new files count:
// each replaces its file, and the journal goes. A single file needs no journal. Each file is
// treated as WriteFileSafely treats it; a name it refuses is refused before anything is
// written.
TSetSaveResult SaveFileSet(const std::vector<TSetFile>& files);

// Finishes a save of the files whose first one is `firstFile` that did not end: the new files
// not yet in place replace the old ones. Nothing when there was none or it is finished now;
// else a German report of which files are new and which old, with the files left as they are.
// The caller holds the TFolderLock of `firstFile`, under which it then reads the files.
std::optional<std::string> FinishInterruptedSave(const std::string& firstFile);

}  // namespace tolvar
