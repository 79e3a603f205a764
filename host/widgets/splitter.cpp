#include "host/widgets/splitter.h"

#include <algorithm>
#include <vector>

#include "host/ui/window_api.h"

namespace host {
namespace {

constexpr std::uint32_t kSplitterStyle = WS_CHILD | WS_VISIBLE | 0x18C;
constexpr std::uint32_t kEscapePollTimerId = 123;
constexpr std::uint32_t kEscapePollMs = 100;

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

bool Vertical(Align align) {
    return align == Align::Top || align == Align::Bottom;
}

// The drag: which sibling it resizes, the limits, and what the press remembered. Pointer
// positions are kept in form coordinates, since the splitter itself moves under the pointer.
class SplitterDrag {
  public:
    SplitterDrag(Handle previous, std::int32_t minSizePrev, std::int32_t minSizeNext)
        : previous_(previous), minSizePrev_(minSizePrev), minSizeNext_(minSizeNext) {}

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
    Control* Previous() const { return ControlFromHandle(previous_); }

    static Point InForm(const Control& splitter, std::uint32_t lParam) {
        const Point origin = splitter.ClientOriginInForm();
        return Point{origin.X + LParamX(lParam), origin.Y + LParamY(lParam)};
    }

    void Begin(Control& splitter, std::uint32_t lParam) {
        const Control* previous = Previous();
        if (previous == nullptr) return;
        dragging_ = true;
        start_ = InForm(splitter, lParam);
        startSize_ = Vertical(previous->GetAlign()) ? previous->Height() : previous->Width();
        SetCapture(splitter.GetHandle());
        SetTimer(splitter.GetHandle(), kEscapePollTimerId, kEscapePollMs);
    }

    void Follow(Control& splitter, std::uint32_t lParam) {
        Control* previous = Previous();
        if (previous == nullptr) return;
        const Point at = InForm(splitter, lParam);
        const Align align = previous->GetAlign();
        std::int32_t delta = Vertical(align) ? at.Y - start_.Y : at.X - start_.X;
        if (align == Align::Right || align == Align::Bottom) delta = -delta;
        Resize(*previous, splitter, startSize_ + delta);
    }

    // The sibling keeps minSizePrev; what lies beyond the splitter, up to the far side of the
    // parent's free area, keeps minSizeNext (and never less than nothing, so the splitter stays
    // inside its parent). Where both cannot hold, minSizePrev wins. An unaligned sibling is
    // resized like a left-aligned one.
    void Resize(Control& previous, const Control& splitter, std::int32_t wanted) const {
        const Control& parent = *splitter.Parent();
        const Align align = previous.GetAlign();
        const Rect client =
            InflateRect(parent.ClientRect(), -parent.ChildSpacing(), -parent.ChildSpacing());
        const Rect bounds = previous.Bounds();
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
        const std::int64_t largest =
            room - parent.ChildSpacing() - thickness - std::max(0, minSizeNext_);
        const std::int64_t size = std::max<std::int64_t>(
            {std::min<std::int64_t>(wanted, largest), std::int64_t{minSizePrev_}, 0});
        SetSizeAlong(previous, static_cast<std::int32_t>(std::min<std::int64_t>(size, 1 << 20)));
    }

    static void SetSizeAlong(Control& previous, std::int32_t size) {
        if (Vertical(previous.GetAlign())) {
            previous.SetHeight(size);
        } else {
            previous.SetWidth(size);
        }
    }

    void PollEscape(Control& splitter) {
        if (!dragging_) {
            KillTimer(splitter.GetHandle(), kEscapePollTimerId);
            return;
        }
        if (GetKeyState(VK_ESCAPE) < 0) Cancel(splitter);
    }

    void Cancel(Control& splitter) {
        if (!dragging_) return;
        if (Control* previous = Previous()) SetSizeAlong(*previous, startSize_);
        End(splitter);
    }

    // Marks the drag over before letting go of the capture, whose WM_CAPTURECHANGED comes
    // back here.
    void End(Control& splitter) {
        if (!dragging_) return;
        dragging_ = false;
        KillTimer(splitter.GetHandle(), kEscapePollTimerId);
        if (GetCapture() == splitter.GetHandle()) ReleaseCapture();
    }

    Handle previous_;
    std::int32_t minSizePrev_;
    std::int32_t minSizeNext_;
    bool dragging_ = false;
    Point start_{};
    std::int32_t startSize_ = 0;
};

}  // namespace

Control& NewSplitter(Control& parent, std::int32_t minSizePrev, std::int32_t minSizeNext,
                     std::uint8_t edgeStyle) {
    const std::vector<Control*>& siblings = parent.Children();
    Control* previous = siblings.empty() ? nullptr : siblings.back();
    Control& splitter = NewControl(parent, "STATIC", kSplitterStyle | EdgeStyleBits(edgeStyle));
    splitter.SetExStyle(splitter.ExStyle() | WS_EX_CONTROLPARENT);
    splitter.SetSize(4, 4);
    if (previous != nullptr) {
        splitter.SetAlign(previous->GetAlign());
        splitter.SetCursor(Vertical(previous->GetAlign()) ? CursorShape::SizeNS
                                                          : CursorShape::SizeWE);
    }
    splitter.AddHandler(
        SplitterDrag(previous != nullptr ? previous->GetHandle() : 0, minSizePrev, minSizeNext));
    return splitter;
}

}  // namespace host
