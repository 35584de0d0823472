/*
 * Follows the two ways of giving up a hero: dismissing it, and passing its experience on to
 * another. Both begin in the same popup; a transfer opens a second screen above it, so
 * openTransfer() goes through openFire(). The tests script the server's reply, confirm, and then
 * compare the heroes, the equipment, the purse and the messages sent to the rest of the interface.
 * The preview arithmetic is also tested directly, since its figures depend on the level table and
 * not on a screen.
 */
#include "vestrano/features/heroes/dismiss_and_transfer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/headless/objects.h"
#include "host/json.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/lifetime.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/role.h"
#include "vestrano/state/role_card.h"
#include "vestrano/features/formation/formation_screen.h"
#include "vestrano/features/heroes/transfer_screen.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace role_fire_and_inherit_panel_test {

constexpr const char* kFire = "RoleFireAndInheritPanel";
constexpr const char* kInherit = "RoleInheritPanel";
// The blank before the slash belongs to the widget's name; without it the path would name a
// different widget.
constexpr const char* kList = "inherit_img/select_role_list_bg /";
constexpr const char* kReceiver = "inherit_img/transfer_bg_2_img/item_pl/";

// The sample pack: the Warden (1, level 12) and the Archer (2, level 10) stand in the
// formation; the Strategist (3, level 8, 2500 experience, a hat 506) does not. Player level 12;
// rolelevel.dat: level 8 ends at 2450, 9 at 3200, 10 at 4050, 11 at 5000, 12 at 6050; a transfer by a level-8 hero costs
// 4000 gold, one for cash 50.
class RoleFireAndInheritPanelScreen : public testing::ScreenTest {
protected:
    RoleFireAndInheritPanelScreen() : ScreenTest(RoleFireAndInheritPanel::kModulePath) {}
    void SetUp() override {
        ScreenTest::SetUp();
        // The popup under test opens this second screen itself, so its module has to be in place
        // before any transfer is tapped.
        requireModule(RoleInheritPanel::kModulePath);
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
        host_.advance(1);
        // Both messages go into one list, each as its name followed by its payload. A test can
        // thus compare the whole list and notice a message too many as well as a missing one.
        for (const UiMan::Msg msg : {UiMan::MSG::ROLEBUILDING_EXCHANGEROLE, UiMan::MSG::ROLEBUILDING_UPDATEALL})
            UiMan::registerMessage(msg, spy_, [this](const std::string& m, const Json& p) {
                sent_.push_back(m + " " + p.dump());
            });
    }
    void openFire(std::int64_t rid) {
        RoleFireAndInheritPanel::show(rid);
        host_.advance(0.3);
    }
    void openTransfer(std::int64_t rid) {
        openFire(rid);
        ASSERT_EQ(tap(kFire, "decision_bg_img/transfer_btn"), "");
        host_.advance(0.3);
        ASSERT_TRUE(present(kInherit));
    }
    // Gives copies of the matching requests, so a result stays usable whatever is sent afterwards.
    std::vector<host::headless::RequestRecord> sentOf(const std::string& action) {
        std::vector<host::headless::RequestRecord> out;
        for (const auto& r : host_.messages().requests())
            if (r.module == "role" && r.action == action) out.push_back(r);
        return out;
    }
    Lifetime spy_;
    std::vector<std::string> sent_;
};

TEST_F(RoleFireAndInheritPanelScreen, AHeroInTheFormationIsNotDismissed) {
    // Confirming the question leads to the formation screen, which must be loaded for that step to
    // work.
    requireModule(EmBattlePanel::kModulePath);
    openFire(1);
    ASSERT_EQ(tap(kFire, "decision_bg_img/fire_btn"), "");
    ASSERT_TRUE(host_.messageBoxes().top());
    EXPECT_EQ(host_.messageBoxes().top()->text, "A hero in the formation cannot be dismissed. Change the formation?");
    ASSERT_EQ(host_.messageBoxes().press(host::headless::BoxButton::Confirm), "");
    host_.advance(0.5);
    EXPECT_TRUE(present(EmBattlePanel::kScreenName));
    // Confirm here agrees to change the formation, not to dismiss: nothing is sent and the hero
    // stays.
    EXPECT_TRUE(sentOf("kill").empty());
    EXPECT_TRUE(Role::findById(1));
}

