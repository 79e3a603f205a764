#pragma once
// The system's pointer shapes, made on first use and kept until the backend ends.

#include <SDL2/SDL_mouse.h>

#include <array>

#include "host/gfx/public_api.h"
#include "host/ui/control.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// The system cursors of each CursorShape, made on first use and freed with the object.
class SdlCursors {
  public:
    SdlCursors() = default;
    ~SdlCursors();
    SdlCursors(const SdlCursors&) = delete;
    SdlCursors& operator=(const SdlCursors&) = delete;

    // Makes the shape the pointer's; a shape the system cannot make leaves the pointer as it is.
    void Set(CursorShape shape);

  private:
    static constexpr std::size_t kShapeCount = static_cast<std::size_t>(CursorShape::Hand) + 1;
    std::array<SDL_Cursor*, kShapeCount> cursors_{};
    SDL_Cursor* current_ = nullptr;
};

}  // namespace host

ZOVA_PUBLIC_END
