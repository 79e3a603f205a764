#pragma once
// The layout of a BMP file as the codec reads and writes it: a 14-byte file header, an info
// header (40 bytes, or one of its larger or older variants), an optional palette of 4-byte
// blue, green, red, reserved entries, then rows of pixels from the bottom up, each padded to a
// multiple of 4 bytes. All numbers are little-endian.

#include <cstdint>
#include <vector>

namespace host {

constexpr std::uint16_t kBmpSignature = 0x4D42;  // "BM"
constexpr std::uint32_t kBmpFileHeaderSize = 14;
constexpr std::uint32_t kBmpCoreHeaderSize = 12;  // the old header with 16-bit sides
constexpr std::uint32_t kBmpInfoHeaderSize = 40;
constexpr std::uint32_t kBmpV5HeaderSize = 124;  // the largest header in use
constexpr std::uint32_t BI_RGB = 0;
constexpr std::uint32_t BI_BITFIELDS = 3;
constexpr std::int32_t kBmpPixelsPerMetre = 2835;  // 72 dots per inch

// Bytes in one stored row of width pixels at bitCount bits: whole 32-bit words.
constexpr std::uint64_t BmpRowBytes(std::uint64_t width, std::uint32_t bitCount) {
    return (width * bitCount + 31) / 32 * 4;
}

// Appends a file header and a 40-byte BI_RGB info header for a bottom-up image of
// width x height pixels at bitCount bits with paletteEntries palette entries following the
// headers. The caller appends the palette and the rows.
void AppendBmpHeaders(std::vector<std::uint8_t>& out, std::int32_t width, std::int32_t height,
                      std::uint16_t bitCount, std::uint32_t paletteEntries);

}  // namespace host