TEST_F(RoleFireAndInheritPanelScreen, ADismissalUnwearsDeletesAndGivesTheCardBack) {
    struct Case {
        const char* what;
        bool cardRecord;
        std::int64_t cards;
    };
    for (const Case c : {Case{"no card record: no card", false, 0}, Case{"a card record gains one", true, 2}}) {
        SCOPED_TRACE(c.what);
        // The first pass deletes hero 3, so every pass logs in again to have the hero, its hat and
        // the cards as the sample has them. The messages collected so far are dropped for the same
        // reason.
        logInSamplePlayer();
        host_.advance(1);
        sent_.clear();
        // Gives the player one card of hero 3 beforehand. The dismissal adds one to that record,
        // making 2; without a record it creates none, and the count stays 0.
        if (c.cardRecord) UserData::applyAwards({{"card", "3", 1}});
        openFire(3);
        host_.server().reply("role", "kill", host::parseJsonText(R"({"code": 0, "data": {"awards": [["user", "gold", 100]]}})"));
        // Read after the login and before the confirmation, so the difference is the 100 gold of
        // the reply alone.
        const std::int64_t gold = PlayerCoreData::getGoldValue();
        ASSERT_EQ(tap(kFire, "decision_bg_img/fire_btn"), "");
        EXPECT_EQ(host_.messageBoxes().top()->text, "Dismiss this hero? Its equipment goes back to the bag.");
        ASSERT_EQ(host_.messageBoxes().press(host::headless::BoxButton::Confirm), "");
        host_.advance(0.5);
        EXPECT_FALSE(Role::findById(3));
        // The hat has to outlive its wearer. An owner of 0 means that nobody wears it.
        ASSERT_TRUE(Equip::findById(506));
        EXPECT_EQ(Equip::findById(506)->equip->GetOwnerID(), 0) << "the hat is back in the bag";
        const std::optional<RoleCard> card = RoleCard::findById(3);
        EXPECT_EQ(card ? card->getCount() : 0, c.cards);
        EXPECT_EQ(PlayerCoreData::getGoldValue(), gold + 100);
        // One message carries the dismissal, with the id of the hero that is gone; the general
        // update message is not sent as well.
        EXPECT_EQ(sent_, (std::vector<std::string>{"roleBuildingEvent_killRoleUpdate {\"rid\":3}"}));
        EXPECT_FALSE(present(kFire));
    }
}

TEST_F(RoleFireAndInheritPanelScreen, AHeroWithoutExperienceHasNothingToGive) {
    // The Strategist normally has 2500 experience. At 0 the transfer is refused before its screen
    // opens.
    Role::findById(3)->setExp(0);
    openFire(3);
    ASSERT_EQ(tap(kFire, "decision_bg_img/transfer_btn"), "");
    EXPECT_EQ(host_.prompts().shownTexts().back(), "This hero has no experience to transfer.");
    EXPECT_FALSE(present(kInherit));
}

TEST_F(RoleFireAndInheritPanelScreen, Previews) {
    struct Case {
        const char* what;
        std::int64_t giver, receiver;
        bool cash;
        std::int64_t level;
        double progress;
    };
    const Case cases[] = {
        {"gold passes 80 %: 2000 + 1000", 2500, 1000, false, 9, (3000.0 - 2450) / (3200 - 2450)},
        {"cash passes all of it", 2500, 1000, true, 10, (3500.0 - 3200) / (4050 - 3200)},
        {"held one point below the player's level end", 5000, 5200, true, 12, (6049.0 - 5000) / (6050 - 5000)},
        {"nothing: the first level with an end above 0", 0, 0, false, 2, 0},
    };
    for (const Case& c : cases) {
        // The last argument is the player's level, which caps the receiver. Gold: 2500 x 0.8 +
        // 1000 = 3000 lies in level 9, 550 of 750 points in. Cash: 2500 + 1000 = 3500 lies in
        // level 10, 300 of 850 in. The third case would reach 10200 but is held at 6049, one below
        // the end of level 12, so the bar stays just short of full. Zero experience gives level 2
        // with an empty bar.
        const TransferPreview p = transferPreview(c.giver, c.receiver, c.cash, 12);
        EXPECT_EQ(p.level, c.level) << c.what;
        EXPECT_DOUBLE_EQ(p.progress, c.progress) << c.what;
    }
    EXPECT_EQ(transferGoldPrice(8), 4000);
    // A level without a row yields an empty result, so a missing price cannot be mistaken for a
    // price of 0.
    EXPECT_FALSE(transferGoldPrice(99)) << "no row, no price";
}

