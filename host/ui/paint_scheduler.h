#pragma once
// The paint round of a form: which controls get WM_PAINT, over what, in which order.
//
// Controls are visited in tree order (a parent before its children, siblings in creation
// order), which is the order in which they lie on top of each other. A control is painted
// over its own invalid area and over every part of it that something beneath it has just
// repainted in this round, so whatever lies over a repainted pixel is painted again after it
// and the picture is whole when the round ends. A control painted because of what lies beneath
// it always gets its background erased. Canvases are cut to rectangles only: WS_CLIPCHILDREN
// and WS_CLIPSIBLINGS are honoured by this order (children and later siblings are painted last,
// so they are what shows), not by excluding their areas from the parent's canvas.
//
// After the round the changed parts of the form's back buffer go to Backend::PresentAreas in one
// step: the repainted parts joined where that adds nothing (changed_areas.h), so that two small
// changes far apart do not present the whole box between them.

#include <cstdint>
#include <vector>

#include "host/gfx/geometry.h"
#include "host/ui/backend.h"
#include "host/ui/control.h"
#include "host/ui/form.h"

namespace host {

class Application;

class PaintScheduler {
  public:
    // One round for every visible form; true when any WM_PAINT was sent.
    static bool PaintAll(Application& app);
    // BeginPaint's work: takes the control's update area (it is valid from here on, so an
    // invalidation made while painting is kept for the next round) and makes the canvas.
    static std::uint32_t BeginPaintOf(Control& control);

  private:
    struct Round {
        std::vector<Rect> Repainted;  // form coordinates
        bool SentPaint = false;
    };
    static void PaintForm(Form& form, Backend& backend, bool& sentPaint);
    static void Visit(Round& round, Control& control);
    static void SendPaint(Control& control, Rect clientArea, bool erase);
};

}  // namespace host
