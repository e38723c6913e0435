// The data module's own import of field values and its field map.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_module.h"
#include "platform/codec.h"
#include "platform/file_io.h"
#include "platform/text_file.h"
#include "platform/trim.h"

namespace tolvar {
namespace {

constexpr const char* MapListFile = "LMAP.TXT";

// Moves a data set of several rows to row `row` (0-based); a row beyond the last means the first.
void GoToRow(TDataSet& set, std::size_t row)
{
    if (set.RecordCount() <= 1) return;
    set.First();
    if (row > 0 && row < set.RecordCount()) set.MoveBy(static_cast<long>(row));
}

}  // namespace

bool TDataModul::ImportData(const std::string& fileName)
{
    try {
        const std::optional<std::string> text = ReadTextFile(fileName);
        if (!text) return false;
        for (const std::string& line : SplitLines(*text)) {
            const std::size_t semicolon = line.find(';');
            if (semicolon == std::string::npos) continue;
            std::string name(TrimBlanks(std::string_view(line).substr(0, semicolon)));
            const std::string_view value = TrimBlanks(std::string_view(line).substr(semicolon + 1));
            std::size_t row = 0;
            if (const std::size_t hash = name.find('#'); hash != std::string::npos) {
                if (hash + 1 >= name.size() || name[hash + 1] < '0' || name[hash + 1] > '9') return false;
                row = static_cast<std::size_t>(name[hash + 1] - '0');
                name.erase(hash);
            }
            TField* field = LMap.Find(TrimBlanks(name));
            if (!field) continue;
            TDataSet& set = field->DataSet();
            set.Open();
            GoToRow(set, row);
            set.Edit();
            field->SetAsString(value);
            set.Post();
        }
        SetToData();
        DataChanges = true;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TDataModul::InitMapping(const std::string& mapFile)
{
    LMap.Build(DataSets);
    std::string list;
    for (const std::string& name : LMap.Names()) list += name + "\r\n";
    WriteFileAtomically(MapListFile, Utf8ToWin1252(list));

    if (mapFile.empty()) return;
    const std::optional<std::string> text = ReadTextFile(mapFile);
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
