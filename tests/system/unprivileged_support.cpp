/*
 * Forks, drops root in the child and carries the step's result back in the exit code: 0 true, 1
 * false, 77 not dropped.
 */
#include "tests/system/unprivileged_support.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace system_test {

namespace {

constexpr int kExitCannotDrop = 77;

}  // namespace

std::optional<bool> RunUnprivileged(const std::function<bool()>& step) {
    const pid_t child = ::fork();
    if (child == 0) {
        // Groups go first: after setuid the process may no longer change them.
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kUnprivileged) != 0 ||
                                 ::setuid(kUnprivileged) != 0)) {
            ::_exit(kExitCannotDrop);
        }
        ::_exit(step() ? 0 : 1);
    }
    int status = 0;
    // A failed fork or a crashed child counts as a failed step.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return false;
    if (WEXITSTATUS(status) == kExitCannotDrop) return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

}  // namespace system_test
