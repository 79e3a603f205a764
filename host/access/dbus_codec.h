#pragma once
// Between libdbus messages and DBusValue lists.
//
// Reading stops at kMaxDecodedValues values in all, so a client's huge array costs nothing
// beyond the check (no AT-SPI method takes an array); strings written are made well-formed
// UTF-8 without NUL first, as libdbus refuses (and aborts on) anything else.

#include <cstddef>
#include <optional>
#include <vector>

#include <dbus/dbus.h>

#include "host/access/dbus_value.h"

namespace host {

inline constexpr std::size_t kMaxDecodedValues = 4096;

// The message's arguments; none when there are more than kMaxDecodedValues values.
std::optional<std::vector<DBusValue>> ReadArguments(DBusMessage* message);
// Appends the values; false when libdbus runs out of memory.
bool AppendArguments(DBusMessage* message, const std::vector<DBusValue>& values);

}  // namespace host
