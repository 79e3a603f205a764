#pragma once
// The style file (.tzs): the text form of a style.
//
// One line of fixed-width fields with no separators and no line break, then the font's face
// name up to the end of the file. Hex fields are 8 upper-case digits of the unsigned 32-bit
// value (system colours with their top bit, negative heights in two's complement); flags are
// one character, "0" or "1". The layout, field by field, is the table of style_file_fields.h:
// nine ControlScheme colours, four flags, MarkColor, AnimSpeed, PanelFrameColor,
// PanelOuterColor, the font's character set, colour and height, and its face name. Not stored:
// PanelColor, SplitterScheme, the registered controls and the other font properties.

#include <cstddef>
#include <string>
#include <string_view>

#include "pack/style/style.h"

// The style's text: 132 characters plus the face name, written up to its first NUL and at
// most 32 characters (the face-name field of a LOGFONT).
std::string StyleToText(const TzStyle& style);

// Sets the style from text, field by field, leniently: a hex field gives the value of its
// leading hex digits after an optional "$" (either case; 0 when there are none), a flag is true
// only for "1". A text shorter than 132 characters is read as far as it goes: the characters
// past its end count as absent, so a field wholly or partly beyond the end gives the value of
// what is there (0 or false for nothing at all). The face name is everything from position 132
// on, unchanged and of any length (a trailing line break stays part of it); a shorter text
// gives an empty face name. The colours are stored through the scheme's setters.
void TextToStyle(TzStyle& style, std::string_view text);

// A style file is 132 characters and a face name; a file longer than this is not one.
constexpr std::size_t kMaxStyleFileBytes = 64 * 1024;

// Writes the style to fileName (save) or reads fileName into the style (load); true on
// success. Loading only changes the style; call ApplyStyle to restyle the controls. A missing
// file, a directory, anything but a regular file, and a file larger than kMaxStyleFileBytes
// load nothing. Saving writes a temporary file in the same folder and renames it over the old
// one, so a failed save (no space, no permission, a read-only file) leaves the old file whole;
// a symbolic link is followed and the file it names is replaced.
bool SaveLoadStyle(TzStyle& style, const std::string& fileName, bool save);
