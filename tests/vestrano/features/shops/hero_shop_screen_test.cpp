/*
 * Drives the hero shop through opening, buying and refreshing. The server's record holds the
 * goods, the hour of the next renewal and the day's refresh count; the goods fill numbered cells,
 * while a purchase names the good by its server position, which can differ from its cell. Requests
 * are answered as time is advanced, so tests script a reply, tap, check what was sent and then let
 * time run. Purchases and refreshes share one turn, so one that is still out holds back the other.
 */
#include "vestrano/features/shops/hero_shop_screen.h"

#include <gtest/gtest.h>

#include "vestrano/state/player_core_data.h"
#include "vestrano/state/hero_shop_data.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/calendar.h"
#include "vestrano/runtime/lifetime.h"
#include "vestrano/state/role.h"
#include "vestrano/features/purchases/purchase_fixture.h"
#include "vestrano/features/tavern/hero_reveal_screen.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {
namespace piece_shop_test {

constexpr const char* kShop = "piece-shop-panel-in-vst";
// In seconds. Expected hours are worked out from it with Time::localDate, so the tests do not
// depend on the time zone they run in.
constexpr std::int64_t kFresh = 1767250800;

// Builds one good as the server sends it, neither bought nor on sale. Values in fields replace the
// defaults, so {{"is_sell", 1}} gives a bought one.
Json good(const char* type, int id, const char* ptype, double price, const Json& fields = Json::object()) {
    Json g = {{"type", type}, {"id", id}, {"num", 5}, {"price", price}, {"ptype", ptype}, {"is_sell", 0}, {"well", 0}};
    g.update(fields);
    return g;
}

// cashRefresh is the number of refreshes already made that day and picks the next price: 0 leads
// to 20 cash, 1 to 50.
Json record(const Json& goods, int cashRefresh = 0, std::int64_t fresh = kFresh) {
    return {{"fresh_time", fresh}, {"cash_refresh", cashRefresh}, {"goods", goods}};
}

// cell(2, "sale_img") gives item_2_bg_image/sale_img; without a path it names the whole cell,
// which is how its visibility is checked.
std::string cell(int i, const std::string& path = "") {
    return "item_" + std::to_string(i) + "_bg_image" + (path.empty() ? "" : "/" + path);
}

// The sample tables: piece 1002 (the blue archer's, a spear-class hero), the strengthening pill
// 6 (a plain material), hero 3 (purple, troop type 4). Refreshes cost 20, 50 and 100 cash, and
// the fourth row's cell is empty.
class PieceShopScreen : public testing::PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        requireModule(PieceShop::kModulePath);
        // Enough for the usual goods at 100 soul and 800 gold, so purchases are not refused for a
        // short purse unless a test lowers these.
        values().soul = 500;
        values().gold = 2000;
    }
    // goods may be an object keyed by position or a plain list, where the place in the list, from
    // 1, is the position.
    void openShop(const Json& goods, int cashRefresh = 0) {
        host_.server().reply("shoprole", "get", {{"code", 0}, {"data", {{"shop_role", record(goods, cashRefresh)}}}});
        PieceShop::open();
        host_.advance(0.5);
        ASSERT_TRUE(present(kShop));
    }
    // Unlike the reply to get, this shop_role carries the goods alone, without fresh_time or
    // cash_refresh.
    void replyBuy(const Json& goods, const Json& awards) {
        host_.server().reply("shoprole", "buy", {{"code", 0}, {"data", {{"shop_role", {{"goods", goods}}}, {"awards", awards}}}});
    }
    std::int64_t pieces() { return PlayerCoreData::getMaterialCount(1002); }
    std::string texture(const std::string& path) { return widget(kShop, path).getTexture(); }
};

