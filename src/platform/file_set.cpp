#include "platform/file_set.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>

#include <sys/stat.h>

#include "platform/file_io.h"
#include "platform/file_steps.h"
#include "platform/text_format.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

namespace T = texts::data;

// One file of a save in the journal: the new bytes wait in `Temp` until they replace `Target`.
struct TJournalEntry {
    std::string Target;
    std::string Temp;
    std::uint64_t Size = 0;
    std::uint64_t Hash = 0;
};

constexpr std::string_view JournalHeader = "Tolvarin-Speichervorgang 1\n";

std::string JournalOf(const std::string& firstTarget) { return HiddenSibling(firstTarget, "journal"); }

std::string Number(std::uint64_t value)
{
    char buffer[24];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

// A line per file: size, hash, the temporary file's name, and the target's length and path;
// the length lets the path hold any byte.
std::string JournalText(const std::vector<TJournalEntry>& entries)
{
    std::string text(JournalHeader);
    for (const TJournalEntry& e : entries)
        text += Number(e.Size) + ' ' + Number(e.Hash) + ' ' + LeafName(e.Temp) + ' ' +
                Number(e.Target.size()) + ' ' + e.Target + '\n';
    return text;
}

std::optional<std::vector<TJournalEntry>> ParseJournal(std::string_view text)
{
    if (!text.starts_with(JournalHeader)) return std::nullopt;
    text.remove_prefix(JournalHeader.size());
    std::vector<TJournalEntry> entries;
    const auto word = [&text]() -> std::optional<std::string_view> {
        const std::size_t blank = text.find(' ');
        if (blank == std::string_view::npos || blank == 0) return std::nullopt;
        const std::string_view w = text.substr(0, blank);
        text.remove_prefix(blank + 1);
        return w;
    };
    const auto number = [&](std::uint64_t& value) {
        const auto w = word();
        return w && std::from_chars(w->data(), w->data() + w->size(), value).ptr == w->data() + w->size();
    };
    while (!text.empty()) {
        TJournalEntry e;
        std::uint64_t length = 0;
        if (!number(e.Size) || !number(e.Hash)) return std::nullopt;
        const auto temp = word();
        if (!temp || temp->find('/') != std::string_view::npos || !number(length) ||
            length >= text.size() || text[length] != '\n')
            return std::nullopt;
        e.Target = std::string(text.substr(0, length));
        e.Temp = JoinPath(ParentFolder(e.Target), std::string(*temp));
        text.remove_prefix(length + 1);
        entries.push_back(std::move(e));
    }
    if (entries.empty()) return std::nullopt;
    return entries;
}

bool Holds(const std::optional<std::string>& bytes, const TJournalEntry& e)
{
    return bytes && bytes->size() == e.Size && ContentHash(*bytes) == e.Hash;
}

bool Exists(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

struct TStepFault {
    std::string File;
    int Error = 0;
};

// Puts the new files still `waiting` in place of their targets and onto the disk, then removes
// the journal: the save is finished. Each file put in place is no longer waiting.
std::optional<TStepFault> PutInPlace(const std::vector<TJournalEntry>& entries,
                                     std::vector<bool>& waiting, const std::string& journal)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!waiting[i]) continue;
        if (int e = RenameFile(entries[i].Temp, entries[i].Target)) return TStepFault{entries[i].Target, e};
        waiting[i] = false;
    }
    std::vector<std::string> folders;
    for (const TJournalEntry& entry : entries) {
        const std::string folder = ParentFolder(entry.Target);
        if (std::ranges::find(folders, folder) != folders.end()) continue;
        folders.push_back(folder);
        if (int e = SyncFolder(folder)) return TStepFault{entry.Target, e};
    }
    // Every file is new and on the disk: a journal left behind would be found finished.
    (void)RemoveFile(journal);
    (void)SyncFolder(ParentFolder(journal));
    return std::nullopt;
}

// The temporary files that the journal of an earlier save lists.
std::vector<std::string> JournalTemps(const std::string& journal)
{
    std::vector<std::string> temps;
    if (const auto text = ReadFileBytes(journal))
        if (const auto entries = ParseJournal(*text))
            for (const TJournalEntry& e : *entries) temps.push_back(e.Temp);
    return temps;
}

std::string FileList(const std::vector<TJournalEntry>& entries, const std::vector<bool>& pick)
{
    std::string list;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (pick[i]) list += (list.empty() ? "'" : ", '") + entries[i].Target + "'";
    return list.empty() ? std::string(T::NoFiles) : list;
}

