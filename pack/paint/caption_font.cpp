/*
 * Recolours a copy of the control's font, so the hot colour never sticks to the control itself.
 */
#include "pack/paint/caption_font.h"

namespace zova {

host::Font CaptionFont(const host::Control& control, const TzControlData& data) {
    host::Font font = control.GetFont();
    if (data.HotTrack != 0 && (data.AnimFlags & kAnimHover) != 0 && data.Scheme != nullptr) {
        font.FontColor = data.Scheme->HotTextColor;
    }
    return font;
}

}  // namespace zova
