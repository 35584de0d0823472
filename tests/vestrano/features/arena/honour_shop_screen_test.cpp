/*
 * Drives the honour shop through its widgets, with a scripted server behind it. A test opens the
 * shop with a reward record, taps rows or tabs, then advances the host's clock so that a reply can
 * arrive, and reads back widgets, honour, bag and sent messages. Rewards and god equipment sit on
 * two tabs with separate lists and separate server commands, but both spend the same honour. Where
 * a reply matters, it is scripted before the tap that asks for it.
 */
#include "vestrano/features/arena/honour_shop_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "host/typed_widget.h"
#include "vestrano/features/arena/arena_fixture.h"
#include "vestrano/features/tutorial/guide_table.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/ui/god_flare.h"

namespace vestrano {
namespace rank_honor_shop_panel_test {

constexpr const char* kShop = RankHonorShopPanel::kScreenName;

// The arena player of level 30 with 800 honour and room in the equipment bag. The pack's
// rankshop.dat: 1 gold for 300 (rank 1000), 2 Moon Blade for 800 (rank 50), 3 pills for 200,
// 4 Dragon Halberd for 1500, 6 soul for 266.4, 7 names equipment equips.dat lacks, 9 and 10
// items. godexchange.dat at 30..39: 3 Dragon Halberd (1500), 4 Moon Blade (900), 5 Storm
// Saber (1200); its rows 6 and 7 name a missing piece and missing god stats.
class RankHonorShopPanelScreen : public testing::ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        // Equipment is refused when the bag is full, so the fixture starts with ample room and a
        // test about other rules does not trip over it.
        values().equipMaxSize = 100;
        requireModule(RankHonorShopPanel::kModulePath);
    }
    // Null opens the shop with no arena_reward key at all; anything else, an empty object or list
    // included, goes in under that key.
    void openShop(const Json& rewards) {
        RankHonorShopPanel::show(rewards.is_null() ? Json::object() : Json{{"arena_reward", rewards}});
        host_.advance(0.1);
        ASSERT_TRUE(present(kShop));
    }
    // Rows are named by their place in the list, counted from 1, not by the id of the good.
    static std::string reward(int n, const std::string& path) {
        return "exchange_img/reward_sv/#" + std::to_string(n) + "/" + path;
    }
    static std::string god(int n, const std::string& path) {
        return "exchange_img/god_equip_sv/#" + std::to_string(n) + "/" + path;
    }
    host::Widget cell(int n) { return widget(kShop, "exchange_img/reward_sv/#" + std::to_string(n)); }
    std::string rich(const std::string& path) { return widget(kShop, path).getText(); }
    void replyExchange(const Json& data) {
        host_.server().reply("rank", "exchange_arena_reward", {{"code", 0}, {"data", data}});
    }
};

