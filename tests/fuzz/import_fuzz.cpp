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
    static TDataModul module((fuzz::WorkFolder() / "templates").string());
    // Every run starts from the same record, so that a finding replays alone.
    static const TData initial = [] {
        module.InitData("");
        return module.Data;
    }();
    const auto parts = fuzz::SplitInput(data, size, 2);

    module.Data = initial;
    module.DataToSet();
    module.InitMapping(parts.size() > 1 ? fuzz::WriteWorkFile("import.map", parts[1]) : "");
    try {
        if (module.ImportData(fuzz::WriteWorkFile("import.txt", parts[0]))) module.DataToSet();
    } catch (const EUserError&) {
        // A value outside its field's range or codes is refused, naming the line.
    }
    return 0;
}
