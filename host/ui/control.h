#pragma once
// A control: one node of the window tree.
//
// Every control has a 32-bit handle (handles.h), a parent (none for a form), ordered children,
// a window class name, style bits, bounds in its parent's client area, a caption, colours, a
// font and the usual state flags. Messages reach it through its handler chain: handlers run
// newest first; the first that reports "handled" stops the chain and its result is the
// message's result; when none does, the control's default processing runs (DefaultProcessing,
// which the host's own control classes override).
//
// Lifetime: a parent owns its children, the application owns its forms. Destroy() takes a
// control out of the tree at once: WM_DESTROY goes to it and to its children, its extension
// object is destroyed while its handle still resolves (so the object can stop its timers),
// then its handle resolves to nothing and its timers stop. The memory itself is released when
// the outermost loop next returns to its top (never inside a nested loop, whose caller may
// still be running on the destroyed control), so a handler may destroy its own control (or
// close its form) and return normally; code that has called out to an event must check the
// handle before touching the control again.
//
// Creating controls of a host class: Control::AddChild<T>(parent, args...) constructs
// T(parent, args...) and gives it to parent. T's constructor passes the parent on to Control's
// constructor; it may be protected when T names Control a friend.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/gfx/canvas.h"
#include "host/gfx/color.h"
#include "host/gfx/font.h"
#include "host/gfx/geometry.h"
#include "host/gfx/public_api.h"
#include "host/ui/accessible.h"
#include "host/ui/messages.h"

ZOVA_PUBLIC_BEGIN

namespace host {

class Control;
class Form;

// Where an aligned control sits in its parent's client area (alNone ... alClient).
enum class Align : std::uint8_t { None, Left, Top, Right, Bottom, Client };

// The pointer shapes a control can ask for while the pointer is over it.
enum class CursorShape : std::uint8_t { Arrow, SizeWE, SizeNS, IBeam, Hand };

// Whatever a program hangs on a control through its extension slot. Destroyed with the
// control, before the control's handle stops resolving.
class Extension {
  public:
    virtual ~Extension() = default;
};

// The host's pointer-event record, handed to the double-click event.
struct MouseEventData {
    // The button (1 left, 2 right, 3 middle) and the host's stop flag.
    std::uint8_t Button = 0;
    std::uint8_t Stop = 0;
    std::uint32_t Shift = 0;  // MK_ bits, plus 0x20 while Alt is down
    // The pointer in the control's client coordinates.
    std::int16_t X = 0;
    std::int16_t Y = 0;
};

// One link of a control's handler chain: returns true when it handled the message, and then
// sets result.
using MessageHandler = std::function<bool(Control& control, Message& message, LResult& result)>;

// A node of the window tree, as the top of this file describes.
class Control {
  public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    // Makes a child of class T (see the top of this file); parent owns it. A child made into a
    // destroyed parent is destroyed at once (the reference stays valid until the loop frees it).
    template <class T, class... A>
    static T& AddChild(Control& parent, A&&... args) {
        std::unique_ptr<T> child(new T(parent, std::forward<A>(args)...));
        T& created = *child;
        parent.AdoptChild(std::move(child));
        return created;
    }

    // Identity and tree.
    Handle GetHandle() const { return handle_; }
    Control* Parent() const { return parent_; }
    const std::vector<Control*>& Children() const { return childList_; }
    Form* GetForm();  // the top-level form this control belongs to (itself for a form)
    bool IsForm() const { return parent_ == nullptr; }
    bool IsDestroyed() const { return destroyed_; }
    const std::string& ClassName() const { return className_; }
    std::uint64_t CreationSerial() const { return serial_; }

    // Style bits. Changing WS_TABSTOP changes whether the control takes part in navigation.
    std::uint32_t Style() const { return style_; }
    void SetStyle(std::uint32_t style);
    std::uint32_t ExStyle() const { return exStyle_; }
    void SetExStyle(std::uint32_t exStyle) { exStyle_ = exStyle; }

    // Geometry. Bounds are in the parent's client coordinates (screen client coordinates for a
    // form). A size change sends WM_SIZE (lParam: client width | height << 16), re-aligns this
    // control's children and its parent's aligned children, and invalidates what changed.
    // Coordinates are clamped to +-2^20 and sizes to 0 or more. SetBoundsDirect only stores
    // the rectangle and invalidates (no message, no re-alignment), for creation-time sizes.
    Rect Bounds() const { return bounds_; }
    void SetBounds(Rect bounds);
    void SetBoundsDirect(Rect bounds);
    void SetPosition(std::int32_t left, std::int32_t top);
    void SetSize(std::int32_t width, std::int32_t height);
    void SetWidth(std::int32_t width) { SetSize(width, Height()); }
    void SetHeight(std::int32_t height) { SetSize(Width(), height); }
    std::int32_t Left() const { return bounds_.Left; }
    std::int32_t Top() const { return bounds_.Top; }
    std::int32_t Width() const { return bounds_.Width(); }
    std::int32_t Height() const { return bounds_.Height(); }
    // The client rectangle, (0, 0, Width, Height) less the edge (2 pixels for a sunken edge
    // or WS_EX_CLIENTEDGE, 3 for WS_DLGFRAME).
    Rect ClientRect() const;
    // Where this control's client (0, 0) lies in its form's client area.
    Point ClientOriginInForm() const;
    // This control's client rectangle in form coordinates, cut by every ancestor's client area.
    Rect VisibleRectInForm() const;
    // The whole control (edge included) in form coordinates.
    Rect WindowRectInForm() const;

