#pragma once
// The message lines of the load-case frames: the frames' topic codes checked on their load
// case, collected in the session's one hint list.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/record.h"

namespace tolvar {

// Clears `hintList`, then appends the lines of each ";"-separated code of `topics` (trailing
// blanks removed; an empty code is checked too) for load case `index`, in order.
void FillFrameHints(std::string_view topics, const TData& data, std::uint8_t index,
                    std::vector<std::string>& hintList);

// The lines as the message area shows them.
std::string FrameHintHtml(const std::vector<std::string>& hintList);

}  // namespace tolvar
