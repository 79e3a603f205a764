/*
 * Builds a hidden window with one glyph button and hands back a record that points to both.
 * NewForm2 gets the record and its form from NewOwnedForm, hides the form and sets its close
 * handler, then stores the button that NewGlyphButton has made and styled.
 */
#include "demo/second_form.h"

#include "demo/owned_form.h"
#include "host/gfx/resources.h"
#include "pack/controls/controls.h"
#include "pack/core/control_data.h"
#include "pack/core/properties.h"
#include "pack/render/gradient.h"

namespace demo {
namespace {

constexpr host::Color kGlyphKeyColor = 0x00FF00FF;  // the magenta around the folder
constexpr std::uint8_t kGlyphBelowCaption = 3;

host::Control& NewGlyphButton(host::Form& form) {
    host::Control& button = NewTzButton(form, "TzButton1");
    button.SetPosition(114, 28);
    button.SetSize(93, 67);
    *zova::GetGlyph(button) = host::LoadBitmapResource("TZBUTTON1_BITMAP");
    zova::SetGlyphTransparentColor(button, kGlyphKeyColor);
    zova::SetGlyphLayout(button, kGlyphBelowCaption);
    zova::SetGradientKind(button, gkDiagonalTopRight);
    return button;
}

}  // namespace

SecondForm& NewForm2(host::Application& app) {
    SecondForm& record = NewOwnedForm<SecondForm>(app, "Form2", {192, 107}, {307, 149});
    host::Form& form = *record.Form;
    form.Hide();
    // The window's close button only hides the form; the program ends with the main form.
    form.OnClose = [](host::Form& closing, bool& accept) {
        // Refusing the close keeps the form in being, so the record's pointers to it and its
        // button still hold when it is shown again.
        accept = false;
        closing.Hide();
    };
    record.GlyphButton = &NewGlyphButton(form);
    return record;
}

}  // namespace demo
