#pragma once
// tzstyle's preview: the preview sheet (tools/preview) styled by a style file, in a window that
// follows the file as it is saved, or drawn headless into a PNG.

#include <string>

#include "pack/style/style.h"

// Opens the sheet in a window on the SDL backend, styled by style (loaded from fileName) and
// following fileName until the window is closed; what keeps the file from being followed or a
// save from loading shows on the sheet and on stderr. Returns the exit code: 0, or 1 with a message
// on stderr when there is no display (or no SDL backend in this build).
int PreviewInWindow(TzStyle& style, const std::string& fileName);

// Draws the sheet styled by style on the headless backend and writes it to pngName; the exit
// code: 0, or 1 with a message on stderr when the PNG cannot be written.
int PreviewToPng(TzStyle& style, const std::string& pngName);
