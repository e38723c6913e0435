#pragma once
// A save under a new name that was cut short leaves hidden files that no open of its own
// finds, as its first file is not there: the open or save of any file in the folder settles
// them.
#include <functional>
#include <string>
#include <vector>

#include "platform/file_set.h"
#include "platform/file_steps.h"

namespace tolvar {

// The names of the files saved as one set with `firstFile`, that one first.
using TSetNames = std::function<std::vector<TSetName>(const std::string& firstFile)>;

// Settles, in the folder that `lock` holds, what saves cut short left there for no open of
// their own: the save of a set whose first file is not there is finished when its journal
// names only the files of that set (`setNames`) and their new bytes are whole, and else its
// journal and new files go (SettleSaveOfNewFile); a temporary file of a file that is not there
// goes unless a journal there lists it or it is of the set of a file that is there (a first
// file that is a link keeps its journal in the folder it leads to). Under the lock no other
// write of ours is under way, so no one else finishes or removes them. A save whose first file is there is left to that
// file's open, with what its journal lists. Every step works in the folder locked. What cannot
// be done now is tried again the next time; a folder that cannot be listed is left as it is.
void SettleAbandonedSaves(const TFolderLock& lock, const TSetNames& setNames);

}  // namespace tolvar
