/*
 * Listens on a Linux abstract Unix socket without ever answering, so that a client can connect but
 * gets no reply. SilentDisplay looks for an X display number whose socket name is free and hands
 * the listening server to its caller, which keeps the name taken until the server is destroyed.
 * TakeConnections then tells whether anyone has connected since the last call.
 */
#include "tests/backend_sdl/silent_server_support.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <filesystem>

namespace host_test {

SilentServer::SilentServer(const std::string& name) {
    sockaddr_un address{};
    if (name.size() + 1 > sizeof address.sun_path) return;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.data(), name.size());  // sun_path[0] = 0: abstract
    // An abstract name is as long as the address length says, not ended by a NUL; passing the full
    // structure size would make the trailing zeros part of the name.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    socket_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket_ < 0) return;
    if (bind(socket_, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
        listen(socket_, 16) != 0) {
        close(socket_);
        socket_ = -1;
    }
}

SilentServer::~SilentServer() {
    if (socket_ >= 0) close(socket_);
}

bool SilentServer::TakeConnections() {
    bool any = false;
    // The socket does not block, so accept fails once the queue is empty and the loop ends.
    for (int client; (client = accept(socket_, nullptr, nullptr)) >= 0;) {
        close(client);
        any = true;
    }
    return any;
}

std::unique_ptr<SilentServer> SilentDisplay(std::string& display) {
    // Starting from the process id lets test processes running side by side mostly try different
    // numbers first. If all are taken, the result is null and display stays unchanged.
    for (int number = 4700 + getpid() % 100; number < 4900; ++number) {
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
        if (std::filesystem::exists(path)) continue;
        auto server = std::make_unique<SilentServer>(path);
        if (!server->Listening()) continue;
        display = ":" + std::to_string(number);
        return server;
    }
    return nullptr;
}

}  // namespace host_test
