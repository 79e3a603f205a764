#pragma once
// The host's message box: the text and one OK button in a modal dialog titled with the
// application's caption, in front of the other windows.
//
// Enter, Space, Escape, a click on OK or the window's close button closes it. While it is shown
// its owner (and every other form) takes no input, and the loop keeps serving them. The box is
// sized to its text, which wraps at word boundaries beyond kMessageBoxMaxTextWidth pixels; a
// text taller than kMessageBoxMaxTextHeight pixels is cut there.

#include <cstdint>
#include <string_view>

#include "host/gfx/public_api.h"
#include "host/ui/application.h"
#include "host/ui/form.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// The largest text area of a message box, in pixels: longer text wraps, and what does not fit is
// cut.
constexpr std::int32_t kMessageBoxMaxTextWidth = 360;
constexpr std::int32_t kMessageBoxMaxTextHeight = 480;

// Returns when the box is closed (or when the loop stops, see ModalDialog::Run).
void ShowMessageBox(Application& app, Form* owner, std::string_view text);

}  // namespace host

ZOVA_PUBLIC_END
