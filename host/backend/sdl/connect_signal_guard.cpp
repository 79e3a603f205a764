/*
 * The handler is a plain function that receives no object, so the line to write and the replaced
 * signal actions live in globals. Constructing a guard fills the line first and only then installs
 * the handlers; destroying it restores each action from the same index.
 */
#include "host/backend/sdl/connect_signal_guard.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace host {
namespace {

constexpr std::array<int, 2> kSignals{SIGINT, SIGTERM};

// Made before the handlers are installed: a signal handler may only write what is ready.
std::array<char, 512> gMessage{};
std::size_t gMessageLength = 0;
std::array<struct sigaction, kSignals.size()> gPrevious{};

void EndProcess(int) {
    ssize_t ignored = write(STDERR_FILENO, gMessage.data(), gMessageLength);
    static_cast<void>(ignored);
    // _exit skips exit handlers and stdio flushing, which must not run inside a signal handler.
    _exit(1);
}

void SetMessage(const std::string& sentence) {
    const std::string line = std::string(program_invocation_short_name) + ": " + sentence + "\n";
    gMessageLength = std::min(line.size(), gMessage.size());
    std::memcpy(gMessage.data(), line.data(), gMessageLength);
    // A line cut to 512 bytes loses its newline, so the last byte is set again.
    gMessage[gMessageLength - 1] = '\n';
}

}  // namespace

ConnectSignalGuard::ConnectSignalGuard(const std::string& sentence) {
    SetMessage(sentence);
    struct sigaction action {};
    action.sa_handler = EndProcess;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], &action, &gPrevious[i]);
    }
}

ConnectSignalGuard::~ConnectSignalGuard() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], &gPrevious[i], nullptr);
    }
}

}  // namespace host
