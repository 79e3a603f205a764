#pragma once
// Running a step in a child process without root's privileges, so that permissions, sticky
// folders and resource limits apply: root passes every check.

#include <sys/types.h>

#include <functional>
#include <optional>

namespace system_test {

// The user the child becomes.
constexpr uid_t kUnprivileged = 65534;

// Runs step in a child that gave up root (when it had it); the step's result, or nothing when
// the child could not give its privileges up.
std::optional<bool> RunUnprivileged(const std::function<bool()>& step);

}  // namespace system_test
