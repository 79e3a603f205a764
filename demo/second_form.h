#pragma once
// VIRErEzid's second form: one glyph button on a small window that the main form's "Form2"
// button shows. Closing it only hides it, so the form and its button keep their state until the
// program ends.

#include "host/ui/application.h"
#include "host/ui/control.h"
#include "host/ui/form.h"

namespace demo {

struct SecondForm {
    host::Form* Form = nullptr;
    host::Control* GlyphButton =
        nullptr;  // "TzButton1", with the open-folder glyph below its caption
};

// Makes the hidden form "Form2" on app with its button. The record is owned by the form and
// released with it.
SecondForm& NewForm2(host::Application& app);

}  // namespace demo
