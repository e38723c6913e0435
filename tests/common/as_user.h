#pragma once
// Work done as another user, which only root can do.
#include <vector>

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tolvar::test {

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
