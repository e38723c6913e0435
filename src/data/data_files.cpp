// The data module's files: the calculation file, the defaults file, the record stream of the
// module commands, the JSON copy and the field-name list.
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include "data/data_module.h"
#include "data/field_name_list.h"
#include "data/journal_result.h"
#include "data/json_copy.h"
#include "data/record_check.h"
#include "platform/abandoned_saves.h"
#include "platform/error.h"
#include "platform/file_io.h"
#include "platform/file_set.h"
#include "platform/file_steps.h"
#include "platform/text_file.h"
#include "platform/text_format.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

std::string WithExtension(const std::string& fileName, const char* extension)
{
    return std::filesystem::path(fileName).replace_extension(extension).string();
}

}  // namespace

std::vector<TSetName> TDataModul::SavedFileNames(const std::string& fileName)
{
    std::vector<TSetName> names{{fileName, sizeof(TData)}};
    // A calculation saved under the copy's own name must not be overwritten by the copy.
    if (std::string jsonFile = WithExtension(fileName, ".gdj"); jsonFile != fileName)
        names.push_back({std::move(jsonFile), JsonCopyLimit});
    return names;
}

std::vector<TSetFile> TDataModul::SavedFiles(const std::string& fileName) const
{
    std::vector<TSetFile> files;
    for (const TSetName& name : SavedFileNames(fileName))
        files.push_back({name.Name, name.Name == fileName ? std::string(RecordBytes(Data)) : JsonCopy()});
    return files;
}

bool TDataModul::SaveData(const std::string& fileName)
{
    const TFolderLock lock(fileName);
    if (lock.Refusal()) return false;
    SettleAbandonedSaves(lock, SavedFileNames);
    if (SaveFileSet(lock, SavedFiles(fileName)).Problem) return false;
    DataChanges = false;
    return true;
}

TData ReadRecordFile(const std::string& fileName)
{
    CheckIsFile(fileName);
    const std::optional<std::string> bytes = ReadFileHead(fileName, sizeof(TData));
    if (!bytes) throw EUserError(FormatText(texts::data::RecordUnreadable, {fileName}));
    if (bytes->size() < sizeof(TData))
        throw EUserError(FormatText(texts::data::RecordShort, {fileName, std::to_string(bytes->size()),
                                                              std::to_string(sizeof(TData))}));
    TData data;
    std::memcpy(&data, bytes->data(), sizeof data);
    if (const auto field = FirstUnsoundField(data))
        throw EUserError(FormatText(texts::data::RecordUnsound, {fileName, *field}));
    // All load cases take their inflow in the same form as the design case.
    const bool dailyLoads = data.L[0].Flags & lcflags::DailyLoads;
    for (int i = 1; i < LoadCaseCount; ++i) {
        std::uint16_t& flags = data.L[i].Flags;
        flags = dailyLoads ? flags | lcflags::DailyLoads : flags & 0x7F;
    }
    return data;
}

void TDataModul::TakeData(const TData& data)
{
    Data = data;
    dD.EmptyDataSet();
    DataToSet();
    DataChanges = false;
}

bool TDataModul::ReadData(const std::string& fileName)
{
    const TFolderLock lock(fileName);
    if (lock.Refusal()) return false;
    SettleAbandonedSaves(lock, SavedFileNames);
    if (FinishInterruptedSave(lock, SavedFileNames(fileName))) return false;
    try {
        TakeData(ReadRecordFile(fileName));
        return true;
    } catch (const EUserError&) {
        return false;
    }
}

void TDataModul::PushData(TMemoryStream& stream) const
{
    stream.Seek(0);
    stream.Write(&Data, sizeof Data);
}

void TDataModul::PopData(TMemoryStream& stream)
{
    stream.Seek(0);
    stream.Read(&Data, sizeof Data);
}

bool TDataModul::SaveDataTpl(const std::string& fileName) const
{
    return !fileName.empty() && WriteFileAtomically(fileName, RecordBytes(DataTpl));
}

std::string TDataModul::JsonCopy() const { return DataSetsToJSON(d, dL, dP, dX); }

bool TDataModul::ParseDD(std::string_view text)
{
    return tolvar::ParseDD(text, dD);
}

std::optional<std::string> TDataModul::PrintFieldNames() const
{
    const std::string file = TemplateFile(FieldNameListFile);
    // A template folder that is not there counts as none: nothing is made in it.
    if (file.empty() || !PathExists(TemplPath)) return std::nullopt;
    const std::string list = FieldNameList({&d, &dX, &dL, &dP});
    // Every start makes the list; a list that is there already is not written again. A file
    // longer than the list differs from it by its length, whatever else it holds.
    if (ReadFileHead(file, list.size() + 1) == list) return std::nullopt;
    return WriteFileSafely(file, list);
}

}  // namespace tolvar
