/*
 * Links the two forms by handle once both exist; the main form stores no pointer to the second.
 */
#include "demo/demo_forms.h"

#include "demo/scale_keys.h"

namespace demo {

DemoForms NewDemoForms(host::Application& app) {
    MainForm& main = NewMainForm(app);
    SecondForm& second = NewForm2(app);
    main.SecondForm = second.Form->GetHandle();
    AddScaleKeys(*main.Form);
    AddScaleKeys(*second.Form);
    return DemoForms{main, second};
}

}  // namespace demo
