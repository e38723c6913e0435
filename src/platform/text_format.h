#pragma once
// Message texts with numbered place-holders ("Feld '%1' nicht gefunden").
#include <initializer_list>
#include <string>
#include <string_view>

namespace tolvar {

// Replaces %1 to %9 by the arguments in order; a place-holder without an argument stays.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace tolvar
