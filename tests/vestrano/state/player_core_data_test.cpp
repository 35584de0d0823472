#include "vestrano/state/player_core_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "vestrano/state/game_data.h"
#include "vestrano/state/store_fixture.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/error.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/seams.h"
#include "vestrano/system_fixture.h"
#include "vestrano/runtime/value.h"

namespace vestrano {
namespace player_core_data_test {

using P = PlayerCoreData;

class PlayerCoreDataTest : public testing::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        table("role.dat", "Id\tOriginId", "");
    }
};

TEST_F(PlayerCoreDataTest, LowerLevelIsIgnoredBelowTheMaximumAndRewrittenAtIt) {
    makeSelf();
    auto& v = host_.player().mutableValues();
    v.level = 7;
    v.maxLevel = 100;
    std::vector<bool> raised;  // what the city hears: held or not, per raise
    P::levelRaised().install([&](bool held) { raised.push_back(held); });
    P::setPlayerLevel(5);
    P::setPlayerLevel(7);
    EXPECT_EQ(P::getPlayerLevel(), 7);
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(seams::calls().empty());

    // At the maximum with full experience the level is written even when it is not higher.
    v.level = 100;
    v.exp = v.maxLevelExp;
    P::setPlayerLevel(100);
    EXPECT_EQ(raised, std::vector<bool>{false});
    // The store itself never reaches the city.
    EXPECT_TRUE(host_.city().functionOpenedTimes().empty());
    P::levelRaised().clear();
}

TEST_F(PlayerCoreDataTest, DelayedLevelUpSetsTheFlagAndTellsTheCityItIsHeld) {
    host_.player().mutableValues().level = 3;
    std::vector<bool> raised;
    P::levelRaised().install([&](bool held) { raised.push_back(held); });
    EXPECT_FALSE(P::getShowLvUp());
    P::setPlayerLevel(4, true);
    EXPECT_EQ(P::getPlayerLevel(), 4);
    EXPECT_TRUE(P::getShowLvUp());
    P::setPlayerLevel(5);
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    P::levelRaised().clear();
}

// A hero base whose fight force is 4 x attack.
host::headless::Attributes attack(double a) {
    host::headless::Attributes base;
    base.attack = a;
    return base;
}

TEST_F(PlayerCoreDataTest, CrossingASuitOpenLevelRecomputesEveryHero) {
    // Every set is reached with nothing worn and adds 10 defence and so 10 mdefence: 30 force.
    for (const char* name : {"equipsuit.dat", "gemsuit.dat", "equiplvsuit.dat"})
        table(name, "Id\tNumberRequired\tIncreaseAttribute", "1\t0\tdefence:10\n");
    objects.hero(1, "lead", attack(10));
    objects.hero(12, "second", attack(5));
    struct Case {
        const char* what;
        std::string globals;
        std::int64_t from, to;
        std::int64_t gain;  // per hero: 4 for the attack point the host added, 30 per set opened
    };
    const Case cases[] = {
        {"crossing SuitLevel", "1\tSuitLevel\t20\n", 19, 21, 4 + 30},
        {"already at the open level", "1\tSuitLevel\t20\n", 20, 21, 0},
        {"landing on the open level", "1\tSuitLevel\t20\n", 19, 20, 4 + 30},
        {"no open levels: 0 is never crossed", "", 1, 50, 0},
        {"all three", "1\tEquipLevelSuitLevel\t8\n2\tGemSuitLevel\t6\n3\tSuitLevel\t5\n", 4, 9, 4 + 90},
    };
    for (const Case& c : cases) {
        globals(c.globals);
        GameData::instance().purge();
        host_.player().mutableValues().level = c.from;
        P::updatePlayerFightForce();
        const std::int64_t before = P::getPlayerFightForce();
        // A change only a recomputed base_origin sees.
        for (std::int64_t rid : {1, 12}) host_.objectStore().catalog().roles[rid].base.attack += 1;
        P::setPlayerLevel(c.to);
        EXPECT_EQ(P::getPlayerFightForce() - before, 2 * c.gain) << c.what;
    }
}

