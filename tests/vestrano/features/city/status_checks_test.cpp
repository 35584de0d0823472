/*
 * Checks the rules that switch the city's red dots on and off. Each check reads player, hero, bag
 * or server state and normally answers with a show or hide message, which the fixture records; a
 * test sets up state, runs a check and takes the recorded names. The hero check also returns its
 * verdict, and the hero-piece shop check stores one that is read through a getter. For the hero
 * dot a wrapper around the object store lets a test dictate the best bag piece per hero and slot.
 * Several checks send nothing below their open level, so silence and a hide message are different
 * results.
 */
#include "vestrano/features/city/status_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>

#include "host/entries.h"
#include "vestrano/state/dragon_data.h"
#include "vestrano/state/arena_data.h"
#include "vestrano/state/hero_shop_data.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/features/city/currency_frame.h"
#include "vestrano/app/module_table.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/state/object_fixture.h"

namespace vestrano {
namespace checkStatus_test {

// The host's best-piece answer per hero and slot, as a real host may give (it ranks pieces
// by hero); every other question goes to the headless store.
class PerHeroBest final : public host::ObjectManager {
public:
    // The wrapped store is kept by reference, not owned, so it must outlive this object.
    explicit PerHeroBest(host::ObjectManager& inner) : inner_(inner) {}
    // Maps hero id and slot to the equipment id to answer with. A pair that is not listed yields
    // 0, which the hero check takes as no piece available.
    std::map<std::pair<std::int64_t, std::string>, std::int64_t> best;

    std::string GetVXObjectsIDJson(host::ObjectType t) const override { return inner_.GetVXObjectsIDJson(t); }
    std::optional<std::vector<std::int64_t>> GetVXObjectsIDs(host::ObjectType t) const override {
        return inner_.GetVXObjectsIDs(t);
    }
    std::string GetEquipVXObjectsIDJsonBySlot(const std::string& s) const override {
        return inner_.GetEquipVXObjectsIDJsonBySlot(s);
    }
    std::shared_ptr<host::RoleObject> GetNewRoleObject(int i) const override { return inner_.GetNewRoleObject(i); }
    void DeleteVXObject(std::int64_t id, host::ObjectType t) override { inner_.DeleteVXObject(id, t); }
    void ChangeRoleObjectRid(std::int64_t a, std::int64_t b) override { inner_.ChangeRoleObjectRid(a, b); }
    std::int64_t GetBestEquipIDFromBag(std::int64_t rid, const std::string& slot) const override {
        auto it = best.find({rid, slot});
        return it == best.end() ? 0 : it->second;
    }

private:
    host::ObjectManager& inner_;
};

// Holds the recorded messages and the optional store wrapper. The check functions are free
// functions working on global state, so setup loads that state again for each test.
class CheckStatusTest : public testing::ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        globals("1\tRankOpenLevel\t15\n2\tForgeOpenLevel\t18\n3\tGetGodRoleOpenLevel\t6\n4\tCashDrawHero\t10\n"
                "5\tTrainingOpenLevel\t20\n");
        table("role.dat", "Id\tName\tSoldier\n1\tA\t1\n2\tB\t2\n3\tM\t4\n");
        // EquipShowMod is the weight that the hero check compares; the names repeat it, so hat20
        // outweighs hat10.
        table("equips.dat", "Id\tName\tSlot\tEquipShowMod\n1\that5\that\t5\n2\that10\that\t10\n3\that20\that\t20\n"
                            "4\tweapon10\tweapon\t10\n5\tweapon30\tweapon\t30\n6\tweapon40\tweapon\t40\n"
                            "7\tshoes10\tshoes\t10\n");
        table("dragonball.dat", "Id\tName\n1\ta\n2\tb\n3\tc\n");
        GameData::load();
        UiMan::load();
        RankData::load();
        DragonData::load();
        ShopRoleData::load();
        CurrencyFrame::load();
        CheckStatus::load();
        // The shop check plain-loads the shop's store, as start-up has loaded it.
        useModuleTable(systemModules());
        for (const UiMan::Msg msg : {UiMan::MSG::CITY_RANK_SHOW_NEW, UiMan::MSG::CITY_RANK_HIDE_NEW,
                                UiMan::MSG::CITY_SMELT_SHOW_NEW, UiMan::MSG::CITY_SMELT_HIDE_NEW,
                                UiMan::MSG::CITY_TAVERN_SHOW_NEW, UiMan::MSG::CITY_TAVERN_HIDE_NEW,
                                UiMan::MSG::CITY_TRAIN_SHOW_NEW, UiMan::MSG::CITY_TRAIN_HIDE_NEW,
                                UiMan::MSG::CITY_TOWER_SHOW_NEW, UiMan::MSG::CITY_TOWER_HIDE_NEW,
                                UiMan::MSG::CITY_FOOD_SHOW_FULL, UiMan::MSG::CITY_FOOD_SHOW_NEW,
                                UiMan::MSG::CITY_FOOD_HIDE_NEW, UiMan::MSG::UPDTAE_LB_FLAG})
            UiMan::registerMessage(msg, life_, [this](const std::string& m, const Json& p) {
                // One message can carry several different flags, so an object payload is recorded
                // by its "type", or by the message name if it has none. That is how names such as
                // "showHeroFlag" get into the list.
                sent_.push_back(p.is_object() ? p.value("type", m) : m);
            });
    }
    // What the last check sent, and forgets it.
    std::vector<std::string> sent() { return std::exchange(sent_, {}); }
    void level(std::int64_t l) { player().level = l; }
    // Equips a hero the way the checks expect to find it: the piece names its owner, the hero's
    // slot names the piece, and Role is told that the heroes changed. Leaving out one of these
    // would let the two sides disagree.
    void wear(const std::shared_ptr<host::headless::Role>& hero, std::int64_t eid, std::int64_t tableId,
              const std::string& slot) {
        objects.equipment(eid, tableId, slot, 0, hero->GetID());
        hero->setEquipIdByType(slot, eid);
        Role::heroesChanged();
    }
    // Call this before touching best_, which is null until then. The wrapper passes other
    // questions on to the headless store, so heroes and pieces added later through the fixture are
    // still seen.
    void useBestAnswers() {
        overrideServices([this](host::Services& s) {
            s.files = &files;
            best_ = std::make_unique<PerHeroBest>(*s.objects);
            s.objects = best_.get();
        });
    }

