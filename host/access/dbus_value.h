#pragma once
// A D-Bus value as the bridge's dispatch reads and writes it, free of any D-Bus library, so the
// dispatch can be tested and fuzzed without a bus.
//
// Type is the value's D-Bus type code: a basic type (y b n q i u x t d s o g), 'a' an array
// (ElementSignature says of what, so an empty array keeps its type), 'r' a struct, 'v' a variant
// (one item) or 'e' a dictionary entry (two items).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct DBusValue {
    char Type = 'i';
    std::int64_t Int = 0;  // y b n q i u x and t (as its bits)
    double Double = 0;     // d
    std::string Text;      // s o g
    std::string ElementSignature;
    std::vector<DBusValue> Items;

    std::string Signature() const;
};

DBusValue DBusInt32(std::int32_t value);
DBusValue DBusUInt32(std::uint32_t value);
DBusValue DBusInt16(std::int16_t value);
DBusValue DBusBoolean(bool value);
DBusValue DBusDouble(double value);
DBusValue DBusString(std::string_view value);
DBusValue DBusObjectPath(std::string_view value);
DBusValue DBusStruct(std::vector<DBusValue> fields);
DBusValue DBusArray(std::string_view elementSignature, std::vector<DBusValue> items);
DBusValue DBusVariant(DBusValue value);
DBusValue DBusEntry(DBusValue key, DBusValue value);

// The signature of a list of values, one after the other.
std::string SignatureOf(const std::vector<DBusValue>& values);

}  // namespace host
