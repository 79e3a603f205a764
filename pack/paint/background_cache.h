#pragma once
// The cached backgrounds of a pack control: everything of its picture that depends only on its
// size, kind, scheme and settings, drawn ahead of time so that a paint only mixes finished
// bitmaps.

#include "host/gfx/bitmap.h"
#include "host/gfx/public_api.h"
#include "host/ui/control.h"

ZOVA_PUBLIC_BEGIN

// Redraws the cache of one control; a control without a record, or of width or height 0 or
// less, keeps its old cache.
void RebuildBackgrounds(host::Control& control);

// The panel's part: the rounded frame picture in PanelBack.
void BuildPanelBackground(host::Control& control);

// The anti-aliased circle outline of one radio background, drawn four times as large and
// averaged back.
void DrawSmoothShape(host::Control& control, host::Bitmap& bitmap);

ZOVA_PUBLIC_END
