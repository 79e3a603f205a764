#pragma once
// The host's splitter: a thin bar that resizes the sibling created just before it.
//
// NewSplitter makes a child of parent of the class "STATIC" with the style WS_CHILD | WS_VISIBLE
// | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | 0x18C plus the bits of edgeStyle (0: WS_DLGFRAME,
// 1: SS_SUNKEN, 2: none) and WS_EX_CONTROLPARENT, sized 4 x 4. When the parent already has a
// child before it, the splitter takes that child's alignment (the parent re-aligns at once) and
// the matching resize pointer: SizeNS for top or bottom alignment, SizeWE otherwise; as the
// first child it keeps the default alignment and pointer.
//
// Dragging: a left-button press on the splitter captures the pointer and remembers the pointer
// position and the previous sibling's size; while the button is held, that sibling is resized so
// that its edge next to the splitter follows the pointer (its width for left or right alignment,
// its height for top or bottom), limited so that the sibling keeps at least minSizePrev pixels
// and the rest of the parent at least minSizeNext (0: no minimum); releasing the button ends the
// drag. Escape during a drag restores the remembered size and ends the drag: its key press, which
// comes to the splitter while it holds the capture, and Escape held down, polled every 100 ms on
// the splitter's timer 123 (the poll alone would miss a short tap). The drag handling is
// installed in the splitter's handler chain at creation, so handlers added later (a control
// pack's) run before it. The parent owns the splitter.

#include <cstdint>

#include "host/gfx/public_api.h"
#include "host/ui/control.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// A new splitter in parent that resizes the sibling before it, keeping that sibling at least
// minSizePrev and the one after it at least minSizeNext pixels; edgeStyle 0 is flat.
Control& NewSplitter(Control& parent, std::int32_t minSizePrev, std::int32_t minSizeNext,
                     std::uint8_t edgeStyle);

}  // namespace host

ZOVA_PUBLIC_END
