/*
 * Turns a decoded bus call into a reply by finding the object, the interface and the method it
 * names. Call resolves the path first, then handles introspection and properties itself, and looks
 * everything else up in the table of the interface. A handler runs only after the object is known
 * to exist, to offer the interface, and the arguments have the method's signature. Each failed
 * step answers with an error reply instead of running anything. The context gives the handlers the
 * tree and builds the object references they return.
 */
#include "host/access/atspi_dispatch.h"

#include "host/access/access_description.h"
#include "host/access/atspi_methods.h"
#include "host/access/atspi_protocol.h"

namespace host {
namespace {

// Lists the interfaces this object offers by name only, without their methods and properties.
DBusReply Introspection(const AccessInterfaces& interfaces) {
    std::string xml = "<node>";
    for (std::size_t i = 0; i < interfaces.size(); ++i) {
        if (!interfaces.test(i)) continue;
        xml += "<interface name=\"";
        xml += AtspiInterfaceName(static_cast<AccessInterface>(i));
        xml += "\"/>";
    }
    xml += "</node>";
    return AtspiReply({DBusString(xml)});
}

// Bit n of the set stands for the interface whose enum value is n; the loops over the set rely on
// the same rule when they cast an index.
bool Offers(const AccessInterfaces& interfaces, AccessInterface which) {
    return interfaces.test(static_cast<std::size_t>(which));
}

// The interface a call names, or, for a call without one, the first offered one that has the
// member.
std::optional<AccessInterface> InterfaceOfCall(const DBusCall& call,
                                               const AccessInterfaces& interfaces) {
    // A named interface is returned even if the object does not offer it; Call tests that
    // afterwards. Without a name, the lowest enum value wins when two offered interfaces have a
    // member of the same name.
    if (!call.Interface.empty()) return AtspiInterfaceOf(call.Interface);
    for (std::size_t i = 0; i < interfaces.size(); ++i) {
        const auto which = static_cast<AccessInterface>(i);
        if (interfaces.test(i) && AtspiTableOf(which).Methods.contains(call.Member)) return which;
    }
    return std::nullopt;
}

}  // namespace

DBusReply AtspiError(std::string_view name, std::string_view message) {
    DBusReply reply;
    reply.ErrorName = name;
    reply.ErrorMessage = message;
    return reply;
}

DBusReply AtspiReply(std::vector<DBusValue> values) {
    DBusReply reply;
    reply.Values = std::move(values);
    return reply;
}

// A reference is a bus name with an object path, since objects of several applications meet on the
// one bus.
DBusValue AtspiContext::Ref(AccessRef ref) const {
    return DBusStruct({DBusString(BusName), DBusObjectPath(AtspiPathOf(ref))});
}

// An object path may not be empty in D-Bus, so a missing object needs a fixed path of its own
// beside the empty name.
DBusValue AtspiContext::NullRef() const {
    return DBusStruct({DBusString(""), DBusObjectPath(kAtspiNullPath)});
}

DBusValue AtspiContext::ParentRef(AccessRef ref) const {
    // The application's parent is the desktop, which belongs to the registry and not to our tree;
    // its name and path come from the registry's answer to Embed.
    if (ref.IsApplication()) {
        if (DesktopName.empty()) return NullRef();
        return DBusStruct({DBusString(DesktopName), DBusObjectPath(DesktopPath)});
    }
    const std::optional<AccessRef> parent = Tree->Parent(ref);
    return parent ? Ref(*parent) : NullRef();
}

DBusReply AtspiDispatch::Call(const DBusCall& call) {
    // The cache has a path but is no object of the tree, so it is dealt with before the path is
    // looked up there.
    if (call.Path == kAtspiCachePath) {
        if ((call.Interface.empty() || call.Interface == kAtspiCacheInterface) &&
            call.Member == "GetItems" && call.Args.empty()) {
            return AtspiCacheItems(*context_);
        }
        return AtspiError(kErrorUnknownMethod, "the cache offers GetItems()");
    }
    const std::optional<AccessRef> ref = AtspiRefOfPath(call.Path);
    // A path can be well formed and still name a control that has gone since the client learned of
    // it.
    if (!ref || !context_->Tree->Exists(*ref)) {
        return AtspiError(kErrorUnknownObject, "no such object (it may have been destroyed)");
    }
    const AccessInterfaces interfaces = Describe(*context_->Tree, *ref).Interfaces;
    if (call.Interface == kIntrospectableInterface) {
        if (call.Member == "Introspect" && call.Args.empty()) return Introspection(interfaces);
        return AtspiError(kErrorUnknownMethod, "Introspectable offers Introspect()");
    }
    // Properties belongs to every object and has no bit in the set, so it is taken out before the
    // offered interfaces are searched.
    if (call.Interface == kPropertiesInterface) return CallProperties(*ref, call);
    const std::optional<AccessInterface> which = InterfaceOfCall(call, interfaces);
    if (!which || !Offers(interfaces, *which)) {
        return AtspiError(kErrorUnknownMethod, "the object does not offer that interface");
    }
    const AtspiInterfaceTable& table = AtspiTableOf(*which);
    const auto method = table.Methods.find(call.Member);
    if (method == table.Methods.end()) return AtspiError(kErrorUnknownMethod, "no such method");
    // The signatures must match exactly, with no conversion: GetName wants "i", and a call with
    // "u" is refused. The handlers depend on this when they read their arguments by position.
    if (SignatureOf(call.Args) != method->second.Signature) {
        return AtspiError(kErrorInvalidArgs, "arguments of another signature");
    }
    return method->second.Run(*context_, *ref, call.Args);
}

DBusReply AtspiDispatch::CallProperties(AccessRef ref, const DBusCall& call) {
    const std::string signature = SignatureOf(call.Args);
    const bool get = call.Member == "Get" && signature == "ss";
    const bool getAll = call.Member == "GetAll" && signature == "s";
    const bool set = call.Member == "Set" && signature == "ssv";
    // Past this point the number and types of the arguments are settled, so Args[0] is there for
    // all three, Args[1] for Get and Set, and Args[2] for Set.
    if (!get && !getAll && !set)
        return AtspiError(kErrorInvalidArgs, "Get(ss), GetAll(s), Set(ssv)");
    const std::optional<AccessInterface> which = AtspiInterfaceOf(call.Args[0].Text);
    if (!which || !Offers(Describe(*context_->Tree, ref).Interfaces, *which)) {
        return AtspiError(kErrorUnknownInterface, "the object does not offer that interface");
    }
    const AtspiInterfaceTable& table = AtspiTableOf(*which);
    // Each property is read in turn and wrapped in a variant, because the values of the one
    // dictionary differ in type.
    if (getAll) {
        std::vector<DBusValue> entries;
        for (const auto& [name, property] : table.Properties) {
            entries.push_back(
                DBusEntry(DBusString(name), DBusVariant(property.Get(*context_, ref))));
        }
        return AtspiReply({DBusArray("{sv}", std::move(entries))});
    }
    const auto property = table.Properties.find(call.Args[1].Text);
    if (property == table.Properties.end())
        return AtspiError(kErrorUnknownProperty, "no such property");
    if (get) return AtspiReply({DBusVariant(property->second.Get(*context_, ref))});
    if (property->second.Set == nullptr)
        return AtspiError(kErrorReadOnly, "the property is read-only");
    // The new value comes inside a variant, whose single item is the value itself. It is unwrapped
    // here, so a setter such as SetCurrent sees the type 'd' and not 'v'.
    if (call.Args[2].Items.size() != 1 ||
        !property->second.Set(*context_, ref, call.Args[2].Items.front())) {
        return AtspiError(kErrorInvalidArgs, "the value cannot be set");
    }
    // A Set that worked is answered with a reply that holds no values.
    return AtspiReply({});
}

const AtspiInterfaceTable& AtspiTableOf(AccessInterface which) {
    // There is no default case, so a compiler that checks enum switches can point out an interface
    // added without a table. COUNT is listed only for completeness and shares the last return with
    // Selection.
    switch (which) {
        case AccessInterface::Accessible:
            return AtspiAccessibleTable();
        case AccessInterface::Application:
            return AtspiApplicationTable();
        case AccessInterface::Component:
            return AtspiComponentTable();
        case AccessInterface::Action:
            return AtspiActionTable();
        case AccessInterface::Value:
            return AtspiValueTable();
        case AccessInterface::Text:
            return AtspiTextTable();
        case AccessInterface::EditableText:
            return AtspiEditableTextTable();
        case AccessInterface::Selection:
        case AccessInterface::COUNT:
            break;
    }
    return AtspiSelectionTable();
}

}  // namespace host
