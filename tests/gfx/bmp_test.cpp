// The BMP codec: every depth, orientation and header the decoder accepts, the encoder's files,
// and malformed files, each refused with a reason.
#include "host/gfx/bmp.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/gfx/pixel_map_support.h"

namespace host {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Overwrites two bytes in place, low byte first, and drops the value's upper 16 bits. It does not
// grow the vector, so at + 1 must already be a valid index; Append is the one that adds bytes.
void Put16(Bytes& bytes, std::size_t at, std::uint32_t value) {
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// The low half goes first, so 0x12345678 is stored as 78 56 34 12. All four bytes must already
// exist.
void Put32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    Put16(bytes, at, value & 0xFFFF);
    Put16(bytes, at + 2, value >> 16);
}

// The top byte is widened to unsigned before its shift, because a uint8_t promotes to int and 0x80
// << 24 does not fit in one. The lower three bytes stay below 2^24 and need no cast.
std::uint32_t Get32(const Bytes& bytes, std::size_t at) {
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
           (std::uint32_t{bytes[at + 3]} << 24);
}

// A BMP file described field by field and written without the encoder, so that the decoder
// meets every layout the format allows (and broken copies of them).
struct BmpLayout {
    // Must not be negative: StoredRow converts it to size_t to work out the row length.
    std::int32_t Width = 0;
    std::int32_t Height = 0;  // negative: rows stored from the top
    // Up to 8 the pixels are palette indices packed into bytes; 24 and 32 store the colour itself.
    std::uint16_t BitCount = 24;
    // 12 selects the core header with 16-bit sizes and 3-byte palette entries. Other values write
    // the 40-byte fields and then zeros up to this size.
    std::uint32_t HeaderSize = 40;
    // 3 makes BuildBmp write the three colour masks; the pixels are stored the same way for other
    // values.
    std::uint32_t Compression = 0;
    // Must not be 0 at 8 bits or fewer, since StoredValue takes a remainder by it. The core header
    // has no field for it, so the core cases give the full 2, 16 or 256 colours.
    std::uint32_t PaletteSize = 0;  // colours stored, and the colours-used field
};

std::int32_t RowCount(const BmpLayout& layout) {
    return layout.Height < 0 ? -layout.Height : layout.Height;
}

// Blue differs for each i below 256, so a wrong index shows up as a wrong colour. Red and green
// wrap: i = 5 gives red 305 - 256 = 49, green 55, blue 250.
Color PaletteColor(std::uint32_t i) {
    return MakeRgb(static_cast<std::uint8_t>(40 + i * 53), static_cast<std::uint8_t>(i * 11),
                   static_cast<std::uint8_t>(255 - i));
}

// What the file holds at (x, y) counted from the top: a palette index or a colour.
std::uint32_t StoredValue(const BmpLayout& layout, std::int32_t x, std::int32_t y) {
    // The remainder keeps the index inside the palette: with 3 colours, (4, 1) holds (20 + 3) % 3
    // = 2.
    if (layout.BitCount <= 8) return static_cast<std::uint32_t>(x * 5 + y * 3) % layout.PaletteSize;
    return MakeRgb(static_cast<std::uint8_t>(x * 37), static_cast<std::uint8_t>(y * 71),
                   static_cast<std::uint8_t>(x + y * 13));
}

// Builds the picture from the top whatever the sign of Height, because StoredValue counts y from
// the top as well. One expected picture therefore serves both row orders.
Bitmap ExpectedPicture(const BmpLayout& layout) {
    Bitmap picture(layout.Width, RowCount(layout));
    for (std::int32_t y = 0; y < picture.Height(); ++y) {
        for (std::int32_t x = 0; x < picture.Width(); ++x) {
            const std::uint32_t value = StoredValue(layout, x, y);
            // Above 8 bits the stored value is already a Color made by MakeRgb.
            picture.SetPixel(x, y, layout.BitCount <= 8 ? PaletteColor(value) : value);
        }
    }
    return picture;
}

// Writes the low byte first, so 0x4D42 in two bytes comes out as 'B', 'M'. Bytes above byteCount
// are dropped, and byteCount may be at most 4, the width of the value.
void Append(Bytes& out, std::uint32_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// One stored row; padding bytes hold 0xEE and 32-bit pixels an alpha byte, neither of which
// may reach the picture.
Bytes StoredRow(const BmpLayout& layout, std::int32_t y) {
    // Rows are padded to whole 32-bit units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 * 4
    // = 16 bytes, of which 15 hold pixels.
    const std::size_t rowBytes =
        (static_cast<std::size_t>(layout.Width) * layout.BitCount + 31) / 32 * 4;
    Bytes row;
    for (std::int32_t x = 0; x < layout.Width; ++x) {
        const std::uint32_t value = StoredValue(layout, x, y);
        if (layout.BitCount <= 8) {
            const std::size_t bit = static_cast<std::size_t>(x) * layout.BitCount;
            // A fresh zero byte is needed before the OR below whenever a pixel starts on a byte
            // boundary.
            if (bit % 8 == 0) row.push_back(0);
            // The leftmost pixel takes the highest bits. At 4 bits, x = 0 is shifted by 4 and x =
            // 1 by 0; at 1 bit, x = 0 is shifted by 7.
            row.back() |= static_cast<std::uint8_t>(value << (8 - layout.BitCount - bit % 8));
        } else {
            row.insert(row.end(), {BlueOf(value), GreenOf(value), RedOf(value)});
            if (layout.BitCount == 32) row.push_back(0x80);
        }
    }
    // This only lengthens the row, as the pixel bytes never exceed rowBytes: 13 one-bit pixels
    // fill 2 bytes and get 2 bytes of padding.
    row.resize(rowBytes, 0xEE);
    return row;
}

Bytes BuildBmp(const BmpLayout& layout) {
    const bool core = layout.HeaderSize == 12;
    // With a 40-byte header the masks follow the header and push palette and pixels back by 12
    // bytes; in a longer header they lie within its own size.
    const bool trailingMasks = layout.Compression == 3 && layout.HeaderSize == 40;
    const std::uint32_t entryBytes = core ? 3 : 4;
    // A 40-byte header with 4 colours gives 14 + 40 + 0 + 16 = 70; one with trailing masks and no
    // palette gives 14 + 40 + 12 = 66.
    const std::uint32_t pixelOffset =
        14 + layout.HeaderSize + (trailingMasks ? 12 : 0) + layout.PaletteSize * entryBytes;
    Bytes out;
    Append(out, 0x4D42, 2);
    Append(out, 0, 4);  // file size, filled in at the end
    Append(out, 0, 4);
    Append(out, pixelOffset, 4);
    Append(out, layout.HeaderSize, 4);
    if (core) {
        // Sizes are cut to two bytes here, which loses the sign of a negative Height, so the core
        // layouts in the tests are bottom-up.
        Append(out, static_cast<std::uint32_t>(layout.Width), 2);
        Append(out, static_cast<std::uint32_t>(layout.Height), 2);
        Append(out, 1, 2);
        Append(out, layout.BitCount, 2);
    } else {
        Append(out, static_cast<std::uint32_t>(layout.Width), 4);
        Append(out, static_cast<std::uint32_t>(layout.Height), 4);
        Append(out, 1, 2);
        Append(out, layout.BitCount, 2);
        Append(out, layout.Compression, 4);
        out.insert(out.end(), 12, 0);  // image size (may be 0 uncompressed), resolution
        Append(out, layout.PaletteSize, 4);
        Append(out, 0, 4);
        if (layout.Compression == 3) {
            // Red, green, blue, in that order. They match the B, G, R, alpha bytes of StoredRow
            // when those are read as one little-endian number.
            Append(out, 0x00FF0000, 4);
            Append(out, 0x0000FF00, 4);
            Append(out, 0x000000FF, 4);
        }
        // Fills the rest of a 56, 108 or 124-byte header with zeros. A 40-byte header already has
        // its full length, with or without masks.
        out.resize(14 + layout.HeaderSize + (trailingMasks ? 12 : 0), 0);
    }
    for (std::uint32_t i = 0; i < layout.PaletteSize; ++i) {
        const Color c = PaletteColor(i);
        out.insert(out.end(), {BlueOf(c), GreenOf(c), RedOf(c)});
        if (!core) out.push_back(0);
    }
    for (std::int32_t i = 0; i < RowCount(layout); ++i) {
        // Without a negative height the last picture row is stored first: of three rows the order
        // is 2, 1, 0.
        const Bytes row = StoredRow(layout, layout.Height < 0 ? i : RowCount(layout) - 1 - i);
        out.insert(out.end(), row.begin(), row.end());
    }
    // The size is known only after the last row, so the placeholder at offset 2 is overwritten
    // now.
    Put32(out, 2, static_cast<std::uint32_t>(out.size()));
    return out;
}

const host_test::Legend kNoLegend{};

// The bytes are spelled out so that this test depends on neither BuildBmp nor EncodeBmp. Each row
// is 6 pixel bytes and 2 of padding, so the file has 54 + 2 * 8 = 70 bytes.
TEST(DecodeBmp, ReadsAHandWrittenBottomUpFileWithTheFirstStoredRowAtTheBottom) {
    const Bytes file =
        {
            'B', 'M', 70,   0,    0,    0,    0,    0, 0,    0,    54,   0, 0, 0,  // file header
            40,  0,   0,    0,    2,    0,    0,    0, 2,    0,    0,    0, 1, 0,
            24,  0,   0,    0,    0,    0,  // 2 x 2, 24 bits
            16,  0,   0,    0,    0x13, 0x0B, 0,    0, 0x13, 0x0B, 0,    0, 0, 0,
            0,   0,   0,    0,    0,    0,    0xFF, 0, 0,    0,    0xFF, 0, 0, 0,  // blue, green
            0,   0,   0xFF, 0xFF, 0xFF, 0xFF, 0,    0,                             // red, white
        };
    const BmpDecodeResult result = DecodeBmp(file);
    ASSERT_TRUE(result.Ok()) << result.Error;
    EXPECT_EQ(result.Image.GetPixel(0, 0), MakeRgb(255, 0, 0));
    EXPECT_EQ(result.Image.GetPixel(1, 0), MakeRgb(255, 255, 255));
    EXPECT_EQ(result.Image.GetPixel(0, 1), MakeRgb(0, 0, 255));
    EXPECT_EQ(result.Image.GetPixel(1, 1), MakeRgb(0, 255, 0));
}

TEST(DecodeBmp, ReadsEveryDepthOrientationAndHeaderAndRefusesEveryTruncation) {
    // Values follow the field order of BmpLayout: width, height, bits, header size, compression,
    // palette size. Some palettes are shorter than the depth allows, such as 3 colours at 4 bits.
    const BmpLayout cases[] = {
        {13, 3, 1, 40, 0, 2},   {13, -3, 1, 40, 0, 2}, {9, 4, 4, 40, 0, 16},  {7, -5, 4, 40, 0, 16},
        {5, 2, 4, 40, 0, 3},    {5, 4, 8, 40, 0, 256}, {6, -3, 8, 40, 0, 20}, {5, 3, 24, 40, 0, 0},
        {5, -3, 24, 40, 0, 0},  {3, 4, 32, 40, 0, 0},  {3, -4, 32, 40, 0, 0}, {3, 2, 32, 40, 3, 0},
        {4, -2, 32, 124, 3, 0}, {4, 3, 24, 108, 0, 0}, {3, 2, 8, 56, 0, 7},   {11, 2, 1, 12, 0, 2},
        {3, 3, 4, 12, 0, 16},   {3, 3, 8, 12, 0, 256}, {2, 3, 24, 12, 0, 0},
    };
    for (const BmpLayout& layout : cases) {
        SCOPED_TRACE(testing::Message()
                     << layout.BitCount << " bits, " << layout.Width << " x " << layout.Height
                     << ", header " << layout.HeaderSize << ", compression " << layout.Compression);
        const Bytes file = BuildBmp(layout);
        const BmpDecodeResult result = DecodeBmp(file);
        ASSERT_TRUE(result.Ok()) << result.Error;
        EXPECT_TRUE(host_test::SamePicture(result.Image, ExpectedPicture(layout), kNoLegend,
                                           "bmp_decode_" + std::to_string(layout.BitCount)));
        // Each proper prefix must fail, down to zero bytes, so even the last padding byte of the
        // last row is required.
        for (std::size_t size = 0; size < file.size(); ++size) {
            const BmpDecodeResult cut = DecodeBmp(std::span(file.data(), size));
            ASSERT_FALSE(cut.Ok()) << "cut to " << size << " bytes";
            ASSERT_TRUE(cut.Image.IsEmpty());
        }
    }
}

// Widths 1 to 5 leave 1, 2, 3, 0 and 1 padding bytes, which covers each possible remainder of the
// row length.
TEST(EncodeBmp, WritesA24BitBottomUpFileThatDecodesToTheSamePicture) {
    for (std::int32_t width = 1; width <= 5; ++width) {
        SCOPED_TRACE(testing::Message() << "width " << width);
        const Bitmap picture = host_test::NumberedBitmap(width, 3);
        const Bytes file = EncodeBmp(picture);
        // Rounds up to a multiple of 4: width 2 has 6 pixel bytes and a row of (6 + 3) / 4 * 4 =
        // 8.
        const std::size_t rowBytes = (3 * static_cast<std::size_t>(width) + 3) / 4 * 4;
        ASSERT_EQ(file.size(), 54 + 3 * rowBytes);
        EXPECT_EQ(Get32(file, 2), file.size());
        EXPECT_EQ(Get32(file, 10), 54u);
        EXPECT_EQ(Get32(file, 22), 3u);  // positive height: bottom-up
        EXPECT_EQ(file[28], 24);
        EXPECT_EQ(Get32(file, 30), 0u);  // BI_RGB
        // The two resolution fields, with the same value the hand-written file holds as 0x13,
        // 0x0B.
        EXPECT_EQ(Get32(file, 38), 2835u);
        EXPECT_EQ(Get32(file, 42), 2835u);
        const Color bottomLeft = picture.GetPixel(0, 2);
        // The first stored pixel starts at 54 as blue, green, red, hence the reversed indices; in
        // a bottom-up file of three rows it belongs to (0, 2).
        EXPECT_EQ(MakeRgb(file[56], file[55], file[54]), bottomLeft);
        const BmpDecodeResult result = DecodeBmp(file);
        ASSERT_TRUE(result.Ok()) << result.Error;
        EXPECT_TRUE(host_test::SamePicture(result.Image, picture, kNoLegend, "bmp_encode"));
    }
}

TEST(EncodeBmp, WritesNothingForAnEmptyBitmap) {
    EXPECT_TRUE(EncodeBmp(Bitmap()).empty());
}

struct Malformed {
    const char* Name;
    // Changes the valid file in place, or replaces it altogether when the fault needs another
    // layout.
    std::function<void(Bytes&)> Break;
    const char* Reason;  // a word the error must contain
};

// A valid 8-bit, 4 x 3 file with 4 palette colours: palette at 54, pixels at 70, 82 bytes.
Bytes ValidFile() {
    // At 8 bits a width of 4 fills each row exactly, so there is no padding and 70 + 3 * 4 = 82.
    // The offsets in the malformed cases rely on this layout.
    return BuildBmp({4, 3, 8, 40, 0, 4});
}

TEST(DecodeBmp, RefusesMalformedFilesWithAReason) {
    // The helpers return closures that outlive the call, so they capture their arguments by value.
    const auto set32 = [](std::size_t at, std::uint32_t value) {
        return [at, value](Bytes& b) { Put32(b, at, value); };
    };
    const auto set16 = [](std::size_t at, std::uint32_t value) {
        return [at, value](Bytes& b) { Put16(b, at, value); };
    };
    const auto cut = [](std::size_t size) { return [size](Bytes& b) { b.resize(size); }; };
    const auto negative = [](std::int32_t v) { return static_cast<std::uint32_t>(v); };
    const Malformed cases[] = {
        {"empty", cut(0), "short"},
        {"cut in the file header", cut(10), "short"},
        {"no signature", [](Bytes& b) { b[0] = 'X'; }, "signature"},
        {"unknown header size", set32(14, 20), "header size"},
        {"cut in the info header", cut(30), "info header"},
        {"cut in the core header",
         [](Bytes& b) {
             Put32(b, 14, 12);
             b.resize(20);
         },
         "info header"},
        {"zero width", set32(18, 0), "width"},
        {"negative width", set32(18, negative(-4)), "width"},
        {"zero height", set32(22, 0), "height"},
        {"height INT_MIN", set32(22, negative(INT_MIN)), "larger"},
        {"width above the largest side", set32(18, 16385), "larger"},
        {"top-down height above the largest side", set32(22, negative(-16385)), "larger"},
        {"more pixels than a bitmap may hold",
         [](Bytes& b) {
             // Each side is within 16384 on its own; only the product, 8192 pixels more than 8192
             // x 8192, is too large.
             Put32(b, 18, 8192);
             Put32(b, 22, 8193);
         },
         "larger"},
        {"two planes", set16(26, 2), "plane"},
        {"16 bits per pixel", set16(28, 16), "bits per pixel"},
        {"0 bits per pixel", set16(28, 0), "bits per pixel"},
        {"run-length compression", set32(30, 1), "compression"},
        {"bit fields at 8 bits", set32(30, 3), "masks"},
        {"bit fields with other masks",
         [](Bytes& b) {
             // The valid file has no masks to spoil, so a 32-bit one takes its place. Its red mask
             // starts right after the header, at 14 + 40 = 54.
             b = BuildBmp({2, 2, 32, 40, 3, 0});
             Put32(b, 54, 0x7C00);
         },
         "masks"},
        {"more colours than the depth allows", set32(46, 257), "too large"},
        {"colours used all ones", set32(46, 0xFFFFFFFF), "too large"},
        {"palette cut", cut(60), "palette"},
        {"pixel offset past the end", set32(10, 1000), "outside"},
        {"pixel offset all ones", set32(10, 0xFFFFFFFF), "outside"},
        {"pixel offset inside the palette", set32(10, 60), "inside"},
        {"pixel data cut", cut(81), "pixel data"},
        {"allowed size, far too few bytes",
         [](Bytes& b) {
             // 16384 x 4096 equals 8192 x 8192 pixels, so the size itself is accepted and the
             // refusal must come from the missing pixel bytes.
             Put32(b, 18, 16384);
             Put32(b, 22, 4096);
             Put16(b, 28, 32);
         },
         "pixel data"},
        {"index beyond the palette", [](Bytes& b) { b[75] = 9; }, "palette index"},
    };
    for (const Malformed& c : cases) {
        SCOPED_TRACE(c.Name);
        Bytes file = ValidFile();
        // Shows that the unbroken file is accepted, so the refusal below is due to Break alone.
        ASSERT_TRUE(DecodeBmp(file).Ok());
        c.Break(file);
        const BmpDecodeResult result = DecodeBmp(file);
        EXPECT_FALSE(result.Ok());
        EXPECT_TRUE(result.Image.IsEmpty());
        EXPECT_NE(result.Error.find(c.Reason), std::string::npos) << result.Error;
    }
}

}  // namespace
}  // namespace host
