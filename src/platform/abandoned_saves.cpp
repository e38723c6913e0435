#include "platform/abandoned_saves.h"

#include <algorithm>
#include <optional>

#include <sys/stat.h>

namespace tolvar {
namespace {

// True when the save of the set whose first file is `firstLeaf` of `folder`, where nothing
// stands under that name, is settled.
bool SettleNewSet(const TFolder& folder, const std::string& firstLeaf, const TSetNames& setNames)
{
    if (KindAt(folder, firstLeaf) != 0) return false;
    const std::string first = folder.File(firstLeaf);
    // The first file's own lock, which this thread holds already: only when it is this folder.
    const TFolderLock own(first);
    if (own.Refusal() || !own.Folder() || own.Folder()->Id() != folder.Id()) return false;
    const std::vector<TSetName> names = setNames(first);
    return !names.empty() && names.front().Name == first && SettleSaveOfNewFile(own, names);
}

// True when `temp` is a temporary file of one of `files` (leaf names).
bool TempOfAny(const std::vector<std::string>& files, const std::string& temp)
{
    return std::ranges::any_of(files, [&](const std::string& file) { return IsTempOf(file, temp); });
}

// Removes the regular temporary files in `folder` of files that are not there, but those
// `listed` and those of the sets of files that are there: a first file that is a link into
// another folder keeps its journal there, while the new files of its set wait here. One of a
// file that is there is left to that file's own save and open, which know whether a save
// elsewhere, through a link into this folder, still needs it.
void RemoveOrphanTemps(const TFolder& folder, const std::vector<std::string>& listed, const TSetNames& setNames)
{
    const auto names = ListFolder(folder);
    if (!names) return;
    std::vector<std::string> orphans;
    for (const std::string& name : *names)
        if (IsTempName(name) && std::ranges::find(listed, name) == listed.end() && !TempOfAny(*names, name) &&
            S_ISREG(KindAt(folder, name)))
            orphans.push_back(name);
    if (orphans.empty()) return;
    std::vector<std::string> ofSets;
    for (const std::string& name : *names)
        for (const TSetName& file : setNames(folder.File(name))) ofSets.push_back(LeafName(file.Name));
    for (const std::string& temp : orphans)
        if (!TempOfAny(ofSets, temp)) (void)RemoveFile(folder, temp);
}

}  // namespace

void SettleAbandonedSaves(const TFolderLock& lock, const TSetNames& setNames)
{
    if (!lock.Folder()) return;
    const TFolder& folder = *lock.Folder();
    const auto names = ListFolder(folder);
    if (!names) return;
    // What the journals left in place list: those of sets whose first file is there, and those
    // that cannot be settled now or are no journal of the set they name.
    std::vector<std::string> listed;
    for (const std::string& name : *names) {
        const auto listing = ListJournal(folder, name);
        if (!listing || SettleNewSet(folder, listing->FirstLeaf, setNames)) continue;
        listed.insert(listed.end(), listing->Temps.begin(), listing->Temps.end());
    }
    RemoveOrphanTemps(folder, listed, setNames);
}

}  // namespace tolvar
