/*
 * Measures the text first, derives the window's size from it, and then fills a ModalDialog with a
 * label and one button. The call blocks in the dialog's Run; the dialog object is local, so its
 * form goes away when the function returns.
 */
#include "host/dialogs/message_box.h"

#include <algorithm>

#include "host/dialogs/modal_dialog.h"
#include "host/gfx/text.h"
#include "host/gfx/text_flags.h"
#include "host/widgets/label.h"
#include "host/widgets/push_button.h"

namespace host {
namespace {

constexpr std::int32_t kMargin = 12;
constexpr std::int32_t kButtonGap = 16;
// Wide enough for the title bar's caption and buttons on the usual desktops.
constexpr std::int32_t kMinClientWidth = 180;
// Used for both measuring and drawing, so that lines break alike in both; DT_NOPREFIX keeps an
// ampersand in the message as it is.
constexpr std::uint32_t kTextFlags = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX;

// DT_CALCRECT makes the call only grow the rectangle, so an empty bitmap is enough.
Size MeasureMessage(const Font& font, std::string_view text) {
    Bitmap none;
    Rect r{0, 0, kMessageBoxMaxTextWidth, 0};
    DrawTextOnBitmap(none, Rect{}, font, text, r, kTextFlags | DT_CALCRECT);
    return Size{std::clamp(r.Width(), 0, kMessageBoxMaxTextWidth),
                std::clamp(r.Height(), 0, kMessageBoxMaxTextHeight)};
}

}  // namespace

void ShowMessageBox(Application& app, Form* owner, std::string_view text) {
    const Size textSize = MeasureMessage(Font{}, text);
    // A text 40 pixels wide still gets at least 156 + 24 = 180 pixels, the minimum client width.
    const std::int32_t width =
        std::max({textSize.Width, PushButton::kDefaultWidth, kMinClientWidth - 2 * kMargin}) +
        2 * kMargin;
    const std::int32_t buttonTop = kMargin + textSize.Height + kButtonGap;
    const std::int32_t height = buttonTop + PushButton::kDefaultHeight + kMargin;
    ModalDialog dialog(app, owner, app.Caption(), Size{width, height});
    Form& form = dialog.GetForm();
    // Read out as an alert: its text as the description, so a screen reader speaks it with the
    // title.
    form.SetAccessibleTraits(MakeRoleTraits(AccessRole::Alert, kAccessModal));
    form.SetAccessibleDescription(text);

    Label& label = NewLabel(form, text);
    label.SetTextFlags(kTextFlags);
    label.SetBounds(Rect{kMargin, kMargin, width - kMargin, kMargin + textSize.Height});

    PushButton& ok = NewPushButton(form, "OK");
    const std::int32_t buttonLeft = (width - PushButton::kDefaultWidth) / 2;
    ok.SetPosition(buttonLeft, buttonTop);
    // This only marks the dialog as ended; the form outlives its button's click handler.
    ok.OnClick = [&dialog](Control&) { dialog.End(); };
    form.SetDefaultButton(&ok);
    // One button holds both roles, so Enter and Escape lead to the same handler.
    form.SetCancelButton(&ok);
    dialog.Run();
}

}  // namespace host
