#!/usr/bin/python3
"""Writes ZovaColourLayersTest.ttf, the tests' font of colour layers (COLR version 0 and CPAL).

No font that Debian ships draws with COLR layers, so the tests draw with this one: two private-use
characters whose glyphs are squares on whole pixels at 10 pixels per em (1000 units per em), so
that every pixel of their layers is exact.

  U+E000  a red square, 6 x 6 pixels from x = 1, with a 2 x 2 square in the text's own colour
          (palette index 0xFFFF) at x = 3, 2 pixels above the baseline
  U+E001  a square of the same size in blue at half opacity (alpha 128)

Ascent 800 and descent 200 units: 8 and 2 pixels at 10 pixels per em. Every glyph advances
800 units. Run it with Debian's python3-fonttools from this folder:

  python3 make_colour_layers_font.py
"""
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

FAMILY = "Zova Colour Layers Test"
FOREGROUND = 0xFFFF
LEFT_SIDE_BEARINGS = {".notdef": 0, "space": 0, "framed.inner": 300}
# A fixed date, so that running this again writes the same bytes.
TIMESTAMP = 0


def square(left, bottom, right, top):
    pen = TTGlyphPen(None)
    pen.moveTo((left, bottom))
    pen.lineTo((left, top))
    pen.lineTo((right, top))
    pen.lineTo((right, bottom))
    pen.closePath()
    return pen.glyph()


def empty():
    return TTGlyphPen(None).glyph()


def main():
    glyphs = {
        ".notdef": empty(),
        "space": empty(),
        "framed": square(100, 0, 700, 600),
        "framed.outer": square(100, 0, 700, 600),
        "framed.inner": square(300, 200, 500, 400),
        "tinted": square(100, 0, 700, 600),
        "tinted.layer": square(100, 0, 700, 600),
    }
    order = list(glyphs)
    builder = FontBuilder(1000, isTTF=True)
    builder.setupGlyphOrder(order)
    builder.setupCharacterMap({0x20: "space", 0xE000: "framed", 0xE001: "tinted"})
    builder.setupGlyf(glyphs)
    builder.setupHorizontalMetrics(
        {name: (800, LEFT_SIDE_BEARINGS.get(name, 100)) for name in order})
    builder.setupHorizontalHeader(ascent=800, descent=-200)
    builder.setupNameTable({"familyName": FAMILY, "styleName": "Regular"})
    builder.setupOS2(sTypoAscender=800, sTypoDescender=-200, sTypoLineGap=0,
                     usWinAscent=800, usWinDescent=200, xAvgCharWidth=800)
    builder.setupPost()
    builder.setupCPAL([[(1.0, 0.0, 0.0, 1.0), (0.0, 0.0, 1.0, 128 / 255)]])
    builder.setupCOLR({
        "framed": [("framed.outer", 0), ("framed.inner", FOREGROUND)],
        "tinted": [("tinted.layer", 1)],
    }, version=0)
    builder.font.recalcTimestamp = False
    builder.font["head"].created = builder.font["head"].modified = TIMESTAMP
    builder.save("ZovaColourLayersTest.ttf")


if __name__ == "__main__":
    main()
