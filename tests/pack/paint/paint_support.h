#pragma once
// A shown headless form for the painter tests, and ways to get a control's picture: as its
// painter draws it on a canvas of the test's own, or as the form shows it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "host/backend/headless/headless_backend.h"
#include "host/gfx/bitmap.h"
#include "host/ui/application.h"
#include "host/ui/form.h"
#include "pack/core/control_data.h"
#include "tests/pack/pack_fixture.h"
#include "tests/pack/render/render_support.h"

namespace paint_test {

// The form's colour, which new controls take as their host colour.
constexpr host::Color kFormColor = 0x00E3DFDF;
// What a test canvas holds before a paint: a colour no painter draws with the defaults.
constexpr host::Color kGuard = 0x0000FF00;

// The part r of bitmap, as a bitmap of its own (pixels outside bitmap stay black).
host::Bitmap Cut(const host::Bitmap& bitmap, host::Rect r);

// The smallest rectangle holding every pixel of color; empty when there is none.
host::Rect BoundsOf(const host::Bitmap& bitmap, host::Color color);

class PaintFixture : public ::testing::Test {
  protected:
    PaintFixture();

    // The control's picture drawn through the whole paint path (WM_PAINT carrying a canvas, so a
    // Dirty record is rebuilt first) on a bitmap of the control's size filled with kGuard.
    host::Bitmap Paint(host::Control& control);

    // What the form shows of the control after every pending paint was served.
    host::Bitmap Shown(host::Control& control);

    host::HeadlessBackend backend;
    host::Application app{backend, "paint test"};
    host::Form& form = app.NewForm("paint test");
};

}  // namespace paint_test
