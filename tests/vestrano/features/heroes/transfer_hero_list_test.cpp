/*
 * Drives the list of hero cards that serves three callers: the hero list adding a hero, the
 * formation filling a chosen slot, and the swap of a fielded hero for another. Each test opens the
 * list in one of these modes, taps a row, and follows the request, the reply and the message sent
 * on the bus. The rule behind most checks is that formation, heroes and cards stay untouched until
 * the server accepts. A swap passes through a notice popup first, so cancelling there must leave
 * no trace.
 */
#include "vestrano/features/heroes/transfer_hero_list.h"

#include <gtest/gtest.h>

#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/lifetime.h"
#include "vestrano/state/role.h"
#include "vestrano/features/heroes/transfer_notice.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace exchange_role_list_panel_test {

constexpr const char* kList = ExchangeRoleListPanel::kScreenName;
constexpr const char* kNotice = RoleExchangeNoticePanel::kScreenName;

// The sample player after its login: the Warden (1) and the Archer (2) fielded in slots 0 and
// 1, cards of the Ember Monk (4, a magic hero) and of the Scarlet General (18, another
// version of the Archer).
class ExchangeRoleListPanelScreen : public testing::ScreenTest {
protected:
    ExchangeRoleListPanelScreen() : ScreenTest(ExchangeRoleListPanel::kModulePath) {}
    void SetUp() override {
        ScreenTest::SetUp();
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
        // Registered after the login, so bus_ starts empty and the tests can count exactly what
        // the list sends.
        for (UiMan::Msg m : {UiMan::MSG::ROLEBUILDING_EXCHANGEROLE, UiMan::MSG::EMBATTLE_ADD_ROLE})
            UiMan::registerMessage(m, heard_, [this](const std::string& msg, const Json& p) { bus_.emplace_back(msg, p); });
    }
    // A failed assertion in here leaves just this helper, and the calling test goes on. rid is the
    // hero to be replaced, or 0 when one is added.
    void open(std::int64_t rid, const Json& args, int from) {
        ExchangeRoleListPanel::show(rid, args, from);
        host_.advance(0.1);
        ASSERT_TRUE(present(kList));
    }
    static std::string row(int n, const std::string& path) { return "list_bg_img/list_sv/#" + std::to_string(n) + "/" + path; }
    // Hands out pointers to the host's own records; the tests call it again after each tap instead
    // of keeping the result.
    std::vector<const host::headless::RequestRecord*> sent(const char* act) { return host_.messages().find("role", act); }
    // The least a reply says about a new hero in these tests: level 1 without experience.
    static Json newHero(std::int64_t id) { return Json{{"id", id}, {"level", 1}, {"exp", 0}}; }

    Lifetime heard_;
    std::vector<std::pair<std::string, Json>> bus_;
};

TEST_F(ExchangeRoleListPanelScreen, OnlyCardsOfHeroesNotOwnedInAnyVersionAreOffered) {
    open(0, Json(), ExchangeRoleListPanel::ROLELIST_ADD_ROLE);
    EXPECT_EQ(widget(kList, row(1, "name_label")).getText().find("Ember Monk") != std::string::npos, true);
    // A missing row gives an empty widget that converts to false, so this also shows that the list
    // ends after one row.
    EXPECT_FALSE(widget(kList, row(2, "name_label"))) << "the General is another version of the owned Archer";
    EXPECT_EQ(widget(kList, "list_bg_img/title_image").getTexture(), "uires/ui_3rd/common/font/wujiangshangzhenliebiao_title.png");
    EXPECT_EQ(widget(kList, row(1, "exchange_btn/btn_name_img")).getTexture(), "uires/ui_3rd/common/font/shangzhen.png");
}

