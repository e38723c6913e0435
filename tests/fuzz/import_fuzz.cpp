// The import of field values ("name;value" lines) through a field map whose aliases come from a
// map file ("name=alias" lines). Input: the import file, then optionally the map file after a
// separator byte.
#include <cstddef>
#include <cstdint>

#include "data/data_module.h"
#include "platform/error.h"
#include "fuzz_support.h"

using namespace tolvar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Without a template folder, so that the name list is not written again on every input.
    static TDataModul module;
    // Every run starts from the same record, so that a finding replays alone.
    static const TData initial = [] {
        module.InitData("");
        return module.Data;
    }();
    const auto parts = fuzz::SplitInput(data, size, 2);

    module.Data = initial;
    module.DataToSet();
    // The field map is the same for every input without a map file: built again only after
    // one that renamed fields.
    static bool renamed = true;
    const bool renames = parts.size() > 1;
    if (renames || renamed) module.InitMapping(renames ? fuzz::WriteWorkFile("import.map", parts[1]) : "");
    renamed = renames;
    try {
        if (module.ImportData(fuzz::WriteWorkFile("import.txt", parts[0]))) module.DataToSet();
    } catch (const EUserError&) {
        // A value outside its field's range or codes is refused, naming the line.
    }
    return 0;
}
