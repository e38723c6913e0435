#pragma once
// The two compressor tables: the compressors selected for the plant ("SelectedBlowers", kept
// beside the calculation as its ".vda" file) and the compressor catalogue ("All_Blowers",
// "comp1.dat" in the template folder, its structure taken from the file). Both files are
// table files in the CSV dialect with a header row of field names.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/record.h"
#include "platform/data_set.h"

namespace tolvar {

inline constexpr std::string_view SelectedBlowersTableName = "SelectedBlowers";
// A compressor row takes about 100 bytes: a table file of this size holds some forty thousand
// compressors, where a maker's whole range is a few hundred and a plant has a handful.
inline constexpr std::size_t CompressorTableLimit = 4 * 1024 * 1024;

// Field names of the compressor tables.
namespace blowers {
inline constexpr std::string_view ID = "ID";
inline constexpr std::string_view Hersteller = "Hersteller";
inline constexpr std::string_view Typ = "Typ";
inline constexpr std::string_view nmax = "nmax";
inline constexpr std::string_view n = "n";
inline constexpr std::string_view Q = "Q";
inline constexpr std::string_view QLV = "QLV";
inline constexpr std::string_view PkV = "PkV";
inline constexpr std::string_view EtaMot = "EtaMot";
inline constexpr std::string_view EtaFU = "EtaFU";
inline constexpr std::string_view Q0 = "Q0";
inline constexpr std::string_view Qv100 = "Qv100";
}  // namespace blowers

// The fields of the selected compressors, in their order.
std::span<const TFieldDef> SelectedBlowersFields();

// The record's count of selected compressors, VCount, is the number of their rows: result
// templates cannot count rows and show as many compressors as VCount says.
void CountSelectedCompressors(TAData& a, const TDataSet& selected);

// Replaces the rows of `selected` with those of a ".vda" file and opens the table. A file
// that is no such table (an old binary table file, text without the header row, UTF-16
// without a byte order mark, more than any such table holds) or that is damaged (a quote left
// open, a row with more or fewer values than the header, named with its line; a value that
// does not fit its field, or a number the record could not hold, named with its row and
// field) leaves the table open and empty; the answer is then the German message to show.
// Nothing is written.
std::optional<std::string> LoadSelectedCompressors(TDataSet& selected, const std::string& path);

// Replaces structure and rows of `catalogue` with those of a catalogue file and opens it:
// the fields that the aeration and the compressor list need get their types, fields named
// as a selected-compressor field take that field's type, all others are texts. Fails as
// LoadSelectedCompressors does, leaving the catalogue without rows.
std::optional<std::string> LoadCompressorCatalogue(TDataSet& catalogue, const std::string& path);

// All fields and rows of either table as its file holds them. A closed table stays closed.
std::string CompressorTableText(TDataSet& table);

}  // namespace tolvar
