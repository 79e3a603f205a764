// Which events count as heard, from the names listeners give.

#include <gtest/gtest.h>

#include "host/access/atspi_listeners.h"

namespace host::test {
namespace {

// Builds a signal with the five arguments of an event. The tests vary the last part of the
// interface, the member and the detail, which are what the event name is made from.
DBusSignal Signal(const char* interface, const char* member, const char* detail) {
    return DBusSignal{"/org/a11y/atspi/accessible/5",
                      std::string("org.a11y.atspi.Event.") + interface,
                      member,
                      {DBusString(detail), DBusInt32(1), DBusInt32(0), DBusVariant(DBusInt32(0)),
                       DBusArray("{sv}", {})}};
}

TEST(AtspiListenersTest, AnEventIsHeardByAListenerOfItOrOfAWiderName) {
    const DBusSignal focused = Signal("Object", "TextChanged", "insert");
    // Capitals inside a member become dashes and small letters. With an empty detail the name
    // keeps its last colon.
    EXPECT_EQ(AtspiListeners::EventName(focused), "object:text-changed:insert");
    EXPECT_EQ(AtspiListeners::EventName(Signal("Object", "TextCaretMoved", "")),
              "object:text-caret-moved:");
    struct Case {
        const char* Listener;
        bool Hears;
    };
    // A listener hears the event if its name is the event's own or stops at an earlier part, with
    // or without a colon at the end, in either spelling. Another detail, member or class does not
    // match.
    const Case cases[] = {
        {"object:text-changed:insert", true},
        {"object:text-changed", true},
        {"object:", true},
        {"object", true},
        {"Object:TextChanged:insert", true},
        {"object:text-changed:delete", false},
        {"object:property-change", false},
        {"window:", false},
        {"focus:", false},
    };
    for (const Case& c : cases) {
        AtspiListeners listeners;
        // Without this call everything counts as heard, and the cases that expect false would
        // fail.
        listeners.Known();
        listeners.Add(":1.7", c.Listener);
        EXPECT_EQ(listeners.Hears(focused), c.Hears) << c.Listener;
    }
}

TEST(AtspiListenersTest, NothingIsHeardOnceTheLastListenerGoesAndAllUntilTheRegistryAnswers) {
    AtspiListeners listeners;
    const DBusSignal activate = Signal("Window", "Activate", "");
    EXPECT_TRUE(listeners.Hears(activate));  // the registry has not said yet
    listeners.Known();
    EXPECT_FALSE(listeners.Hears(activate));
    listeners.Add(":1.7", "window:activate");
    listeners.Add(":1.8", "window:");
    EXPECT_TRUE(listeners.Hears(activate));
    // The other client's wider name still covers the event.
    listeners.Remove(":1.7", "window:activate");
    EXPECT_TRUE(listeners.Hears(activate));
    listeners.Remove(":1.7", "window:");  // another client's: stays
    EXPECT_TRUE(listeners.Hears(activate));
    // The spelling need not be the one used when adding: "Window:" takes away "window:".
    listeners.Remove(":1.8", "Window:");
    EXPECT_FALSE(listeners.Hears(activate));
}

// No listener is added, yet changes of children, states and names are heard, because a client's
// copy of the tree would go stale without them.
TEST(AtspiListenersTest, WhatAClientsCopyOfTheTreeLivesOnIsAlwaysHeard) {
    AtspiListeners listeners;
    listeners.Known();
    EXPECT_TRUE(listeners.Hears(Signal("Object", "ChildrenChanged", "add")));
    EXPECT_TRUE(listeners.Hears(Signal("Object", "StateChanged", "checked")));
    EXPECT_TRUE(listeners.Hears(Signal("Object", "PropertyChange", "accessible-name")));
    // A changed value is not among them, though it is the same member as the changed name; the
    // detail decides.
    EXPECT_FALSE(listeners.Hears(Signal("Object", "PropertyChange", "accessible-value")));
    EXPECT_FALSE(listeners.Hears(Signal("Focus", "Focus", "")));
}

}  // namespace
}  // namespace host::test
