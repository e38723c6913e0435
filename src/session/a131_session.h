#pragma once
// One A 131 calculation without windows: the stored record and its data sets, the working copy
// the dialog pages edit, the notes, the selected compressors and the catalogue, the frames'
// hint list, and the files of the calculation. The dialogs and the main window are views on it.
//
// File operations finish what they can and then throw EUserError with every problem met,
// each naming its file; a record that could not be read or written changes nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_module.h"
#include "data/record.h"
#include "platform/byte_stream.h"
#include "platform/data_set.h"
#include "data/compressor_tables.h"
#include "session/aeration_pages_compressors.h"
#include "session/aerator_catalogue.h"
#include "session/unsound_place.h"

namespace tolvar {

inline constexpr std::string_view DefaultsFileName = "Tolvar4.gdv";
inline constexpr std::string_view CompressorCatalogueFileName = "comp1.dat";

// Replaces `lines`, which hold topic codes separated by ";", with the message lines of those
// topics for `data` and load case `index`; true when there are any.
bool CheckTopicLines(const TData& data, std::uint8_t index, std::vector<std::string>& lines);

// What an operation of the session changed; the views that show it follow.
enum class TSessionChange {
    // A new calculation or one read from its file, each with its notes, compressors and daily
    // values; or the record put back (PopData, PutBack).
    RecordReplaced,
    RecordEdited,         // the record by the dialog, the parameters, the data sets or an import
    Notes,
    SelectedCompressors,  // added, deleted or set
    DailyValues,          // a journal evaluation's result
    WorkingCopy,          // started anew from the record, or recalculated
    Saved,                // the file name and the saved state
};

class TA131Session {
public:
    using TChangeHandler = std::function<void(TSessionChange)>;

    // `templPath`: the template folder, where the defaults file and the compressor catalogue
    // are read from.
    explicit TA131Session(std::string templPath);
    TA131Session(const TA131Session&) = delete;
    TA131Session& operator=(const TA131Session&) = delete;

    // The stored record `Data`, the defaults `DataTpl`, the data sets (the daily values among
    // them) and the compressor catalogue `g`; changed only through the operations below.
    const TDataModul& DataModul() const { return FDataModul; }
    const TData& Record() const { return FDataModul.Data; }
    // The working copy that the dialog pages edit.
    const TData& DlgData() const { return FDlgData; }
    // The working copy for writing, handed to the input dialog alone: the page rules
    // (general_pages.h, design_pages.h, ...) and the input rows change one field at a time on a
    // TData&, many times a second while the user types, and the copy reaches the record only
    // through CommitEdit. No notification follows such an edit.
    TData& EditDlgData() { return FDlgData; }
    // The load case of the page shown last; the one the message lines are checked for.
    std::uint8_t ShownLoadCase() const { return FShownLoadCase; }
    void SetShownLoadCase(std::uint8_t loadCase) { FShownLoadCase = loadCase; }
    // The notes as RTF, kept byte for byte.
    const std::string& Notes() const { return FNotes; }
    // The compressors selected for the plant. The record's count of them, VCount, follows
    // their rows wherever they or the record change.
    const TDataSet& SelectedCompressors() const { return FSelected; }
    // The aerators that the aeration page offers; read by InitData.
    const TAeratorCatalogue& Aerators() const { return FAerators; }
    // The catalogue for its window, which edits and writes it through the catalogue's own
    // operations; none of that is part of the calculation.
    TAeratorCatalogue& EditAerators() { return FAerators; }
    // The message lines of the load-case frame refreshed last; each refresh clears it first.
    const std::vector<std::string>& HintList() const { return FHintList; }
    // The list for the frames' states, which refresh it in place (case_frame_state.h).
    std::vector<std::string>& EditHintList() { return FHintList; }

