#include "platform/file_set.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <string_view>

#include <sys/stat.h>

#include "platform/error.h"
#include "platform/file_io.h"
#include "platform/file_steps.h"
#include "platform/text_file.h"
#include "platform/text_format.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

namespace T = texts::data;

// One file of a save: the new bytes wait in `Temp` until they replace `Target`. The journal
// names it by `Name`, so that a folder copied or moved finishes its own save.
struct TJournalEntry {
    std::string Name;
    std::string Target;
    std::string Temp;
    std::uint64_t Size = 0;
    std::uint64_t Hash = 0;
};

// A line of a journal as it stands: the name of a file of the set and the leaf name of its
// temporary file.
struct TJournalLine {
    std::uint64_t Size = 0;
    std::uint64_t Hash = 0;
    std::string TempLeaf;
    std::string Name;
};

struct TJournal {
    // Journals of earlier versions name each file by the path it had when it was saved;
    // later ones by the leaf name of the name the save was given.
    bool ByPath = false;
    std::vector<TJournalLine> Lines;
};

constexpr std::string_view JournalHeader = "Tolvarin-Speichervorgang 2\n";
constexpr std::string_view PathJournalHeader = "Tolvarin-Speichervorgang 1\n";
// A journal lists a few files by their names: a larger file is none.
constexpr std::size_t JournalLimit = 8 * 1024;

constexpr std::string_view JournalKind = "journal";
std::string JournalOf(const std::string& firstTarget) { return HiddenSibling(firstTarget, JournalKind); }

std::string Number(std::uint64_t value)
{
    char buffer[24];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

// A line per file: size, hash, the temporary file's name, and the length and the name; the
// length lets the name hold any byte.
std::string JournalText(const std::vector<TJournalEntry>& entries)
{
    std::string text(JournalHeader);
    for (const TJournalEntry& e : entries)
        text += Number(e.Size) + ' ' + Number(e.Hash) + ' ' + LeafName(e.Temp) + ' ' +
                Number(e.Name.size()) + ' ' + e.Name + '\n';
    return text;
}

std::optional<TJournal> ParseJournal(std::string_view text)
{
    TJournal journal;
    journal.ByPath = text.starts_with(PathJournalHeader);
    if (!journal.ByPath && !text.starts_with(JournalHeader)) return std::nullopt;
    text.remove_prefix(JournalHeader.size());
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
        TJournalLine line;
        std::uint64_t length = 0;
        if (!number(line.Size) || !number(line.Hash)) return std::nullopt;
        const auto temp = word();
        if (!temp || temp->find('/') != std::string_view::npos || !number(length) ||
            length >= text.size() || text[length] != '\n')
            return std::nullopt;
        line.TempLeaf = std::string(*temp);
        line.Name = std::string(text.substr(0, length));
        text.remove_prefix(length + 1);
        journal.Lines.push_back(std::move(line));
    }
    if (journal.Lines.empty()) return std::nullopt;
    return journal;
}

bool Exists(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

bool SameFolder(const std::string& a, const std::string& b)
{
    struct stat one {}, other {};
    return ::stat(a.c_str(), &one) == 0 && ::stat(b.c_str(), &other) == 0 &&
           one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// The file of `names` that a line of the journal means, if any.
std::optional<std::size_t> NamedFile(const TJournal& journal, const TJournalLine& line,
                                     const std::vector<std::string>& names)
{
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!journal.ByPath) {
            if (line.Name == LeafName(names[i])) return i;
            continue;
        }
        std::string path;
        if (!ResolveLinks(names[i], path) && LeafName(path) == LeafName(line.Name) &&
            SameFolder(ParentFolder(path), ParentFolder(line.Name)))
            return i;
    }
    return std::nullopt;
}

// The journal's lines as the save of `names` that they are: each names one of these files,
// once, which a write may replace now, and a regular temporary file of that file's own. Else
// a German sentence why not.
std::optional<std::string> OwnEntries(const TJournal& journal, const std::vector<std::string>& names,
                                      std::vector<TJournalEntry>& entries)
{
    std::vector<bool> named(names.size());
    for (const TJournalLine& line : journal.Lines) {
        const auto file = NamedFile(journal, line, names);
        if (!file) return FormatText(T::JournalForeignFile, {line.Name});
        if (named[*file]) return FormatText(T::JournalFileTwice, {line.Name});
        named[*file] = true;
        TWriteTarget target;
        if (auto problem = ResolveWriteTarget(names[*file], target)) return problem;
        const std::string temp = JoinPath(ParentFolder(target.Path), line.TempLeaf);
        if (!IsTempOf(target.Path, line.TempLeaf))
            return FormatText(T::JournalForeignTemp, {temp, names[*file]});
        struct stat status {};
        if (::lstat(temp.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            return FormatText(T::JournalTempNotAFile, {temp});
        entries.push_back({line.Name, target.Path, temp, line.Size, line.Hash});
    }
    return std::nullopt;
}

// The journal of an earlier save of `names`, read and checked as OwnEntries checks it.
struct TReadJournal {
    std::vector<TJournalEntry> Entries;
    // Why it is not a journal of these files, a German sentence.
    std::optional<std::string> Refused;
    // No journal at all: not a journal's text.
    bool Unreadable = false;
};

TReadJournal ReadJournal(const std::string& journal, const std::vector<std::string>& names)
{
    TReadJournal read;
    std::optional<std::string> text;
    try {
        text = ReadLimitedFile(journal, JournalLimit);
    } catch (const EUserError& tooLarge) {
        read.Refused = tooLarge.what();
        return read;
    }
    const auto parsed = text ? ParseJournal(*text) : std::nullopt;
    if (!parsed) read.Unreadable = true;
    else read.Refused = OwnEntries(*parsed, names, read.Entries);
    return read;
}

// True when the regular file at `path` holds the bytes that the journal gives for `e`.
bool Holds(const std::string& path, const TJournalEntry& e)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uint64_t>(status.st_size) != e.Size)
        return false;
    const auto bytes = ReadFileHead(path, static_cast<std::size_t>(e.Size));
    return bytes && bytes->size() == e.Size && ContentHash(*bytes) == e.Hash;
}

