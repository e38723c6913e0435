#include "platform/file_set.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/error.h"
#include "platform/file_io.h"
#include "platform/file_steps.h"
#include "platform/text_file.h"
#include "platform/text_format.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

namespace T = texts::data;

// One file of a save: the new bytes wait in the temporary file `Temp` beside `Target` until they
// replace it. The journal names it by `Name`, so that a folder copied or moved finishes its own
// save.
struct TJournalEntry {
    std::string Name;
    TPlace Target;
    std::string Temp;
    std::uint64_t Size = 0;
    std::uint64_t Hash = 0;
    // The temporary file as it was written or checked: only this file is put in place.
    TNodeId TempId{};

    std::string TempPath() const { return Target.Folder->File(Temp); }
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
std::string JournalOf(const std::string& firstLeaf) { return LeafName(HiddenSibling(firstLeaf, JournalKind)); }

// The new bytes are read in pieces of this size: no file costs more memory.
constexpr std::size_t HashPiece = 64 * 1024;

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
        text += Number(e.Size) + ' ' + Number(e.Hash) + ' ' + e.Temp + ' ' +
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

bool Exists(const TFolder& folder, const std::string& leaf) { return KindAt(folder, leaf) != 0; }

TNodeId IdOf(const struct stat& status) { return {status.st_dev, status.st_ino}; }

// The regular file `leaf` of `folder` opened for reading, looked at before it is opened so that
// no device, pipe or link is; -1 for anything else, with `status` telling what stands there
// (st_mode 0 for nothing).
int OpenRegular(const TFolder& folder, const std::string& leaf, struct stat& status)
{
    status = {};
    if (::fstatat(folder.Fd(), leaf.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        status = {};
        return -1;
    }
    if (!S_ISREG(status.st_mode)) return -1;
    TFileDescriptor file(::openat(folder.Fd(), leaf.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {};
    // Swapped between the look and the open: what stands there now is looked at by no one.
    if (file.Get() < 0 || ::fstat(file.Get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
        IdOf(opened) != IdOf(status))
        return -1;
    status = opened;
    return file.Release();
}

// True when the regular file at `leaf` of `folder` is the one `id` names.
bool IsFile(const TFolder& folder, const std::string& leaf, const TNodeId& id)
{
    struct stat status {};
    return ::fstatat(folder.Fd(), leaf.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
           IdOf(status) == id;
}

bool SameFolder(const TFolder& folder, const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && IdOf(status) == folder.Id();
}

// Where the name of a set stands, through its links.
std::optional<std::string> Resolved(const TFolderLock& lock, const std::string& name, TPlace& place)
{
    if (auto problem = lock.Place(name, place)) return problem;
    return ResolveLinks(place, name);
}

// The file of `names` that a line of the journal means, if any.
std::optional<std::size_t> NamedFile(const TJournal& journal, const TJournalLine& line, const TFolderLock& lock,
                                     const std::vector<TSetName>& names)
{
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!journal.ByPath) {
            if (line.Name == LeafName(names[i].Name)) return i;
            continue;
        }
        TPlace place;
        if (!Resolved(lock, names[i].Name, place) && place.Leaf == LeafName(line.Name) &&
            SameFolder(*place.Folder, ParentFolder(line.Name)))
            return i;
    }
    return std::nullopt;
}

// The journal's lines as the save of `names` that they are: each names one of these files,
// once, which a write may replace now, with no more bytes than a file of its kind holds, and a
// regular temporary file of that file's own. Else a German sentence why not.
std::optional<std::string> OwnEntries(const TJournal& journal, const TFolderLock& lock,
                                      const std::vector<TSetName>& names, std::vector<TJournalEntry>& entries)
{
    std::vector<bool> named(names.size());
    for (const TJournalLine& line : journal.Lines) {
        const auto file = NamedFile(journal, line, lock, names);
        if (!file) return FormatText(T::JournalForeignFile, {line.Name});
        if (named[*file]) return FormatText(T::JournalFileTwice, {line.Name});
        named[*file] = true;
        const std::string& name = names[*file].Name;
        TPlace place;
        if (auto problem = lock.Place(name, place)) return problem;
        TWriteTarget target;
        if (auto problem = ResolveWriteTarget(std::move(place), name, target)) return problem;
        const std::string temp = target.Place.Folder->File(line.TempLeaf);
        if (!IsTempOf(target.Place.Leaf, line.TempLeaf)) return FormatText(T::JournalForeignTemp, {temp, name});
        if (const mode_t kind = KindAt(*target.Place.Folder, line.TempLeaf); kind != 0 && !S_ISREG(kind))
            return FormatText(T::JournalTempNotAFile, {temp});
        if (line.Size > names[*file].Limit)
            return FormatText(T::JournalSizeBeyond, {name, Number(line.Size), Number(names[*file].Limit)});
        entries.push_back({line.Name, std::move(target.Place), line.TempLeaf, line.Size, line.Hash});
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

// The text of the journal `leaf` of `folder`: a regular file, not what a link leads to, nor a
// device or pipe, which are not even opened. Nothing for anything else, with `status` telling
// what stands there (st_mode 0 for nothing); throws EUserError for a file larger than a journal.
std::optional<std::string> ReadJournalText(const TFolder& folder, const std::string& leaf, struct stat& status)
{
    const TFileDescriptor file(OpenRegular(folder, leaf, status));
    if (file.Get() < 0) return std::nullopt;
    CheckFileSize(static_cast<std::size_t>(status.st_size), JournalLimit, folder.File(leaf));
    std::string text(JournalLimit, '\0');
    std::size_t filled = 0;
    for (ssize_t got = 0; filled < text.size(); filled += static_cast<std::size_t>(got)) {
        got = ::read(file.Get(), text.data() + filled, text.size() - filled);
        if (got < 0 && errno == EINTR) got = 0;
        else if (got <= 0) break;
    }
    text.resize(filled);
    return text;
}

// The journal `leaf` of the locked folder, as ReadJournalText reads it.
TReadJournal ReadJournal(const TFolderLock& lock, const std::string& leaf, const std::vector<TSetName>& names)
{
    TReadJournal read;
    const TFolder& folder = *lock.Folder();
    struct stat status {};
    std::optional<std::string> text;
    try {
        text = ReadJournalText(folder, leaf, status);
    } catch (const EUserError& tooLarge) {
        read.Refused = tooLarge.what();
        return read;
    }
    if (!text) {
        if (status.st_mode != 0 && !S_ISREG(status.st_mode))
            read.Refused = FormatText(T::NotAFileToRead, {folder.File(leaf), NodeKind(status.st_mode)});
        else read.Unreadable = true;
        return read;
    }
    const auto parsed = ParseJournal(*text);
    if (!parsed) read.Unreadable = true;
    else read.Refused = OwnEntries(*parsed, lock, names, read.Entries);
    return read;
}

// What the regular file `leaf` beside `e`'s target is, when it holds the bytes that the journal
// gives for `e`: opened without following a link, read in pieces.
std::optional<struct stat> Holding(const std::string& leaf, const TJournalEntry& e)
{
    struct stat status {};
    const TFileDescriptor file(OpenRegular(*e.Target.Folder, leaf, status));
    if (file.Get() < 0 || static_cast<std::uint64_t>(status.st_size) != e.Size) return std::nullopt;
    std::string piece(static_cast<std::size_t>(std::min<std::uint64_t>(e.Size, HashPiece)), '\0');
    std::uint64_t hash = ContentHash("");
    for (std::uint64_t left = e.Size; left > 0;) {
        const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(left, piece.size()));
        const ssize_t got = ::read(file.Get(), piece.data(), wanted);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return std::nullopt;
        hash = ContentHash(std::string_view(piece.data(), static_cast<std::size_t>(got)), hash);
        left -= static_cast<std::uint64_t>(got);
    }
    if (hash != e.Hash) return std::nullopt;
    return status;
}

// False where a folder lets only the owner of a file replace it (sticky, as /tmp) and the new
// version `temp` of `e`'s target is of a user who could not have replaced it: no one puts
// another's file in place of one's own through a journal.
bool MayReplace(const TJournalEntry& e, const struct stat& temp)
{
    const TFolder& folder = *e.Target.Folder;
    struct stat held {}, target {};
    if (::fstat(folder.Fd(), &held) != 0) return false;
    if (!(held.st_mode & S_ISVTX) || temp.st_uid == 0 || temp.st_uid == held.st_uid) return true;
    if (::fstatat(folder.Fd(), e.Target.Leaf.c_str(), &target, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
    return temp.st_uid == target.st_uid;
}

struct TStepFault {
    std::string File;
    // The folder and temporary file of the step, where it had one.
    const TFolder* Folder = nullptr;
    std::string Temp;
    int Error = 0;
    // What the step was to put in place is not what stood there: it was swapped meanwhile.
    bool Swapped = false;
};

// A rename that failed because its new bytes are gone is no missing folder.
std::string FaultMessage(const TStepFault& fault)
{
    const std::string temp = fault.Folder ? fault.Folder->File(fault.Temp) : std::string();
    if (fault.Swapped) return FormatText(T::FileNotWritten, {fault.File, FormatText(T::NewVersionSwapped, {temp})});
    if (fault.Error == ENOENT && fault.Folder && !fault.Temp.empty() && !Exists(*fault.Folder, fault.Temp))
        return FormatText(T::FileNotWritten, {fault.File, FormatText(T::NewVersionMissing, {temp})});
    return WriteFailure(fault.File, fault.Error);
}

// Puts the new file of `e` in place of its target: the file written or checked, and nothing that
// took its name meanwhile. What stands under the target's name after a rename that moved
// something else there goes again, so that no link or foreign file is left in the set.
std::optional<TStepFault> PutOneInPlace(const TJournalEntry& e)
{
    const TFolder& folder = *e.Target.Folder;
    const TStepFault swapped{e.Target.Path(), &folder, e.Temp, 0, true};
    if (!IsFile(folder, e.Temp, e.TempId)) return swapped;
    if (int error = RenameFile(folder, e.Temp, e.Target.Leaf))
        return TStepFault{e.Target.Path(), &folder, e.Temp, error};
    if (IsFile(folder, e.Target.Leaf, e.TempId)) return std::nullopt;
    (void)RemoveFile(folder, e.Target.Leaf);
    return swapped;
}

// Puts the new files still `waiting` in place of their targets and onto the disk, then removes
// the journal `journal` of `journalFolder`: the save is finished. Each file put in place is no
// longer waiting.
std::optional<TStepFault> PutInPlace(const std::vector<TJournalEntry>& entries, std::vector<bool>& waiting,
                                     const TFolder& journalFolder, const std::string& journal)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!waiting[i]) continue;
        if (auto fault = PutOneInPlace(entries[i])) return fault;
        waiting[i] = false;
    }
    std::vector<TNodeId> folders;
    for (const TJournalEntry& entry : entries) {
        const TFolder& folder = *entry.Target.Folder;
        if (std::ranges::find(folders, folder.Id()) != folders.end()) continue;
        folders.push_back(folder.Id());
        if (int e = SyncFolder(folder)) return TStepFault{entry.Target.Path(), nullptr, {}, e};
    }
    // Every file is new and on the disk: a journal left behind would be found finished.
    (void)RemoveFile(journalFolder, journal);
    (void)SyncFolder(journalFolder);
    return std::nullopt;
}

// The temporary files that a pending save of `names` still needs: those its journal lists,
// when that is a journal of these files.
std::vector<std::string> PendingTemps(const TFolderLock& lock, const std::string& journal,
                                      const std::vector<TSetName>& names)
{
    std::vector<std::string> temps;
    if (!Exists(*lock.Folder(), journal)) return temps;
    const TReadJournal read = ReadJournal(lock, journal, names);
    if (!read.Refused)
        for (const TJournalEntry& e : read.Entries) temps.push_back(e.Temp);
    return temps;
}

// What earlier writes of `names` and of their journal left behind.
void RemoveStaleTempsOf(const TFolderLock& lock, const std::vector<TSetName>& names, const std::string& journal)
{
    for (const TSetName& name : names) {
        TPlace place;
        if (!Resolved(lock, name.Name, place)) RemoveStaleTemps(place, {});
    }
    RemoveStaleTemps({lock.Folder(), journal}, {});
}

std::string FileList(const std::vector<TJournalEntry>& entries, const std::vector<bool>& pick)
{
    std::string list;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (pick[i]) list += (list.empty() ? "'" : ", '") + entries[i].Target.Path() + "'";
    return list.empty() ? std::string(T::NoFiles) : list;
}

// `told` with the first file, the files already new and those still old, the journal and why.
std::string InterruptedReport(std::string_view told, const std::string& firstFile,
                              const std::vector<TJournalEntry>& entries, const std::vector<bool>& old,
                              const std::string& journal, std::string_view why = {})
{
    std::vector<bool> fresh = old;
    fresh.flip();
    return FormatText(told, {firstFile, FileList(entries, fresh), FileList(entries, old), journal, why});
}

// Which files still wait for their new bytes: one whose new bytes still wait beside it is old,
// one that holds them already is new. True when the new bytes of each waiting file are whole
// and their writer may replace it (MayReplace), which are then the files put in place; any
// other state (a waiting file that is not whole, a file that is neither) cannot be finished.
bool Finishable(std::vector<TJournalEntry>& entries, std::vector<bool>& waiting)
{
    waiting.assign(entries.size(), false);
    bool finishable = true;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        TJournalEntry& e = entries[i];
        waiting[i] = Exists(*e.Target.Folder, e.Temp) || !Holding(e.Target.Leaf, e);
        if (!waiting[i]) continue;
        const auto checked = Holding(e.Temp, e);
        if (checked && MayReplace(e, *checked)) e.TempId = IdOf(*checked);
        else finishable = false;
    }
    return finishable;
}

}  // namespace

TSetSaveResult SaveFileSet(const std::vector<TSetFile>& files)
{
    const TFolderLock lock(files.front().Name);
    return SaveFileSet(lock, files);
}

TSetSaveResult SaveFileSet(const TFolderLock& lock, const std::vector<TSetFile>& files)
{
    const auto refused = [](const std::optional<std::string>& problem) { return TSetSaveResult{problem, false, {}}; };
    if (lock.Unopened()) return refused(lock.Unopened());
    if (lock.Refusal()) return refused(lock.Refusal());
    std::vector<TWriteTarget> targets(files.size());
    std::vector<TSetName> names;
    for (std::size_t i = 0; i < files.size(); ++i) {
        TPlace place = lock.File();
        if (i > 0)
            if (auto problem = lock.Place(files[i].Name, place)) return refused(problem);
        if (auto problem = ResolveWriteTarget(std::move(place), files[i].Name, targets[i])) return refused(problem);
        // Through links two names may lead to one file, which would keep only one's bytes.
        for (std::size_t j = 0; j < i; ++j)
            if (targets[j].Place.Folder->Id() == targets[i].Place.Folder->Id() &&
                targets[j].Place.Leaf == targets[i].Place.Leaf)
                return refused(FormatText(T::SameFile, {files[i].Name, files[j].Name}));
        // A companion made anew belongs to whom the first file belongs, as one replaced does.
        if (i > 0 && !targets[i].Existed && targets.front().Existed) {
            targets[i].Mode = targets.front().Mode;
            targets[i].Owner = targets.front().Owner;
            targets[i].Group = targets.front().Group;
        }
        // Nothing is read for a save: no limit.
        names.push_back({files[i].Name, UINT64_MAX});
    }
    const TFolder& folder = *targets.front().Place.Folder;
    // The other files stand beside the first file's name, which may be a link into another
    // folder: either folder may move meanwhile.
    TPlace named;
    if (auto problem = lock.Place(files.front().Name, named)) return refused(problem);
    const auto result = [&](std::optional<std::string> problem, bool committed) {
        for (const TPlace* place : {&named, &targets.front().Place})
            if (auto moved = place->Folder->MovedTo())
                return TSetSaveResult{std::move(problem), committed, JoinPath(*moved, place->Leaf)};
        return TSetSaveResult{std::move(problem), committed, std::nullopt};
    };
    const bool journaled = files.size() > 1;
    const std::string journal = JournalOf(targets.front().Place.Leaf);
    // An earlier save that did not end still needs its files until this one's journal
    // takes the place of its own.
    const std::vector<std::string> earlier =
        journaled ? PendingTemps(lock, journal, names) : std::vector<std::string>{};
    for (const TWriteTarget& target : targets) RemoveStaleTemps(target.Place, earlier);

    std::vector<TJournalEntry> entries;
    const auto removeTemps = [&entries] {
        for (const TJournalEntry& e : entries) (void)RemoveFile(*e.Target.Folder, e.Temp);
    };
    const auto fail = [&](const TStepFault& fault) {
        removeTemps();
        return result(FaultMessage(fault), false);
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        TJournalEntry e{LeafName(files[i].Name), targets[i].Place, {}, files[i].Bytes.size(),
                        ContentHash(files[i].Bytes)};
        if (int error = WriteTemp(targets[i], files[i].Bytes, e.Temp, e.TempId))
            return fail({files[i].Name, nullptr, {}, error});
        entries.push_back(std::move(e));
    }
    if (!journaled) {
        if (auto fault = PutOneInPlace(entries.front())) return fail(*fault);
        // The file is old or new, whenever its name reaches the disk.
        (void)SyncFolder(folder);
        return result(std::nullopt, false);
    }

    RemoveStaleTemps({targets.front().Place.Folder, journal}, {});
    std::string journalTemp;
    TNodeId journalId;
    const TWriteTarget journalTarget{{targets.front().Place.Folder, journal}, false, std::nullopt};
    if (int e = WriteTemp(journalTarget, JournalText(entries), journalTemp, journalId))
        return fail({folder.File(journal), nullptr, {}, e});
    if (int e = RenameFile(folder, journalTemp, journal)) {
        (void)RemoveFile(folder, journalTemp);
        return fail({folder.File(journal), &folder, journalTemp, e});
    }

    // From here on the new files count; a step that fails leaves them to the next open, which
    // needs the first file to be there. Where it was not there before, the save is undone.
    std::vector<bool> waiting(entries.size(), true);
    const auto unfinished = [&](const TStepFault& fault) {
        std::string message = FaultMessage(fault);
        // A new first file's bytes go before its journal: a journal that cannot go then names
        // a save that is not whole, which no later open or save in the folder finishes.
        const TJournalEntry& first = entries.front();
        if (targets.front().Existed || !waiting.front() || RemoveFile(*first.Target.Folder, first.Temp) != 0)
            return result(std::move(message), true);
        removeTemps();
        (void)RemoveFile(folder, journal);
        return result(std::move(message), false);
    };
    if (int e = SyncFolder(folder)) return unfinished({folder.File(journal), nullptr, {}, e});
    for (const std::string& temp : earlier) (void)RemoveFile(folder, temp);
    if (const auto fault = PutInPlace(entries, waiting, folder, journal)) return unfinished(*fault);
    return result(std::nullopt, false);
}

std::optional<std::string> FinishInterruptedSave(const TFolderLock& lock, const std::vector<TSetName>& names)
{
    // A name that leads nowhere is for the reading to report.
    if (!lock.Folder()) return std::nullopt;
    const std::string& firstFile = names.front().Name;
    const TFolder& folder = *lock.Folder();
    const std::string journal = JournalOf(lock.File().Leaf);
    if (!Exists(folder, journal)) {
        RemoveStaleTempsOf(lock, names, journal);
        return std::nullopt;
    }
    TReadJournal read = ReadJournal(lock, journal, names);
    if (read.Unreadable) return FormatText(T::InterruptedSaveUnknown, {firstFile, folder.File(journal)});
    if (read.Refused) return FormatText(T::InterruptedSaveRefused, {firstFile, *read.Refused, folder.File(journal)});
    std::vector<TJournalEntry>& entries = read.Entries;

    std::vector<bool> waiting;
    if (!Finishable(entries, waiting))
        return InterruptedReport(T::InterruptedSave, firstFile, entries, waiting, folder.File(journal));
    if (const auto fault = PutInPlace(entries, waiting, folder, journal)) {
        if (fault->Swapped)
            return InterruptedReport(T::InterruptedSaveSwapped, firstFile, entries, waiting, folder.File(journal),
                                     FaultMessage(*fault));
        return FormatText(T::InterruptedSaveRetry, {firstFile, FaultMessage(*fault)});
    }
    RemoveStaleTempsOf(lock, names, journal);
    return std::nullopt;
}

std::optional<TJournalListing> ListJournal(const TFolder& folder, const std::string& leaf)
{
    if (!leaf.ends_with(JournalKind)) return std::nullopt;
    struct stat status {};
    std::optional<std::string> text;
    try {
        text = ReadJournalText(folder, leaf, status);
    } catch (const EUserError&) {
        return std::nullopt;
    }
    const auto parsed = text ? ParseJournal(*text) : std::nullopt;
    if (!parsed) return std::nullopt;
    TJournalListing listing{LeafName(parsed->Lines.front().Name), {}};
    if (JournalOf(listing.FirstLeaf) != leaf) return std::nullopt;
    for (const TJournalLine& line : parsed->Lines) listing.Temps.push_back(line.TempLeaf);
    return listing;
}

bool SettleSaveOfNewFile(const TFolderLock& lock, const std::vector<TSetName>& names)
{
    if (!lock.Folder() || Exists(*lock.Folder(), lock.File().Leaf)) return false;
    const TFolder& folder = *lock.Folder();
    const std::string journal = JournalOf(lock.File().Leaf);
    TReadJournal read = ReadJournal(lock, journal, names);
    if (read.Unreadable || read.Refused) return false;
    std::vector<bool> waiting;
    if (Finishable(read.Entries, waiting)) return !FinishInterruptedSave(lock, names);
    // The journal goes first: a crash after it leaves temporary files that no journal lists.
    if (RemoveFile(folder, journal) != 0) return false;
    for (const TJournalEntry& e : read.Entries)
        if (Exists(*e.Target.Folder, e.Temp)) (void)RemoveFile(*e.Target.Folder, e.Temp);
    return true;
}

}  // namespace tolvar
