// The aerator catalogue ("diffair.csv"): a file is either refused with a message, leaving the
// table empty, or read; a table that was read is saved and read back as the same table, the
// calculated fields included.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/data_set.h"
#include "session/aerator_catalogue.h"

using namespace tolvar;

namespace {

bool SameCells(const TDataSet& a, const TDataSet& b)
{
    if (a.RecordCount() != b.RecordCount()) return false;
    for (const TFieldDef& def : AeratorCatalogueFields()) {
        const TField& x = a.FieldByName(def.Name);
        const TField& y = b.FieldByName(def.Name);
        for (std::size_t row = 0; row < a.RecordCount(); ++row) {
            if (x.IsNullAt(row) != y.IsNullAt(row) || x.AsStringAt(row) != y.AsStringAt(row))
                return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string file =
        fuzz::WriteWorkFile(std::string(AeratorCatalogueFileName), fuzz::AsText(data, size));
    TDataSet read{"diffair", AeratorCatalogueFields()};
    if (LoadAeratorCatalogue(read, file)) {
        fuzz::Require(read.IsEmpty());
        return 0;
    }
    const std::string saved = (fuzz::WorkFolder() / "saved.csv").string();
    fuzz::Require(!SaveAeratorCatalogue(read, saved));
    TDataSet reread{"diffair", AeratorCatalogueFields()};
    fuzz::Require(!LoadAeratorCatalogue(reread, saved));
    fuzz::Require(SameCells(read, reread));
    return 0;
}
