#pragma once
// What this process read from files, as the system counts it: a test that a huge file beside
// the files read is not read whole fails by the bytes, not by time or memory.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace tolvar::test {

// The bytes that read calls of this process have returned so far; nothing where the system
// does not tell.
inline std::optional<std::uint64_t> BytesRead()
{
    std::ifstream io("/proc/self/io");
    for (std::string key; io >> key;) {
        std::uint64_t value = 0;
        if (!(io >> value)) break;
        if (key == "rchar:") return value;
    }
    return std::nullopt;
}

// Far above any file of a calculation or any template, far below a file beside them that must
// not be read whole.
inline constexpr std::uint64_t ReadBudget = std::uint64_t{64} << 20;

// A file of `size` bytes that costs neither disk nor time: holes only.
inline void MakeSparse(const std::string& path, std::uintmax_t size)
{
    std::ofstream(path, std::ios::app).close();
    std::filesystem::resize_file(path, size);
}

inline constexpr std::uintmax_t TwoGigabytes = std::uintmax_t{2} << 30;

}  // namespace tolvar::test