    const std::string& TemplPath() const { return FTemplPath; }
    // The calculation file read or saved last, none after InitData; the companions are named
    // after it.
    const std::string& FileName() const { return FFileName; }
    // True after an edit changed the record, until it is saved.
    bool DataChanges() const { return FDataChanges; }
    // The step that failed when the record was last calculated, with its fault ("Die
    // Berechnung der Lastfälle ist fehlgeschlagen: ..."): the record's results then belong
    // partly to earlier inputs. So too for a record read whose load cases cannot be
    // calculated. Nothing once a calculation succeeds, nor for a new record.
    const std::optional<std::string>& ResultFault() const { return FResultFault; }
    // d, dL, dP, dX, dD, dF, dG: the order in which GetData searches them. The reports and the
    // field look-up move their cursors; their rows change only through the operations.
    const std::vector<TDataSet*>& DataSets() const { return FDataSets; }
    // The field names of DataSets, in the same order.
    const std::vector<std::string>& VarNames() const { return FVarNames; }

    // Defaults from the template folder into DataTpl and Data; the aerator catalogue from it,
    // whose problems the catalogue keeps for its window; the compressor catalogue when the
    // file is there. A new calculation has no notes, selected compressors or daily values.
    // Once all that is done, EUserError tells of a defaults file that is unsound, cannot be
    // read or is no regular file (the built-in defaults then hold) and of a damaged compressor
    // catalogue (left empty); the first time also of a field-name list that could not be
    // written (TDataModul).
    void InitData();
    // The record and its companions: notes, selected compressors, daily values; a missing
    // companion leaves its content empty. The record counts the compressors read, none where
    // their file is missing. DlgData becomes the record read, and DataChanges is cleared. A
    // record that cannot be read, is short or unsound (record_check.h), or a companion that
    // cannot be read or is damaged, is refused with EUserError naming each file and why;
    // nothing of the calculation held then changes. A save of the file that did not end is
    // finished first; one that cannot be finished is refused, telling which files are new and
    // which old.
    void ReadData(const std::string& fileName);
    // The record with its JSON copy, the notes and the selected compressors (which stay open),
    // saved as one set (file_set.h). A file that cannot be written raises EUserError naming it;
    // DataChanges then stays set, and the files are as they were, or the new ones wait
    // complete for the next open to put them in place. Files that ChangedOnDisk finds changed
    // are refused as well, unless AcceptChangesOnDisk took them: the question before a save
    // is asked without the folder's lock, and another save may come between. Saved under
    // another name, the calculation takes the evaluation its daily values come from along
    // (JournalResultFile), and a result of an earlier calculation of that name goes; when that
    // fails the calculation is saved all the same, and EUserError tells what is missing.
    void SaveData(const std::string& fileName);
    // The files of a calculation as ChangedOnDisk found them.
    struct TChangeOnDisk {
        std::string FileName;
        std::uint64_t Fingerprint = 0;
    };
    // The files as they are now when `fileName` is the calculation read or saved last and its
    // files are no longer those read or saved: another program, or a second instance, saved it
    // meanwhile. Nothing otherwise.
    std::optional<TChangeOnDisk> ChangedOnDisk(const std::string& fileName);
    // The files as `change` found them count as seen: the user chose to overwrite what another
    // program saved, as the question showed it. A save that came after it is still refused.
    void AcceptChangesOnDisk(const TChangeOnDisk& change);

    // The compressor list: the catalogue's current row added to the selected compressors,
    // the current one deleted, or its speed and efficiencies set. Each change is an unsaved
    // change at once; within an edit, CancelEdit takes it back.
    void AddCompressor();
    void DeleteCompressor();
    void SetCompressor(const TCompressorSettings& settings);
    // Row `row` of the selected compressors (from 0; below 0 the first, beyond the end the
    // last) becomes the current one; false when there are none.
    bool SelectCompressor(int row);
    // The compressor catalogue of the list window: `row` (from 0) becomes the current row that
    // AddCompressor takes; RefreshCompressorCatalogue computes every row's air volume at the
    // plant's conditions. Both only prepare the list, which is no part of the calculation.
    const TDataSet& CompressorCatalogue() const { return FDataModul.g; }
    void SelectCatalogueCompressor(std::size_t row);
    void RefreshCompressorCatalogue(const TListConditions& conditions);

