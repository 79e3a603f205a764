#pragma once
// A shown form on the headless backend, for the tests of the control core and the styles.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "host/backend/headless/headless_backend.h"
#include "host/ui/application.h"
#include "host/ui/form.h"
#include "pack/core/control_data.h"

class PackFixture : public ::testing::Test {
  protected:
    PackFixture() {
        form.SetClientSize(400, 300);
        form.Show();
        app.ProcessPending();
    }

    // The record of a pack control; fails the test (by an exception) for any other control.
    static TzControlData& Record(host::Control& control) {
        TzControlData* data = GetControlData(control);
        if (data == nullptr) throw std::logic_error("not a pack control: " + control.ClassName());
        return *data;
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
