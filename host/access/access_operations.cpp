#include "host/access/access_operations.h"

#include <cmath>

#include "host/access/access_description.h"
#include "host/ui/form.h"
#include "host/widgets/list_box.h"
#include "host/widgets/push_button.h"

namespace host {
namespace {

ListBox* ListOf(const AccessTree& tree, AccessRef ref) {
    if (ref.IsPart()) return nullptr;
    return dynamic_cast<ListBox*>(tree.ControlOf(ref));
}

}  // namespace

bool DoAction(const AccessTree& tree, AccessRef ref, std::int32_t index) {
    Control* control = tree.ControlOf(ref);
    if (control == nullptr || ref.IsPart() || index < 0) return false;
    if (const AccessibleTraits* traits = control->GetAccessibleTraits()) {
        if (static_cast<std::size_t>(index) >= traits->Actions(*control).size()) return false;
        return traits->DoAction(*control, static_cast<std::size_t>(index));
    }
    if (index == 0 && dynamic_cast<PushButton*>(control) != nullptr) return PressAsSpace(*control);
    return false;
}

bool SetValue(const AccessTree& tree, AccessRef ref, double value) {
    Control* control = tree.ControlOf(ref);
    if (control == nullptr || !std::isfinite(value)) return false;
    if (ref.Row == AccessRef::kScrollBar) {
        auto* list = static_cast<ListBox*>(control);
        if (value < 0 || value > list->MaxTop()) return false;
        list->SetTopIndex(static_cast<std::int32_t>(value + 0.5));
        return true;
    }
    if (ref.IsPart()) return false;
    const AccessibleTraits* traits = control->GetAccessibleTraits();
    if (traits == nullptr) return false;
    const std::optional<AccessValue> range = traits->Value(*control);
    if (!range || !range->Settable || value < range->Minimum || value > range->Maximum)
        return false;
    return traits->SetValue(*control, value);
}

bool GrabFocus(const AccessTree& tree, AccessRef ref) {
    Control* control = tree.ControlOf(ref);
    if (control == nullptr || ref.IsPart()) return false;
    if (control->IsForm()) {
        Form& form = static_cast<Form&>(*control);
        if (!form.Visible()) return false;
        form.BringToFront();
        return true;
    }
    control->SetFocus();
    if (!control->Focused()) return false;
    control->GetForm()->BringToFront();
    return true;
}

std::int32_t SelectedCount(const AccessTree& tree, AccessRef list) {
    const ListBox* box = ListOf(tree, list);
    return box != nullptr && box->Selected() >= 0 ? 1 : 0;
}

std::optional<AccessRef> SelectedChild(const AccessTree& tree, AccessRef list, std::int32_t nth) {
    const ListBox* box = ListOf(tree, list);
    if (box == nullptr || nth != 0 || box->Selected() < 0) return std::nullopt;
    return AccessRef{list.ControlHandle, box->Selected()};
}

bool SelectChild(const AccessTree& tree, AccessRef list, std::int32_t index) {
    ListBox* box = ListOf(tree, list);
    if (box == nullptr || index < 0 || index >= box->Count() || !box->EnabledInForm()) return false;
    const Handle self = box->GetHandle();
    const std::int32_t before = box->Selected();
    box->SetSelected(index);
    if (box->Selected() != before && box->OnSelect && tree.ControlOf({self, -1}) == box) {
        box->OnSelect(*box);
    }
    return true;
}

bool DeselectChild(const AccessTree& tree, AccessRef list, std::int32_t index) {
    ListBox* box = ListOf(tree, list);
    if (box == nullptr || index < 0 || index != box->Selected()) return false;
    box->SetSelected(-1);
    return true;
}

bool IsChildSelected(const AccessTree& tree, AccessRef list, std::int32_t index) {
    const ListBox* box = ListOf(tree, list);
    return box != nullptr && index >= 0 && index == box->Selected();
}

bool ClearSelection(const AccessTree& tree, AccessRef list) {
    ListBox* box = ListOf(tree, list);
    if (box == nullptr) return false;
    box->SetSelected(-1);
    return true;
}

}  // namespace host
