/*
 * Checks the screen of a single hero card: what it shows for the hero's soldier type, decomposing
 * cards one at a time, recruiting the hero into the formation, and the reduced form opened from
 * the piece shop. The tests change table rows or player data first and then open the screen, as
 * the new values are expected on the screen opened after the change. Requests are answered by
 * prepared replies, and results are read once the clock has moved.
 */
#include "vestrano/features/bag/card_info_screen.h"

#include <gtest/gtest.h>

#include "bag_screens_fixture.h"
#include "vestrano/state/role.h"
#include "vestrano/state/role_card.h"

namespace vestrano {
namespace card_info_panel_test {

constexpr const char* kCard = CardInfoPanel::kScreenName;

class CardInfoPanelScreen : public testing::BagScreensTest {
protected:
    // A failed assertion in here leaves only this helper, not the calling test, which would go on
    // without the screen.
    void open(std::int64_t id, CARD_TIPS_ENTER_TYPE enter = CARD_TIPS_ENTER_TYPE::BAG) {
        openCardInfo(id, enter);
        host_.advance(0.1);
        ASSERT_TRUE(present(kCard));
    }
    host::Widget w(const std::string& path) { return widget(kCard, "card_info_img/" + path); }
    // A hero without a card entry counts as 0, so "no entry" and "none left" read alike.
    static std::int64_t cards(std::int64_t id) {
        const auto c = RoleCard::findById(id);
        return c ? c->getCount() : 0;
    }
};

TEST_F(CardInfoPanelScreen, TheSoldierTypeChoosesBadgeAndAttack) {
    struct Case {
        const char* soldier;
        const char *badge, *icon, *attack;
    };
    const Case cases[] = {
        {"1", "dao.png", "icon_attack.png", "Force"},   {"3", "qibing.png", "icon_attack.png", "Force"},
        {"4", "mou.png", "icon_mattack.png", "Strategy"}, {"5", "hong.png", "icon_mattack.png", "Strategy"},
    };
    // The loop edits this table row in place, and the next open() shows the new soldier type.
    const RowPtr row = Role::getDataById(18);
    for (const Case& c : cases) {
        row->set("Soldier", c.soldier);
        open(18);
        EXPECT_TRUE(w("card_profession_image").getTexture().ends_with(c.badge)) << c.soldier;
        EXPECT_TRUE(w("attack_icon_image").getTexture().ends_with(c.icon)) << c.soldier;
        // Compares the digit as a character: '1' and '3' come before '4' and give the attack name,
        // '4' and '5' give the magic name.
        EXPECT_EQ(w("attack_tx").getText(), getLocalString(c.soldier[0] < '4' ? "E_STR_ATTR_ATTACK_NAME" : "E_STR_ATTR_MAGIC_NAME"));
        // Closed in every round, so that the next case is drawn by a fresh open().
        ASSERT_EQ(tapOk(kCard, "card_info_img/close_button"), "");
        host_.advance(0.5);
    }
    // A type without a badge leaves the picture empty, and the name, count and soul value are
    // still filled in.
    row->set("Soldier", "9");
    open(18);
    EXPECT_EQ(w("card_profession_image").getTexture(), "");
    EXPECT_EQ(w("card_name_label").getText(), "Scarlet General");
    EXPECT_EQ(w("card_num_label").getText(), "x12");
    EXPECT_EQ(w("one_jianghun_label").getText(), "80");
}

TEST_F(CardInfoPanelScreen, EachDecompositionTakesOneCardAndTheLastClosesTheScreen) {
    open(18);
    answer("inventory", "kill_role_card", R"({"code": 0, "args": {"rid": 18, "num": 1}, "data": {"soul": 80}})");
    const std::int64_t soul = PlayerCoreData::getSoulValue();
    // Plain tap() leaves the clock alone, so the second tap falls while the first request is
    // unanswered. It is accepted as a touch but sends nothing: one request, and 12 cards become
    // 11.
    ASSERT_EQ(tap(kCard, "card_info_img/decompose_textbutton"), "");
    ASSERT_EQ(tap(kCard, "card_info_img/decompose_textbutton"), "") << "one in flight";
    host_.advance(0.5);
    EXPECT_EQ(sent("inventory", "kill_role_card"), std::vector<Json>{(Json{{"rid", 18}, {"num", 1}})});
    EXPECT_EQ(cards(18), 11);
    EXPECT_EQ(PlayerCoreData::getSoulValue(), soul + 80);
    EXPECT_EQ(w("current_jianghun_label").getText(), std::to_string(soul + 80));
    EXPECT_EQ(lastPrompt(), "You gained 80 soul");
    ASSERT_EQ(tapOk(kCard, "card_info_img/close_button"), "");

    open(4);  // one card of the Monk
    heard_.clear();
    // Neither the card's id and number nor any soul come back. The screen then takes off one card
    // of the hero it shows, which was the last one, and closes.
    answer("inventory", "kill_role_card", R"({"code": 0, "data": {}})");
    ASSERT_EQ(tapOk(kCard, "card_info_img/decompose_textbutton"), "");
    host_.advance(0.5);
    EXPECT_EQ(cards(4), 0) << "no echo: one card";
    EXPECT_EQ(heard_, std::vector<std::string>{R"(updateCardOne {"id":4})"});
    EXPECT_FALSE(present(kCard));
}

TEST_F(CardInfoPanelScreen, RecruitingLandsInTheFirstEmptySlotAndIsRefusedWhenFull) {
    open(18);
    answer("role", "use_role_card", R"({"code": 0, "data": {"new_role": {"id": 18, "level": 1, "exp": 0}}})");
    ASSERT_EQ(tapOk(kCard, "card_info_img/callup_textbutton"), "");
    host_.advance(0.5);
    // The player's formation begins with heroes 1 and 2, so 18 lands in the third place.
    const Formation expected{{1, 2, 18}};
    ASSERT_EQ(sent("role", "use_role_card").size(), 1u);
    EXPECT_EQ(sent("role", "use_role_card")[0], (Json{{"rid", 18}, {"team", expected.record()}}));
    EXPECT_EQ(PlayerCoreData::getTeamData(), expected) << "the saved formation is the one sent";
    EXPECT_TRUE(Role::findById(18).has_value());
    EXPECT_EQ(cards(18), 11);
    EXPECT_EQ(lastPrompt(), "The hero joined your formation");
    // Eleven cards are left, so the refusal comes from the formation and not from a lack of cards.
    ASSERT_EQ(tapOk(kCard, "card_info_img/callup_textbutton"), "");
    EXPECT_EQ(lastPrompt(), "This hero is already in the formation");

    ASSERT_EQ(tapOk(kCard, "card_info_img/close_button"), "");
    // Five heroes fill the five places of level 12. The request count below stays at 1, which
    // shows that neither refusal reached the server.
    PlayerCoreData::saveTeamData(Formation{{1, 2, 3, 5, 6}});
    open(4);
    ASSERT_EQ(tapOk(kCard, "card_info_img/callup_textbutton"), "");
    EXPECT_EQ(lastPrompt(), "The formation is full for your level") << "RoleNum 5 at level 12";
    EXPECT_EQ(sent("role", "use_role_card").size(), 1u);
}

TEST_F(CardInfoPanelScreen, AFailedRecruitDropsTheFormationAndWithoutALevelRowItIsFull) {
    open(4);
    const Formation before = PlayerCoreData::getTeamData();
    host_.server().fail("role", "use_role_card", 5, "no");
    ASSERT_EQ(tapOk(kCard, "card_info_img/callup_textbutton"), "");
    host_.advance(0.5);
    // The formation worked out for the request is saved only on success, and the card is kept too.
    EXPECT_EQ(PlayerCoreData::getTeamData(), before);
    EXPECT_EQ(cards(4), 1);
    EXPECT_EQ(CardInfoPanel::formationSize(12), 5);
    // Levels without a row, below or above the table, give no size instead of a default one.
    EXPECT_EQ(CardInfoPanel::formationSize(0), std::nullopt);
    EXPECT_EQ(CardInfoPanel::formationSize(100000), std::nullopt);
    // With all nine places taken the formation comes back unchanged, without 18.
    EXPECT_EQ(CardInfoPanel::placed(Formation{{1, 2, 3, 4, 5, 6, 7, 8, 9}}, 18), (Formation{{1, 2, 3, 4, 5, 6, 7, 8, 9}}));
}

// Opened from the shop, the decompose button wears the close picture, and its tap closes the
// screen without sending a request.
TEST_F(CardInfoPanelScreen, FromThePieceShopTheCountHidesAndDecomposeOnlyCloses) {
    open(3, CARD_TIPS_ENTER_TYPE::PIECE_SHOP);  // a hero of which no card is held
    EXPECT_FALSE(w("card_num_label").isVisible());
    EXPECT_TRUE(w("decompose_textbutton/decompose_ico").getTexture().ends_with("guanbi.png"));
    EXPECT_EQ(w("card_name_label").getText(), "River Strategist");
    ASSERT_EQ(tapOk(kCard, "card_info_img/decompose_textbutton"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kCard));
    EXPECT_TRUE(sent("inventory", "kill_role_card").empty());
}

}  // namespace
}  // namespace vestrano
