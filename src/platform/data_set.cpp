/*
 * Implements the typed fields and the cursor-driven table. Each TField reads and writes the cells
 * its owner TDataSet holds in Rows, a vector of rows that each hold one TCell per field, indexed
 * by the field's position. Every cell access goes through CellAt or CellForWriting, which refuse a
 * closed data set; writing also refuses browse state, and the cursor accessors call RequireRow
 * first. Numeric writes funnel into StoreNumber, which validates before it touches the cell. Rows
 * emptied by EmptyDataSet wait in SpareRows for Append, and a change of structure drops them
 * because their width would no longer match.
 */
#include "platform/data_set.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <stdexcept>

#include "platform/ascii_case.h"
#include "platform/codec.h"
#include "platform/date_time.h"
#include "platform/display_format.h"
#include "platform/number_format.h"
#include "platform/text_format.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

namespace msg = texts::data;

// Width given to a text field whose definition has a Size of 0 or less.
constexpr int kDefaultTextSize = 20;

// Inclusive bounds of an integer field type.
struct TRange {
    std::int64_t Min;
    std::int64_t Max;
};

// SmallInt gets the 16-bit bounds; every other type, Integer included, gets the 32-bit bounds.
TRange RangeOf(TFieldType type)
{
    if (type == TFieldType::SmallInt)
        return {std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()};
    return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
}

// Gives the value back unchanged when it lies within the bounds; otherwise throws std::range_error
// naming the value, the field and both bounds.
std::int64_t InRange(std::int64_t value, TRange range, const std::string& fieldName)
{
    if (value < range.Min || value > range.Max)
        throw std::range_error(FormatText(msg::ValueOutOfRange, {std::to_string(value), fieldName,
                                          std::to_string(range.Min), std::to_string(range.Max)}));
    return value;
}

// Truncates toward zero; StoreNumber has already rounded the numbers of integer fields, so this
// gives their exact digits.
std::string IntegerText(double value)
{
    return std::to_string(static_cast<std::int64_t>(value));
}

// The refusals of the cell accessors stay out of them, so that the accessors, run for every
// cell a data set is filled or read with, are small enough to be inlined.
[[noreturn]] void ThrowRowOutOfRange(std::size_t row, const std::string& dataSet)
{
    // The message shows the 1-based record number, so row 0 is reported as record 1.
    throw std::out_of_range(FormatText(msg::RecordOutOfRange, {std::to_string(row + 1), dataSet}));
}

[[noreturn]] void ThrowNotEditing(const std::string& dataSet)
{
    throw std::logic_error(FormatText(msg::NotInEditMode, {dataSet}));
}

[[noreturn]] void ThrowClosed(const std::string& dataSet)
{
    throw std::logic_error(FormatText(msg::DataSetClosed, {dataSet}));
}

}  // namespace

// ---------------------------------------------------------------------------------------
// TField
// ---------------------------------------------------------------------------------------

TField::TField(TDataSet& owner, std::size_t index, const TFieldDef& def)
    : Owner(owner),
      FieldIndex(index),
      Name(def.Name),
      Component(owner.Name() + std::string(def.Name)),
      Type(def.Type),
      TextSize(def.Type == TFieldType::String ? (def.Size > 0 ? def.Size : kDefaultTextSize) : 0),
      Label(def.Label),
      Format(def.Format)
{
}

// Any row by index, not only the cursor's; the active check comes before the bounds check, so a
// closed data set reports being closed.
const detail::TCell& TField::CellAt(std::size_t row) const
{
    Owner.RequireActive();
    if (row >= Owner.Rows.size()) ThrowRowOutOfRange(row, Owner.Name());
    return Owner.Rows[row][FieldIndex];
}

// There is no bounds check on Cursor: Append and Edit always leave the cursor on an existing row,
// and Delete, EmptyDataSet and TakeRows return to browse state.
detail::TCell& TField::CellForWriting()
{
    Owner.RequireActive();
    if (Owner.CurrentState == TDataSetState::Browse) ThrowNotEditing(Owner.Name());
    return Owner.Rows[Owner.Cursor][FieldIndex];
}

