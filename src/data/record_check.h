#pragma once
// Whether a record read from outside can be a calculation at all: random or damaged bytes
// give numbers no plant reaches and codes the record does not define, which would be shown
// as pages of digits and computed as if they were inputs.
#include <optional>
#include <string>

#include "data/record.h"

namespace tolvar {

// No quantity of a plant, input or result, reaches this magnitude.
inline constexpr double PlantQuantityLimit = 1e15;

// True for a number the record can hold: finite and below PlantQuantityLimit in magnitude.
// Every reader that feeds the record and every number edit judges by this, so that nothing
// taken in is refused later when the calculation is saved.
bool IsPlantQuantity(double value);

// The first field of `data` that no calculation can hold: a number that is not finite or
// not below PlantQuantityLimit in magnitude, or a code outside those the record defines
// (precipitant, carbon source, clarifier tank, scraper, denitrification procedure). Its
// German name with the part of the record it belongs to ("'QD' (Lastfall 3)"); nothing for
// a sound record. Reserved bytes, spares, texts and bit sets are not judged: any value is
// theirs.
std::optional<std::string> FirstUnsoundField(const TData& data);

}  // namespace tolvar
