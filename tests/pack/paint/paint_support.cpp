/*
 * Puts up a form for the painter tests and fetches control pictures in two ways: by sending
 * WM_PAINT with a canvas of the test's own, or by letting the form paint and cutting the control
 * out of its back buffer.
 */
#include "tests/pack/paint/paint_support.h"

#include "host/gfx/canvas.h"
#include "host/ui/paint.h"
#include "host/ui/window_api.h"

namespace paint_test {

host::Bitmap Cut(const host::Bitmap& bitmap, host::Rect r) {
    host::Bitmap part(r.Width(), r.Height());
    host::Canvas(part).CopyRect(0, 0, r.Width(), r.Height(), bitmap, r.Left, r.Top);
    return part;
}

host::Rect BoundsOf(const host::Bitmap& bitmap, host::Color color) {
    // Hits at (2, 3) and (5, 3) grow it to {2, 3, 6, 4}, as right and bottom are exclusive.
    host::Rect bounds;
    for (std::int32_t y = 0; y < bitmap.Height(); ++y) {
        for (std::int32_t x = 0; x < bitmap.Width(); ++x) {
            if (bitmap.GetPixel(x, y) == color)
                bounds = host::UnionRect(bounds, {x, y, x + 1, y + 1});
        }
    }
    return bounds;
}

PaintFixture::PaintFixture() {
    form.SetFontHeight(-11);
    form.SetColor(kFormColor);
    form.SetClientSize(400, 300);
    form.Show();
    app.ProcessPending();
}

host::Bitmap PaintFixture::Paint(host::Control& control) {
    host::Bitmap picture = render_test::Filled(control.Width(), control.Height(), kGuard);
    host::Canvas canvas(picture);
    const host::ScopedDC dc(canvas);
    host::SendMessage(control.GetHandle(), host::WM_PAINT, dc.Get(), 0);
    return picture;
}

host::Bitmap PaintFixture::Shown(host::Control& control) {
    // Invalidate only queues the paint, so ProcessPending must run before the back buffer is read.
    control.Invalidate(true);
    app.ProcessPending();
    return Cut(form.BackBuffer(), control.VisibleRectInForm());
}

}  // namespace paint_test