    // Caption (UTF-8). Setting it invalidates the control and re-sizes it when auto-size is on.
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view caption);

    // Background colour; a new child takes its parent's. Setting it invalidates.
    Color GetColor() const { return color_; }
    void SetColor(Color color);

    // Font (with its colour); a new child takes its parent's. Setting a different one sends
    // WM_SETFONT (wParam and lParam 0) once it is stored, invalidates the control and re-sizes
    // it when auto-size is on.
    const Font& GetFont() const { return font_; }
    void SetFont(const Font& font);
    void SetFontHeight(std::int32_t height);
    void SetFontColor(Color color);

    // State flags. Enabled and Visible follow WS_DISABLED and WS_VISIBLE.
    bool Enabled() const { return (style_ & WS_DISABLED) == 0; }
    void SetEnabled(bool enabled);
    bool Visible() const { return (style_ & WS_VISIBLE) != 0; }
    void SetVisible(bool visible);
    // This control and every ancestor up to its form are visible (the form's own flag is not
    // asked), or enabled: what decides whether it can be seen, clicked or focused in its form.
    bool VisibleInForm() const;
    bool EnabledInForm() const;
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    // Whether the control's WM_PAINT covers every pixel of its client area, as the predicate
    // given says when asked (none given: no). The default erase then leaves such a control
    // alone, and the erase of a paint round leaves out the children that are, since their
    // paint follows in the same round: the same pixels, filled once.
    void SetPaintsOpaquely(std::function<bool(Control&)> paintsOpaquely) {
        paintsOpaquely_ = std::move(paintsOpaquely);
    }
    bool PaintsOpaquely() { return paintsOpaquely_ && paintsOpaquely_(*this); }
    bool Checked() const { return checked_; }
    void SetCheckedFlag(bool checked);

    // Focus: one focused control per form. SetFocus does nothing for a control that cannot
    // take the focus (not a tab-stop control, hidden, disabled, or destroyed). Focus changes
    // send WM_KILLFOCUS to the old and WM_SETFOCUS to the new control.
    bool Focused() const;
    void SetFocus();
    bool TabStop() const { return (style_ & WS_TABSTOP) != 0; }

    // Keys a control handles itself instead of the form's navigation and default buttons.
    bool TakesEnter() const { return takesEnter_; }
    void SetTakesEnter(bool takes) { takesEnter_ = takes; }
    bool TakesArrows() const { return takesArrows_; }
    void SetTakesArrows(bool takes) { takesArrows_ = takes; }
    bool TakesChars() const { return takesChars_; }
    void SetTakesChars(bool takes) { takesChars_ = takes; }

    // Alignment within the parent's client area (layout.h); changing it re-aligns the parent.
    Align GetAlign() const { return align_; }
    void SetAlign(Align align);
    // The gap between this control's aligned children and around them.
    std::int32_t ChildSpacing() const { return childSpacing_; }
    void SetChildSpacing(std::int32_t spacing);