std::string InterruptedReport(const std::string& firstFile, const std::vector<TJournalEntry>& entries,
                              const std::vector<bool>& old, const std::string& journal)
{
    std::vector<bool> fresh = old;
    fresh.flip();
    return FormatText(T::InterruptedSave,
                      {firstFile, FileList(entries, fresh), FileList(entries, old), journal});
}

}  // namespace

TSetSaveResult SaveFileSet(const std::vector<TSetFile>& files)
{
    std::vector<TWriteTarget> targets(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (auto problem = ResolveWriteTarget(files[i].Name, targets[i])) return {problem, false};
        // Through links two names may lead to one file, which would keep only one's bytes.
        for (std::size_t j = 0; j < i; ++j)
            if (targets[j].Path == targets[i].Path)
                return {FormatText(T::SameFile, {files[i].Name, files[j].Name}), false};
    }
    const TFolderLock lock(targets.front().Path);
    if (lock.Refusal()) return {lock.Refusal(), false};
    const bool journaled = files.size() > 1;
    const std::string journal = JournalOf(targets.front().Path);
    // An earlier save that did not end still needs its files until this one's journal
    // takes the place of its own.
    const std::vector<std::string> earlier = journaled ? JournalTemps(journal) : std::vector<std::string>{};
    for (const TWriteTarget& target : targets) RemoveStaleTemps(target.Path, earlier);

    std::vector<std::string> temps;
    const auto fail = [&temps](const std::string& file, int error) {
        for (const std::string& temp : temps) (void)RemoveFile(temp);
        return TSetSaveResult{WriteFailure(file, error), false};
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string temp;
        if (int e = WriteTemp(targets[i], files[i].Bytes, temp)) return fail(files[i].Name, e);
        temps.push_back(temp);
    }
    if (!journaled) {
        if (int e = RenameFile(temps.front(), targets.front().Path)) return fail(files.front().Name, e);
        // The file is old or new, whenever its name reaches the disk.
        (void)SyncFolder(ParentFolder(targets.front().Path));
        return {};
    }

    std::vector<TJournalEntry> entries;
    for (std::size_t i = 0; i < files.size(); ++i)
        entries.push_back({targets[i].Path, temps[i], files[i].Bytes.size(), ContentHash(files[i].Bytes)});
    RemoveStaleTemps(journal, {});
    std::string journalTemp;
    if (int e = WriteTemp({journal, std::nullopt}, JournalText(entries), journalTemp)) return fail(journal, e);
    temps.push_back(journalTemp);
    if (int e = RenameFile(journalTemp, journal)) return fail(journal, e);

    // From here on the new files count; a step that fails leaves them to the next open.
    if (int e = SyncFolder(ParentFolder(journal))) return {WriteFailure(journal, e), true};
    for (const std::string& temp : earlier) (void)RemoveFile(temp);
    std::vector<bool> waiting(entries.size(), true);
    if (const auto fault = PutInPlace(entries, waiting, journal))
        return {WriteFailure(fault->File, fault->Error), true};
    return {};
}

std::optional<std::string> FinishInterruptedSave(const std::string& firstFile)
{
    std::string first;
    // A name that leads nowhere is for the reading to report.
    if (ResolveLinks(firstFile, first)) return std::nullopt;
    const std::string journal = JournalOf(first);
    if (!Exists(journal)) return std::nullopt;
    const auto text = ReadFileBytes(journal);
    const auto entries = text ? ParseJournal(*text) : std::nullopt;
    if (!entries) return FormatText(T::InterruptedSaveUnknown, {firstFile, journal});

    // A file whose new bytes still wait beside it is old; one that holds them already is new.
    // Any other state (a waiting file that is not whole, a file that is neither) cannot be
    // finished.
    std::vector<bool> waiting(entries->size());
    bool finishable = true;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const TJournalEntry& e = (*entries)[i];
        waiting[i] = Exists(e.Temp) || !Holds(ReadFileBytes(e.Target), e);
        finishable = finishable && (!waiting[i] || Holds(ReadFileBytes(e.Temp), e));
    }
    if (!finishable) return InterruptedReport(firstFile, *entries, waiting, journal);
    if (const auto fault = PutInPlace(*entries, waiting, journal))
        return InterruptedReport(firstFile, *entries, waiting, journal) + " " +
               WriteFailure(fault->File, fault->Error);
    return std::nullopt;
}

}  // namespace tolvar
