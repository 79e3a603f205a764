#pragma once
// BMP files: decoding of uncompressed 1, 4, 8, 24 and 32 bits per pixel, bottom-up and top-down,
// into 24-bit bitmaps; encoding of 24-bit bitmaps. A malformed file gives an empty bitmap and a
// reason, never a crash or a read outside the given bytes.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "host/gfx/bitmap.h"
#include "host/gfx/public_api.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// What DecodeBmp made of a file: the picture, or why there is none.
struct BmpDecodeResult {
    Bitmap Image;       // empty on failure
    std::string Error;  // empty on success
    // Whether the file was read.
    bool Ok() const { return Error.empty(); }
};

// Reads a BMP file's bytes: uncompressed 1, 4, 8, 24 and 32 bits per pixel; anything else or a
// malformed file gives an error and an empty bitmap.
BmpDecodeResult DecodeBmp(std::span<const std::uint8_t> bytes);
// 24 bits, bottom-up, 2835 pixels per metre; no bytes at all for an empty bitmap.
std::vector<std::uint8_t> EncodeBmp(const Bitmap& bitmap);

// Writes the bitmap as an 8-bit RGB PNG; false (with a reason in error) when it cannot.
bool WritePng(const Bitmap& bitmap, const std::string& path, std::string* error = nullptr);

}  // namespace host

ZOVA_PUBLIC_END
