#pragma once
// Both forms of VIRErEzid, made the way the program makes them: the main form first (it is the
// application's main form), then the hidden second form, which the main form's "Form2" button
// shows.

#include "demo/main_form.h"
#include "demo/second_form.h"
#include "host/ui/application.h"

namespace demo {

struct DemoForms {
    MainForm& Main;
    SecondForm& Second;
};

DemoForms NewDemoForms(host::Application& app);

}  // namespace demo
