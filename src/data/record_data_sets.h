#pragma once
// The calculation record as named data sets: the fields of the module's data sets, how each
// is filled from the record, and which of them are written back.
#include <span>
#include <string_view>

#include "data/record.h"
#include "platform/data_set.h"

namespace tolvar {

// Field definitions, in the order in which templates, the JSON copy and the field-name list
// see them.
std::span<const TFieldDef> GeneralFields();      // d, one row
std::span<const TFieldDef> LoadCaseFields();     // dL, seven rows
std::span<const TFieldDef> ParameterFields();    // dP, one row
std::span<const TFieldDef> AerationFields();     // dX, one row
std::span<const TFieldDef> DailyValueFields();   // dD, rows of a journal evaluation
std::span<const TFieldDef> HourlyValueFields();  // dF, no rows

// Each replaces the rows of its data set by rows made from the record. The general data
// also shows the module's template folder.
void FillGeneral(const TData& data, std::string_view templPath, TDataSet& d);
// One row per load case in case order; an inactive case's row holds only Aktiv = 0.
void FillLoadCases(const TData& data, TDataSet& dL);
void FillParameters(const TData& data, TDataSet& dP);
void FillAeration(const TData& data, TDataSet& dX);

// Each writes the editable fields back into the record; a data set without rows changes
// nothing, and the load cases are written only into active cases. A value that its record
// member cannot take (a whole number beyond a byte, outside the codes that the record defines
// for it, a flag other than 0 and 1; a number that no plant reaches, record_check.h) throws
// EUserError naming the field, and nothing of that row is written; a value that the member
// already holds is taken whatever it is, so that a record keeps its values on their way
// through the data sets. Two bytes come back as the mapping defines them rather than as they
// were: the aeration type, which AT always shows as 0, and the treatment goals, made of the
// goal bits of RZ and the options DN and FS, so that the bits without a meaning are cleared.
void StoreGeneral(const TDataSet& d, TData& data);
void StoreLoadCases(const TDataSet& dL, TData& data);
void StoreParameters(const TDataSet& dP, TData& data);
void StoreAeration(const TDataSet& dX, TData& data);

// The part of the record that a data set shows.
enum class TRecordPart { General, LoadCases, Parameters, Aeration };
// Writes only `field` of row `row` (for the load cases, the case) into the record, as the Store
// function of its data set would, and throws as it would; the field's data set must be one
// made from that part's fields. A field shown only changes nothing.
void StoreField(TRecordPart part, const TField& field, std::size_t row, TData& data);

}  // namespace tolvar
