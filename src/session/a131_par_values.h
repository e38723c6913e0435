#pragma once
// The model parameters of the parameter dialog, without the window: the inputs page by page,
// their standard values, and the kinetic constants that closing with OK resets.
#include <optional>
#include <span>
#include <string_view>

#include "data/record.h"

namespace tolvar {

inline constexpr int ParamPageCount = 3;

struct TParamInput {
    std::string_view Edit;     // object name of the input
    int Page;
    std::string_view Heading;  // HTML over the input's line; empty for none
    std::string_view Label;    // HTML
    std::string_view Unit;     // HTML; may be empty
    double TParam::*Field;
    std::optional<double> Standard;  // what "Standardwerte einstellen" gives it
    bool Visible;
    std::string_view Hint;
};

// The fourteen inputs in page order.
std::span<const TParamInput> ParamInputs();

// The kinetic constants, whatever they held before.
void SetKineticConstants(TParam& params);

}  // namespace tolvar