TEST_F(PieceShopScreen, TheGoodsFillTheCellsInPositionOrderEachByItsKind) {
    // Positions have to be compared as numbers: sorted as text the keys would run 1, 10, 2 and the
    // pill would land in the second cell.
    openShop({{"10", good("material", 6, "gold", 800)},
              {"2", good("role", 3, "cash", 300, {{"well", 1}})},
              {"1", good("material", 1002, "soul", 100, {{"is_sell", 1}})}});
    EXPECT_EQ(ShopRoleData::getData()["fresh_time"], kFresh) << "the record is kept for the city's renewal check";
    EXPECT_EQ(text(kShop, "time_label"), "New goods at " + std::to_string(Time::localDate(kFresh).secondOfDay / 3600) + ":00");
    EXPECT_EQ(text(kShop, "soul_label"), "500");
    // Position 1: the archer's piece, with the fragment mark and the archer's class icon; bought.
    EXPECT_EQ(text(kShop, cell(1, "item_name_label")), "Crimson Archer Piece");
    EXPECT_EQ(texture(cell(1, "item_grid_image")), "uires/ui_3rd/common/bg/frame_blue.png");
    EXPECT_TRUE(visible(kShop, cell(1, "item_grid_image/sui_ico")));
    EXPECT_TRUE(visible(kShop, cell(1, "type_bg_img")));
    EXPECT_EQ(texture(cell(1, "type_bg_img/type_ico")), Role::getSoldierTypeIcoUrl(2));
    EXPECT_EQ(texture(cell(1, "price_unit_image")), "uires/ui_3rd/common/image/soul_txt.png");
    EXPECT_EQ(texture(cell(1, "buy_textbutton/buy_txt_ico")), "uires/ui_3rd/common/font/yigoumai.png");
    EXPECT_NE(tap(kShop, cell(1, "buy_textbutton")), "") << "a bought good takes no taps";
    // Position 2: a whole hero by its quality, its class shown, no fragment mark, the sale mark.
    EXPECT_EQ(text(kShop, cell(2, "item_name_label")), "River Strategist");
    EXPECT_EQ(texture(cell(2, "item_grid_image")), "uires/ui_3rd/common/bg/frame_purple.png");
    EXPECT_FALSE(visible(kShop, cell(2, "item_grid_image/sui_ico")));
    EXPECT_EQ(texture(cell(2, "type_bg_img/type_ico")), Role::getSoldierTypeIcoUrl(4));
    EXPECT_TRUE(visible(kShop, cell(2, "sale_img")));
    EXPECT_EQ(widget(kShop, cell(2, "price_unit_image")).getScale(), 0.6);
    // Position 10 after 2: a plain material without class icon or mark.
    EXPECT_EQ(text(kShop, cell(3, "item_name_label")), "Strengthening Pill");
    EXPECT_FALSE(visible(kShop, cell(3, "type_bg_img")));
    EXPECT_FALSE(visible(kShop, cell(3, "item_grid_image/sui_ico")));
    EXPECT_EQ(text(kShop, cell(3, "item_num_label")), "x5");
    // The price was sent as a floating value and still has to show without decimals.
    EXPECT_EQ(text(kShop, cell(3, "price_num_label")), "800");
    EXPECT_EQ(texture(cell(3, "buy_textbutton/buy_txt_ico")), "uires/ui_3rd/common/font/goumai.png");
    // Three goods leave the cells from the fourth on hidden.
    for (int i = 4; i <= 6; ++i) EXPECT_FALSE(visible(kShop, cell(i))) << i;

    // Each frame opens what its kind has: a piece its where-to-get tip, a material its item tip,
    // a hero its card.
    const std::pair<int, const char*> tips[] = {{1, "piece-road-tips-vst"}, {3, "material-tips-vst"}};
    for (const auto& [i, tip] : tips) {
        ASSERT_EQ(tap(kShop, cell(i, "item_grid_image")), "");
        host_.advance(0.3);
        EXPECT_TRUE(present(tip)) << tip;
        // Each tip is closed before the next tap, so it does not stay up over the shop.
        closeScreen(tip);
    }
    ASSERT_EQ(tap(kShop, cell(2, "item_grid_image")), "");
    host_.advance(0.3);
    EXPECT_TRUE(present("card-info-panel-in-vst"));
}

TEST_F(PieceShopScreen, TheGalleryButtonOpensTheRecruitableHeroGallery) {
    openShop({{"1", good("material", 1002, "soul", 100)}});
    ASSERT_EQ(tap(kShop, "role_identify_btn"), "");
    host_.advance(0.5);
    EXPECT_TRUE(present(RoleIdentifyPanel::kScreenName));
}

