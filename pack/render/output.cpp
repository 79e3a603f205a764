#include "pack/render/compositing.h"

using namespace zova;

void OutputAndFreeBitmap(std::unique_ptr<host::Bitmap>& bitmap, host::Canvas& destination,
                         bool transparent, host::Color transparentColor) {
    if (bitmap == nullptr) return;
    if (transparent) {
        destination.DrawTransparent(0, 0, *bitmap, transparentColor);
    } else {
        destination.Draw(0, 0, *bitmap);
    }
    bitmap.reset();
}
