// The Action, Value and Selection interfaces: doing, setting and choosing.

#include "host/access/access_description.h"
#include "host/access/access_operations.h"
#include "host/access/atspi_methods.h"

namespace host {
namespace {

// An index below 0, or at or past the number of actions, gives none: with two actions, 0 and 1
// have names and 2 has none. The actions are described afresh on each call, so an index a client
// learned earlier is judged against what the object offers now.
std::optional<std::string> ActionName(AtspiContext& c, AccessRef ref, std::int32_t index) {
    const std::vector<std::string> actions = Describe(*c.Tree, ref).Actions;
    if (index < 0 || static_cast<std::size_t>(index) >= actions.size()) return std::nullopt;
    return actions[static_cast<std::size_t>(index)];
}

// Serves both GetName and GetLocalizedName. An index without an action is answered with an empty
// string, not with an error.
DBusReply Name(AtspiContext& c, AccessRef ref, const std::vector<DBusValue>& args) {
    return AtspiReply({DBusString(ActionName(c, ref, ArgInt(args, 0)).value_or(""))});
}

DBusReply Empty(AtspiContext&, AccessRef, const std::vector<DBusValue>&) {
    return AtspiReply({DBusString("")});
}

// Only action 0 carries the object's key binding. Another index, or an object without actions,
// gets an empty string, while an action 0 without a binding still gets the two separators, ";;".
DBusReply KeyBinding(AtspiContext& c, AccessRef ref, const std::vector<DBusValue>& args) {
    if (ArgInt(args, 0) != 0 || !ActionName(c, ref, 0)) return AtspiReply({DBusString("")});
    // mnemonic;sequence;shortcut
    return AtspiReply({DBusString(Describe(*c.Tree, ref).KeyBinding + ";;")});
}

// Each entry holds name, description and key binding, with the binding on the first entry only, as
// in KeyBinding. The element signature is passed beside the items, so an object without actions
// still answers with a typed, empty array.
DBusReply Actions(AtspiContext& c, AccessRef ref, const std::vector<DBusValue>&) {
    const AccessDescription d = Describe(*c.Tree, ref);
    std::vector<DBusValue> actions;
    for (std::size_t i = 0; i < d.Actions.size(); ++i) {
        actions.push_back(DBusStruct({DBusString(d.Actions[i]), DBusString(""),
                                      DBusString(i == 0 ? d.KeyBinding + ";;" : "")}));
    }
    return AtspiReply({DBusArray("(sss)", std::move(actions))});
}

// The action runs after the reply: its handler may open a modal dialog, which must not keep
// the client waiting. Whether it can run is known now.
DBusReply Do(AtspiContext& c, AccessRef ref, const std::vector<DBusValue>& args) {
    // False covers an index without an action, an object without a control, and a control that is
    // hidden or disabled in its form; nothing is run or queued then.
    const std::int32_t index = ArgInt(args, 0);
    const Control* control = c.Tree->ControlOf(ref);
    if (!ActionName(c, ref, index) || control == nullptr || !control->VisibleInForm() ||
        !control->EnabledInForm()) {
        return AtspiReply({DBusBoolean(false)});
    }
    // Without a way to postpone, the action runs before the reply, and the reply carries its real
    // result.
    if (!c.Later) return AtspiReply({DBusBoolean(DoAction(*c.Tree, ref, index))});
    const AccessTree* tree = c.Tree;
    c.Later([tree, ref, index] { DoAction(*tree, ref, index); });
    // True here means that the action was accepted: it has not run yet, and the result DoAction
    // gives later is dropped.
    return AtspiReply({DBusBoolean(true)});
}

// An object described without a value reads as a default AccessValue, so the property getters need
// no test of their own.
AccessValue ValueOf(AtspiContext& c, AccessRef ref) {
    return Describe(*c.Tree, ref).Value.value_or(AccessValue{});
}

// Only a double is taken; an integer is not converted. False makes the dispatch answer the Set
// call with an invalid-arguments error.
bool SetCurrent(AtspiContext& c, AccessRef ref, const DBusValue& value) {
    if (value.Type != 'd') return false;
    return SetValue(*c.Tree, ref, value.Double);
}

// An index past the selected children gives the null reference, not an error.
DBusReply SelectedChildReply(AtspiContext& c, AccessRef ref, const std::vector<DBusValue>& args) {
    const std::optional<AccessRef> child = SelectedChild(*c.Tree, ref, ArgInt(args, 0));
    return AtspiReply({child ? c.Ref(*child) : c.NullRef()});
}

// The operation is a template argument, not a captured value, so each instance is a plain function
// of the shape the table's other handlers have. The call's first argument is the index handed on.
template <bool (*Operation)(const AccessTree&, AccessRef, std::int32_t)>
DBusReply IndexOperation(AtspiContext& c, AccessRef ref, const std::vector<DBusValue>& args) {
    return AtspiReply({DBusBoolean(Operation(*c.Tree, ref, ArgInt(args, 0)))});
}

// The nth selected child (a list has at most one) deselected.
bool DeselectSelected(const AccessTree& tree, AccessRef ref, std::int32_t nth) {
    // nth counts among the selected children, while DeselectChild wants a row. With only row 5
    // selected, nth 0 finds the child whose Row is 5, and row 5 is what gets deselected.
    const std::optional<AccessRef> child = SelectedChild(tree, ref, nth);
    return child && DeselectChild(tree, ref, child->Row);
}

}  // namespace

// The table is built at the first call and shared from then on. Each method stands with its
// argument signature, which the dispatch compares before running the handler; that is why the
// handlers read argument 0 without counting the arguments first.
const AtspiInterfaceTable& AtspiActionTable() {
    static const AtspiInterfaceTable table{
        {
            {"GetDescription", {"i", Empty}},
            {"GetName", {"i", Name}},
            {"GetLocalizedName", {"i", Name}},
            {"GetKeyBinding", {"i", KeyBinding}},
            {"GetActions", {"", Actions}},
            {"DoAction", {"i", Do}},
        },
        {
            {"NActions", {[](AtspiContext& c, AccessRef ref) {
                 return DBusInt32(static_cast<std::int32_t>(Describe(*c.Tree, ref).Actions.size()));
             }}},
        },
    };
    return table;
}

// CurrentValue alone has a setter. A Set on one of the other properties is answered as read-only
// by the dispatch.
const AtspiInterfaceTable& AtspiValueTable() {
    static const AtspiInterfaceTable table{
        {},
        {
            {"MinimumValue",
             {[](AtspiContext& c, AccessRef ref) { return DBusDouble(ValueOf(c, ref).Minimum); }}},
            {"MaximumValue",
             {[](AtspiContext& c, AccessRef ref) { return DBusDouble(ValueOf(c, ref).Maximum); }}},
            {"MinimumIncrement", {[](AtspiContext& c, AccessRef ref) {
                 return DBusDouble(ValueOf(c, ref).Increment);
             }}},
            {"CurrentValue",
             {[](AtspiContext& c, AccessRef ref) { return DBusDouble(ValueOf(c, ref).Current); },
              SetCurrent}},
            {"Text", {[](AtspiContext&, AccessRef) { return DBusString(""); }}},
        },
    };
    return table;
}

const AtspiInterfaceTable& AtspiSelectionTable() {
    static const AtspiInterfaceTable table{
        {
            {"GetSelectedChild", {"i", SelectedChildReply}},
            {"SelectChild", {"i", IndexOperation<SelectChild>}},
            {"DeselectSelectedChild", {"i", IndexOperation<DeselectSelected>}},
            {"IsChildSelected", {"i", IndexOperation<IsChildSelected>}},
            {"DeselectChild", {"i", IndexOperation<DeselectChild>}},
            // One row at most is selected: selecting all is refused.
            {"SelectAll",
             {"", [](AtspiContext&, AccessRef,
                     const std::vector<DBusValue>&) { return AtspiReply({DBusBoolean(false)}); }}},
            {"ClearSelection",
             {"",
              [](AtspiContext& c, AccessRef ref, const std::vector<DBusValue>&) {
                  return AtspiReply({DBusBoolean(ClearSelection(*c.Tree, ref))});
              }}},
        },
        {
            {"NSelectedChildren", {[](AtspiContext& c, AccessRef ref) {
                 return DBusInt32(SelectedCount(*c.Tree, ref));
             }}},
        },
    };
    return table;
}

}  // namespace host
