// The activity prompt: one of four activities open to the player's level and running.
#include <gtest/gtest.h>

#include "vestrano/state/store_fixture.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {
namespace act_prompt_test {

class ActPromptTest : public testing::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        table("activities.dat", "Key\tOpenLevel", "signin\t1\nprotection\t25\ncard\t30\npawn\t35\nbusiness\t40\n");
    }
};

TEST_F(ActPromptTest, AnActivityCountsFromItsOpenLevelAndOnlyWhileItRuns) {
    struct Case {
        std::int64_t level;
        const char* running;  // the one activity that reports itself running, or ""
        bool prompt;
    };
    const Case cases[] = {
        {24, "protection", false}, {25, "protection", true}, {40, "", false},
        {39, "business", false},   {40, "business", true},   {60, "signin", false},  // not one of the four
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.running);
        seams::reset();
        player().level = c.level;
        if (*c.running != '\0') seams::setActivityActive(c.running, true);
        EXPECT_EQ(UserData::updateActPromptStatus(), c.prompt);
    }
    seams::reset();
    player().level = 30;
    EXPECT_FALSE(UserData::updateActPromptStatus());
    EXPECT_EQ(seams::calls(), (std::vector<std::string>{"protection:isActive", "card:isActive"}))
        << "an activity above the level is not asked";
}

}  // namespace
}  // namespace vestrano
