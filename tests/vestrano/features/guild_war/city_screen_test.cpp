/*
 * Checks the city screen on two levels. The WarCityView tests call cityView and readCityInfo
 * directly, so the rules for phase, side and slot are tested without any widgets. The screen tests
 * then store a war state in LegionWarData, open a city through its get_city request and tap the
 * buttons. The war state has to be stored first, because the city reply carries no phase.
 */
#include <gtest/gtest.h>

#include "guild_war_fixture.h"
#include "vestrano/features/guild_war/war_city.h"
#include "vestrano/state/material.h"

namespace vestrano::testing {
namespace {

using guild_war::CityInfo;
using guild_war::CityView;
using guild_war::GuardCard;

const std::string kCityPics = "uires/ui_3rd/common/function/legion_war/";

// Slots after the last given state stay free as well, so cityOf({0}) is a city with one standing
// guard. Guard i gets the uid 40000 + i.
CityInfo cityOf(std::initializer_list<int> states) {  // -1 a free slot, else the guard's state
    CityInfo c;
    std::size_t i = 0;
    for (int s : states) {
        if (s >= 0) c.guards[i] = guild_war::CityGuard{40000 + static_cast<std::int64_t>(i), "G", Json(100), 1, s == 1, Json::object()};
        ++i;
    }
    return c;
}

// What each slot offers, phase by side: "j" join, "s" strike, "a" attack, "A" attack in the
// card's middle, "x" the fallen mark, "p"/"b" the plain or battle card, "-" nothing.
std::string offers(const CityView& v, std::size_t i) {
    const auto& s = v.slots[i];
    // The letters are added in a fixed order: card, join, strike, attack, mark. A fallen enemy in
    // battle thus reads "bAx", and the expected texts have to keep that order.
    std::string out;
    if (s.card == GuardCard::Plain) out += "p";
    if (s.card == GuardCard::Battle) out += "b";
    if (s.join) out += "j";
    if (s.strike) out += "s";
    if (s.attack) out += s.attackCentred ? "A" : "a";
    if (s.fallenMark) out += "x";
    return out.empty() ? "-" : out;
}

TEST(WarCityView, EachPhaseAndSideOffersItsActions) {
    struct Case {
        const char* phase;
        // `holds` says that the player already guards a city, which takes the join offer away from
        // free slots.
        bool own, holds;
        CityInfo city;
        const char* slots[3];
        bool reinforce, breakCity, notice;
    };
    // In preparation both a standing and a fallen enemy can be struck. In battle a fallen one can
    // no longer be struck but can still be attacked, and its attack button moves to the middle. On
    // the own side nothing is offered on an occupied slot.
    const Case cases[] = {
        {"guard", true, false, cityOf({0, 0, 0}), {"p", "p", "p"}, false, false, true},
        {"guard", true, false, cityOf({0, 1, -1}), {"p", "p", "j"}, false, false, true},
        {"guard", true, true, cityOf({0, -1, -1}), {"p", "-", "-"}, false, false, true},
        {"prepare", true, false, cityOf({0, 1, -1}), {"p", "p", "j"}, true, false, false},
        {"prepare", true, true, cityOf({0, -1, -1}), {"p", "-", "-"}, true, false, false},
        {"prepare", false, false, cityOf({0, 1, -1}), {"ps", "ps", "-"}, false, true, false},
        {"fire", false, false, cityOf({0, 1, -1}), {"bsa", "bAx", "-"}, false, true, false},
        {"fire", true, false, cityOf({0, 1, -1}), {"b", "bx", "-"}, true, false, false},
    };
    for (const Case& c : cases) {
        const CityView v = guild_war::cityView(c.phase, c.own, c.holds, c.city);
        const std::string what = std::string(c.phase) + (c.own ? " own" : " enemy") + (c.holds ? " holding" : "");
        // An undrawn view has nothing to compare, so the test stops here instead of reading its
        // slots.
        ASSERT_TRUE(v.drawn) << what;
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(offers(v, i), c.slots[i]) << what << " slot " << i + 1;
        EXPECT_EQ(v.reinforce, c.reinforce) << what;
        EXPECT_EQ(v.breakCity, c.breakCity) << what;
        EXPECT_EQ(v.notice, c.notice) << what;
        // Shields belong to the garrison phase: the picture is set in "guard" and empty in the
        // other two phases.
        EXPECT_EQ(v.slots[0].shield.empty(), std::string(c.phase) != "guard") << what;
    }
    const CityView guard = guild_war::cityView("guard", true, false, cityOf({0, -1, -1}));
    // An occupied slot shows dun_3 and a free one dun_4.
    EXPECT_EQ(guard.slots[0].shield, kCityPics + "dun_3.png");
    EXPECT_EQ(guard.slots[1].shield, kCityPics + "dun_4.png");
    // Only guard, prepare and fire are drawn; another phase name gives an undrawn view even if the
    // city has guards.
    EXPECT_FALSE(guild_war::cityView("regist", true, false, cityOf({0})).drawn);
    EXPECT_FALSE(guild_war::cityView("undefined", false, false, cityOf({0})).drawn);
}

TEST(WarCityView, ARepliesCityIsReadOrRefusedWhole) {
    EXPECT_FALSE(guild_war::readCityInfo(Json::object()));
    EXPECT_FALSE(guild_war::readCityInfo({{"city_info", {{"guard", Json::array()}}}})) << "no defend_buf";
    EXPECT_FALSE(guild_war::readCityInfo({{"city_info", {{"defend_buf", 100}}}})) << "no guard";
    const auto city = guild_war::readCityInfo(
        {{"city_info", {{"defend_buf", "105"}, {"guard", Json::array({7, {{"uid", "40001"}, {"state", "1"}}, Json::object(), {{"uid", 9}}})}}}});
    ASSERT_TRUE(city);
    EXPECT_EQ(city->defendBuf, 105);
    EXPECT_FALSE(city->guards[0]) << "an entry that is no record is a free slot";
    ASSERT_TRUE(city->guards[1]);
    EXPECT_EQ(city->guards[1]->uid, 40001);
    EXPECT_TRUE(city->guards[1]->fallen);
    // The third entry is an empty record and still occupies its slot, unlike the bare 7 in the
    // first place.
    EXPECT_TRUE(city->guards[2]) << "the fourth entry is not read";
}

class LegionWarLookCityPanelScreen : public GuildWarTest {
protected:
    static constexpr const char* kSlot1 = "item_bg/item_1/";
    static constexpr const char* kSlot2 = "item_bg/item_2/";
    std::int64_t supplies() {
        // findById gives null when the player holds none of the material, and that counts as 0.
        const auto held = Material::findById(LegionWarData::MILITARY_MATRIAL_ID);
        return held ? held->getCount() : 0;
    }
};

TEST_F(LegionWarLookCityPanelScreen, AnEnemyCityInBattleOffersStrikeAndAttackAndSendsTheChallenge) {
    LegionWarData::setWarData(war("fire"));
    openCity(enemyCity());
    ASSERT_TRUE(present(kCity));
    EXPECT_EQ(widget(kCity, "title_font_img").getTexture(), "uires/ui_3rd/common/font/difangchengchi.png");
    EXPECT_EQ(text(kCity, "title_desc_tx"), "Defence bonus: <font color=\"#24ff00\">120%</font>");
    EXPECT_TRUE(visible(kCity, "broken_btn"));
    EXPECT_FALSE(visible(kCity, "strength_btn"));
    EXPECT_EQ(text(kCity, "legion_goods_tx"), std::to_string(supplies()));
    // pl_1 is the battle card and pl_2 the plain one; the tests in the garrison phase read pl_2.
    EXPECT_EQ(text(kCity, std::string(kSlot1) + "pl_1/name_tx"), "Brand");
    EXPECT_EQ(text(kCity, std::string(kSlot2) + "pl_1/fight_force_tx"), "4700");
    EXPECT_TRUE(visible(kCity, std::string(kSlot1) + "pl_1/strike_btn"));
    EXPECT_FALSE(visible(kCity, std::string(kSlot2) + "pl_1/strike_btn"));
    EXPECT_TRUE(visible(kCity, std::string(kSlot2) + "beat_ico"));
    // Cinder has fallen and so has no strike button; 93 is the x of the attack button when it
    // stands alone in the middle.
    EXPECT_EQ(widget(kCity, std::string(kSlot2) + "pl_1/attack_btn").getPosition().x, 93);
    EXPECT_FALSE(visible(kCity, "item_bg/item_3/join_btn"));

    host_.server().reply("legionwar", "get_user", {{"code", 0}, {"data", {{"infos", Json::array()}}}});
    tap(kCity, std::string(kSlot2) + "pl_1/attack_btn");
    host_.advance(0.5);
    // The request names the guard of the tapped slot, 40002 for the second one.
    EXPECT_EQ(lastArgs("get_user"), (Json{{"id", 40002}}));
    EXPECT_TRUE(present(kChallenge));
}

TEST_F(LegionWarLookCityPanelScreen, UsedUpStrikesAndAttacksAreRefusedBeforeAnyRequest) {
    // 2 fights and 10 strikes are the full allowance. The merge replaces my_info as a whole, so
    // the awards of the default reply are gone here too.
    LegionWarData::setWarData(war("fire", 0, {{"my_info", {{"fight_count", 2}, {"spy_count", 10}}}}));
    openCity(enemyCity());
    tap(kCity, std::string(kSlot1) + "pl_1/strike_btn");
    EXPECT_EQ(lastPrompt(), "You have no strikes left in this war.");
    tap(kCity, std::string(kSlot1) + "pl_1/attack_btn");
    EXPECT_EQ(lastPrompt(), "You have no attacks left in this war.");
    // Gives a request that is sent late the time to show up before the count is taken.
    host_.advance(0.5);
    EXPECT_EQ(sent("get_user"), 0u);
}

TEST_F(LegionWarLookCityPanelScreen, ABreakNeedsABonusAboveAHundredAndASupply) {
    LegionWarData::setWarData(war("prepare"));
    struct Case {
        double buf;
        std::int64_t supplies;
        const char* prompt;  // null: sent; empty: nothing shown, a line logged
    };
    // Spending the last supply leaves no record of it: the break then only logs.
    const Case cases[] = {{100, 6, "A city can be broken only while its bonus is above 100%."},
                          {101, 0, ""},
                          {101, 6, nullptr}};
    for (const Case& c : cases) {
        // Adds the difference to what is held now, so each case starts with exactly c.supplies
        // whatever the one before left.
        host_.player().addMaterialDelta(LegionWarData::MILITARY_MATRIAL_ID, c.supplies - supplies());
        openCity(enemyCity(c.buf));
        const std::size_t before = sent("break_city");
        host_.server().reply("legionwar", "break_city", {{"code", 0}, {"data", {{"defend_buf", 96}}}});
        tap(kCity, "broken_btn");
        host_.advance(0.5);
        if (c.prompt) {
            if (*c.prompt) {
                EXPECT_EQ(lastPrompt(), c.prompt) << c.buf;
            } else {
                EXPECT_EQ(linesHolding("break_city: no find mObj"), 1) << c.buf;
            }
            EXPECT_EQ(sent("break_city"), before) << c.buf;
            // The refused break never used its reply; it is removed so that it cannot linger into
            // the next case.
            host_.server().clear("legionwar", "break_city");
            continue;
        }
        EXPECT_EQ(lastArgs("break_city"), (Json{{"enemy_lid", "31"}, {"city", 3}}));
        EXPECT_EQ(lastPrompt(), "The city's defence is broken.");
        // The new bonus is the reply's defend_buf, not a value worked out from 101, and one supply
        // is spent: 6 - 1 = 5.
        EXPECT_EQ(text(kCity, "title_desc_tx"), "Defence bonus: <font color=\"#24ff00\">96%</font>");
        EXPECT_EQ(text(kCity, "legion_goods_tx"), "5");
    }
}

TEST_F(LegionWarLookCityPanelScreen, AJoinTakesTheRepliesSlotsAndLeavesNoJoinButton) {
    LegionWarData::setWarData(war("guard", 0, {{"in_city", 0}}));
    // The default war data lists the player among the guards of city 1. Join buttons appear only
    // for a player who holds no city, so the id is cleared before the city opens.
    LegionWarData::getWarData().myCityId = 0;
    openCity(cityData(12, Json::array({{{"uid", 20001}, {"name", "Moss"}, {"fight_force", 6100}, {"headpic", 999}, {"state", 0}}}), 0));
    ASSERT_TRUE(present(kCity));
    EXPECT_TRUE(visible(kCity, std::string(kSlot2) + "join_btn"));
    EXPECT_TRUE(visible(kCity, "notice_tx"));
    EXPECT_EQ(widget(kCity, std::string(kSlot1) + "pl_2/photo_img").getTexture(), "uires/ui_3rd/common/bg/head_default.png")
        << "a hero without a row shows the default head";
    // The city after the join: the same first guard, now with a head that has a row, and the
    // player in the second slot.
    const Json joined = cityData(12, Json::array({{{"uid", 20001}, {"name", "Moss"}, {"fight_force", 6100}, {"headpic", 1}, {"state", 0}},
                                                 {{"uid", kWarLeader}, {"name", "Wanderer"}, {"fight_force", 5200}, {"headpic", 1}, {"state", 0}}}),
                                   0);
    host_.server().reply("legionwar", "join_guard", {{"code", 0}, {"data", {{"city_info", joined["city_info"]}}}});
    replyGet(war("guard", 0, {{"in_city", 3}}));
    // Both taps come before any advance, so the second one arrives while the first join is still
    // waiting for its reply.
    tap(kCity, std::string(kSlot2) + "join_btn");
    tap(kCity, "item_bg/item_3/join_btn");
    host_.advance(0.5);
    EXPECT_EQ(sent("join_guard"), 1u) << "one join at a time";
    EXPECT_EQ(LegionWarData::getWarData().myCityId, 3);
    EXPECT_EQ(text(kCity, std::string(kSlot2) + "pl_2/name_tx"), "Wanderer");
    EXPECT_EQ(widget(kCity, std::string(kSlot2) + "pl_2/name_tx").getColor(), COLOR_TYPE::GREEN);
    EXPECT_EQ(widget(kCity, std::string(kSlot1) + "pl_2/name_tx").getColor(), COLOR_TYPE::WHITE);
    for (const char* slot : {"item_bg/item_1/", "item_bg/item_2/", "item_bg/item_3/"})
        EXPECT_FALSE(visible(kCity, std::string(slot) + "join_btn")) << slot;
    // The join is followed by one get, which brings the war state up to date; openCity itself
    // sends none.
    EXPECT_EQ(sent("get"), 1u);
}

TEST_F(LegionWarLookCityPanelScreen, ACityReplyWithoutItsCityDoesNotOpenAndABadJoinKeepsTheCity) {
    LegionWarData::setWarData(war("guard"));
    LegionWarData::getWarData().myCityId = 0;
    host_.server().reply("legionwar", "get_city", {{"code", 0}, {"data", Json::object()}});
    // Sent directly instead of through openCity, since the reply must lack city_info.
    LegionWarController::sendGetCityInfoPost(std::int64_t{12}, 3);
    host_.advance(0.5);
    EXPECT_FALSE(present(kCity));
    EXPECT_EQ(linesHolding("without city_info"), 1);
    openCity(cityData(12, Json::array(), 0));
    // This city_info has a guard list but no defend_buf, so it is refused whole; taking its empty
    // list alone would leave a half-updated city.
    host_.server().reply("legionwar", "join_guard", {{"code", 0}, {"data", {{"city_info", {{"guard", Json::array()}}}}}});
    tap(kCity, std::string(kSlot1) + "join_btn");
    host_.advance(0.5);
    EXPECT_TRUE(present(kCity));
    EXPECT_TRUE(visible(kCity, std::string(kSlot1) + "join_btn")) << "the city stays as shown";
}

}  // namespace
}  // namespace vestrano::testing
