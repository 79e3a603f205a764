#pragma once
// A shown form with pointer and keys driven through the headless backend, and the fade levels
// observed tick by tick on virtual time.

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "host/ui/window_api.h"
#include "pack/input/fade.h"
#include "pack/input/input_handler.h"
#include "tests/pack/pack_fixture.h"

// The kinds that take pointer and keys, each made at a size that can be pointed at.
inline const std::array<PackKind, 4> kInteractiveKinds = {{
    {"Button", [](host::Control& p) -> host::Control& { return NewTzButton(p, "OK"); }, ckButton},
    {"CheckBox", [](host::Control& p) -> host::Control& { return NewTzCheckBox(p, "Check"); },
     ckCheckBox},
    {"RadioButton", [](host::Control& p) -> host::Control& { return NewTzRadioButton(p, "Radio"); },
     ckRadioButton},
    {"Splitter",
     [](host::Control& p) -> host::Control& {
         host::Control& splitter = NewTzSplitter(p, 0, 0, 2);
         splitter.SetSize(8, 60);
         return splitter;
     },
     ckSplitter},
}};

// HoverLevel and PressLevel of a control.
struct Levels {
    std::int32_t Hover = 0;
    std::int32_t Press = 0;
    friend bool operator==(const Levels&, const Levels&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Levels& l) {
        return out << "(" << l.Hover << ", " << l.Press << ")";
    }
};

class InputFixture : public PackFixture {
  protected:
    // A form point over nothing but the form.
    static constexpr host::Point kAway{395, 295};

    // The control moved to (left, top) of its parent, with every paint served.
    host::Control& Placed(host::Control& control, std::int32_t left, std::int32_t top) {
        control.SetPosition(left, top);
        app.ProcessPending();
        return control;
    }

    // The middle of the control, in form client coordinates.
    static host::Point Inside(const host::Control& control) {
        const host::Point origin = control.ClientOriginInForm();
        return {origin.X + control.Width() / 2, origin.Y + control.Height() / 2};
    }

    void MoveTo(host::Point at) {
        pointer_ = at;
        MovePointer(at.X, at.Y);
    }
    void MoveInto(const host::Control& control) { MoveTo(Inside(control)); }
    void MoveAway() { MoveTo(kAway); }

    // The left button (or another) pressed or released where the pointer is now.
    void PressHere(std::int32_t button = 1) {
        backend.PressButton(form.Window(), pointer_.X, pointer_.Y, button);
        app.ProcessPending();
    }
    void ReleaseHere(std::int32_t button = 1) {
        backend.ReleaseButton(form.Window(), pointer_.X, pointer_.Y, button);
        app.ProcessPending();
    }
    void ClickOn(const host::Control& control) {
        MoveInto(control);
        PressHere();
        ReleaseHere();
    }

    void KeyDown(std::uint32_t key, bool repeat = false) {
        backend.KeyDown(form.Window(), key, repeat);
        app.ProcessPending();
    }
    void KeyUp(std::uint32_t key) {
        backend.KeyUp(form.Window(), key);
        app.ProcessPending();
    }

    void Wait(std::uint64_t ms) { host::RunFor(app, backend, ms); }

    static Levels LevelsOf(host::Control& control) {
        const TzControlData& data = Record(control);
        return {data.HoverLevel, data.PressLevel};
    }

    static bool Fading(const host::Control& control) {
        return host::TimerRunning(control.GetHandle(), zova::kFadeTimerId);
    }

    // One interval of the control's current speed.
    void Tick(host::Control& control) { Wait(zova::FadeInterval(Record(control).AnimSpeed)); }

    // The levels after each tick until timer 1 stops (at most 100 ticks).
    std::vector<Levels> TicksUntilStill(host::Control& control) {
        std::vector<Levels> seen;
        while (Fading(control) && seen.size() < 100) {
            Tick(control);
            seen.push_back(LevelsOf(control));
        }
        return seen;
    }

    // Ends every fade and the double-click time.
    void Settle() { Wait(host::GetDoubleClickTime() + 1000); }

  private:
    host::Point pointer_{kAway};
};
