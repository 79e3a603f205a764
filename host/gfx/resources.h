#pragma once
// Bitmap resources: every .bmp in resources/ is compiled into the library and found by its file
// name without extension ("CHECK", "CIRC", "TZBUTTON1_BITMAP", ...).

#include <string_view>

#include "host/gfx/bitmap.h"
#include "host/gfx/public_api.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// The resource decoded to 24 bits; an empty bitmap when no resource has that name.
Bitmap LoadBitmapResource(std::string_view name);

}  // namespace host

ZOVA_PUBLIC_END
