#include <algorithm>

#include "host/ui/control.h"

namespace host {
namespace {

bool InGroup(Align align, int group) {
    switch (group) {
        case 0:
            return align == Align::Top || align == Align::Bottom;
        case 1:
            return align == Align::Left || align == Align::Right;
        default:
            return align == Align::Client;
    }
}

// Takes the child's place from the free area and returns the rectangle it gets.
Rect Place(Rect& free, Align align, const Control& child, std::int32_t gap) {
    const std::int32_t freeWidth = std::max(0, free.Width());
    const std::int32_t freeHeight = std::max(0, free.Height());
    Rect placed{};
    switch (align) {
        case Align::Top:
            placed = Rect{free.Left, free.Top, free.Left + freeWidth, free.Top + child.Height()};
            free.Top = placed.Bottom + gap;
            break;
        case Align::Bottom:
            placed =
                Rect{free.Left, free.Bottom - child.Height(), free.Left + freeWidth, free.Bottom};
            free.Bottom = placed.Top - gap;
            break;
        case Align::Left:
            placed = Rect{free.Left, free.Top, free.Left + child.Width(), free.Top + freeHeight};
            free.Left = placed.Right + gap;
            break;
        case Align::Right:
            placed = Rect{free.Right - child.Width(), free.Top, free.Right, free.Top + freeHeight};
            free.Right = placed.Left - gap;
            break;
        default:
            placed = Rect{free.Left, free.Top, free.Left + freeWidth, free.Top + freeHeight};
            break;
    }
    return placed;
}

}  // namespace

// Top and bottom children first, then left and right, then the client ones, each group in
// creation order; the child spacing is both the margin round the free area and the gap
// between neighbours. Hidden children take no room.
void Control::AlignChildren() {
    if (aligning_ || destroyed_) return;
    aligning_ = true;
    Rect free = InflateRect(ClientRect(), -childSpacing_, -childSpacing_);
    const std::vector<Control*> children = childList_;
    for (int group = 0; group < 3; ++group) {
        for (Control* child : children) {
            if (child->destroyed_ || !child->Visible() || !InGroup(child->align_, group)) continue;
            child->SetBounds(Place(free, child->align_, *child, childSpacing_));
        }
    }
    aligning_ = false;
}

void Control::RealignParent() {
    if (parent_ != nullptr && align_ != Align::None && !parent_->aligning_) {
        parent_->AlignChildren();
    }
}

void Control::SetAlign(Align align) {
    if (align == align_) return;
    const bool wasAligned = align_ != Align::None;
    align_ = align;
    if (parent_ == nullptr) return;
    if (align_ != Align::None) {
        RealignParent();
    } else if (wasAligned) {
        parent_->AlignChildren();
    }
    AutoSizeNow();
}

void Control::SetChildSpacing(std::int32_t spacing) {
    if (spacing == childSpacing_) return;
    childSpacing_ = spacing;
    AlignChildren();
}

}  // namespace host