struct TStepFault {
    std::string File;
    std::string Temp;
    int Error = 0;
};

// A rename that failed because its new bytes are gone is no missing folder.
std::string FaultMessage(const TStepFault& fault)
{
    if (fault.Error == ENOENT && !fault.Temp.empty() && !Exists(fault.Temp) &&
        Exists(ParentFolder(fault.File)))
        return FormatText(T::FileNotWritten, {fault.File, FormatText(T::NewVersionMissing, {fault.Temp})});
    return WriteFailure(fault.File, fault.Error);
}

// Puts the new files still `waiting` in place of their targets and onto the disk, then removes
// the journal: the save is finished. Each file put in place is no longer waiting.
std::optional<TStepFault> PutInPlace(const std::vector<TJournalEntry>& entries,
                                     std::vector<bool>& waiting, const std::string& journal)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!waiting[i]) continue;
        if (int e = RenameFile(entries[i].Temp, entries[i].Target))
            return TStepFault{entries[i].Target, entries[i].Temp, e};
        waiting[i] = false;
    }
    std::vector<std::string> folders;
    for (const TJournalEntry& entry : entries) {
        const std::string folder = ParentFolder(entry.Target);
        if (std::ranges::find(folders, folder) != folders.end()) continue;
        folders.push_back(folder);
        if (int e = SyncFolder(folder)) return TStepFault{entry.Target, {}, e};
    }
    // Every file is new and on the disk: a journal left behind would be found finished.
    (void)RemoveFile(journal);
    (void)SyncFolder(ParentFolder(journal));
    return std::nullopt;
}

// The temporary files that a pending save of `names` still needs: those its journal lists,
// when that is a journal of these files.
std::vector<std::string> PendingTemps(const std::string& journal, const std::vector<std::string>& names)
{
    const TReadJournal read = ReadJournal(journal, names);
    std::vector<std::string> temps;
    if (!read.Refused)
        for (const TJournalEntry& e : read.Entries) temps.push_back(e.Temp);
    return temps;
}

// What earlier writes of `names` and of their journal left behind.
void RemoveStaleTempsOf(const std::vector<std::string>& names, const std::string& journal)
{
    for (const std::string& name : names) {
        std::string path;
        if (!ResolveLinks(name, path)) RemoveStaleTemps(path, {});
    }
    RemoveStaleTemps(journal, {});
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

// Which files still wait for their new bytes: one whose new bytes still wait beside it is old,
// one that holds them already is new. True when the new bytes of each waiting file are whole;
// any other state (a waiting file that is not whole, a file that is neither) cannot be finished.
bool Finishable(const std::vector<TJournalEntry>& entries, std::vector<bool>& waiting)
{
    waiting.assign(entries.size(), false);
    bool finishable = true;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const TJournalEntry& e = entries[i];
        waiting[i] = Exists(e.Temp) || !Holds(e.Target, e);
        finishable = finishable && (!waiting[i] || Holds(e.Temp, e));
    }
    return finishable;
}

}  // namespace

