/*
 * Tests the lookups into the guild's data tables: settings, levels, activities, technology and
 * prayers. Tests overlay a table with rows that repeat, lack a number or are missing, then check
 * which row is found. When several rows share a key, the last one wins.
 */
#include "vestrano/features/guild/guild_config.h"

#include <gtest/gtest.h>

#include "vestrano/features/guild/guild_fixture.h"

namespace vestrano {
namespace guild_config_test {

class GuildConfig : public testing::GuildTest {};

TEST_F(GuildConfig, StartUpReadsTheSettingsAsNumbers) {
    // No load call is needed here: the fixture's start-up has already read the settings.
    EXPECT_EQ(LegionConfig::getValueForKey("NameMax"), 8);
    EXPECT_EQ(LegionConfig::getValueForKey("JoinTimeLimit"), 86400);
    EXPECT_EQ(LegionConfig::getValueForKey("NoticeMax"), 60);
    // An unknown key reads 0, just as an unreadable value does.
    EXPECT_EQ(LegionConfig::getValueForKey("NoSuchKey"), 0);
}

TEST_F(GuildConfig, ALaterRowWinsAndAValueThatIsNoNumberReadsZero) {
    // The last row wins even when its value is bad: NoticeMax ends at 0 and does not fall back to
    // the 60 before it.
    overlay("legionconfig.dat", "settings\nKey\tValue\nNameMax\t8\nNameMax\t12\nNoticeMax\t60\nNoticeMax\tmany\n"
                                "JoinTimeLimit\t\n");
    // Settings are kept from the last load, so the overlay must be followed by a new one.
    LegionConfig::load();
    EXPECT_EQ(LegionConfig::getValueForKey("NameMax"), 12);
    EXPECT_EQ(LegionConfig::getValueForKey("NoticeMax"), 0);
    EXPECT_EQ(LegionConfig::getValueForKey("JoinTimeLimit"), 0);
}

TEST_F(GuildConfig, LevelRowsAreFoundByTheirLevelTheLastOfSeveralWinning) {
    auto found = LegionConfig::getLegionLevelData(3);
    ASSERT_NE(found.row, nullptr);
    EXPECT_EQ(found.row->get("MemberMax"), "30");
    EXPECT_EQ(found.rows, 10u);
    // A missing level gives a null row, but the table's row count is still filled in.
    found = LegionConfig::getLegionLevelData(11);
    EXPECT_EQ(found.row, nullptr);
    EXPECT_EQ(found.rows, 10u);

    // Levels compare as numbers, so 2.0 and 2 are the same level. The row marked none matches no
    // lookup here but is counted among the four.
    overlay("legionlevel.dat", "levels\nLevel\tMemberMax\n1\t20\n2.0\t25\n2\t26\nnone\t99\n");
    EXPECT_EQ(LegionConfig::getLegionLevelData(2).row->get("MemberMax"), "26");
    EXPECT_EQ(LegionConfig::getLegionLevelData(2).rows, 4u);
    EXPECT_EQ(LegionConfig::memberMax(1), std::optional<std::int64_t>(20));
    EXPECT_EQ(LegionConfig::memberMax(5), std::nullopt);
    EXPECT_TRUE(host_.console().contains("legionlevel.dat has no member limit for guild level 5"));
}

TEST_F(GuildConfig, ActivityTechnologyAndPrayerLookups) {
    overlay("legionactivities.dat", "activities\nId\tOrder\tName\n1\t2\tTree\n2\t1\tTrial\n1\t3\tTree again\n3\t3\tDungeon\n");
    // Ids compare as numbers: as text, "9" would come after "10".
    overlay("legiontech.dat", "tech\nId\tLevel\tEffect\n1\t1\ta\n1\t2\tb\n9\t1\tc\n10\t\td\n3\t4\te\n3\t5\tf\n");
    overlay("legionpray.dat", "pray\nId\tCost\n1\t10\n2\t20\n1\t15\n");
    EXPECT_EQ(LegionConfig::getactivitiesDataByKey(3)->get("Name"), "Dungeon");
    // A missing row comes back as one without fields, not as null.
    EXPECT_FALSE(LegionConfig::getactivitiesDataByKey(7)->has("Name"));
    // Four rows but three different ids, as id 1 appears twice.
    EXPECT_EQ(LegionConfig::getActivitiesCount(), 3u);
    EXPECT_EQ(LegionConfig::getTechDataMaxID(), "10");
    EXPECT_EQ(LegionConfig::getTechDataTechLv("3"), 5);
    EXPECT_EQ(LegionConfig::getTechDataTechLv("4"), 0);
    EXPECT_EQ(LegionConfig::getTechDataByKeyandLv("1", 1)->get("Effect"), "a");
    EXPECT_EQ(LegionConfig::getTechDataByKeyandLv("10", 0)->get("Effect"), "d");  // no level counts as 0
    EXPECT_FALSE(LegionConfig::getTechDataByKeyandLv("1", 3)->has("Effect"));
    EXPECT_EQ(LegionConfig::getPrayData("1")->get("Cost"), "15");
    EXPECT_FALSE(LegionConfig::getPrayData("5")->has("Cost"));

    overlay("legiontech.dat", "tech\nId\tLevel\n");
    EXPECT_EQ(LegionConfig::getTechDataMaxID(), "0");
}

}  // namespace guild_config_test
}  // namespace vestrano
