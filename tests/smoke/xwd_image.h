#pragma once
// Reading the screenshots that `xwd` writes (X Window Dump, version 7, Z pixmaps of 16, 24 or
// 32 bits per pixel with colour masks: what a TrueColor X server dumps).

#include <cstdint>
#include <span>
#include <string>

#include "host/gfx/bitmap.h"

namespace smoke {

struct XwdImage {
    host::Bitmap Image;  // empty on failure
    std::string Error;   // empty on success
};

// Never reads outside the given bytes, whatever they hold.
XwdImage DecodeXwd(std::span<const std::uint8_t> bytes);

}  // namespace smoke
