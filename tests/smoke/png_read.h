#pragma once
// Reading a PNG (the headless screenshots) into a bitmap, to compare with what a real window
// shows.

#include <string>

#include "host/gfx/bitmap.h"

namespace smoke {

// The picture in the file, or an empty bitmap with the reason in error.
host::Bitmap ReadPng(const std::string& path, std::string* error);

}  // namespace smoke
