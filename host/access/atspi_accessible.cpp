// The Accessible and Application interfaces, and the cache of every object.

#include "host/access/access_description.h"
#include "host/access/atspi_methods.h"
#include "host/access/atspi_protocol.h"

namespace host {
namespace {

constexpr std::string_view kToolkitName = "ZOVAzOdazuruv host";
constexpr std::string_view kToolkitVersion = "0.1.0";
constexpr std::string_view kAtspiVersion = "2.1";

AccessRole RoleFor(AtspiContext& c, AccessRef ref) {
    return Describe(*c.Tree, ref).Role;
}

std::uint32_t RoleNumber(AtspiContext& c, AccessRef ref) {
    return ref.IsApplication() ? kAtspiApplicationRole : AtspiRoleNumber(RoleFor(c, ref));
}

std::string_view RoleName(AtspiContext& c, AccessRef ref) {
    return ref.IsApplication() ? kAtspiApplicationRoleName : AtspiRoleName(RoleFor(c, ref));
}

DBusValue StateSet(const AccessStates& states) {
    const std::array<std::uint32_t, 2> words = AtspiStateWords(states);
    return DBusArray("u", {DBusUInt32(words[0]), DBusUInt32(words[1])});
}

DBusValue InterfaceNames(const AccessInterfaces& interfaces) {
    std::vector<DBusValue> names;
    for (std::size_t i = 0; i < interfaces.size(); ++i) {
        if (interfaces.test(i))
            names.push_back(DBusString(AtspiInterfaceName(static_cast<AccessInterface>(i))));
    }
    return DBusArray("s", std::move(names));
}

DBusReply ChildAtIndex(AtspiContext& c, AccessRef ref, const std::vector<DBusValue>& args) {
    const std::vector<AccessRef> children = c.Tree->Children(ref);
    const std::int32_t index = ArgInt(args, 0);
    if (index < 0 || static_cast<std::size_t>(index) >= children.size()) {
        return AtspiReply({c.NullRef()});
    }
    return AtspiReply({c.Ref(children[static_cast<std::size_t>(index)])});
}

DBusReply Children(AtspiContext& c, AccessRef ref, const std::vector<DBusValue>&) {
    std::vector<DBusValue> refs;
    for (const AccessRef child : c.Tree->Children(ref)) refs.push_back(c.Ref(child));
    return AtspiReply({DBusArray("(so)", std::move(refs))});
}

DBusReply IndexInParent(AtspiContext& c, AccessRef ref, const std::vector<DBusValue>&) {
    return AtspiReply({DBusInt32(c.Tree->IndexInParent(ref))});
}

DBusReply RelationSet(AtspiContext& c, AccessRef ref, const std::vector<DBusValue>&) {
    std::vector<DBusValue> relations;
    for (const AccessRelation& relation : Describe(*c.Tree, ref).Relations) {
        std::vector<DBusValue> targets;
        for (const AccessRef target : relation.Targets) {
            if (c.Tree->Exists(target)) targets.push_back(c.Ref(target));
        }
        relations.push_back(DBusStruct({DBusUInt32(AtspiRelationNumber(relation.Type)),
                                        DBusArray("(so)", std::move(targets))}));
    }
    return AtspiReply({DBusArray("(ua(so))", std::move(relations))});
}

DBusReply Role(AtspiContext& c, AccessRef ref, const std::vector<DBusValue>&) {
    return AtspiReply({DBusUInt32(RoleNumber(c, ref))});
}

DBusReply RoleNameReply(AtspiContext& c, AccessRef ref, const std::vector<DBusValue>&) {
    return AtspiReply({DBusString(RoleName(c, ref))});
}

DBusReply State(AtspiContext& c, AccessRef ref, const std::vector<DBusValue>&) {
    return AtspiReply({StateSet(Describe(*c.Tree, ref).States)});
}

DBusReply Attributes(AtspiContext& c, AccessRef ref, const std::vector<DBusValue>&) {
    std::vector<DBusValue> entries;
    if (const Control* control = c.Tree->ControlOf(ref); control != nullptr && !ref.IsPart()) {
        entries.push_back(DBusEntry(DBusString("class"), DBusString(control->ClassName())));
    }
    entries.push_back(DBusEntry(DBusString("toolkit"), DBusString(kToolkitName)));
    return AtspiReply({DBusArray("{ss}", std::move(entries))});
}

DBusReply ApplicationRef(AtspiContext& c, AccessRef, const std::vector<DBusValue>&) {
    return AtspiReply({c.Ref(AccessRef{})});
}

DBusReply Interfaces(AtspiContext& c, AccessRef ref, const std::vector<DBusValue>&) {
    return AtspiReply({InterfaceNames(Describe(*c.Tree, ref).Interfaces)});
}

DBusReply Locale(AtspiContext&, AccessRef, const std::vector<DBusValue>&) {
    return AtspiReply({DBusString("C")});
}

}  // namespace

const AtspiInterfaceTable& AtspiAccessibleTable() {
    static const AtspiInterfaceTable table{
        {
            {"GetChildAtIndex", {"i", ChildAtIndex}},
            {"GetChildren", {"", Children}},
            {"GetIndexInParent", {"", IndexInParent}},
            {"GetRelationSet", {"", RelationSet}},
            {"GetRole", {"", Role}},
            {"GetRoleName", {"", RoleNameReply}},
            {"GetLocalizedRoleName", {"", RoleNameReply}},
            {"GetState", {"", State}},
            {"GetAttributes", {"", Attributes}},
            {"GetApplication", {"", ApplicationRef}},
            {"GetInterfaces", {"", Interfaces}},
        },
        {
            {"Name", {[](AtspiContext& c, AccessRef ref) {
                 return DBusString(Describe(*c.Tree, ref).Name);
             }}},
            {"Description", {[](AtspiContext& c, AccessRef ref) {
                 return DBusString(Describe(*c.Tree, ref).Description);
             }}},
            {"Parent", {[](AtspiContext& c, AccessRef ref) { return c.ParentRef(ref); }}},
            {"ChildCount", {[](AtspiContext& c, AccessRef ref) {
                 return DBusInt32(static_cast<std::int32_t>(c.Tree->Children(ref).size()));
             }}},
            {"Locale", {[](AtspiContext&, AccessRef) { return DBusString("C"); }}},
            {"AccessibleId", {[](AtspiContext&, AccessRef ref) {
                 return DBusString(AtspiPathOf(ref).substr(kAtspiPathPrefix.size()));
             }}},
            {"HelpText", {[](AtspiContext&, AccessRef) { return DBusString(""); }}},
        },
    };
    return table;
}

const AtspiInterfaceTable& AtspiApplicationTable() {
    static const AtspiInterfaceTable table{
        {
            {"GetLocale", {"u", Locale}},
        },
        {
            {"ToolkitName", {[](AtspiContext&, AccessRef) { return DBusString(kToolkitName); }}},
            {"Version", {[](AtspiContext&, AccessRef) { return DBusString(kToolkitVersion); }}},
            {"AtspiVersion", {[](AtspiContext&, AccessRef) { return DBusString(kAtspiVersion); }}},
            {"Id",
             {[](AtspiContext& c, AccessRef) { return DBusInt32(c.ApplicationId); },
              [](AtspiContext& c, AccessRef, const DBusValue& value) {
                  if (value.Type != 'i') return false;
                  c.ApplicationId = static_cast<std::int32_t>(value.Int);
                  return true;
              }}},
        },
    };
    return table;
}

DBusReply AtspiCacheItems(AtspiContext& c) {
    std::vector<DBusValue> items;
    std::vector<AccessRef> pending = c.Tree->Children(AccessRef{});
    while (!pending.empty()) {
        const AccessRef ref = pending.back();
        pending.pop_back();
        const AccessDescription d = Describe(*c.Tree, ref);
        const std::vector<AccessRef> children = c.Tree->Children(ref);
        items.push_back(DBusStruct({
            c.Ref(ref),
            c.Ref(AccessRef{}),
            c.ParentRef(ref),
            DBusInt32(c.Tree->IndexInParent(ref)),
            DBusInt32(static_cast<std::int32_t>(children.size())),
            InterfaceNames(d.Interfaces),
            DBusString(d.Name),
            DBusUInt32(AtspiRoleNumber(d.Role)),
            DBusString(d.Description),
            StateSet(d.States),
        }));
        pending.insert(pending.end(), children.begin(), children.end());
    }
    return AtspiReply({DBusArray("((so)(so)(so)iiassusau)", std::move(items))});
}

}  // namespace host
