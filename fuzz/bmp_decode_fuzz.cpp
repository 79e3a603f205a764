// Feeds arbitrary bytes to the BMP decoder. A refused file must come back empty with a reason; an
// accepted one must be a whole bitmap, every pixel of which can be read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "host/gfx/bmp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const host::BmpDecodeResult result = host::DecodeBmp(std::span(data, size));
    if (!result.Ok()) {
        if (!result.Image.IsEmpty()) std::abort();
        return 0;
    }
    if (result.Image.IsEmpty()) std::abort();
    // The volatile sink keeps the reads from being optimised away.
    static volatile std::uint32_t sink = 0;
    for (std::int32_t y = 0; y < result.Image.Height(); ++y) {
        for (std::int32_t x = 0; x < result.Image.Width(); ++x) sink = result.Image.GetPixel(x, y);
    }
    return 0;
}
