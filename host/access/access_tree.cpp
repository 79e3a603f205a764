#include "host/access/access_tree.h"

#include <algorithm>

#include "host/ui/form.h"
#include "host/ui/window_api.h"
#include "host/widgets/list_box.h"

namespace host {
namespace {

const ListBox* AsList(const Control* control) {
    return dynamic_cast<const ListBox*>(control);
}

bool Shown(const Control& control) {
    return !control.IsDestroyed() && control.Visible();
}

// A shown row's place in the list's client area; rows scrolled out of view lie above or below.
Rect RowRectInClient(const ListBox& list, std::int32_t row) {
    const Rect client = list.ClientRect();
    const std::int32_t top = client.Top + (row - list.TopIndex()) * list.ItemHeight();
    return Rect{client.Left, top, client.Right, top + list.ItemHeight()};
}

}  // namespace

Control* AccessTree::ControlOf(AccessRef ref) const {
    if (ref.IsApplication()) return nullptr;
    Control* control = ControlFromHandle(ref.ControlHandle);
    if (control == nullptr || control->IsDestroyed()) return nullptr;
    if (!ref.IsPart()) return control;
    const ListBox* list = AsList(control);
    if (list == nullptr) return nullptr;
    if (ref.Row == AccessRef::kScrollBar) return list->ScrollBarShown() ? control : nullptr;
    return ref.Row >= 0 && ref.Row < list->Count() ? control : nullptr;
}

std::optional<AccessRef> AccessTree::Parent(AccessRef ref) const {
    const Control* control = ControlOf(ref);
    if (control == nullptr) return std::nullopt;
    if (ref.IsPart()) return AccessRef{ref.ControlHandle, -1};
    if (control->IsForm()) return AccessRef{};
    return AccessRef{control->Parent()->GetHandle(), -1};
}

std::vector<AccessRef> AccessTree::Children(AccessRef ref) const {
    std::vector<AccessRef> children;
    if (ref.IsApplication()) {
        for (const Form* form : app_->Forms()) {
            if (Shown(*form)) children.push_back({form->GetHandle(), -1});
        }
        return children;
    }
    const Control* control = ControlOf(ref);
    if (control == nullptr || ref.IsPart()) return children;
    if (const ListBox* list = AsList(control)) {
        for (std::int32_t row = 0; row < list->Count(); ++row) {
            children.push_back({ref.ControlHandle, row});
        }
        if (list->ScrollBarShown()) children.push_back({ref.ControlHandle, AccessRef::kScrollBar});
        return children;
    }
    for (const Control* child : control->Children()) {
        if (Shown(*child)) children.push_back({child->GetHandle(), -1});
    }
    return children;
}

std::int32_t AccessTree::IndexInParent(AccessRef ref) const {
    const std::optional<AccessRef> parent = Parent(ref);
    if (!parent) return -1;
    if (ref.Row == AccessRef::kScrollBar) return AsList(ControlOf(ref))->Count();
    if (ref.Row >= 0) return ref.Row;
    const std::vector<AccessRef> siblings = Children(*parent);
    const auto at = std::find(siblings.begin(), siblings.end(), ref);
    return at == siblings.end() ? -1 : static_cast<std::int32_t>(at - siblings.begin());
}

Rect AccessTree::ScreenExtents(AccessRef ref) const {
    Control* control = ControlOf(ref);
    if (control == nullptr) return Rect{};
    Form& form = *control->GetForm();
    if (!Shown(form) || (!control->IsForm() && !control->VisibleInForm())) return Rect{};
    Rect inForm =
        control->IsForm() ? RectOfSize(form.Width(), form.Height()) : control->WindowRectInForm();
    if (ref.IsPart()) {
        const ListBox& list = *AsList(control);
        const Point origin = control->ClientOriginInForm();
        const Rect part = ref.Row == AccessRef::kScrollBar ? list.ScrollBarArea()
                                                           : RowRectInClient(list, ref.Row);
        inForm = OffsetRect(part, origin.X, origin.Y);
    }
    return Screen().ToDevice(OffsetRect(inForm, form.Left(), form.Top()));
}

std::optional<AccessRef> AccessTree::ObjectAt(AccessRef within, Point screen) const {
    if (!within.IsApplication()) {
        const Rect extents = ScreenExtents(within);
        if (!extents.Contains(screen.X, screen.Y)) return std::nullopt;
    }
    // The newest child on top wins, as painting puts it there.
    const std::vector<AccessRef> children = Children(within);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (std::optional<AccessRef> found = ObjectAt(*child, screen)) return found;
    }
    if (within.IsApplication()) return std::nullopt;
    return within;
}

}  // namespace host
