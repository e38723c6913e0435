/*
 * Loads aerator catalogues from CSV files into a data set, checks their header and values, derives
 * for each row a size and two power laws from the mean and largest load points, and saves the
 * stored fields back. TAeratorCatalogue keeps the file name, the last read message and a flag, so
 * Close writes only after a successful read or an edit. ChooseAerator copies a row's values into
 * the aeration record, and ChosenAeratorRow finds that row again by its designation. The
 * calculated fields are never taken from a file; they are recomputed after every load, post and
 * insert.
 */
#include "session/aerator_catalogue.h"

#include <algorithm>
#include <cmath>
#include <iterator>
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
namespace f = aerator;
namespace t = texts::aerators;

// The first StoredFieldCount entries are read from and written to files; CalcAeratorFields fills
// the rest, with d3 and e3 kept under their literal names.
constexpr TFieldDef Fields[] = {
    {f::ID, T::Integer},         {f::HID, T::Integer},          {f::BEZ, T::String, 255},
    {f::BAUFORM, T::String, 40}, {f::MATERIAL, T::String, 40},  {f::Lbel},
    {f::Bbel},                   {f::Dbel},                     {f::qMAX},
    {f::ssotrMAX},               {f::dpMAX},                    {f::qMITTEL},
    {f::ssotrMITTEL},            {f::dpMITTEL},                 {f::qMIN},
    {f::ssotrMIN},               {f::dpMIN},
    // calculated
    {f::fBel},                   {f::d0},                       {f::d1},
    {f::d2},                     {"d3"},                        {f::e0},
    {f::e1},                     {f::e2},                       {"e3"},
};
// Must equal the number of entries before the calculated ones in Fields; AeratorStoredFields and
// IsStored both cut at it.
constexpr std::size_t StoredFieldCount = 17;
// A catalogue row takes about 200 bytes: this is some twenty thousand aerators, where real
// catalogues list a few hundred.
constexpr std::size_t SizeLimit = 4 * 1024 * 1024;

// A file without these is no aerator catalogue.
constexpr std::string_view RequiredFields[] = {
    f::BEZ,  f::BAUFORM,     f::qMAX,     f::ssotrMAX, f::dpMAX,    f::qMITTEL,
    f::ssotrMITTEL, f::dpMITTEL, f::qMIN, f::ssotrMIN, f::dpMIN};

using S = TAeratorSize;
// Dimensions: length, width, diameter.
constexpr TAeratorType Types[] = {
    {t::Types[0], {true, false, true}, t::AirFlowPerMetre, S::Length},
    {t::Types[1], {false, false, true}, t::AirFlowPerPiece, S::Piece},
    {t::Types[2], {true, true, false}, t::AirFlowPerPiece, S::Piece},
    {t::Types[3], {true, true, false}, t::AirFlowPerArea, S::Area},
    {t::Types[4], {true, true, false}, t::AirFlowPerArea, S::Area},
    {t::Types[5], {true, false, true}, t::AirFlowPerMetre, S::Length},
};
// Keeps one text name per type, in the same order, since AeratorTypeIndex compares against those
// names.
static_assert(std::size(Types) == std::size(t::Types));

double FloatOf(const TDataSet& dB, std::string_view name)
{
    return dB.FieldByName(name).AsFloat();
}

TPowerLaw LawOf(const TDataSet& dB, std::string_view mean, std::string_view max,
                std::string_view yMean, std::string_view yMax)
{
    // The point of the smallest load does not take part.
    const TFitPoint points[] = {{FloatOf(dB, mean), FloatOf(dB, yMean)},
                                {FloatOf(dB, max), FloatOf(dB, yMax)}};
    // A failed fit gives a default-constructed law instead of stopping the calculation.
    return FitPowerLaw(points).value_or(TPowerLaw{});
}

std::optional<std::string_view> MissingField(const TCsvRow& header)
{
    for (const std::string_view name : RequiredFields) {
        // Header names match case-insensitively in ASCII; the first required name that is absent,
        // in RequiredFields order, is reported.
        const bool found = std::any_of(header.begin(), header.end(), [name](const std::string& h) {
            return SameTextAscii(h, name);
        });
        if (!found) return name;
    }
    return std::nullopt;
}

std::string ErrorMessage(const TCsvTableError& error, const std::string& path)
{
    if (const auto* width = std::get_if<TCsvWidthError>(&error))
        return FormatText(t::RaggedCatalogue,
                          {path, std::to_string(width->Line), std::to_string(width->Values),
                           std::to_string(width->Columns)});
    // The error variant has two kinds, so anything that is not a width error is a value error.
    const auto& value = std::get<TCsvValueError>(error);
    return FormatText(t::InvalidCatalogueValue,
                      {path, std::to_string(value.Record), value.FieldName, value.Text});
}

