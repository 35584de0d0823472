/*
 * Tries the shop's purchase confirmation by itself, with a hand-filled goods record in place of a
 * good picked from the shop. One loop runs it for a good with a heart price and one without, reads
 * the labels of the matching price block, then confirms against a reply of code 0 and checks that
 * the popup closes and what becomes of the player's hearts.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "guild_war_fixture.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/features/guild_war/war_shop_goods_screen.h"

namespace vestrano::testing {
namespace {

class LegionWarShopGoodsPanelScreen : public GuildWarTest {};

TEST_F(LegionWarShopGoodsPanelScreen, TheConfirmationShowsOwnedCountsAndThePricesOfItsKind) {
    const std::string frame = "confirm_bg_img/confirm_frame_img/";
    for (const bool heart : {true, false}) {
        guild_war::WarGoodsRecord r;
        r.showHeart = heart;
        r.heart = 20;
        r.shopId = "5";
        r.cost = 160;
        r.haveHonor = 1000;
        r.award = "material.84:3";
        LegionWarController::showShopGoodsPanel(r);
        host_.advance(0.2);
        ASSERT_TRUE(present(kGoods));
        EXPECT_EQ(text(kGoods, frame + "name_tx"), "Treasure chest");
        EXPECT_EQ(text(kGoods, frame + "cur_num_tx"), "Owned: <font color=\"#24ff00\">6</font>");
        EXPECT_EQ(visible(kGoods, frame + "heart_pl"), heart);
        EXPECT_EQ(visible(kGoods, frame + "no_heart_pl"), !heart);
        const std::string pl = frame + (heart ? "heart_pl/" : "no_heart_pl/");
        EXPECT_EQ(text(kGoods, pl + "need_honor_tx"), "160");
        EXPECT_EQ(text(kGoods, pl + "buy_num_tx"), "You get <font color=\"#24ff00\">3</font>.");
        host_.server().reply("legionwar", "legion_war_shop_buy", {{"code", 0}, {"data", Json::object()}});
        // Read again in each pass, before the tap: the heart pass may already have lowered the
        // count, so a value taken once above the loop could not serve the second pass.
        const std::int64_t hearts = PlayerCoreData::getHeart().value_or(0);
        tap(kGoods, frame + "ok_btn");
        host_.advance(0.5);
        EXPECT_FALSE(present(kGoods)) << heart;
        // The hearts are the server's to judge; the count kept never goes below 0.
        EXPECT_EQ(PlayerCoreData::getHeart().value_or(0), heart ? std::max<std::int64_t>(0, hearts - 20) : hearts) << heart;
    }
}

}  // namespace
}  // namespace vestrano::testing
