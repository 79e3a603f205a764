/*
 * Turns a pointer press, Space or Enter into OnClick and draws the button to match. Pointer and
 * Space act on release, and each has its own held flag, while Enter acts as the key goes down.
 * pressed_ decides only how the button looks, and SetPressed repaints when it changes. Focus
 * changes also repaint the form's default button, since its heavier frame depends on where the
 * focus is.
 */
#include "host/widgets/push_button.h"

#include "host/gfx/system_colors.h"
#include "host/gfx/text_flags.h"
#include "host/ui/control_paint.h"
#include "host/ui/form.h"
#include "host/ui/window_api.h"

namespace host {
namespace {

constexpr std::uint32_t kButtonStyle =
    WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
// Set in LParam of WM_KEYDOWN when the key was already down, so holding Enter clicks once and not
// at every repeat.
constexpr std::uint32_t kKeyRepeatBit = 0x40000000;
constexpr std::int32_t kFocusInset = 4;

bool IsPushButton(const Control* control) {
    return dynamic_cast<const PushButton*>(control) != nullptr;
}

}  // namespace

PushButton::PushButton(Control& parent, std::string_view caption)
    : Control(parent, "BUTTON", kButtonStyle) {
    SetColor(SystemColor(COLOR_BTNFACE));
    SetTakesEnter(true);
    SetBoundsDirect(Rect{Left(), Top(), Left() + kDefaultWidth, Top() + kDefaultHeight});
    SetCaption(caption);
}

PushButton& NewPushButton(Control& parent, std::string_view caption) {
    return Control::AddChild<PushButton>(parent, caption);
}

// The focused button takes the frame. The form's default button has it only while the focus is on
// something other than a push button, such as a text field, so two buttons do not show it at once.
bool PushButton::ShowsDefaultFrame() {
    if (Focused()) return true;
    const Form& form = *GetForm();
    return form.DefaultButton() == this && !IsPushButton(form.FocusedControl());
}

LResult PushButton::DefaultProcessing(Message& message) {
    switch (message.Msg) {
        case WM_PAINT:
            PaintControl(*this, message.WParam, [this](Canvas& canvas) { Paint(canvas); });
            return 0;
        case WM_LBUTTONDOWN:
            PointerDown();
            return 0;
        case WM_MOUSEMOVE:
            PointerMoved(message.LParam);
            return 0;
        case WM_LBUTTONUP:
            PointerUp(message.LParam);
            return 0;
        case WM_CAPTURECHANGED:
            // Losing the capture cancels the pointer press without a click; the button stays down
            // only if Space is holding it.
            pointerHeld_ = false;
            SetPressed(spaceHeld_);
            return 0;
        case WM_KEYDOWN:
            if (message.WParam == VK_SPACE && (message.LParam & kKeyRepeatBit) == 0 &&
                !pointerHeld_) {
                spaceHeld_ = true;
                SetPressed(true);
            } else if (message.WParam == VK_RETURN && (message.LParam & kKeyRepeatBit) == 0) {
                Click();
            }
            return 0;
        case WM_KEYUP:
            // Space must have gone down on this button: a release whose press went to another
            // control does not click.
            if (message.WParam == VK_SPACE && spaceHeld_) {
                spaceHeld_ = false;
                SetPressed(false);
                Click();
            }
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            FocusChanged();
            return 0;
        default:
            return Control::DefaultProcessing(message);
    }
}

void PushButton::SetPressed(bool pressed) {
    if (pressed == pressed_) return;
    pressed_ = pressed;
    Invalidate();
}

void PushButton::PointerDown() {
    SetFocus();
    pointerHeld_ = true;
    SetCapture(GetHandle());
    SetPressed(true);
}

void PushButton::PointerMoved(std::uint32_t lParam) {
    // Dragging off the button raises it and dragging back lowers it again, with the press still
    // held.
    if (pointerHeld_) SetPressed(ClientRect().Contains(LParamX(lParam), LParamY(lParam)));
}

void PushButton::PointerUp(std::uint32_t lParam) {
    if (!pointerHeld_) return;
    // Cleared before the capture is released, so a WM_CAPTURECHANGED that follows finds the press
    // already over. Click comes last, and nothing here touches the button after the handler has
    // run.
    pointerHeld_ = false;
    const bool inside = ClientRect().Contains(LParamX(lParam), LParamY(lParam));
    ReleaseCapture();
    SetPressed(false);
    if (inside) Click();
}

// Losing the focus lets go of a Space press; the default button's frame follows the focus.
void PushButton::FocusChanged() {
    if (!Focused()) {
        spaceHeld_ = false;
        SetPressed(pointerHeld_);
    }
    Invalidate();
    Control* defaultButton = GetForm()->DefaultButton();
    // The default button may gain or lose its frame though its own focus did not change, so it has
    // to be repainted from here.
    if (defaultButton != nullptr && defaultButton != this) defaultButton->Invalidate();
}

void PushButton::Click() {
    if (OnClick) OnClick(*this);
}

void PushButton::Paint(Canvas& canvas) {
    Rect face = ClientRect();
    canvas.FillRect(face, SystemColor(COLOR_BTNFACE));
    if (ShowsDefaultFrame()) {
        const Color frame = SystemColor(COLOR_WINDOWFRAME);
        DrawFrame(canvas, face, frame, frame);
        // The bevel moves in by a pixel to leave the default frame whole around it.
        face = InflateRect(face, -1, -1);
    }
    if (pressed_) {
        DrawFrame(canvas, face, SystemColor(COLOR_BTNSHADOW), SystemColor(COLOR_BTNSHADOW));
    } else {
        DrawFrame(canvas, face, SystemColor(COLOR_BTNHIGHLIGHT), SystemColor(COLOR_3DDKSHADOW));
        DrawFrame(canvas, InflateRect(face, -1, -1), SystemColor(COLOR_3DLIGHT),
                  SystemColor(COLOR_BTNSHADOW));
    }
    // The caption moves a pixel right and down with the press, while the focus rectangle below is
    // measured from the client area and stays put.
    const Rect text = pressed_ ? OffsetRect(face, 1, 1) : face;
    DrawCaption(canvas, Caption(), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX,
                EnabledInForm());
    if (Focused()) canvas.DrawFocusRect(InflateRect(ClientRect(), -kFocusInset, -kFocusInset));
}

}  // namespace host
