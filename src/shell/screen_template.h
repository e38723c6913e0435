#pragma once
// The entries of the template catalogue that the main window offers as screen templates.
#include <string>
#include <vector>

namespace tolvar {

struct TScreenTemplate {
    std::string Title;
    std::string URL_Content;
    std::string URL_Dictionary;
};

// The entries of a catalogue file in its order; nothing when the file cannot be read.
std::vector<TScreenTemplate> ReadScreenTemplates(const std::string& fileName, bool& found);

}  // namespace tolvar
