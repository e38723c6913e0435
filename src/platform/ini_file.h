#pragma once
// Settings files in the INI layout: "[Section]" lines open sections, "key=value" lines hold
// entries. Sections, entries, comments and blank lines keep their order; values are written
// exactly as given. Section and key names match without regard to ASCII case.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvar {

class TIniFile {
public:
    // Reads the file when it exists: UTF-8 when its bytes are valid UTF-8, else Windows-1252
    // (files from older versions); otherwise starts empty.
    explicit TIniFile(std::string fileName);

    const std::string& FileName() const { return Name; }

    // The value of the first entry of that key, trimmed of blanks; `defaultValue` when the
    // section or the key is missing.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    // The entries of a section as key and value, in file order.
    std::vector<std::pair<std::string, std::string>> ReadSection(std::string_view section) const;

    // Changes the text in memory only; UpdateFile writes it.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    // Erases the section with all its entries, and every repeat of it.
    void EraseSection(std::string_view section);

    // Writes the whole file through a temporary file, UTF-8 with CR LF. False when the file
    // could not be written.
    bool UpdateFile() const;

    // The file's lines as UpdateFile writes them (UTF-8).
    const std::vector<std::string>& Lines() const { return Text; }

private:
    std::size_t FindSection(std::string_view section) const;
    std::size_t SectionEnd(std::size_t header) const;
    std::size_t FindKey(std::size_t header, std::string_view key) const;

    std::string Name;
    std::vector<std::string> Text;
};

}  // namespace tolvar
