/*
 * Tests the forge, which sells one offered piece of equipment a day for smelting points and lets
 * the player reroll the offer. The offer lives in ForgeStore with its date, so an opening on the
 * same day draws it without a request, and tests either write it there or let a get_build reply
 * fill it. Rerolls are free up to a daily number and then cost cash after a question; a purchase
 * takes points, adds the piece and at once asks for the next offer. An offer that cannot be used
 * leaves the cached one in place.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "smelting_fixture.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/features/purchases/recharge_screen.h"
#include "vestrano/features/smelting/forge_store.h"

namespace vestrano {
namespace exchange_test {

using host::headless::BoxButton;
constexpr const char* kForge = ForgeScreen::kScreenName;
constexpr const char* kPanel = "rlexchange_img/";

class ExchangeScreen : public testing::SmeltingTest {
protected:
    void openForge() {
        ForgeScreen::open();
        host_.advance(0.5);
        ASSERT_TRUE(present(kForge));
    }
    void closeForge() {
        ForgeScreen::close();
        host_.advance(0.1);
    }
    // Today's offer in the cache, as a reply would have left it.
    static void cache(std::int64_t eid, std::int64_t attr, std::int64_t free) {
        // The date of today is what keeps the opening from sending get_build. The last value
        // counts the rerolls already used, not those left: with two free a day, 1 leaves one.
        ForgeStore::offer() = ForgeOffer{forgeToday(), eid, attr, free};
    }
    // more is raw JSON placed before smelt_build, so it has to end with a comma, as in "cash":
    // -20, with its trailing space.
    void offerReply(const char* act, std::int64_t eid, std::int64_t attr, std::int64_t count, const char* more = "") {
        answer("equip", act,
               R"({"code": 0, "data": {)" + std::string(more) + R"("smelt_build": {"eid": )" + std::to_string(eid) +
                   R"(, "attr_id": )" + std::to_string(attr) + R"(, "count": )" + std::to_string(count) + "}}}");
    }
    std::string label(const char* name) { return text(kForge, std::string(kPanel) + name); }
    void tapForge(const char* name) {
        ASSERT_EQ(tap(kForge, std::string(kPanel) + name), "");
        host_.advance(0.5);
    }
};

TEST_F(ExchangeScreen, AsksForTodaysOfferOnceAndShowsTheCachedOneAtOnce) {
    offerReply("get_build", 3, 3, 1);
    openForge();
    openForge();  // a second open while shown does nothing
    EXPECT_EQ(sent("equip", "get_build").size(), 1u);
    EXPECT_EQ(label("need_num_label"), "200");
    EXPECT_EQ(label("refresh_num_label"), "1") << "two free a day, one used";
    EXPECT_EQ(label("main_property_label"), "Strategy +60") << "a staff for troop types above 3";
    EXPECT_EQ(label("equip_name_label"), "<font color=\"#E319DD\">Lv.10 Ash Staff</font>");
    EXPECT_EQ(label("addon_property_label"), "<font color=\"#E319DD\">Force +35<br/>Strategy +28<br/>Troops +210<br/></font>");
    EXPECT_TRUE(visible(kForge, std::string(kPanel) + "addon_property_label")) << "shown again once the offer came";
    EXPECT_EQ(widget(kForge, std::string(kPanel) + "gems_bg_img").getChildren().size(), 2u + 2u)
        << "the model, its caption and two holes";
    closeForge();
    openForge();
    EXPECT_EQ(sent("equip", "get_build").size(), 1u) << "the same day: nothing sent";
    EXPECT_EQ(label("need_num_label"), "200");
    EXPECT_EQ(widget(kForge, std::string(kPanel) + "gems_bg_img").getChildren().size(), 4u) << "holes drawn once";
    closeForge();

    // A later day shows the old offer until the new one comes; a failure keeps asking.
    host_.userDataHost().setServerTime(UserData::getServerTime() + 86400);
    // The failed request leaves the old date in the cache, so the next opening asks again.
    host_.server().fail("equip", "get_build", 2, "busy");
    openForge();
    EXPECT_EQ(label("need_num_label"), "200");
    closeForge();
    offerReply("get_build", 10, 4, 0);
    openForge();
    // One request on the first day, the failed one, and the one that was answered.
    EXPECT_EQ(sent("equip", "get_build").size(), 3u);
    EXPECT_EQ(label("need_num_label"), "900");
    EXPECT_EQ(label("refresh_num_label"), "2");
}

TEST_F(ExchangeScreen, PriceAndPowerFollowQualityLevelSlotAndWashedExtras) {
    player().level = 12;
    const std::tuple<std::int64_t, std::int64_t, const char*, const char*, bool> cases[] = {
        // eid, attr, price, power, better than worn
        {3, 3, "200", "1224", true},     // purple Lv10 staff: 60 x 4 + (42 + 34 + 252) x 3; a magic hero holds none
        {7, 6, "200", "361.5", true},    // purple hufu: 25 x 1.5 + 108 x 3; nobody wears one
        {10, 4, "900", "1596", false},   // orange Lv15 belt: 3 x 300
        {8, 4, "1200", "2001", false},   // orange Lv20 weapon, worn from level 20: never the mark
        {1, 1, "0", "334", true},        // green hat: the Archer wears none
    };
    for (const auto& [eid, attr, price, power, better] : cases) {
        SCOPED_TRACE(eid);
        // Written before the opening, which draws straight from the cache; the empty request list
        // at the end proves that no row needed the server.
        cache(eid, attr, 0);
        openForge();
        EXPECT_EQ(label("need_num_label"), price);
        EXPECT_EQ(label("gs_label"), power);
        EXPECT_EQ(visible(kForge, std::string(kPanel) + "better_img"), better);
        EXPECT_EQ(visible(kForge, std::string(kPanel) + "light_img"), better);
        closeForge();
    }
    EXPECT_TRUE(sent("equip", "get_build").empty());
}

TEST_F(ExchangeScreen, FreeRerollsGoAtOnceThenThePriceIsAskedAndCashChecked) {
    // One of the two free rerolls is used, so the first tap goes out unasked. Its reply raises the
    // count to 2, and the next tap has to ask for the price.
    cache(3, 3, 1);
    offerReply("refresh_build", 6, 3, 2);
    openForge();
    const std::int64_t cash = PlayerCoreData::getCashValue();
    const std::size_t boxes0 = boxes();
    tapForge("refresh_textbutton");
    EXPECT_EQ(boxes(), boxes0);
    EXPECT_EQ(sent("equip", "refresh_build").size(), 1u);
    EXPECT_EQ(label("refresh_num_label"), "0");
    EXPECT_EQ(PlayerCoreData::getCashValue(), cash) << "no cash field, no cash change";

    // cash is a change to the balance and not the new balance: -20 takes 20 off.
    offerReply("refresh_build", 7, 6, 3, R"("cash": -20, )");
    tapForge("refresh_textbutton");
    EXPECT_EQ(lastBox(), "Reroll the offer for 20 cash?");
    EXPECT_EQ(sent("equip", "refresh_build").size(), 1u) << "nothing before the player agrees";
    press(BoxButton::Confirm);
    host_.advance(0.5);
    EXPECT_EQ(sent("equip", "refresh_build").size(), 2u);
    EXPECT_EQ(PlayerCoreData::getCashValue(), cash - 20);
    EXPECT_EQ(label("gs_label"), "361.5");

    // One below the price of 20. The first confirmation agrees to the price, the check then stops
    // the request, and the second confirmation accepts the offer to recharge.
    player().cash = 19;
    tapForge("refresh_textbutton");
    press(BoxButton::Confirm);
    host_.advance(0.1);
    EXPECT_EQ(lastBox(), "Not enough cash. Recharge now?");
    press(BoxButton::Confirm);
    host_.advance(0.5);
    EXPECT_TRUE(present(RechargePanel::kScreenName));
    EXPECT_EQ(sent("equip", "refresh_build").size(), 2u);
}

TEST_F(ExchangeScreen, MissingRerollSettingsReadAsNoFreeRerollAndNoPaidReroll) {
    withoutGlobal("BuildFreshFreeTimes");
    offerReply("get_build", 3, 3, 0);
    openForge();
    EXPECT_EQ(label("refresh_num_label"), "0");
    closeForge();
    withoutGlobal("BuildFreshPrice");
    // The offer is already cached for today, so only the missing price can affect this opening.
    openForge();
    const std::size_t before = boxes();
    tapForge("refresh_textbutton");
    EXPECT_EQ(boxes(), before);
    EXPECT_TRUE(sent("equip", "refresh_build").empty());
    EXPECT_EQ(linesHolding("no BuildFreshPrice; the paid reroll is refused"), 1);
}

TEST_F(ExchangeScreen, APurchaseAtTheExactPriceTellsTheOthersAndAsksForTheNextOffer) {
    cache(3, 3, 0);
    // One point short of the price of 200; the second half of the test has exactly 200 and may
    // buy.
    player().rongLian = 199;
    openForge();
    EXPECT_FALSE(widget(kForge, std::string(kPanel) + "exchange_textbutton").isEnabled());
    EXPECT_TRUE(widget(kForge, std::string(kPanel) + "exchange_textbutton/btn_name_label").isGrey());
    // The command refuses by itself, without relying on the disabled button.
    const std::optional<Refusal> no = Build(3).check();
    ASSERT_TRUE(no.has_value());
    EXPECT_EQ(no->textKey, "E_STR_SMELT_VALUE_NOT_ENOUGH") << "the points come before the bag";
    closeForge();

    player().rongLian = 200;
    openForge();
    answer("equip", "build", R"({"code": 0, "data": {"smelt_value": -200, "equip": {"9201": {"id": 3, "rid": 0}}}})");
    heard_.clear();
    tapForge("exchange_textbutton");
    EXPECT_EQ(sent("equip", "build"), (std::vector<Json>{Json{{"eid", 3}}}));
    EXPECT_EQ(PlayerCoreData::getRongLianValue(), 0);
    EXPECT_TRUE(held(9201));
    // The order matters to listeners: the bag is announced first, then the exchange with the new
    // piece's id, which is passed as text.
    EXPECT_EQ(heard_, (std::vector<std::string>{"updateEquipBag {}", R"(exchange_ronglianEquip ["9201"])"}));
    EXPECT_EQ(sent("equip", "get_build").size(), 1u) << "the next offer is asked for at once";
    EXPECT_EQ(label("need_num_label"), "200") << "the bought offer shows until the new one comes";
}

TEST_F(ExchangeScreen, AnOfferOfUnknownRowsOrAFailedRerollKeepsTheCache) {
    cache(3, 3, 1);
    openForge();
    host_.server().fail("equip", "refresh_build", 4, "no");
    const std::int64_t cash = PlayerCoreData::getCashValue();
    tapForge("refresh_textbutton");
    EXPECT_EQ(ForgeStore::offer().equipTableID, 3);
    // The count stays at 1, so the failure costs no free reroll and the next tap again goes out
    // without a question.
    EXPECT_EQ(ForgeStore::offer().refreshTimes, 1);
    // No table row has id 99. Storing it would leave the screen with an offer it cannot draw, so
    // the reply's offer is dropped and a log line written.
    offerReply("refresh_build", 99, 3, 2, R"("cash": 0, )");
    tapForge("refresh_textbutton");
    EXPECT_EQ(ForgeStore::offer().equipTableID, 3);
    EXPECT_EQ(linesHolding("which the tables lack; the cached offer stays"), 1);
    EXPECT_EQ(PlayerCoreData::getCashValue(), cash);
}

}  // namespace exchange_test
}  // namespace vestrano