TEST_F(PlayerCoreDataTest, FightForceTotalCoversEveryOwnedHeroAndIsCached) {
    objects.hero(1, "lead", attack(60));
    objects.hero(12, "second", attack(25));
    P::updatePlayerFightForce({"base_origin"}, 12);
    EXPECT_EQ(P::getPlayerFightForce(), 340);

    // One hero recomputed, the total still over both.
    host_.objectStore().catalog().roles[1].base.attack = 100;
    host_.objectStore().catalog().roles[12].base.attack = 50;
    P::updatePlayerFightForce({"base_origin"}, 12);
    EXPECT_EQ(P::getPlayerFightForce(), 240 + 200);

    // A hero the player does not own is not recomputed.
    P::updatePlayerFightForce({"all"}, 99);
    EXPECT_EQ(P::getPlayerFightForce(), 440);

    // A cached total is given as it stands; a total of 0 is computed first, every hero afresh.
    P::load();
    EXPECT_EQ(P::getPlayerFightForce(), 400 + 200);
}

TEST_F(PlayerCoreDataTest, PillCountNeverReadsBelowZero) {
    P::setStrongDanCount(-3);
    EXPECT_EQ(P::getStrongDanCount(), 0);
    P::addStrongDanDelta(4);
    EXPECT_EQ(P::getStrongDanCount(), 4);
    P::setStrongDanCount(3);
    P::addStrongDanDelta(-5);
    EXPECT_EQ(P::getStrongDanCount(), 0);
    P::setStrongDanCount(3);
    P::addStrongDanDelta(-5);
    P::addStrongDanDelta(2);  // starts again from 0, not from -2, even unread in between
    EXPECT_EQ(P::getStrongDanCount(), 2);
    // Numeric texts count; other texts set 0 or add nothing.
    P::addStrongDanDelta("7");
    P::addStrongDanDelta("lots");
    EXPECT_EQ(P::getStrongDanCount(), 9);
    P::setStrongDanCount("lots");
    EXPECT_EQ(P::getStrongDanCount(), 0);
    P::setStrongDanCount("12");
    EXPECT_EQ(P::getStrongDanCount(), 12);
    // A figure far beyond any count is no count at all: it neither wraps nor overflows.
    P::addStrongDanDelta("1e19");
    P::addStrongDanDelta(Json(-1e300));
    EXPECT_EQ(P::getStrongDanCount(), 12);
    P::setStrongDanCount("0x" + std::string(300, 'f'));
    EXPECT_EQ(P::getStrongDanCount(), 0);
}

// A cost far beyond what the player holds (a long cost list, a wild figure) stops the currency at
// 0 with one log line; a figure already below 0 is not taken lower; gains are added as they come.
TEST_F(PlayerCoreDataTest, ACurrencyACostWouldTakeBelowZeroStopsAtZero) {
    struct Case {
        const char* name;
        std::int64_t host::headless::PlayerValues::*field;
        void (*add)(std::int64_t);
        std::int64_t (*get)();
    };
    const Case cases[] = {
        {"cash", &host::headless::PlayerValues::cash, P::addCashDelta, P::getCashValue},
        {"gold", &host::headless::PlayerValues::gold, P::addGoldDelta, P::getGoldValue},
        {"food", &host::headless::PlayerValues::food, P::addFoodDelta, P::getFoodValue},
        {"honor", &host::headless::PlayerValues::honor, P::addHonorDelta, P::getHonorValue},
        {"soul", &host::headless::PlayerValues::soul, P::addSoulValue, P::getSoulValue},
        {"score", &host::headless::PlayerValues::score, P::addScoreDelta, P::getScoreValue},
        {"coin", &host::headless::PlayerValues::coin, P::addCoinValue, P::getCoinValue},
    };
    for (const Case& c : cases) {
        player().*c.field = 300;
        host_.console().clear();
        c.add(-200);
        EXPECT_EQ(c.get(), 100) << c.name;
        c.add(-2'599'700);
        EXPECT_EQ(c.get(), 0) << c.name;
        EXPECT_EQ(host_.console().shown(), std::vector<std::string>{std::string("player: ") + c.name +
                                                                    " 100 less 2599700 would fall below 0; it stops at 0"});
        c.add(INT64_MIN);
        EXPECT_EQ(c.get(), 0) << c.name;
        player().*c.field = -1;
        c.add(-5);
        EXPECT_EQ(c.get(), -1) << c.name;
        c.add(40);
        EXPECT_EQ(c.get(), 39) << c.name;
    }
}

TEST_F(PlayerCoreDataTest, HeartAndGuildDungeonScoreAreNoneUntilSet) {
    EXPECT_EQ(P::getHeart(), std::nullopt);
    EXPECT_EQ(P::getLegionDuplicateScore(), std::nullopt);
    P::addHeart(5);
    EXPECT_EQ(P::getHeart(), 5);
    P::addHeart(-2);
    EXPECT_EQ(P::getHeart(), 3);
    P::addLegionDuplicateScore(-4);
    EXPECT_EQ(P::getLegionDuplicateScore(), -4);
    P::setLegionDuplicateScore(10);
    P::setHeart(1);
    EXPECT_EQ(P::getLegionDuplicateScore(), 10);
    EXPECT_EQ(P::getHeart(), 1);
    P::load();  // a start-up drops them
    EXPECT_EQ(P::getHeart(), std::nullopt);
}

