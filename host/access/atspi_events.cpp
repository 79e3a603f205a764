/*
 * Turns one change of a control into the AT-SPI signals that tell of it, in sending order.
 * ForChange first deals with creation, destruction and showing, which alter what is noted, then
 * drops changes of controls outside the tree, then builds the signals for what is left. The map
 * told_ holds the states and name last noted for a control's handle: Seed fills it, while
 * ChangedStates and ChangedName compare against it and update it. ForText uses no notes and builds
 * its one signal straight from its arguments.
 */
#include "host/access/atspi_events.h"

#include "host/access/atspi_protocol.h"
#include "host/gfx/utf8.h"
#include "host/ui/form.h"
#include "host/widgets/edit_box.h"
#include "host/widgets/list_box.h"

namespace host {
namespace {

// The part after the last dot becomes the class in AtspiListeners::EventName, so these three give
// "object", "window" and "focus".
constexpr std::string_view kObjectEvents = "org.a11y.atspi.Event.Object";
constexpr std::string_view kWindowEvents = "org.a11y.atspi.Event.Window";
constexpr std::string_view kFocusEvents = "org.a11y.atspi.Event.Focus";

// Row -1 stands for the control itself, as opposed to a row or the scroll bar of a list.
AccessRef RefOf(const Control& control) {
    return AccessRef{control.GetHandle(), -1};
}

// Where the control stands (or stood, just hidden) among its shown siblings.
std::int32_t PlaceAmongShown(Control& control) {
    std::int32_t place = 0;
    const auto count = [&](const auto& siblings) {
        for (const Control* sibling : siblings) {
            // This test comes before the one for visibility, so a control just hidden still gets
            // the place it had. With siblings A shown, B hidden and then the control, the answer
            // is 1; a control not among the siblings gives -1.
            if (sibling == &control) return place;
            if (sibling->Visible() && !sibling->IsDestroyed()) ++place;
        }
        return std::int32_t{-1};
    };
    // Forms have the application's other forms as siblings. Any other control must have a parent,
    // which is dereferenced here.
    if (control.IsForm()) return count(static_cast<Form&>(control).GetApplication().Forms());
    return count(control.Parent()->Children());
}

// The states a control's owner sets, which a state change may have moved.
constexpr std::pair<AccessState, std::string_view> kToldStates[] = {
    {AccessState::Checked, "checked"},     {AccessState::Pressed, "pressed"},
    {AccessState::Checkable, "checkable"}, {AccessState::Selected, "selected"},
    {AccessState::Default, "is-default"},
};

}  // namespace

DBusSignal AtspiEvents::Event(AccessRef ref, std::string_view interface, std::string_view member,
                              std::string_view detail, std::int32_t detail1, std::int32_t detail2,
                              DBusValue data) const {
    // The arguments keep one fixed order: detail, detail1, detail2, the data wrapped in a variant,
    // and an empty dictionary of properties.
    return DBusSignal{AtspiPathOf(ref),
                      std::string(interface),
                      std::string(member),
                      {DBusString(detail), DBusInt32(detail1), DBusInt32(detail2),
                       DBusVariant(std::move(data)), DBusArray("{sv}", {})}};
}

void AtspiEvents::StateChange(std::vector<DBusSignal>& out, AccessRef ref, std::string_view state,
                              bool on) const {
    out.push_back(Event(ref, kObjectEvents, "StateChanged", state, on ? 1 : 0, 0, DBusInt32(0)));
}

// The signal goes out from the parent's path, with the child's place as detail1 and a reference to
// the child as data. A form gets a second signal, a window event from its own path carrying its
// name.
void AtspiEvents::ChildrenChange(std::vector<DBusSignal>& out, Control& control, bool added) const {
    const AccessTree& tree = *context_->Tree;
    const AccessRef ref = RefOf(control);
    const std::optional<AccessRef> parent = tree.Parent(ref);
    if (!parent) return;
    out.push_back(Event(*parent, kObjectEvents, "ChildrenChanged", added ? "add" : "remove",
                        PlaceAmongShown(control), 0, context_->Ref(ref)));
    if (!control.IsForm()) return;
    const std::string name = Describe(tree, ref).Name;
    out.push_back(
        Event(ref, kWindowEvents, added ? "Create" : "Destroy", "", 0, 0, DBusString(name)));
}

// Replaces earlier notes with what the controls say now. Parts are passed over because told_ is
// keyed by the handle alone, so a row's note would overwrite that of its list.
void AtspiEvents::Seed(AccessRef root) {
    if (!root.IsApplication() && !root.IsPart()) {
        const AccessDescription d = Describe(*context_->Tree, root);
        told_[root.ControlHandle] = Told{d.States, d.Name};
    }
    for (const AccessRef child : context_->Tree->Children(root)) {
        if (!child.IsPart()) Seed(child);
    }
}

// A control never noted (made while hidden, say) is compared with what it says now, so its
// first change goes untold rather than told wrongly.
void AtspiEvents::ChangedStates(std::vector<DBusSignal>& out, Control& control) {
    const AccessStates now = Describe(*context_->Tree, RefOf(control)).States;
    const auto told = told_.try_emplace(control.GetHandle(), Told{now, {}}).first;
    for (const auto& [state, name] : kToldStates) {
        const auto bit = static_cast<std::size_t>(state);
        // Only the states in kToldStates are compared. A box that went from unchecked to checked
        // gives one "checked" signal with detail1 of 1.
        if (told->second.States.test(bit) != now.test(bit))
            StateChange(out, RefOf(control), name, now.test(bit));
    }
    // Stored after the loop, which still needs the old set.
    told->second.States = now;
}

void AtspiEvents::ChangedName(std::vector<DBusSignal>& out, Control& control) {
    std::string now = Describe(*context_->Tree, RefOf(control)).Name;
    const auto [told, fresh] = told_.try_emplace(control.GetHandle());
    // Unlike in ChangedStates, a control without a note has its name told at once; only a name
    // equal to an existing note is held back.
    if (!fresh && told->second.Name == now) return;
    out.push_back(Event(RefOf(control), kObjectEvents, "PropertyChange", "accessible-name", 0, 0,
                        DBusString(now)));
    told->second.Name = std::move(now);
}

std::vector<DBusSignal> AtspiEvents::ForChange(Control& control, AccessChange change) {
    std::vector<DBusSignal> out;
    const AccessRef ref = RefOf(control);
    // Forms count as in the tree whatever their index; other controls must be found under their
    // parent.
    const bool inTree = control.IsForm() || context_->Tree->IndexInParent(ref) >= 0;
    switch (change) {
        case AccessChange::Created:
            // A control created hidden is not announced; its Shown change does that later.
            if (!control.Visible()) break;
            ChildrenChange(out, control, true);
            Seed(ref);
            return out;
        case AccessChange::Destroyed:
            if (control.Visible()) ChildrenChange(out, control, false);
            // Sent for hidden controls too. The early return skips the tree check below, and
            // erasing the note keeps it from outliving the control.
            StateChange(out, ref, "defunct", true);
            told_.erase(control.GetHandle());
            return out;
        case AccessChange::Shown:
            // Changes made while the control was out of the tree were not told, so the notes are
            // refreshed here; otherwise the next state change would report old differences as new.
            Seed(ref);
            break;
        default:
            break;
    }
    // A control not yet in the tree (its constructor setting its caption) or hidden from it has
    // nothing to tell; a client will read it whole when it comes.
    if (!inTree && change != AccessChange::Hidden) return out;
    switch (change) {
        case AccessChange::Shown:
        case AccessChange::Hidden: {
            const bool shown = change == AccessChange::Shown;
            StateChange(out, ref, "showing", shown);
            StateChange(out, ref, "visible", shown);
            ChildrenChange(out, control, shown);
            break;
        }
        case AccessChange::Name:
            ChangedName(out, control);
            break;
        case AccessChange::Description:
            // No note is kept of descriptions, so each such change is told without comparison.
            out.push_back(Event(ref, kObjectEvents, "PropertyChange", "accessible-description", 0,
                                0, DBusString(control.AccessibleDescription())));
            break;
        case AccessChange::States:
            ChangedStates(out, control);
            break;
        case AccessChange::Enabled: {
            const bool enabled = control.IsForm() ? control.Enabled() : control.EnabledInForm();
            StateChange(out, ref, "enabled", enabled);
            StateChange(out, ref, "sensitive", enabled);
            break;
        }
        case AccessChange::Focused:
            // Focus is told in two forms, so that listeners to "object:state-changed:focused" and
            // listeners to "focus:" are both served.
            StateChange(out, ref, "focused", true);
            out.push_back(Event(ref, kFocusEvents, "Focus", "", 0, 0, DBusInt32(0)));
            break;
        case AccessChange::Unfocused:
            StateChange(out, ref, "focused", false);
            break;
        case AccessChange::Value: {
            const std::optional<AccessValue> value = Describe(*context_->Tree, ref).Value;
            // A control whose description holds no value sends nothing.
            if (value) {
                out.push_back(Event(ref, kObjectEvents, "PropertyChange", "accessible-value", 0, 0,
                                    DBusDouble(value->Current)));
            }
            break;
        }
        case AccessChange::Caret:
            if (const auto* box = dynamic_cast<const EditBox*>(&control)) {
                out.push_back(Event(ref, kObjectEvents, "TextCaretMoved", "",
                                    static_cast<std::int32_t>(box->Model().Caret()), 0,
                                    DBusInt32(0)));
            }
            break;
        case AccessChange::Selection:
            out.push_back(Event(ref, kObjectEvents, "SelectionChanged", "", 0, 0, DBusInt32(0)));
            break;
        case AccessChange::Scrolled:
            if (const auto* list = dynamic_cast<const ListBox*>(&control);
                list != nullptr && list->ScrollBarShown()) {
                // The signal comes from the scroll bar's path, not the list's. For a list with
                // handle 12 scrolled to top index 5, the path ends in "12_s" and the value is 5.0.
                out.push_back(Event({control.GetHandle(), AccessRef::kScrollBar}, kObjectEvents,
                                    "PropertyChange", "accessible-value", 0, 0,
                                    DBusDouble(list->TopIndex())));
            }
            break;
        case AccessChange::Activated:
        case AccessChange::Deactivated: {
            const bool active = change == AccessChange::Activated;
            out.push_back(Event(ref, kWindowEvents, active ? "Activate" : "Deactivate", "", 0, 0,
                                DBusString(Describe(*context_->Tree, ref).Name)));
            StateChange(out, ref, "active", active);
            break;
        }
        // A control created hidden may end up here with nothing to send, and Destroyed has already
        // returned above. Text changes need the offset and the text itself, which only ForText is
        // given.
        case AccessChange::Created:
        case AccessChange::Destroyed:
        case AccessChange::Text:
        case AccessChange::Children:
        case AccessChange::COUNT:
            break;
    }
    return out;
}

std::vector<DBusSignal> AtspiEvents::ForText(Control& control, bool inserted, std::size_t offset,
                                             std::u32string_view text) {
    // Offset and length count code points, not UTF-8 bytes: inserting "é" at offset 3 gives 3 and
    // 1, though the encoded text is two bytes long.
    return {Event(RefOf(control), kObjectEvents, "TextChanged", inserted ? "insert" : "delete",
                  static_cast<std::int32_t>(offset), static_cast<std::int32_t>(text.size()),
                  DBusString(EncodeUtf8(text)))};
}

}  // namespace host
