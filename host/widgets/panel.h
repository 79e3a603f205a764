#pragma once
// The host's plain panel: a container (class "PANEL") with an optional edge, whose paint and
// erase-background work a program may replace.
//
// Without handlers a panel fills itself with its colour. OnEraseBackground, when set, replaces
// that fill; OnPaint, when set, runs after the erase on every paint. A handler with an empty
// body therefore means "paint nothing": a panel whose children cover it need not draw itself.
// Both receive the canvas of the paint, clipped to what may be drawn; they must not change the
// panel (painting only reads).

#include <cstdint>
#include <functional>

#include "host/gfx/canvas.h"
#include "host/gfx/public_api.h"
#include "host/ui/control.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// The frame a plain panel draws around its client area.
enum class PanelEdge : std::uint8_t {
    None,
    Raised,  // a 3-pixel raised frame (WS_DLGFRAME)
    Sunken,  // a 2-pixel sunken edge (WS_EX_CLIENTEDGE)
};

// A plain container that paints its colour, its edge and, when set, what its handlers draw.
class Panel : public Control {
  public:
    // Chosen at creation.
    PanelEdge Edge() const;

    // Replace the panel's painting and its background erase when set.
    std::function<void(Control&, Canvas&)> OnPaint;
    std::function<void(Control&, Canvas&)> OnEraseBackground;

    LResult DefaultProcessing(Message& message) override;

  protected:
    friend class Control;
    // Made by Control::AddChild: a panel in parent with the given edge.
    Panel(Control& parent, PanelEdge edge);
};

// A visible panel child of parent with the host's default place and size and the parent's
// colour and font. The parent owns it.
Panel& NewPanel(Control& parent, PanelEdge edge = PanelEdge::None);

}  // namespace host

ZOVA_PUBLIC_END