TEST_F(RankHonorShopPanelScreen, RewardsAreListedByIdAsNumbersWithoutTheBoughtOnesOrAGap) {
    // A state may come as a number or as a text like "1", and id 10 has to land after 9, while a
    // sort by text would put it before 2.
    openShop({{"3", 2}, {"10", 1}, {"1", 0}, {"2", "1"}, {"9", 1}, {"7", 1}});
    // Left, right, left ...: 1 (locked), 2 (open), 9, 10; 3 is bought, 7 names no equipment.
    EXPECT_EQ(text(kShop, reward(1, "name_tx")), "Gold");
    EXPECT_EQ(text(kShop, reward(1, "base_stat_tx")), "Gold+20000");
    EXPECT_EQ(text(kShop, reward(1, "frame_bg/num_tx")), "20000");
    EXPECT_EQ(text(kShop, reward(2, "name_tx")), "Moon Blade(Lv. 20)");
    EXPECT_EQ(text(kShop, reward(3, "frame_bg/num_tx")), "20");
    EXPECT_EQ(text(kShop, reward(4, "base_stat_tx")), "Gold+50000");
    // tap returns an empty text when the tap went through, so a non-empty result here means there
    // is no fifth row to tap.
    EXPECT_NE(tap(kShop, reward(5, "exchange_btn")), "") << "four rows only";
    // Two cells share a row: 1 and 2 have the same height, and 3 starts the next row under 1. The
    // height coordinate grows upwards, so the lower row has the smaller y.
    EXPECT_LT(cell(1).getPosition().x, cell(2).getPosition().x);
    EXPECT_EQ(cell(1).getPosition().y, cell(2).getPosition().y);
    EXPECT_EQ(cell(3).getPosition().x, cell(1).getPosition().x);
    EXPECT_EQ(cell(1).getPosition().y - cell(3).getPosition().y, RankHonorShopPanel::kRowHeight);
    // The locked good shows the rank that opens it and takes no taps.
    EXPECT_TRUE(visible(kShop, reward(1, "condition_desc_tx")));
    EXPECT_EQ(text(kShop, reward(1, "condition_desc_tx")), "Opens at rank 1000 or better");
    EXPECT_FALSE(widget(kShop, reward(1, "exchange_btn")).isEnabled());
    EXPECT_TRUE(widget(kShop, reward(1, "exchange_btn/font_ico")).isGrey());
    EXPECT_FALSE(visible(kShop, reward(2, "condition_desc_tx")));
    EXPECT_TRUE(widget(kShop, reward(2, "exchange_btn")).isEnabled());
    EXPECT_EQ(text(kShop, reward(2, "frame_bg/num_tx")), "1");
    // The equipment good: its base stat, its first two god stats in red lines of their colour.
    EXPECT_EQ(text(kShop, reward(2, "base_stat_tx")), "Force +120");
    EXPECT_EQ(rich(reward(2, "god_attr_1_tx")), "<font color=\"#ff9900\">Critical damage +2%</font>");
    EXPECT_EQ(rich(reward(2, "god_attr_2_tx")), "<font color=\"#ff9900\">Force +1%</font>");
    EXPECT_EQ(rich(reward(1, "god_attr_1_tx")), "") << "an item good has no god stats";
    EXPECT_EQ(text(kShop, "honor_bg/honor_num_tx"), "800");
    EXPECT_EQ(linesHolding("rankshop.dat row 7 names equipment '99', which equips.dat lacks"), 1);
}

TEST_F(RankHonorShopPanelScreen, WithoutRewardsTheGodTabOpensInThePlaceOfTheRewardTab) {
    for (const Json& rewards : {Json(), Json::object(), Json::array()}) {
        SCOPED_TRACE(rewards.dump());
        openShop(rewards.is_null() ? Json() : rewards);
        // The reward tab keeps its position though it is hidden, which gives the place the god tab
        // has to move to.
        const host::Point rewardsAt = widget(kShop, "exchange_img/rank_reward_btn").getPosition();
        EXPECT_FALSE(visible(kShop, "exchange_img/rank_reward_btn"));
        EXPECT_EQ(widget(kShop, "exchange_img/god_equip_btn").getPosition(), rewardsAt);
        EXPECT_TRUE(visible(kShop, "exchange_img/god_equip_sv"));
        EXPECT_FALSE(visible(kShop, "exchange_img/reward_sv"));
        closeScreen(kShop);
    }
}