bool IsStored(std::string_view name)
{
    // Only the stored prefix is searched, so a calculated column such as d0 counts as not stored.
    return std::any_of(Fields, Fields + StoredFieldCount,
                       [name](const TFieldDef& def) { return SameTextAscii(def.Name, name); });
}

// Reads the rows into `dB` and the line where each starts into `lines`.
std::optional<std::string> ReadRows(TDataSet& dB, const std::string& path,
                                    std::vector<std::size_t>& lines)
{
    std::optional<std::string> contents;
    try {
        // A refusal by ReadTextFile arrives as an EUserError and becomes the message; an empty
        // result means the file could not be read.
        contents = ReadTextFile(path, SizeLimit, TUnmarkedText::Utf8);
    } catch (const EUserError& refused) {
        return FormatText(t::CatalogueRefused, {refused.what()});
    }
    if (!contents) return FormatText(t::CatalogueUnreadable, {path});
    auto text = ParseCsv(*contents);
    if (!text) return FormatText(t::DamagedCatalogue, {path});
    // An empty file is reported as lacking the first required field.
    if (text->Rows.empty()) return FormatText(t::NotACatalogue, {path, RequiredFields[0]});
    if (const auto missing = MissingField(text->Rows.front()))
        return FormatText(t::NotACatalogue, {path, *missing});
    // Only the stored fields are read from the file.
    for (std::string& name : text->Rows.front())
        if (!IsStored(name)) name.clear();
    if (const auto error = AppendCsvRecords(dB, *text)) return ErrorMessage(*error, path);
    // lines[0] is the header's line, and each following entry is the line where a record starts;
    // later errors use them to name a line.
    lines = std::move(text->Lines);
    return std::nullopt;
}

// A number that the aeration record could not take, read or computed from what was read.
std::optional<std::string> UnsoundQuantity(const TDataSet& dB, const std::string& path,
                                           const std::vector<std::size_t>& lines)
{
    // Runs after the calculation, so the derived coefficients are tested as well as the values
    // read; rows count from 0.
    const auto unsound = FirstUnsoundQuantity(dB);
    if (!unsound) return std::nullopt;
    // The header row comes before the first aerator's.
    const std::string line = std::to_string(lines.at(unsound->Row + 1));
    // Whether the field is stored decides between reporting an unsound input value and an unsound
    // calculated result.
    return FormatText(IsStored(unsound->FieldName) ? t::UnsoundCatalogueValue : t::UnsoundCatalogueResult,
                      {path, line, unsound->FieldName, FormatCsvNumber(unsound->Value)});
}

}  // namespace

std::span<const TAeratorType> AeratorTypes() { return Types; }

// Compares exactly, case included, with the type names; an unknown form gives nothing.
std::optional<int> AeratorTypeIndex(std::string_view bauform)
{
    const auto it = std::find_if(std::begin(Types), std::end(Types),
                                 [bauform](const TAeratorType& type) { return type.Name == bauform; });
    if (it == std::end(Types)) return std::nullopt;
    return static_cast<int>(it - std::begin(Types));
}

double AeratorReferenceSize(std::string_view bauform, double lengthMm, double widthMm,
                            double /*diameterMm*/)
{
    const auto type = AeratorTypeIndex(bauform);
    // Unknown forms and Piece types count as size 1.
    if (!type) return 1;
    switch (Types[static_cast<std::size_t>(*type)].Size) {
    // Millimetres become metres: 2000 mm gives 2, and an area type of 500 by 2000 mm gives 1.0.
    case S::Length: return lengthMm / 1000;
    case S::Area: return widthMm / 1000 * (lengthMm / 1000);
    case S::Piece: break;
    }
    return 1;
}

std::optional<TPowerLaw> FitPowerLaw(std::span<const TFitPoint> points)
{
    // Weighted least squares for ln y = c + b ln q with weights y², giving y = e^c q^b; the sums
    // are kept in long double.
    long double sw = 0, su = 0, sv = 0, suu = 0, suv = 0;
    std::optional<double> firstQ;
    bool distinct = false;
    for (const TFitPoint& p : points) {
        // Non-positive or NaN values have no logarithm and are skipped.
        if (!(p.q > 0) || !(p.y > 0)) continue;
        // A slope needs at least two different air flows.
        if (firstQ && *firstQ != p.q) distinct = true;
        if (!firstQ) firstQ = p.q;
        const long double u = std::log(static_cast<long double>(p.q));
        const long double v = std::log(static_cast<long double>(p.y));
        const long double w = static_cast<long double>(p.y) * p.y;
        sw += w;
        su += w * u;
        sv += w * v;
        suu += w * u * u;
        suv += w * u * v;
    }
    // Equal air flows leave the determinant as rounding noise rather than 0.
    const long double det = sw * suu - su * su;
    // The points (1, 2) and (2, 4) give b = 1 and c = ln 2, so Factor 2 and Exponent 1; with
    // exactly two points the weights do not matter and the law passes through both.
    if (!distinct || !(det > 0)) return std::nullopt;
    const long double c = (suu * sv - su * suv) / det;
    const long double b = (sw * suv - su * sv) / det;
    const TPowerLaw law{static_cast<double>(std::exp(c)), static_cast<double>(b)};
    // Overflow in exp or a non-positive factor gives no law.
    if (!std::isfinite(law.Factor) || !std::isfinite(law.Exponent) || law.Factor <= 0)
        return std::nullopt;
    return law;
}