    Lifetime life_;
    std::vector<std::string> sent_;
    std::unique_ptr<PerHeroBest> best_;
};

TEST_F(CheckStatusTest, ArenaDotWaitsForAnUntakenRewardOfARankedPlayer) {
    level(14);
    checkRank();
    EXPECT_TRUE(sent().empty()) << "below the open level the dot stays as it is";
    level(15);
    struct Case {
        Json record;
        const char* expected;
    };
    // In the first record the reward is untaken but the level is 0, meaning unranked, so the dot
    // hides. Level 1 untaken shows it, and a taken reward hides it whatever the rank.
    const Case cases[] = {{{{"got", 0}, {"level", 0}}, UiMan::MSG::CITY_RANK_HIDE_NEW},
                          {{{"got", 0}, {"level", 1}}, UiMan::MSG::CITY_RANK_SHOW_NEW},
                          {{{"got", 1}, {"level", 3}}, UiMan::MSG::CITY_RANK_HIDE_NEW}};
    for (const Case& c : cases) {
        RankData::setMyData(c.record);
        checkRank();
        EXPECT_EQ(sent(), std::vector<std::string>{c.expected}) << c.record.dump();
    }
}

TEST_F(CheckStatusTest, SmeltingDotWantsHalfTheBagUnwornWithOnePieceThatIsNoGodEquipment) {
    level(18);
    struct Case {
        const char* what;
        std::int64_t capacity, pieces;
        bool oneNotGod;
        const char* expected;
    };
    // The threshold is half the capacity without rounding down: half of 45 is 22.5, so 22 pieces
    // hide the dot and 23 show it. Integer division would give 22 and fail the fourth case.
    const Case cases[] = {{"20 of 40, one not god", 40, 20, true, UiMan::MSG::CITY_SMELT_SHOW_NEW},
                          {"19 of 40", 40, 19, true, UiMan::MSG::CITY_SMELT_HIDE_NEW},
                          {"20 of 40, all god", 40, 20, false, UiMan::MSG::CITY_SMELT_HIDE_NEW},
                          {"22 of 45", 45, 22, true, UiMan::MSG::CITY_SMELT_HIDE_NEW},
                          {"23 of 45", 45, 23, true, UiMan::MSG::CITY_SMELT_SHOW_NEW}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one store, so pieces left over from the case before would add to the
        // count.
        host_.objectStore().clear();
        player().equipMaxSize = c.capacity;
        for (std::int64_t i = 1; i <= c.pieces; ++i) {
            auto piece = objects.equipment(100 + i, 1, "hat");
            // With oneNotGod set, the first piece stays without a god id and the others get one;
            // otherwise all of them get one.
            if (!c.oneNotGod || i > 1) piece->SetGodID(7);
        }
        objects.hero(1, "A");
        // This hat would change three results if it counted: 19 would become 20, 22 would become
        // 23, and the all-god bag would gain a plain piece.
        wear(host_.objectStore().role(1), 99, 1, "hat");  // worn pieces do not count
        checkRongLian();
        EXPECT_EQ(sent(), std::vector<std::string>{c.expected});
    }
    level(17);
    checkRongLian();
    EXPECT_TRUE(sent().empty());
}

