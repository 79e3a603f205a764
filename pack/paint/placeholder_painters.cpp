// Placeholder until the real painters land; delete this file then.
#include "pack/paint/background_cache.h"
#include "pack/paint/painters.h"

void RebuildBackgrounds(host::Control&) {}
void PaintButton(host::Control&, std::uint32_t) {}
void PaintPanel(host::Control&, std::uint32_t) {}
void PaintCheckBox(host::Control&, std::uint32_t) {}
void PaintRadioButton(host::Control&, std::uint32_t) {}
void PaintProgressBar(host::Control&, std::uint32_t) {}
void PaintSplitter(host::Control&, std::uint32_t) {}
