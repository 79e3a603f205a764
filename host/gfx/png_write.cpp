#include <png.h>

#include "host/gfx/bmp.h"

namespace host {

// The simplified png_image API keeps libpng's longjmp error handling inside libpng: a failure
// (the file cannot be opened, a write error) comes back as a false result and a message, and
// libpng removes the partly written file.
bool WritePng(const Bitmap& bitmap, const std::string& path, std::string* error) {
    if (bitmap.IsEmpty()) {
        if (error != nullptr) *error = "cannot write an empty bitmap as PNG";
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.Width());
    image.height = static_cast<png_uint_32>(bitmap.Height());
    image.format = PNG_FORMAT_BGR;  // our byte order: blue, green, red
    const int stride = static_cast<int>(bitmap.Stride());
    const bool written =
        png_image_write_to_file(&image, path.c_str(), 0, bitmap.Row(0), stride, nullptr) != 0;
    if (!written && error != nullptr) *error = path + ": " + image.message;
    png_image_free(&image);
    return written;
}

}  // namespace host