TEST_F(PlayerCoreDataTest, AssignedRoleCountTakesOnlyOwnHeroes) {
    host_.player().setPlayerTeamByJsonStr(R"({"0": 3, "1": 0, "2": -1, "3": 1005, "4": "12", "5": 1000, "6": "x"})");
    EXPECT_EQ(P::getAssignRoleNum(), 2);
    Formation team = P::getTeamData();
    EXPECT_EQ(team.heroes, (std::array<std::int64_t, 9>{3, 0, -1, 1005, 12, 1000, 0, 0, 0}));
    team.heroes[1] = 7;
    P::saveTeamData(team);
    EXPECT_EQ(P::getAssignRoleNum(), 3);
    EXPECT_EQ(P::getTeamData(), team) << "saved as the host keeps it, and read back whole";
}

TEST_F(PlayerCoreDataTest, FormationsReadRecordsAndListsAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<std::array<std::int64_t, 9>> heroes;
    };
    for (const Case& c : std::vector<Case>{
             {R"({"0": 3, "8": 4, "9": 5})", std::array<std::int64_t, 9>{3, 0, 0, 0, 0, 0, 0, 0, 4}},
             {R"([12, "13", null, 1.5e300])", std::array<std::int64_t, 9>{0, 12, 13, 0, 0, 0, 0, 0, 0}},
             {R"("3")", std::nullopt},
             {"7", std::nullopt},
             {"null", std::nullopt},
         }) {
        const std::optional<Formation> f = Formation::read(json::decode(c.text));
        EXPECT_EQ(f.has_value(), c.heroes.has_value()) << c.text;
        if (f && c.heroes) {
            EXPECT_EQ(f->heroes, *c.heroes) << c.text;
        }
    }
}

TEST_F(PlayerCoreDataTest, TrialFormationStartsFromTheMainOneAndIsHeldApart) {
    host_.player().setPlayerTeamByJsonStr(R"({"0": 3, "1": 0})");
    P::saveShiLianTeamData(std::nullopt);
    Formation trial = P::getShiLianTeamData();
    EXPECT_EQ(trial.heroes[0], 3);

    // Once held it no longer follows the main formation.
    trial.heroes[0] = 1001;
    P::saveShiLianTeamData(trial);
    host_.player().setPlayerTeamByJsonStr(R"({"0": 9})");
    EXPECT_EQ(P::getShiLianTeamData().heroes[0], 1001);

    // Dropped, it starts again from the main formation.
    P::saveShiLianTeamData(std::nullopt);
    EXPECT_EQ(P::getShiLianTeamData().heroes[0], 9);
}

TEST_F(PlayerCoreDataTest, HeadIconsComeFromTheHeroCardOrTheLeadHeroDefaults) {
    files.put("role.dat", "heroes\nId\tName\tUrl\n31\tOther\thero/other_big.png\n32\tArcher\thero/archer_big.png\n");
    objects.card(32, 1, "Archer");
    host_.objectStore().catalog().roles[32].icon = "uires/ui_3rd/icon/hero/archer_icon.png";
    EXPECT_EQ(P::getPlayerHead(), std::nullopt);

    P::setPlayerHead(40);  // no card: the lead hero's pictures
    EXPECT_EQ(P::getPlayerHead(), "uires/ui_3rd/icon/hero/leader_icon.png");
    EXPECT_EQ(P::getPlayerRoundHead(), "uires/ui_3rd/icon/hero/leader_head.png");

    P::setPlayerHead(32);
    EXPECT_EQ(P::getPlayerHead(), "uires/ui_3rd/icon/hero/archer_icon.png");
    EXPECT_EQ(P::getPlayerRoundHead(), "uires/ui_3rd/icon/hero/archer_head.png");

    P::setPlayerHead(40);  // a card that is not held keeps the icons as they are
    EXPECT_EQ(P::getPlayerRoundHead(), "uires/ui_3rd/icon/hero/archer_head.png");
}

