#pragma once
// SDL's video subsystem on a real display, running for as long as this object lives.

#include <memory>
#include <string>

namespace host {

class SdlVideo {
  public:
    // Starts SDL's video on the user's display. Null, with a plain sentence for the user in
    // error, when there is no display to show windows on: none is named in the environment
    // (DISPLAY, WAYLAND_DISPLAY), the named one cannot be reached, or SDL fails to start.
    // SDL would then fall back to a display that exists only in memory; that happens only
    // when SDL_VIDEODRIVER asks for it.
    static std::unique_ptr<SdlVideo> Start(std::string* error);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

  private:
    SdlVideo() = default;
};

}  // namespace host
