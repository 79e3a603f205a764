#pragma once
// The free faces that stand in for the faces Windows programs name.
//
// The classic UI faces ("MS Sans Serif", "MS Shell Dlg", "Tahoma", "System", the empty name of
// the default font, ...) become DejaVu Sans Condensed: at the default 8-point size it keeps
// the 13-pixel cell of the classic face and its widths fit the captions laid out for it, where
// DejaVu Sans, fontconfig's sans-serif, is a sixth wider. The common Windows text faces become
// their metric-compatible Liberation faces. A stand-in is used only when it is installed; any
// other name, and a name whose stand-in is missing, goes to fontconfig unchanged.

#include <string>
#include <string_view>

namespace host {

// The family to ask fontconfig for when a program names faceName.
std::string InstalledStandIn(std::string_view faceName);

}  // namespace host
