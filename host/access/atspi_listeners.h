#pragma once
// Which events a client listens to, as the registry reports them (GetRegisteredEvents, then
// EventListenerRegistered and EventListenerDeregistered), so that no event is built or sent
// that nobody would hear.
//
// A listener names an event as class:kind:detail ("object:state-changed:focused"); a part it
// leaves out or empty matches any ("object:", "window:"). Names are compared without case and
// dashes, so "Object:StateChanged" and "object:state-changed" are one. Until the registry has
// answered (or where it cannot), every event counts as heard.
//
// The events a client's cache lives on (children added and removed, state changes, name and
// description changes) are always heard: a client keeps a copy of the tree without asking for
// them.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/access/atspi_dispatch.h"

namespace host {

class AtspiListeners {
  public:
    // From now on only what the list holds counts as heard.
    void Known() { known_ = true; }
    void Add(std::string_view client, std::string_view event);
    void Remove(std::string_view client, std::string_view event);

    bool Hears(const DBusSignal& signal) const;

    // The event's name as a listener gives it: "object:state-changed:focused" for the
    // StateChanged signal of org.a11y.atspi.Event.Object with the detail "focused".
    static std::string EventName(const DBusSignal& signal);

  private:
    bool known_ = false;
    std::vector<std::pair<std::string, std::string>> listeners_;  // client, normalised event
};

}  // namespace host
