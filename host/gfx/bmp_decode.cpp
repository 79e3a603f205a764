/*
 * Turns the bytes of a BMP file into a bitmap, or into an error text and an empty bitmap. The
 * headers are read into one BmpLayout, which then passes through checks of format, size and
 * placement; the bitmap is created and filled only when they have all succeeded. An empty string
 * means success in every step that returns one. The row decoders do not test the file's length
 * themselves, so they depend on CheckPlacement having shown that the palette and all rows lie
 * within the input.
 */
#include <array>
#include <cstring>

#include "host/gfx/bmp.h"
#include "host/gfx/bmp_format.h"

namespace host {
namespace {

// Little-endian numbers at absolute offsets. Every read is checked by the caller through Has(),
// in 64-bit arithmetic, so no offset taken from the file can wrap around.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint64_t Size() const { return bytes_.size(); }
    // Compares count with what is left after offset instead of adding the two, so the sum cannot
    // wrap. With 54 bytes, (14, 40) fits exactly, and (55, 0) fails the first test before the
    // subtraction could go below zero.
    bool Has(std::uint64_t offset, std::uint64_t count) const {
        return offset <= Size() && count <= Size() - offset;
    }
    const std::uint8_t* At(std::uint64_t offset) const {
        return bytes_.data() + static_cast<std::size_t>(offset);
    }
    std::uint16_t U16(std::uint64_t offset) const {
        const std::uint8_t* p = At(offset);
        return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
    }
    // The upper half is widened to 32 unsigned bits before the shift; shifted as a promoted int, a
    // half of 0x8000 or more would reach the sign bit.
    std::uint32_t U32(std::uint64_t offset) const {
        return U16(offset) | (std::uint32_t{U16(offset + 2)} << 16);
    }
    std::int32_t I32(std::uint64_t offset) const { return static_cast<std::int32_t>(U32(offset)); }

