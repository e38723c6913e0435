#pragma once
// What an operating-journal evaluation hands the dialog: where its result goes, which row of
// the daily values belongs to a load case, and the inflow values a load frame takes from it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data_set.h"

namespace tolvar {

inline constexpr std::string_view JournalProgramName = "KVJnl";

// The result file: the calculation file's name with ".gdd"; before the calculation has a
// name, "tmp.gdd" in the template folder.
std::string JournalResultFile(const std::string& calculationFile, const std::string& templPath);

// The row of the daily values (from 0) for load case `loadCase`; none for the load cases that
// an evaluation does not describe.
std::optional<std::size_t> JournalRow(std::uint8_t loadCase);

// One input of the load frame and the text it is given, rounded as the frame shows it.
struct TJournalInput {
    std::string_view Edit;  // object name of the frame's edit
    std::string Text;
};

// The inputs for load case `loadCase` from `dD`, in the frame's order; a value the result
// does not hold is left out, and so is everything when the row is missing.
std::vector<TJournalInput> JournalInputs(const TDataSet& dD, std::uint8_t loadCase);

}  // namespace tolvar
