/*
 * Loads the two compressor tables from CSV table files into data sets and turns them back into
 * text. A load first empties and opens the data set, then reads the file and checks that its
 * header row names every required field. Only then are the rows appended. Any failure after that
 * empties the table again and returns the German message instead. The selected table keeps its
 * fixed fields, while the catalogue's fields are rebuilt from the file's header.
 */
#include "data/compressor_tables.h"

#include <algorithm>
#include <utility>
#include <variant>
#include <vector>

#include "data/table_quantities.h"
#include "platform/ascii_case.h"
#include "platform/csv.h"
#include "platform/data_set_csv.h"
#include "platform/error.h"
#include "platform/file_io.h"
#include "platform/text_file.h"
#include "platform/text_format.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

using T = TFieldType;

// Also gives the type of a catalogue column named as one of these, when CatalogueRequiredFields
// does not name it.
constexpr TFieldDef SelectedFields[] = {
    {blowers::ID, T::Integer},
    {blowers::Hersteller, T::String, 20},
    {blowers::Typ, T::String, 20},
    {"Spez", T::String, 20},
    {"GrpCode", T::Integer},
    {"nmin", T::Integer},
    {blowers::nmax, T::Integer},
    {blowers::n, T::Integer},
    {"pmin", T::Integer},
    {"pmax", T::Integer},
    {"pv", T::Integer},
    {blowers::Q, T::Float},
    {"DefCode", T::SmallInt},
    {blowers::QLV, T::Float, 0, {}, "#0.0"},
    {blowers::PkV, T::Float, 0, {}, "#0.0"},
    {blowers::EtaMot, T::Float},
    {blowers::EtaFU, T::Float},
};

// What the aeration and the compressor list read from the catalogue.
constexpr TFieldDef CatalogueRequiredFields[] = {
    {blowers::ID, T::Integer},
    {blowers::Hersteller, T::String, 20},
    {blowers::Typ, T::String, 20},
    {blowers::Q0, T::Float},
    {blowers::Qv100, T::Float},
    {blowers::nmax, T::Integer},
    {blowers::Q, T::Float, 0, {}, "#0.0"},
};

// Width of a catalogue column that neither field list names.
constexpr int FreeTextSize = 255;

// First definition whose name matches ignoring ASCII case; nullptr when none does.
const TFieldDef* FindDef(std::span<const TFieldDef> defs, std::string_view name)
{
    for (const TFieldDef& def : defs)
        if (SameTextAscii(def.Name, name)) return &def;
    return nullptr;
}

// Column order and extra columns do not matter; every required name must appear somewhere in the
// header, ignoring ASCII case.
bool NamesAllFields(const TCsvRow& header, std::span<const TFieldDef> required)
{
    return std::ranges::all_of(required, [&](const TFieldDef& def) {
        const auto named = [&](const std::string& name) { return SameTextAscii(name, def.Name); };
        return std::ranges::any_of(header, named);
    });
}

// The rows of a table file whose header names every required field; otherwise the message.
std::optional<std::string> ReadTableFile(const std::string& path,
                                         std::span<const TFieldDef> required, TCsvText& text)
{
    std::optional<std::string> contents;
    try {
        // A refusal by the reader comes back as its own message rather than a thrown error.
        contents = ReadTextFile(path, CompressorTableLimit, TUnmarkedText::Utf8);
    } catch (const EUserError& refused) {
        return refused.what();
    }
    if (!contents) return FormatText(texts::aeration::CompressorFileUnreadable, {path});
    // Text never holds a zero byte; the binary table files of earlier versions do.
    if (contents->find('\0') == std::string::npos) {
        // A file holding a zero byte skips parsing, so `text` keeps no rows and the check below
        // reports it as no compressor table.
        auto parsed = ParseCsv(*contents);
        if (!parsed) return FormatText(texts::aeration::DamagedCompressorTable, {path});
        text = std::move(*parsed);
    }
    // An empty file parses to no rows and has no header to check.
    if (text.Rows.empty() || !NamesAllFields(text.Rows.front(), required))
        return FormatText(texts::aeration::NotACompressorTable, {path});
    return std::nullopt;
}

