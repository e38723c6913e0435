#pragma once
// The delimited text of single-line rows as the files written on Windows hold them: a field may
// be enclosed in a quote character, inside which the delimiter and blanks belong to the field
// and a doubled quote stands for one; outside quotes a blank ends a field as the delimiter does.
#include <string>
#include <string_view>
#include <vector>

namespace tolvar {

// The fields of one row. Blanks (control characters and spaces) before a field and around a
// delimiter are skipped; "a b;c" is three fields, "a;;b" has an empty one in the middle, a
// delimiter at the end adds an empty last field, and a row of blanks has none. A quote left
// open takes the rest of the row; text right after a closing quote starts the next field.
std::vector<std::string> SplitDelimitedText(std::string_view row, char delimiter, char quote);
// The same, telling whether a quote was left open: a row cut short or broken in a field.
std::vector<std::string> SplitDelimitedText(std::string_view row, char delimiter, char quote,
                                            bool& quoteLeftOpen);

// Appends `field` enclosed in `quote`, a quote inside it doubled: fields appended so, joined by
// the delimiter without blanks, split back into exactly the same fields.
void AppendDelimitedField(std::string& row, std::string_view field, char quote);

}  // namespace tolvar
