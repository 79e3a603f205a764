/*
 * Finds one integer setting in the XSETTINGS bytes and, for animations, fetches those bytes from
 * the X server first. The fetch opens its own connection, looks up the window that owns the
 * settings selection and copies its property; the parser then walks the copy through Reader, which
 * keeps the position. A failed read at any point gives up the whole search, so a broken property
 * counts as no setting.
 */
#include "host/backend/sdl/xsettings.h"

#include <cstdlib>
#include <string>

#ifdef ZOVA_SDL_WITH_X11
#include "host/backend/sdl/x11_property.h"
#endif

namespace host {
namespace {

enum SettingType : std::uint8_t { kInteger = 0, kString = 1, kColor = 2 };

// Reads the property's fields in its byte order, refusing to go past its end.
class Reader {
  public:
    Reader(std::span<const std::uint8_t> data, bool bigEndian)
        : data_(data), bigEndian_(bigEndian) {}

    // Compared with what is left rather than with at_ + count, which a huge length could overflow;
    // at_ never passes the end, so the subtraction cannot wrap.
    bool Skip(std::size_t count) {
        if (count > data_.size() - at_) return false;
        at_ += count;
        return true;
    }
    // Builds the value from its most significant byte down: the bytes 01 02 give 258 in big-endian
    // order and 513 in little-endian order. At most four bytes fit the result.
    std::optional<std::uint32_t> Card(std::size_t bytes) {
        if (bytes > data_.size() - at_) return std::nullopt;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < bytes; ++i) {
            const std::uint32_t byte = data_[at_ + (bigEndian_ ? i : bytes - 1 - i)];
            value = value << 8 | byte;
        }
        at_ += bytes;
        return value;
    }
    std::optional<std::string_view> Text(std::size_t length) {
        if (length > data_.size() - at_) return std::nullopt;
        const std::string_view text(reinterpret_cast<const char*>(data_.data() + at_), length);
        at_ += length;
        return text;
    }

  private:
    std::span<const std::uint8_t> data_;
    bool bigEndian_;
    std::size_t at_ = 0;
};

// The number of fill bytes after a field, not the padded length: 5 gives 3, and 8 gives 0.
std::size_t Padded(std::size_t length) {
    return (4 - length % 4) % 4;
}

}  // namespace

std::optional<std::int32_t> XSettingsInteger(std::span<const std::uint8_t> data,
                                             std::string_view name) {
    if (data.empty()) return std::nullopt;
    Reader in(data, data[0] == 1);
    std::optional<std::uint32_t> count;
    // The header is the byte order with three unused bytes, a serial number that is read past, and
    // the count of settings.
    if (!in.Skip(4) || !in.Card(4) || !(count = in.Card(4))) return std::nullopt;
    // A count larger than the data holds does no harm to the walk: the first read past the end
    // returns.
    for (std::uint32_t i = 0; i < *count; ++i) {
        const std::optional<std::uint32_t> type = in.Card(1);
        std::optional<std::uint32_t> nameLength;
        if (!type || !in.Skip(1) || !(nameLength = in.Card(2))) return std::nullopt;
        const std::optional<std::string_view> settingName = in.Text(*nameLength);
        // The last field read here is the setting's own serial number, which is not used.
        if (!settingName || !in.Skip(Padded(*nameLength)) || !in.Card(4)) return std::nullopt;
        switch (*type) {
            case kInteger: {
                const std::optional<std::uint32_t> value = in.Card(4);
                if (!value) return std::nullopt;
                if (*settingName == name) return static_cast<std::int32_t>(*value);
                break;
            }
            case kString: {
                const std::optional<std::uint32_t> length = in.Card(4);
                if (!length || !in.Skip(*length) || !in.Skip(Padded(*length))) return std::nullopt;
                break;
            }
            case kColor:
                if (!in.Skip(8)) return std::nullopt;
                break;
            default:
                // The size of an unknown type's value is not known, so the settings after it
                // cannot be reached.
                return std::nullopt;
        }
        if (*settingName == name) return std::nullopt;  // there, but not an integer
    }
    return std::nullopt;
}

std::optional<bool> ReadX11EnableAnimations() {
#ifdef ZOVA_SDL_WITH_X11
    const char* displayName = std::getenv("DISPLAY");
    if (displayName == nullptr || *displayName == '\0') return std::nullopt;
    Display* display = XOpenDisplay(displayName);
    if (display == nullptr) return std::nullopt;
    std::optional<bool> enabled;
    const std::string selection = "_XSETTINGS_S" + std::to_string(DefaultScreen(display));
    const Atom selectionAtom = XInternAtom(display, selection.c_str(), False);
    const Atom property = XInternAtom(display, "_XSETTINGS_SETTINGS", False);
    XGrabServer(display);  // the owner cannot go between the two requests
    const Window owner = XGetSelectionOwner(display, selectionAtom);
    constexpr long kMaxSettings = 1 << 18;  // a desktop's settings take a few KiB
    const std::optional<std::string> bytes =
        owner != None ? ReadX11Property(display, owner, property, property, kMaxSettings)
                      : std::nullopt;
    // The grab holds up every other client, so it ends as soon as the bytes are copied and before
    // they are parsed.
    XUngrabServer(display);
    XCloseDisplay(display);
    if (bytes) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
        if (const std::optional<std::int32_t> value = XSettingsInteger(
                std::span<const std::uint8_t>(data, bytes->size()), "Gtk/EnableAnimations")) {
            enabled = *value != 0;
        }
    }
    return enabled;
#else
    return std::nullopt;
#endif
}

}  // namespace host