TEST_F(PieceShopScreen, AListFillsInItsOrderAndAGoodWithoutItsRowIsLeftOut) {
    // Hero 77 at position 1 is dropped, so the pill from position 2 moves up into cell 1 and the
    // piece from position 3 into cell 2.
    openShop(Json::array({good("role", 77, "cash", 10), good("material", 6, "gold", 1), good("material", 1002, "gold", 2)}));
    EXPECT_EQ(linesHolding("role.dat has no row 77"), 1);
    EXPECT_EQ(text(kShop, cell(1, "item_name_label")), "Strengthening Pill");
    EXPECT_EQ(text(kShop, cell(2, "item_name_label")), "Crimson Archer Piece");
    EXPECT_FALSE(visible(kShop, cell(3)));
    // The goods keep their server positions: the pill is bought by its own.
    replyBuy(Json::array(), Json::array());
    ASSERT_EQ(tap(kShop, cell(1, "buy_textbutton")), "");
    // The pill sits in cell 1 but is bought as position 2; sending the cell number would name the
    // hero that was left out.
    EXPECT_EQ(host_.messages().last("shoprole", "buy")->args, (Json{{"pos", 2}}));
}

TEST_F(PieceShopScreen, AShortPurseIsToldByItsCurrencyAndNothingIsSent) {
    // Each purse holds 10, below the 800, 100 and 300 asked. Gold and soul end in a prompt, while
    // cash opens the popup.
    values().gold = 10;
    values().soul = 10;
    values().cash = 10;
    openShop({{"1", good("material", 6, "gold", 800)}, {"2", good("material", 6, "soul", 100)}, {"3", good("material", 6, "cash", 300)}});
    ASSERT_EQ(tap(kShop, cell(1, "buy_textbutton")), "");
    EXPECT_EQ(lastPrompt(), "Not enough gold");
    EXPECT_FALSE(present("vip-prompt-tips-vst")) << "gold is not offered for sale here";
    ASSERT_EQ(tap(kShop, cell(2, "buy_textbutton")), "");
    EXPECT_EQ(lastPrompt(), "Not enough soul");
    ASSERT_EQ(tap(kShop, cell(3, "buy_textbutton")), "");
    host_.advance(0.1);
    EXPECT_TRUE(present("vip-prompt-tips-vst"));
    EXPECT_EQ(sent("shoprole", "buy"), 0u);
}

TEST_F(PieceShopScreen, APurchaseGoesOnceAppliesItsAwardsAndTellsTheHeroScreens) {
    Lifetime heard;
    int updates = 0;
    // The handler counts how often the message is sent, so the check further down can require
    // exactly one for the whole purchase.
    UiMan::registerMessage(UiMan::MSG::ROLEPIECE_UPDATEALL, heard, [&updates](const std::string&, const Json&) { ++updates; });
    openShop({{"1", good("material", 1002, "soul", 100)}, {"2", good("material", 6, "gold", 800)}});
    // Taken before the purchase, so the check is on the gain of 5 and not on the sample player's
    // starting stock.
    const std::int64_t held = pieces();
    // The price comes back as a negative award: 500 - 100 = 400 soul. The reply's goods mark
    // position 1 as bought, which changes the button's picture.
    replyBuy({{"1", good("material", 1002, "soul", 100, {{"is_sell", 1}})}, {"2", good("material", 6, "gold", 800)}},
             Json::array({Json::array({"material", 1002, 5}), Json::array({"user", "soul", -100})}));
    ASSERT_EQ(tap(kShop, cell(1, "buy_textbutton")), "");
    // The button takes the tap, hence the empty string, but the first purchase is still out and no
    // second request is made.
    ASSERT_EQ(tap(kShop, cell(2, "buy_textbutton")), "");
    EXPECT_EQ(sent("shoprole", "buy"), 1u) << "one purchase at a time";
    host_.advance(0.5);
    EXPECT_EQ(pieces(), held + 5);
    EXPECT_EQ(values().soul, 400);
    EXPECT_EQ(text(kShop, "soul_label"), "400");
    EXPECT_EQ(texture(cell(1, "buy_textbutton/buy_txt_ico")), "uires/ui_3rd/common/font/yigoumai.png");
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(prompts().empty()) << "the awards flow as green text";
}

