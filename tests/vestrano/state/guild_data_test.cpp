/*
 * Checks the legion record store through its static calls and through two host entries that
 * exchange JSON text. SetUp() calls LegionData::load(), and data() reads the stored record, so a
 * write made by either route is checked in the same place. The expectations keep three cases
 * apart: the values of a fresh record, the defaults setData fills in, and fields that are absent
 * altogether.
 */
#include "vestrano/state/guild_data.h"

#include <gtest/gtest.h>

#include "vestrano/runtime/json.h"
#include "vestrano/system_fixture.h"

namespace vestrano {
namespace legion_data_test {

class LegionDataTest : public testing::SystemTest {
protected:
    void SetUp() override { LegionData::load(); }
    static const Json& data() { return LegionData::getData(); }
};

TEST_F(LegionDataTest, FreshRecordAndSetDataDefaults) {
    EXPECT_EQ(data()["id"], -1);
    EXPECT_EQ(data()["lv"], 1);
    EXPECT_EQ(data()["maxNum"], 50);
    EXPECT_EQ(data()["need"], -1);
    EXPECT_FALSE(data().contains("leave_time"));

    LegionData::setData(Json::object());
    EXPECT_EQ(data()["id"], -1);
    // An empty object is still a record, so it is taken: need moves from the fresh -1 to setData's
    // own default of 0.
    EXPECT_EQ(data()["need"], 0);
    EXPECT_EQ(data()["leave_time"], 0);
    EXPECT_FALSE(data().contains("maxNum"));
    EXPECT_FALSE(data().contains("list"));

    LegionData::setData(json::decode(R"({"id": 12, "name": "Lions", "maxNum": 60, "list": {"7": {"name": "a"}}})"));
    EXPECT_EQ(data()["name"], "Lions");
    EXPECT_EQ(data()["maxNum"], 60);
    LegionData::setData(json::decode("[1]"));  // not a record: kept
    EXPECT_EQ(data()["id"], 12);
}

TEST_F(LegionDataTest, HostEntriesReadAndWriteWithoutTheMemberList) {
    const Json fresh = json::decode(host_.callEntry("getLegionDataAPI").get<std::string>());
    EXPECT_FALSE(fresh.contains("leave_time"));
    EXPECT_FALSE(fresh.contains("list"));
    EXPECT_EQ(fresh["maxNum"], 50);

    // "level" sets lv; a member that is missing clears its field.
    host_.callEntry("setLegionDataAPI", Json::array({R"({"id": 5, "level": 3, "name": "Owls", "list": {"1": {}}})"}));
    EXPECT_EQ(data()["lv"], 3);
    EXPECT_EQ(data()["id"], 5);
    EXPECT_FALSE(data().contains("notice"));
    EXPECT_TRUE(data().contains("list"));
    host_.callEntry("setLegionDataAPI", Json::array({R"({"id": 5, "lv": 4})"}));
    // The entry reads "level", so an input with "lv" counts as lacking it, and the 3 written
    // before is cleared.
    EXPECT_FALSE(data().contains("lv"));
    const Json out = json::decode(LegionData::getLegionDataAPI());
    EXPECT_EQ(out, json::decode(R"({"id": 5})"));

    host_.callEntry("setLegionDataAPI", Json::array({"not json"}));  // changes nothing
    EXPECT_EQ(data()["id"], 5);
}

TEST_F(LegionDataTest, SurvivesAReload) {
    LegionData::setData(json::decode(R"({"id": 8})"));
    // A second load() keeps the stored record, so it can't be used to reset the store.
    LegionData::load();
    EXPECT_EQ(data()["id"], 8);
}

}  // namespace
}  // namespace vestrano