void EmptyAndOpen(TDataSet& table)
{
    // Opened before emptying, so a failed load still leaves the table open and empty.
    table.Open();
    table.EmptyDataSet();
}

std::string ErrorMessage(const TCsvTableError& error, const std::string& path)
{
    if (const auto* width = std::get_if<TCsvWidthError>(&error))
        return FormatText(texts::aeration::RaggedCompressorTable,
                          {path, std::to_string(width->Line), std::to_string(width->Values),
                           std::to_string(width->Columns)});
    // Any error that is not a width error is a value error.
    const auto& value = std::get<TCsvValueError>(error);
    return FormatText(texts::aeration::InvalidCompressorValue,
                      {path, std::to_string(value.Record), value.FieldName, value.Text});
}

// A number that the aeration could not take into the record: named by the line of its row
// (the header row comes first).
std::optional<std::string> UnsoundQuantity(const TDataSet& table, const TCsvText& text,
                                           const std::string& path)
{
    const auto unsound = FirstUnsoundQuantity(table);
    if (!unsound) return std::nullopt;
    // Row 0 is the first record, which follows the header as Rows[1], so its file line is
    // Lines[1].
    return FormatText(texts::aeration::UnsoundCompressorValue,
                      {path, std::to_string(text.Lines.at(unsound->Row + 1)), unsound->FieldName,
                       FormatCsvNumber(unsound->Value)});
}

std::optional<std::string> FillTable(TDataSet& table, const TCsvText& text, const std::string& path)
{
    const auto csvError = AppendCsvRecords(table, text);
    // Quantities are checked only once every row went in without a CSV error.
    const auto error = csvError ? ErrorMessage(*csvError, path) : UnsoundQuantity(table, text, path);
    if (error) {
        // The table stays open; only its rows go.
        table.EmptyDataSet();
        return error;
    }
    // Leaves the cursor on the first row.
    table.First();
    return std::nullopt;
}

// Required fields keep their types wherever they stand in the file.
void DefineCatalogueFields(TDataSet& catalogue, const TCsvRow& header)
{
    catalogue.ClearFields();
    for (const std::string& name : header) {
        // An empty name gets no field, and a name already defined keeps the first column's field.
        if (name.empty() || catalogue.FindField(name) != nullptr) continue;
        // The required list is searched first, so its type wins. "Q", for example, is in both
        // lists and takes the catalogue's definition with format "#0.0".
        const TFieldDef* known = FindDef(CatalogueRequiredFields, name);
        if (known == nullptr) known = FindDef(SelectedFields, name);
        catalogue.AddField(known != nullptr ? *known
                                            : TFieldDef{name, TFieldType::String, FreeTextSize});
    }
}

}  // namespace

std::span<const TFieldDef> SelectedBlowersFields() { return SelectedFields; }

void CountSelectedCompressors(TAData& a, const TDataSet& selected)
{
    // Every row counts, whatever it holds.
    a.VCount = static_cast<double>(selected.RecordCount());
}

std::optional<std::string> LoadSelectedCompressors(TDataSet& selected, const std::string& path)
{
    EmptyAndOpen(selected);
    TCsvText text;
    if (auto error = ReadTableFile(path, SelectedFields, text)) return error;
    return FillTable(selected, text, path);
}

std::optional<std::string> LoadCompressorCatalogue(TDataSet& catalogue, const std::string& path)
{
    EmptyAndOpen(catalogue);
    TCsvText text;
    if (auto error = ReadTableFile(path, CatalogueRequiredFields, text)) return error;
    // Succeeds only with a header row present, so front() exists here.
    DefineCatalogueFields(catalogue, text.Rows.front());
    return FillTable(catalogue, text, path);
}

std::string CompressorTableText(TDataSet& table)
{
    // The selected compressors are closed before they are saved.
    const bool wasActive = table.Active();
    // DataSetToCsv needs the rows, so a closed table is opened just for the conversion and closed
    // again below.
    table.Open();
    std::string text = DataSetToCsv(table);
    if (!wasActive) table.Close();
    return text;
}

}  // namespace tolvar
