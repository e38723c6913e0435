#include "session/a131_session.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "data/calculation.h"
#include "data/checks.h"
#include "data/journal_result.h"
#include "data/record_check.h"
#include "data/record_data_sets.h"
#include "platform/abandoned_saves.h"
#include "platform/error.h"
#include "platform/file_io.h"
#include "platform/file_set.h"
#include "platform/file_steps.h"
#include "platform/text_file.h"
#include "platform/text_format.h"
#include "resources/texts.h"
#include "data/aeration.h"
#include "session/companion_files.h"
#include "data/compressor_tables.h"
#include "session/field_query.h"
#include "session/journal_evaluation.h"
#include "session/unsound_place.h"
#include "data/rtf.h"

namespace tolvar {
namespace {

std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

void RaiseAll(const std::vector<std::string>& problems)
{
    if (!problems.empty()) throw EUserError(Lines(problems));
}

[[noreturn]] void RefuseOpening(std::vector<std::string> problems)
{
    problems.emplace_back(texts::session::NotOpened);
    throw EUserError(Lines(problems));
}

// The text of a string list without what trails it, cut into topic codes at every ";".
std::vector<std::string> TopicCodes(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    text.erase(text.find_last_not_of(" \r\n") + 1);
    std::vector<std::string> codes;
    std::size_t start = 0;
    for (std::size_t semicolon; (semicolon = text.find(';', start)) != std::string::npos;
         start = semicolon + 1)
        codes.push_back(text.substr(start, semicolon - start));
    codes.push_back(text.substr(start));
    return codes;
}

// The first line of a journal evaluation's result into `daily`, after its rows; the file's
// bytes. Nothing when the file cannot be read or holds no JSON; EUserError naming the file
// when it is larger than any result or holds a number that no plant reaches. `daily` is then
// as it was.
std::optional<std::string> ReadJournalResultFile(const std::string& file, TDataSet& daily)
{
    std::optional<std::string> bytes = ReadLimitedFile(file, JournalResultLimit);
    if (!bytes) return std::nullopt;
    try {
        if (!ParseDD(FirstLine(*bytes), daily)) return std::nullopt;
    } catch (const EUserError& refused) {
        throw EUserError(FormatText(texts::session::JournalResultRefused, {file, refused.what()}));
    }
    return bytes;
}

// Runs one step of the calculation; its arithmetic fault names the step.
template <typename Step>
void CalculationStep(std::string_view name, Step&& step)
{
    try {
        step();
    } catch (const EArithmetic& fault) {
        throw EArithmetic(FormatText(texts::session::CalculationStepFailed,
                                     {std::string(name), fault.what()}));
    }
}

// The fault of calculating the load cases of `data`, on a copy: inputs that cannot be
// calculated stand beside results of other inputs.
std::optional<std::string> LoadCasesFault(TData data)
{
    try {
        CalculationStep(texts::session::StepLoadCases, [&] { CalcAll(data); });
    } catch (const EArithmetic& fault) {
        return fault.what();
    }
    return std::nullopt;
}

}  // namespace

TA131Session::TA131Session(std::string templPath)
    : FDataModul(templPath),
      FSelected("dG", SelectedBlowersFields(), std::string(SelectedBlowersTableName)),
      FTemplPath(std::move(templPath)),
      FDataSets{&FDataModul.d, &FDataModul.dL, &FDataModul.dP, &FDataModul.dX,
                &FDataModul.dD, &FDataModul.dF, &FSelected},
      FVarNames(FieldNames(FDataSets))
{
}

template <typename Change>
void TA131Session::Changing(TSessionChange what, Change&& change)
{
    try {
        std::forward<Change>(change)();
    } catch (...) {
        Notify(what);
        throw;
    }
    Notify(what);
}

std::string TA131Session::TemplateFile(std::string_view name) const
{
    return (std::filesystem::path(FTemplPath) / name).string();
}

void TA131Session::ClearCompanions()
{
    FNotes.clear();
    FSelected.Open();
    FSelected.EmptyDataSet();
    FDataModul.dD.Open();
    FDataModul.dD.EmptyDataSet();
}

void TA131Session::InitData()
{
    ClearCompanions();
    // A new calculation has no file yet: what it keeps beside its file (a journal evaluation)
    // must not land beside the calculation open before.
    FFileName.clear();
    FSeenOnDisk = 0;
    FJournalResult.reset();
    // The field-name list is written once, when the session is made: told the first time.
    std::vector<std::string> problems;
    if (auto problem = std::exchange(FDataModul.FieldNameListProblem, std::nullopt))
        problems.push_back(std::move(*problem));
    const std::string defaults = TemplateFile(DefaultsFileName);
    if (auto problem = FDataModul.InitData(defaults)) problems.push_back(std::move(*problem));
    KeepCompressorCount();
    FResultFault.reset();
    (void)FAerators.Read(TemplateFile(AeratorCatalogueFileName));
    const std::string catalogue = TemplateFile(CompressorCatalogueFileName);
    if (CompanionPresent(catalogue))
        if (auto problem = LoadCompressorCatalogue(FDataModul.g, catalogue))
            problems.push_back(*problem + " " + std::string(texts::aeration::CompressorTableLeftEmpty));
    Notify(TSessionChange::RecordReplaced);
    RaiseAll(problems);
}

void TA131Session::ReadData(const std::string& fileName)
{
    // Everything is read and checked before anything of the calculation open changes, under the
    // folder's lock: a save of another program is read whole, before it or after it.
    TData record;
    TCompanions read;
    std::uint64_t seen = 0;
    {
        const TFolderLock lock(fileName);
        if (lock.Refusal()) RefuseOpening({*lock.Refusal()});
        SettleAbandonedSaves(lock, SavedFileNames);
        if (auto report = FinishInterruptedSave(lock, SavedFileNames(fileName))) RefuseOpening({*report});
        try {
            record = ReadRecordFile(fileName);
        } catch (const EUserError& e) {
            RefuseOpening({e.what()});
        }
        if (const std::vector<std::string> problems = ReadCompanions(fileName, read); !problems.empty())
            RefuseOpening(problems);
        seen = FilesOnDisk(fileName);
    }
    FDataModul.TakeData(record);
    FDataModul.dD.TakeRows(read.Daily);
    FJournalResult = std::move(read.JournalResult);
    FNotes = std::move(read.Notes);
    FSelected.Open();
    FSelected.TakeRows(read.Selected);
    BalanceCompressorsRead();
    FFileName = fileName;
    FSeenOnDisk = seen;
    FDlgData = FDataModul.Data;
    KeepCompressorCount();
    // The record is now the file's: nothing of it is unsaved.
    FDataChanges = false;
    FResultFault = LoadCasesFault(record);
    Notify(TSessionChange::RecordReplaced);
}

// A record holds the air balance of the compressors it was saved with. Read with others (their
// file missing or replaced), it balances those read, so that no page shows the air of
// compressors that are not there. A balance that cannot be computed is left at none.
void TA131Session::BalanceCompressorsRead()
{
    TData& data = FDataModul.Data;
    if (data.A.VCount == static_cast<double>(FSelected.RecordCount())) return;
    TAData& a = data.A;
    a.QL = a.QLmax = a.Pk = a.SOTRmax = a.SSOTRmax = 0;
    TData balanced = data;
    try {
        if (balanced.F.Modus & modus::Aeration)
            ComputeAirBalance(balanced, FSelected, FDataModul.g);
        data = balanced;
    } catch (const EArithmetic&) {
        // The balance stays at none.
    }
    FDataModul.DataToSet();
}

std::vector<std::string> TA131Session::ReadCompanions(const std::string& fileName,
                                                      TCompanions& read) const
{
    std::vector<std::string> problems;
    const auto present = [&](std::string_view extension) {
        std::optional<std::string> file = CompanionFile(fileName, extension);
        if (file && !CompanionPresent(*file)) file.reset();
        return file;
    };
    if (const auto notes = present(companion::Notes)) {
        if (auto problem = ReadNotes(*notes, read.Notes)) problems.push_back(*problem);
    }
    if (const auto selected = present(companion::SelectedCompressors)) {
        if (auto problem = LoadSelectedCompressors(read.Selected, *selected))
            problems.push_back(*problem);
    }
    if (const auto journal = present(companion::JournalResult)) {
        try {
            read.JournalResult = ReadJournalResultFile(*journal, read.Daily);
            if (!read.JournalResult)
                problems.push_back(FormatText(texts::session::JournalResultNotRead, {*journal}));
        } catch (const EUserError& refused) {
            problems.push_back(refused.what());
        }
    }
    return problems;
}

std::optional<std::string> TA131Session::ReadNotes(const std::string& file, std::string& notes)
{
    std::optional<std::string> bytes;
    try {
        bytes = ReadLimitedFile(file, NotesLimit);
    } catch (const EUserError& refused) {
        return refused.what();
    }
    if (!bytes) return FormatText(texts::session::NotesNotRead, {file});
    if (bytes->empty()) return std::nullopt;
    switch (ReadRtf(*bytes).Status) {
    case TRtfStatus::NotRtf: return FormatText(texts::session::NotesNotRtf, {file});
    case TRtfStatus::Truncated: return FormatText(texts::session::NotesTruncated, {file});
    case TRtfStatus::Complete:
        // NUL bytes after the notes (a writer's end mark, a file padded by a crash) are none of them.
        bytes->erase(bytes->find_last_not_of('\0') + 1);
        notes = std::move(*bytes);
        return std::nullopt;
    }
    return std::nullopt;
}

void TA131Session::AddCompressor()
{
    AddSelectedCompressor(FSelected, FDataModul.g);
    KeepCompressorCount();
    FDataChanges = true;
    Notify(TSessionChange::SelectedCompressors);
}

void TA131Session::DeleteCompressor()
{
    if (FSelected.IsEmpty()) return;
    DeleteSelectedCompressor(FSelected);
    KeepCompressorCount();
    FDataChanges = true;
    Notify(TSessionChange::SelectedCompressors);
}

void TA131Session::SetCompressor(const TCompressorSettings& settings)
{
    const TCompressorSettings before = CompressorSettings(FSelected);
    SetCompressorSettings(FSelected, settings);
    FDataChanges = FDataChanges || CompressorSettings(FSelected) != before;
    Notify(TSessionChange::SelectedCompressors);
}

bool TA131Session::SelectCompressor(int row) { return SelectCompressorRow(FSelected, row); }

void TA131Session::SelectCatalogueCompressor(std::size_t row) { FDataModul.g.SetRecNo(row + 1); }

void TA131Session::RefreshCompressorCatalogue(const TListConditions& conditions)
{
    RefreshCompressorList(FDataModul.g, conditions);
}

// Also in the working copy, which becomes the record when the edit ends with OK. A record
// that agrees already keeps its bytes.
void TA131Session::KeepCompressorCount()
{
    CountSelectedCompressors(FDlgData.A, FSelected);
    TAData& a = FDataModul.Data.A;
    const double before = a.VCount;
    CountSelectedCompressors(a, FSelected);
    if (a.VCount != before) FDataModul.DataToSet();
}

void TA131Session::SetNotes(std::string rtf)
{
    if (rtf == FNotes) return;
    FNotes = std::move(rtf);
    FDataChanges = true;
    Notify(TSessionChange::Notes);
}

void TA131Session::SaveData(const std::string& fileName)
{
    // What is written must open again.
    if (const auto field = FirstUnsoundField(FDataModul.Data)) {
        // Named as the pages show it where a page does; a code no page offers by its field.
        const auto place = FirstUnsoundPlace(FDataModul.Data);
        throw EUserError(place ? FormatText(texts::session::UnsoundPlaceNotSaved,
                                            {fileName, UnsoundPlaceMessage(*place)})
                               : FormatText(texts::session::UnsoundNotSaved, {fileName, *field}));
    }
    {
        // The files seen afterwards are this save's: no other program's save comes between.
        const TFolderLock lock(fileName);
        if (const auto& refusal = lock.Refusal())
            throw EUserError(FormatText(texts::session::SaveFailed, {fileName, *refusal}));
        // Asked before the lock was taken, the user may have seen other files than these.
        if (ChangedOnDisk(fileName))
            throw EUserError(FormatText(texts::session::ChangedMeanwhile, {fileName}));
        SettleAbandonedSaves(lock, SavedFileNames);
        const TSetSaveResult result = SaveFileSet(lock, SavedFiles(fileName));
        // The folder moved while it was saved: the files went with it, and what its old name
        // holds now (perhaps another calculation) is not what this session saw or saved.
        if (result.MovedTo && !result.Problem)
            throw EUserError(FormatText(texts::session::SavedElsewhere, {fileName, *result.MovedTo}));
        if (result.Problem) {
            // New files left for the next open are this session's, not another's; files that
            // stayed as they were keep what was seen of them.
            if (result.Committed && fileName == FFileName && !result.MovedTo) FSeenOnDisk = FilesOnDisk(fileName);
            // A new file that could not be made cannot be opened to finish the save.
            const std::string where = result.MovedTo.value_or(fileName);
            const std::string_view told = !result.Committed  ? texts::session::SaveFailed
                                          : FileExists(where) ? texts::session::SaveUnfinished
                                                              : texts::session::SaveNotCreated;
            throw EUserError(FormatText(told, {where, *result.Problem}));
        }
        FSeenOnDisk = FilesOnDisk(fileName);
    }
    const std::optional<std::string> unmoved =
        fileName == FFileName ? std::nullopt : MoveJournalResult(fileName);
    FDataModul.DataChanges = false;
    FFileName = fileName;
    FDataChanges = false;
    Notify(TSessionChange::Saved);
    if (unmoved) throw EUserError(*unmoved);
}

std::optional<std::string> TA131Session::MoveJournalResult(const std::string& fileName) const
{
    const std::string target = JournalResultFile(fileName, FTemplPath);
    if (FJournalResult) {
        const std::optional<std::string> failed = WriteFileSafely(target, *FJournalResult);
        if (!failed) return std::nullopt;
        return FormatText(texts::session::JournalResultNotMoved, {fileName, *failed});
    }
    std::error_code ignored;
    if (!std::filesystem::remove(target, ignored) && PathExists(target))
        return FormatText(texts::session::ForeignJournalResultKept, {fileName, target});
    return std::nullopt;
}

std::optional<TA131Session::TChangeOnDisk> TA131Session::ChangedOnDisk(const std::string& fileName)
{
    if (fileName != FFileName) return std::nullopt;
    const std::uint64_t now = FilesOnDisk(fileName);
    if (now == FSeenOnDisk) return std::nullopt;
    return TChangeOnDisk{fileName, now};
}

void TA131Session::AcceptChangesOnDisk(const TChangeOnDisk& change)
{
    if (change.FileName == FFileName) FSeenOnDisk = change.Fingerprint;
}

std::vector<TSetFile> TA131Session::SavedFiles(const std::string& fileName)
{
    std::vector<TSetFile> files = FDataModul.SavedFiles(fileName);
    // Empty notes too are written as RTF, which other programs can open.
    if (const auto notes = CompanionFile(fileName, companion::Notes))
        files.push_back({*notes, FNotes.empty() ? WriteRtf(TRtfDocument{}) : FNotes});
    if (const auto selected = CompanionFile(fileName, companion::SelectedCompressors))
        files.push_back({*selected, CompressorTableText(FSelected)});
    return files;
}

std::vector<TSetName> TA131Session::SavedFileNames(const std::string& fileName)
{
    std::vector<TSetName> names = TDataModul::SavedFileNames(fileName);
    for (const auto& [extension, limit] : {std::pair{companion::Notes, NotesLimit},
                                           std::pair{companion::SelectedCompressors, CompressorTableLimit}})
        if (auto companion = CompanionFile(fileName, extension)) names.push_back({std::move(*companion), limit});
    return names;
}

std::uint64_t TA131Session::FilesOnDisk(const std::string& fileName)
{
    std::vector<std::string> paths;
    for (const TSetName& name : SavedFileNames(fileName)) paths.push_back(name.Name);
    return FilesFingerprint(paths);
}

bool TA131Session::ReadJournalResult(const std::string& resultFile)
{
    // Read into a table of its own first: a result that does not read leaves the old rows.
    TDataSet read("dD", DailyValueFields());
    std::optional<std::string> bytes = ReadJournalResultFile(resultFile, read);
    if (!bytes) return false;
    FDataModul.dD.Open();
    FDataModul.dD.TakeRows(read);
    if (FEditStart) FEditStart->JournalResult = std::move(bytes);
    Notify(TSessionChange::DailyValues);
    return true;
}

bool TA131Session::HasJournalResult() const
{
    if (FEditStart && FEditStart->JournalResult) return true;
    // The template folder's result may be an earlier new calculation's.
    if (FFileName.empty()) return FJournalResult.has_value();
    return FileExists(JournalResultFile(FFileName, FTemplPath));
}

std::optional<std::string> TA131Session::SaveJournalResult(const TEditStart& edit) const
{
    if (!edit.JournalResult) return std::nullopt;
    const std::optional<std::string> failed =
        WriteFileSafely(JournalResultFile(FFileName, FTemplPath), *edit.JournalResult);
    if (!failed) return std::nullopt;
    return FormatText(texts::session::JournalResultNotSaved, {*failed});
}

void TA131Session::SetParams(const TParam& params, bool asDefaults)
{
    Changing(TSessionChange::RecordEdited, [&] {
        const TData before = FDataModul.Data;
        FDataModul.Data.P = params;
        NoteChange(before);
        if (!asDefaults) return;
        FDataModul.DataTpl.P = params;
        if (!FDataModul.SaveDataTemplate())
            throw EUserError(
                FormatText(texts::session::DefaultsNotSaved, {FDataModul.DataTplFile}));
    });
}

void TA131Session::SetToData()
{
    const TData before = FDataModul.Data;
    FDataModul.SetToData();
    NoteChange(before);
    Notify(TSessionChange::RecordEdited);
}

void TA131Session::NoteChange(const TData& before)
{
    FDataChanges = FDataChanges || !SameRecord(before, FDataModul.Data);
}

bool TA131Session::Import(const std::string& fileName)
{
    // Without a map every line would be skipped and the import look successful.
    if (FDataModul.LMap.Names().empty()) FDataModul.LMap.Build(FDataModul.DataSets);
    const TData before = FDataModul.Data;
    bool complete = false;
    Changing(TSessionChange::RecordEdited, [&] { complete = FDataModul.ImportData(fileName); });
    NoteChange(before);
    return complete;
}

void TA131Session::Calculate()
{
    Changing(TSessionChange::WorkingCopy, [this] { CalculateWorking(); });
}

void TA131Session::CalculateWorking() { CalculateRecord(FDlgData, FSelected, FDataModul.g); }

void TA131Session::CalculateRecord(TData& data, TDataSet& selected, const TDataSet& catalogue)
{
    namespace t = texts::session;
    CalculationStep(t::StepLoadCases, [&] { CalcAll(data); });
    if (!(data.F.Modus & modus::Aeration)) return;
    CalculationStep(t::StepAeration, [&] { ComputeAerationSOTR(data); });
    CalculationStep(t::StepAirBalance, [&] { ComputeAirBalance(data, selected, catalogue); });
}

void TA131Session::RecalculateAirBalance()
{
    Changing(TSessionChange::WorkingCopy,
             [this] { ComputeAirBalance(FDlgData, FSelected, FDataModul.g); });
}

void TA131Session::BeginEdit()
{
    FDlgData = FDataModul.Data;
    FEditStart = std::make_unique<TEditStart>();
    FEditStart->Selected.CopyRows(FSelected);
    FEditStart->Daily.CopyRows(FDataModul.dD);
    FEditStart->DataChanges = FDataChanges;
    Notify(TSessionChange::WorkingCopy);
}

void TA131Session::CancelEdit()
{
    if (!FEditStart) return;
    const std::unique_ptr<TEditStart> start = std::move(FEditStart);
    FSelected.Open();
    FSelected.CopyRows(start->Selected);
    KeepCompressorCount();
    FDataChanges = start->DataChanges;
    Notify(TSessionChange::SelectedCompressors);
    if (!start->JournalResult) return;
    FDataModul.dD.CopyRows(start->Daily);
    Notify(TSessionChange::DailyValues);
}

void TA131Session::CommitEdit()
{
    const std::unique_ptr<TEditStart> start = std::move(FEditStart);
    KeepCompressorCount();
    // Written first: the calculation's fault is raised only after the record is stored.
    const std::optional<std::string> unsaved = start ? SaveJournalResult(*start) : std::nullopt;
    if (start && start->JournalResult) FJournalResult = start->JournalResult;
    try {
        if (EditCalculates()) StoreCalculated();
    } catch (const EArithmetic& fault) {
        if (!unsaved) throw;
        throw EArithmetic(std::string(fault.what()) + "\n" + *unsaved);
    }
    if (unsaved) throw EUserError(*unsaved);
}

void TA131Session::Recalculate()
{
    // No edit begins: nothing is kept for a Cancel.
    FDlgData = FDataModul.Data;
    StoreCalculated();
}

void TA131Session::StoreCalculated()
{
    // With the aeration, so that its stored results always belong to the stored loads. A fault
    // of the calculation is reported once the edit is stored: the inputs are never lost.
    FResultFault.reset();
    try {
        CalculateWorking();
    } catch (const EArithmetic& failed) {
        FResultFault = failed.what();
    }
    const TData before = FDataModul.Data;
    FDataModul.Data = FDlgData;
    FDataModul.DataToSet();
    NoteChange(before);
    Notify(TSessionChange::RecordEdited);
    if (FResultFault)
        throw EArithmetic(FormatText(texts::session::EditKeptCalculationFailed, {*FResultFault}));
}

// Results left from other inputs are calculated anew, also when nothing was changed.
bool TA131Session::EditCalculates() const
{
    return FResultFault || !SameRecord(FDlgData, FDataModul.Data);
}

std::optional<TUnsoundPlace> TA131Session::JudgeEdit()
{
    if (!EditCalculates()) return std::nullopt;
    TData calculated = FDlgData;
    try {
        CalculateRecord(calculated, FSelected, FDataModul.g);
    } catch (const EArithmetic&) {
        // What the calculation stored before it failed is what CommitEdit stores.
    }
    return FirstUnsoundPlace(calculated);
}

std::unique_ptr<TA131Session::TSnapshot> TA131Session::TakeSnapshot() const
{
    auto kept = std::make_unique<TSnapshot>();
    kept->Record = FDataModul.Data;
    kept->Working = FDlgData;
    kept->Notes = FNotes;
    kept->Selected.CopyRows(FSelected);
    kept->Daily.CopyRows(FDataModul.dD);
    kept->JournalResult = FJournalResult;
    kept->FileName = FFileName;
    kept->SeenOnDisk = FSeenOnDisk;
    kept->DataChanges = FDataChanges;
    kept->ResultFault = FResultFault;
    kept->ShownLoadCase = FShownLoadCase;
    return kept;
}

void TA131Session::PutBack(const TSnapshot& snapshot)
{
    FDataModul.TakeData(snapshot.Record);
    FDataModul.dD.Open();
    FDataModul.dD.CopyRows(snapshot.Daily);
    FJournalResult = snapshot.JournalResult;
    FDlgData = snapshot.Working;
    FNotes = snapshot.Notes;
    FSelected.Open();
    FSelected.CopyRows(snapshot.Selected);
    FFileName = snapshot.FileName;
    FSeenOnDisk = snapshot.SeenOnDisk;
    FDataChanges = snapshot.DataChanges;
    FResultFault = snapshot.ResultFault;
    FShownLoadCase = snapshot.ShownLoadCase;
    Notify(TSessionChange::RecordReplaced);
}

void TA131Session::PushData(TMemoryStream& stream) const { FDataModul.PushData(stream); }

void TA131Session::PopData(TMemoryStream& stream)
{
    FDataModul.PopData(stream);
    Notify(TSessionChange::RecordReplaced);
}

bool CheckTopicLines(const TData& data, std::uint8_t index, std::vector<std::string>& lines)
{
    const std::vector<std::string> codes = TopicCodes(lines);
    lines.clear();
    for (const std::string& code : codes) CheckTopic(code, data, index, lines);
    return !lines.empty();
}

bool TA131Session::CheckTopics(std::vector<std::string>& lines) const
{
    return CheckTopicLines(FDataModul.Data, FShownLoadCase, lines);
}

std::string TA131Session::GetData(std::string_view name) { return FieldValue(FDataSets, name); }

int TA131Session::Subscribe(TChangeHandler handler)
{
    FSubscribers.push_back({FNextSubscriber, std::move(handler)});
    return FNextSubscriber++;
}

void TA131Session::Unsubscribe(int id)
{
    std::erase_if(FSubscribers, [id](const TSubscriber& s) { return s.Id == id; });
}

// A handler may subscribe or unsubscribe others, even itself: each runs from a copy, and one
// unsubscribed meanwhile is not told.
void TA131Session::Notify(TSessionChange change)
{
    std::vector<int> ids;
    for (const TSubscriber& s : FSubscribers) ids.push_back(s.Id);
    for (int id : ids) {
        const auto s = std::ranges::find(FSubscribers, id, &TSubscriber::Id);
        if (s == FSubscribers.end()) continue;
        const TChangeHandler handler = s->Handler;
        handler(change);
    }
}


}  // namespace tolvar
