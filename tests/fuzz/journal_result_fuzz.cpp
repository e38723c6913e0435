// The result of a journal evaluation (".gdd"): any text either adds rows to the daily values
// or, when it is no JSON or holds a number that no plant reaches, leaves them as they were.
#include <cstddef>
#include <cstdint>

#include "data/journal_result.h"
#include "data/record_check.h"
#include "data/record_data_sets.h"
#include "fuzz_support.h"
#include "platform/data_set.h"
#include "platform/error.h"

using namespace tolvar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TDataSet dD{"dD", DailyValueFields()};
    // One row before, which a text that is no JSON must leave alone.
    dD.Append();
    dD.Post();
    try {
        if (ParseDD(fuzz::AsText(data, size), dD)) {
            // The daily values reach the load cases: every number taken is one a plant has.
            for (std::size_t row = 1; row < dD.RecordCount(); ++row)
                for (std::size_t i = 0; i < dD.FieldCount(); ++i)
                    fuzz::Require(dD.Fields(i).IsNullAt(row) ||
                                  IsPlantQuantity(dD.Fields(i).AsFloatAt(row)));
            return 0;
        }
    } catch (const EUserError&) {
        // A number that no plant reaches.
    }
    fuzz::Require(dD.RecordCount() == 1);
    return 0;
}
