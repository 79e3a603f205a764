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
#include <optional>
#include <string>
#include <string_view>

#include "host/gfx/public_api.h"
#include "pack/style/style.h"

ZOVA_PUBLIC_BEGIN

// The style's text: 132 characters plus the face name, written up to its first NUL and at
// most 32 bytes (the face-name field of a LOGFONT), cut between two UTF-8 characters so that
// the file never ends inside one.
std::string StyleToText(const TzStyle& style);

// Sets the style from text, field by field, leniently: a hex field gives the value of its
// leading hex digits after an optional "$" (either case; 0 when there are none), a flag is true
// only for "1". The face name is everything from position 132 on, unchanged and of any length
// (a trailing line break stays part of it); a text of exactly 132 characters gives an empty
// one. The colours are stored through the scheme's setters. A text shorter than the 132
// characters of the fixed part is not a style: it changes nothing and gives false.
bool TextToStyle(TzStyle& style, std::string_view text);

namespace zova {

// Why text is not in the form the writer gives a style file, for a tool that is about to
// write over it: shorter than the fixed part, or a hex field holding anything but hex digits
// and "$", or a flag anything but "0" or "1" (the first such field is named). Nothing for a
// text in that form. TextToStyle reads any text leniently; this tells a style file from,
// say, a README given by mistake.
std::optional<std::string> StyleTextFlaw(std::string_view text);

// A style file is 132 characters and a face name; a file longer than this is not one.
constexpr std::size_t kMaxStyleFileBytes = 64 * 1024;

// The whole content of fileName, or nothing when it is not a regular file (checked on the open
// file, which is opened without blocking, so a FIFO or device put in its place cannot hang the
// caller), when a read fails (a failing disk, /proc/self/mem) or when it holds more than
// kMaxStyleFileBytes. The size the file reports is not trusted: a file under /proc that reports
// 0, or one that grows while it is read, is read up to one byte past the cap.
std::optional<std::string> ReadStyleFileText(const std::string& fileName);

}  // namespace zova

// Writes the style to fileName (save) or reads fileName into the style (load); true on
// success. Loading only changes the style (call ApplyStyle to restyle the controls); a file
// ReadStyleFileText refuses, or one shorter than the fixed part, loads nothing and leaves the
// style exactly as it was.
//
// Saving is host::ReplaceFile (host/system/file_replace.h): atomically through a temporary file
// renamed over the old one where the folder allows it, keeping the old file's permissions,
// owner, group and user attributes, so a failed save (no space, no permission, a read-only
// file) leaves the old file whole. A symbolic link is followed, through a chain of up to 40
// links, to the name it holds, and that file is replaced or, when it does not exist yet,
// created there; the links stay as they were. A longer chain or a loop is a failed save. A
// file with several hard links is a new file under the name saved through: the other names
// keep the old text. When only the file may be written (a read-only folder, or another user's
// file in a sticky folder), it is rewritten in place: the space is claimed before an old byte
// is touched and the old content is written back should a write fail, and hard links see the
// new text there.
bool SaveLoadStyle(TzStyle& style, const std::string& fileName, bool save);

ZOVA_PUBLIC_END
