// The short help texts ("KVInfo.csv"): a file is either refused with a message, leaving the
// table empty, or read; then every key is reached by its link, and "#return" goes back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/ascii_case.h"
#include "platform/data_set.h"
#include "platform/error.h"
#include "data/info_table.h"

using namespace tolvar;

namespace {

// Enough keys to reach repeats without a run taking long.
constexpr std::size_t kKeysFollowed = 8;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string file = fuzz::WriteWorkFile(std::string(InfoFileName), fuzz::AsText(data, size));
    TDataSet table{"Info", InfoFields()};
    try {
        LoadInfoTable(table, file);
    } catch (const EUserError&) {
        fuzz::Require(table.IsEmpty());
        return 0;
    }
    TInfoNavigator navigator(table);
    navigator.GoTo(InfoHomeKey);
    std::vector<std::string> keys;
    for (std::size_t row = 0; row < table.RecordCount() && keys.size() < kKeysFollowed; ++row)
        keys.push_back(table.FieldByName("Key").AsStringAt(row));
    for (const std::string& key : keys) {
        const std::string left = navigator.Key();
        if (key == "return") continue;
        fuzz::Require(!navigator.FollowLink("#" + key).has_value());
        // An empty key is no key: the link finds nothing and stays.
        fuzz::Require(SameTextAscii(navigator.Key(), key.empty() ? left : key));
        (void)navigator.Chunk();
        const std::string reached = navigator.Key();
        fuzz::Require(!navigator.FollowLink("#return").has_value());
        // Going back is by key: from a chunk without one there is nothing to go back to.
        fuzz::Require(SameTextAscii(navigator.Key(), left.empty() ? reached : left));
    }
    return 0;
}
