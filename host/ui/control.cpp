/*
 * Keeps a control's own state and tells the rest of the host when it changes. Setters such as
 * SetCaption and SetFont return at once when nothing differs; otherwise they store the value
 * first, so that the handlers, hooks and accessibility notices they set off read the new one.
 * Changes of look go through InvalidateRect, which only gathers an area for a later paint round.
 */
#include "host/ui/control.h"

#include "host/ui/application_state.h"
#include "host/ui/form.h"
#include "host/ui/handles.h"
#include "host/ui/paint.h"
#include "host/ui/window_api.h"

namespace host {
namespace {

std::uint64_t NextCreationSerial() {
    static std::uint64_t serial = 0;
    return ++serial;
}

}  // namespace

// Colour and font are copied once, so a later change to the parent does not reach the child. The
// parent does not list the child yet: AddChild hands it over after construction.
Control::Control(Control* parent, std::string_view className, std::uint32_t style)
    : parent_(parent), className_(className), style_(style), serial_(NextCreationSerial()) {
    handle_ = RegisterHandle(*this);
    if (parent_ != nullptr) {
        color_ = parent_->color_;
        font_ = parent_->font_;
    }
}

// Controls normally die through Destroy(); this covers one freed without it, quietly, since no
// handler may run on a half-destroyed object.
Control::~Control() {
    if (destroyed_) return;
    extension_.reset();
    // Timers and input know the control by its handle, so both drop it before the handle is
    // unregistered.
    if (ApplicationState* state = CurrentState()) {
        state->Timers.KillAll(handle_);
        state->Input.Forget(handle_);
    }
    UnregisterHandle(handle_);
}

Form* Control::GetForm() {
    Control* root = this;
    while (root->parent_ != nullptr) root = root->parent_;
    // Relies on the root being a Form; a parentless control of another class would make the cast
    // undefined.
    return static_cast<Form*>(root);
}

void Control::SetStyle(std::uint32_t style) {
    constexpr std::uint32_t kStateBits = WS_VISIBLE | WS_DISABLED;
    const std::int32_t oldEdge = EdgeWidth();
    // Keeps the old visible and disabled bits, because SetEnabled and SetVisible below compare
    // against them. With WS_VISIBLE set now and absent from style, clearing it here would make
    // SetVisible(false) return early, without sending WM_SHOWWINDOW.
    style_ = (style & ~kStateBits) | (style_ & kStateBits);
    if (EdgeWidth() != oldEdge) {
        // The edge lies outside this control's client area, to which its own InvalidateRect is
        // cut, so the parent has to repaint it.
        if (parent_ != nullptr) parent_->InvalidateRect(bounds_);
        AlignChildren();
    }
    SetEnabled((style & WS_DISABLED) == 0);
    SetVisible((style & WS_VISIBLE) != 0);
}

void Control::SetCaption(std::string_view caption) {
    if (caption == caption_) return;
    caption_ = caption;
    Invalidate();
    AutoSizeNow();
    CaptionChanged();
    if (accessibleName_.empty()) NotifyAccess(*this, AccessChange::Name);
}

void Control::SetCheckedFlag(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    NotifyAccess(*this, AccessChange::States);
}

void Control::SetAccessibleName(std::string_view name) {
    if (name == accessibleName_) return;
    accessibleName_ = name;
    NotifyAccess(*this, AccessChange::Name);
}

void Control::SetAccessibleDescription(std::string_view description) {
    if (description == accessibleDescription_) return;
    accessibleDescription_ = description;
    NotifyAccess(*this, AccessChange::Description);
}

void Control::SetAccessibleTraits(std::shared_ptr<const AccessibleTraits> traits) {
    accessibleTraits_ = std::move(traits);
    NotifyAccess(*this, AccessChange::States);
}

void Control::SetColor(Color color) {
    if (color == color_) return;
    color_ = color;
    Invalidate();
}

void Control::SetFont(const Font& font) {
    if (font == font_) return;
    font_ = font;
    SendMessage(handle_, WM_SETFONT, 0, 0);
    Invalidate();
    AutoSizeNow();
}

void Control::SetFontHeight(std::int32_t height) {
    Font font = font_;
    font.Height = height;
    SetFont(font);
}

void Control::SetFontColor(Color color) {
    Font font = font_;
    font.FontColor = color;
    SetFont(font);
}

void Control::SetEnabled(bool enabled) {
    if (enabled == Enabled() || destroyed_) return;
    // A disabled form (the owner of a modal dialog) keeps its focused control for later.
    if (!enabled && !IsForm()) LeaveFocusIfInside();
    style_ ^= WS_DISABLED;
    SendMessage(handle_, WM_ENABLE, enabled ? 1 : 0, 0);
    Invalidate();
    NotifyAccess(*this, AccessChange::Enabled);
}

void Control::SetVisible(bool visible) {
    if (visible == Visible() || destroyed_) return;
    if (!visible && !IsForm()) {
        LeaveFocusIfInside();
        // Marked before RealignParent, which may move controls: the place to repaint is where this
        // one was. Showing marks after it, for the place it ends up in.
        parent_->InvalidateRect(bounds_);
    }
    style_ ^= WS_VISIBLE;
    SendMessage(handle_, WM_SHOWWINDOW, visible ? 1 : 0, 0);
    VisibilityChanged();
    RealignParent();
    if (visible && parent_ != nullptr) parent_->InvalidateRect(bounds_);
    NotifyAccess(*this, visible ? AccessChange::Shown : AccessChange::Hidden);
}

bool Control::VisibleInForm() const {
    for (const Control* c = this; c->parent_ != nullptr; c = c->parent_) {
        if (!c->Visible()) return false;
    }
    return true;
}

bool Control::EnabledInForm() const {
    for (const Control* c = this; c->parent_ != nullptr; c = c->parent_) {
        if (!c->Enabled()) return false;
    }
    return true;
}

void Control::SetTransparent(bool transparent) {
    if (transparent == transparent_) return;
    transparent_ = transparent;
    Invalidate();
}

void Control::SetExtension(std::unique_ptr<Extension> extension) {
    extension_ = std::move(extension);
}

void Control::Invalidate(bool erase) {
    InvalidateRect(ClientRect(), erase);
}

void Control::InvalidateRect(Rect clientRect, bool erase) {
    if (destroyed_) return;
    const Rect area = IntersectRect(NormalizeRect(clientRect), ClientRect());
    if (area.IsEmpty()) return;
    // One bounding box holds every change: small areas in opposite corners of a 100 x 100 client
    // area mark all of it. An erase once asked for stays, even if a later call passes false.
    updateRect_ = UnionRect(updateRect_, area);
    eraseRequested_ = eraseRequested_ || erase;
}

Canvas* Control::GetCanvas() const {
    return CanvasFromDC(paintDC_);
}

// SetCaption runs its hook after auto-sizing and SetVisible after WM_SHOWWINDOW, so an override
// sees the state those steps left.
void Control::BoundsChanged(Rect) {}
void Control::VisibilityChanged() {}
void Control::CaptionChanged() {}

}  // namespace host
