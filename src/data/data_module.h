#pragma once
// The data module of the A 131 calculation: the current record, the defaults record, and the
// record shown as named data sets for templates, the import and the JSON copy.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/record.h"
#include "data/record_data_sets.h"
#include "platform/byte_stream.h"
#include "platform/data_set.h"
#include "platform/field_map.h"
#include "platform/file_set.h"

namespace tolvar {

inline constexpr std::string_view CompressorCatalogueTableName = "All_Blowers";

// The record of a calculation file, its load cases following case 0's load mode. Throws
// EUserError naming the file and why, when it cannot be read, is shorter than a record or
// holds a field that no calculation can (record_check.h).
TData ReadRecordFile(const std::string& fileName);

class TDataModul {
public:
    // `templPath` is the module's template folder, shown as field PATH. Writes the field-name
    // list "KV_FNam.txt" there, where template authors look for it; without a template folder
    // nothing is written, and a failed write does not stop the module.
    explicit TDataModul(std::string templPath = {});
    TDataModul(const TDataModul&) = delete;
    TDataModul& operator=(const TDataModul&) = delete;

    // Why the field-name list could not be written when the module was made, for the user.
    std::optional<std::string> FieldNameListProblem;

    TData Data{};
    TData DataTpl{};
    // Full name of the defaults file, remembered for writing it back.
    std::string DataTplFile;
    // True while Data holds changes that are not saved.
    bool DataChanges = false;
    std::string TemplPath;

    // The compressor catalogue; its fields come from its file "comp1.dat".
    TDataSet g{"g", {}, std::string(CompressorCatalogueTableName)};
    TDataSet d{"d", GeneralFields()};
    TDataSet dL{"dL", LoadCaseFields()};
    TDataSet dP{"dP", ParameterFields()};
    TDataSet dX{"dX", AerationFields()};
    TDataSet dD{"dD", DailyValueFields()};
    TDataSet dF{"dF", HourlyValueFields()};
    // dX, d, dL, dP.
    std::vector<TDataSet*> DataSets;

    // The names under which ImportData finds the fields, as InitMapping made them.
    TFieldMap LMap;
    // True once InitMapping has read a line of a map file.
    bool Mapped = false;

    // Builds DataTpl from the built-in defaults overlaid by the defaults file `templateFile`,
    // and makes a copy of it, dated today, the current record. Empties the daily values. The
    // answer is ReadDataTpl's.
    std::optional<std::string> InitData(const std::string& templateFile);

    // Overlays DataTpl with the first bytes of `fileName`, as many as the file holds up to one
    // record. A missing file, or an empty name, changes nothing. So does a name that leads to
    // no regular file (a folder, a device, a pipe), a file that cannot be read, and one that
    // would make the record unsound (record_check.h): the answer is then the German message
    // naming the file and, for an unsound one, its first such field.
    std::optional<std::string> ReadDataTpl(const std::string& fileName);

    // Gives the load cases of Data their fixed names and descriptions.
    void InitLoadCaseNames();

    // Copies Data, with the fixed load-case captions, into d, dL, dP and dX. An error ends the
    // copy silently; the data sets keep what was written so far.
    void DataToSet();
    // Copies the editable fields of d, dL, dP and dX back into Data. A value that the record
    // cannot take throws EUserError naming the field (record_data_sets.h); Data is then as it
    // was.
    void SetToData();
    // Data with the editable fields of the data sets written in, as SetToData makes it.
    TData DataFromSets() const;

    // The calculation file and, beside it, the JSON copy ".gdj", as SaveData writes them.
    std::vector<TSetFile> SavedFiles(const std::string& fileName) const;
    // The names of SavedFiles, without making their bytes, each with the most a file of its
    // kind holds.
    static std::vector<TSetName> SavedFileNames(const std::string& fileName);
    // Writes SavedFiles as one set (file_set.h). False when any of them could not be written:
    // DataChanges then stays set and the files keep their bytes.
    bool SaveData(const std::string& fileName);
    // Makes `data` the current record: refreshes the data sets, empties the daily values and
    // clears DataChanges.
    void TakeData(const TData& data);
    // Finishes a save of the file that did not end, then ReadRecordFile, then TakeData. False
    // where the save cannot be finished or ReadRecordFile refuses the file: Data and the data
    // sets then stay as they were.
    bool ReadData(const std::string& fileName);
    // The record at position 0 of the stream; PopData of a short stream takes what is there.
    void PushData(TMemoryStream& stream) const;
    void PopData(TMemoryStream& stream);
    // Writes DataTpl as a defaults file; false for an empty name or a failed write.
    bool SaveDataTpl(const std::string& fileName) const;
    bool SaveDataTemplate() const { return SaveDataTpl(DataTplFile); }
    // The text of the JSON copy of d, dL, dP and dX.
    std::string JsonCopy() const;
    // Appends the rows of a journal evaluation's result to dD; false, adding nothing, for a
    // text that is not valid JSON, and EUserError, adding nothing, for a number that no plant
    // reaches (journal_result.h).
    bool ParseDD(std::string_view text);
    // Writes the field-name list into the template folder, unless it is there as it is.
    // Nothing when it is there now or there is no template folder (none named, or none
    // there), else a German message
    // naming the file and why it was not written (a folder, pipe or device in its place is
    // neither opened nor written).
    std::optional<std::string> PrintFieldNames() const;
    // The full name of a file in the template folder; empty when there is no template folder.
    std::string TemplateFile(std::string_view name) const;

    // Sets fields from lines "name;value" or "name#row;value" through LMap, then writes the
    // data sets back into Data and marks it changed. False, changing nothing, when the file
    // cannot be read. A file larger than 1 MB throws EUserError naming file and limit, before
    // anything changes. A row that is no digit, a value that does not convert, one beyond its
    // field's range or one that the record cannot take (record_data_sets.h) throws EUserError
    // with the German message naming the file, line and field and why; Data is not changed,
    // and the data sets are made from it again, so that no line of the file stays in them.
    bool ImportData(const std::string& fileName);
    // Adds every field of DataSets to LMap under its field name and lists the names in
    // "LMAP.TXT" in the template folder (nothing is written without one); a map file's lines
    // "name=alias" rename entries. A map file in UTF-16 without a byte order mark throws
    // EUserError naming it; the entries then keep their field names.
    void InitMapping(const std::string& mapFile);
    // Nothing to export from this module.
    bool ExportData(const std::string&) const { return false; }
};

}  // namespace tolvar
