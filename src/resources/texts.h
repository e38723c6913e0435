#pragma once
// The German user texts of the program, compiled in. UTF-8.
// One section per area; keep each area's texts inside its own section.
#include <string_view>

namespace tolvar::texts {

// ---------------------------------------------------------------------------------------
// Load-case captions and defaults
// ---------------------------------------------------------------------------------------
namespace loadcases {
}  // namespace loadcases

// ---------------------------------------------------------------------------------------
// Plausibility messages
// ---------------------------------------------------------------------------------------
namespace checks {
}  // namespace checks

// ---------------------------------------------------------------------------------------
// Data module, data sets and calculation files
// ---------------------------------------------------------------------------------------
namespace data {
}  // namespace data

// ---------------------------------------------------------------------------------------
// Template engine and expressions
// ---------------------------------------------------------------------------------------
namespace report {
}  // namespace report

// ---------------------------------------------------------------------------------------
// Aeration and compressors
// ---------------------------------------------------------------------------------------
namespace aeration {
}  // namespace aeration

// ---------------------------------------------------------------------------------------
// Module dialogs and input fields
// ---------------------------------------------------------------------------------------
namespace module {
}  // namespace module

// ---------------------------------------------------------------------------------------
// Program start, folders and settings
// ---------------------------------------------------------------------------------------
namespace shell {
}  // namespace shell

// ---------------------------------------------------------------------------------------
// A 131 calculation: arithmetic faults that reach the user's error dialog
// ---------------------------------------------------------------------------------------
namespace calculation {
inline constexpr std::string_view ZeroDivide = "Gleitkommadivision durch Null";
inline constexpr std::string_view InvalidOperation = "Ungültige Gleitkommaoperation";
inline constexpr std::string_view Overflow = "Gleitkommaüberlauf";
}  // namespace calculation

}  // namespace tolvar::texts
