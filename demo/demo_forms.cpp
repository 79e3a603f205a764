/*
 * Builds both forms and gives the main one the second's handle, needing both.
 */
#include "demo/demo_forms.h"

namespace demo {

DemoForms NewDemoForms(host::Application& app) {
    MainForm& main = NewMainForm(app);
    SecondForm& second = NewForm2(app);
    main.SecondForm = second.Form->GetHandle();
    return DemoForms{main, second};
}

}  // namespace demo
