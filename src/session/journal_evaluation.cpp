/*
 * Connects a load case to the daily values of an operating-journal evaluation. JournalResultFile
 * names the result file, and JournalRow maps a load case to its row of the results through
 * RowOfLoadCase. JournalInputs reads that row's inflow fields from dD and formats them as edit
 * texts according to InflowFields.
 */
#include "session/journal_evaluation.h"

#include <array>
#include <filesystem>

#include "platform/number_format.h"
#include "session/companion_files.h"

namespace tolvar {
namespace {

struct TJournalField {
    std::string_view Edit;
    std::string_view Field;  // of dD
    int Decimals;
};

// Each entry gives the frame's edit, the dD column it reads and the decimals of its text.
constexpr TJournalField InflowFields[] = {
    {"edQD", "Qd", 0},       {"edCCSBzb", "CCSB", 0}, {"edSCSBzb", "_SC", 0},
    {"edCTKNzb", "_CN", 1},  {"edCPzb", "_CP", 1},
};

// Load cases 0, 1, 2, 4 and 5 in the order of the evaluation's rows.
constexpr std::array<int, 7> RowOfLoadCase = {0, 1, 2, -1, 3, 4, -1};

}  // namespace

std::string JournalResultFile(const std::string& calculationFile, const std::string& templPath)
{
    // Without a calculation file the result is "tmp" in the template folder, with the
    // journal-result extension.
    if (calculationFile.empty())
        return (std::filesystem::path(templPath) / "tmp").replace_extension(companion::JournalResult).string();
    // When CompanionFile gives nothing, the extension is appended to the whole calculation file
    // name.
    return CompanionFile(calculationFile, companion::JournalResult)
        .value_or(calculationFile + std::string(companion::JournalResult));
}

std::optional<std::size_t> JournalRow(std::uint8_t loadCase)
{
    if (loadCase >= RowOfLoadCase.size() || RowOfLoadCase[loadCase] < 0) return std::nullopt;
    return static_cast<std::size_t>(RowOfLoadCase[loadCase]);
}

std::vector<TJournalInput> JournalInputs(const TDataSet& dD, std::uint8_t loadCase)
{
    std::vector<TJournalInput> inputs;
    const std::optional<std::size_t> row = JournalRow(loadCase);
    // A row that the result does not reach yields no inputs at all.
    if (!row || *row >= dD.RecordCount()) return inputs;
    for (const TJournalField& f : InflowFields) {
        const TField& field = dD.FieldByName(f.Field);
        // A null value leaves only its own edit out; for example a null "_CP" drops edCPzb.
        if (field.IsNullAt(*row)) continue;
        inputs.push_back({f.Edit, FormatFixed(field.AsFloatAt(*row), 0, f.Decimals)});
    }
    return inputs;
}

}  // namespace tolvar
