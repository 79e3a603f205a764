/*
 * Turns the bytes of an X window dump into a Bitmap. The header is read into an array of numbers
 * and checked first, so the pixel loop can index the data without further tests. Each pixel is
 * then put together from its bytes, split by the three colour masks and stored. A failed check
 * returns an empty image with a message.
 */
#include "tests/smoke/xwd_image.h"

#include <bit>

namespace smoke {
namespace {

// The header's fields, in file order, each a big-endian 32-bit number.
enum Field : std::size_t {
    kHeaderSize,
    kFileVersion,
    kPixmapFormat,
    kPixmapDepth,
    kWidth,
    kHeight,
    kXOffset,
    kByteOrder,
    kBitmapUnit,
    kBitmapBitOrder,
    kBitmapPad,
    kBitsPerPixel,
    kBytesPerLine,
    kVisualClass,
    kRedMask,
    kGreenMask,
    kBlueMask,
    kBitsPerRgb,
    kColormapEntries,
    kColorCount,
    // Not a field but their number, 20, which makes the smallest header 80 bytes.
    kFieldCount_,
};

constexpr std::uint32_t kVersion = 7;
constexpr std::uint32_t kZPixmap = 2;
constexpr std::uint32_t kMsbFirst = 1;
constexpr std::size_t kColorEntrySize = 12;

std::uint32_t BigEndian32(const std::uint8_t* at) {
    return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) |
           (std::uint32_t{at[2]} << 8) | at[3];
}

// Takes the most significant byte first in either order: the bytes 34 12 with msbFirst false are
// read from the end and give 0x1234.
std::uint32_t PixelValue(const std::uint8_t* at, std::uint32_t bytes, bool msbFirst) {
    std::uint32_t value = 0;
    for (std::uint32_t i = 0; i < bytes; ++i) {
        const std::uint32_t byte = at[msbFirst ? i : bytes - 1 - i];
        value = (value << 8) | byte;
    }
    return value;
}

// The channel under mask, scaled to 0..255.
std::uint32_t Channel(std::uint32_t value, std::uint32_t mask) {
    if (mask == 0) return 0;
    const std::uint32_t bits = static_cast<std::uint32_t>(std::popcount(mask));
    const std::uint32_t raw = (value & mask) >> std::countr_zero(mask);
    // Wide channels drop their low bits, narrow ones are stretched so that full stays full: with 5
    // bits, 31 gives 255 and 16 gives 16 * 255 / 31 = 131.
    return bits >= 8 ? raw >> (bits - 8) : raw * 255 / ((1u << bits) - 1);
}

XwdImage Failure(std::string error) {
    return XwdImage{host::Bitmap(), std::move(error)};
}

}  // namespace

XwdImage DecodeXwd(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kFieldCount_ * 4) return Failure("shorter than an XWD header");
    std::uint32_t header[kFieldCount_];
    for (std::size_t i = 0; i < kFieldCount_; ++i) header[i] = BigEndian32(&bytes[4 * i]);

    if (header[kFileVersion] != kVersion) return Failure("not an XWD version 7 file");
    if (header[kPixmapFormat] != kZPixmap) return Failure("not a Z pixmap");
    const std::uint32_t bitsPerPixel = header[kBitsPerPixel];
    if (bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32) {
        return Failure("unsupported bits per pixel");
    }
    // 64-bit, so that the products and sums of 32-bit header fields below cannot wrap.
    const std::uint64_t width = header[kWidth], height = header[kHeight];
    const std::uint64_t pixelBytes = bitsPerPixel / 8, lineBytes = header[kBytesPerLine];
    // Sides of at least 1 also force lineBytes to be at least 2, so the division further down
    // never divides by zero.
    if (width == 0 || height == 0 || width > host::Bitmap::kMaxSide ||
        height > host::Bitmap::kMaxSide || lineBytes < width * pixelBytes) {
        return Failure("bad image size");
    }
    // The pixels follow the header, whose stated size may exceed the fixed fields, and the colour
    // table.
    const std::uint64_t dataStart =
        std::uint64_t{header[kHeaderSize]} + std::uint64_t{header[kColorCount]} * kColorEntrySize;
    // The first test keeps the subtraction from wrapping. Dividing counts the whole lines present:
    // 1000 bytes left at 400 a line hold 2, so a height of 3 is refused.
    if (dataStart > bytes.size() || (bytes.size() - dataStart) / lineBytes < height) {
        return Failure("truncated pixel data");
    }

    host::Bitmap image(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height));
    const bool msbFirst = header[kByteOrder] == kMsbFirst;
    for (std::int32_t y = 0; y < image.Height(); ++y) {
        // Steps by the stated line length, which may include padding after the last pixel.
        const std::uint8_t* line = bytes.data() + dataStart + y * lineBytes;
        for (std::int32_t x = 0; x < image.Width(); ++x) {
            const std::uint32_t value =
                PixelValue(line + x * pixelBytes, static_cast<std::uint32_t>(pixelBytes), msbFirst);
            // A host colour keeps red in the lowest byte, then green, then blue.
            image.SetPixel(x, y,
                           Channel(value, header[kRedMask]) |
                               (Channel(value, header[kGreenMask]) << 8) |
                               (Channel(value, header[kBlueMask]) << 16));
        }
    }
    return XwdImage{std::move(image), {}};
}

}  // namespace smoke
