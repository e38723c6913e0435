#pragma once
// Plausibility checks: a topic code and a calculation record give coloured message lines.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/record.h"

namespace tolvar {

// "<font color="#FF0000">text<br></font>": the text goes in unchanged, HTML and all.
std::string RedLineTopic(std::string_view text);    // input error, violated limit, heading
std::string BlueLineTopic(std::string_view text);   // notice
std::string GreenLineTopic(std::string_view text);  // limit met
std::string GreyLineTopic(std::string_view text);   // suggested measure, supplementary values

// The names the load-case frames use for the same lines.
inline std::string RedLineHint(std::string_view text) { return RedLineTopic(text); }
inline std::string BlueLineHint(std::string_view text) { return BlueLineTopic(text); }
inline std::string GreenLineHint(std::string_view text) { return GreenLineTopic(text); }
inline std::string GreyLineHint(std::string_view text) { return GreyLineTopic(text); }

// Appends the lines of one topic code ("RZ", "ZB", "NV", ..., "*" for all) for load case
// `index` (0 to 6) to `lines`, leaving earlier lines in front. The code is compared after
// upper-casing a to z and is not trimmed; an unknown code adds nothing. Throws
// std::out_of_range for an index beyond the last load case.
void CheckTopic(const std::string& code, const TData& data, std::uint8_t index,
                std::vector<std::string>& lines);

// `CheckTopic` under the name the load-case frames use: it appends to the frames' hint list,
// which the calculation session owns.
inline void CheckHints(const std::string& code, const TData& data, std::uint8_t index,
                       std::vector<std::string>& hints)
{
    CheckTopic(code, data, index, hints);
}

}  // namespace tolvar
