#pragma once
// ICU's break iterators, opened once per kind and reused: opening one loads its rules and costs
// far more than the text it then walks. For the GUI thread only, as the rest of the text engine.

#include <unicode/ubrk.h>

#include "host/gfx/utf16_text.h"

namespace host {

// The iterator of this kind set to text (which must outlive its use); nullptr when ICU cannot
// open one.
UBreakIterator* BreakIteratorOver(UBreakIteratorType kind, const Utf16Text& text);

}  // namespace host