bool IsDateFieldValue(double value)
{
    // Dates are shown with four-digit years.
    static const double firstDate = EncodeDate(100, 1, 1);
    // Adding one day makes the upper bound exclusive, so a value with a time-of-day fraction on 31
    // December 9999 still passes.
    static const double afterLastDate = EncodeDate(9999, 12, 31) + 1;
    return value >= firstDate && value < afterLastDate;
}

// A cell without a value reads as 0, as does a text field holding empty text; other text fields
// convert their text with StrToFloat.
double TField::ToNumber(const detail::TCell& cell) const
{
    if (!cell.HasValue) return 0;
    if (Type != TFieldType::String) return cell.Number;
    if (cell.Text.empty()) return 0;
    return StrToFloat(cell.Text);
}

bool TField::IsNullAt(std::size_t row) const
{
    return !CellAt(row).HasValue;
}

// A cell without a value gives empty text; the final return is reached only for a value outside
// the enumeration.
std::string TField::AsStringAt(std::size_t row) const
{
    const detail::TCell& cell = CellAt(row);
    if (!cell.HasValue) return {};
    switch (Type) {
    case TFieldType::String: return cell.Text;
    case TFieldType::SmallInt:
    case TFieldType::Integer: return IntegerText(cell.Number);
    case TFieldType::Float: return FloatToStr(cell.Number);
    case TFieldType::Date: return DateToStr(cell.Number);
    }
    return {};
}

double TField::AsFloatAt(std::size_t row) const
{
    return ToNumber(CellAt(row));
}

// A text field's text must parse as an integer, or this throws std::invalid_argument; other cells
// are rounded. Both paths are checked against the 32-bit bounds, so a text "3000000000" throws
// std::range_error because it exceeds 2147483647.
std::int32_t TField::AsIntegerAt(std::size_t row) const
{
    const detail::TCell& cell = CellAt(row);
    std::int64_t value = 0;
    if (Type == TFieldType::String && cell.HasValue && !cell.Text.empty()) {
        const auto parsed = TryStrToInt(cell.Text);
        if (!parsed) throw std::invalid_argument(FormatText(msg::InvalidInteger, {cell.Text}));
        value = *parsed;
    } else {
        value = Round(ToNumber(cell));
    }
    return static_cast<std::int32_t>(InRange(value, RangeOf(TFieldType::Integer), Name));
}

// A text field's text must parse as a date; every other cell gives its stored number, which is 0
// when it has no value.
double TField::AsDateTimeAt(std::size_t row) const
{
    const detail::TCell& cell = CellAt(row);
    if (Type == TFieldType::String && cell.HasValue && !cell.Text.empty()) {
        if (const auto date = TryStrToDate(cell.Text)) return *date;
        throw std::invalid_argument(FormatText(msg::InvalidDate, {cell.Text}));
    }
    return ToNumber(cell);
}

// The display format applies only to numeric fields with a value; dates, texts, empty cells and
// fields without a format fall back to AsStringAt.
std::string TField::DisplayTextAt(std::size_t row) const
{
    const detail::TCell& cell = CellAt(row);
    if (!cell.HasValue || !IsNumeric() || Format.empty()) return AsStringAt(row);
    return FormatFloat(Format, cell.Number);
}

// RequireRow runs first, so on an empty data set these throw NoCurrentRecord rather than a
// record-out-of-range error.
bool TField::IsNull() const { Owner.RequireRow(); return IsNullAt(Owner.Cursor); }
std::string TField::AsString() const { Owner.RequireRow(); return AsStringAt(Owner.Cursor); }
double TField::AsFloat() const { Owner.RequireRow(); return AsFloatAt(Owner.Cursor); }
std::int32_t TField::AsInteger() const { Owner.RequireRow(); return AsIntegerAt(Owner.Cursor); }
double TField::AsDateTime() const { Owner.RequireRow(); return AsDateTimeAt(Owner.Cursor); }
std::string TField::DisplayText() const { Owner.RequireRow(); return DisplayTextAt(Owner.Cursor); }

