#pragma once
// The operating journal as the evaluation program gets it: a copy beside the chosen file
// (".jnl") in which every day marked as excluded keeps only its date.
#include <string>
#include <string_view>
#include <vector>

namespace tolvar {

inline constexpr std::string_view FilteredJournalExtension = ".jnl";

// The fields of a ";"-separated line as the journals have always been split: double quotes
// quote a field (a doubled quote inside stands for one), blanks and control characters outside
// quotes also end a field, and a ";" at the very end adds an empty field.
std::vector<std::string> SplitJournalFields(std::string_view line);

// One day of the journal: a second field that is a whole number greater than 2 excludes the
// day, which keeps its first 10 characters and eleven empty fields; every other line stays.
std::string FilterJournalLine(std::string_view line);

// The whole journal (UTF-8, any line ends): the header line unchanged, then every day
// filtered; each line ended by CR LF.
std::string FilterJournalText(std::string_view text);

// Writes the filtered copy of the journal `fileName` (any encoding of ReadTextFile) as Windows-1252
// beside it, with the extension ".jnl", and answers its name in `fileName`. False, with
// `fileName` unchanged, when the journal cannot be read, is itself a ".jnl" file (the copy
// would replace it), or the copy cannot be written. Throws EUserError naming the journal when it
// is UTF-16 without a byte order mark or larger than any journal (64 MB).
bool ProcessJournal(std::string& fileName);

}  // namespace tolvar
