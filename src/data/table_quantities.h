#pragma once
// Tables whose numbers are copied into the record (catalogues, compressor tables) are judged
// when they are read as the record judges its own numbers, so that nothing taken from them is
// refused later when the calculation is saved.
#include <cstddef>
#include <optional>
#include <string>

#include "platform/data_set.h"

namespace tolvar {

// A number of a table that the record could not hold.
struct TUnsoundQuantity {
    std::size_t Row = 0;  // 0-based
    std::string FieldName;
    double Value = 0;
};

// The first number of a float field that is no plant quantity (IsPlantQuantity), row by row
// and, within a row, in field order; fields without a value do not count.
std::optional<TUnsoundQuantity> FirstUnsoundQuantity(const TDataSet& table);

}  // namespace tolvar
