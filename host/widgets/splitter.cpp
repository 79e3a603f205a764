/*
 * Makes a thin bar that resizes the sibling created before it, by dragging or through the
 * accessibility interface. NewSplitter puts that sibling's handle and the two minimum sizes into
 * one SplitterLimits and gives it to both the message handler and the accessible traits. Both send
 * a wanted size through ResizePrevious, so they obey the same limits, while cancelling a drag puts
 * the remembered size back directly. The sibling is looked up from its handle at each use, and
 * nothing is resized when the lookup finds no control.
 */
#include "host/widgets/splitter.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "host/ui/window_api.h"

namespace host {
namespace {

constexpr std::uint32_t kSplitterStyle = WS_CHILD | WS_VISIBLE | 0x18C;
// Set on press, killed when the drag ends, and compared in WM_TIMER so that ticks of other timers
// on the splitter are left alone.
constexpr std::uint32_t kEscapePollTimerId = 123;
constexpr std::uint32_t kEscapePollMs = 100;

// Any value other than 0 and 1 gives a bar without an edge, not just 2.
std::uint32_t EdgeStyleBits(std::uint8_t edgeStyle) {
    switch (edgeStyle) {
        case 0:
            return WS_DLGFRAME;
        case 1:
            return SS_SUNKEN;
        default:
            return 0;
    }
}

// True when the size being changed is a height. Every alignment other than Top and Bottom counts
// as resizing a width.
bool Vertical(Align align) {
    return align == Align::Top || align == Align::Bottom;
}

// Which sibling the splitter resizes and the sizes both sides keep.
struct SplitterLimits {
    // A handle instead of a pointer, so a drag or a question that comes after the sibling is gone
    // can test the lookup for null. It is 0 when the splitter was its parent's first child.
    Handle Previous = 0;
    std::int32_t MinSizePrev = 0;
    std::int32_t MinSizeNext = 0;
};

std::int32_t SizeAlong(const Control& previous) {
    return Vertical(previous.GetAlign()) ? previous.Height() : previous.Width();
}

// The largest size the sibling may take: what lies beyond the splitter, up to the far side of
// the parent's free area, keeps minSizeNext (and never less than nothing, so the splitter stays
// inside its parent).
std::int64_t LargestSize(const Control& previous, const Control& splitter,
                         const SplitterLimits& limits) {
    // The splitter must have a parent here; Value tests for that before it asks.
    const Control& parent = *splitter.Parent();
    const Align align = previous.GetAlign();
    const Rect client =
        InflateRect(parent.ClientRect(), -parent.ChildSpacing(), -parent.ChildSpacing());
    const Rect bounds = previous.Bounds();
    // Measured from the sibling's fixed edge, the one away from the splitter, to the far side of
    // the free area. A right-aligned sibling keeps its right edge, so its room runs leftwards from
    // there.
    std::int64_t room = 0;
    std::int64_t thickness = splitter.Width();
    if (Vertical(align)) {
        thickness = splitter.Height();
        room = align == Align::Top ? std::int64_t{client.Bottom} - bounds.Top
                                   : std::int64_t{bounds.Bottom} - client.Top;
    } else {
        room = align == Align::Right ? std::int64_t{bounds.Right} - client.Left
                                     : std::int64_t{client.Right} - bounds.Left;
    }
    // With a client width of 400, no spacing, a left-aligned sibling at 0, a 4-pixel bar and
    // minSizeNext 100, the result is 400 - 0 - 4 - 100 = 296. A negative minimum counts as 0. The
    // result can be negative in a small parent, so callers raise it to their own lower bound.
    return room - parent.ChildSpacing() - thickness - std::max(0, limits.MinSizeNext);
}

void SetSizeAlong(Control& previous, Control& splitter, std::int32_t size) {
    // An unchanged size stops here, so pointer moves beyond a limit cause neither a resize nor a
    // notification.
    if (size == SizeAlong(previous)) return;
    if (Vertical(previous.GetAlign())) {
        previous.SetHeight(size);
    } else {
        previous.SetWidth(size);
    }
    // Sent for the splitter because its accessible value is the sibling's size, and after the
    // change so that a listener asking back reads the new size.
    NotifyAccess(splitter, AccessChange::Value);
}

// The sibling keeps minSizePrev and leaves the far side its minimum (LargestSize); where both
// cannot hold, minSizePrev wins. An unaligned sibling is resized like a left-aligned one.
void ResizePrevious(Control& previous, Control& splitter, const SplitterLimits& limits,
                    std::int64_t wanted) {
    // The upper limit is applied first and the lower ones last, which is what lets minSizePrev
    // win. With minSizePrev 50, a wanted 500 and a largest size of 296 give 296; a largest size of
    // 30 gives 50.
    const std::int64_t size = std::max<std::int64_t>(
        {std::min<std::int64_t>(wanted, LargestSize(previous, splitter, limits)),
         std::int64_t{limits.MinSizePrev}, 0});
    // The cap of 1048576 keeps the 64-bit size within the range of the cast.
    SetSizeAlong(previous, splitter,
                 static_cast<std::int32_t>(std::min<std::int64_t>(size, 1 << 20)));
}

// The drag: what the press remembered. Pointer positions are kept in form coordinates, since
// the splitter itself moves under the pointer.
class SplitterDrag {
  public:
    explicit SplitterDrag(const SplitterLimits& limits) : limits_(limits) {}