std::span<const TFieldDef> AeratorCatalogueFields() { return Fields; }
std::span<const TFieldDef> AeratorStoredFields()
{
    return std::span<const TFieldDef>(Fields).first(StoredFieldCount);
}

void CalcAeratorFields(TDataSet& dB)
{
    // With no rows there is no current row to compute.
    if (dB.IsEmpty()) return;
    const std::string bauform = dB.FieldByName(f::BAUFORM).AsString();
    const double size = AeratorReferenceSize(bauform, FloatOf(dB, f::Lbel), FloatOf(dB, f::Bbel),
                                             FloatOf(dB, f::Dbel));
    const TPowerLaw transfer = LawOf(dB, f::qMITTEL, f::qMAX, f::ssotrMITTEL, f::ssotrMAX);
    const TPowerLaw loss = LawOf(dB, f::qMITTEL, f::qMAX, f::dpMITTEL, f::dpMAX);
    // Inside an open Edit or Append the state is kept; from Browse the function opens and posts
    // its own edit.
    const bool browsing = dB.State() == TDataSetState::Browse;
    if (browsing) dB.Edit();
    dB.FieldByName(f::fBel).SetAsFloat(size);
    dB.FieldByName(f::d0).SetAsFloat(transfer.Factor);
    dB.FieldByName(f::d1).SetAsFloat(transfer.Exponent);
    // d2 and e2 are always set to 0; only d0/d1 and e0/e1 come from the fits.
    dB.FieldByName(f::d2).SetAsFloat(0);
    dB.FieldByName(f::e0).SetAsFloat(loss.Factor);
    dB.FieldByName(f::e1).SetAsFloat(loss.Exponent);
    dB.FieldByName(f::e2).SetAsFloat(0);
    if (browsing) dB.Post();
}

void CalcAllAeratorFields(TDataSet& dB)
{
    const std::size_t current = dB.RecNo();
    for (dB.First(); !dB.Eof(); dB.Next()) CalcAeratorFields(dB);
    // Only a positive record number is restored.
    if (current > 0) dB.SetRecNo(current);
}

std::optional<std::string> LoadAeratorCatalogue(TDataSet& dB, const std::string& path)
{
    dB.Open();
    // Any earlier catalogue is cleared before reading, and again on any error, so a failed load
    // leaves an empty set, never a partial one.
    dB.EmptyDataSet();
    std::vector<std::size_t> lines;
    std::optional<std::string> error = ReadRows(dB, path, lines);
    if (!error) {
        CalcAllAeratorFields(dB);
        error = UnsoundQuantity(dB, path, lines);
    }
    if (error) {
        dB.EmptyDataSet();
        return error;
    }
    dB.First();
    return std::nullopt;
}

std::optional<std::string> SaveAeratorCatalogue(const TDataSet& dB, const std::string& path)
{
    const auto stored = AeratorStoredFields();
    TCsvRow header;
    // The header lists the stored fields in Fields order; calculated columns are not written.
    for (const TFieldDef& def : stored) header.emplace_back(def.Name);
    std::string text = FormatCsvRow(header);
    for (std::size_t row = 0; row < dB.RecordCount(); ++row) {
        TCsvRow values;
        for (const TFieldDef& def : stored)
            values.push_back(CsvValueText(dB.FieldByName(def.Name), row));
        text += FormatCsvRow(values);
    }
    if (const auto problem = WriteFileSafely(path, text))
        return FormatText(t::CatalogueNotSaved, {path, *problem});
    return std::nullopt;
}

TAeratorCatalogue::TAeratorCatalogue() : dB("dB", AeratorCatalogueFields()) {}

std::optional<std::string> TAeratorCatalogue::Read(const std::string& fileName)
{
    FFileName = fileName;
    FReadMessage = LoadAeratorCatalogue(dB, fileName);
    // Only a successful read arms the write on close; a failed read leaves the set empty, and
    // saving that would overwrite the file.
    FWriteOnClose = !FReadMessage;
    return FReadMessage;
}

