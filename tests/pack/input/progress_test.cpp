// The progress value: clamping by nested calls, the percentage, the notification and the repaint.

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "host/ui/window_api.h"
#include "pack/input/progress.h"
#include "tests/pack/pack_fixture.h"

namespace {

// Drives one progress bar through SetPosition and checks the stored position, the percentage, the
// repaint request and the notifications sent. The constructor hooks a handler into the bar that
// appends each notified position to a shared list, in order of arrival. Tests that need another
// range write Min and Max into the record before setting a position, since the clamping reads them
// at that moment.
class ProgressTest : public PackFixture {
  protected:
    ProgressTest() {
        bar.SetPosition(10, 10);
        bar.AddHandler([this](host::Control&, host::Message& m, host::LResult&) {
            if (m.Msg == TZ_POSITION_CHANGED) {
                notified.push_back(static_cast<std::int32_t>(m.WParam));
                EXPECT_EQ(m.LParam, 0u);
            }
            // Returning false passes the message on, so the handler observes without changing what
            // the bar does.
            return false;
        });
        app.ProcessPending();
    }

    host::Control& bar = NewTzProgressBar(form);
    std::vector<std::int32_t> notified;
};

TEST_F(ProgressTest, APositionIsClampedToTheRangeAndEveryCallNotifies) {
    struct Case {
        std::int32_t Value;
        std::int32_t Position;
        std::vector<std::int32_t> Notified;
    };
    // A value outside the range is clamped by a nested call that notifies by itself, after which
    // the outer call notifies too. So -10 gives 0 twice, while 50 gives one notification.
    const std::vector<Case> cases = {
        {50, 50, {50}},
        {0, 0, {0}},
        {100, 100, {100}},
        {-10, 0, {0, 0}},
        {101, 100, {100, 100}},
        {std::numeric_limits<std::int32_t>::min(), 0, {0, 0}},
        {std::numeric_limits<std::int32_t>::max(), 100, {100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        notified.clear();
        // Each round must start with no repaint pending, or the NeedsPaint check below would prove
        // nothing.
        ASSERT_FALSE(bar.NeedsPaint());
        SetPosition(bar, c.Value);
        EXPECT_EQ(zova::GetPosition(bar), c.Position);
        EXPECT_EQ(zova::GetPercent(bar), c.Position) << "the range is 0 to 100";
        EXPECT_EQ(notified, c.Notified);
        EXPECT_TRUE(bar.NeedsPaint());
        app.ProcessPending();
    }
}

TEST_F(ProgressTest, TheSamePositionAgainNotifiesAndRepaintsAgain) {
    SetPosition(bar, 30);
    app.ProcessPending();
    SetPosition(bar, 30);
    EXPECT_EQ(notified, (std::vector<std::int32_t>{30, 30}));
    EXPECT_TRUE(bar.NeedsPaint());
}

TEST_F(ProgressTest, ThePercentageRoundsHalvesToEven) {
    struct Case {
        std::int32_t Min;
        std::int32_t Max;
        std::int32_t Value;
        std::int32_t Percent;
    };
    // Exact halves go to the even neighbour: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives
    // 38. The last range spans 4294967295, more than 32 signed bits hold, so the difference must
    // be computed in a wider type.
    const std::vector<Case> cases = {
        {0, 8, 1, 12},       // 12.5
        {0, 8, 3, 38},       // 37.5
        {0, 3, 1, 33},       // 33.33
        {0, 3, 2, 67},       // 66.67
        {-200, 200, 1, 50},  // 50.25
        {5, 5, 5, 0},        // an empty range
        {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), 0, 50},
    };
    TzControlData& data = Record(bar);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        data.Min = c.Min;
        data.Max = c.Max;
        SetPosition(bar, c.Value);
        EXPECT_EQ(zova::GetPercent(bar), c.Percent);
        EXPECT_EQ(zova::GetMin(bar), c.Min);
        EXPECT_EQ(zova::GetMax(bar), c.Max);
    }
}

TEST_F(ProgressTest, AMinimumAboveTheMaximumEndsAtTheMaximum) {
    TzControlData& data = Record(bar);
    data.Min = 60;
    data.Max = 40;
    SetPosition(bar, 10);
    EXPECT_EQ(zova::GetPosition(bar), 40);
    // The value 10 lies below both limits. The minimum 60 is notified first, then the maximum 40
    // twice, once for each call still to finish.
    EXPECT_EQ(notified, (std::vector<std::int32_t>{60, 40, 40}));
}

TEST_F(ProgressTest, AWatcherMayDestroyTheBarOnTheNotification) {
    bar.AddHandler([](host::Control& control, host::Message& m, host::LResult&) {
        if (m.Msg == TZ_POSITION_CHANGED) control.Destroy();
        return false;
    });
    // The bar is destroyed inside SetPosition, so its reference is dead afterwards; the handle can
    // still be looked up.
    const host::Handle handle = bar.GetHandle();
    SetPosition(bar, -5);  // the nested call's notification already takes it away
    EXPECT_EQ(host::ControlFromHandle(handle), nullptr);
    EXPECT_TRUE(notified.empty()) << "the watcher ran first and the chain stopped";
}

TEST_F(ProgressTest, AControlWithoutARecordIsLeftAlone) {
    host::Control& plain = host::NewControl(form, "STATIC", host::WS_CHILD | host::WS_VISIBLE);
    const auto sent = CountMessages(plain, TZ_POSITION_CHANGED);
    // Serves the paint due from creation, so a repaint found below could only come from
    // SetPosition.
    app.ProcessPending();
    SetPosition(plain, 40);
    EXPECT_EQ(*sent, 0);
    EXPECT_FALSE(plain.NeedsPaint());
    EXPECT_EQ(zova::GetPosition(plain), 0);
    EXPECT_EQ(zova::GetPercent(plain), 0);
}

}  // namespace