TEST_F(CheckStatusTest, HeroDotComparesTheWeakestHolderOfEachSlotWithItsBestBagPiece) {
    useBestAnswers();
    // The last argument is the strength that orders the heroes, here 1, 3, 2 from strongest to
    // weakest. The order decides who holds a slot's record when weights are equal.
    auto strong = objects.hero(1, "A", {}, 300);
    auto weak = objects.hero(2, "B", {}, 100);
    auto magic = objects.hero(3, "M", {}, 200);
    wear(strong, 11, 2, "hat");    // weight 10
    wear(weak, 12, 2, "hat");      // weight 10, equal: the stronger holds the record
    wear(strong, 13, 4, "weapon");  // weight 10
    wear(magic, 14, 5, "weapon");   // weight 30, compared among magic heroes only
    objects.equipment(21, 3, "hat");     // weight 20
    objects.equipment(22, 6, "weapon");  // weight 40
    // No hero has shoes on, yet this piece alone does not make the dot due: the check goes by the
    // best-piece answer, which stays 0 for shoes until a test lists one.
    objects.equipment(23, 7, "shoes");

    // The weaker of two equal hats has a better hat waiting, but only the stronger is compared.
    best_->best[{2, "hat"}] = 21;
    // Hero 2 could swap weight 10 for 20, but hero 1 holds the hat record and has no answer
    // listed, so the result is false.
    EXPECT_FALSE(checkHero());
    EXPECT_EQ(sent(), std::vector<std::string>{"hideHeroFlag"});
    // A magic hero's weapon stands against the other magic heroes' only: its own better one counts.
    best_->best[{3, "weapon"}] = 22;
    // Hero 3 is the one magic hero with a weapon, so its 30 is the record in that group and the
    // waiting 40 beats it. Hero 1's weapon of 10 belongs to the other group.
    EXPECT_TRUE(checkHero());
    EXPECT_EQ(sent(), std::vector<std::string>{"showHeroFlag"});
    // An empty slot with any bag piece for it is due, however well the rest is worn.
    best_->best.clear();
    best_->best[{2, "shoes"}] = 23;
    EXPECT_TRUE(checkHero());
    // A bag piece no heavier than the worn one is no reason.
    best_->best.clear();
    // Piece 12 has weight 10, the same as the hat hero 1 wears, so the comparison has to be
    // strictly heavier to count.
    best_->best[{1, "hat"}] = 12;
    EXPECT_FALSE(checkHero());
    // The host reaches the same check by name and gets its verdict back as JSON.
    EXPECT_EQ(host::entries().call("checkHero"), Json(false));
}