    // Auto-size: width = caption width + extra width, height = caption height + extra height
    // (an aligned control keeps the size its alignment gives it along the stretched side).
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);
    void SetAutoSizeExtra(std::int32_t extraWidth, std::int32_t extraHeight);

    // The pointer's shape over the control.
    CursorShape Cursor() const { return cursor_; }
    void SetCursor(CursorShape cursor) { cursor_ = cursor; }

    // The extension slot: owns one object, destroyed with the control.
    Extension* GetExtension() const { return extension_.get(); }
    void SetExtension(std::unique_ptr<Extension> extension);

    // What assistive technology is told (accessible.h). The name is the caption, with its &
    // marks taken out, until a program sets one (a glyph-only button has no caption to read);
    // an empty name given hands the caption back.
    const std::string& AccessibleName() const { return accessibleName_; }
    void SetAccessibleName(std::string_view name);
    const std::string& AccessibleDescription() const { return accessibleDescription_; }
    void SetAccessibleDescription(std::string_view description);
    // The owner's additions (role, states, value, actions); null: the host's own view alone.
    const AccessibleTraits* GetAccessibleTraits() const { return accessibleTraits_.get(); }
    void SetAccessibleTraits(std::shared_ptr<const AccessibleTraits> traits);

    // Events. Empty functions are "not assigned".
    std::function<void(Control&)> OnClick;
    std::function<void(Control&, const MouseEventData&)> OnMouseDblClick;
    std::function<void(Control&)> OnMouseEnter;
    std::function<void(Control&)> OnMouseLeave;

    // Pointer enter and leave tracking: adds a handler to the chain that, on the first
    // WM_MOUSEMOVE after the pointer came in, asks the loop for a WM_MOUSELEAVE when the pointer
    // leaves the control (TrackMouseEvent with TME_LEAVE) and calls OnMouseEnter; on
    // WM_MOUSELEAVE it calls OnMouseLeave. The handler never reports a message handled.
    void EnablePointerTracking();
    // TrackMouseEvent(TME_LEAVE) itself: the next time the pointer is not over this control,
    // the control receives one WM_MOUSELEAVE.
    void RequestLeaveNotification();

    // The handler chain.
    void AddHandler(MessageHandler handler);
    // Runs the chain, then DefaultProcessing when no handler took the message.
    LResult Dispatch(Message& message);
    // The host's own handling of a message that no handler took (erase, paint validation,
    // class behaviour of the host's controls). Returns the message's result.
    virtual LResult DefaultProcessing(Message& message);

    // Painting. Invalidate marks the whole control (or a part of it, in client coordinates)
    // for the next paint round; erase asks for WM_ERASEBKGND first.
    void Invalidate(bool erase = true);
    void InvalidateRect(Rect clientRect, bool erase = true);
    bool NeedsPaint() const { return !updateRect_.IsEmpty(); }
    Rect UpdateRect() const { return updateRect_; }  // client coordinates
    // The paint device context: a canvas handle (paint.h) that the control's canvas draws on
    // while it is set; 0 when none.
    std::uint32_t PaintDC() const { return paintDC_; }
    void SetPaintDC(std::uint32_t dc) { paintDC_ = dc; }
    // The canvas of the current paint device context, or nullptr outside a paint.
    Canvas* GetCanvas() const;

    // Takes the control out of the tree (see the top of this file). Destroying a form closes
    // nothing else; destroying the main form ends the application's loop.
    void Destroy();

  protected:
    // Made by AddChild or a derived class: a child of parent (a form has none) with its window
    // class name and style bits.
    Control(Control* parent, std::string_view className, std::uint32_t style);
    Control(Control& parent, std::string_view className, std::uint32_t style)
        : Control(&parent, className, style) {}

  private:
    friend class Form;
    friend class Application;
    friend class PaintScheduler;
    friend class InputRouter;
    friend Control& NewControl(Control& parent, std::string_view className, std::uint32_t style);

    // Hooks for subclasses that must follow a change outside the tree (a form's window).
    virtual void BoundsChanged(Rect oldBounds);
    virtual void VisibilityChanged();
    virtual void CaptionChanged();

    void AdoptChild(std::unique_ptr<Control> child);
    void AutoSizeNow();
    void DestroyTree();
    void DetachFromOwner();
    void ReleaseChildren();
    void AlignChildren();
    void RealignParent();
    void LeaveFocusIfInside();
    // The width of the edge around the client area (0, 2 or 3 pixels).
    std::int32_t EdgeWidth() const;
    // The whole control, cut by every ancestor's client area.
    Rect VisibleWindowRectInForm() const;

    Handle handle_ = 0;
    Control* parent_ = nullptr;
    std::vector<std::unique_ptr<Control>> children_;
    std::vector<Control*> childList_;
    std::string className_;
    std::uint32_t style_ = 0;
    std::uint32_t exStyle_ = 0;
    std::uint64_t serial_ = 0;
    Rect bounds_{0, 0, 64, 64};
    std::string caption_;
    Color color_ = SystemColor(COLOR_BTNFACE);
    Font font_{};
    bool transparent_ = false;
    std::function<bool(Control&)> paintsOpaquely_;
    bool checked_ = false;
    bool takesEnter_ = false;
    bool takesArrows_ = false;
    bool takesChars_ = false;
    bool destroyed_ = false;
    bool destroying_ = false;
    bool aligning_ = false;
    bool paintTaken_ = false;  // BeginPaint ran during the current WM_PAINT of a paint round
    bool autoSize_ = false;
    std::int32_t extraWidth_ = 0;
    std::int32_t extraHeight_ = 0;
    Align align_ = Align::None;
    std::int32_t childSpacing_ = 0;
    CursorShape cursor_ = CursorShape::Arrow;
    std::unique_ptr<Extension> extension_;
    std::string accessibleName_;
    std::string accessibleDescription_;
    std::shared_ptr<const AccessibleTraits> accessibleTraits_;
    // In installation order, run from the back; shared so that a running handler survives
    // handlers added while it runs.
    std::vector<std::shared_ptr<MessageHandler>> handlers_;
    Rect updateRect_{};
    bool eraseRequested_ = false;
    std::uint32_t paintDC_ = 0;
};

// Creates a plain child control of parent with the given window class name. The style gets
// WS_CLIPSIBLINGS | WS_CLIPCHILDREN added, as the host's child-control creation does. The new
// control sits at (0, 0) with a size of 64 x 64 and takes its parent's colour and font (with
// the font colour); a control with WS_TABSTOP takes the next place of its form's tab order.
// The parent owns it.
Control& NewControl(Control& parent, std::string_view className, std::uint32_t style);

}  // namespace host

ZOVA_PUBLIC_END
