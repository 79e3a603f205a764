/*
 * Decodes a PNG file into a bitmap with libpng's simplified read calls, going through a temporary
 * packed pixel buffer.
 */
#include "tests/smoke/png_read.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace smoke {

host::Bitmap ReadPng(const std::string& path, std::string* error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        if (error) *error = image.message;
        return host::Bitmap();
    }
    // libpng gives blue, green, red bytes: the bitmap's own order.
    image.format = PNG_FORMAT_BGR;
    // The size follows from the format, so that is set first. The zeroed buffer also matters: with
    // no background given, libpng blends transparent pixels onto it, hence onto black.
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
        if (error) *error = image.message;
        png_image_free(&image);
        return host::Bitmap();
    }
    host::Bitmap bitmap(static_cast<std::int32_t>(image.width),
                        static_cast<std::int32_t>(image.height));
    if (bitmap.IsEmpty()) {
        if (error) *error = "the picture is too large";
        return bitmap;
    }
    // Three bytes a pixel without padding: a width of 5 gives 15. Copying by row lets the bitmap
    // space its rows differently.
    const std::size_t rowBytes = PNG_IMAGE_ROW_STRIDE(image);
    for (std::int32_t y = 0; y < bitmap.Height(); ++y) {
        std::memcpy(bitmap.Row(y), pixels.data() + rowBytes * static_cast<std::size_t>(y),
                    rowBytes);
    }
    return bitmap;
}

}  // namespace smoke
