#pragma once
// Journals of interrupted saves as the tests plant them beside a calculation's files.
#include <string>

#include "platform/file_steps.h"

namespace tolvar::test {

inline const char* const SetExtensions[] = {".gde", ".gdj", ".gdx", ".vda"};
// The headers of journals that name their files by leaf name, and of older ones by path.
inline constexpr const char* ByLeafName = "Tolvarin-Speichervorgang 2\n";
inline constexpr const char* ByPath = "Tolvarin-Speichervorgang 1\n";

// A name a temporary file of a write of `target` may have.
inline std::string TempOf(const std::string& target)
{
    return LeafName(HiddenSibling(target, "tmp")) + ".0123abcd";
}

// A journal line that promises `bytes` in the temporary file `tempLeaf` for the file `name`.
inline std::string Line(const std::string& bytes, const std::string& tempLeaf, const std::string& name)
{
    return std::to_string(bytes.size()) + ' ' + std::to_string(ContentHash(bytes)) + ' ' + tempLeaf +
           ' ' + std::to_string(name.size()) + ' ' + name + '\n';
}

}  // namespace tolvar::test