    // New notes as RTF; DataChanges is set when they differ from those held.
    void SetNotes(std::string rtf);
    // New parameters for the record; as defaults also into DataTpl and its file. Nothing is
    // recalculated; DataChanges is set when the record changed.
    void SetParams(const TParam& params, bool asDefaults);
    // The data sets back into Data, after an import; all or nothing: a value outside its
    // field's range or codes raises EUserError and leaves Data as it was. DataChanges is set
    // when the record changed.
    void SetToData();
    // Assignment lines of a text file into the data sets and, all lines taken, into the
    // record; false when the file cannot be read. A line that cannot be applied (a row that is
    // no digit, a value that does not convert or lies outside its field's range or codes, a
    // number that no plant reaches) raises EUserError naming the file, line and field; the
    // record and the data sets then stay as they were. A file larger than any list of values
    // raises EUserError naming file and limit.
    [[nodiscard]] bool Import(const std::string& fileName);

    // The result a journal evaluation left in `resultFile` replaces the daily values; false,
    // changing nothing, when the file cannot be read or holds no result. A file larger than any
    // result, or a number in it that no plant reaches, raises EUserError naming the file and
    // changes nothing either. The calculation's result file (JournalResultFile) takes the
    // result only when the edit it came in ends with OK: until the dialog's answer is known
    // that file stays as it was, and CancelEdit gives back the daily values.
    [[nodiscard]] bool ReadJournalResult(const std::string& resultFile);
    // Whether an evaluation's result stands for the calculation: one of this edit that waits
    // for OK, or the calculation's result file; for a calculation without a name, one made
    // for it.
    bool HasJournalResult() const;

    // Recalculates the working copy, with the aeration when the calculation scope has it.
    void Calculate();
    // The balance of aerators and selected compressors against the working copy's requirement;
    // the selected compressors take their air volumes, the working copy counts them.
    void RecalculateAirBalance();
    // The working copy starts as the stored record; the selected compressors, the daily
    // values and the unsaved state are kept for CancelEdit.
    void BeginEdit();
    // An edit ended without OK: the selected compressors, with the air volumes the record's
    // balance gave them, the daily values and the unsaved state are again those BeginEdit
    // kept, so that the record's air total still sums the listed compressors; the results of
    // its journal evaluations are dropped. Nothing without a BeginEdit, nor after CommitEdit.
    void CancelEdit();
    // An edit ended with OK: the result of its last journal evaluation is written to the
    // calculation's result file. A working copy that differs from the record in any byte is
    // recalculated as Calculate does and becomes the record, and DataChanges is set. An
    // unchanged one changes nothing, not even DataChanges, unless the record holds a
    // ResultFault: it is then calculated anew. An arithmetic fault of the calculation is
    // raised after the working copy was stored, as EArithmetic naming the step that failed
    // (load cases, oxygen transfer, air balance) and saying that the inputs were kept; so is
    // one of Calculate, without those words. A result file that cannot be written is left as
    // it was and told, naming it and why, once the edit is stored.
    void CommitEdit();
    // The stored record calculated as CommitEdit calculates an edit, after its inputs were
    // changed without the dialog (an import); its fault is raised as CommitEdit raises it.
    void Recalculate();
    // How OK would leave the record: the working copy, where CommitEdit calculates it,
    // calculated on a copy as CommitEdit will and then judged as saving judges it. Where saving
    // would refuse it, the place the dialog shows the number; nothing otherwise. A failing
    // calculation is judged as far as it came, as CommitEdit stores it. The selected
    // compressors take the air volumes of that calculation.
    std::optional<TUnsoundPlace> JudgeEdit();

    // The calculation held, whole: the record with its data sets, the working copy, the notes,
    // the selected compressors, the daily values, the file name, the unsaved state and the
    // shown load case; not the catalogues. A new calculation begun and then abandoned puts it
    // back.
    struct TSnapshot {
        TData Record{};
        TData Working{};
        std::string Notes;
        TDataSet Selected{"dG", SelectedBlowersFields(), std::string(SelectedBlowersTableName)};
        TDataSet Daily{"dD", DailyValueFields()};
        std::optional<std::string> JournalResult;
        std::string FileName;
        std::uint64_t SeenOnDisk = 0;
        bool DataChanges = false;
        std::optional<std::string> ResultFault;
        std::uint8_t ShownLoadCase = 0;
    };
    std::unique_ptr<TSnapshot> TakeSnapshot() const;
    // Whatever happened since, the calculation is again the one kept.
    void PutBack(const TSnapshot& snapshot);

    void PushData(TMemoryStream& stream) const;
    void PopData(TMemoryStream& stream);