    // Never reports a message handled, so the host's default processing still sees it all.
    bool operator()(Control& splitter, Message& message, LResult&) {
        switch (message.Msg) {
            case WM_LBUTTONDOWN:
                Begin(splitter, message.LParam);
                break;
            case WM_MOUSEMOVE:
                if (dragging_) Follow(splitter, message.LParam);
                break;
            case WM_LBUTTONUP:
                End(splitter);
                break;
            case WM_CAPTURECHANGED:
                // LParam names the window gaining the capture. Losing it to another window ends
                // the drag at the size reached, without restoring the old one.
                if (message.LParam != splitter.GetHandle()) End(splitter);
                break;
            case WM_TIMER:
                if (message.WParam == kEscapePollTimerId) PollEscape(splitter);
                break;
            case WM_KEYDOWN:
                if (message.WParam == VK_ESCAPE) Cancel(splitter);
                break;
            default:
                break;
        }
        return false;
    }

  private:
    Control* Previous() const { return ControlFromHandle(limits_.Previous); }

    static Point InForm(const Control& splitter, std::uint32_t lParam) {
        const Point origin = splitter.ClientOriginInForm();
        return Point{origin.X + LParamX(lParam), origin.Y + LParamY(lParam)};
    }

    void Begin(Control& splitter, std::uint32_t lParam) {
        const Control* previous = Previous();
        // Without a sibling no drag starts, so neither the capture nor the timer is taken.
        if (previous == nullptr) return;
        dragging_ = true;
        start_ = InForm(splitter, lParam);
        startSize_ = SizeAlong(*previous);
        // The bar is only a few pixels thick; the capture keeps moves and the release coming once
        // the pointer has left it.
        SetCapture(splitter.GetHandle());
        SetTimer(splitter.GetHandle(), kEscapePollTimerId, kEscapePollMs);
    }

    void Follow(Control& splitter, std::uint32_t lParam) {
        Control* previous = Previous();
        if (previous == nullptr) return;
        const Point at = InForm(splitter, lParam);
        const Align align = previous->GetAlign();
        std::int32_t delta = Vertical(align) ? at.Y - start_.Y : at.X - start_.X;
        // Right- and bottom-aligned siblings grow as the pointer moves left or up. From a start
        // size of 200, moving 10 pixels right gives 210 for a left-aligned sibling and 190 for a
        // right-aligned one.
        if (align == Align::Right || align == Align::Bottom) delta = -delta;
        // Adds the whole distance since the press to the starting size, not a step since the last
        // move. A pointer that overshoots a limit must therefore come back to it before the edge
        // moves again.
        ResizePrevious(*previous, splitter, limits_, std::int64_t{startSize_} + delta);
    }

    void PollEscape(Control& splitter) {
        if (!dragging_) {
            // A tick can still arrive after the drag is over; it stops the timer and changes
            // nothing.
            KillTimer(splitter.GetHandle(), kEscapePollTimerId);
            return;
        }
        // A negative result means the key is down.
        if (GetKeyState(VK_ESCAPE) < 0) Cancel(splitter);
    }