// Every check runs before CellForWriting, so a refused value leaves the cell as it was. Integer
// types are rounded and checked against their own type's bounds: 40000 in a SmallInt field throws
// because it exceeds 32767.
void TField::StoreNumber(double value)
{
    if (!std::isfinite(value)) throw std::invalid_argument(FormatText(msg::NotANumber, {Name}));
    if (Type == TFieldType::Date && !IsDateFieldValue(value))
        throw std::range_error(FormatText(msg::InvalidDate, {FloatToStr(value)}));
    if (Type == TFieldType::SmallInt || Type == TFieldType::Integer) {
        value = static_cast<double>(InRange(Round(value), RangeOf(Type), Name));
    }
    detail::TCell& cell = CellForWriting();
    cell.Number = value;
    cell.HasValue = true;
}

void TField::SetAsString(std::string_view text)
{
    switch (Type) {
    case TFieldType::String: {
        detail::TCell& cell = CellForWriting();
        // Keeps at most TextSize characters of the text.
        cell.Text.assign(SubChars(text, 0, static_cast<std::size_t>(TextSize)));
        cell.HasValue = true;
        return;
    }
    case TFieldType::SmallInt:
    case TFieldType::Integer:
        // An empty text breaks out of the switch into Clear; only the String case returns before
        // reaching it.
        if (text.empty()) break;
        // Passes through SetAsInteger, so the field type's range check applies.
        if (const auto value = TryStrToInt(text)) return SetAsInteger(*value);
        throw std::invalid_argument(FormatText(msg::InvalidInteger, {text}));
    case TFieldType::Float:
        if (text.empty()) break;
        return StoreNumber(StrToFloat(text));
    case TFieldType::Date:
        if (text.empty()) break;
        if (const auto date = TryStrToDate(text)) return StoreNumber(*date);
        throw std::invalid_argument(FormatText(msg::InvalidDate, {text}));
    }
    Clear();
}

void TField::SetAsFloat(double value)
{
    // A text field stores the number as text, so the text is cut to the field's size like any
    // other.
    if (Type == TFieldType::String) return SetAsString(FloatToStr(value));
    StoreNumber(value);
}

void TField::SetAsInteger(std::int64_t value)
{
    if (Type == TFieldType::String) return SetAsString(std::to_string(value));
    // The int64 is converted to double here, and StoreNumber applies the field type's range.
    StoreNumber(static_cast<double>(value));
}

void TField::SetAsDateTime(double value)
{
    if (Type == TFieldType::String) return SetAsString(DateToStr(value));
    StoreNumber(value);
}

void TField::Clear()
{
    detail::TCell& cell = CellForWriting();
    // Resets the cell to its defaults: no value, number 0, empty text.
    cell = detail::TCell{};
}

// ---------------------------------------------------------------------------------------
// TDataSet
// ---------------------------------------------------------------------------------------

TDataSet::TDataSet(std::string name, std::span<const TFieldDef> fields, std::string tableName)
    : DataSetName(std::move(name)), Table(std::move(tableName))
{
    FieldList.reserve(fields.size());
    // Each definition goes through AddField, so a duplicate name throws partway through
    // construction.
    for (const TFieldDef& def : fields) AddField(def);
}

TDataSet::~TDataSet() = default;

TField& TDataSet::AddField(const TFieldDef& def)
{
    // Refused once rows exist, because each row holds exactly one cell per field.
    if (!Rows.empty()) throw std::logic_error(FormatText(msg::FieldsOfFilledDataSet, {DataSetName}));
    std::string key = LowerAscii(def.Name);
    // The lowered name is the key, so names that differ only in ASCII case count as duplicates.
    if (FieldIndexByLowerName.contains(key))
        throw std::invalid_argument(FormatText(msg::DuplicateField, {def.Name}));
    // Spare rows have the old width, so they are dropped.
    SpareRows.clear();
    // The current size becomes the new field's index, which is its cell's position in each row.
    FieldList.push_back(std::make_unique<TField>(*this, FieldList.size(), def));
    FieldIndexByLowerName.emplace(std::move(key), FieldList.back().get());
    return *FieldList.back();
}

