#pragma once
// A server that takes connections and never answers them (a stopped X server, a hung bus), at an
// abstract socket address, so that no file is left behind.

#include <memory>
#include <string>

namespace host_test {

class SilentServer {
  public:
    // Listens at the abstract address name; Listening() says whether it could.
    explicit SilentServer(const std::string& name);
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    bool Listening() const { return socket_ >= 0; }
    // Whether a client connected since the last call (the connections waiting are taken).
    bool TakeConnections();

  private:
    int socket_ = -1;
};

// A silent X server at a display number no server uses on this machine, and its DISPLAY (":N");
// null when none is free.
std::unique_ptr<SilentServer> SilentDisplay(std::string& display);

}  // namespace host_test
