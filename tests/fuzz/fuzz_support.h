#pragma once
// What the fuzz targets share: a folder of the process's own for the readers that take a file
// name, and one input split into several files.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tolvar::fuzz {

// Splits an input that stands for several files.
inline constexpr char kFileSeparator = '\x1f';

// Made at the first call and removed at exit; it is also the current folder from then on, so
// that the lists the data module writes beside itself ("KV_FNam.txt") stay out of the way.
// It lies in memory where the system offers that (tmpfs): the targets rewrite their files on
// every input, which costs milliseconds on a disk and microseconds in memory.
inline const std::filesystem::path& WorkFolder()
{
    static const std::filesystem::path folder = [] {
        const std::filesystem::path parent = ::access("/dev/shm", W_OK | X_OK) == 0
                                                 ? std::filesystem::path("/dev/shm")
                                                 : std::filesystem::temp_directory_path();
        const std::filesystem::path path = parent / ("tolvar_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        std::filesystem::current_path(path);
        return path;
    }();
    // Registered after the path is made, so that it runs while the path still exists.
    static const bool removedAtExit = [] {
        return std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }) == 0;
    }();
    (void)removedAtExit;
    return folder;
}

// Writes `bytes` as the file `name` of the work folder (the same file on every run) and gives
// its full name. Without a stream: a file stream's buffer and locale cost more under the
// sanitizers than most readers take for their input.
inline std::string WriteWorkFile(const std::string& name, std::string_view bytes)
{
    // Joined as text: a path's operator/ splits both sides into parts, a dozen allocations.
    const std::string& folder = WorkFolder().native();
    std::string path;
    path.reserve(folder.size() + 1 + name.size());
    path.append(folder).append(1, '/').append(name);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) std::abort();
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) std::abort();
        written += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return path;
}

// The input cut at each separator into at most `maxParts` parts; the last part keeps the
// separators after it.
inline std::vector<std::string_view> SplitInput(const std::uint8_t* data, std::size_t size,
                                                std::size_t maxParts)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < maxParts) {
        const std::size_t cut = rest.find(kFileSeparator);
        if (cut == std::string_view::npos) break;
        parts.push_back(rest.substr(0, cut));
        rest.remove_prefix(cut + 1);
    }
    parts.push_back(rest);
    return parts;
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// A broken promise of a reader (a round trip that changes the data): a finding like a crash.
// `broken` says which promise, where the stack would not.
inline void Require(bool condition, const char* broken = nullptr)
{
    if (condition) return;
    if (broken) std::fprintf(stderr, "broken: %s\n", broken);
    std::abort();
}

}  // namespace tolvar::fuzz