void TDataSet::ClearFields()
{
    if (!Rows.empty()) throw std::logic_error(FormatText(msg::FieldsOfFilledDataSet, {DataSetName}));
    FieldIndexByLowerName.clear();
    FieldList.clear();
    SpareRows.clear();
}

TField* TDataSet::FindField(std::string_view name) const
{
    const auto it = FieldIndexByLowerName.find(LowerAscii(name));
    return it == FieldIndexByLowerName.end() ? nullptr : it->second;
}

TField& TDataSet::FieldByName(std::string_view name) const
{
    if (TField* field = FindField(name)) return *field;
    throw std::invalid_argument(FormatText(msg::FieldNotFound, {name}));
}

void TDataSet::Open()
{
    // Only sets the flag; the rows and the cursor are left as they are.
    IsActive = true;
}

void TDataSet::Close()
{
    IsActive = false;
    CurrentState = TDataSetState::Browse;
    Cursor = 0;
    AtEnd = false;
}

void TDataSet::RequireActive() const
{
    if (!IsActive) ThrowClosed(DataSetName);
}

void TDataSet::RequireRow() const
{
    RequireActive();
    if (Rows.empty()) throw std::logic_error(FormatText(msg::NoCurrentRecord, {DataSetName}));
}

void TDataSet::Append()
{
    RequireActive();
    if (SpareRows.empty()) {
        // A new row with one default cell per field.
        Rows.emplace_back(FieldList.size());
    } else {
        Rows.push_back(std::move(SpareRows.back()));
        SpareRows.pop_back();
        // The cells are reset one by one rather than replaced, so the row and its strings are
        // reused.
        for (detail::TCell& cell : Rows.back()) {
            cell.Number = 0;
            cell.Text.clear();
            cell.HasValue = false;
        }
    }
    Cursor = Rows.size() - 1;
    AtEnd = false;
    CurrentState = TDataSetState::Insert;
}

void TDataSet::Edit()
{
    RequireActive();
    // Already in edit or insert state, this does nothing, so Edit after Append keeps insert state.
    if (CurrentState != TDataSetState::Browse) return;
    if (Rows.empty()) return Append();
    CurrentState = TDataSetState::Edit;
}

void TDataSet::Post()
{
    RequireActive();
    CurrentState = TDataSetState::Browse;
}

void TDataSet::Delete()
{
    RequireRow();
    // After the erase, the cursor's index names the row that followed. If the deleted row was the
    // last, the cursor steps back: with 3 rows and Cursor 2, 2 rows remain and Cursor becomes 1.
    // Deleting the only row leaves Cursor at 0 with no rows.
    Rows.erase(Rows.begin() + static_cast<std::ptrdiff_t>(Cursor));
    if (Cursor > 0 && Cursor == Rows.size()) --Cursor;
    CurrentState = TDataSetState::Browse;
}

void TDataSet::EmptyDataSet()
{
    RequireActive();
    // The rows move into SpareRows for Append to reuse, rather than being freed.
    std::move(Rows.begin(), Rows.end(), std::back_inserter(SpareRows));
    Rows.clear();
    Cursor = 0;
    AtEnd = false;
    CurrentState = TDataSetState::Browse;
}

void TDataSet::RequireSameFields(const TDataSet& other) const
{
    // Only the count and the types of the fields are compared, never their names.
    bool same = other.FieldList.size() == FieldList.size();
    for (std::size_t i = 0; same && i < FieldList.size(); ++i)
        same = other.FieldList[i]->DataType() == FieldList[i]->DataType();
    if (!same) throw std::logic_error(FormatText(msg::OtherFields, {other.DataSetName, DataSetName}));
}

