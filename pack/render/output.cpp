#include "pack/render/compositing.h"

using namespace zova;

void OutputAndFreeBitmap(std::unique_ptr<host::Bitmap>& bitmap, host::Canvas& destination,
                         bool transparent, host::Color transparentColor) {
    if (bitmap == nullptr) return;
    // A picture drawn at the destination's density is its device pixels: copied one for one,
    // so that a picture of a control's own device size lands exactly on it.
    if (bitmap->Density() == destination.GetDeviceScale().Factor()) {
        if (transparent) {
            destination.CopyPixelsExceptKey(0, 0, *bitmap, transparentColor);
        } else {
            destination.CopyPixels(0, 0, *bitmap);
        }
        bitmap.reset();
        return;
    }
    if (transparent) {
        destination.DrawTransparent(0, 0, *bitmap, transparentColor);
    } else {
        destination.Draw(0, 0, *bitmap);
    }
    bitmap.reset();
}
