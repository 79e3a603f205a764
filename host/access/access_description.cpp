/*
 * Builds the accessibility description of one object, read afresh from its control on every call.
 * Describe resolves the reference through the tree, then takes one of four paths: the application,
 * a list's scroll bar, a list row or a whole control. On the control path the role is settled
 * first, because the name, the states and the interfaces depend on it, and the interfaces come
 * last, because they follow from the value and actions found. Traits given by a control's owner
 * replace the built-in role, value and actions, but can only add to the states.
 */
#include "host/access/access_description.h"

#include "host/gfx/text_flags.h"
#include "host/gfx/utf8.h"
#include "host/ui/form.h"
#include "host/ui/window_api.h"
#include "host/widgets/edit_box.h"
#include "host/widgets/label.h"
#include "host/widgets/list_box.h"
#include "host/widgets/panel.h"
#include "host/widgets/push_button.h"

namespace host {
namespace {

// The form test comes first, and each cast also matches classes derived from the one named. A
// control of none of these classes counts as a panel only when it has children.
AccessRole HostRole(const Control& control) {
    if (control.IsForm()) return AccessRole::Frame;
    if (dynamic_cast<const Label*>(&control) != nullptr) return AccessRole::Label;
    if (dynamic_cast<const PushButton*>(&control) != nullptr) return AccessRole::PushButton;
    if (dynamic_cast<const EditBox*>(&control) != nullptr) return AccessRole::Entry;
    if (dynamic_cast<const ListBox*>(&control) != nullptr) return AccessRole::List;
    if (dynamic_cast<const Panel*>(&control) != nullptr) return AccessRole::Panel;
    return control.Children().empty() ? AccessRole::Filler : AccessRole::Panel;
}

AccessRole ControlRole(const Control& control) {
    if (const AccessibleTraits* traits = control.GetAccessibleTraits())
        return traits->Role(control);
    return HostRole(control);
}

// ControlName tests the same two roles; a role added here alone would gain the label relation but
// still be named by its own caption.
bool NamedByLabel(AccessRole role) {
    return role == AccessRole::Entry || role == AccessRole::List;
}

// The label just before a control among its siblings, when the control is one a label names.
Control* LabelOf(const Control& control) {
    // A form is turned away before Parent() is dereferenced below.
    if (control.IsForm() || !NamedByLabel(ControlRole(control))) return nullptr;
    const std::vector<Control*>& siblings = control.Parent()->Children();
    // Starts at 1 because the first child has nothing before it. The label must be the direct
    // neighbour: in label, button, edit box, the edit box gets no label.
    for (std::size_t i = 1; i < siblings.size(); ++i) {
        if (siblings[i] == &control && ControlRole(*siblings[i - 1]) == AccessRole::Label) {
            return siblings[i - 1];
        }
    }
    return nullptr;
}

// The control a label names (the one just after it), if any.
Control* LabelledBy(const Control& label) {
    if (label.IsForm()) return nullptr;
    const std::vector<Control*>& siblings = label.Parent()->Children();
    // Writing the bound as i + 1 avoids wrapping below zero on an empty list and leaves the last
    // sibling without a follower.
    for (std::size_t i = 0; i + 1 < siblings.size(); ++i) {
        if (siblings[i] == &label) {
            // Asking LabelOf about the follower keeps the two directions in agreement. It also
            // rejects a control that is no label itself, so Relations may pass in any control.
            return LabelOf(*siblings[i + 1]) == &label ? siblings[i + 1] : nullptr;
        }
    }
    return nullptr;
}

// A label drawn without prefix handling shows its & as they are, and reads as it shows.
bool ShowsMarks(const Control& control) {
    const Label* label = dynamic_cast<const Label*>(&control);
    return label != nullptr && (label->TextFlags() & DT_NOPREFIX) != 0;
}

// A name set by the program wins and leaves mnemonic untouched, so the caller must zero it
// beforehand; such a control gets no key binding even if its caption has a mark. An edit box or
// list takes both name and mnemonic from its label: after a label "&Name" it is called "Name" with
// mnemonic N. Without a label its name is empty, whatever its caption.
std::string ControlName(const Control& control, AccessRole role, char32_t* mnemonic) {
    if (!control.AccessibleName().empty()) return control.AccessibleName();
    if (role == AccessRole::Entry || role == AccessRole::List) {
        const Control* label = LabelOf(control);
        return label != nullptr ? ControlName(*label, AccessRole::Label, mnemonic) : std::string{};
    }
    if (ShowsMarks(control)) return control.Caption();
    return WithoutMarks(control.Caption(), mnemonic);
}

std::string KeyBinding(char32_t mnemonic) {
    if (mnemonic == 0) return {};
    // Only ASCII capitals are lowered, so S gives "<Alt>s"; other characters pass through as they
    // are.
    const char32_t lower = mnemonic >= U'A' && mnemonic <= U'Z' ? mnemonic - U'A' + U'a' : mnemonic;
    return "<Alt>" + EncodeUtf8(std::u32string(1, lower));
}

// With on false the bit is left as it was, not cleared, so a later call cannot withdraw a state
// set earlier.
void SetState(AccessStates& states, AccessState state, bool on = true) {
    if (on) states.set(static_cast<std::size_t>(state));
}

void AddTraitStates(AccessStates& states, std::uint32_t bits) {
    static constexpr struct {
        std::uint32_t Bit;
        AccessState State;
    } kBits[] = {
        {kAccessChecked, AccessState::Checked},       {kAccessPressed, AccessState::Pressed},
        {kAccessCheckable, AccessState::Checkable},   {kAccessDefault, AccessState::Default},
        {kAccessModal, AccessState::Modal},           {kAccessEditable, AccessState::Editable},
        {kAccessSelectable, AccessState::Selectable}, {kAccessSelected, AccessState::Selected},
        {kAccessHorizontal, AccessState::Horizontal}, {kAccessVertical, AccessState::Vertical},
        {kAccessFocusable, AccessState::Focusable},   {kAccessSingleLine, AccessState::SingleLine},
    };
    for (const auto& entry : kBits) SetState(states, entry.State, (bits & entry.Bit) != 0);
}

AccessStates ControlStates(const Control& control, AccessRole role) {
    AccessStates states;
    // The showing and default states are read through this pointer, so the control must belong to
    // a form.
    const Control* form = const_cast<Control&>(control).GetForm();
    const bool enabled = control.IsForm() ? control.Enabled() : control.EnabledInForm();
    SetState(states, AccessState::Enabled, enabled);
    SetState(states, AccessState::Sensitive, enabled);
    SetState(states, AccessState::Visible, control.Visible());
    // Visible is the control's own flag, while Showing also needs the form to be visible: a
    // visible button on a hidden form is Visible but not Showing.
    SetState(states, AccessState::Showing,
             form->Visible() && (control.IsForm() || control.VisibleInForm()));
    SetState(states, AccessState::Focusable, control.TabStop() && enabled);
    SetState(states, AccessState::Focused, control.Focused());
    if (control.IsForm()) {
        const Form& asForm = static_cast<const Form&>(control);
        SetState(states, AccessState::Active, asForm.GetApplication().ActiveForm() == &asForm);
    }
    // Goes by role, not class, so a control that traits present as a button can be the default
    // too. ToggleButton comes only from traits, as HostRole does not return it.
    if (role == AccessRole::PushButton || role == AccessRole::ToggleButton) {
        const Form* asForm = static_cast<const Form*>(form);
        SetState(states, AccessState::Default, asForm->DefaultButton() == &control);
    }
    if (const auto* button = dynamic_cast<const PushButton*>(&control)) {
        SetState(states, AccessState::Pressed, button->Pressed());
    }
    if (role == AccessRole::Entry) {
        SetState(states, AccessState::Editable);
        SetState(states, AccessState::SingleLine);
    }
    if (const AccessibleTraits* traits = control.GetAccessibleTraits()) {
        AddTraitStates(states, traits->States(control));
    }
    return states;
}

// Expects the actions and value in d to be filled in already. A value counts by being present, so
// one that stands at zero still brings the Value interface.
AccessInterfaces Interfaces(AccessRole role, const AccessDescription& d) {
    AccessInterfaces interfaces;
    interfaces.set(static_cast<std::size_t>(AccessInterface::Accessible));
    interfaces.set(static_cast<std::size_t>(AccessInterface::Component));
    if (!d.Actions.empty()) interfaces.set(static_cast<std::size_t>(AccessInterface::Action));
    if (d.Value) interfaces.set(static_cast<std::size_t>(AccessInterface::Value));
    if (role == AccessRole::Label || role == AccessRole::Entry) {
        interfaces.set(static_cast<std::size_t>(AccessInterface::Text));
    }
    if (role == AccessRole::Entry)
        interfaces.set(static_cast<std::size_t>(AccessInterface::EditableText));
    if (role == AccessRole::List)
        interfaces.set(static_cast<std::size_t>(AccessInterface::Selection));
    return interfaces;
}

// The row must be an existing index, as it subscripts the items directly.
AccessDescription DescribeRow(const ListBox& list, std::int32_t row) {
    AccessDescription d;
    d.Role = AccessRole::ListItem;
    d.Name = list.Items()[static_cast<std::size_t>(row)];
    // The upper bound is exclusive: with top index 5 and 4 visible rows, rows 5 to 8 are showing
    // and row 9 is not.
    const bool showing = list.VisibleInForm() && row >= list.TopIndex() &&
                         row < list.TopIndex() + list.VisibleRows();
    SetState(d.States, AccessState::Enabled, list.EnabledInForm());
    SetState(d.States, AccessState::Sensitive, list.EnabledInForm());
    SetState(d.States, AccessState::Visible);
    SetState(d.States, AccessState::Showing, showing);
    SetState(d.States, AccessState::Selectable);
    SetState(d.States, AccessState::Selected, list.Selected() == row);
    d.Interfaces.set(static_cast<std::size_t>(AccessInterface::Accessible));
    d.Interfaces.set(static_cast<std::size_t>(AccessInterface::Component));
    return d;
}

// The list's scroll bar: its value is the first row shown, which a client may set.
AccessDescription DescribeScrollBar(const ListBox& list) {
    AccessDescription d;
    d.Role = AccessRole::ScrollBar;
    SetState(d.States, AccessState::Enabled, list.EnabledInForm());
    SetState(d.States, AccessState::Sensitive, list.EnabledInForm());
    SetState(d.States, AccessState::Visible);
    SetState(d.States, AccessState::Showing, list.VisibleInForm());
    SetState(d.States, AccessState::Vertical);
    // The value counts rows, running from 0 to the highest top index.
    d.Value = AccessValue{0, static_cast<double>(list.MaxTop()),
                          static_cast<double>(list.TopIndex()), 1, true};
    d.Interfaces.set(static_cast<std::size_t>(AccessInterface::Accessible));
    d.Interfaces.set(static_cast<std::size_t>(AccessInterface::Component));
    d.Interfaces.set(static_cast<std::size_t>(AccessInterface::Value));
    return d;
}

std::vector<AccessRelation> Relations(const Control& control) {
    std::vector<AccessRelation> relations;
    // The relation is reported even when the control has a name of its own and does not use the
    // label's. The -1 points at the control itself, since rows count from 0.
    if (const Control* label = LabelOf(control)) {
        relations.push_back({AccessRelationType::LabelledBy, {{label->GetHandle(), -1}}});
    }
    if (const Control* named = LabelledBy(control)) {
        relations.push_back({AccessRelationType::LabelFor, {{named->GetHandle(), -1}}});
    }
    if (const AccessibleTraits* traits = control.GetAccessibleTraits()) {
        AccessRelation group{AccessRelationType::MemberOf, {}};
        for (const Handle member : traits->Group(control)) group.Targets.push_back({member, -1});
        // An empty group is dropped, so a control that belongs to none reports no MemberOf
        // relation.
        if (!group.Targets.empty()) relations.push_back(std::move(group));
    }
    return relations;
}

}  // namespace

// "S&ave && E&xit" reads as "Save & Exit" with mnemonic a: the first mark sets it, the pair gives
// one "&", and the mark before x is removed without replacing it. Scanning by bytes is sound
// because "&" never occurs inside a multi-byte UTF-8 character.
std::string WithoutMarks(std::string_view caption, char32_t* mnemonic) {
    if (mnemonic != nullptr) *mnemonic = 0;
    std::string text;
    text.reserve(caption.size());
    bool found = false;
    for (std::size_t at = 0; at < caption.size(); ++at) {
        if (caption[at] != '&') {
            text += caption[at];
            continue;
        }
        if (at + 1 >= caption.size()) break;  // a mark with nothing after it marks nothing
        if (caption[at + 1] == '&') {
            text += '&';
            // Steps over the second "&", which would otherwise be taken for a mark on the
            // character after it.
            ++at;
            continue;
        }
        if (!found && mnemonic != nullptr) {
            // Four bytes hold the longest UTF-8 character, and substr stops at the caption's end;
            // only the first decoded character is used. The position is not advanced, so the next
            // turns of the loop still copy the marked character into the text.
            const std::u32string next = DecodeUtf8(caption.substr(at + 1, 4));
            *mnemonic = next.empty() ? 0 : next.front();
            found = true;
        }
    }
    return text;
}

// Tests the kinds of reference in the same order as Describe, so that both give the same role.
AccessRole RoleOf(const AccessTree& tree, AccessRef ref) {
    if (ref.IsApplication()) return AccessRole::Unknown;
    const Control* control = tree.ControlOf(ref);
    if (control == nullptr) return AccessRole::Unknown;
    if (ref.Row == AccessRef::kScrollBar) return AccessRole::ScrollBar;
    return ref.Row >= 0 ? AccessRole::ListItem : ControlRole(*control);
}

AccessDescription Describe(const AccessTree& tree, AccessRef ref) {
    AccessDescription d;
    if (ref.IsApplication()) {
        d.Name = tree.App().Caption();
        d.Interfaces.set(static_cast<std::size_t>(AccessInterface::Accessible));
        d.Interfaces.set(static_cast<std::size_t>(AccessInterface::Application));
        return d;
    }
    Control* control = tree.ControlOf(ref);
    if (control == nullptr) return d;
    // The casts here and for rows are unchecked, so a scroll bar or row reference must belong to a
    // list box.
    if (ref.Row == AccessRef::kScrollBar)
        return DescribeScrollBar(*static_cast<const ListBox*>(control));
    if (ref.Row >= 0) return DescribeRow(*static_cast<const ListBox*>(control), ref.Row);
    d.Role = ControlRole(*control);
    // Must start at 0, which KeyBinding reads as no mnemonic, because ControlName may return
    // without writing it.
    char32_t mnemonic = 0;
    d.Name = ControlName(*control, d.Role, &mnemonic);
    d.KeyBinding = KeyBinding(mnemonic);
    d.Description = control->AccessibleDescription();
    d.States = ControlStates(*control, d.Role);
    // Having traits at all turns off the built-in "click", even for a push button; its actions are
    // then exactly those the traits list.
    if (const AccessibleTraits* traits = control->GetAccessibleTraits()) {
        d.Value = traits->Value(*control);
        d.Actions = traits->Actions(*control);
    } else if (d.Role == AccessRole::PushButton) {
        d.Actions = {"click"};
    }
    d.Relations = Relations(*control);
    // Must follow the value and actions, or their interfaces would be missing.
    d.Interfaces = Interfaces(d.Role, d);
    return d;
}

}  // namespace host
