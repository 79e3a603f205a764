#pragma once
// The host's label (class "STATIC"): its caption drawn on its colour, in its font, wrapped at
// word boundaries unless told otherwise; embossed grey when disabled. No tab stop, no input.

#include <cstdint>
#include <string_view>

#include "host/gfx/public_api.h"
#include "host/ui/control.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// A static text: its caption drawn with DrawText in its font and colour.
class Label : public Control {
  public:
    // DrawText flags (text_flags.h); DT_LEFT | DT_WORDBREAK | DT_NOPREFIX at first.
    std::uint32_t TextFlags() const { return textFlags_; }
    void SetTextFlags(std::uint32_t flags);

    LResult DefaultProcessing(Message& message) override;

  protected:
    friend class Control;
    // Made by Control::AddChild: a child of parent showing caption.
    Label(Control& parent, std::string_view caption);

  private:
    std::uint32_t textFlags_;
};

// A label child of parent at the host's default place and size. The parent owns it.
Label& NewLabel(Control& parent, std::string_view caption);

}  // namespace host

ZOVA_PUBLIC_END