TEST_F(CheckStatusTest, HeroDotFollowsHeroesThatComeAndGoAndTheHeroTableReadAgain) {
    // Which heroes are magic is kept from one check to the next: after every change the check
    // must answer as one that reads every hero afresh. Hero 3's weapon (30) has a heavier one
    // (40) waiting in the bag, which makes the dot due only while 3 is the weakest holder of its
    // key: as a magic hero it is alone in the magic weapons' key, as a plain one hero 1's weapon
    // (10) is the weakest.
    useBestAnswers();
    // The rows that stay the same; hero 3's row is appended with Soldier 4 for magic or 1 for
    // plain.
    const std::string heroRows = "Id\tName\tSoldier\n1\tA\t1\n2\tB\t2\n";
    auto plain = objects.hero(1, "A", {}, 300);
    auto magic = objects.hero(3, "M", {}, 200);
    wear(plain, 11, 4, "weapon");
    wear(magic, 13, 5, "weapon");
    objects.equipment(22, 6, "weapon");
    // Heroes 3 and 2 have an answer and hero 1 has none. The check is therefore false whenever
    // hero 1 holds the record, which makes the result reveal whom it compared.
    best_->best[{3, "weapon"}] = 22;
    best_->best[{2, "weapon"}] = 22;
    EXPECT_TRUE(checkHero());
    EXPECT_TRUE(checkHero()) << "the same heroes and table, checked again";

    table("role.dat", heroRows + "3\tM\t1\n");
    // Without the purge the table already read would stay in use and the new row would go
    // unnoticed.
    GameData::instance().purge();
    EXPECT_FALSE(checkHero()) << "the table read again makes hero 3 a plain hero";
    table("role.dat", heroRows + "3\tM\t4\n");
    GameData::instance().purge();
    EXPECT_TRUE(checkHero()) << "and a magic one again";

    // Hero 3 leaves and plain hero 2 takes its place in the order, wearing the same weapon.
    host_.objectStore().DeleteVXObject(3, host::OBJECT_TYPE_ROLE);
    // Hero 2 takes over strength 200 and weapon weight 30 from hero 3. A magic mark remembered by
    // position in the order would stick to it and wrongly give true.
    wear(objects.hero(2, "B", {}, 200), 12, 5, "weapon");
    EXPECT_FALSE(checkHero()) << "hero 2 is plain: hero 1 holds the plain weapons' record";

    // Hero 3 comes back, now the strongest: the order is 3, 1, 2.
    wear(objects.hero(3, "M", {}, 400), 14, 5, "weapon");
    // Hero 3's weapon is again alone in the magic group, and the answer listed for it earlier
    // still applies: 40 against 30.
    EXPECT_TRUE(checkHero());
}

