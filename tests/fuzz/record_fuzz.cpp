// The calculation record from outside: a calculation file (ReadData), a defaults file
// (ReadDataTpl through InitData) and the record stream of the module commands (PopData), each
// then shown in the data sets and written as the JSON copy, which must stay valid JSON.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>

#include "data/data_module.h"
#include "data/json_copy.h"
#include "fuzz_support.h"
#include "platform/byte_stream.h"

using namespace tolvar;

namespace {

void CheckDataSets(TDataModul& module)
{
    module.DataToSet();
    fuzz::Require(nlohmann::json::accept(DataSetsToJSON(module.d, module.dL, module.dP, module.dX)));
    module.SetToData();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TDataModul module((fuzz::WorkFolder() / "templates").string());
    const std::string_view bytes = fuzz::AsText(data, size);
    const std::string file = fuzz::WriteWorkFile("record.gde", bytes);

    if (module.ReadData(file)) CheckDataSets(module);

    module.InitData(file);
    module.Data = module.DataTpl;
    CheckDataSets(module);

    TMemoryStream stream{std::string(bytes)};
    module.PopData(stream);
    CheckDataSets(module);
    return 0;
}