  private:
    std::span<const std::uint8_t> bytes_;
};

// What the headers say about the picture, before any of it is trusted.
struct BmpLayout {
    // Counted from the start of the file, like PaletteOffset, not from the end of the headers.
    std::uint64_t PixelOffset = 0;
    std::uint32_t HeaderSize = 0;
    std::int64_t Width = 0;
    std::int64_t Height = 0;  // as stored: negative for top-down rows
    std::uint32_t Planes = 0;
    std::uint32_t BitCount = 0;
    // A core header has no such field, so this default and the 0 in ColorsUsed stay in force for
    // it.
    std::uint32_t Compression = BI_RGB;
    std::uint32_t ColorsUsed = 0;
    std::uint64_t PaletteOffset = 0;
    std::uint32_t PaletteEntrySize = 4;  // the core header's palette has 3-byte entries
};

// Blue, green, red: the byte order of both palette entries and our bitmap's pixels.
using Bgr = std::array<std::uint8_t, 3>;

std::string Number(std::int64_t value) {
    return std::to_string(value);
}

std::int64_t RowCount(const BmpLayout& layout) {
    return layout.Height < 0 ? -layout.Height : layout.Height;
}

// Asks for 18 bytes: the file header and the size field that opens the info header. That size
// decides how the remaining fields are read.
std::string ReadFileHeader(const ByteReader& in, BmpLayout& layout) {
    if (!in.Has(0, kBmpFileHeaderSize + 4)) return "file too short for the BMP headers";
    if (in.U16(0) != kBmpSignature) return "not a BMP file (no BM signature)";
    layout.PixelOffset = in.U32(10);
    layout.HeaderSize = in.U32(kBmpFileHeaderSize);
    return {};
}

// The sides are unsigned 16-bit numbers here, so the height cannot be negative and the rows are
// taken as bottom-up. ReadHeaders has already made sure that all 12 header bytes are present.
void ReadCoreHeader(const ByteReader& in, BmpLayout& layout) {
    constexpr std::uint64_t h = kBmpFileHeaderSize;
    layout.Width = in.U16(h + 4);
    layout.Height = in.U16(h + 6);
    layout.Planes = in.U16(h + 8);
    layout.BitCount = in.U16(h + 10);
    layout.PaletteOffset = h + kBmpCoreHeaderSize;
    layout.PaletteEntrySize = 3;
}

// Headers of 52 bytes and more carry the colour masks themselves; after the 40-byte header
// they follow it and push the palette back.
std::string ReadInfoHeader(const ByteReader& in, BmpLayout& layout) {
    constexpr std::uint64_t h = kBmpFileHeaderSize;
    layout.Width = in.I32(h + 4);
    layout.Height = in.I32(h + 8);
    layout.Planes = in.U16(h + 12);
    layout.BitCount = in.U16(h + 14);
    layout.Compression = in.U32(h + 16);
    layout.ColorsUsed = in.U32(h + 32);
    layout.PaletteOffset = h + layout.HeaderSize;
    if (layout.Compression != BI_BITFIELDS) return {};
    // Offset 54 serves both cases: the masks follow a 40-byte header there, and the larger headers
    // hold them as fields at the same place.
    const std::uint64_t masks = h + kBmpInfoHeaderSize;
    if (layout.HeaderSize == kBmpInfoHeaderSize) layout.PaletteOffset += 12;
    // After a 40-byte header the masks lie beyond the part ReadHeaders checked, so they need a
    // test of their own.
    if (!in.Has(masks, 12)) return "file truncated in the colour masks";
    // Stored little-endian, these masks put blue, green and red in bytes 0, 1 and 2 of a pixel.
    // That is the order DecodeTrueColorRow copies, so it needs no masks.
    if (layout.BitCount != 32 || in.U32(masks) != 0x00FF0000 || in.U32(masks + 4) != 0x0000FF00 ||
        in.U32(masks + 8) != 0x000000FF) {
        return "unsupported colour masks (only 32 bits with 8-bit red, green, blue fields)";
    }
    return {};
}

// Apart from the 12-byte core header, each accepted size is at least 40, which lets ReadInfoHeader
// read its fixed fields without further checks.
bool IsKnownHeaderSize(std::uint32_t size) {
    return size == kBmpCoreHeaderSize || size == kBmpInfoHeaderSize || size == 52 || size == 56 ||
           size == 108 || size == kBmpV5HeaderSize;
}

std::string ReadHeaders(const ByteReader& in, BmpLayout& layout) {
    if (std::string error = ReadFileHeader(in, layout); !error.empty()) return error;
    if (!IsKnownHeaderSize(layout.HeaderSize)) {
        return "unsupported info header size " + Number(layout.HeaderSize);
    }
    if (!in.Has(kBmpFileHeaderSize, layout.HeaderSize)) return "file truncated in the info header";
    if (layout.HeaderSize != kBmpCoreHeaderSize) return ReadInfoHeader(in, layout);
    ReadCoreHeader(in, layout);
    return {};
}

std::string CheckFormat(const BmpLayout& layout) {
    if (layout.Planes != 1) return "plane count " + Number(layout.Planes) + " is not 1";
    switch (layout.BitCount) {
        case 1:
        case 4:
        case 8:
        case 24:
        case 32:
            break;
        default:
            return "unsupported bits per pixel " + Number(layout.BitCount);
    }
    // A layout with BI_BITFIELDS has already passed the mask test in ReadInfoHeader, so it is
    // known to have 32 bits per pixel.
    if (layout.Compression != BI_RGB && layout.Compression != BI_BITFIELDS) {
        return "unsupported compression " + Number(layout.Compression);
    }
    return {};
}

std::string CheckSize(const BmpLayout& layout) {
    if (layout.Width <= 0) return "width " + Number(layout.Width) + " is not positive";
    if (layout.Height == 0) return "height is 0";
    // 64-bit arithmetic: a stored height of INT_MIN has a magnitude, just an absurd one.
    const std::int64_t height = RowCount(layout);
    // The sides are tested first, so the product is formed only for sides within the limit.
    if (layout.Width > Bitmap::kMaxSide || height > Bitmap::kMaxSide ||
        layout.Width * height > Bitmap::kMaxPixels) {
        return "image of " + Number(layout.Width) + " x " + Number(height) +
               " pixels is larger than a bitmap may be";
    }
    return {};
}

std::uint32_t PaletteEntries(const BmpLayout& layout) {
    if (layout.BitCount > 8) return 0;  // a palette stored beside true colour is only a hint
    // A stored count of 0 means the full palette: 16 entries at 4 bits, 256 at 8.
    return layout.ColorsUsed != 0 ? layout.ColorsUsed : 1u << layout.BitCount;
}

std::string CheckPlacement(const ByteReader& in, const BmpLayout& layout) {
    const std::uint32_t entries = PaletteEntries(layout);
    // Bounds the palette to 256 entries before ReadPalette allocates it. A shorter one is
    // accepted, for example 10 colours at 4 bits, and indices 10 to 15 are then refused when a
    // pixel uses them.
    if (layout.BitCount <= 8 && entries > (1u << layout.BitCount)) {
        return "palette of " + Number(entries) + " colours is too large for " +
               Number(layout.BitCount) + " bits per pixel";
    }
    const std::uint64_t paletteBytes = std::uint64_t{entries} * layout.PaletteEntrySize;
    if (!in.Has(layout.PaletteOffset, paletteBytes)) return "file truncated in the palette";
    if (layout.PixelOffset >= in.Size()) {
        return "pixel data offset " + Number(static_cast<std::int64_t>(layout.PixelOffset)) +
               " lies outside the file";
    }
    // A gap between palette and pixels is allowed, an overlap is not. With a 40-byte header and 16
    // entries of 4 bytes, the lowest accepted offset is 14 + 40 + 64 = 118.
    if (layout.PixelOffset < layout.PaletteOffset + paletteBytes) {
        return "pixel data offset " + Number(static_cast<std::int64_t>(layout.PixelOffset)) +
               " lies inside the headers or the palette";
    }
    // CheckSize must have run before this, since a negative width would become a huge unsigned
    // one. Padding counts too, also in the last row: 3 pixels at 24 bits need 12 bytes, not 9.
    const std::uint64_t pixelBytes =
        BmpRowBytes(static_cast<std::uint64_t>(layout.Width), layout.BitCount) *
        static_cast<std::uint64_t>(RowCount(layout));
    if (!in.Has(layout.PixelOffset, pixelBytes)) return "file truncated in the pixel data";
    return {};
}

std::vector<Bgr> ReadPalette(const ByteReader& in, const BmpLayout& layout) {
    std::vector<Bgr> palette(PaletteEntries(layout));
    for (std::size_t i = 0; i < palette.size(); ++i) {
        // Entries are 3 or 4 bytes apart, but only the first three bytes are colour; a fourth is
        // skipped.
        std::memcpy(palette[i].data(), in.At(layout.PaletteOffset + i * layout.PaletteEntrySize),
                    3);
    }
    return palette;
}

// One row of palette indices, packed from the most significant bits of each byte.
std::string DecodeIndexedRow(const std::uint8_t* source, std::uint8_t* dest, std::int32_t width,
                             std::uint32_t bitCount, const std::vector<Bgr>& palette) {
    const std::uint32_t mask = (1u << bitCount) - 1;
    for (std::int32_t x = 0; x < width; ++x) {
        const std::uint64_t bit = std::uint64_t{static_cast<std::uint32_t>(x)} * bitCount;
        // At 4 bits, pixel 3 starts at bit 12: byte 1, shift 8 - 4 - 4 = 0, the low half of that
        // byte. Pixel 2 gets shift 4, the high half.
        const std::uint32_t shift = 8 - bitCount - static_cast<std::uint32_t>(bit % 8);
        const std::uint32_t index = (source[bit / 8] >> shift) & mask;
        if (index >= palette.size()) {
            return "palette index " + Number(index) + " is beyond the palette of " +
                   Number(static_cast<std::int64_t>(palette.size())) + " colours";
        }
        std::memcpy(dest + 3 * static_cast<std::size_t>(x), palette[index].data(), 3);
    }
    return {};
}

void DecodeTrueColorRow(const std::uint8_t* source, std::uint8_t* dest, std::int32_t width,
                        std::uint32_t bitCount) {
    if (bitCount == 24) {
        // Copies the colour bytes only; the padding at the end of the stored row stays behind.
        std::memcpy(dest, source, 3 * static_cast<std::size_t>(width));
        return;
    }
    // The fourth byte of each 32-bit pixel is dropped, so any alpha stored there is lost.
    for (std::int32_t x = 0; x < width; ++x, source += 4, dest += 3) std::memcpy(dest, source, 3);
}

std::string DecodePixels(const ByteReader& in, const BmpLayout& layout, Bitmap& image) {
    const std::vector<Bgr> palette = ReadPalette(in, layout);
    const auto rowBytes = BmpRowBytes(static_cast<std::uint64_t>(layout.Width), layout.BitCount);
    const bool topDown = layout.Height < 0;
    for (std::int32_t row = 0; row < image.Height(); ++row) {
        const std::uint8_t* source =
            in.At(layout.PixelOffset + rowBytes * static_cast<std::uint64_t>(row));
        // Rows are read in file order and only the destination is flipped: in a bottom-up image of
        // 5 rows, stored row 0 goes to row 4.
        std::uint8_t* dest = image.Row(topDown ? row : image.Height() - 1 - row);
        if (layout.BitCount > 8) {
            DecodeTrueColorRow(source, dest, image.Width(), layout.BitCount);
        } else if (std::string error =
                       DecodeIndexedRow(source, dest, image.Width(), layout.BitCount, palette);
                   !error.empty()) {
            return error;
        }
    }
    return {};
}

std::string Decode(const ByteReader& in, Bitmap& image) {
    BmpLayout layout;
    std::string error = ReadHeaders(in, layout);
    if (error.empty()) error = CheckFormat(layout);
    if (error.empty()) error = CheckSize(layout);
    if (error.empty()) error = CheckPlacement(in, layout);
    if (!error.empty()) return error;
    image = Bitmap(static_cast<std::int32_t>(layout.Width),
                   static_cast<std::int32_t>(RowCount(layout)));
    // Both sides are known to be nonzero here, so an empty bitmap is taken to mean that its memory
    // could not be had.
    if (image.IsEmpty()) return "not enough memory for the bitmap";
    return DecodePixels(in, layout, image);
}

}  // namespace

BmpDecodeResult DecodeBmp(std::span<const std::uint8_t> bytes) {
    BmpDecodeResult result;
    result.Error = Decode(ByteReader(bytes), result.Image);
    // A bad palette index can stop decoding after some rows are written; the partial picture is
    // dropped so that an error comes with an empty image.
    if (!result.Error.empty()) result.Image = Bitmap();
    return result;
}

}  // namespace host
