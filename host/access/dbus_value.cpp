/*
 * Builds DBusValue trees and spells out their D-Bus signatures. The public constructors go through
 * three small helpers that set the type code and the one field that type uses, and Signature and
 * SignatureOf call each other to walk nested values.
 */
#include "host/access/dbus_value.h"

namespace host {

// Built by appending: GCC 12 misreads "x" + std::string at -O2 (-Wrestrict).
std::string DBusValue::Signature() const {
    std::string signature;
    // Containers wrap what they hold, so a struct of an int32 and an array of strings gives
    // "(ias)". An array uses ElementSignature and not its items, so an empty one still has a full
    // signature.
    switch (Type) {
        case 'a':
            signature += 'a';
            signature += ElementSignature;
            break;
        case 'r':
            signature += '(';
            signature += SignatureOf(Items);
            signature += ')';
            break;
        case 'e':
            signature += '{';
            signature += SignatureOf(Items);
            signature += '}';
            break;
        // Basic types are their own code. A variant lands here too and gives "v" whatever it
        // holds, as its content's type travels with the value.
        default:
            signature += Type;
            break;
    }
    return signature;
}

std::string SignatureOf(const std::vector<DBusValue>& values) {
    std::string signature;
    for (const DBusValue& value : values) signature += value.Signature();
    return signature;
}

namespace {

DBusValue Integer(char type, std::int64_t value) {
    DBusValue v;
    v.Type = type;
    v.Int = value;
    return v;
}

DBusValue Textual(char type, std::string_view value) {
    DBusValue v;
    v.Type = type;
    v.Text = value;
    return v;
}

DBusValue Container(char type, std::vector<DBusValue> items) {
    DBusValue v;
    v.Type = type;
    v.Items = std::move(items);
    return v;
}

}  // namespace

DBusValue DBusInt32(std::int32_t value) {
    return Integer('i', value);
}
DBusValue DBusUInt32(std::uint32_t value) {
    return Integer('u', value);
}
DBusValue DBusInt16(std::int16_t value) {
    return Integer('n', value);
}
DBusValue DBusBoolean(bool value) {
    return Integer('b', value ? 1 : 0);
}

DBusValue DBusDouble(double value) {
    DBusValue v;
    v.Type = 'd';
    v.Double = value;
    return v;
}

DBusValue DBusString(std::string_view value) {
    return Textual('s', value);
}
DBusValue DBusObjectPath(std::string_view value) {
    return Textual('o', value);
}
DBusValue DBusStruct(std::vector<DBusValue> fields) {
    return Container('r', std::move(fields));
}

DBusValue DBusArray(std::string_view elementSignature, std::vector<DBusValue> items) {
    DBusValue v = Container('a', std::move(items));
    // The items are not checked against this signature; the caller keeps the two in step.
    v.ElementSignature = elementSignature;
    return v;
}

DBusValue DBusVariant(DBusValue value) {
    return Container('v', {std::move(value)});
}

DBusValue DBusEntry(DBusValue key, DBusValue value) {
    return Container('e', {std::move(key), std::move(value)});
}

}  // namespace host
