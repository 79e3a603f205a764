#pragma once
// The bridge's answer to every method call a client makes, at the level of D-Bus values: which
// object the path names, which interface and method, whether the arguments have the method's
// signature, and the reply. Nothing here touches a bus, so tests and the fuzz target call it
// directly.
//
// Every call is checked before anything runs: a path that names no object (a destroyed control
// included) answers UnknownObject, an interface the object does not offer or an unknown method
// UnknownMethod, arguments of any other signature InvalidArgs; numbers out of range answer
// false, -1 or empty values as the protocol has them, never a crash.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/access/access_tree.h"
#include "host/access/dbus_value.h"

namespace host {

struct DBusCall {
    std::string Path;
    std::string Interface;
    std::string Member;
    std::vector<DBusValue> Args;
};

struct DBusReply {
    std::string ErrorName;  // empty for a reply
    std::string ErrorMessage;
    std::vector<DBusValue> Values;
    bool IsError() const { return !ErrorName.empty(); }
};

struct DBusSignal {
    std::string Path;
    std::string Interface;
    std::string Member;
    std::vector<DBusValue> Args;
};

// What every method needs: the tree, the name the application has on the bus, and where the
// registry put the application (its desktop, from the registration's reply).
struct AtspiContext {
    const AccessTree* Tree = nullptr;
    std::string BusName;
    std::string DesktopName;  // empty until registered
    std::string DesktopPath;
    std::int32_t ApplicationId = 0;
    // Runs work after the current call has been answered (the bridge posts it to the loop);
    // empty: at once, as tests want.
    std::function<void(std::function<void()>)> Later;

    DBusValue Ref(AccessRef ref) const;  // (so)
    DBusValue NullRef() const;
    DBusValue ParentRef(AccessRef ref) const;  // the desktop for the application
};

class AtspiDispatch {
  public:
    explicit AtspiDispatch(AtspiContext& context) : context_(&context) {}
    DBusReply Call(const DBusCall& call);

  private:
    DBusReply CallProperties(AccessRef ref, const DBusCall& call);
    AtspiContext* context_;
};

// Errors and replies, for the handlers.
DBusReply AtspiError(std::string_view name, std::string_view message);
DBusReply AtspiReply(std::vector<DBusValue> values);

}  // namespace host
