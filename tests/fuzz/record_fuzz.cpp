// The calculation record from outside: a defaults file (ReadDataTpl through InitData), the
// record stream of the module commands (PopData) and a calculation file (ReadData). The record
// last read, the calculation file or, for one too short, the input's bytes over the defaults,
// is shown in the data sets and taken back. A byte after the record, which the readers leave
// alone, chooses a data set to be written as its part of the JSON copy, which must stay valid
// JSON: writing and parsing the copy costs more than reading the record, so a run spends it
// only on the inputs that ask for it.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "data/data_module.h"
#include "data/json_copy.h"
#include "data/record.h"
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

    if (size > RecordSize) {
        const TDataSet* const sets[] = {&module.d, &module.dL, &module.dP, &module.dX};
        const TDataSet& shown = *sets[data[RecordSize] % std::size(sets)];
        std::string copy = DataSetToJSON(shown, "Satz");
        copy.insert(copy.begin(), '{');
        copy += '}';
        fuzz::Require(nlohmann::json::accept(copy));
    }
    module.SetToData();
    // The rows made for this input go with it: where showing the next record stops early, its
    // later data sets would still hold this record's rows and take them back.
    for (TDataSet* set : module.DataSets) set->EmptyDataSet();
    return 0;
}
