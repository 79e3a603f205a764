#pragma once
// A shown form on the headless backend, for the tests of the control core and the styles.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "host/backend/headless/headless_backend.h"
#include "host/ui/application.h"
#include "host/ui/form.h"
#include "pack/controls/controls.h"
#include "pack/core/control_data.h"

// The kinds made by a creation function of the parent alone, in TzControlKind order. Splitters,
// the host's splitter adopted by the pack, have tests of their own.
struct PackKind {
    const char* Name;
    host::Control& (*Make)(host::Control& parent);
    TzControlKind Kind;
};

inline const std::array<PackKind, 5> kPackKinds = {{
    {"Button", [](host::Control& p) -> host::Control& { return NewTzButton(p, "OK"); }, ckButton},
    {"Panel", [](host::Control& p) -> host::Control& { return NewTzPanel(p); }, ckPanel},
    {"CheckBox", [](host::Control& p) -> host::Control& { return NewTzCheckBox(p, "Check"); },
     ckCheckBox},
    {"RadioButton", [](host::Control& p) -> host::Control& { return NewTzRadioButton(p, "Radio"); },
     ckRadioButton},
    {"ProgressBar", [](host::Control& p) -> host::Control& { return NewTzProgressBar(p); },
     ckProgressBar},
}};

// Counts the messages of one number that reach control from now on, ahead of the handlers
// installed before. The count is shared, so the handler may outlive the caller's scope.
inline std::shared_ptr<int> CountMessages(host::Control& control, std::uint32_t msg) {
    auto count = std::make_shared<int>(0);
    control.AddHandler([count, msg](host::Control&, host::Message& m, host::LResult&) {
        if (m.Msg == msg) ++*count;
        return false;
    });
    return count;
}

// The record of a pack control; fails the test (by an exception) for any other control.
inline TzControlData& Record(host::Control& control) {
    TzControlData* data = zova::GetControlData(control);
    if (data == nullptr) throw std::logic_error("not a pack control: " + control.ClassName());
    return *data;
}

class PackFixture : public ::testing::Test {
  protected:
    PackFixture() {
        form.SetClientSize(400, 300);
        form.Show();
        app.ProcessPending();
    }

    // The pointer moved to form client coordinates, and everything that follows served.
    void MovePointer(std::int32_t x, std::int32_t y) {
        backend.MovePointer(form.Window(), x, y);
        app.ProcessPending();
    }

    host::HeadlessBackend backend;
    host::Application app{backend, "pack test"};
    host::Form& form = app.NewForm("pack test");
};
