#pragma once
// What can stand at a file's name without being a file, made by the test in its own folder,
// and a watch that tells whether anything opened it: a reader that only looks at what stands
// at a name leaves no trace, one that opens it does.
#include <filesystem>
#include <string>
#include <string_view>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace tolvar::test {

enum class TNoFile { Folder, Pipe, Device };

inline constexpr TNoFile NoFiles[] = {TNoFile::Folder, TNoFile::Pipe, TNoFile::Device};

// What the messages call it.
inline std::string_view NoFileKind(TNoFile what)
{
    switch (what) {
    case TNoFile::Folder: return "ein Ordner";
    case TNoFile::Pipe: return "eine Pipe (FIFO)";
    case TNoFile::Device: return "ein Gerät";
    }
    return {};
}

// Puts `what` at `path`, in place of a file there. False for a device where the system lets
// no one but root make one: the case is then skipped.
inline bool MakeNoFile(const std::string& path, TNoFile what)
{
    std::filesystem::remove(path);
    switch (what) {
    case TNoFile::Folder: return std::filesystem::create_directory(path);
    case TNoFile::Pipe: return ::mkfifo(path.c_str(), 0600) == 0;
    // The numbers of the null device: nothing happens whoever opens it.
    case TNoFile::Device: return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    }
    return false;
}

// Every open of what `path` leads to, from now on, is told by the system to the watch.
class TOpenWatch {
public:
    explicit TOpenWatch(const std::string& path)
        : Fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
          Watch(Fd < 0 ? -1 : ::inotify_add_watch(Fd, path.c_str(), IN_OPEN))
    {
    }
    ~TOpenWatch()
    {
        if (Fd >= 0) ::close(Fd);
    }
    TOpenWatch(const TOpenWatch&) = delete;
    TOpenWatch& operator=(const TOpenWatch&) = delete;

    // False where the system watches no files (no watches left): the test is then skipped.
    bool Watching() const { return Watch >= 0; }
    // True when it was opened since the watch began or since the last question. Its removal
    // is told as well, and is no open.
    bool Opened() const
    {
        alignas(inotify_event) char events[4096];
        bool opened = false;
        for (ssize_t size; (size = ::read(Fd, events, sizeof events)) > 0;)
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                opened = opened || (event->mask & IN_OPEN) != 0;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        return opened;
    }

private:
    int Fd;
    int Watch;
};

}  // namespace tolvar::test
