// The data module's own import of field values and its field map.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_module.h"
#include "platform/ascii_case.h"
#include "platform/codec.h"
#include "platform/file_io.h"

namespace tolvar {
namespace {

constexpr const char* MapListFile = "LMAP.TXT";

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    return text;
}

// The lines of a text file written on Windows or here; nothing when it cannot be read.
std::optional<std::vector<std::string>> ReadLines(const std::string& fileName)
{
    const std::optional<std::string> bytes = ReadFileBytes(fileName);
    if (!bytes) return std::nullopt;
    const std::string text = DecodeText(*bytes);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

TDataModul::TMappedField* FindMapped(std::vector<TDataModul::TMappedField>& map, std::string_view name)
{
    for (TDataModul::TMappedField& entry : map)
        if (SameTextAscii(entry.Name, name)) return &entry;
    return nullptr;
}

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
        const std::optional<std::vector<std::string>> lines = ReadLines(fileName);
        if (!lines) return false;
        for (const std::string& line : *lines) {
            const std::size_t semicolon = line.find(';');
            if (semicolon == std::string::npos) continue;
            std::string name(Trim(std::string_view(line).substr(0, semicolon)));
            const std::string_view value = Trim(std::string_view(line).substr(semicolon + 1));
            std::size_t row = 0;
            if (const std::size_t hash = name.find('#'); hash != std::string::npos) {
                if (hash + 1 >= name.size() || name[hash + 1] < '0' || name[hash + 1] > '9') return false;
                row = static_cast<std::size_t>(name[hash + 1] - '0');
                name.erase(hash);
            }
            const TMappedField* entry = FindMapped(LMap, Trim(name));
            if (!entry) continue;
            TDataSet& set = entry->Field->DataSet();
            set.Open();
            GoToRow(set, row);
            set.Edit();
            entry->Field->SetAsString(value);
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
    std::string list;
    for (TDataSet* set : DataSets) {
        for (std::size_t i = 0; i < set->FieldCount(); ++i) {
            TField& field = set->Fields(i);
            LMap.push_back({field.FieldName(), &field});
        }
    }
    for (const TMappedField& entry : LMap) list += entry.Name + "\r\n";
    WriteFileAtomically(MapListFile, Utf8ToWin1252(list));

    if (mapFile.empty()) return;
    const std::optional<std::vector<std::string>> lines = ReadLines(mapFile);
    if (!lines) return;
    for (const std::string& line : *lines) {
        Mapped = true;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        if (TMappedField* entry = FindMapped(LMap, Trim(std::string_view(line).substr(0, equals))))
            entry->Name = Trim(std::string_view(line).substr(equals + 1));
    }
}

}  // namespace tolvar
