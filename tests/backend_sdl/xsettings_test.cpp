// The desktop's XSETTINGS as the SDL backend reads them: the animations switch found among the
// other settings in either byte order, and malformed bytes refused.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/backend/sdl/xsettings.h"

namespace host {
namespace {

// Builds an _XSETTINGS_SETTINGS property the way a settings daemon writes it.
class Property {
  public:
    explicit Property(bool bigEndian) : big_(bigEndian) {
        bytes_ = {static_cast<std::uint8_t>(big_ ? 1 : 0), 0, 0, 0};
        Card(7, 4);  // serial
        countAt_ = bytes_.size();
        Card(0, 4);
    }
    Property& Integer(const std::string& name, std::int32_t value) {
        Header(0, name);
        Card(static_cast<std::uint32_t>(value), 4);
        return Counted();
    }
    Property& String(const std::string& name, const std::string& value) {
        Header(1, name);
        Card(static_cast<std::uint32_t>(value.size()), 4);
        Text(value);
        return Counted();
    }
    Property& Color(const std::string& name) {
        Header(2, name);
        Card(0xFFFF, 4);
        Card(0x8000, 4);
        return Counted();
    }
    std::vector<std::uint8_t> Bytes() const { return bytes_; }

  private:
    void Card(std::uint32_t value, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            const std::size_t shift = 8 * (big_ ? size - 1 - i : i);
            bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    }
    void Text(const std::string& text) {
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        while (bytes_.size() % 4 != 0) bytes_.push_back(0);
    }
    void Header(std::uint8_t type, const std::string& name) {
        bytes_.push_back(type);
        bytes_.push_back(0);
        Card(static_cast<std::uint32_t>(name.size()), 2);
        Text(name);
        Card(3, 4);  // last change
    }
    // The settings' count, at its place near the start.
    Property& Counted() {
        ++count_;
        for (std::size_t i = 0; i < 4; ++i) {
            const std::size_t shift = 8 * (big_ ? 3 - i : i);
            bytes_[countAt_ + i] = static_cast<std::uint8_t>(count_ >> shift);
        }
        return *this;
    }

    bool big_;
    std::vector<std::uint8_t> bytes_;
    std::size_t countAt_ = 0;
    std::uint32_t count_ = 0;
};

constexpr const char* kAnimations = "Gtk/EnableAnimations";

TEST(XSettingsTest, TheAnimationsSwitchIsFoundAmongOtherSettingsInEitherByteOrder) {
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "big-endian" : "little-endian");
        const std::vector<std::uint8_t> bytes = Property(big)
                                                    .String("Net/ThemeName", "Adwaita")
                                                    .Color("Gtk/Color")
                                                    .Integer("Net/DoubleClickTime", 400)
                                                    .Integer(kAnimations, 0)
                                                    .Bytes();
        EXPECT_EQ(XSettingsInteger(bytes, kAnimations), 0);
        EXPECT_EQ(XSettingsInteger(bytes, "Net/DoubleClickTime"), 400);
        EXPECT_EQ(XSettingsInteger(bytes, "Gtk/Missing"), std::nullopt);
        EXPECT_EQ(XSettingsInteger(bytes, "Net/ThemeName"), std::nullopt);  // not an integer
    }
}

TEST(XSettingsTest, MalformedBytesAreRefusedWithoutReadingPastThem) {
    const std::vector<std::uint8_t> whole =
        Property(false).String("Net/ThemeName", "Adwaita").Integer(kAnimations, 1).Bytes();
    ASSERT_EQ(XSettingsInteger(whole, kAnimations), 1);
    // Every cut short of the whole, and a count that claims more settings than there are.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const std::vector<std::uint8_t> cut(whole.begin(),
                                            whole.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_EQ(XSettingsInteger(cut, kAnimations), std::nullopt) << size;
    }
    std::vector<std::uint8_t> lying = Property(false).Integer("Other", 1).Bytes();
    lying[8] = 0xFF;
    lying[9] = 0xFF;
    EXPECT_EQ(XSettingsInteger(lying, kAnimations), std::nullopt);
    std::vector<std::uint8_t> longName = whole;
    longName[14] = 0xFF;  // the first name's length
    EXPECT_EQ(XSettingsInteger(longName, kAnimations), std::nullopt);
}

}  // namespace
}  // namespace host
