// The calculation record from outside: a defaults file (ReadDataTpl through InitData), the
// record stream of the module commands (PopData) and a calculation file (ReadData). The record
// last read, the calculation file or, for one too short, the input's bytes over the defaults,
// is shown in the data sets and taken back. (What the data sets then give as JSON is fuzzed by
// the JSON copy's own target, over any content they can hold.)
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/data_module.h"
#include "fuzz_support.h"
#include "platform/byte_stream.h"

using namespace tolvar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TDataModul module((fuzz::WorkFolder() / "templates").string());
    const std::string_view bytes = fuzz::AsText(data, size);
    const std::string file = fuzz::WriteWorkFile("record.gde", bytes);

    module.InitData(file);
    module.Data = module.DataTpl;
    TMemoryStream stream{std::string(bytes)};
    module.PopData(stream);
    // A calculation file that is read is shown in the data sets by the reading itself.
    if (!module.ReadData(file)) module.DataToSet();

    module.SetToData();
    // The rows made for this input go with it: where showing the next record stops early, its
    // later data sets would still hold this record's rows and take them back.
    for (TDataSet* set : module.DataSets) set->EmptyDataSet();
    return 0;
}
