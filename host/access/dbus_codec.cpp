/*
 * Turns the arguments of a libdbus message into a tree of DBusValue and writes such trees back.
 * Reading goes from ReadArguments to ReadItems, which walks the values at one level, and ReadOne,
 * which decodes one value and calls ReadItems again for a container. Writing mirrors this with
 * AppendArguments, AppendOne and AppendContainer. A failure at any depth passes up as false and
 * ends the whole operation, so a caller never gets part of an argument list from ReadArguments.
 */
#include "host/access/dbus_codec.h"

#include <cstring>
#include <string>

#include "host/gfx/utf8.h"

namespace host {
namespace {

// A string libdbus accepts: well-formed UTF-8 (ill-formed parts become U+FFFD) without NUL.
std::string WireString(const std::string& text) {
    std::u32string decoded = DecodeUtf8(text);
    for (char32_t& c : decoded) {
        // The text is handed to libdbus as a C string, which would end at the first NUL. Swapping
        // one character for one keeps the length, so an "a", a NUL and a "b" still make three
        // characters and text offsets still fit.
        if (c == 0) c = kReplacementCharacter;
    }
    return EncodeUtf8(decoded);
}

bool ReadOne(DBusMessageIter* iter, DBusValue& out, std::size_t& budget);

bool ReadItems(DBusMessageIter* iter, std::vector<DBusValue>& out, std::size_t& budget) {
    // libdbus reports DBUS_TYPE_INVALID at the end of the arguments or of a container, so an empty
    // array ends the loop at once.
    while (dbus_message_iter_get_arg_type(iter) != DBUS_TYPE_INVALID) {
        out.emplace_back();
        // The value is decoded in place. The reference stays valid because nested values go into
        // its own Items and not into out.
        if (!ReadOne(iter, out.back(), budget)) return false;
        dbus_message_iter_next(iter);
    }
    return true;
}

std::string CurrentSignature(DBusMessageIter* iter) {
    char* signature = dbus_message_iter_get_signature(iter);
    std::string text = signature != nullptr ? signature : "";
    // libdbus allocates the signature for the caller, so it is copied first and then given back
    // with dbus_free.
    dbus_free(signature);
    return text;
}

bool ReadOne(DBusMessageIter* iter, DBusValue& out, std::size_t& budget) {
    // One budget serves the whole message, and a container costs one besides its items: an array
    // of three integers takes 4. An array alone in a message may thus hold 4095 integers under the
    // limit of 4096.
    if (budget == 0) return false;
    --budget;
    const int type = dbus_message_iter_get_arg_type(iter);
    out.Type = static_cast<char>(type);
    switch (type) {
        case DBUS_TYPE_BYTE: {
            unsigned char v = 0;
            dbus_message_iter_get_basic(iter, &v);
            out.Int = v;
            return true;
        }
        case DBUS_TYPE_BOOLEAN: {
            // A D-Bus boolean is read as a 32-bit dbus_bool_t; a C++ bool would be too small for
            // what libdbus writes.
            dbus_bool_t v = 0;
            dbus_message_iter_get_basic(iter, &v);
            out.Int = v != 0 ? 1 : 0;
            return true;
        }
        case DBUS_TYPE_INT16: {
            dbus_int16_t v = 0;
            dbus_message_iter_get_basic(iter, &v);
            out.Int = v;
            return true;
        }
        case DBUS_TYPE_UINT16: {
            dbus_uint16_t v = 0;
            dbus_message_iter_get_basic(iter, &v);
            out.Int = v;
            return true;
        }
        case DBUS_TYPE_INT32: {
            dbus_int32_t v = 0;
            dbus_message_iter_get_basic(iter, &v);
            out.Int = v;
            return true;
        }
        case DBUS_TYPE_UINT32: {
            dbus_uint32_t v = 0;
            dbus_message_iter_get_basic(iter, &v);
            out.Int = v;
            return true;
        }
        case DBUS_TYPE_INT64:
        case DBUS_TYPE_UINT64: {
            // Both 64-bit types share the signed field, which keeps the bits. An unsigned
            // 18446744073709551615 shows as -1 here and AppendOne writes it back as the same
            // unsigned number.
            dbus_int64_t v = 0;
            dbus_message_iter_get_basic(iter, &v);
            out.Int = v;
            return true;
        }
        case DBUS_TYPE_DOUBLE:
            dbus_message_iter_get_basic(iter, &out.Double);
            return true;
        case DBUS_TYPE_STRING:
        case DBUS_TYPE_OBJECT_PATH:
        case DBUS_TYPE_SIGNATURE: {
            const char* v = nullptr;
            // libdbus hands out a pointer into the message, so the text is copied to outlive it.
            dbus_message_iter_get_basic(iter, &v);
            out.Text = v != nullptr ? v : "";
            return true;
        }
        case DBUS_TYPE_ARRAY:
        case DBUS_TYPE_STRUCT:
        case DBUS_TYPE_VARIANT:
        case DBUS_TYPE_DICT_ENTRY: {
            // The array's own 'a' is cut off, leaving the element type: "a{ss}" becomes "{ss}". It
            // is read from the message and not from the items, as an empty array has none.
            if (type == DBUS_TYPE_ARRAY) out.ElementSignature = CurrentSignature(iter).substr(1);
            if (type == DBUS_TYPE_STRUCT) out.Type = 'r';
            if (type == DBUS_TYPE_DICT_ENTRY) out.Type = 'e';
            DBusMessageIter inner;
            dbus_message_iter_recurse(iter, &inner);
            return ReadItems(&inner, out.Items, budget);
        }
        default:  // a descriptor, or a type this library does not know: not for this bridge
            return false;
    }
}

bool AppendOne(DBusMessageIter* iter, const DBusValue& value);

bool AppendContainer(DBusMessageIter* iter, int type, const char* signature,
                     const DBusValue& value) {
    DBusMessageIter inner;
    // An array or variant must declare its content's signature on opening; for a struct or
    // dictionary entry libdbus takes null and works it out from the items.
    if (!dbus_message_iter_open_container(iter, type, signature, &inner)) return false;
    for (const DBusValue& item : value.Items) {
        if (!AppendOne(&inner, item)) {
            // An opened container must be closed or abandoned. Abandoning frees the iterator's
            // state but leaves the message half written, so it is fit only to be dropped.
            dbus_message_iter_abandon_container(iter, &inner);
            return false;
        }
    }
    return dbus_message_iter_close_container(iter, &inner) != 0;
}

bool AppendOne(DBusMessageIter* iter, const DBusValue& value) {
    // The integer cases narrow Int to the width of the type, so the value has to fit: 300 as a 'y'
    // would go out as 44.
    switch (value.Type) {
        case 'y': {
            const auto v = static_cast<unsigned char>(value.Int);
            return dbus_message_iter_append_basic(iter, DBUS_TYPE_BYTE, &v) != 0;
        }
        case 'b': {
            // libdbus accepts just 0 and 1 for a boolean, so other non-zero values become 1.
            const dbus_bool_t v = value.Int != 0 ? 1 : 0;
            return dbus_message_iter_append_basic(iter, DBUS_TYPE_BOOLEAN, &v) != 0;
        }
        case 'n': {
            const auto v = static_cast<dbus_int16_t>(value.Int);
            return dbus_message_iter_append_basic(iter, DBUS_TYPE_INT16, &v) != 0;
        }
        case 'q': {
            const auto v = static_cast<dbus_uint16_t>(value.Int);
            return dbus_message_iter_append_basic(iter, DBUS_TYPE_UINT16, &v) != 0;
        }
        case 'i': {
            const auto v = static_cast<dbus_int32_t>(value.Int);
            return dbus_message_iter_append_basic(iter, DBUS_TYPE_INT32, &v) != 0;
        }
        case 'u': {
            const auto v = static_cast<dbus_uint32_t>(value.Int);
            return dbus_message_iter_append_basic(iter, DBUS_TYPE_UINT32, &v) != 0;
        }
        case 'x':
        case 't': {
            const dbus_int64_t v = value.Int;
            return dbus_message_iter_append_basic(
                       iter, value.Type == 'x' ? DBUS_TYPE_INT64 : DBUS_TYPE_UINT64, &v) != 0;
        }
        case 'd':
            return dbus_message_iter_append_basic(iter, DBUS_TYPE_DOUBLE, &value.Double) != 0;
        case 's': {
            // Kept in a local because libdbus is given the address of a pointer into it, which
            // must stay valid during the call.
            const std::string text = WireString(value.Text);
            const char* v = text.c_str();
            return dbus_message_iter_append_basic(iter, DBUS_TYPE_STRING, &v) != 0;
        }
        case 'o': {
            // The path is written as it stands, without WireString, so it must already be a valid
            // object path.
            const char* v = value.Text.c_str();
            return dbus_message_iter_append_basic(iter, DBUS_TYPE_OBJECT_PATH, &v) != 0;
        }
        case 'a':
            // The items must match ElementSignature, which is declared before they are appended.
            return AppendContainer(iter, DBUS_TYPE_ARRAY, value.ElementSignature.c_str(), value);
        case 'r':
            return AppendContainer(iter, DBUS_TYPE_STRUCT, nullptr, value);
        case 'e':
            return AppendContainer(iter, DBUS_TYPE_DICT_ENTRY, nullptr, value);
        case 'v': {
            // A variant holds exactly one value, whose signature is needed to open the container;
            // any other count fails the append.
            if (value.Items.size() != 1) return false;
            const std::string inner = value.Items.front().Signature();
            return AppendContainer(iter, DBUS_TYPE_VARIANT, inner.c_str(), value);
        }
        default:
            return false;
    }
}

}  // namespace

std::optional<std::vector<DBusValue>> ReadArguments(DBusMessage* message) {
    std::vector<DBusValue> values;
    DBusMessageIter iter;
    if (!dbus_message_iter_init(message, &iter)) return values;  // no arguments
    std::size_t budget = kMaxDecodedValues;
    // Also ends here for a value of a type ReadOne does not take. No arguments gives an empty
    // list, which differs from nullopt.
    if (!ReadItems(&iter, values, budget)) return std::nullopt;
    return values;
}

bool AppendArguments(DBusMessage* message, const std::vector<DBusValue>& values) {
    DBusMessageIter iter;
    dbus_message_iter_init_append(message, &iter);
    for (const DBusValue& value : values) {
        // Values already appended stay in the message, so after false it should not be sent. A
        // value AppendOne cannot write fails in the same way as a lack of memory.
        if (!AppendOne(&iter, value)) return false;
    }
    return true;
}

}  // namespace host
