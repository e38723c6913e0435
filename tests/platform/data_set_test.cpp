/*
 * Tests TDataSet, an in-memory table with a cursor, and its TField accessors. Covered are field
 * lookup, navigation, the states that guard writes, conversions between text, numbers and dates,
 * display masks through FormatFloat, and copying rows between sets with the same fields. Most
 * tests start from Table, which fills rows through Append, field setters and Post and leaves the
 * cursor on the last row. Reading the current row needs an open set with a current row, while the
 * ...At methods read any row by a 0-based index without moving the cursor. Two tests change
 * process-wide state, FormatSettings and the clock, and reset it before they end.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <limits>
#include <span>
#include <stdexcept>
#include <utility>

#include "platform/data_set.h"
#include "platform/date_time.h"
#include "platform/display_format.h"
#include "platform/format_settings.h"

using namespace tolvar;

namespace {

// Name has size 5, so longer text is cut. QD carries a display label and the mask "##0.00".
constexpr std::array<TFieldDef, 5> kFields{{
    {"Name", TFieldType::String, 5},
    {"Small", TFieldType::SmallInt},
    {"Count", TFieldType::Integer},
    {"QD", TFieldType::Float, 0, "QD [m³/d]", "##0.00"},
    {"Datum", TFieldType::Date},
}};

// A data set with the rows ("a", 1, 10, 1.5) and ("b", 2, 20, 2.5); dates left empty.
struct Table {
    // Field component names are this set name followed by the field name, as "dLQD" shows for
    // another set.
    TDataSet set{"dT", kFields};
    Table()
    {
        AddRow("a", 1, 10, 1.5);
        AddRow("b", 2, 20, 2.5);
    }
    void AddRow(std::string_view name, int small, int count, double qd)
    {
        set.Append();
        set.FieldByName("Name").SetAsString(name);
        set.FieldByName("Small").SetAsInteger(small);
        set.FieldByName("Count").SetAsInteger(count);
        set.FieldByName("QD").SetAsFloat(qd);
        set.Post();
    }
};

}  // namespace

TEST(DataSet, FieldsByNameIgnoreAsciiCase)
{
    TDataSet set("dL", kFields);
    // Lookup ignores ASCII case. FindField returns null for an unknown name, while FieldByName
    // throws.
    EXPECT_EQ(&set.FieldByName("qd"), &set.Fields(3));
    EXPECT_EQ(set.FindField("DATUM"), &set.Fields(4));
    EXPECT_EQ(set.FindField("X"), nullptr);
    EXPECT_THROW(set.FieldByName("X"), std::invalid_argument);
    EXPECT_EQ(set.Fields(3).ComponentName(), "dLQD");
    EXPECT_EQ(set.Fields(3).DisplayLabel(), "QD [m³/d]");
    // A field without its own label shows its name.
    EXPECT_EQ(set.Fields(2).DisplayLabel(), "Count");
    EXPECT_EQ(set.Fields(0).Size(), 5);
    // A name differing only in case is a duplicate. Once a row exists, adding any field is a
    // logic_error.
    EXPECT_THROW(set.AddField({"qD"}), std::invalid_argument);
    set.Append();
    EXPECT_THROW(set.AddField({"More"}), std::logic_error);
}

TEST(DataSet, CursorNavigation)
{
    Table t;
    TDataSet& s = t.set;
    EXPECT_EQ(s.RecordCount(), 2u);
    // RecNo counts from 1.
    EXPECT_EQ(s.RecNo(), 2u);  // the appended row
    s.First();
    EXPECT_FALSE(s.Eof());
    EXPECT_EQ(s.FieldByName("Name").AsString(), "a");
    s.Next();
    EXPECT_FALSE(s.Eof());
    EXPECT_EQ(s.FieldByName("Name").AsString(), "b");
    // Next past the last row sets Eof but leaves RecNo on that row.
    s.Next();
    EXPECT_TRUE(s.Eof());
    EXPECT_EQ(s.RecNo(), 2u);
    s.First();
    // MoveBy stops at the first or last row instead of throwing, while SetRecNo throws outside 1
    // to RecordCount.
    s.MoveBy(7);
    EXPECT_EQ(s.RecNo(), 2u);
    s.MoveBy(-7);
    EXPECT_EQ(s.RecNo(), 1u);
    s.SetRecNo(2);
    EXPECT_EQ(s.FieldByName("Count").AsInteger(), 20);
    EXPECT_THROW(s.SetRecNo(3), std::out_of_range);
    EXPECT_THROW(s.SetRecNo(0), std::out_of_range);

    // Field names match in any case. Text values match in any case only with the third argument
    // true, so "A" misses "a", and a failed Locate leaves the cursor on row 2.
    EXPECT_TRUE(s.Locate("count", 10));
    EXPECT_EQ(s.RecNo(), 1u);
    EXPECT_TRUE(s.Locate("NAME", "B", true));
    EXPECT_EQ(s.RecNo(), 2u);
    EXPECT_FALSE(s.Locate("Name", "A"));
    EXPECT_FALSE(s.Locate("QD", 9.0));
    EXPECT_EQ(s.RecNo(), 2u);

    s.First();
    // Delete moves the cursor to the row that follows. Once the set is empty, RecNo is 0, Eof
    // holds, and reading a field is a logic_error because there is no current row.
    s.Delete();
    EXPECT_EQ(s.FieldByName("Name").AsString(), "b");
    s.Delete();
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_TRUE(s.Eof());
    EXPECT_EQ(s.RecNo(), 0u);
    s.First();
    EXPECT_TRUE(s.Eof());
    EXPECT_THROW(s.FieldByName("Name").AsString(), std::logic_error);
}

TEST(DataSet, ReadingAnyRowLeavesTheCursor)
{
    Table t;
    t.set.First();
    const TField& qd = t.set.FieldByName("QD");
    // "2,5" uses the decimal comma of the default settings, and DisplayTextAt applies the mask
    // "##0.00" to give "2,50".
    EXPECT_EQ(qd.AsFloatAt(1), 2.5);
    EXPECT_EQ(qd.AsStringAt(1), "2,5");
    EXPECT_EQ(qd.DisplayTextAt(1), "2,50");
    EXPECT_EQ(t.set.RecNo(), 1u);
    // The index counts from 0, so 2 is past the two rows.
    EXPECT_THROW(qd.AsFloatAt(2), std::out_of_range);
}

TEST(DataSet, WritingNeedsEditOrInsertState)
{
    Table t;
    TField& count = t.set.FieldByName("Count");
    // In Browse state a setter is refused.
    EXPECT_THROW(count.SetAsInteger(3), std::logic_error);
    t.set.Edit();
    count.SetAsInteger(3);
    t.set.Post();
    EXPECT_EQ(count.AsInteger(), 3);

    // Edit on an empty data set makes its first row, as a single-row data set is filled.
    TDataSet single("d", kFields);
    single.Edit();
    EXPECT_EQ(single.RecordCount(), 1u);
    EXPECT_EQ(single.State(), TDataSetState::Insert);
    single.Post();
    // Edit on a set that already has a row edits that row, so the count stays 1.
    single.Edit();
    EXPECT_EQ(single.RecordCount(), 1u);

    // Close keeps the rows: after Open the count is still 1. Only access is refused while the set
    // is closed.
    single.Close();
    EXPECT_THROW(single.Edit(), std::logic_error);
    EXPECT_THROW(single.Fields(0).AsStringAt(0), std::logic_error);
    single.Open();
    EXPECT_EQ(single.RecordCount(), 1u);
}

// A new row is empty, also one appended after filled rows were emptied out.
TEST(DataSet, EmptyFieldsReadAsEmptyTextOrZero)
{
    TDataSet fresh("d", kFields);
    Table refilled;
    // Checking both a new set and one emptied after use shows that old values do not reach the
    // appended row.
    refilled.set.EmptyDataSet();
    for (TDataSet* set : {&fresh, &refilled.set}) {
        SCOPED_TRACE(set->Name());
        set->Append();
        for (std::size_t i = 0; i < set->FieldCount(); ++i) {
            const TField& f = set->Fields(i);
            SCOPED_TRACE(f.FieldName());
            EXPECT_TRUE(f.IsNull());
            EXPECT_EQ(f.AsString(), "");
            EXPECT_EQ(f.DisplayText(), "");
            EXPECT_EQ(f.AsFloat(), 0);
            EXPECT_EQ(f.AsInteger(), 0);
            EXPECT_EQ(f.AsDateTime(), 0);
        }
    }
    // A field added after the rows were emptied out is in the next row too.
    refilled.set.EmptyDataSet();
    // Adding a field is allowed again once EmptyDataSet has left no rows.
    refilled.set.AddField({"Extra", TFieldType::Float});
    refilled.set.Append();
    refilled.set.FieldByName("Extra").SetAsFloat(7);
    EXPECT_DOUBLE_EQ(refilled.set.FieldByName("Extra").AsFloat(), 7);
}

// Every conversion of every field type, in the German settings.
TEST(DataSet, ConversionsByFieldType)
{
    struct Case {
        const char* field;
        std::function<void(TField&)> set;
        const char* text;
        double number;
    };
    const double march5 = EncodeDate(2024, 3, 5);
    const Case cases[] = {
        {"Name", [](TField& f) { f.SetAsString("Kläranlage"); }, "Klära", 0},  // cut to 5 characters
        {"Name", [](TField& f) { f.SetAsString("12,5"); }, "12,5", 12.5},
        {"Name", [](TField& f) { f.SetAsFloat(0.25); }, "0,25", 0.25},
        {"Small", [](TField& f) { f.SetAsString(" -7 "); }, "-7", -7},
        {"Small", [](TField& f) { f.SetAsFloat(2.5); }, "2", 2},  // halves to even
        {"Small", [](TField& f) { f.SetAsFloat(3.5); }, "4", 4},
        {"Count", [](TField& f) { f.SetAsInteger(-2147483648LL); }, "-2147483648", -2147483648.0},
        {"QD", [](TField& f) { f.SetAsString("1234,5"); }, "1234,5", 1234.5},
        {"QD", [](TField& f) { f.SetAsInteger(3); }, "3", 3},
        {"QD", [](TField& f) { f.SetAsFloat(1.0 / 3); }, "0,333333333333333", 1.0 / 3},
        {"Datum", [](TField& f) { f.SetAsString("5.3.2024"); }, "05.03.2024", march5},
        {"Datum", [&](TField& f) { f.SetAsDateTime(march5); }, "05.03.2024", march5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        TDataSet set("d", kFields);
        set.Append();
        TField& f = set.FieldByName(c.field);
        c.set(f);
        EXPECT_EQ(f.AsString(), c.text);
        // Text that is not a number would make AsFloat throw, so a string field with a number of 0
        // is not read as a number.
        if (c.number != 0 || f.DataType() != TFieldType::String) {
            EXPECT_EQ(f.AsFloat(), c.number);
        }
    }
}

TEST(DataSet, BadValuesThrowAndKeepTheOldValue)
{
    // Every setter must fail: 32768 is one above the SmallInt range, "1.5" is no integer and has
    // the wrong separator, 3e9 exceeds a 32-bit Integer, inf and NaN are not finite, the 31st of
    // February does not exist, and 1e9 is out of the date range.
    const std::pair<const char*, std::function<void(TField&)>> cases[] = {
        {"Small", [](TField& f) { f.SetAsInteger(32768); }},
        {"Small", [](TField& f) { f.SetAsString("1.5"); }},
        {"Count", [](TField& f) { f.SetAsFloat(3e9); }},
        {"QD", [](TField& f) { f.SetAsString("1.5"); }},  // a point is no German separator
        {"QD", [](TField& f) { f.SetAsFloat(std::numeric_limits<double>::infinity()); }},
        {"QD", [](TField& f) { f.SetAsFloat(std::numeric_limits<double>::quiet_NaN()); }},
        {"Datum", [](TField& f) { f.SetAsString("31.02.2024"); }},
        {"Datum", [](TField& f) { f.SetAsDateTime(1e9); }},
    };
    for (const auto& [name, set] : cases) {
        SCOPED_TRACE(name);
        TDataSet table("d", kFields);
        table.Append();
        TField& f = table.FieldByName(name);
        // The field first holds 1, so the check after the throw shows that the failed setter left
        // it unchanged.
        f.SetAsInteger(1);
        EXPECT_ANY_THROW(set(f));
        EXPECT_EQ(f.AsFloat(), 1);
    }
    TDataSet table("d", kFields);
    table.Append();
    table.FieldByName("Name").SetAsString("abc");
    // Numeric reads of non-numeric text throw invalid_argument.
    EXPECT_THROW(table.FieldByName("Name").AsFloat(), std::invalid_argument);
    EXPECT_THROW(table.FieldByName("Name").AsInteger(), std::invalid_argument);
}

TEST(DataSet, EmptyTextClearsNumbers)
{
    TDataSet set("d", kFields);
    set.Append();
    TField& qd = set.FieldByName("QD");
    qd.SetAsFloat(2);
    // Empty text makes a numeric field null, but a string field stores an empty, non-null text.
    qd.SetAsString("");
    EXPECT_TRUE(qd.IsNull());
    set.FieldByName("Name").SetAsString("");
    EXPECT_FALSE(set.FieldByName("Name").IsNull());
}

TEST(DisplayFormat, Masks)
{
    struct Case {
        const char* mask;
        double value;
        const char* text;
    };
    // # is an optional digit, 0 a forced digit and ',' groups thousands, while quoted text is
    // literal and ';' separates the negative and zero sections. 0.125 and 7.25 are exact ties and
    // round to even, and 1234.5 gives 1234 while 1235.5 gives 1236. -0.001 rounds to zero and
    // loses its sign, "#.##" writes no integer digit for 0.5, and an empty mask gives the shortest
    // text.
    const Case cases[] = {
        {"##0.00", 1234.567, "1234,57"},
        {"##0.00", 0, "0,00"},
        {"##0.00", 0.125, "0,12"},  // a tie rounds to even
        {"##0.00", 0.375, "0,38"},
        {"##0.00", -0.001, "0,00"},  // no minus sign on a rounded zero
        {"##0.00", -12.5, "-12,50"},
        {"#####0", 1234.5, "1234"},
        {"#####0", 1235.5, "1236"},
        {"#####0", 0.4, "0"},
        {"####0.0", 7.25, "7,2"},
        {"#0.##", 3.1, "3,1"},
        {"#0.##", 3, "3"},
        {"#.##", 0.5, ",5"},
        {"#,##0.00", 1234567.891, "1.234.567,89"},
        {"0000", 42, "0042"},
        {"0.0 \"m³\"", 2, "2,0 m³"},
        {"0.0;(0.0)", -2, "(2,0)"},
        {"0.0;-0.0;\"null\"", 0, "null"},
        {"", 0.1, "0,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " " + c.text);
        EXPECT_EQ(FormatFloat(c.mask, c.value), c.text);
    }
    TFormatSettings point;
    point.DecimalSeparator = '.';
    // Settings passed explicitly replace the process-wide ones for one call, and with '.' as the
    // decimal separator groups are marked with ','.
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5, point), "1,234.50");
}

// The shell may switch the process-wide settings to the user's locale after the data sets
// exist; every conversion follows at once.
TEST(DataSet, ConversionsFollowTheProcessWideSettings)
{
    // The settings are restored before any EXPECT, so a failing check cannot leave later tests
    // running with the changed ones.
    const TFormatSettings german = FormatSettings;
    // Sets '.' as the decimal separator and an ISO-like date format.
    FormatSettings = {'.', "yyyy-MM-dd"};
    TDataSet set("d", kFields);
    set.Append();
    TField& qd = set.FieldByName("QD");
    qd.SetAsString("1234.5");
    TField& date = set.FieldByName("Datum");
    date.SetAsString("2024-03-05");
    const std::string text = qd.AsString();
    const std::string shown = qd.DisplayText();
    const std::string dateText = date.AsString();
    // Records whether German "2,5" is refused while the changed settings are active.
    const bool germanRefused = [&] {
        try {
            qd.SetAsString("2,5");
            return false;
        } catch (const std::invalid_argument&) {
            return true;
        }
    }();
    FormatSettings = german;
    EXPECT_EQ(text, "1234.5");
    EXPECT_EQ(shown, "1234.50");
    EXPECT_EQ(dateText, "2024-03-05");
    EXPECT_EQ(date.AsDateTime(), EncodeDate(2024, 3, 5));
    EXPECT_TRUE(germanRefused);
    // The stored value reads in German again, so the conversion follows the settings at read time,
    // not when the value was written.
    EXPECT_EQ(qd.AsString(), "1234,5");
}

// Dates typed in the settings' order; a two-digit year falls in the hundred years that begin
// 50 years before this year (1974 to 2073 in 2024).
TEST(DataSet, DateTextInTheSettingsFormat)
{
    const std::pair<const char*, double> cases[] = {
        {"5.3.24", EncodeDate(2024, 3, 5)},   {"1.1.73", EncodeDate(2073, 1, 1)},
        {"1.1.74", EncodeDate(1974, 1, 1)},   {"31.12.99", EncodeDate(1999, 12, 31)},
        {"05.03.2024", EncodeDate(2024, 3, 5)}, {"1.1.1899", EncodeDate(1899, 1, 1)},
    };
    // A fixed clock keeps the two-digit-year window the same on every run, and 73 and 74 are its
    // two ends.
    SetClock([] { return std::chrono::system_clock::from_time_t(1709640000); });  // 5 March 2024
    TDataSet set("d", kFields);
    set.Append();
    TField& date = set.FieldByName("Datum");
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        date.SetAsString(text);
        EXPECT_EQ(date.AsDateTime(), value);
    }
    // "5.3." has no year, 2023 has no 29th of February, and the ISO order does not match the
    // settings' format.
    for (const char* text : {"5.3.", "29.2.2023", "2024-03-05"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(date.SetAsString(text), std::invalid_argument);
    }
    // An empty function hands the clock back, so later tests see the real year.
    SetClock({});
}

TEST(DataSet, MovingByAnyCountStopsAtTheEnds)
{
    Table t;
    t.AddRow("c", 3, 30, 3.5);
    t.set.SetRecNo(2);
    // The extremes of long must not overflow the cursor arithmetic: from row 2 either one lands on
    // the last or first row.
    t.set.MoveBy(std::numeric_limits<long>::max());
    EXPECT_EQ(t.set.RecNo(), 3u);
    EXPECT_TRUE(t.set.Eof());
    t.set.SetRecNo(2);
    t.set.MoveBy(std::numeric_limits<long>::min());
    EXPECT_EQ(t.set.RecNo(), 1u);
    t.set.MoveBy(std::numeric_limits<long>::max());
    EXPECT_EQ(t.set.RecNo(), 3u);
    t.set.MoveBy(std::numeric_limits<long>::min());
    EXPECT_EQ(t.set.RecNo(), 1u);
    EXPECT_FALSE(t.set.Eof());
}

// A copy keeps the values and the cursor, and stays apart from the rows it was made from.
TEST(DataSet, CopiedRowsAreIndependentOfTheirSource)
{
    Table source;
    source.set.SetRecNo(2);
    TDataSet copy("dC", kFields);
    // The copy starts with a row of its own, which CopyRows replaces, so the count is 2, not 3.
    copy.Append();
    copy.FieldByName("Name").SetAsString("old");
    copy.CopyRows(source.set);
    EXPECT_EQ(copy.RecordCount(), 2u);
    EXPECT_EQ(copy.RecNo(), 2u);
    // The copy ends in Browse state with the source's cursor on row 2, which is why QD reads 2.5.
    EXPECT_EQ(copy.State(), TDataSetState::Browse);
    EXPECT_EQ(copy.FieldByName("Name").AsStringAt(0), "a");
    EXPECT_DOUBLE_EQ(copy.FieldByName("QD").AsFloat(), 2.5);
    EXPECT_TRUE(copy.FieldByName("Datum").IsNullAt(1));

    copy.Edit();
    copy.FieldByName("QD").SetAsFloat(9);
    copy.Post();
    // Editing the copy leaves the source as it was.
    EXPECT_DOUBLE_EQ(source.set.FieldByName("QD").AsFloat(), 2.5);

    // This set has only the first four fields, so CopyRows and TakeRows refuse it, and the source
    // keeps its rows.
    TDataSet other("dO", std::span(kFields).first(4));
    EXPECT_THROW(other.CopyRows(source.set), std::logic_error);
    EXPECT_THROW(other.TakeRows(source.set), std::logic_error);
    EXPECT_EQ(source.set.RecordCount(), 2u);
}