TEST_F(RoleFireAndInheritPanelScreen, TheTransferScreenChoosesTheStrongestAndAlternatesItsViews) {
    openTransfer(3);
    const std::vector<Role> others = transferReceivers(3);
    // The giver is not among the receivers, which leaves the Warden and the Archer.
    ASSERT_EQ(others.size(), 2u);
    EXPECT_TRUE(visible(kInherit, std::string(kList) + "photo_1_ico/cur_select_ico")) << "the strongest is chosen";
    EXPECT_EQ(text(kInherit, std::string(kList) + "photo_1_ico/lv_tx"), "Lv" + std::to_string(others[0].getLevel()));
    // There are more cells than receivers. The third one has nobody to offer, so it takes no tap
    // and shows no level.
    EXPECT_FALSE(widget(kInherit, std::string(kList) + "photo_3_ico").isTouchEnabled());
    EXPECT_EQ(text(kInherit, std::string(kList) + "photo_3_ico/lv_tx"), "");
    EXPECT_EQ(text(kInherit, "inherit_img/gold_click_btn/gold_num_tx"), "4000");
    EXPECT_EQ(text(kInherit, "inherit_img/cash_click_btn/cash_num_tx"), "50");
    // Gold is the mode chosen at the start; the two marks exclude each other, as the cash tap at
    // the end shows.
    EXPECT_TRUE(visible(kInherit, "inherit_img/gold_click_btn/ok_ico"));
    EXPECT_FALSE(visible(kInherit, "inherit_img/cash_click_btn/ok_ico"));

    EXPECT_EQ(text(kInherit, std::string(kReceiver) + "status_tx"), "This run");
    // The receiver's panel changes by itself between the present state and the one after the
    // transfer. No tap happens here: the first advance brings the other view and the second brings
    // the first one back.
    host_.advance(2.6);
    EXPECT_EQ(text(kInherit, std::string(kReceiver) + "status_tx"), "After");
    host_.advance(3.0);
    EXPECT_EQ(text(kInherit, std::string(kReceiver) + "status_tx"), "This run");

    // Another receiver starts again on the current view.
    ASSERT_EQ(tap(kInherit, std::string(kList) + "photo_2_ico"), "");
    EXPECT_TRUE(visible(kInherit, std::string(kList) + "photo_2_ico/cur_select_ico"));
    EXPECT_FALSE(visible(kInherit, std::string(kList) + "photo_1_ico/cur_select_ico"));
    ASSERT_EQ(tap(kInherit, "inherit_img/cash_click_btn"), "");
    EXPECT_TRUE(visible(kInherit, "inherit_img/cash_click_btn/ok_ico"));
    EXPECT_FALSE(visible(kInherit, "inherit_img/gold_click_btn/ok_ico"));
}

