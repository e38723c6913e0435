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

}  // namespace tolvar::texts