TEST_F(RankHonorShopPanelScreen, TabsSwitchWithoutRebuilding) {
    openShop({{"1", 1}});
    // The handle is compared again at the end: an equal one shows that switching hid and showed
    // the list without making new cells.
    const host::Widget row = cell(1);
    EXPECT_EQ(host::ui::as<host::ui::Button>(widget(kShop, "exchange_img/rank_reward_btn")).getTextureNormal(),
              "uires/ui_3rd/common/button/page_2_selected.png");
    EXPECT_NE(tap(kShop, "exchange_img/rank_reward_btn"), "") << "the selected tab takes no taps";
    ASSERT_EQ(tap(kShop, "exchange_img/god_equip_btn"), "");
    EXPECT_FALSE(visible(kShop, "exchange_img/reward_sv"));
    EXPECT_TRUE(visible(kShop, "exchange_img/god_equip_sv"));
    EXPECT_EQ(host::ui::as<host::ui::Button>(widget(kShop, "exchange_img/god_equip_btn")).getTextureNormal(),
              "uires/ui_3rd/common/button/page_2_selected.png");
    ASSERT_EQ(tap(kShop, "exchange_img/rank_reward_btn"), "");
    EXPECT_EQ(cell(1), row);
}

TEST_F(RankHonorShopPanelScreen, TheGodTabOffersTheBandOfThePlayersLevelBothEndsIncluded) {
    struct Case {
        std::int64_t level;
        std::vector<std::string> names;
    };
    // Levels 30 and 39 give the same three goods, while 29 and 40 already fall into the
    // neighbouring bands, so both ends belong to the band. Level 61 has no goods.
    const Case cases[] = {{29, {"Moon Blade(Lv. 20)", "Storm Saber(Lv. 25)"}},
                          {30, {"Dragon Halberd(Lv. 30)", "Moon Blade(Lv. 20)", "Storm Saber(Lv. 25)"}},
                          {39, {"Dragon Halberd(Lv. 30)", "Moon Blade(Lv. 20)", "Storm Saber(Lv. 25)"}},
                          {40, {"Dragon Halberd(Lv. 30)", "Storm Saber(Lv. 25)"}},
                          {61, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        values().level = c.level;
        openShop(Json());
        for (std::size_t i = 0; i < c.names.size(); ++i)
            EXPECT_EQ(text(kShop, god(static_cast<int>(i) + 1, "name_tx")), c.names[i]);
        // One place past the last expected name must take no tap, which shows the list ends there;
        // for level 61 that is already row 1.
        EXPECT_NE(tap(kShop, god(static_cast<int>(c.names.size()) + 1, "exchange_btn")), "");
        closeScreen(kShop);
    }
}

TEST_F(RankHonorShopPanelScreen, GodStatsReadAsPercentUpToOneAndTheFlareIsAddedOnce) {
    openShop(Json());  // level 30: Dragon Halberd (attack 12, hit 1), Moon Blade, Storm Saber
    // A stat above 1 is shown as a plain amount and one up to 1 as a share: 12 reads +12, and a
    // hit of 1 reads +100%, not +1.
    EXPECT_EQ(rich(god(1, "god_attr_1_tx")), "<font color=\"#ffd200\">Force +12</font>");
    EXPECT_EQ(rich(god(1, "god_attr_2_tx")), "<font color=\"#24ff00\">Hit chance +100%</font>");
    EXPECT_EQ(text(kShop, god(1, "need_honor_num_tx")), "1500");
    EXPECT_EQ(text(kShop, god(2, "need_honor_num_tx")), "900");
    const host::Widget icon = widget(kShop, god(1, "frame_bg/photo_ico"));
    // Counting the children by tag catches a second flare, which getChildByTag would not reveal as
    // it gives back a single widget.
    int flares = 0;
    for (const host::Widget& child : icon.getChildren()) flares += child.getTag() == kGodFlareTag ? 1 : 0;
    EXPECT_EQ(flares, 1);
    EXPECT_EQ(icon.getChildByTag(kGodFlareTag).getPosition(), (host::Point{icon.getSize().width / 2, icon.getSize().height / 2}));
}

TEST_F(RankHonorShopPanelScreen, HonourExactlyEqualToThePriceIsEnoughAndLessSendsNothing) {
    openShop({{"2", 1}, {"6", 1}});  // Moon Blade for 800, soul for 266.4
    // Honour is changed after the shop opened, so the price check has to read the value at the
    // moment of the tap.
    values().honor = 799;
    ASSERT_EQ(tap(kShop, reward(1, "exchange_btn")), "");
    EXPECT_EQ(lastPrompt(), "Not enough honour");
    EXPECT_EQ(sent("rank", "exchange_arena_reward"), 0u);
    // The price is compared with its fraction kept; cut to 266 it would let this purchase through.
    values().honor = 266;
    ASSERT_EQ(tap(kShop, reward(2, "exchange_btn")), "");
    EXPECT_EQ(sent("rank", "exchange_arena_reward"), 0u) << "266 does not reach 266.4";
    values().honor = 800;
    ASSERT_EQ(tap(kShop, reward(1, "exchange_btn")), "");
    ASSERT_EQ(sent("rank", "exchange_arena_reward"), 1u);
    EXPECT_EQ(host_.messages().last("rank", "exchange_arena_reward")->args, (Json{{"id", "2"}}));
}

TEST_F(RankHonorShopPanelScreen, AFullBagRefusesEquipmentButNotItems) {
    openShop({{"1", 1}, {"2", 1}});
    // A limit of 0 makes the bag full whatever it holds. The 800 honour still covers the Moon
    // Blade, so the refusal comes from the bag and not from the price.
    values().equipMaxSize = 0;
    ASSERT_EQ(tap(kShop, reward(2, "exchange_btn")), "");
    EXPECT_EQ(lastPrompt(), "The equipment bag is full");
    EXPECT_EQ(sent("rank", "exchange_arena_reward"), 0u);
    ASSERT_EQ(tap(kShop, god(1, "exchange_btn")).empty(), false) << "the god tab is hidden";
    ASSERT_EQ(tap(kShop, "exchange_img/god_equip_btn"), "");
    ASSERT_EQ(tap(kShop, god(2, "exchange_btn")), "");
    EXPECT_EQ(sent("equip", "exchange"), 0u);
    ASSERT_EQ(tap(kShop, "exchange_img/rank_reward_btn"), "");
    ASSERT_EQ(tap(kShop, reward(1, "exchange_btn")), "");
    EXPECT_EQ(sent("rank", "exchange_arena_reward"), 1u) << "an item good is bought with a full bag";
}

TEST_F(RankHonorShopPanelScreen, ABoughtRewardShowsItsMarkOnceTheServerTookItAndNeverGoesTwice) {
    openShop({{"2", 1}});
    // Honour is sent as a change: 800 - 800 leaves 0. The entry "x" is no record and is skipped
    // with a log line, while the piece 9401 and the 50 gold beside it still count.
    replyExchange({{"honor", -800}, {"equip", {{"9401", {{"id", 8}, {"rid", 0}}}, {"x", 3}}}, {"awards", Json::array({Json::array({"user", "gold", 50})})}});
    const std::int64_t gold = values().gold;
    ASSERT_EQ(tap(kShop, reward(1, "exchange_btn")), "");
    // Time has not moved since the first tap, so its reply is still on the way; the button accepts
    // this tap, but nothing more is sent.
    ASSERT_EQ(tap(kShop, reward(1, "exchange_btn")), "");
    EXPECT_EQ(sent("rank", "exchange_arena_reward"), 1u) << "one in flight";
    host_.advance(0.1);
    EXPECT_EQ(values().honor, 0);
    EXPECT_EQ(values().gold, gold + 50);
    EXPECT_TRUE(Equip::findById(9401).has_value());
    EXPECT_EQ(linesHolding("'x' is not an equipment record"), 1) << "the rest of the exchange still applies";
    EXPECT_EQ(text(kShop, "honor_bg/honor_num_tx"), "0");
    EXPECT_EQ(lastPrompt(), "Exchanged");
    EXPECT_FALSE(visible(kShop, reward(1, "exchange_btn")));
    EXPECT_TRUE(visible(kShop, reward(1, "buyed_ico")));
}

TEST_F(RankHonorShopPanelScreen, ARefusedOrUnreadableExchangeChangesNothing) {
    openShop({{"2", 1}});
    // The first reply is a refusal. The second is accepted by its code but has a text where a list
    // of awards belongs, and then even its readable -800 honour is not applied.
    for (const Json& reply : {Json{{"code", 3}, {"desc", "sold out"}},
                              Json{{"code", 0}, {"data", {{"honor", -800}, {"awards", "lots"}}}}}) {
        SCOPED_TRACE(reply.dump());
        host_.server().reply("rank", "exchange_arena_reward", reply);
        ASSERT_EQ(tap(kShop, reward(1, "exchange_btn")), "");
        host_.advance(0.1);
        EXPECT_EQ(values().honor, 800);
        EXPECT_TRUE(visible(kShop, reward(1, "exchange_btn")));
        EXPECT_FALSE(visible(kShop, reward(1, "buyed_ico")));
        EXPECT_NE(lastPrompt(), "Exchanged");
    }
}

TEST_F(RankHonorShopPanelScreen, ALateExchangeAppliesAndMarksNothingAndAGodPieceMayBeExchangedAgain) {
    openShop(Json());
    host_.server().reply("equip", "exchange", {{"code", 0}, {"data", {{"honor", -900}, {"equip", {{"9402", {{"id", 8}, {"rid", 0}}}}}}}});
    ASSERT_EQ(tap(kShop, god(2, "exchange_btn")), "");  // Moon Blade for 900, with 800
    EXPECT_EQ(sent("equip", "exchange"), 0u);
    values().honor = 900;
    ASSERT_EQ(tap(kShop, god(2, "exchange_btn")), "");
    // Row 2 is exchange row 4, because the goods at level 30 are 3, 4 and 5.
    EXPECT_EQ(host_.messages().last("equip", "exchange")->args, (Json{{"id", "4"}}));
    host_.advance(0.1);
    EXPECT_EQ(values().honor, 0);
    EXPECT_TRUE(visible(kShop, god(2, "exchange_btn"))) << "the row stays as it was";
    // The next one lands after the shop closed: honour and bag change, no widget is touched.
    values().honor = 1800;
    host_.server().reply("equip", "exchange", {{"code", 0}, {"data", {{"honor", -900}, {"equip", {{"9403", {{"id", 8}, {"rid", 0}}}}}}}});
    ASSERT_EQ(tap(kShop, god(2, "exchange_btn")), "");
    // Hiding the shop before time advances makes the reply arrive with no screen to show it: 1800
    // - 900 leaves 900, and piece 9403 is in the bag.
    UiMan::hide(host_.windows().findShown(kShop));
    host_.advance(0.5);
    EXPECT_EQ(values().honor, 900);
    EXPECT_TRUE(Equip::findById(9403).has_value());
}

TEST_F(RankHonorShopPanelScreen, TheTutorialHearsTheOpeningAndTheClosing) {
    // Step 1 ends when the shop reports its opening, step 2 when it reports its closing, so the
    // step id shows which reports came through.
    testing::useGuide("1\t\t\t\tOpenInterface,24\t2\t\t\t0\n2\t\t\t\tCloseInterface,24\t3\t\t\t0\n", 1);
    listen(UiMan::MSG::PLAYERGUIDE_CLOSE_PANEL);
    openShop({{"1", 1}});
    EXPECT_EQ(PlayerGuideData::getCurStepDataId(), std::optional<std::int64_t>(2));
    const int closes = heard(UiMan::MSG::PLAYERGUIDE_CLOSE_PANEL);
    closeScreen(kShop);
    EXPECT_GT(heard(UiMan::MSG::PLAYERGUIDE_CLOSE_PANEL), closes) << "the pointer is closed";
    EXPECT_EQ(PlayerGuideData::getCurStepDataId(), std::optional<std::int64_t>(3));
}

}  // namespace rank_honor_shop_panel_test
}  // namespace vestrano