TSetSaveResult SaveFileSet(const std::vector<TSetFile>& files)
{
    std::vector<TWriteTarget> targets(files.size());
    std::vector<std::string> names;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (auto problem = ResolveWriteTarget(files[i].Name, targets[i])) return {problem, false};
        // Through links two names may lead to one file, which would keep only one's bytes.
        for (std::size_t j = 0; j < i; ++j)
            if (targets[j].Path == targets[i].Path)
                return {FormatText(T::SameFile, {files[i].Name, files[j].Name}), false};
        names.push_back(files[i].Name);
    }
    const TFolderLock lock(targets.front().Path);
    if (lock.Refusal()) return {lock.Refusal(), false};
    const bool journaled = files.size() > 1;
    const std::string journal = JournalOf(targets.front().Path);
    // An earlier save that did not end still needs its files until this one's journal
    // takes the place of its own.
    const std::vector<std::string> earlier = journaled ? PendingTemps(journal, names) : std::vector<std::string>{};
    for (const TWriteTarget& target : targets) RemoveStaleTemps(target.Path, earlier);

    std::vector<std::string> temps;
    const auto fail = [&temps](const TStepFault& fault) {
        for (const std::string& temp : temps) (void)RemoveFile(temp);
        return TSetSaveResult{FaultMessage(fault), false};
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string temp;
        if (int e = WriteTemp(targets[i], files[i].Bytes, temp)) return fail({files[i].Name, {}, e});
        temps.push_back(temp);
    }
    if (!journaled) {
        if (int e = RenameFile(temps.front(), targets.front().Path))
            return fail({files.front().Name, temps.front(), e});
        // The file is old or new, whenever its name reaches the disk.
        (void)SyncFolder(ParentFolder(targets.front().Path));
        return {};
    }

    std::vector<TJournalEntry> entries;
    for (std::size_t i = 0; i < files.size(); ++i)
        entries.push_back({LeafName(files[i].Name), targets[i].Path, temps[i], files[i].Bytes.size(),
                           ContentHash(files[i].Bytes)});
    RemoveStaleTemps(journal, {});
    std::string journalTemp;
    if (int e = WriteTemp({journal, std::nullopt}, JournalText(entries), journalTemp)) return fail({journal, {}, e});
    if (int e = RenameFile(journalTemp, journal)) {
        temps.push_back(journalTemp);
        return fail({journal, journalTemp, e});
    }

    // From here on the new files count; a step that fails leaves them to the next open, which
    // needs the first file to be there. Where it was not there before, the save is undone.
    std::vector<bool> waiting(entries.size(), true);
    const auto unfinished = [&](const TStepFault& fault) -> TSetSaveResult {
        if (targets.front().Mode || !waiting.front() || RemoveFile(journal) != 0)
            return {FaultMessage(fault), true};
        for (const std::string& temp : temps) (void)RemoveFile(temp);
        return {FaultMessage(fault), false};
    };
    if (int e = SyncFolder(ParentFolder(journal))) return unfinished({journal, {}, e});
    for (const std::string& temp : earlier) (void)RemoveFile(temp);
    if (const auto fault = PutInPlace(entries, waiting, journal)) return unfinished(*fault);
    return {};
}

std::optional<std::string> FinishInterruptedSave(const std::string& firstFile,
                                                 const std::vector<std::string>& companions)
{
    std::vector<std::string> names{firstFile};
    names.insert(names.end(), companions.begin(), companions.end());
    std::string first;
    // A name that leads nowhere is for the reading to report.
    if (ResolveLinks(firstFile, first)) return std::nullopt;
    const std::string journal = JournalOf(first);
    if (!Exists(journal)) {
        RemoveStaleTempsOf(names, journal);
        return std::nullopt;
    }
    const TReadJournal read = ReadJournal(journal, names);
    if (read.Unreadable) return FormatText(T::InterruptedSaveUnknown, {firstFile, journal});
    if (read.Refused) return FormatText(T::InterruptedSaveRefused, {firstFile, *read.Refused, journal});
    const std::vector<TJournalEntry>& entries = read.Entries;

    std::vector<bool> waiting;
    if (!Finishable(entries, waiting)) return InterruptedReport(firstFile, entries, waiting, journal);
    if (const auto fault = PutInPlace(entries, waiting, journal))
        return FormatText(T::InterruptedSaveRetry, {firstFile, FaultMessage(*fault)});
    RemoveStaleTempsOf(names, journal);
    return std::nullopt;
}

std::optional<TJournalListing> ListJournal(const std::string& journal)
{
    if (!journal.ends_with(JournalKind)) return std::nullopt;
    std::optional<std::string> text;
    try {
        text = ReadLimitedFile(journal, JournalLimit);
    } catch (const EUserError&) {
        return std::nullopt;
    }
    const auto parsed = text ? ParseJournal(*text) : std::nullopt;
    if (!parsed) return std::nullopt;
    TJournalListing listing{JoinPath(ParentFolder(journal), LeafName(parsed->Lines.front().Name)), {}};
    if (JournalOf(listing.FirstFile) != journal) return std::nullopt;
    for (const TJournalLine& line : parsed->Lines) listing.Temps.push_back(line.TempLeaf);
    return listing;
}

bool SettleSaveOfNewFile(const std::string& firstFile, const std::vector<std::string>& companions)
{
    if (Exists(firstFile)) return false;
    std::vector<std::string> names{firstFile};
    names.insert(names.end(), companions.begin(), companions.end());
    const std::string journal = JournalOf(firstFile);
    const TReadJournal read = ReadJournal(journal, names);
    if (read.Unreadable || read.Refused) return false;
    std::vector<bool> waiting;
    if (Finishable(read.Entries, waiting)) return !FinishInterruptedSave(firstFile, companions);
    // The journal goes first: a crash after it leaves temporary files that no journal lists.
    if (RemoveFile(journal) != 0) return false;
    for (const TJournalEntry& e : read.Entries)
        if (Exists(e.Temp)) (void)RemoveFile(e.Temp);
    return true;
}

}  // namespace tolvar
