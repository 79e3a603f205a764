#include "host/backend/sdl/sdl_cursors.h"

namespace host {
namespace {

// Indexed by CursorShape.
constexpr std::array<SDL_SystemCursor, 5> kSystemCursors{
    SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_SIZEWE, SDL_SYSTEM_CURSOR_SIZENS,
    SDL_SYSTEM_CURSOR_IBEAM, SDL_SYSTEM_CURSOR_HAND,
};

}  // namespace

SdlCursors::~SdlCursors() {
    for (SDL_Cursor* cursor : cursors_) {
        if (cursor != nullptr) SDL_FreeCursor(cursor);
    }
}

void SdlCursors::Set(CursorShape shape) {
    static_assert(kSystemCursors.size() == kShapeCount, "one system cursor per CursorShape");
    const auto index = static_cast<std::size_t>(shape);
    if (index >= kShapeCount) return;
    SDL_Cursor*& cursor = cursors_[index];
    if (cursor == nullptr) cursor = SDL_CreateSystemCursor(kSystemCursors[index]);
    // Setting the same cursor again would redraw the pointer on every mouse move.
    if (cursor == nullptr || cursor == current_) return;
    SDL_SetCursor(cursor);
    current_ = cursor;
}

}  // namespace host
