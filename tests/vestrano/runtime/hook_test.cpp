#include "vestrano/runtime/hook.h"

#include <gtest/gtest.h>

#include <string>

namespace vestrano {
namespace {

TEST(Hook, AnEmptyHookGivesTheDefaultAndAnInstalledOneItsFunctionsResult) {
    Hook<int(const std::string&)> length;
    EXPECT_FALSE(length.installed());
    EXPECT_EQ(length("abc"), 0);
    length.install([](const std::string& text) { return static_cast<int>(text.size()); });
    EXPECT_EQ(length("abc"), 3);
    length.clear();
    EXPECT_EQ(length("abc"), 0);
}

// A module whose function loads it again replaces the hook during the call: the call finishes
// with the function it began with (a destroyed one would be called otherwise).
TEST(Hook, AFunctionThatInstallsItsSuccessorFinishesAsItBegan) {
    Hook<std::string()> hook;
    hook.install([&hook, tail = std::string("first")] {
        hook.install([] { return std::string("second"); });
        return tail;
    });
    EXPECT_EQ(hook(), "first");
    EXPECT_EQ(hook(), "second");
}

}  // namespace
}  // namespace vestrano
