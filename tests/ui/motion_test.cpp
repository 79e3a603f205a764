// Whether animations are reduced: ZOVA_REDUCE_MOTION first, the desktop's setting after it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "host/backend/headless/headless_backend.h"
#include "host/ui/application.h"
#include "host/ui/motion.h"

namespace host::test {
namespace {

// Reports a chosen desktop setting; an empty optional stands for a desktop that has none.
class DesktopBackend : public HeadlessBackend {
  public:
    explicit DesktopBackend(std::optional<bool> animations) : animations_(animations) {}
    std::optional<bool> AnimationsEnabled() override { return animations_; }

  private:
    std::optional<bool> animations_;
};

TEST(MotionTest, TheVariableDecidesAndTheDesktopSettingCountsWithoutIt) {
    struct Case {
        const char* Variable;  // null: unset
        std::optional<bool> DesktopAnimations;
        bool Reduced;
    };
    // Unset, only a desktop that turns animations off reduces motion; having no setting does not.
    // "1" reduces although the desktop allows animations, and "0" keeps them although it does not.
    const Case cases[] = {
        {nullptr, std::nullopt, false},
        {nullptr, true, false},
        {nullptr, false, true},
        {"1", true, true},
        {"0", false, false},
        {"yes", false, true},
        {"", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Variable != nullptr ? c.Variable : "(unset)") + " / " +
                     (c.DesktopAnimations ? (*c.DesktopAnimations ? "animations" : "no animations")
                                          : "no setting"));
        if (c.Variable != nullptr) {
            // The final 1 lets setenv replace the value left by the case before.
            setenv("ZOVA_REDUCE_MOTION", c.Variable, 1);
        } else {
            unsetenv("ZOVA_REDUCE_MOTION");
        }
        // Backend and application are made anew for each case, after the environment is ready, so
        // no answer carries over.
        DesktopBackend backend(c.DesktopAnimations);
        Application app(backend, "Motion");
        EXPECT_EQ(app.ReduceMotion(), c.Reduced);
        EXPECT_EQ(MotionReduced(), c.Reduced);
    }
    // The environment belongs to the whole process, so the last case's value would otherwise reach
    // later tests.
    unsetenv("ZOVA_REDUCE_MOTION");
}

}  // namespace
}  // namespace host::test