    // Replaces `lines`, which hold topic codes separated by ";", with the message lines of
    // those topics for the stored record and the shown load case; true when there are any.
    bool CheckTopics(std::vector<std::string>& lines) const;
    // A field value by name, as FieldValue answers it for DataSets.
    std::string GetData(std::string_view name);

    // `handler` learns of every change until Unsubscribe with the answer. Each call of an
    // operation tells once what it may have changed, also when it then raises an error; only
    // the calls that change nothing by their contract (SetNotes with the notes held, an
    // unchanged edit, deleting with none selected, a refused file or journal result) tell
    // nothing. The shown load case, the hint list, the
    // current rows and the catalogues belong to the views and are not told, nor are edits of
    // the working copy through EditDlgData.
    int Subscribe(TChangeHandler handler);
    void Unsubscribe(int id);

private:
    // Tests set up states that no operation makes, such as a record holding a marker result.
    friend struct TA131SessionTestAccess;

    void Notify(TSessionChange change);
    // Runs `change`, then tells `what` changed, also when `change` raised an error.
    template <typename Change>
    void Changing(TSessionChange what, Change&& change);
    std::string TemplateFile(std::string_view name) const;
    void ClearCompanions();
    // The companions of a calculation file as read, before they replace those held.
    struct TCompanions {
        std::string Notes;
        TDataSet Selected{"dG", SelectedBlowersFields(), std::string(SelectedBlowersTableName)};
        TDataSet Daily{"dD", DailyValueFields()};
        std::optional<std::string> JournalResult;
    };
    std::vector<std::string> ReadCompanions(const std::string& fileName, TCompanions& read) const;
    static std::optional<std::string> ReadNotes(const std::string& file, std::string& notes);
    void NoteChange(const TData& before);
    void CalculateWorking();
    // Whether CommitEdit calculates the working copy.
    bool EditCalculates() const;
    // The working copy calculated and stored as the record, fault or not.
    void StoreCalculated();
    static void CalculateRecord(TData& data, TDataSet& selected, const TDataSet& catalogue);
    void KeepCompressorCount();
    void BalanceCompressorsRead();
    std::vector<TSetFile> SavedFiles(const std::string& fileName);
    // The names of SavedFiles, without making their bytes, each with the most a file of its
    // kind holds.
    static std::vector<TSetName> SavedFileNames(const std::string& fileName);
    // The fingerprint of the files that a save writes.
    static std::uint64_t FilesOnDisk(const std::string& fileName);

    TDataModul FDataModul;
    TData FDlgData{};
    std::uint8_t FShownLoadCase = 0;
    std::string FNotes;
    TDataSet FSelected;
    // What an edit may change beside the working copy, as it was when the edit began, and
    // the result of its last journal evaluation, which waits for OK.
    struct TEditStart {
        TDataSet Selected{"dG", SelectedBlowersFields(), std::string(SelectedBlowersTableName)};
        TDataSet Daily{"dD", DailyValueFields()};
        bool DataChanges = false;
        std::optional<std::string> JournalResult;
    };
    // The result of an edit's evaluation into the calculation's result file; what failed.
    std::optional<std::string> SaveJournalResult(const TEditStart& edit) const;
    std::unique_ptr<TEditStart> FEditStart;
    // The bytes of the evaluation the daily values come from, read with the calculation or
    // written at an edit's OK; none when they come from none.
    std::optional<std::string> FJournalResult;
    // A save under another name: the evaluation goes along, and an earlier calculation's result
    // at that name goes; what failed.
    std::optional<std::string> MoveJournalResult(const std::string& fileName) const;
    TAeratorCatalogue FAerators;
    std::vector<std::string> FHintList;
    struct TSubscriber {
        int Id;
        TChangeHandler Handler;
    };
    std::vector<TSubscriber> FSubscribers;
    int FNextSubscriber = 0;
    std::string FTemplPath;
    std::string FFileName;
    // The fingerprint of FFileName's files as read or saved last.
    std::uint64_t FSeenOnDisk = 0;
    bool FDataChanges = false;
    std::optional<std::string> FResultFault;
    std::vector<TDataSet*> FDataSets;
    std::vector<std::string> FVarNames;
};

}  // namespace tolvar
