// The data module's own import of field values and its field map.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_module.h"
#include "platform/codec.h"
#include "platform/error.h"
#include "platform/file_io.h"
#include "platform/text_file.h"
#include "platform/text_format.h"
#include "platform/trim.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

constexpr const char* MapListFile = "LMAP.TXT";

// One line per field gives some 30 kB; a file beyond this is no list of field values, nor a
// map of the fields' names.
constexpr std::size_t ImportFileLimit = std::size_t{1} << 20;

// The part of the record whose fields `set` shows; nothing for a data set of no part.
std::optional<TRecordPart> PartOf(const TDataModul& module, const TDataSet& set)
{
    if (&set == &module.d) return TRecordPart::General;
    if (&set == &module.dL) return TRecordPart::LoadCases;
    if (&set == &module.dP) return TRecordPart::Parameters;
    if (&set == &module.dX) return TRecordPart::Aeration;
    return std::nullopt;
}

// Moves a data set of several rows to row `row` (0-based); a row beyond the last means the first.
void GoToRow(TDataSet& set, std::size_t row)
{
    if (set.RecordCount() <= 1) return;
    set.First();
    if (row > 0 && row < set.RecordCount()) set.MoveBy(static_cast<long>(row));
}

// Sets the field of the current row from the value of line `line`. The value is tried at once
// against `trial`, the record that takes the lines one after another, so that the message names
// the line that brought it. The message names file and line itself: the error carries no place,
// which would present it as one of a template.
void ImportValue(const TDataModul& module, TField& field, std::string_view value,
                 const std::string& fileName, std::size_t line, TData& trial)
{
    TDataSet& set = field.DataSet();
    const auto refuse = [&](const std::exception& why) {
        return EUserError(FormatText(texts::data::ImportValueRefused,
                                     {fileName, std::to_string(line), field.FieldName(), why.what()}));
    };
    set.Edit();
    try {
        field.SetAsString(value);
        set.Post();
        if (const auto part = PartOf(module, set)) StoreField(*part, field, set.RecNo() - 1, trial);
    } catch (const std::range_error& beyondField) {
        throw refuse(beyondField);
    } catch (const std::invalid_argument& noNumber) {
        throw refuse(noNumber);
    } catch (const EUserError& beyondMember) {
        throw refuse(beyondMember);
    }
}

}  // namespace

bool TDataModul::ImportData(const std::string& fileName)
{
    try {
        const std::optional<std::string> text = ReadTextFile(fileName, ImportFileLimit);
        if (!text) return false;
        const std::vector<std::string> lines = SplitLines(*text);
        TData trial = Data;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            const std::size_t semicolon = line.find(';');
            if (semicolon == std::string::npos) continue;
            std::string name(TrimBlanks(std::string_view(line).substr(0, semicolon)));
            const std::string_view value = TrimBlanks(std::string_view(line).substr(semicolon + 1));
            std::size_t row = 0;
            if (const std::size_t hash = name.find('#'); hash != std::string::npos) {
                if (hash + 1 >= name.size() || name[hash + 1] < '0' || name[hash + 1] > '9')
                    throw EUserError(FormatText(texts::data::ImportRowNoDigit,
                                                {fileName, std::to_string(i + 1), TrimBlanks(name)}));
                row = static_cast<std::size_t>(name[hash + 1] - '0');
                name.erase(hash);
            }
            TField* field = LMap.Find(TrimBlanks(name));
            if (!field) continue;
            TDataSet& set = field->DataSet();
            set.Open();
            GoToRow(set, row);
            ImportValue(*this, *field, value, fileName, i + 1, trial);
        }
        // Each line was tried on its own; the record is made from the data sets once.
        SetToData();
        DataChanges = true;
        return true;
    } catch (const EUserError&) {
        // An import refused takes nothing: the data sets, which the pages, the templates and
        // the JSON copy of a save show, are again the record.
        DataToSet();
        throw;
    } catch (const std::exception&) {
        DataToSet();
        return false;
    }
}

void TDataModul::InitMapping(const std::string& mapFile)
{
    LMap.Build(DataSets);
    if (const std::string listFile = TemplateFile(MapListFile); !listFile.empty()) {
        std::string list;
        for (const std::string& name : LMap.Names()) list += name + "\r\n";
        WriteFileAtomically(listFile, Utf8ToWin1252(list));
    }

    if (mapFile.empty()) return;
    const std::optional<std::string> text = ReadTextFile(mapFile, ImportFileLimit);
    if (!text) return;
    for (const std::string& line : SplitLines(*text)) {
        Mapped = true;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        LMap.Rename(TrimBlanks(std::string_view(line).substr(0, equals)),
                    TrimBlanks(std::string_view(line).substr(equals + 1)));
    }
}

}  // namespace tolvar
