#pragma once
// Code points in UTF-16 for ICU, with the way back: which code unit each code point starts at.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Utf16Text {
  public:
    Utf16Text() = default;
    explicit Utf16Text(std::u32string_view text);
    // Becomes the UTF-16 of text, keeping its storage.
    void Assign(std::u32string_view text);

    const char16_t* Data() const { return units_.data(); }
    std::int32_t Length() const { return static_cast<std::int32_t>(units_.size()); }
    // The first code unit of code point i; i == the number of code points gives Length().
    std::int32_t UnitOf(std::size_t i) const { return unitOf_[i]; }
    // The code point whose units include unit u (u == Length() gives the number of code points).
    std::size_t CodePointAt(std::int32_t u) const {
        return codePointAt_[static_cast<std::size_t>(u)];
    }

  private:
    std::u16string units_;
    std::vector<std::int32_t> unitOf_;
    std::vector<std::size_t> codePointAt_;
};

}  // namespace host
