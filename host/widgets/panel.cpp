/*
 * Wraps its children in an optional edge and lets handlers take over erasing and painting. A
 * message without its handler goes to Control.
 */
#include "host/widgets/panel.h"

#include "host/ui/control_paint.h"
#include "host/ui/paint.h"

namespace host {
namespace {

constexpr std::uint32_t kPanelStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

}  // namespace

Panel::Panel(Control& parent, PanelEdge edge)
    : Control(parent, "PANEL", kPanelStyle | (edge == PanelEdge::Raised ? WS_DLGFRAME : 0)) {
    SetExStyle(WS_EX_CONTROLPARENT | (edge == PanelEdge::Sunken ? WS_EX_CLIENTEDGE : 0));
}

PanelEdge Panel::Edge() const {
    // The edge has no field of its own: the constructor puts it into the window styles and it is
    // read back from there, so changing those style bits changes the answer.
    if ((ExStyle() & WS_EX_CLIENTEDGE) != 0) return PanelEdge::Sunken;
    return (Style() & WS_DLGFRAME) != 0 ? PanelEdge::Raised : PanelEdge::None;
}

LResult Panel::DefaultProcessing(Message& message) {
    if (message.Msg == WM_ERASEBKGND && OnEraseBackground) {
        Canvas* canvas = CanvasFromDC(message.WParam);
        if (canvas != nullptr) OnEraseBackground(*this, *canvas);
        // Nonzero tells the sender that the background is erased; without a canvas nothing was
        // drawn, so 0 is returned.
        return canvas != nullptr ? 1 : 0;
    }
    if (message.Msg != WM_PAINT || !OnPaint) return Control::DefaultProcessing(message);
    PaintControl(*this, message.WParam, [this](Canvas& canvas) { OnPaint(*this, canvas); });
    return 0;
}

Panel& NewPanel(Control& parent, PanelEdge edge) {
    return Control::AddChild<Panel>(parent, edge);
}

}  // namespace host