TEST_F(CheckStatusTest, TavernDotForAFreeRecruitWhoseTimeHasPassed) {
    auto& self = makeSelf();
    setServerTime(1000);
    struct Case {
        const char* what;
        std::int64_t level, commonCount, commonFree, cashFree;
        const char* expected;
    };
    // Now is 1000. A free time must be strictly smaller, so 999 has passed and 1000 has not. The
    // common recruit also needs fewer than three uses, which is why the last two rows depend on
    // the cash recruit, open from level 10.
    const Case cases[] = {
        {"below the tavern's level", 5, 0, 0, 0, UiMan::MSG::CITY_TAVERN_HIDE_NEW},
        {"a free common recruit", 6, 2, 999, 5000, UiMan::MSG::CITY_TAVERN_SHOW_NEW},
        {"common free time equal to now is not passed", 10, 2, 1000, 1000, UiMan::MSG::CITY_TAVERN_HIDE_NEW},
        {"three used, cash free passed", 10, 3, 0, 999, UiMan::MSG::CITY_TAVERN_SHOW_NEW},
        {"three used, cash free passed, below the cash level", 9, 3, 0, 999, UiMan::MSG::CITY_TAVERN_HIDE_NEW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        level(c.level);
        self.SetTavernCommonCount(c.commonCount);
        self.SetTavernCommonFree(c.commonFree);
        self.SetTavernCashFree(c.cashFree);
        checkFreeSolicit();
        EXPECT_EQ(sent(), std::vector<std::string>{c.expected});
    }
}

TEST_F(CheckStatusTest, TrainingDotForAnOpenSeatWhoseCoolDownIsOver) {
    auto& self = makeSelf();
    setServerTime(1000);
    level(19);
    checkTrain();
    EXPECT_TRUE(sent().empty());
    level(20);
    // Seat 1's time is long over, but level -1 marks it closed. Seat 2 is open with one second
    // left, so neither seat lights the dot.
    self.setRoleTrainData(1, "level", "-1");
    self.setRoleTrainData(1, "time", "10");
    self.setRoleTrainData(2, "level", "3");
    self.setRoleTrainData(2, "time", "1001");
    checkTrain();
    EXPECT_EQ(sent(), std::vector<std::string>{std::string(UiMan::MSG::CITY_TRAIN_HIDE_NEW)}) << "a closed seat never counts";
    // Here a time equal to now does count as over, unlike the free recruit's.
    self.setRoleTrainData(2, "time", "1000");
    checkTrain();
    EXPECT_EQ(sent(), std::vector<std::string>{std::string(UiMan::MSG::CITY_TRAIN_SHOW_NEW)});
}

TEST_F(CheckStatusTest, BagAndDragonBallDots) {
    // With room for two pieces, one leaves the dot off and the second, filling the bag, turns it
    // on.
    player().equipMaxSize = 2;
    objects.equipment(1, 1, "hat");
    checkBag();
    EXPECT_EQ(sent(), std::vector<std::string>{"hideBagFlag"});
    objects.equipment(2, 1, "hat");
    checkBag();
    EXPECT_EQ(sent(), std::vector<std::string>{"showBagFlag"});

    // Two of the three balls in dragonball.dat are lit, so one remains to light, but that takes
    // the item as well.
    DragonData::setData(Json{{"light_num", 2}});
    checkDragonBall();
    EXPECT_EQ(sent(), std::vector<std::string>{"hideDragonFlag"}) << "no lighting item";
    objects.material(CheckStatus::kDragonBallItem, 1);
    checkDragonBall();
    EXPECT_EQ(sent(), std::vector<std::string>{"showDragonFlag"});
    // The item is still in the bag; the dot hides because no ball is left to light.
    DragonData::setData(Json{{"light_num", 3}});
    checkDragonBall();
    EXPECT_EQ(sent(), std::vector<std::string>{"hideDragonFlag"}) << "every ball lit";
}

TEST_F(CheckStatusTest, HeroPieceShopShowsFromItsRefreshTimeAndTheTavernLevel) {
    setServerTime(5000);
    level(6);
    checkShopRole();
    EXPECT_FALSE(getIsShowShopRole()) << "no refresh time known";
    struct Case {
        std::int64_t level, fresh;
        bool shown;
    };
    // At time 5000 a refresh time of 5000 already shows the shop and 5001 does not. The last case
    // has a time long past but level 5, one short of the tavern's 6.
    for (const Case& c : {Case{6, 5000, true}, Case{6, 5001, false}, Case{5, 100, false}}) {
        level(c.level);
        ShopRoleData::setData(Json{{"fresh_time", c.fresh}});
        checkShopRole();
        EXPECT_EQ(getIsShowShopRole(), c.shown) << c.level << " " << c.fresh;
    }
}

TEST_F(CheckStatusTest, ShowAndHideOperationsSendTheirMessages) {
    const std::pair<std::function<void()>, const char*> ops[] = {
        {[] { showFoodFlag(true); }, UiMan::MSG::CITY_FOOD_SHOW_FULL},
        {[] { showFoodFlag(false); }, UiMan::MSG::CITY_FOOD_SHOW_NEW},
        {hideFoodFlag, UiMan::MSG::CITY_FOOD_HIDE_NEW},
        {showTowerFlag, UiMan::MSG::CITY_TOWER_SHOW_NEW},
        {hideTowerFlag, UiMan::MSG::CITY_TOWER_HIDE_NEW},
        {showNewMsg, "showMsgFlag"},
        {hideGiftFlag, "hideGiftFlag"},
        {showHookFlag, "showHookFlag"},
    };
    // The messages are taken after each operation, so one that sent a second message would fail
    // too.
    for (const auto& [op, msg] : ops) {
        op();
        EXPECT_EQ(sent(), std::vector<std::string>{std::string(msg)});
    }
    // The host calls them by name as well; the empty ones send nothing.
    host::entries().call("showFoodFlag", Json::array({true}));
    host::entries().call("hideRankFlag");
    // Both calls by name are taken together here, so this also checks that they arrive in the
    // order of the calls.
    EXPECT_EQ(sent(), (std::vector<std::string>{std::string(UiMan::MSG::CITY_FOOD_SHOW_FULL), std::string(UiMan::MSG::CITY_RANK_HIDE_NEW)}));
    // These three are callable but send no message at all.
    showGoldFlag();
    showMineFlag();
    checkTower();
    EXPECT_TRUE(sent().empty());
}

}  // namespace
}  // namespace vestrano
