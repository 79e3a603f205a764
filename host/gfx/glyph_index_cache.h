#pragma once
// The glyph index of each character a face was asked for lately, in a small table indexed by the
// character: text asks for the same few characters again and again, and a cmap lookup costs
// far more than a look at the table. A character that shares its slot with another replaces it.

#include <array>
#include <cstddef>
#include <cstdint>

namespace host {

class GlyphIndexCache {
  public:
    static constexpr std::size_t kSlots = 256;

    // The glyph index of code, from the table or else from lookup(code), which is remembered.
    template <class Lookup>
    std::uint32_t Get(char32_t code, Lookup&& lookup) {
        Slot& slot = slots_[code % kSlots];
        if (slot.Code != code) slot = Slot{code, lookup(code)};
        return slot.Glyph;
    }

  private:
    // An empty slot holds a value that is no character.
    struct Slot {
        char32_t Code = 0xFFFFFFFF;
        std::uint32_t Glyph = 0;
    };
    std::array<Slot, kSlots> slots_{};
};

}  // namespace host
