// The import of field values ("name;value" lines) through a field map whose aliases come from a
// map file ("name=alias" lines). Input: the import file, then optionally the map file after a
// separator byte.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "data/data_module.h"
#include "data/record_check.h"
#include "platform/error.h"
#include "fuzz_support.h"

using namespace tolvar;

namespace {

// The defaults as the data sets show them, with the load cases' captions: every input starts
// from this record and these rows, so that a finding replays alone. Filling the data sets costs
// more than most imports, so they are filled once and copied.
const TDataModul& Start()
{
    static TDataModul start;
    static const bool shown = [] {
        start.InitData("");
        start.DataToSet();
        return true;
    }();
    (void)shown;
    return start;
}

void MakeStart(TDataModul& module)
{
    const TDataModul& start = Start();
    module.Data = start.Data;
    module.DataChanges = start.DataChanges;
    for (std::size_t i = 0; i < module.DataSets.size(); ++i)
        module.DataSets[i]->CopyRows(*start.DataSets[i]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Without a template folder, so that the name list is not written again on every input.
    static TDataModul module;
    MakeStart(module);
    const auto parts = fuzz::SplitInput(data, size, 2);
    // The field map is the same for every input without a map file: built again only after
    // one that renamed fields.
    static bool renamed = true;
    const bool renames = parts.size() > 1;
    const bool rebuild = renames || renamed;
    renamed = renames;
    try {
        // A map file refused (too large, UTF-16 without a byte order mark) ends the import
        // with its message, as any refused file does.
        if (rebuild) module.InitMapping(renames ? fuzz::WriteWorkFile("import.map", parts[1]) : "");
        // The imported record shown in the data sets; a record the import left as it started
        // would only show the start's rows again.
        if (module.ImportData(fuzz::WriteWorkFile("import.txt", parts[0])) &&
            std::memcmp(&module.Data, &Start().Data, sizeof module.Data) != 0) {
            // Whatever the import takes, a save can write.
            fuzz::Require(!FirstUnsoundField(module.Data));
            module.DataToSet();
        }
    } catch (const EUserError&) {
        // A value outside its field's range or codes is refused, naming the line; a file
        // refused as a whole names the file.
    }
    return 0;
}
