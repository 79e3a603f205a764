#pragma once
// What a control tells assistive technology about itself, and how the window system reports
// that something it told has changed.
//
// The accessibility tree (host/access) is read from the window tree when a client asks; nothing
// is kept beside it. What the window system knows (caption, enabled, visible, focus, bounds,
// checked) it reports itself. What only the control's owner knows (a toggle button's role, a
// progress bar's value, the actions of an owner-drawn button) comes from an AccessibleTraits the
// owner hangs on the control (Control::SetAccessibleTraits).
//
// Changes go to one AccessObserver, set on the application while a bridge is connected; with
// none set, NotifyAccess is one pointer test, so nothing is paid when nobody listens.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/gfx/public_api.h"
#include "host/ui/messages.h"

ZOVA_PUBLIC_BEGIN

namespace host {

class Control;

// The roles the host and its controls take. The bridge maps each to its protocol's number.
enum class AccessRole : std::uint8_t {
    Unknown,
    Frame,   // a form
    Dialog,  // a modal dialog's form
    Alert,   // a message box's form
    PushButton,
    ToggleButton,  // a button that stays down
    CheckBox,
    RadioButton,
    ProgressBar,
    Panel,
    SplitPane,  // a bar that resizes its neighbours
    Label,
    Entry,  // a single-line edit box
    List,
    ListItem,
    ScrollBar,
    Filler,  // a plain control with nothing to say
    COUNT
};

// States beyond the ones the host derives from the window tree (enabled, visible, showing,
// focusable, focused), as bits.
enum AccessStateBit : std::uint32_t {
    kAccessChecked = 1u << 0,
    kAccessPressed = 1u << 1,
    kAccessCheckable = 1u << 2,
    kAccessDefault = 1u << 3,  // the button Enter presses
    kAccessModal = 1u << 4,
    kAccessEditable = 1u << 5,
    kAccessSelectable = 1u << 6,
    kAccessSelected = 1u << 7,
    kAccessHorizontal = 1u << 8,
    kAccessVertical = 1u << 9,
    kAccessFocusable = 1u << 10,  // focusable although not a tab stop
    kAccessSingleLine = 1u << 11,
};

// A value with a range: a progress bar's position, a splitter's place.
struct AccessValue {
    double Minimum = 0;     // the lowest value it takes
    double Maximum = 0;     // the highest
    double Current = 0;     // where it is now
    double Increment = 1;   // the smallest step it moves by
    bool Settable = false;  // whether a client may set it (SetValue)
};

// What the owner of a control adds to what the host knows. One object may serve many controls:
// every call names the control it is asked about. The defaults add nothing.
class AccessibleTraits {
  public:
    virtual ~AccessibleTraits() = default;

    // What kind of object the control is.
    virtual AccessRole Role(const Control& control) const = 0;
    // AccessStateBit bits.
    virtual std::uint32_t States(const Control&) const { return 0; }
    virtual std::optional<AccessValue> Value(const Control&) const { return std::nullopt; }
    // Moves the value as a user would; false when it cannot be set or value is out of range.
    virtual bool SetValue(Control&, double) const { return false; }
    // Names of the actions ("click", "press", "toggle"), in a fixed order for the control.
    virtual std::vector<std::string> Actions(const Control&) const { return {}; }
    // Runs the action of that index the way the user's key would; false when there is none. The
    // control may be destroyed by it.
    virtual bool DoAction(Control&, std::size_t) const { return false; }
    // The controls of the group this control belongs to (itself included), none when none.
    virtual std::vector<Handle> Group(const Control&) const { return {}; }
};

// The press a user makes with Space on a control (key down, then key up), so an action asked for
// by assistive technology runs through the same code as the key: fades, groups and clicks alike.
// False, with nothing sent, for a control that is hidden or disabled in its form. The control
// may be destroyed by it.
bool PressAsSpace(Control& control);

// Traits that give a role and fixed states and nothing else (a dialog's form: Dialog, modal).
std::shared_ptr<const AccessibleTraits> MakeRoleTraits(AccessRole role, std::uint32_t states = 0);

// What changed about a control, for the observer.
enum class AccessChange : std::uint8_t {
    Created,    // a new child in the tree
    Destroyed,  // leaving the tree (still resolvable)
    Shown,      // became visible
    Hidden,
    Name,  // caption or accessible name
    Description,
    States,  // checked, pressed or another bit of AccessibleTraits::States
    Enabled,
    Focused,    // took the focus
    Unfocused,  // lost it
    Value,
    Text,       // an edit box's text
    Caret,      // an edit box's caret or selection
    Selection,  // a list box's selected row
    Children,   // children that are not controls (a list box's rows) changed
    Scrolled,   // a list box's first shown row (its scroll bar's value)
    Activated,  // a form became the active window
    Deactivated,
    COUNT
};

// Told of every change the tree's clients may want to hear of; the bridge is one.
class AccessObserver {
  public:
    virtual ~AccessObserver() = default;
    // Something about control changed, as change says.
    virtual void ControlChanged(Control& control, AccessChange change) = 0;
    // Text left (inserted false) or came into a control's text at offset, in code points.
    virtual void TextChanged(Control& control, bool inserted, std::size_t offset,
                             std::u32string_view text) = 0;
};

// Tells the application's observer, if there is one.
void NotifyAccess(Control& control, AccessChange change);
// Tells the observer what part of before was replaced by what part of after (the text between
// their common start and end): a removal, then an insertion, each only when not empty.
void NotifyAccessTextReplaced(Control& control, std::u32string_view before,
                              std::u32string_view after);

}  // namespace host

ZOVA_PUBLIC_END
