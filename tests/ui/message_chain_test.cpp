#include <string>
#include <vector>

#include "tests/ui/ui_fixture_support.h"

namespace host::test {
namespace {

using MessageChainTest = UiTest;

// Adds a handler that logs its name and answers `handled` with `result`.
void AddNamedHandler(Control& control, std::vector<std::string>& log, std::string name,
                     bool handled, LResult result = 0) {
    control.AddHandler([&log, name, handled, result](Control&, Message&, LResult& out) {
        log.push_back(name);
        if (handled) out = result;
        return handled;
    });
}

TEST_F(MessageChainTest, NewestHandlerRunsFirstAndTheFirstThatHandlesStopsTheChain) {
    Control& c = AddControl(*form, Rect{0, 0, 10, 10});
    AddNamedHandler(c, log, "oldest", true, 1);
    AddNamedHandler(c, log, "middle", true, 7);
    AddNamedHandler(c, log, "newest", false);
    EXPECT_EQ(SendMessage(c.GetHandle(), WM_USER, 0, 0), 7);
    EXPECT_EQ(log, (std::vector<std::string>{"newest", "middle"}));
}

}  // namespace
}  // namespace host::test
