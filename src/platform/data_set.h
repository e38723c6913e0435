#pragma once
// A named in-memory table with typed fields and a cursor: the tables behind templates, the
// import, the JSON copy and the grids. Rows are plain values; no query engine.
//
// Reading a field reads the row under the cursor (`AsFloat`) or any row by its 0-based
// index (`AsFloatAt`). Writing needs the data set in edit or insert state (`Edit`, `Append`)
// and ends with `Post`. Texts are UTF-8; numbers and dates as text follow `FormatSettings`.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tolvar {

enum class TFieldType { String, SmallInt, Integer, Float, Date };

// One field's definition; tables of these define a data set's structure.
struct TFieldDef {
    std::string_view Name;
    TFieldType Type = TFieldType::Float;
    int Size = 0;  // characters of a text field; 0 means the usual 20
    std::string_view Label = {};
    std::string_view Format = {};  // display format such as "##0.00"
};

// True for a date that a date field can hold.
bool IsDateFieldValue(double value);

enum class TDataSetState { Browse, Edit, Insert };

class TDataSet;

namespace detail {
struct TCell {
    double Number = 0;
    std::string Text;
    bool HasValue = false;
};
using TRow = std::vector<TCell>;
}  // namespace detail

class TField {
public:
    TField(TDataSet& owner, std::size_t index, const TFieldDef& def);
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    TDataSet& DataSet() const { return Owner; }
    std::size_t Index() const { return FieldIndex; }
    const std::string& FieldName() const { return Name; }
    // Data set name followed by the field name ("dLQD").
    const std::string& ComponentName() const { return Component; }
    TFieldType DataType() const { return Type; }
    bool IsNumeric() const { return Type != TFieldType::String && Type != TFieldType::Date; }
    int Size() const { return TextSize; }
    // The label, or the field name when the field has none.
    const std::string& DisplayLabel() const { return Label.empty() ? Name : Label; }
    const std::string& DisplayFormat() const { return Format; }

    // The row under the cursor; a field without a value reads as empty text or 0.
    bool IsNull() const;
    std::string AsString() const;
    double AsFloat() const;
    std::int32_t AsInteger() const;
    double AsDateTime() const;
    // The text a grid shows: the display format applied to numbers.
    std::string DisplayText() const;

    // Any row, 0-based, without moving the cursor.
    bool IsNullAt(std::size_t row) const;
    std::string AsStringAt(std::size_t row) const;
    double AsFloatAt(std::size_t row) const;
    std::int32_t AsIntegerAt(std::size_t row) const;
    double AsDateTimeAt(std::size_t row) const;
    std::string DisplayTextAt(std::size_t row) const;

    // The row under the cursor, in edit or insert state. An empty text clears a number or
    // date; a text longer than the field is cut. Text that does not convert throws
    // std::invalid_argument with a German message and leaves the value as it was.
    void SetAsString(std::string_view text);
    void SetAsFloat(double value);
    void SetAsInteger(std::int64_t value);
    void SetAsDateTime(double value);
    void Clear();

private:
    const detail::TCell& CellAt(std::size_t row) const;
    detail::TCell& CellForWriting();
    void StoreNumber(double value);
    double ToNumber(const detail::TCell& cell) const;

    TDataSet& Owner;
    std::size_t FieldIndex;
    std::string Name;
    std::string Component;
    TFieldType Type;
    int TextSize;
    std::string Label;
    std::string Format;

    friend class TDataSet;
};

class TDataSet {
public:
    // `name` prefixes the component names of the fields; `tableName` is the table's own name
    // where it has one ("All_Blowers").
    explicit TDataSet(std::string name, std::span<const TFieldDef> fields = {},
                      std::string tableName = {});
    ~TDataSet();
    TDataSet(const TDataSet&) = delete;
    TDataSet& operator=(const TDataSet&) = delete;

    const std::string& Name() const { return DataSetName; }
    const std::string& TableName() const { return Table; }

    // Structure. Fields can be added or removed only while the data set holds no rows.
    TField& AddField(const TFieldDef& def);
    void ClearFields();
    std::size_t FieldCount() const { return FieldList.size(); }
    TField& Fields(std::size_t index) const { return *FieldList.at(index); }
    // Field names match without regard to ASCII case. FieldByName throws
    // std::invalid_argument ("Feld 'X' nicht gefunden") where FindField gives nullptr.
    TField* FindField(std::string_view name) const;
    TField& FieldByName(std::string_view name) const;

    // Closing keeps the rows; a closed data set refuses every row operation.
    void Open();
    void Close();
    bool Active() const { return IsActive; }

    TDataSetState State() const { return CurrentState; }
    // A new empty row after the last one, under the cursor, in insert state.
    void Append();
    // Edit state on the current row; on an empty data set this appends the first row.
    void Edit();
    // Ends edit or insert state; values are written at once, so nothing else is to do.
    void Post();
    // Removes the current row; the cursor moves to the row after it, or to the new last row.
    void Delete();
    void EmptyDataSet();
    // Takes the rows of `other`, whose fields have the same types in the same order, and
    // leaves it empty; the cursor stands on the first row. Throws std::logic_error for other
    // fields.
    void TakeRows(TDataSet& other);
    // Copies the rows of `other`, whose fields have the same types in the same order, with its
    // cursor and state: a start made again without filling the rows again. Throws
    // std::logic_error for other fields.
    void CopyRows(const TDataSet& other);

    std::size_t RecordCount() const { return Rows.size(); }
    bool IsEmpty() const { return Rows.empty(); }
    void First();
    void Next();
    // Moves by `count` rows (negative: backwards), stopping at the first or the last row.
    void MoveBy(long count);
    // True once Next went past the last row, and always on an empty data set.
    bool Eof() const { return AtEnd || Rows.empty(); }
    // 1-based number of the current row, 0 when there is none.
    std::size_t RecNo() const { return Rows.empty() ? 0 : Cursor + 1; }
    // Throws std::out_of_range unless 1 <= recNo <= RecordCount.
    void SetRecNo(std::size_t recNo);
    // Moves to the first row whose field holds the value and answers true; otherwise the
    // cursor stays. Numbers compare as numbers, texts as the field's text.
    bool Locate(std::string_view fieldName, double value);
    bool Locate(std::string_view fieldName, std::string_view text, bool ignoreCase = false);

private:
    friend class TField;
    void RequireActive() const;
    void RequireRow() const;
    void LeaveEditing();
    void RequireSameFields(const TDataSet& other) const;

    std::string DataSetName;
    std::string Table;
    std::vector<std::unique_ptr<TField>> FieldList;
    std::unordered_map<std::string, TField*> FieldIndexByLowerName;
    std::vector<detail::TRow> Rows;
    // Rows emptied out, taken again by Append: a data set filled anew allocates no rows.
    std::vector<detail::TRow> SpareRows;
    std::size_t Cursor = 0;
    bool AtEnd = false;
    bool IsActive = true;
    TDataSetState CurrentState = TDataSetState::Browse;
};

}  // namespace tolvar
