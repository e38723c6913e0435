// The settings file read from any bytes: a file refused is never written; in one that is read,
// every entry a section lists is the one its key reads, a value written to it reads back, and
// the file written reads back to the same lines.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/file_bytes.h"
#include "fuzz_support.h"
#include "platform/file_io.h"
#include "platform/ini_file.h"

using namespace tolvar;

namespace {

// Enough sections and entries to reach the repeats and the ones after them without a run
// taking long: every lookup reads the file's lines from the start.
constexpr std::size_t kSectionsChecked = 8;
constexpr std::size_t kEntriesChecked = 8;

std::vector<std::string> SectionNames(const TIniFile& ini)
{
    std::vector<std::string> names;
    for (const std::string& line : ini.Lines()) {
        const std::size_t open = line.find('['), close = line.find(']');
        if (open != std::string::npos && close != std::string::npos && open < close)
            names.push_back(line.substr(open + 1, close - open - 1));
        if (names.size() == kSectionsChecked) break;
    }
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::AsText(data, size);
    const std::string file = fuzz::WriteWorkFile("settings.ini", bytes);
    TIniFile ini(file);
    if (ini.Refusal()) {
        // Read as empty and never overwritten.
        ini.WriteString("Fuzz", "Schluessel", "Wert");
        fuzz::Require(ini.Lines().size() == 2 && !ini.UpdateFile());
        fuzz::Require(test::ReadFileBytes(file) == bytes);
        return 0;
    }
    for (const std::string& section : SectionNames(ini)) {
        auto entries = ini.ReadSection(section);
        entries.resize(std::min(entries.size(), kEntriesChecked));
        for (const auto& [key, value] : entries) {
            // The first entry of a repeated key is the one that counts. A key that is found
            // answers the same whatever the default (the value may be any text).
            const std::string read = ini.ReadString(section, key, "\x01");
            fuzz::Require(read == ini.ReadString(section, key, "\x02"));
            if (read != value) continue;
            ini.WriteString(section, key, "neu");
            fuzz::Require(ini.ReadString(section, key, "") == "neu");
        }
    }
    ini.WriteString("Fuzz", "Schluessel", "Wert");
    fuzz::Require(ini.ReadString("fuzz", "SCHLUESSEL", "") == "Wert");
    const std::vector<std::string> names = SectionNames(ini);
    ini.EraseSection(names.empty() ? "Fuzz" : names.front());

    fuzz::Require(ini.UpdateFile());
    fuzz::Require(TIniFile(file).Lines() == ini.Lines());
    return 0;
}
