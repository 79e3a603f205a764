#pragma once
// What one object of the accessibility tree says about itself: role, name, description, states,
// value, actions, key binding, relations and which interfaces it offers, read from the control
// (and from the AccessibleTraits its owner gave it) at the moment of asking.
//
// Roles of the host's own controls: a form is a frame (a modal dialog's a dialog, a message
// box's an alert, as host/dialogs mark them), a label a label, a push button a push button, an
// edit box an entry, a list box a list of list items, the splitter a split pane; any other plain
// control a filler, and a panel (a control with children) a panel.
//
// A name is the caption without its & marks ("&&" stands for one "&"), unless the program set
// one; the character after a single & is the mnemonic, offered as the key binding "<Alt>x". An
// edit box or list box without a name of its own is named by the label just before it among its
// siblings, which is said to label it (a relation each way).

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/access/access_tree.h"
#include "host/gfx/public_api.h"
#include "host/ui/accessible.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// The states an object can be in, as assistive technology names them.
enum class AccessState : std::uint8_t {
    Active,  // the form with the system's keyboard focus
    Checkable,
    Checked,
    Default,
    Editable,
    Enabled,
    Focusable,
    Focused,
    Horizontal,
    Modal,
    Pressed,
    Selectable,
    Selected,
    Sensitive,
    Showing,
    SingleLine,
    Vertical,
    Visible,
    COUNT
};
// A set of states, one bit an AccessState.
using AccessStates = std::bitset<static_cast<std::size_t>(AccessState::COUNT)>;

// The sides of an object a client may ask for: Accessible always, the others where they fit.
enum class AccessInterface : std::uint8_t {
    Accessible,
    Application,
    Component,
    Action,
    Value,
    Text,
    EditableText,
    Selection,
    COUNT
};
// A set of interfaces, one bit an AccessInterface.
using AccessInterfaces = std::bitset<static_cast<std::size_t>(AccessInterface::COUNT)>;

// How an object stands to others: a label and what it labels, a member of a group.
enum class AccessRelationType : std::uint8_t { LabelFor, LabelledBy, MemberOf, COUNT };

// One relation of an object and the objects at its other end.
struct AccessRelation {
    AccessRelationType Type = AccessRelationType::LabelFor;  // how they stand
    std::vector<AccessRef> Targets;                          // the other objects
};

// Everything one object says about itself, read at the moment of asking.
struct AccessDescription {
    AccessRole Role = AccessRole::Unknown;  // what kind of object it is
    std::string Name;                       // its name, without & marks
    std::string Description;                // what the program says of it beyond its name
    AccessStates States;                    // the states it is in now
    std::optional<AccessValue> Value;       // its value and range, for objects that have one
    std::vector<std::string> Actions;       // the names of its actions, in a fixed order
    std::string KeyBinding;                 // "<Alt>x" for a mnemonic, empty when none
    std::vector<AccessRelation> Relations;  // how it stands to other objects
    AccessInterfaces Interfaces;            // the interfaces it offers
};

// The description of an object; an object that does not exist gets Role Unknown and nothing
// else. The application is named by its caption.
AccessDescription Describe(const AccessTree& tree, AccessRef ref);

// The role alone (cheaper than Describe, for event filters).
AccessRole RoleOf(const AccessTree& tree, AccessRef ref);

// A caption as it reads: & marks out, "&&" as "&". mnemonic, when given, receives the character
// after the first single & (0: none).
std::string WithoutMarks(std::string_view caption, char32_t* mnemonic = nullptr);

}  // namespace host

ZOVA_PUBLIC_END
