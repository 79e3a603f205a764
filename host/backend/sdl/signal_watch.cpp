#include "host/backend/sdl/signal_watch.h"

#include <SDL2/SDL_events.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

namespace host {
namespace {

constexpr std::array<int, 2> kSignals{SIGINT, SIGTERM};
constexpr const char* kNoAnswer = "the display does not answer; ending without closing the windows";

enum Phase : int { kOff, kConnecting, kRunning };

// A line ready to be written by a signal handler, which may only write what is ready.
struct Line {
    std::array<char, 512> Text{};
    std::size_t Length = 0;

    void Set(const std::string& sentence) {
        const std::string line =
            std::string(program_invocation_short_name) + ": " + sentence + "\n";
        Length = std::min(line.size(), Text.size());
        std::memcpy(Text.data(), line.data(), Length);
        Text[Length - 1] = '\n';
    }
    void Write() const {
        const ssize_t ignored = write(STDERR_FILENO, Text.data(), Length);
        static_cast<void>(ignored);
    }
};

Line gConnecting;
Line gNoAnswer;
std::atomic<int> gPhase{kOff};
std::atomic<pid_t> gChild{0};
std::array<struct sigaction, kSignals.size()> gPrevious{};
// Signals while running go to the watching thread through this pipe.
std::array<int, 2> gPipe{-1, -1};
// Held while the watching thread ends the session, so that SDL does not stop meanwhile.
std::mutex gSessionLock;
bool gSessionOpen = false;  // guarded by gSessionLock

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<pid_t>::is_always_lock_free,
              "a signal handler may only touch lock-free atomics");

void OnSignal(int) {
    const int savedErrno = errno;
    if (gPhase == kConnecting) {
        if (const pid_t child = gChild; child > 0) kill(child, SIGKILL);
        gConnecting.Write();
        _exit(1);
    }
    const char note = 1;
    const ssize_t ignored = write(gPipe[1], &note, 1);
    static_cast<void>(ignored);
    errno = savedErrno;
}

// True when a second signal came before the time limit passed.
bool WaitForLimitOrSignal() {
    const auto end = std::chrono::steady_clock::now() + kEndLimit;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd pipe{gPipe[0], POLLIN, 0};
        const int ready = poll(&pipe, 1, static_cast<int>(left.count()));
        if (ready > 0) {
            char note = 0;
            const ssize_t ignored = read(gPipe[0], &note, 1);
            static_cast<void>(ignored);
            return true;
        }
        if (ready == 0) return false;
    }
}

void EndSession() {
    const std::lock_guard<std::mutex> hold(gSessionLock);
    if (!gSessionOpen) return;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

void Watch() {
    for (;;) {
        char note = 0;
        const ssize_t got = read(gPipe[0], &note, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return;
        if (gPhase != kRunning) continue;
        EndSession();
        WaitForLimitOrSignal();
        if (gPhase != kRunning) continue;  // the program closed its display in time
        gNoAnswer.Write();
        _exit(1);
    }
}

// The pipe and the thread, once per process; false when the system has none to give.
bool StartWatching() {
    static const bool started = [] {
        gNoAnswer.Set(kNoAnswer);
        if (pipe2(gPipe.data(), O_CLOEXEC) != 0) return false;
        fcntl(gPipe[1], F_SETFL, O_NONBLOCK);
        try {
            std::thread(Watch).detach();
        } catch (const std::system_error&) {
            return false;
        }
        return true;
    }();
    return started;
}

}  // namespace

SignalWatch::SignalWatch(const std::string& connectingSentence) {
    gConnecting.Set(connectingSentence);
    gPhase = kConnecting;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], &action, &gPrevious[i]);
    }
}

SignalWatch::~SignalWatch() {
    Closing();
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], &gPrevious[i], nullptr);
    }
    gPhase = kOff;
}

void SignalWatch::Running() {
    // Without a thread to end the session, a signal still ends the process at once.
    if (!StartWatching()) return;
    {
        const std::lock_guard<std::mutex> hold(gSessionLock);
        gSessionOpen = true;
    }
    gPhase = kRunning;
}

void SignalWatch::Closing() {
    const std::lock_guard<std::mutex> hold(gSessionLock);
    gSessionOpen = false;
}

void ChildToEndWithSignal(pid_t child) {
    gChild = child;
}

}  // namespace host
