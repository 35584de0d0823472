/*
 * Loads a login reply and object fixtures into a headless host and checks what the player model
 * reports back. Each test builds its own HeadlessHost, and host::player() reaches the same player
 * as h.player(), so data loaded through one is read through the other. Tests that need login
 * values call loadLogin(kLogin) first; heroes, materials, goods and cards are put into the object
 * store through a Fixture. Later calls then change the team, experience or currencies, and the
 * getters are read again.
 */
#include <limits>

#include <gtest/gtest.h>

#include "host/headless/headless_host.h"
#include "host/objects.h"
#include "host/player.h"

namespace player_test {}
using namespace player_test;
namespace player_test {

using host::Json;
using host::headless::Fixture;
using host::headless::HeadlessHost;

// Numbers come both as JSON numbers and as digit text (uid, gold, the hero in seat 4), and the
// getters must give the same integers for either. In the team, seat 1 holds 0 and counts as empty,
// while 1001 is a fighter the player doesn't own. Several tests share these figures, so a change
// to the level, experience or team moves their expected results too.
const Json kLogin = Json::parse(R"({
  "user": {"uid": "9001", "auth_key": "k3y-s3cr3t", "name": "Mira", "level": 30, "exp": 120, "vip": 2,
           "max_level": 30, "max_level_exp": 500, "cash": 70, "gold": "1000", "smelt_value": 5,
           "cash_accumulated": 300, "pay_times": {"3": 2}, "vip_bought": [1, 4], "vip_buy_times": {"2": 6},
           "month_card": {"days": 12, "claimed": true}, "sign_in_today": 1, "equip_max_size": 80,
           "create_time": 1400000000, "guide_step": 17,
           "role_train": [{"level": 3, "time": 0}, {"level": -1, "time": 0}],
           "tavern": {"cash_free": 1, "gold": 250}},
  "team": {"0": 5, "1": 0, "2": 1001, "4": "6"}
})");

