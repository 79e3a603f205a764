#pragma once
// The tables the dispatch serves from: per interface, its methods (with the signature their
// arguments must have) and its properties. Each interface's handlers live in a file of their
// own (atspi_accessible.cpp, atspi_component.cpp, ...), which adds them here.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/access/access_description.h"
#include "host/access/atspi_dispatch.h"

namespace host {

// A handler runs only for an object that exists, offers the interface, and was given
// arguments of the method's signature.
using AtspiHandler = DBusReply (*)(AtspiContext& context, AccessRef ref,
                                   const std::vector<DBusValue>& args);
struct AtspiMethod {
    std::string_view Signature;
    AtspiHandler Run;
};

using AtspiGetter = DBusValue (*)(AtspiContext& context, AccessRef ref);
// Returns false when the value cannot be set (wrong type, out of range); null: read-only.
using AtspiSetter = bool (*)(AtspiContext& context, AccessRef ref, const DBusValue& value);
struct AtspiProperty {
    AtspiGetter Get;
    AtspiSetter Set = nullptr;
};

struct AtspiInterfaceTable {
    std::map<std::string_view, AtspiMethod> Methods;
    std::map<std::string_view, AtspiProperty> Properties;
};

const AtspiInterfaceTable& AtspiAccessibleTable();
const AtspiInterfaceTable& AtspiApplicationTable();
const AtspiInterfaceTable& AtspiComponentTable();
const AtspiInterfaceTable& AtspiActionTable();
const AtspiInterfaceTable& AtspiValueTable();
const AtspiInterfaceTable& AtspiTextTable();
const AtspiInterfaceTable& AtspiEditableTextTable();
const AtspiInterfaceTable& AtspiSelectionTable();
const AtspiInterfaceTable& AtspiTableOf(AccessInterface which);

// Cache.GetItems at the cache path: every object of the tree.
DBusReply AtspiCacheItems(AtspiContext& context);

// Argument readers for handlers (the signature has been checked).
inline std::int32_t ArgInt(const std::vector<DBusValue>& args, std::size_t i) {
    return static_cast<std::int32_t>(args[i].Int);
}
inline std::uint32_t ArgUInt(const std::vector<DBusValue>& args, std::size_t i) {
    return static_cast<std::uint32_t>(args[i].Int);
}

}  // namespace host
