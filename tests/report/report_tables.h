#pragma once
// Small data sets for template tests: general data with a text, a whole number and a date, a
// second table that repeats the name QD, and an empty one.
#include "platform/data_set.h"

namespace tolvar::test {

inline constexpr TFieldDef ReportGeneralFields[] = {
    {"QD", TFieldType::Float},
    {"Bez", TFieldType::String, 40},
    {"EW", TFieldType::Integer},
    {"Datum", TFieldType::Date},
};
inline constexpr TFieldDef ReportLoadCaseFields[] = {{"QD", TFieldType::Float},
                                                     {"LNR", TFieldType::SmallInt}};
inline constexpr TFieldDef ReportDailyFields[] = {{"TM", TFieldType::Float},
                                                  {"Tag", TFieldType::String}};

struct TReportTables {
    TDataSet General{"d", ReportGeneralFields};
    TDataSet LoadCases{"dL", ReportLoadCaseFields};
    TDataSet Daily{"dD", ReportDailyFields};

    void AddGeneral(double qd, const char* bez, int ew, double datum)
    {
        General.Append();
        General.FieldByName("QD").SetAsFloat(qd);
        General.FieldByName("Bez").SetAsString(bez);
        General.FieldByName("EW").SetAsInteger(ew);
        General.FieldByName("Datum").SetAsDateTime(datum);
        General.Post();
    }

    void AddLoadCase(double qd, int lnr)
    {
        LoadCases.Append();
        LoadCases.FieldByName("QD").SetAsFloat(qd);
        LoadCases.FieldByName("LNR").SetAsInteger(lnr);
        LoadCases.Post();
    }
};

}  // namespace tolvar::test
