#pragma once
// Which keys and mouse buttons are down, as the backend last reported them (GetKeyState).

#include <array>
#include <cstdint>

namespace host {

class KeyboardState {
  public:
    void SetDown(std::uint32_t virtualKey, bool down);
    bool IsDown(std::uint32_t virtualKey) const;
    void Clear() { down_.fill(false); }
    // The MK_ bits of pointer messages: buttons held, Shift and Ctrl.
    std::uint32_t PointerKeyBits() const;

  private:
    std::array<bool, 256> down_{};
};

// The virtual-key code of a backend button number (1 left, 2 right, 3 middle), or 0.
std::uint32_t ButtonVirtualKey(std::int32_t button);

}  // namespace host
