#pragma once
// The AT-SPI2 events a change of a control makes: what a screen reader listens to (focus,
// state changes, property changes, children added and removed, windows created, destroyed,
// activated and deactivated, text inserted and deleted, the caret moving).
//
// The states a change may have touched (checked, pressed, ...) are compared with what was last
// told, so a client hears each change once and only real ones.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/access/access_description.h"
#include "host/access/atspi_dispatch.h"
#include "host/ui/accessible.h"

namespace host {

class AtspiEvents {
  public:
    explicit AtspiEvents(const AtspiContext& context) : context_(&context) {}

    // Takes note of what every object from root down says now, so that later changes are told
    // against it. The bridge does it as it starts; controls made later are noted as they come.
    void Seed(AccessRef root);

    // The signals for a change of control, in the order they are to be sent.
    std::vector<DBusSignal> ForChange(Control& control, AccessChange change);
    std::vector<DBusSignal> ForText(Control& control, bool inserted, std::size_t offset,
                                    std::u32string_view text);

  private:
    DBusSignal Event(AccessRef ref, std::string_view interface, std::string_view member,
                     std::string_view detail, std::int32_t detail1, std::int32_t detail2,
                     DBusValue data) const;
    void StateChange(std::vector<DBusSignal>& out, AccessRef ref, std::string_view state,
                     bool on) const;
    void ChildrenChange(std::vector<DBusSignal>& out, Control& control, bool added) const;
    void ChangedStates(std::vector<DBusSignal>& out, Control& control);
    void ChangedName(std::vector<DBusSignal>& out, Control& control);

    // What a client was last told of a control (or could read when the note was taken).
    struct Told {
        AccessStates States;
        std::string Name;
    };
    const AtspiContext* context_;
    std::unordered_map<Handle, Told> told_;
};

}  // namespace host