TEST_F(PieceShopScreen, AFailedPurchaseChangesNothingAndALateOneAppliesWithoutDrawing) {
    openShop({{"1", good("material", 1002, "soul", 100)}});
    const std::int64_t held = pieces();
    host_.server().fail("shoprole", "buy", 7, "sold out");
    ASSERT_EQ(tap(kShop, cell(1, "buy_textbutton")), "");
    host_.advance(0.5);
    EXPECT_EQ(pieces(), held);
    // The price must not have been taken on tapping: soul is still 500 after the refusal.
    EXPECT_EQ(values().soul, 500);
    EXPECT_EQ(texture(cell(1, "buy_textbutton/buy_txt_ico")), "uires/ui_3rd/common/font/goumai.png");
    EXPECT_TRUE(prompts().empty());
    EXPECT_FALSE(present("vip-prompt-tips-vst"));

    replyBuy({{"1", good("material", 1002, "soul", 100, {{"is_sell", 1}})}}, Json::array({Json::array({"material", 1002, 5})}));
    // That this purchase goes through also shows that a failed one gives the turn back.
    ASSERT_EQ(tap(kShop, cell(1, "buy_textbutton")), "");
    // The shop closes with the purchase still out. The awards and the bought mark must arrive all
    // the same, while the green text is left out.
    closeScreen(kShop);
    EXPECT_EQ(pieces(), held + 5);
    EXPECT_TRUE(PieceShop::instance().goods.front().sold) << "the kept goods know it is bought";
    EXPECT_TRUE(prompts().empty()) << "nothing is drawn once the shop is closed";
}

TEST_F(PieceShopScreen, RefreshPricesComeFromTheRowOfTheNextCount) {
    struct Case {
        std::int64_t count;
        std::optional<std::int64_t> price;
    };
    // The price is in the row whose Times is count + 1: count 0 reads the first row, 20, and count
    // 2 the third, 100. Count 3 reaches the empty cell, and larger or negative counts have no
    // price either.
    for (const Case& c : {Case{0, 20}, Case{2, 100}, Case{3, std::nullopt}, Case{7, std::nullopt}, Case{8, std::nullopt},
                          Case{-1, std::nullopt}}) {
        EXPECT_EQ(PieceShop::refreshPrice(c.count), c.price) << c.count;
    }
    // Two rows, numbered 1 and 3: the count is held to the rows first, so the row of Times 3 is
    // never reached; a missing Times refuses as a used-up day does.
    overlay("buy.dat", "prices\nId\tTimes\tRoleShopRefresh\n1\t1\t20\n2\t3\t70\n");
    EXPECT_EQ(PieceShop::refreshPrice(0), std::optional<std::int64_t>(20));
    // Count 1 looks for Times 2, which neither row has. Count 2 would look for 3, but is held to
    // the two rows and so does not get the 70.
    EXPECT_EQ(PieceShop::refreshPrice(1), std::nullopt);
    EXPECT_EQ(PieceShop::refreshPrice(2), std::nullopt);
}

TEST_F(PieceShopScreen, ARefreshForCashBringsNewGoodsAndItsHour) {
    openShop({{"1", good("material", 1002, "soul", 100)}, {"2", good("material", 6, "gold", 800)}});
    EXPECT_EQ(text(kShop, "count_label"), "") << "no token held";
    ASSERT_EQ(tap(kShop, "refresh_textbutton"), "");
    ASSERT_NE(host_.messageBoxes().top(), nullptr);
    EXPECT_EQ(host_.messageBoxes().top()->text, "Refresh the hero shop for 20 cash?");
    const std::int64_t later = kFresh + 3 * 3600;
    // The cash in the reply is a change and not a balance: 1000 - 20 = 980. The record brings one
    // good instead of two, a later hour and a refresh count of 1.
    host_.server().reply("shoprole", "refresh",
                         {{"code", 0}, {"data", {{"cash", -20}, {"shop_role", record({{"1", good("role", 3, "cash", 300)}}, 1, later)}}}});
    host_.messageBoxes().press(host::headless::BoxButton::Confirm);
    host_.advance(0.5);
    EXPECT_EQ(values().cash, 980);
    EXPECT_EQ(text(kShop, cell(1, "item_name_label")), "River Strategist");
    EXPECT_TRUE(visible(kShop, cell(1, "type_bg_img"))) << "the cell that held a piece shows the hero's class";
    // The second cell was filled before, so a refresh with fewer goods also has to hide the cells
    // it no longer needs.
    EXPECT_FALSE(visible(kShop, cell(2)));
    EXPECT_EQ(text(kShop, "time_label"), "New goods at " + std::to_string(Time::localDate(later).secondOfDay / 3600) + ":00");
    ASSERT_EQ(tap(kShop, "refresh_textbutton"), "");
    EXPECT_EQ(host_.messageBoxes().top()->text, "Refresh the hero shop for 50 cash?") << "the day's count came with the reply";
}

