/*
 * Builds an uncompressed 24-bit BMP file in memory from a bitmap. EncodeBmp first has
 * AppendBmpHeaders write the headers, then stores the rows from the last to the first. The header
 * function also takes other bit depths and palette sizes, and each append relies on the fields
 * before it having been written in file order.
 */
#include <cstring>

#include "host/gfx/bmp.h"
#include "host/gfx/bmp_format.h"

namespace host {
namespace {

void AppendU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void AppendU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    AppendU16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    AppendU16(out, static_cast<std::uint16_t>(value >> 16));
}

}  // namespace

void AppendBmpHeaders(std::vector<std::uint8_t>& out, std::int32_t width, std::int32_t height,
                      std::uint16_t bitCount, std::uint32_t paletteEntries) {
    // Palette entries take 4 bytes each, so the pixels start at 54 without a palette and at 14 +
    // 40 + 1024 = 1078 with 256 colours.
    const std::uint32_t pixelOffset = kBmpFileHeaderSize + kBmpInfoHeaderSize + 4 * paletteEntries;
    const auto imageSize =
        static_cast<std::uint32_t>(BmpRowBytes(static_cast<std::uint64_t>(width), bitCount) *
                                   static_cast<std::uint64_t>(height));
    AppendU16(out, kBmpSignature);
    AppendU32(out, pixelOffset + imageSize);
    AppendU32(out, 0);  // two reserved words
    AppendU32(out, pixelOffset);
    AppendU32(out, kBmpInfoHeaderSize);
    AppendU32(out, static_cast<std::uint32_t>(width));
    // A positive height declares the rows bottom-up, which the row order in EncodeBmp has to
    // match.
    AppendU32(out, static_cast<std::uint32_t>(height));
    AppendU16(out, 1);  // planes
    AppendU16(out, bitCount);
    AppendU32(out, BI_RGB);
    AppendU32(out, imageSize);
    AppendU32(out, static_cast<std::uint32_t>(kBmpPixelsPerMetre));
    AppendU32(out, static_cast<std::uint32_t>(kBmpPixelsPerMetre));
    AppendU32(out, paletteEntries);  // colours used
    AppendU32(out, 0);               // colours important: all
}

std::vector<std::uint8_t> EncodeBmp(const Bitmap& bitmap) {
    std::vector<std::uint8_t> out;
    if (bitmap.IsEmpty()) return out;
    AppendBmpHeaders(out, bitmap.Width(), bitmap.Height(), 24, 0);
    const std::size_t headerBytes = out.size();
    const auto rowBytes = static_cast<std::size_t>(BmpRowBytes(bitmap.Width(), 24));
    // The vector gets its final size before dest is taken from it; growing it later could move the
    // storage and leave dest dangling.
    out.resize(headerBytes + rowBytes * static_cast<std::size_t>(bitmap.Height()), 0);
    // Our rows already hold blue, green, red bytes, the order a 24-bit BMP stores.
    std::uint8_t* dest = out.data() + headerBytes;
    for (std::int32_t y = bitmap.Height() - 1; y >= 0; --y, dest += rowBytes) {
        std::memcpy(dest, bitmap.Row(y), bitmap.Stride());
    }
    return out;
}

}  // namespace host
