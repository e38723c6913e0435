#pragma once
// Fails or stops writes at a chosen step, as a full disk or a killed program would.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/file_bytes.h"
#include "platform/file_io.h"

namespace tolvar::test {

// Thrown by a probe: the write stops where it stands, nothing is cleaned up.
struct TKilled {};

// Every step of the writes while it lives is told to `probe`.
class TProbeScope {
public:
    explicit TProbeScope(TFileOpProbe probe) : Previous(SetFileOpProbe(std::move(probe))) {}
    ~TProbeScope() { SetFileOpProbe(std::move(Previous)); }
    TProbeScope(const TProbeScope&) = delete;
    TProbeScope& operator=(const TProbeScope&) = delete;

private:
    TFileOpProbe Previous;
};

// The steps of the writes while it lives, in order.
struct TStepLog {
    std::vector<std::pair<TFileOp, std::string>> Steps;
    TProbeScope Scope{[this](TFileOp op, const std::string& path) {
        Steps.emplace_back(op, path);
        return 0;
    }};
};

// The names of the hidden files in `folder`: what a write may leave behind.
inline std::vector<std::string> HiddenFiles(const std::filesystem::path& folder)
{
    std::vector<std::string> hidden;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with('.')) hidden.push_back(entry.path().filename());
    return hidden;
}

// Everything under `root` as it stands: the bytes of each file, where each link leads, and
// which names are folders or other nodes.
inline std::map<std::string, std::string> FolderTree(const std::filesystem::path& root)
{
    namespace fs = std::filesystem;
    std::map<std::string, std::string> tree;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
        // Named as it stands, not by where its links lead.
        std::string& what = tree[e.path().lexically_relative(root).string()];
        if (e.is_symlink()) what = "-> " + fs::read_symlink(e.path()).string();
        else if (e.is_directory()) what = "<Ordner>";
        else if (e.is_regular_file()) what = test::ReadFileBytes(e.path().string()).value_or("<unlesbar>");
        else what = "<Knoten>";
    }
    return tree;
}

// A user of the system, by its id and its own group.
struct TUser {
    uid_t Uid;
    gid_t Gid;
};

// Copied at once: the system answers each look-up in the same place.
inline std::optional<TUser> FindUser(const char* name)
{
    const passwd* user = ::getpwnam(name);
    return user ? std::optional(TUser{user->pw_uid, user->pw_gid}) : std::nullopt;
}

inline std::optional<gid_t> FindGroup(const char* name)
{
    const group* found = ::getgrnam(name);
    return found ? std::optional(found->gr_gid) : std::nullopt;
}

// Runs `work` in a process of its own as the user `uid` with the group `gid` and the further
// `groups`; true when it answered true.
template <typename Work>
bool AsUser(uid_t uid, gid_t gid, const std::vector<gid_t>& groups, Work work)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(::setgroups(groups.size(), groups.data()) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0 &&
                        work()
                    ? 0
                    : 1);
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace tolvar::test
