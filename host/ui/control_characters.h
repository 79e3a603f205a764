#pragma once
// Which code points are control characters (C0, DEL and C1): text shown on one line or typed
// into one never holds them.

namespace host {

constexpr bool IsControlCharacter(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

}  // namespace host
