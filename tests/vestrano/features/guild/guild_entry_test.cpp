/*
 * Tests the way into the guild feature, from the city building or a direct request to one of two
 * screens. The legion get reply decides: with my_legion the player reaches the guild's own screen,
 * without it the screen for players who have none. The reply is also written to LegionData, which
 * a refused or outdated reply must leave alone.
 */
#include "vestrano/features/guild/guild_entry.h"

#include <gtest/gtest.h>

#include "vestrano/features/city/city_scene.h"
#include "vestrano/features/guild/guild_fixture.h"
#include "vestrano/features/tutorial/guide_table.h"

namespace vestrano {
namespace guild_entry_test {

class GuildEntryScreen : public testing::GuildTest {
protected:
    void tapGuildBuilding() {
        legionClick();
        host_.advance(0.5);
    }
};

TEST_F(GuildEntryScreen, TheCityBuildingFetchesAndAPlayerWithoutAGuildLandsOnTheNoGuildScreen) {
    // The guide starts at step 1, so finding it at step 2 later proves that the opening was
    // reported.
    testing::useGuide("1\t\t\t\tOpenInterface,22\t2\t\t\t0\n", 1);
    // With no my_legion in the data, the id becomes -1, while leave_time is still kept.
    host_.server().reply("legion", "get", {{"code", 0}, {"data", {{"leave_time", 1767200000}}}});
    // Queued together with the first reply, because the search goes out as soon as the screen
    // opens.
    host_.server().reply("legion", "search", testing::GuildTest::searchReply(Json::object()));
    tapGuildBuilding();
    EXPECT_EQ(lastArgs("legion", "get"), Json::object());
    EXPECT_TRUE(present(testing::kNoGuild));
    EXPECT_EQ(LegionData::getData()["id"], -1);
    EXPECT_EQ(LegionData::getData()["leave_time"], 1767200000);
    EXPECT_EQ(lastArgs("legion", "search"), Json::object()) << "the search is sent as the screen opens";
    EXPECT_EQ(PlayerGuideData::getCurStepDataId(), std::optional<std::int64_t>(2)) << "the screen reports its opening";
    EXPECT_FALSE(present(testing::kMyGuild));
}

TEST_F(GuildEntryScreen, AMemberReachesTheMyGuildScreenAndARefusalOpensNothing) {
    host_.server().reply("legion", "get", {{"code", 0}, {"data", {{"my_legion", guild()}}}});
    LegionMgr::sendGetMessage();
    host_.advance(0.5);
    EXPECT_TRUE(present(testing::kMyGuild));
    EXPECT_FALSE(present(testing::kNoGuild));
    EXPECT_EQ(LegionData::getData()["id"], 12);
    // Closed so that the checks after the refusal can tell whether a screen was opened again.
    MyLegionPanel::close();
    host_.advance(0.5);

    const Json before = LegionData::getData();
    host_.server().fail("legion", "get", 1, "busy");
    LegionMgr::sendGetMessage();
    host_.advance(0.5);
    EXPECT_EQ(LegionData::getData(), before);
    EXPECT_FALSE(present(testing::kMyGuild));
    EXPECT_FALSE(present(testing::kNoGuild));
    EXPECT_TRUE(host_.prompts().shownTexts().empty());
}

TEST_F(GuildEntryScreen, AFetchRepliedAfterTheEntryWasLoadedAgainIsDropped) {
    host_.server().reply("legion", "get", {{"code", 0}, {"data", {{"my_legion", guild()}}}});
    LegionMgr::sendGetMessage();
    // Loading between the request and its reply makes the request outdated. The reply, though a
    // good one, must neither open a screen nor replace the id of -1.
    LegionMgr::load();
    host_.advance(0.5);
    EXPECT_FALSE(present(testing::kMyGuild));
    EXPECT_EQ(LegionData::getData()["id"], -1);
}

}  // namespace guild_entry_test
}  // namespace vestrano