TEST_F(ExchangeRoleListPanelScreen, FieldingSendsACopyAndStoresItOnlyOnceTheServerTookIt) {
    open(0, Json(), ExchangeRoleListPanel::ROLELIST_ADD_ROLE);
    // A copy taken before the tap, used both to build the expected request and to show that a
    // refusal leaves the stored formation alone.
    const Formation before = PlayerCoreData::getTeamData();
    host_.server().reply("role", "use_role_card", Json{{"code", 7}, {"desc", "no"}});
    ASSERT_EQ(tap(kList, "list_bg_img/list_sv/#1"), "") << "a tap on the row does what its button does";
    host_.advance(0.5);
    ASSERT_EQ(sent("use_role_card").size(), 1u);
    Formation expected = before;
    expected.heroes[2] = 4;  // the first free slot
    // Slots 0 and 1 are taken, so the Monk goes into slot 2 of the formation that is sent, while
    // the stored one still lacks him.
    EXPECT_EQ(sent("use_role_card")[0]->args, (Json{{"rid", 4}, {"team", expected.record()}}));
    EXPECT_EQ(PlayerCoreData::getTeamData(), before) << "refused: the formation is as it was";
    EXPECT_TRUE(present(kList));
    // Taken: one card less whatever the reply's awards say, the hero made, the list closed.
    host_.server().reply("role", "use_role_card",
                         Json{{"code", 0}, {"data", {{"awards", Json::array({Json::array({"card", 4, 5})})}, {"new_role", newHero(4)}}}});
    ASSERT_EQ(tap(kList, row(1, "exchange_btn")), "");
    host_.advance(0.5);
    EXPECT_EQ(PlayerCoreData::getTeamData(), expected);
    // The single card is spent, and the 5 in the reply's awards is not added on top.
    EXPECT_EQ(PlayerCoreData::getRoleCardCountById(4), 0);
    EXPECT_TRUE(Role::findById(4));
    EXPECT_FALSE(present(kList));
    // One message for two attempts: the refused one told nobody. Its rid is 0 because no hero was
    // replaced.
    ASSERT_EQ(bus_.size(), 1u);
    EXPECT_EQ(bus_[0].second, (Json{{"rid", 0}}));
}

TEST_F(ExchangeRoleListPanelScreen, FromTheFormationTheCardGoesIntoTheChosenSlot) {
    const Formation team{{1, 2}};
    // Here the caller brings its own formation and slot in the arguments, and both take the place
    // of the stored team and the search for a free slot.
    open(0, Json{{"team", team.record()}, {"selectPos", 6}}, ExchangeRoleListPanel::EMBATTLE_ADD_ROLE);
    host_.server().reply("role", "use_role_card", Json{{"code", 0}, {"data", {{"new_role", newHero(4)}}}});
    ASSERT_EQ(tap(kList, row(1, "exchange_btn")), "");
    host_.advance(0.5);
    EXPECT_EQ(PlayerCoreData::getTeamData().heroes[6], 4) << "slot 2 was free, the screen chose 6";
    ASSERT_EQ(bus_.size(), 1u);
    // The formation listens for its own message, so the mode decides not just the slot but also
    // which message goes out.
    EXPECT_EQ(bus_[0].first, "embattle_add_role");
}

TEST_F(ExchangeRoleListPanelScreen, WithoutAFreeSlotNothingIsFielded) {
    // All nine slots, 0 to 8, are filled. The Monk's card is still listed, so it is the tap that
    // has to stop without a request.
    host_.player().setPlayerTeamByJsonStr(R"({"0": 1, "1": 2, "2": 3, "3": 1001, "4": 1002, "5": 1003, "6": 1004, "7": 1005, "8": 1006})");
    open(0, Json(), ExchangeRoleListPanel::ROLELIST_ADD_ROLE);
    ASSERT_EQ(tap(kList, row(1, "exchange_btn")), "");
    host_.advance(0.5);
    EXPECT_TRUE(sent("use_role_card").empty());
}

