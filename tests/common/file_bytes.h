#pragma once
// The whole of a file a test wrote or looks at; nothing when it cannot be read. The program reads
// every file through a size limit; a test's own files need none.
#include <limits>
#include <optional>
#include <string>

#include "platform/file_io.h"

namespace tolvar::test {

inline std::optional<std::string> ReadFileBytes(const std::string& path)
{
    return ReadFileHead(path, std::numeric_limits<std::size_t>::max());
}

}  // namespace tolvar::test
