#pragma once
// The numbers and names of the AT-SPI2 protocol the bridge speaks: roles, states, relations,
// interface names and object paths. One table each, checked against the enumerations they map.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/access/access_description.h"
#include "host/access/access_tree.h"

namespace host {

inline constexpr std::string_view kAtspiPathPrefix = "/org/a11y/atspi/accessible/";
inline constexpr std::string_view kAtspiRootPath = "/org/a11y/atspi/accessible/root";
inline constexpr std::string_view kAtspiNullPath = "/org/a11y/atspi/null";
inline constexpr std::string_view kAtspiCachePath = "/org/a11y/atspi/cache";
inline constexpr std::string_view kAtspiCacheInterface = "org.a11y.atspi.Cache";
inline constexpr std::string_view kPropertiesInterface = "org.freedesktop.DBus.Properties";
inline constexpr std::string_view kIntrospectableInterface = "org.freedesktop.DBus.Introspectable";

inline constexpr std::string_view kErrorUnknownObject = "org.freedesktop.DBus.Error.UnknownObject";
inline constexpr std::string_view kErrorUnknownMethod = "org.freedesktop.DBus.Error.UnknownMethod";
inline constexpr std::string_view kErrorUnknownInterface =
    "org.freedesktop.DBus.Error.UnknownInterface";
inline constexpr std::string_view kErrorUnknownProperty =
    "org.freedesktop.DBus.Error.UnknownProperty";
inline constexpr std::string_view kErrorReadOnly = "org.freedesktop.DBus.Error.PropertyReadOnly";
inline constexpr std::string_view kErrorInvalidArgs = "org.freedesktop.DBus.Error.InvalidArgs";

// The protocol's role number and its name ("push button").
std::uint32_t AtspiRoleNumber(AccessRole role);
std::string_view AtspiRoleName(AccessRole role);
inline constexpr std::uint32_t kAtspiApplicationRole = 75;
inline constexpr std::string_view kAtspiApplicationRoleName = "application";

// The two 32-bit words of a state set.
std::array<std::uint32_t, 2> AtspiStateWords(const AccessStates& states);
inline constexpr std::uint32_t kAtspiStateDefunct = 6;

std::uint32_t AtspiRelationNumber(AccessRelationType type);

// "org.a11y.atspi.Accessible" and so on; the interface of a name, if it is one of them.
std::string_view AtspiInterfaceName(AccessInterface which);
std::optional<AccessInterface> AtspiInterfaceOf(std::string_view name);

// Object paths: the application at the root path, a control at the prefix and its handle, a
// list row at the prefix, the list's handle, '_' and the row, a list's scroll bar with "_s".
std::string AtspiPathOf(AccessRef ref);
std::optional<AccessRef> AtspiRefOfPath(std::string_view path);

}  // namespace host
