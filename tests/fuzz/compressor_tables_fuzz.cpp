// The compressor tables read from any file: the selected compressors (".vda") and the
// catalogue ("comp1.dat"). A table that loads is saved and loaded again to the same table.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/file_bytes.h"
#include "fuzz_support.h"
#include "platform/data_set.h"
#include "platform/data_set_csv.h"
#include "platform/file_io.h"
#include "data/compressor_tables.h"

using namespace tolvar;

namespace {

using TLoad = std::function<std::optional<std::string>(TDataSet&, const std::string&)>;

void LoadSaveLoad(TDataSet& table, const TLoad& load, const std::string& file)
{
    if (load(table, file)) return;
    static const std::string saved = (fuzz::WorkFolder() / "saved.csv").string();
    fuzz::Require(!WriteFileSafely(saved, CompressorTableText(table)));
    // The saved file is the table's text; read back rather than formatted a second time.
    const std::optional<std::string> first = test::ReadFileBytes(saved);
    fuzz::Require(first.has_value());
    fuzz::Require(!load(table, saved));
    fuzz::Require(DataSetToCsv(table) == *first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string file = fuzz::WriteWorkFile("table.csv", fuzz::AsText(data, size));
    // Made once, as its fields are the same for every input: every load empties the table
    // first, so no input sees the rows the one before left.
    static TDataSet selected{"s", SelectedBlowersFields(), std::string(SelectedBlowersTableName)};
    LoadSaveLoad(selected, LoadSelectedCompressors, file);
    TDataSet catalogue{"g", {}, "All_Blowers"};
    LoadSaveLoad(catalogue, LoadCompressorCatalogue, file);
    return 0;
}