TEST_F(RoleFireAndInheritPanelScreen, ATransferWritesBothHeroesAndRecomputesThem) {
    openTransfer(3);
    // The strongest receiver is the one already chosen when the screen opens, so the test needs no
    // tap on the list and can name the id it expects in the request.
    const std::int64_t receiver = transferReceivers(3).front().id;
    host_.server().reply("role", "transfer", host::parseJsonText(
        R"({"code": 0, "data": {"level": 1, "xp": 0, "tlevel": 14, "txp": 6000, "gold": -4000}})"));
    const std::int64_t gold = PlayerCoreData::getGoldValue();
    ASSERT_EQ(tap(kInherit, "inherit_img/inherit_btn"), "");
    // Read after the tap and before time advances. The difference therefore counts the
    // recomputations made while the reply is handled, one for the giver and one for the receiver.
    const std::uint64_t computed = Role::attrComputations();
    host_.advance(0.5);
    ASSERT_EQ(sentOf("transfer").size(), 1u);
    // In the request rid is the giver and trid the receiver; cash 0 stands for the gold mode,
    // which was never changed here.
    EXPECT_EQ(sentOf("transfer")[0].args, (host::Json{{"rid", 3}, {"trid", receiver}, {"cash", 0}}));
    EXPECT_EQ(Role::findById(3)->getLevel(), 1);
    EXPECT_EQ(Role::findById(receiver)->getExp(), 6000);
    // The reply's gold is a signed change added to the purse, while the levels and experience are
    // new values that replace the old ones.
    EXPECT_EQ(PlayerCoreData::getGoldValue(), gold - 4000);
    EXPECT_EQ(Role::attrComputations() - computed, 2u) << "the receiver is recomputed too, not only the giver";
    EXPECT_FALSE(present(kInherit));
    EXPECT_TRUE(present(kFire)) << "the popup stays beneath";
    EXPECT_EQ(host_.prompts().shownTexts().back(), "Experience transferred");
    // Two heroes changed, yet the hub gets a single update message.
    EXPECT_EQ(sent_, (std::vector<std::string>{"roleBuildingEvent_updateAll {\"isDirty\":true}"}));
}

TEST_F(RoleFireAndInheritPanelScreen, ATransferReplyLeavingFieldsOutWritesNoZeros) {
    openTransfer(3);
    const std::int64_t receiver = transferReceivers(3).front().id;
    // Kept from before the transfer, because the reply names no level for either hero and the old
    // ones have to survive.
    const std::int64_t level = Role::findById(receiver)->getLevel();
    host_.server().reply("role", "transfer", host::parseJsonText(R"({"code": 0, "data": {"xp": 0, "txp": 5000}})"));
    ASSERT_EQ(tap(kInherit, "inherit_img/inherit_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(Role::findById(3)->getLevel(), 8);
    EXPECT_EQ(Role::findById(receiver)->getLevel(), level);
    // A field that is present is still written, so leaving some out does not make the whole reply
    // void.
    EXPECT_EQ(Role::findById(receiver)->getExp(), 5000);
}

TEST_F(RoleFireAndInheritPanelScreen, TransferRefusals) {
    // Cash mode with too little cash.
    openTransfer(3);
    // Sets the cash to exactly 10 by adding the difference, which is below the 50 that a cash
    // transfer costs.
    PlayerCoreData::addCashDelta(10 - PlayerCoreData::getCashValue());
    ASSERT_EQ(tap(kInherit, "inherit_img/cash_click_btn"), "");
    ASSERT_EQ(tap(kInherit, "inherit_img/inherit_btn"), "");
    EXPECT_EQ(host_.prompts().shownTexts().back(), "Not enough cash.");
    // The refusal has left the screen open, so the mode can be switched in place. The 100 gold set
    // next is too little for the 4000 of a level-8 giver.
    ASSERT_EQ(tap(kInherit, "inherit_img/gold_click_btn"), "");
    PlayerCoreData::addGoldDelta(100 - PlayerCoreData::getGoldValue());
    ASSERT_EQ(tap(kInherit, "inherit_img/inherit_btn"), "");
    EXPECT_EQ(host_.prompts().shownTexts().back(), "Not enough gold");
    ASSERT_EQ(tap(kInherit, "inherit_bg_img/close_btn"), "");
    host_.advance(0.3);

    // A giver alone: nobody to receive.
    for (std::int64_t rid : {1, 2}) host::objects().DeleteVXObject(rid, host::OBJECT_TYPE_ROLE);
    // Closing the transfer screen has uncovered the popup, still showing hero 3. The receivers are
    // gathered anew at this tap, after the two other heroes were deleted.
    ASSERT_EQ(tap(kFire, "decision_bg_img/transfer_btn"), "");
    host_.advance(0.3);
    EXPECT_FALSE(visible(kInherit, "inherit_img/transfer_bg_2_img/item_pl"));
    ASSERT_EQ(tap(kInherit, "inherit_img/inherit_btn"), "");
    EXPECT_EQ(host_.prompts().shownTexts().back(), "Choose a hero to receive the experience.");
    // Covers all three refusals together: each was decided on the client, before a request was
    // made.
    EXPECT_TRUE(sentOf("transfer").empty());
}

}  // namespace
}  // namespace vestrano