TEST_F(PlayerCoreDataTest, SelfObjectOperationsFallBackWithoutOne) {
    EXPECT_EQ(P::getCreatePlayerTime(), 0);
    EXPECT_EQ(P::getGuideStepID(), 0);
    EXPECT_EQ(P::getFightForce(), 0);
    EXPECT_TRUE(P::getTrainingData().empty());
    P::setGuideStepID(4);
    P::setTrainingData(1, "level", 2);

    host::headless::Self::State s;
    s.createTime = 1400000000;
    s.train = json::decode(R"({"1": {"level": 1, "time": 0}})");
    host_.player().makeSelf(s);
    EXPECT_EQ(P::getCreatePlayerTime(), 1400000000);
    P::setGuideStepID(4);
    EXPECT_EQ(P::getGuideStepID(), 4);
    P::setTrainingData(1, "level", 3);
    const std::vector<TrainingSeat> seats = P::getTrainingData();
    ASSERT_EQ(seats.size(), 1u);
    EXPECT_EQ(seats[0].level, 3);
    EXPECT_EQ(seats[0].time, 0);
}

TEST_F(PlayerCoreDataTest, GemLuckLivesInTheUserStoresMarkRecord) {
    EXPECT_EQ(P::getGemLuckyValue(), 0);
    UserData::setVstMarkData(R"({"gold": 2, "lucky_value": "15"})");
    EXPECT_EQ(P::getGemLuckyValue(), 15);
    P::setGemLuckyValue(20);
    EXPECT_EQ(UserData::getVstMarkData()["lucky_value"], 20);
    EXPECT_EQ(UserData::getVstMarkData()["gold"], 2);
}

TEST_F(PlayerCoreDataTest, ObjectListsAndOptionalFormationsDecode) {
    EXPECT_TRUE(P::getVXObjectsID(host::OBJECT_TYPE_ROLE).empty());
    objects.hero(12, "second");
    objects.hero(1, "lead");
    EXPECT_EQ(P::getVXObjectsID(host::OBJECT_TYPE_ROLE), (std::vector<std::int64_t>{1, 12}));
    EXPECT_FALSE(P::getHelperTeamData());  // no helper formation yet
    Formation helpers;
    helpers.heroes[1] = 12;
    P::saveHelperTeamData(helpers);
    EXPECT_EQ(P::getHelperTeamData(), helpers);
    EXPECT_TRUE(P::isRoleHelper("12"));
}

// An object store whose id lists are the texts a test gives.
class ScriptedIdLists final : public host::ObjectManager {
public:
    std::string text;
    std::string GetVXObjectsIDJson(host::ObjectType) const override { return text; }
    std::string GetEquipVXObjectsIDJsonBySlot(const std::string&) const override { return text; }
    std::shared_ptr<host::RoleObject> GetNewRoleObject(int) const override { return nullptr; }
    void DeleteVXObject(std::int64_t, host::ObjectType) override {}
    void ChangeRoleObjectRid(std::int64_t, std::int64_t) override {}
    std::int64_t GetBestEquipIDFromBag(std::int64_t, const std::string&) const override { return 0; }
};

TEST_F(PlayerCoreDataTest, IdListsReadAsTheGeneralDecodingReadsThem) {
    ScriptedIdLists lists;
    overrideServices([&](host::Services& s) {
        s.files = &files;
        s.objects = &lists;
    });
    // Plain lists take a shorter road than the general decoding: both must give the same ids
    // (the last ones are not plain and take the general road, which keeps the whole numbers).
    for (const char* text : {"[]", "[0]", "[7]", "[1,12,250]", "[-3,4]", "[999999999999999999]", "[1 ,2]",
                             "[9999999999999999999]", "[-9223372036854775808]", "[1.5]", "[\"4\"]", "[-0]",
                             "[1,[2]]", "{}", ""}) {
        lists.text = text;
        std::vector<std::int64_t> expected;
        const Json decoded = std::string(text).empty() ? Json::array() : json::decode(text);
        for (std::size_t i = 0; decoded.is_array() && i < decoded.size(); ++i)
            if (auto n = wholeNumber(decoded[i])) expected.push_back(*n);
        // Twice: the second read is the one kept from the first.
        for (int read = 0; read < 2; ++read) EXPECT_EQ(P::getVXObjectsID(host::OBJECT_TYPE_EQUIP), expected) << text;
    }
    // Malformed lists raise as the general decoding does.
    for (const char* text : {"[1,2", "[01]", "[1,]", "[-]", "[,1]", "[1]]"}) {
        lists.text = text;
        EXPECT_THROW(P::getVXObjectsID(host::OBJECT_TYPE_EQUIP), Error) << text;
    }
}

}  // namespace
}  // namespace vestrano
