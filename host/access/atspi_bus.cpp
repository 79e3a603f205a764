/*
 * Finds the address of the accessibility bus by trying one source after another and stopping at
 * the first that gives a non-empty address. Failures along the way are not reported: each shows
 * only as an empty string, which sends the search on to the next source.
 */
#include "host/access/atspi_bus.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string_view>

#include <dbus/dbus.h>

namespace host {
namespace {

constexpr int kCallTimeoutMs = 2000;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// An address in the variable is taken unchecked. The fallback counts only if it exists and is a
// socket: a runtime folder /run/user/1000 gives unix:path=/run/user/1000/bus.
std::string SessionBusAddress() {
    std::string address = Environment("DBUS_SESSION_BUS_ADDRESS");
    if (!address.empty()) return address;
    const std::string runtime = Environment("XDG_RUNTIME_DIR");
    if (runtime.empty()) return {};
    const std::string socket = runtime + "/bus";
    struct stat info {};
    if (stat(socket.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode)) return {};
    return "unix:path=" + socket;
}

// Opens a private connection for this one question and blocks until the answer or the timeout.
std::string AskSessionBus(const std::string& sessionAddress) {
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* session = dbus_connection_open_private(sessionAddress.c_str(), &error);
    std::string address;
    if (session != nullptr && dbus_bus_register(session, &error)) {
        DBusMessage* call = dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus",
                                                         "org.a11y.Bus", "GetAddress");
        DBusMessage* reply = call != nullptr ? dbus_connection_send_with_reply_and_block(
                                                   session, call, kCallTimeoutMs, &error)
                                             : nullptr;
        const char* text = nullptr;
        if (reply != nullptr &&
            dbus_message_get_args(reply, &error, DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID)) {
            // The text points into the reply, so it is copied before the reply is released.
            address = text;
        }
        if (reply != nullptr) dbus_message_unref(reply);
        if (call != nullptr) dbus_message_unref(call);
    }
    dbus_error_free(&error);
    // Also reached when registering failed, since an opened connection must be closed either way.
    if (session != nullptr) {
        dbus_connection_close(session);
        dbus_connection_unref(session);
    }
    return address;
}

}  // namespace

bool AccessBridgeRefused() {
    return Environment("NO_AT_BRIDGE") == "1";
}

std::string FindAccessibilityBus(const std::function<std::string()>& rootWindowAddress) {
    if (AccessBridgeRefused()) return {};
    if (std::string address = Environment("AT_SPI_BUS_ADDRESS"); !address.empty()) return address;
    if (const std::string session = SessionBusAddress(); !session.empty()) {
        // A session bus that gives no address does not end the search; the root window is asked
        // next.
        if (std::string address = AskSessionBus(session); !address.empty()) return address;
    }
    return rootWindowAddress ? rootWindowAddress() : std::string{};
}

}  // namespace host