std::optional<std::string> TAeratorCatalogue::TakeReadMessage()
{
    // The message is handed out once; later calls get nothing until the next read.
    return std::exchange(FReadMessage, std::nullopt);
}

std::optional<TAeratorEntry> TAeratorCatalogue::Current() const
{
    if (dB.IsEmpty()) return std::nullopt;
    TAeratorEntry entry;
    entry.Designation = dB.FieldByName(f::BEZ).AsString();
    entry.Type = AeratorTypeIndex(dB.FieldByName(f::BAUFORM).AsString());
    for (std::size_t i = 0; i < entry.Dimensions.size(); ++i)
        entry.Dimensions[i] = FloatOf(dB, f::DimensionFields[i]);
    for (std::size_t i = 0; i < entry.Points.size(); ++i)
        entry.Points[i] = FloatOf(dB, f::PointFields[i]);
    return entry;
}

void TAeratorCatalogue::Post(const TAeratorEntry& entry)
{
    if (dB.IsEmpty()) return;
    dB.Edit();
    dB.FieldByName(f::BEZ).SetAsString(entry.Designation);
    // An absent or out-of-range type leaves BAUFORM as it was.
    if (entry.Type && *entry.Type >= 0 && static_cast<std::size_t>(*entry.Type) < std::size(Types))
        dB.FieldByName(f::BAUFORM).SetAsString(Types[static_cast<std::size_t>(*entry.Type)].Name);
    for (std::size_t i = 0; i < entry.Dimensions.size(); ++i)
        dB.FieldByName(f::DimensionFields[i]).SetAsFloat(entry.Dimensions[i]);
    for (std::size_t i = 0; i < entry.Points.size(); ++i)
        dB.FieldByName(f::PointFields[i]).SetAsFloat(entry.Points[i]);
    // Post returns the set to browsing, so CalcAeratorFields opens its own edit to refresh the
    // derived fields.
    dB.Post();
    CalcAeratorFields(dB);
    FWriteOnClose = true;
}

void TAeratorCatalogue::Insert()
{
    // A new empty row is posted first, then given derived fields computed from its empty values.
    dB.Append();
    dB.Post();
    CalcAeratorFields(dB);
    FWriteOnClose = true;
}

void TAeratorCatalogue::Delete()
{
    if (dB.IsEmpty()) return;
    dB.Delete();
    FWriteOnClose = true;
}

void TAeratorCatalogue::Close() const
{
    // Nothing is written without a file name, or before any change or successful read; a failed
    // save throws EUserError with the message.
    if (FFileName.empty() || !FWriteOnClose) return;
    if (const auto message = SaveAeratorCatalogue(dB, FFileName)) throw EUserError(*message);
}

void ChooseAerator(TAData& a, const TDataSet& dB, int row)
{
    // The requested item is recorded even for an empty catalogue, with negative values taken as 0.
    a.BelForm = static_cast<std::uint8_t>(std::max(row, 0));
    if (dB.IsEmpty()) return;
    // Rows past the end fall back to the last row.
    const std::size_t r = std::min<std::size_t>(static_cast<std::size_t>(std::max(row, 0)),
                                                dB.RecordCount() - 1);
    const auto at = [&dB, r](std::string_view name) { return dB.FieldByName(name).AsFloatAt(r); };
    a.BelName.Set(dB.FieldByName(f::BEZ).AsStringAt(r));
    const double size = at(f::fBel);
    // A non-positive size falls back to 1, so the total size nBel * lBel stays positive for a
    // positive count.
    a.lBel = size > 0 ? size : 1;
    a.A0 = at(f::d0);
    a.A1 = at(f::d1);
    a.A2 = at(f::d2);
    a.B0 = at(f::e0);
    a.B1 = at(f::e1);
    a.B2 = at(f::e2);
    a.qBelMin = at(f::qMIN);
    a.SSOTR0 = at(f::ssotrMIN);
    a.qBelMax = at(f::qMAX);
    a.SSOTR100 = at(f::ssotrMAX);
    a.SSOTR50 = at(f::ssotrMITTEL);
}

std::optional<int> ChosenAeratorRow(const TAData& a, const TDataSet& dB)
{
    const std::string name = a.BelName.Get();
    const TField& bez = dB.FieldByName(f::BEZ);
    // The stored index is tried first; where the catalogue was reordered, the first row with the
    // same designation is taken.
    if (a.BelForm < dB.RecordCount() && bez.AsStringAt(a.BelForm) == name) return a.BelForm;
    for (std::size_t row = 0; row < dB.RecordCount(); ++row)
        if (bez.AsStringAt(row) == name) return static_cast<int>(row);
    return std::nullopt;
}

}  // namespace tolvar