void TDataSet::TakeRows(TDataSet& other)
{
    RequireActive();
    RequireSameFields(other);
    // This data set's previous rows are discarded, not kept as spares. The clear below makes
    // `other` empty, because a moved-from vector is only in a valid but unspecified state.
    Rows = std::move(other.Rows);
    other.Rows.clear();
    other.Cursor = 0;
    other.AtEnd = false;
    Cursor = 0;
    AtEnd = false;
    CurrentState = TDataSetState::Browse;
}

void TDataSet::CopyRows(const TDataSet& other)
{
    RequireActive();
    RequireSameFields(other);
    // A full copy including the cursor, the end flag and the state; only this data set needs to be
    // active.
    Rows = other.Rows;
    Cursor = other.Cursor;
    AtEnd = other.AtEnd;
    CurrentState = other.CurrentState;
}

void TDataSet::LeaveEditing()
{
    CurrentState = TDataSetState::Browse;
}

void TDataSet::First()
{
    RequireActive();
    LeaveEditing();
    Cursor = 0;
    AtEnd = false;
}

void TDataSet::Next()
{
    MoveBy(1);
}

void TDataSet::MoveBy(long count)
{
    RequireActive();
    LeaveEditing();
    // Leaving editing happens even on an empty data set, where the cursor does not move.
    if (Rows.empty()) return;
    const long last = static_cast<long>(Rows.size()) - 1;
    const long current = static_cast<long>(Cursor);
    // Compared before adding, so that no count overflows.
    AtEnd = count > last - current;
    // With 5 rows, Cursor 3 and count 4: last - current is 1 and 4 > 1, so AtEnd is set and Cursor
    // becomes 4. With count -10, -10 < -3 puts Cursor at 0 with AtEnd false.
    if (AtEnd) Cursor = static_cast<std::size_t>(last);
    else if (count < -current) Cursor = 0;
    else Cursor = static_cast<std::size_t>(current + count);
}

void TDataSet::SetRecNo(std::size_t recNo)
{
    RequireActive();
    // The number is checked before LeaveEditing, so a refused number leaves the state as it was.
    if (recNo < 1 || recNo > Rows.size())
        throw std::out_of_range(FormatText(msg::RecordOutOfRange, {std::to_string(recNo), DataSetName}));
    LeaveEditing();
    Cursor = recNo - 1;
    AtEnd = false;
}

bool TDataSet::Locate(std::string_view fieldName, double value)
{
    // The field lookup comes before the active check, so an unknown name throws
    // std::invalid_argument even on a closed data set.
    const TField& field = FieldByName(fieldName);
    RequireActive();
    for (std::size_t row = 0; row < Rows.size(); ++row) {
        const detail::TCell& cell = Rows[row][field.Index()];
        if (!cell.HasValue) continue;
        if (field.DataType() == TFieldType::String) {
            // Text that does not parse as a number is skipped. The comparison is exact equality,
            // so a NaN value never matches.
            const auto number = TryStrToFloat(cell.Text);
            if (!number || *number != value) continue;
        } else if (cell.Number != value) {
            continue;
        }
        SetRecNo(row + 1);
        return true;
    }
    return false;
}

bool TDataSet::Locate(std::string_view fieldName, std::string_view text, bool ignoreCase)
{
    const TField& field = FieldByName(fieldName);
    RequireActive();
    for (std::size_t row = 0; row < Rows.size(); ++row) {
        if (field.IsNullAt(row)) continue;
        // Compares the text AsStringAt gives, so numeric fields match only in the text FloatToStr
        // gives them; SetRecNo also ends editing.
        const std::string value = field.AsStringAt(row);
        if (ignoreCase ? SameTextAscii(value, text) : value == text) {
            SetRecNo(row + 1);
            return true;
        }
    }
    return false;
}

}  // namespace tolvar
