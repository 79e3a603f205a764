// The Component interface: where an object lies, what lies at a point, and the focus.

#include <algorithm>
#include <climits>

#include "host/access/access_operations.h"
#include "host/access/atspi_methods.h"
#include "host/ui/form.h"

namespace host {
namespace {

// The coordinate types a client may pass; OriginOf gives no origin for any other number, and each
// caller then picks its own answer.
constexpr std::uint32_t kCoordScreen = 0;
constexpr std::uint32_t kCoordWindow = 1;
constexpr std::uint32_t kCoordParent = 2;
constexpr std::uint32_t kLayerWidget = 3;
constexpr std::uint32_t kLayerWindow = 7;

// The screen point that coordinates of the given type are measured from; none for a type
// that is not one of the three.
std::optional<Point> OriginOf(AtspiContext& c, AccessRef ref, std::uint32_t coordType) {
    switch (coordType) {
        case kCoordScreen:
            return Point{0, 0};
        case kCoordWindow: {
            Control* control = c.Tree->ControlOf(ref);
            // An object without a control is measured from the screen's corner.
            if (control == nullptr) return Point{0, 0};
            // Row -1 names the form itself, not a part of it.
            const Rect window = c.Tree->ScreenExtents({control->GetForm()->GetHandle(), -1});
            return Point{window.Left, window.Top};
        }
        case kCoordParent: {
            // With the parent at (100, 50), an object at screen point (130, 70) is reported at
            // (30, 20). An object without a parent is measured from the corner of a default Rect.
            const std::optional<AccessRef> parent = c.Tree->Parent(ref);
            const Rect extents = parent ? c.Tree->ScreenExtents(*parent) : Rect{};
            return Point{extents.Left, extents.Top};
        }
        default:
            return std::nullopt;
    }
}

// Brings a 64-bit sum back into the 32-bit range, stopping at the nearest limit instead of
// wrapping round.
std::int32_t Clamped(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// The screen point of the call's first two arguments, measured from origin.
Point ScreenPoint(const std::vector<DBusValue>& args, Point origin) {
    // Added in 64 bits because the client picks the numbers: 2147483647 with an origin of 100
    // would overflow 32 bits, and here becomes 2147483647, a point far outside rather than a
    // wrapped one.
    return Point{Clamped(std::int64_t{ArgInt(args, 0)} + origin.X),
                 Clamped(std::int64_t{ArgInt(args, 1)} + origin.Y)};
}

// The client's point is turned into a screen point and compared with screen extents, so the three
// coordinate types share one test. An unknown type contains nothing.
DBusReply Contains(AtspiContext& c, AccessRef ref, const std::vector<DBusValue>& args) {
    const std::optional<Point> origin = OriginOf(c, ref, ArgUInt(args, 2));
    if (!origin) return AtspiReply({DBusBoolean(false)});
    const Point screen = ScreenPoint(args, *origin);
    return AtspiReply({DBusBoolean(c.Tree->ScreenExtents(ref).Contains(screen.X, screen.Y))});
}

// An unknown coordinate type and a point that hits nothing both give the null reference, so the
// client sees no error in either case.
DBusReply AccessibleAtPoint(AtspiContext& c, AccessRef ref, const std::vector<DBusValue>& args) {
    const std::optional<Point> origin = OriginOf(c, ref, ArgUInt(args, 2));
    if (!origin) return AtspiReply({c.NullRef()});
    const Point screen = ScreenPoint(args, *origin);
    // A point on the object itself but on none of its children is the object's own: the
    // protocol asks for a child, so the object answers with none.
    const std::optional<AccessRef> found = c.Tree->ObjectAt(ref, screen);
    if (!found || *found == ref) return AtspiReply({c.NullRef()});
    return AtspiReply({c.Ref(*found)});
}

// The extents come in screen coordinates and only the position is shifted by the origin; the size
// is the same for every coordinate type.
DBusReply Extents(AtspiContext& c, AccessRef ref, const std::vector<DBusValue>& args) {
    const std::optional<Point> origin = OriginOf(c, ref, ArgUInt(args, 0));
    const Rect e = c.Tree->ScreenExtents(ref);
    // An unknown type and an object without any area are answered alike, with four times -1. The
    // size is what tells this apart from a real answer, as a position of -1 can occur.
    if (!origin || e.IsEmpty()) {
        return AtspiReply(
            {DBusStruct({DBusInt32(-1), DBusInt32(-1), DBusInt32(-1), DBusInt32(-1)})});
    }
    return AtspiReply({DBusStruct({DBusInt32(e.Left - origin->X), DBusInt32(e.Top - origin->Y),
                                   DBusInt32(e.Width()), DBusInt32(e.Height())})});
}

// Answers with two separate integers, where Extents answers with one struct. An object without
// area gives -1 for both.
DBusReply Position(AtspiContext& c, AccessRef ref, const std::vector<DBusValue>& args) {
    const std::optional<Point> origin = OriginOf(c, ref, ArgUInt(args, 0));
    const Rect e = c.Tree->ScreenExtents(ref);
    if (!origin || e.IsEmpty()) return AtspiReply({DBusInt32(-1), DBusInt32(-1)});
    return AtspiReply({DBusInt32(e.Left - origin->X), DBusInt32(e.Top - origin->Y)});
}

// No origin is involved, and an empty object gives the width and height of its empty rectangle,
// not the -1 that Extents uses.
DBusReply SizeReply(AtspiContext& c, AccessRef ref, const std::vector<DBusValue>&) {
    const Rect e = c.Tree->ScreenExtents(ref);
    return AtspiReply({DBusInt32(e.Width()), DBusInt32(e.Height())});
}

DBusReply Layer(AtspiContext& c, AccessRef ref, const std::vector<DBusValue>&) {
    const Control* control = c.Tree->ControlOf(ref);
    // Only the form itself is on the window layer; a part of a form, like any other control, is on
    // the widget layer.
    const bool window = control != nullptr && control->IsForm() && !ref.IsPart();
    return AtspiReply({DBusUInt32(window ? kLayerWindow : kLayerWidget)});
}

DBusReply Focus(AtspiContext& c, AccessRef ref, const std::vector<DBusValue>&) {
    return AtspiReply({DBusBoolean(GrabFocus(*c.Tree, ref))});
}

// Shared by the methods that would move, resize or scroll: the call is valid, so it is answered
// with false and not with an error.
DBusReply Refused(AtspiContext&, AccessRef, const std::vector<DBusValue>&) {
    return AtspiReply({DBusBoolean(false)});
}

}  // namespace

// The place of the coordinate type follows from the signature: argument 2 in "iiu", argument 0 in
// "u". A handler that reads another place than its signature gives would get the wrong value.
// There are no properties here, so a Get on this interface finds none.
const AtspiInterfaceTable& AtspiComponentTable() {
    static const AtspiInterfaceTable table{
        {
            {"Contains", {"iiu", Contains}},
            {"GetAccessibleAtPoint", {"iiu", AccessibleAtPoint}},
            {"GetExtents", {"u", Extents}},
            {"GetPosition", {"u", Position}},
            {"GetSize", {"", SizeReply}},
            {"GetLayer", {"", Layer}},
            {"GetMDIZOrder",
             {"", [](AtspiContext&, AccessRef,
                     const std::vector<DBusValue>&) { return AtspiReply({DBusInt16(0)}); }}},
            {"GrabFocus", {"", Focus}},
            {"GetAlpha",
             {"", [](AtspiContext&, AccessRef,
                     const std::vector<DBusValue>&) { return AtspiReply({DBusDouble(1.0)}); }}},
            // The program places its own windows and controls.
            {"SetExtents", {"iiiiu", Refused}},
            {"SetPosition", {"iiu", Refused}},
            {"SetSize", {"ii", Refused}},
            {"ScrollTo", {"u", Refused}},
            {"ScrollToPoint", {"uii", Refused}},
        },
        {},
    };
    return table;
}

}  // namespace host
