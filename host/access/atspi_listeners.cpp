/*
 * Decides whether a signal has a listener and so is worth sending. Add and Remove keep pairs of
 * client and normalised event name; Hears derives a signal's name with EventName, normalises it
 * the same way and matches it part by part. Until Known is called the list is kept but not
 * consulted.
 */
#include "host/access/atspi_listeners.h"

#include <algorithm>
#include <array>

namespace host {
namespace {

// Lower case, no dashes: the one spelling names are compared in.
std::string Normalised(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (const char c : name) {
        if (c == '-') continue;
        out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

// class, kind and detail; missing parts empty.
std::array<std::string_view, 3> Parts(std::string_view name) {
    // The views point into the caller's text, which must outlive them. "object:statechanged" gives
    // "object", "statechanged" and an empty third part.
    std::array<std::string_view, 3> parts{};
    for (std::string_view& part : parts) {
        const std::size_t colon = name.find(':');
        part = name.substr(0, colon);
        if (colon == std::string_view::npos) break;
        name.remove_prefix(colon + 1);
    }
    return parts;
}

bool Matches(std::string_view listener, std::string_view event) {
    const std::array<std::string_view, 3> want = Parts(listener);
    const std::array<std::string_view, 3> have = Parts(event);
    for (std::size_t i = 0; i < want.size(); ++i) {
        // Only the listener's empty parts act as wildcards, so the argument order matters. A
        // listener with all three parts empty matches every event.
        if (!want[i].empty() && want[i] != have[i]) return false;
    }
    return true;
}

}  // namespace

void AtspiListeners::Add(std::string_view client, std::string_view event) {
    listeners_.emplace_back(client, Normalised(event));
}

// Takes out one entry at most. Add keeps duplicates, so a client that registered an event twice is
// still heard after one removal.
void AtspiListeners::Remove(std::string_view client, std::string_view event) {
    const std::string name = Normalised(event);
    const auto found = std::find_if(listeners_.begin(), listeners_.end(), [&](const auto& l) {
        return l.first == client && l.second == name;
    });
    if (found != listeners_.end()) listeners_.erase(found);
}

bool AtspiListeners::Hears(const DBusSignal& signal) const {
    if (!known_) return true;
    const std::string name = Normalised(EventName(signal));
    // Written in the normalised spelling, without dashes, because they are compared with a
    // normalised name. The first two end in a colon and so cover any detail.
    for (const std::string_view kept :
         {"object:childrenchanged:", "object:statechanged:", "object:propertychange:accessiblename",
          "object:propertychange:accessibledescription"}) {
        if (name.starts_with(kept)) return true;
    }
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const auto& l) { return Matches(l.second, name); });
}

std::string AtspiListeners::EventName(const DBusSignal& signal) {
    const std::string_view interface = signal.Interface;
    const std::size_t dot = interface.rfind('.');
    std::string name = Normalised(interface.substr(dot == std::string_view::npos ? 0 : dot + 1));
    name += ':';
    for (std::size_t i = 0; i < signal.Member.size(); ++i) {
        const char c = signal.Member[i];
        const bool upper = c >= 'A' && c <= 'Z';
        // "StateChanged" becomes "state-changed"; the first letter gets no dash.
        if (upper && i > 0) name += '-';
        name += upper ? static_cast<char>(c - 'A' + 'a') : c;
    }
    name += ':';
    // Without a string as first argument, or with an empty one, the name ends in a colon, as in
    // "window:activate:".
    if (!signal.Args.empty() && signal.Args[0].Type == 's') name += signal.Args[0].Text;
    return name;
}

}  // namespace host