TEST(Player, LoginValuesAndTheSelfObjectAppearAtLogin) {
    HeadlessHost h;
    // There is no self object until loadLogin has run, so callers must allow for null before
    // login.
    EXPECT_EQ(host::player().getSelfObject(), nullptr);
    h.player().loadLogin(kLogin);
    auto& p = host::player();
    EXPECT_EQ(p.getPlayerUID(), 9001);
    EXPECT_EQ(p.getPlayerName(), "Mira");
    EXPECT_EQ(p.getGoldValue(), 1000);
    EXPECT_EQ(p.getRongLianValue(), 5);
    EXPECT_EQ(p.getCashAccumulated(), 300);
    EXPECT_EQ(p.getPayTimesForID(3), 2);
    // An ID without an entry in pay_times counts as 0 payments.
    EXPECT_EQ(p.getPayTimesForID(4), 0);
    EXPECT_TRUE(p.getVipBoughtForLevel(4));
    EXPECT_FALSE(p.getVipBoughtForLevel(2));
    EXPECT_EQ(p.getVipBuyTimes(2), 6);
    EXPECT_EQ(p.getActiveMonthPlayerLeftDays(), 12);
    EXPECT_TRUE(p.isActiveMonthPlayerDayAwardClaimed());
    EXPECT_TRUE(p.IsSignInOKToday());
    EXPECT_EQ(p.getEquipMaxSize(), 80);

    auto* self = p.getSelfObject();
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->GetGuideStepID(), 17);
    EXPECT_EQ(self->GetTavernGold(), 250);
    EXPECT_EQ(self->GetTavernCashFree(), 1);
    // The login gives role_train as a list, but the JSON read back is an object keyed by seat from
    // 1, so the list's second element, with level -1, is found under "2".
    EXPECT_EQ(Json::parse(self->getRoleTrainJson())["2"]["level"], -1);
    self->setRoleTrainData(2, "level", "1");
    self->setRoleTrainData(9, "level", "1");  // no such seat
    auto train = Json::parse(self->getRoleTrainJson());
    // The level was set as text and comes back as a number.
    EXPECT_EQ(train["2"]["level"], 1);
    EXPECT_FALSE(train.contains("9"));

    // Signed deltas on 64-bit values.
    p.addCashDelta(-90);
    // 70 - 90 gives -20: the balance isn't held at zero.
    EXPECT_EQ(p.getCashValue(), -20);
    p.addGoldDelta(5'000'000'000LL);
    // 1000 + 5,000,000,000 doesn't fit in 32 bits, so a narrower type anywhere on the way would
    // show here.
    EXPECT_EQ(p.getGoldValue(), 5'000'001'000LL);
}

TEST(Player, AuthKeyNeverReachesTheLogs) {
    HeadlessHost h;
    h.player().loadLogin(kLogin);
    EXPECT_EQ(host::player().getAuthKey(), "k3y-s3cr3t");
    // getAuthKey still gives the plain key; the masking happens on the way into the console and
    // leaves the rest of the line readable.
    host::console().show("sending key=" + host::player().getAuthKey());
    EXPECT_FALSE(h.console().contains("k3y-s3cr3t"));
    EXPECT_TRUE(h.console().contains("sending key="));
}

TEST(Player, FormationDecidesAssignedHeroesAndFightForce) {
    HeadlessHost h;
    Fixture fx(h.objectStore());
    // The heroes exist before the team is loaded, yet IsAssigned on the pointers kept here follows
    // the team as it stands at the call.
    fx.hero(5, "A", {}, 100);
    auto six = fx.hero(6, "B", {}, 40);
    auto seven = fx.hero(7, "C", {}, 1);
    h.player().loadLogin(kLogin);
    auto& p = host::player();

    EXPECT_TRUE(six->IsAssigned());
    EXPECT_FALSE(seven->IsAssigned());
    EXPECT_FALSE(p.isAssignRole(1001));  // a mercenary is not one of the player's heroes
    EXPECT_EQ(p.getFightersCount(), 3);  // but it fights
    EXPECT_EQ(p.getAllAssignedRolesId(), "[5,6]");
    EXPECT_EQ(p.getAllCanHelpRolesId(), "[]") << "no hero card held";
    // Heroes 5 and 6 give 100 + 40. The mercenary in seat 2 adds nothing, and hero 7 is outside
    // the team.
    EXPECT_EQ(p.getPlayerFightForce(), 140);
    EXPECT_EQ(p.getSelfObject()->GetFightForce(), 140);
    // Each hero's force may be anything the server's stats make of it: the total stops at the top.
    h.objectStore().catalog().roles[6].fightForce = INT64_MAX;
    // The changed catalog figure shows at once, without a new login: the total is worked out from
    // the current force of each hero.
    EXPECT_EQ(p.getPlayerFightForce(), INT64_MAX);
    h.objectStore().catalog().roles[6].fightForce = 40;

    // The new team replaces the old one whole. Seats not named in the text are emptied, which is
    // why hero 6 is no longer assigned.
    p.setPlayerTeamByJsonStr(R"({"0":7})");
    EXPECT_TRUE(seven->IsAssigned());
    EXPECT_FALSE(six->IsAssigned());
    // Empty text, null, an array and broken JSON all leave the current team alone instead of
    // clearing it.
    for (const char* bad : {"", "null", "[7]", "{oops"}) {
        p.setPlayerTeamByJsonStr(bad);
        EXPECT_TRUE(seven->IsAssigned()) << bad;
    }

    // The helper team is kept apart from the fighting team and reads as empty text until it is
    // set.
    EXPECT_EQ(p.getHelperTeamJson(), "");
    EXPECT_FALSE(p.isRoleHelper(5));
    p.setHelperTeamByJsonStr(R"({"0":5})");
    EXPECT_TRUE(p.isRoleHelper(5));
}

TEST(Player, ReachedMaximumFollowsTheLastJudgement) {
    HeadlessHost h;
    h.player().loadLogin(kLogin);  // maximum level 30 with 500 experience
    struct Case { std::int64_t level, exp; bool reached; };
    // Below level 30 the experience doesn't matter, even 9999; at 30 it must reach 500; above 30
    // the level alone is enough.
    for (auto c : {Case{29, 9999, false}, Case{30, 499, false}, Case{30, 500, true}, Case{31, 0, true}}) {
        host::player().JudegeIsReachMaxLevel(c.level, c.exp);
        EXPECT_EQ(host::player().IsReachMaxLevel(), c.reached) << c.level << "/" << c.exp;
    }
    // This one uses the player's own level and experience, so the judgement of 31/0 just made
    // doesn't affect it. Adding 380 to 120 reaches the needed 500.
    EXPECT_FALSE(host::player().IsReachMaxLevelAndFullExp());  // 30 with 120 experience
    host::player().addPlayerExp(380);
    EXPECT_TRUE(host::player().getSelfObject()->IsReachMaxLevelAndFullExp());
}

TEST(Player, OwnedObjectLookupsGiveNoneOrDefaultsWhenMissing) {
    HeadlessHost h;
    Fixture fx(h.objectStore());
    fx.material(31, 4, "Iron");
    fx.goods(2, 3, "goods/2.png");
    fx.card(8, 2, "Card hero");
    auto& p = host::player();
    EXPECT_EQ(p.getMaterialNameByID(31), "Iron");
    EXPECT_EQ(p.getMaterialNameByID(32), "");
    EXPECT_EQ(p.getMaterialCount(32), 0);
    EXPECT_EQ(p.getPawnCountByID(2), 3);
    EXPECT_EQ(p.getPawnObjectByID(2)->GetResource(), "goods/2.png");
    EXPECT_EQ(p.getPawnObjectByID(3), nullptr);
    // This counts the different heroes held as cards, one here, while getRoleCardCountById gives
    // the two copies of that card.
    EXPECT_EQ(p.getRoleCardCount(), 1);
    EXPECT_EQ(p.getRoleCardCountById(8), 2);
    EXPECT_EQ(p.getAllCanHelpRolesId(), "[8]") << "the heroes out of play are the cards held";
    EXPECT_EQ(p.getRoleCardObjectByID(8)->GetRoleName(), "Card hero");
    // Holding a hero's card doesn't make it an owned hero, so there is no role object and the list
    // of roles stays empty.
    EXPECT_EQ(p.getRoleObjectByID(8), nullptr);
    EXPECT_EQ(p.getEquipObjectByTypeAndForgeLv("hat", 3), nullptr);
    EXPECT_EQ(p.getAllRolesId(), "[]");
}

}  // namespace

// Deltas come from the server's figures: a sum beyond the range stops at its end.
TEST(Player, DeltasBeyondTheRangeStopAtItsEnds) {
    HeadlessHost h;
    auto& p = h.player();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    // Without a login the balances start at 0, so the first delta lands exactly on the limit and
    // the second would overflow.
    p.addCashDelta(kMax);
    p.addCashDelta(kMax);
    p.addGoldDelta(kMin);
    p.addGoldDelta(-1);
    p.addFoodDelta(kMax);
    p.addFoodDelta(5);
    EXPECT_EQ(p.getCashValue(), kMax);
    EXPECT_EQ(p.getGoldValue(), kMin);
    EXPECT_EQ(p.getFoodValue(), kMax);
    // The 5 that went beyond the limit isn't remembered: kMax - kMax gives exactly 0. Negating
    // kMax is fine because kMin lies one further from zero.
    p.addFoodDelta(-kMax);
    EXPECT_EQ(p.getFoodValue(), 0);
}
