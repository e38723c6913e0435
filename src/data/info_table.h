#pragma once
// The short help texts of the input dialog ("KVInfo.csv" in the template folder): HTML chunks
// filed under keys, and the links between them.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/data_set.h"

namespace tolvar {

inline constexpr std::string_view InfoFileName = "KVInfo.csv";
inline constexpr std::string_view InfoHomeKey = "Home";

// ID, Key, Group, Label, Chunk.
std::span<const TFieldDef> InfoFields();

// Replaces the rows of `table` (made of InfoFields) by the records of the file, which is in the
// table files' CSV dialect with a header row of field names, its values separated by "," (or by
// ";", as earlier versions wrote it). Throws EUserError naming the file when it cannot be read, is
// damaged, larger than any info file, holds no texts or lacks the fields Key or Chunk; the table
// is then empty.
void LoadInfoTable(TDataSet& table, const std::string& fileName);

// Moving through the chunks as their links ask.
class TInfoNavigator {
public:
    explicit TInfoNavigator(TDataSet& table) : Table(table) {}

    // To the first chunk of `key`, without regard to case; false, staying, when there is none.
    bool GoTo(std::string_view key);
    // A link "#key" goes to that chunk and remembers the one left; "#return" goes back to it.
    // Any other link is answered, to be handed to the program's link handler.
    std::optional<std::string> FollowLink(std::string_view href);

    const std::string& LastKey() const { return FLastKey; }
    // The current chunk's key and HTML; empty without a chunk.
    std::string Key() const;
    std::string Chunk() const;

private:
    TDataSet& Table;
    std::string FLastKey;
};

}  // namespace tolvar