TEST_F(PieceShopScreen, ATokenRefreshEmptiesTheTokenCountAndAShortPurseOffersCash) {
    // Material 5 is the refresh token. Holding one changes both the count label and the question
    // asked, which names the token instead of a cash price.
    UserData::applyAwards({{"material", "5", 1}});
    openShop({{"1", good("material", 6, "gold", 800)}});
    EXPECT_EQ(text(kShop, "count_label"), "1");
    ASSERT_EQ(tap(kShop, "refresh_textbutton"), "");
    EXPECT_EQ(host_.messageBoxes().top()->text, "Use one hero shop token for new goods? You hold 1.");
    host_.server().reply("shoprole", "refresh",
                         {{"code", 0},
                          {"data", {{"shop_role", record({{"1", good("material", 6, "gold", 800)}}, 1)},
                                    {"awards", Json::array({Json::array({"material", 5, -1})})}}}});
    host_.messageBoxes().press(host::headless::BoxButton::Confirm);
    host_.advance(0.5);
    EXPECT_EQ(text(kShop, "count_label"), "") << "the last token is spent";

    // With no token left and a count of 1 the price is 50, above the 30 held. The question still
    // appears; the purse is checked on confirming, so the sent count stays at 1.
    values().cash = 30;
    ASSERT_EQ(tap(kShop, "refresh_textbutton"), "");
    EXPECT_EQ(host_.messageBoxes().top()->text, "Refresh the hero shop for 50 cash?");
    host_.messageBoxes().press(host::headless::BoxButton::Confirm);
    host_.advance(0.1);
    EXPECT_TRUE(present("vip-prompt-tips-vst"));
    EXPECT_EQ(sent("shoprole", "refresh"), 1u);
}

TEST_F(PieceShopScreen, AUsedUpDayRefusesEvenWithTokensAndAFailedRefreshKeepsTheGoods) {
    UserData::applyAwards({{"material", "5", 2}});
    // Three refreshes made means no price for a fourth. That is checked before the tokens, so the
    // two held do not help and no question is asked.
    openShop({{"1", good("material", 6, "gold", 800)}}, 3);
    ASSERT_EQ(tap(kShop, "refresh_textbutton"), "");
    EXPECT_EQ(lastPrompt(), "No refreshes left today.");
    EXPECT_EQ(host_.messageBoxes().top(), nullptr);
    // The shop is closed so that the second part opens it anew with a count of 0.
    closeScreen(kShop);

    openShop({{"1", good("material", 6, "gold", 800)}}, 0);
    host_.server().fail("shoprole", "refresh", 4, "no");
    ASSERT_EQ(tap(kShop, "refresh_textbutton"), "");
    host_.messageBoxes().press(host::headless::BoxButton::Confirm);
    host_.advance(0.5);
    // A refusal takes neither token nor cash: both tokens and the 1000 cash are still there, and
    // the goods and the day's count are as they were.
    EXPECT_EQ(PlayerCoreData::getMaterialCount(5), 2);
    EXPECT_EQ(values().cash, 1000);
    EXPECT_EQ(text(kShop, cell(1, "item_name_label")), "Strengthening Pill");
    EXPECT_EQ(PieceShop::instance().cashRefresh, 0);
}

TEST_F(PieceShopScreen, ARefreshWaitsWhileAPurchaseIsOut) {
    openShop({{"1", good("material", 6, "gold", 800)}});
    // No time runs after this tap, so the purchase stays out through the steps that follow.
    ASSERT_EQ(tap(kShop, cell(1, "buy_textbutton")), "");
    ASSERT_EQ(tap(kShop, "refresh_textbutton"), "");
    // The question may still be asked while a purchase is out; it is the confirmed refresh that is
    // held back.
    host_.messageBoxes().press(host::headless::BoxButton::Confirm);
    EXPECT_EQ(sent("shoprole", "refresh"), 0u) << "a purchase and a refresh share one turn";
    // Lets time run so that the purchase still out can finish before the test ends.
    host_.advance(0.5);
}

}  // namespace piece_shop_test
}  // namespace vestrano
