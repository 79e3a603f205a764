#pragma once
// A form made together with the record that describes it: the record is owned by the form, so
// it lives exactly as long as the form and its controls.

#include <memory>
#include <string_view>

#include "host/gfx/geometry.h"
#include "host/ui/application.h"
#include "host/ui/form.h"

namespace demo {

// A hidden form on app with caption at a screen place and client size, owning a new Record
// whose Form names it.
template <class Record>
Record& NewOwnedForm(host::Application& app, std::string_view caption, host::Point place,
                     host::Size client) {
    host::Form& form = app.NewForm(caption);
    Record& record = form.Own(std::make_unique<Record>());
    record.Form = &form;
    form.SetScreenPosition(place.X, place.Y);
    form.SetClientSize(client.Width, client.Height);
    return record;
}

}  // namespace demo
