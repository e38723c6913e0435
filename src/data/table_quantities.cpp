/*
 * Scans the table row by row, each row's fields in order, and returns the first non-null float
 * value that IsPlantQuantity rejects, with its row and field name.
 */
#include "data/table_quantities.h"

#include "data/record_check.h"

namespace tolvar {

std::optional<TUnsoundQuantity> FirstUnsoundQuantity(const TDataSet& table)
{
    for (std::size_t row = 0; row < table.RecordCount(); ++row) {
        for (std::size_t f = 0; f < table.FieldCount(); ++f) {
            const TField& field = table.Fields(f);
            // Non-float fields and empty cells are skipped, so an empty table or one without
            // floats yields nullopt.
            if (field.DataType() != TFieldType::Float || field.IsNullAt(row)) continue;
            const double value = field.AsFloatAt(row);
            if (!IsPlantQuantity(value)) return TUnsoundQuantity{row, field.FieldName(), value};
        }
    }
    return std::nullopt;
}

}  // namespace tolvar
