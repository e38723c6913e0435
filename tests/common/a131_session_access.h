#pragma once
// What tests set up in a session that no operation makes: a record with marker results, rows of
// selected compressors with chosen values, notes that are not an edit. Nothing of the program
// reaches these.
#include <optional>
#include <string>
#include <vector>

#include "session/a131_session.h"

namespace tolvar {

struct TA131SessionTestAccess {
    static TDataModul& DataModul(TA131Session& s) { return s.FDataModul; }
    static TDataSet& Selected(TA131Session& s) { return s.FSelected; }
    static std::string& Notes(TA131Session& s) { return s.FNotes; }
    static std::optional<std::string>& JournalResult(TA131Session& s) { return s.FJournalResult; }
};

namespace test {

inline TDataModul& ModuleOf(TA131Session& s) { return TA131SessionTestAccess::DataModul(s); }
inline TDataSet& SelectedOf(TA131Session& s) { return TA131SessionTestAccess::Selected(s); }
inline std::string& NotesOf(TA131Session& s) { return TA131SessionTestAccess::Notes(s); }
// The bytes of the evaluation the daily values come from, as if one had been made.
inline std::optional<std::string>& JournalResultOf(TA131Session& s)
{
    return TA131SessionTestAccess::JournalResult(s);
}
// The ids of the daily values, row by row.
inline std::vector<int> DailyIds(const TA131Session& s)
{
    const TDataSet& dD = s.DataModul().dD;
    std::vector<int> ids;
    for (std::size_t row = 0; row < dD.RecordCount(); ++row) ids.push_back(dD.FieldByName("Id").AsIntegerAt(row));
    return ids;
}
// The files of `file` as they are now count as seen, whatever changed them.
inline void AcceptFilesAsTheyAre(TA131Session& s, const std::string& file)
{
    if (const auto change = s.ChangedOnDisk(file)) s.AcceptChangesOnDisk(*change);
}

}  // namespace test
}  // namespace tolvar
