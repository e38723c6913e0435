/*
 * Reads a catalogue of delimited rows into screen templates. The first line is skipped as a
 * header, and so are empty lines. Each other row gives its third, fifth and sixth fields as title,
 * content and dictionary.
 */
#include "shell/screen_template.h"

#include "platform/text_file.h"

namespace tolvar {
namespace {

// The delimited-text rule of the catalogue: ";" and, outside quotes, blanks end a field;
// a doubled quote inside quotes is one quote.
std::vector<std::string> SplitRow(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n) {
        while (i < n && line[i] == ' ') ++i;
        std::string field;
        // A quoted part is copied without its quotes, and text after the closing quote up to the
        // next separator is appended: "a b"c; gives a bc.
        if (i < n && line[i] == '"') {
            for (++i; i < n; ++i) {
                if (line[i] != '"') field += line[i];
                else if (i + 1 < n && line[i + 1] == '"') field += line[++i];
                else { ++i; break; }
            }
        }
        while (i < n && line[i] != ';' && line[i] != ' ') field += line[i++];
        fields.push_back(field);
        // Steps over the separator, so a line ending in ";" gives no empty last field.
        if (i < n) ++i;
    }
    return fields;
}

}  // namespace

std::vector<TScreenTemplate> ReadScreenTemplates(const std::string& fileName, bool& found)
{
    std::vector<TScreenTemplate> list;
    const auto text = ReadTextFile(fileName);
    found = text.has_value();
    if (!text) return list;
    const auto lines = SplitLines(*text);
    for (std::size_t l = 1; l < lines.size(); ++l) {
        if (lines[l].empty()) continue;
        auto fields = SplitRow(lines[l]);
        // Short rows are padded with empty fields, so indices 2, 4 and 5 exist for every row.
        fields.resize(std::max<std::size_t>(fields.size(), 6));
        list.push_back({fields[2], fields[4], fields[5]});
    }
    return list;
}

}  // namespace tolvar
