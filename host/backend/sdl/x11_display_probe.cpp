#include "host/backend/sdl/x11_display_probe.h"

#ifdef ZOVA_SDL_WITH_X11

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <optional>

#include "host/backend/sdl/signal_watch.h"

namespace host {
namespace {

constexpr char kAnswered = 'a';
constexpr char kRefused = 'r';

// In the child: connects, says how it went, and ends without running the program's exit code.
[[noreturn]] void ProbeInChild(int answerPipe) {
    // The program's own handlers would write its messages a second time.
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    Display* display = XOpenDisplay(nullptr);
    const char answer = display != nullptr ? kAnswered : kRefused;
    const ssize_t ignored = write(answerPipe, &answer, 1);
    static_cast<void>(ignored);
    _exit(0);  // the server sees the connection close with the process
}

// The child's answer, when one comes within the limit.
std::optional<char> AwaitAnswer(int answerPipe, std::chrono::milliseconds timeLimit) {
    const auto end = std::chrono::steady_clock::now() + timeLimit;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd ready{answerPipe, POLLIN, 0};
        const int count = poll(&ready, 1, static_cast<int>(left.count()));
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return std::nullopt;
        char answer = 0;
        if (read(answerPipe, &answer, 1) != 1) return kRefused;  // the child died without a word
        return answer;
    }
}

void EndAndReap(pid_t child) {
    kill(child, SIGKILL);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

DisplayAnswer ProbeX11Display(std::chrono::milliseconds timeLimit) {
    std::array<int, 2> answerPipe{};
    if (pipe2(answerPipe.data(), O_CLOEXEC) != 0) return DisplayAnswer::Answered;
    const pid_t child = fork();
    if (child == 0) ProbeInChild(answerPipe[1]);
    close(answerPipe[1]);
    if (child < 0) {
        close(answerPipe[0]);
        return DisplayAnswer::Answered;  // no process to ask with: SDL connects as it would
    }
    ChildToEndWithSignal(child);
    const std::optional<char> answer = AwaitAnswer(answerPipe[0], timeLimit);
    EndAndReap(child);
    ChildToEndWithSignal(0);
    close(answerPipe[0]);
    if (!answer) return DisplayAnswer::Silent;
    return *answer == kAnswered ? DisplayAnswer::Answered : DisplayAnswer::Refused;
}

}  // namespace host

#else  // without Xlib SDL connects by itself

namespace host {

DisplayAnswer ProbeX11Display(std::chrono::milliseconds) {
    return DisplayAnswer::Answered;
}

}  // namespace host

#endif
