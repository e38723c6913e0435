#include "platform/abandoned_saves.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/file_set.h"

namespace tolvar {
namespace {

namespace fs = std::filesystem;

struct TFolderEntry {
    std::string Name;
    // A regular file, not a link to one.
    bool Regular = false;
};

// Nothing when the folder cannot be listed.
std::optional<std::vector<TFolderEntry>> FolderEntries(const std::string& folder)
{
    std::vector<TFolderEntry> entries;
    std::error_code ec;
    fs::directory_iterator entry(folder, ec);
    for (const fs::directory_iterator end; !ec && entry != end; entry.increment(ec)) {
        std::error_code gone;
        entries.push_back({entry->path().filename().string(),
                           entry->symlink_status(gone).type() == fs::file_type::regular});
    }
    if (ec) return std::nullopt;
    return entries;
}

// True when the save of the set whose first file is `firstFile` is settled.
bool SettleNewSet(const std::string& firstFile, const TSetNames& setNames)
{
    const std::vector<std::string> names = setNames(firstFile);
    return !names.empty() && names.front() == firstFile &&
           SettleSaveOfNewFile(firstFile, {names.begin() + 1, names.end()});
}

// Removes the temporary files in `folder` of files that are not there, but those `listed`. One
// of a file that is there is left to that file's own save and open, which know whether a save
// elsewhere, through a link into this folder, still needs it.
void RemoveOrphanTemps(const std::string& folder, const std::vector<std::string>& listed)
{
    const auto entries = FolderEntries(folder);
    if (!entries) return;
    const auto hasTarget = [&](const std::string& temp) {
        return std::ranges::any_of(*entries, [&](const TFolderEntry& e) { return IsTempOf(JoinPath(folder, e.Name), temp); });
    };
    for (const TFolderEntry& entry : *entries)
        if (entry.Regular && IsTempName(entry.Name) && std::ranges::find(listed, entry.Name) == listed.end() &&
            !hasTarget(entry.Name))
            (void)RemoveFile(JoinPath(folder, entry.Name));
}

}  // namespace

void SettleAbandonedSaves(const TFolderLock& lock, const TSetNames& setNames)
{
    const std::string& folder = lock.FolderPath();
    const auto entries = FolderEntries(folder);
    if (!entries) return;
    // What the journals left in place list: those of sets whose first file is there, and those
    // that cannot be settled now or are no journal of the set they name.
    std::vector<std::string> listed;
    for (const TFolderEntry& entry : *entries) {
        if (!entry.Regular) continue;
        const auto listing = ListJournal(JoinPath(folder, entry.Name));
        if (!listing || SettleNewSet(listing->FirstFile, setNames)) continue;
        listed.insert(listed.end(), listing->Temps.begin(), listing->Temps.end());
    }
    RemoveOrphanTemps(folder, listed);
}

}  // namespace tolvar
