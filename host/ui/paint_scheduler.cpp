/*
 * Paints each visible form in one tree walk and presents what changed. The update area travels in
 * the control itself: Visit takes and clears it, SendPaint puts back the part to paint in client
 * coordinates, and BeginPaintOf, called while WM_PAINT is handled, takes it again to build the
 * clip. Areas are kept in form coordinates and become device pixels only for the clip and the
 * backend. Handlers run in the middle of all this, so forms and children are checked through their
 * handles before they are visited.
 */
#include "host/ui/paint_scheduler.h"

#include "host/gfx/device_scale.h"
#include "host/ui/application.h"
#include "host/ui/application_state.h"
#include "host/ui/changed_areas.h"
#include "host/ui/edge_paint.h"
#include "host/ui/paint_dc_table.h"
#include "host/ui/window_api.h"

namespace host {
namespace {

Rect ToClient(Rect formRect, Point origin) {
    return OffsetRect(formRect, -origin.X, -origin.Y);
}

// The device pixels of a rectangle of the form on its back buffer.
Rect OnBackBuffer(const Form& form, Rect formRect) {
    return DeviceScale(form.BackBuffer().Density()).ToDevice(formRect);
}

}  // namespace

bool PaintScheduler::PaintAll(Application& app) {
    bool sentPaint = false;
    // A copy, so that a handler opening or closing a form does not disturb the loop; a form whose
    // handle no longer names it is skipped.
    const std::vector<Form*> forms = app.Forms();
    for (Form* form : forms) {
        if (ControlFromHandle(form->GetHandle()) == form)
            PaintForm(*form, app.GetBackend(), sentPaint);
    }
    return sentPaint;
}

void PaintScheduler::PaintForm(Form& form, Backend& backend, bool& sentPaint) {
    if (!form.Visible()) return;
    form.MatchBackBuffer();
    Round round;
    Visit(round, form);
    sentPaint = sentPaint || round.SentPaint;
    std::vector<Rect> areas = ChangedAreas(round.Repainted);
    // A handler may have destroyed the form during Visit, and then there is no window to present
    // to.
    if (areas.empty() || form.IsDestroyed()) return;
    for (Rect& area : areas) area = OnBackBuffer(form, area);
    backend.PresentAreas(form.Window(), form.BackBuffer(), areas);
}

void PaintScheduler::Visit(Round& round, Control& control) {
    // A hidden control returns before its update area is cleared, so the area is still there when
    // it is shown.
    if (!control.IsForm() && !control.Visible()) return;
    const Rect window = control.VisibleWindowRectInForm();
    const Rect client = control.VisibleRectInForm();
    const Point origin = control.ClientOriginInForm();
    const Rect own = IntersectRect(OffsetRect(control.updateRect_, origin.X, origin.Y), client);
    Rect beneath{};
    // Cut with the window rectangle, not the client one, so that an edge lying over repainted
    // pixels is drawn again too. With {0,0,50,50} repainted and a window of {40,40,100,60},
    // beneath is {40,40,50,50}; an own area of {60,45,70,55} then makes part their bounding box,
    // {40,40,70,55}.
    for (const Rect& repainted : round.Repainted) {
        beneath = UnionRect(beneath, IntersectRect(repainted, window));
    }
    const Rect part = UnionRect(own, beneath);
    const bool erase = control.eraseRequested_ || !beneath.IsEmpty();
    control.updateRect_ = Rect{};
    control.eraseRequested_ = false;
    if (window.IsEmpty()) return;  // nothing of it, or of its children, can be seen
    if (!part.IsEmpty()) {
        // Recorded before the children are visited, so they find it beneath them. A part touching
        // only the edge is recorded as well: it is presented although no WM_PAINT is sent for it.
        round.Repainted.push_back(part);
        if (control.EdgeWidth() > 0) {
            PaintEdge(control, control.EdgeWidth(), control.GetForm()->BackBuffer(), part);
        }
        const Rect clientPart = IntersectRect(part, client);
        if (!clientPart.IsEmpty()) {
            SendPaint(control, ToClient(clientPart, origin), erase);
            round.SentPaint = true;
        }
    }
    // Handles rather than pointers, since painting one child may destroy or reparent another; the
    // lookup and the parent check below skip both cases. A child added during this loop waits for
    // a later round.
    std::vector<Handle> children;
    for (Control* child : control.childList_) children.push_back(child->handle_);
    for (Handle handle : children) {
        Control* child = ControlFromHandle(handle);
        if (child != nullptr && child->parent_ == &control) Visit(round, *child);
    }
}

// A handler that takes WM_PAINT without calling BeginPaint has validated the control all the
// same: otherwise it would be asked to paint again and again.
void PaintScheduler::SendPaint(Control& control, Rect clientArea, bool erase) {
    // Visit has already cleared these fields; BeginPaintOf reads its area from them, so they are
    // filled again just for this message.
    control.updateRect_ = clientArea;
    control.eraseRequested_ = erase;
    control.paintTaken_ = false;
    const Handle handle = control.handle_;
    {
        const DepthScope scope(CurrentState(), &ApplicationState::PaintDepth);
        SendMessage(handle, WM_PAINT, 0, 0);
    }
    ReleaseDCsOf(handle);
    // Once BeginPaint has run, the fields hold only what was invalidated since, which must stay
    // for the next round.
    if (ControlFromHandle(handle) == &control && !control.paintTaken_) {
        control.updateRect_ = Rect{};
        control.eraseRequested_ = false;
    }
}

std::uint32_t PaintScheduler::BeginPaintOf(Control& control) {
    const Rect area = control.updateRect_;
    const bool erase = control.eraseRequested_;
    // Cleared before WM_ERASEBKGND goes out, so an invalidation made by the erase handler is not
    // lost.
    control.updateRect_ = Rect{};
    control.eraseRequested_ = false;
    control.paintTaken_ = true;
    static Bitmap nothing;
    Form* form = control.GetForm();
    Bitmap& target = control.IsDestroyed() ? nothing : form->BackBuffer();
    const Point origin = control.ClientOriginInForm();
    // The area goes from client to form coordinates, is cut to what is visible, and is then
    // scaled. With the origin at (10,20), an area of {0,0,30,10} becomes {10,20,40,30}, and
    // {20,40,80,60} at a scale of 2.
    const Rect clip = OnBackBuffer(
        *form, IntersectRect(control.VisibleRectInForm(), OffsetRect(area, origin.X, origin.Y)));
    auto canvas = std::make_unique<Canvas>(target, origin, clip);
    canvas->SetFont(control.GetFont());
    canvas->SetBrushColor(control.GetColor());
    // Taken before the move below, which leaves canvas empty.
    Canvas& made = *canvas;
    const std::uint32_t dc = AddDC(made, std::move(canvas), control.handle_);
    if (erase) SendMessage(control.handle_, WM_ERASEBKGND, dc, 0);
    return dc;
}

}  // namespace host
