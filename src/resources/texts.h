#pragma once
// The German user texts of the program, compiled in. UTF-8.
// One section per area; keep each area's texts inside its own section.
#include <string_view>

namespace tolvar::texts {

// ---------------------------------------------------------------------------------------
// Load-case captions and defaults
// ---------------------------------------------------------------------------------------
namespace loadcases {
// Short names of the seven load cases, in case order.
inline constexpr std::string_view Names[] = {
    "Bemessung",
    "Tiefste Temperatur",
    "Max. Sauerstoffbedarf",
    "Sonderlastfall Prozess",
    "Mittl.Sauerstoffbedarf",
    "Min. Sauerstoffbedarf",
    "Sonderlastfall Belüft.",
};
// Descriptions of the seven load cases in the built-in defaults.
inline constexpr std::string_view Descriptions[] = {
    "Bemessung",
    "Nachweis der Nitrifikation bei tiefster Temperatur",
    "Maximaler Sauerstoffbedarf",
    "Sonderlastfall für Prozess",
    "Mittlerer Sauerstoffbedarf",
    "Geringster Sauerstoffbedarf",
    "Sonderlastfall für Belüftung",
};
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
// Errors of the in-memory data sets; %1, %2 ... stand for the values named.
inline constexpr std::string_view FieldNotFound = "Feld '%1' nicht gefunden";
inline constexpr std::string_view DuplicateField = "Doppelter Feldname '%1'";
inline constexpr std::string_view FieldsOfFilledDataSet =
    "Die Felder der Datenmenge '%1' können nicht geändert werden, solange sie Datensätze enthält";
inline constexpr std::string_view NotInEditMode = "Datenmenge '%1' nicht im Bearbeitungs- oder Einfügemodus";
inline constexpr std::string_view DataSetClosed =
    "Operation kann bei geschlossener Datenmenge '%1' nicht ausgeführt werden";
inline constexpr std::string_view NoCurrentRecord = "Kein aktueller Datensatz in Datenmenge '%1'";
inline constexpr std::string_view RecordOutOfRange = "Datensatz %1 existiert nicht in Datenmenge '%2'";
inline constexpr std::string_view InvalidInteger = "'%1' ist kein gültiger Integerwert";
inline constexpr std::string_view InvalidFloat = "'%1' ist kein gültiger Gleitkommawert";
inline constexpr std::string_view InvalidDate = "'%1' ist kein gültiges Datum";
inline constexpr std::string_view ValueOutOfRange =
    "%1 ist kein gültiger Wert für Feld '%2'. Der erlaubte Bereich ist %3 bis %4";
inline constexpr std::string_view NotANumber = "Ungültiger Zahlenwert für Feld '%1'";
}  // namespace data

// ---------------------------------------------------------------------------------------
// Template engine and expressions
// ---------------------------------------------------------------------------------------
namespace report {
// Arithmetic faults of template expressions; they end the template's expansion.
inline constexpr std::string_view kOverflow = "Gleitkommaüberlauf";
inline constexpr std::string_view kInvalidOperation = "Ungültige Gleitkommaoperation";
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