    void Cancel(Control& splitter) {
        if (!dragging_) return;
        // Bypasses the limits, so the sibling gets back exactly the size it had at the press, even
        // one outside them. If the sibling is gone, the drag still ends.
        if (Control* previous = Previous()) SetSizeAlong(*previous, splitter, startSize_);
        End(splitter);
    }

    // Marks the drag over before letting go of the capture, whose WM_CAPTURECHANGED comes
    // back here.
    void End(Control& splitter) {
        if (!dragging_) return;
        dragging_ = false;
        KillTimer(splitter.GetHandle(), kEscapePollTimerId);
        // When another window has taken the capture, it is left with that window.
        if (GetCapture() == splitter.GetHandle()) ReleaseCapture();
    }

    SplitterLimits limits_;
    bool dragging_ = false;
    // This and startSize_ are written at the press and have meaning only while dragging_ is true.
    Point start_{};
    std::int32_t startSize_ = 0;
};

// A split pane whose value is the resized sibling's size, settable within the limits the drag
// keeps to.
class SplitterTraits : public AccessibleTraits {
  public:
    explicit SplitterTraits(const SplitterLimits& limits) : limits_(limits) {}

    AccessRole Role(const Control&) const override { return AccessRole::SplitPane; }
    std::uint32_t States(const Control&) const override {
        const Control* previous = ControlFromHandle(limits_.Previous);
        // The bar's own orientation: a bar between stacked controls lies horizontally.
        const bool stacked = previous != nullptr && Vertical(previous->GetAlign());
        return stacked ? kAccessHorizontal : kAccessVertical;
    }
    std::optional<AccessValue> Value(const Control& splitter) const override {
        const Control* previous = ControlFromHandle(limits_.Previous);
        if (previous == nullptr || splitter.Parent() == nullptr) return std::nullopt;
        AccessValue value;
        value.Minimum = std::max(0, limits_.MinSizePrev);
        // Raised to the minimum when the parent is too small for both sides, so the range never
        // turns inside out. The current size is reported as it is and may lie outside the range.
        value.Maximum = static_cast<double>(
            std::max<std::int64_t>(LargestSize(*previous, splitter, limits_), value.Minimum));
        value.Current = SizeAlong(*previous);
        value.Settable = true;
        return value;
    }
    bool SetValue(Control& splitter, double wanted) const override {
        Control* previous = ControlFromHandle(limits_.Previous);
        const std::optional<AccessValue> range = Value(splitter);
        // The comparisons are negated so that a NaN, which fails both, is refused along with
        // values out of range.
        if (previous == nullptr || !range || !(wanted >= range->Minimum) ||
            !(wanted <= range->Maximum)) {
            return false;
        }
        // Adding 0.5 rounds to the nearest pixel, as the range starts at 0 or above: 120.4 becomes
        // 120 and 120.5 becomes 121.
        ResizePrevious(*previous, splitter, limits_, static_cast<std::int64_t>(wanted + 0.5));
        return true;
    }

  private:
    SplitterLimits limits_;
};

}  // namespace

Control& NewSplitter(Control& parent, std::int32_t minSizePrev, std::int32_t minSizeNext,
                     std::uint8_t edgeStyle) {
    const std::vector<Control*>& siblings = parent.Children();
    // Taken before NewControl adds the splitter to the same parent; read afterwards, the last
    // child could be the splitter itself.
    Control* previous = siblings.empty() ? nullptr : siblings.back();
    Control& splitter = NewControl(parent, "STATIC", kSplitterStyle | EdgeStyleBits(edgeStyle));
    splitter.SetExStyle(splitter.ExStyle() | WS_EX_CONTROLPARENT);
    // Equal sides give the bar a thickness of 4 whichever direction the alignment below makes it
    // run.
    splitter.SetSize(4, 4);
    if (previous != nullptr) {
        splitter.SetAlign(previous->GetAlign());
        splitter.SetCursor(Vertical(previous->GetAlign()) ? CursorShape::SizeNS
                                                          : CursorShape::SizeWE);
    }
    const SplitterLimits limits{previous != nullptr ? previous->GetHandle() : 0, minSizePrev,
                                minSizeNext};
    splitter.AddHandler(SplitterDrag(limits));
    splitter.SetAccessibleTraits(std::make_shared<SplitterTraits>(limits));
    return splitter;
}

}  // namespace host