TEST_F(ExchangeRoleListPanelScreen, ASwapAsksFirstAndGivesBackTheReplacedHerosOriginCard) {
    PlayerCoreData::setEquipMaxSize(80);  // room for the Archer's weapon
    open(2, Json(), ExchangeRoleListPanel::EXCHANGE_ROLE);
    EXPECT_EQ(widget(kList, row(1, "exchange_btn/btn_name_img")).getTexture(), "uires/ui_3rd/common/font/huanjiang.png");
    // Cancelled: nothing sent.
    ASSERT_EQ(tap(kList, row(1, "exchange_btn")), "");
    host_.advance(0.1);
    ASSERT_TRUE(present(kNotice));
    ASSERT_EQ(tap(kNotice, "exchange_img/cancel_btn"), "");
    host_.advance(0.5);
    // Cancelling closes the notice alone; the list stays, ready for the next tap.
    EXPECT_TRUE(sent("change_role").empty());
    EXPECT_TRUE(present(kList));
    // Code 103: the hero cannot leave now.
    host_.server().reply("role", "change_role", Json{{"code", 103}, {"desc", "busy"}});
    ASSERT_EQ(tap(kList, row(1, "exchange_btn")), "");
    host_.advance(0.1);
    ASSERT_EQ(tap(kNotice, "exchange_img/ok_btn"), "");
    host_.advance(0.5);
    // Exactly one request after two tries, so the cancelled one was not merely delayed. In its
    // arguments rid is the hero who leaves and cid the card that comes in.
    ASSERT_EQ(sent("change_role").size(), 1u);
    EXPECT_EQ(sent("change_role")[0]->args, (Json{{"rid", 2}, {"cid", 4}}));
    ASSERT_FALSE(host_.messageBoxes().boxes().empty());
    EXPECT_NE(host_.messageBoxes().boxes().back().text.find("Crimson Archer"), std::string::npos);
    EXPECT_TRUE(Role::findById(2)) << "no state changed";
    // The box about the busy hero is dismissed first, so that the list can be tapped again for the
    // third try.
    host_.messageBoxes().press(host::headless::BoxButton::Confirm);
    // Taken: the Archer's card back, the Monk in its slot.
    host_.server().reply("role", "change_role",
                         Json{{"code", 0}, {"data", {{"awards", Json::array({Json::array({"card", 4, -1})})},
                                                     {"new_equip", {{"503", 4}}}, {"new_role", newHero(4)}}}});
    ASSERT_EQ(tap(kList, row(1, "exchange_btn")), "");
    host_.advance(0.1);
    ASSERT_EQ(tap(kNotice, "exchange_img/ok_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(Role::findById(2));
    ASSERT_TRUE(Role::findById(4));
    // The Monk takes over slot 1, where the Archer stood, not the first free slot as when a hero
    // is added.
    EXPECT_EQ(PlayerCoreData::getTeamData().heroes[1], 4);
    // The reply's awards mention the Monk's card alone, so the returned card has to be added by
    // the swap itself.
    EXPECT_EQ(PlayerCoreData::getRoleCardCountById(2), 1) << "the card of the Archer's origin";
    // new_equip maps a piece of equipment to its new owner, here piece 503 to hero 4.
    EXPECT_EQ(PlayerCoreData::getEquipById(503)->GetOwnerID(), 4);
    EXPECT_FALSE(present(kList));
    // Cancelled, refused and accepted together give one message, which names the hero who left and
    // the one who came.
    ASSERT_EQ(bus_.size(), 1u);
    EXPECT_EQ(bus_[0].second, (Json{{"origin_id", 2}, {"target_id", 4}}));
    const auto prompts = host_.prompts().shownTexts();
    EXPECT_NE(std::find(prompts.begin(), prompts.end(), "Crimson Archer card +1"), prompts.end());
}

TEST_F(ExchangeRoleListPanelScreen, AClassChangeWithAWornWeaponNeedsRoomInTheBag) {
    // With a capacity of 0 the bag counts as full whatever it holds.
    PlayerCoreData::setEquipMaxSize(0);
    ASSERT_TRUE(PlayerCoreData::isEquipFull());
    open(2, Json(), ExchangeRoleListPanel::EXCHANGE_ROLE);  // the physical Archer wears a weapon
    ASSERT_EQ(tap(kList, row(1, "exchange_btn")), "");      // for the magic Monk
    host_.advance(0.1);
    // The bag is checked before the notice opens, so the player is not asked to confirm a swap
    // that cannot happen.
    EXPECT_FALSE(present(kNotice));
    EXPECT_EQ(host_.prompts().shownTexts().back(), "The equipment bag is full");
    // Without the weapon the swap may go on.
    Role::findById(2)->setEquipIdByType("weapon", 0);
    ASSERT_EQ(tap(kList, row(1, "exchange_btn")), "");
    host_.advance(0.1);
    // The bag is still full; with no weapon to take off, that no longer matters and the notice
    // opens.
    EXPECT_TRUE(present(kNotice));
}

}  // namespace
}  // namespace vestrano
