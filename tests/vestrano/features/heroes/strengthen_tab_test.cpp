/*
 * Checks the table of strengthening steps on its own, then drives the hub's strengthening tab on a
 * headless host by tapping widgets and reading back labels, requests and player state. A test
 * opens the hub for a hero id, queues a server reply if it needs one, taps, and advances the host
 * clock so that the reply and the screen changes arrive before the checks. The fixture also
 * records two UI messages, which shows what the tab tells the other screens and in what order.
 */
#include "vestrano/features/heroes/strengthen_tab.h"
#include "vestrano/features/heroes/strengthen_result_popup.h"
#include "vestrano/runtime/basic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/headless/objects.h"
#include "host/json.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/lifetime.h"
#include "vestrano/state/role.h"
#include "vestrano/state/role_card.h"
#include "vestrano/features/campaign/campaign_map.h"
#include "vestrano/features/heroes/hero_hub_screen.h"
#include "vestrano/ui/screen_fixture.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {
namespace role_strength_panel_test {

constexpr const char* kHub = "RoleBuildingPanel";
// The tab hangs below the hub's own widget tree; the trailing slash lets the helpers append a path
// relative to the tab.
constexpr const char* kTab = "role_strength_panel/strengthen_bg_img/";
constexpr const char* kVip = "vip-prompt-tips-vst";
using M = UiMan::MSG;

// The sample pack after its login: the Warden (1, level 12, +0), the Archer (2, level 10, +2)
// and the Strategist (3, level 8); 40 strengthening stones and 15 800 gold. Strengthening steps
// (rolestrong.dat): step n needs hero level 5n, 1000n gold, 5n stones and n - 2 cards (none
// before step 3).
class RoleStrengthenPanelScreen : public testing::ScreenTest {
protected:
    RoleStrengthenPanelScreen() : ScreenTest(RoleBuilding::kModulePath) {}
    void SetUp() override {
        ScreenTest::SetUp();
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
        host_.advance(1);
        // A later test expects seams::calls() to be empty after a refusal, so the record starts
        // afresh once the login has settled.
        seams::reset();
        for (const UiMan::Msg msg : {M::ROLEBUILDING_UPDATEALL, M::UPDTAE_ROLELISTITEM})
            UiMan::registerMessage(msg, spy_, [this](const std::string& m, const Json& p) {
                // Name and payload are joined into one string, so a single comparison of sent_
                // checks the messages, their contents and their order. Registering after the login
                // keeps the login's own messages out.
                sent_.push_back(m + " " + p.dump());
            });
    }
    // Half a second of host time passes so that the hub is up before a test reads from it.
    void open(std::int64_t rid) {
        RoleBuilding::show(rid, ROLE_SUB_FUNC_NAME::ROLESTRENGTH);
        host_.advance(0.5);
    }
    std::string tab(const std::string& path) { return text(kHub, kTab + path); }
    host::Widget tabWidget(const std::string& path) { return widget(kHub, kTab + path); }
    // A hero of the test's own: id, level and strengthening level.
    void addHero(std::int64_t rid, std::int64_t level, std::int64_t strength) {
        host::vxTools().createRoleByJson(
            host::Json{{"id", rid}, {"level", level}, {"exp", 0}, {"strength", strength}}.dump());
    }
    // Each comparison adds 0 or 1. Requests are counted when sent, whether the server took them or
    // refused them.
    std::size_t strongs() {
        std::size_t n = 0;
        for (const auto& r : host_.messages().requests()) n += r.module == "role" && r.action == "strong";
        return n;
    }
    // Handed to registerMessage with both callbacks; these capture this, so it lives as a member
    // of the same fixture.
    Lifetime spy_;
    std::vector<std::string> sent_;
};

TEST_F(RoleStrengthenPanelScreen, StepCosts) {
    addHero(18, 20, 2);  // the Scarlet General, origin 2, of which the player holds no card
    struct Case {
        const char* what;
        // rid decides whether cards are charged, origin names the hero whose cards count as held,
        // and level is the step being looked up, not the hero's present strengthening.
        std::int64_t rid, origin, level;
        bool found;
        std::int64_t roleLevel, gold, stones, cards;
    };
    // Step 10, for example, needs hero level 5 * 10 = 50, 1000 * 10 = 10000 gold, 5 * 10 = 50
    // stones and 10 - 2 = 8 cards. Hero 2 pays no cards for step 3, while hero 18 pays 3 - 2 = 1.
    const Case cases[] = {
        {"the first step", 1, 1, 1, true, 5, 1000, 5, 0},
        {"a lead hero pays no cards", 2, 2, 3, true, 15, 3000, 15, 0},
        {"a hero from id 6 pays its cards", 18, 2, 3, true, 15, 3000, 15, 1},
        {"the last step", 18, 2, 10, true, 50, 10000, 50, 8},
        {"no row: nothing counts", 18, 2, 11, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const StrengthStep s = strengthStep(c.rid, c.origin, c.level);
        EXPECT_EQ(s.found, c.found) << c.what;
        EXPECT_EQ(s.roleLevel, c.roleLevel) << c.what;
        EXPECT_EQ(s.gold, c.gold) << c.what;
        EXPECT_EQ(s.stones, c.stones) << c.what;
        EXPECT_EQ(s.cards, c.cards) << c.what;
        // The held amounts are filled in even for step 11, which has no row, so these two checks
        // need no exception.
        EXPECT_EQ(s.stonesHeld, 40) << c.what;
        EXPECT_EQ(s.cardsHeld, 0) << c.what << ": the card is counted by the origin";
    }
    // The origin's card, as held.
    EXPECT_EQ(strengthStep(18, 18, 3).cardsHeld, 12);
}

// The Warden is at +0, so the tab shows step 1: 1000 gold and 5 of the 40 stones held.
TEST_F(RoleStrengthenPanelScreen, TheTabShowsTheNextStepAgainstWhatIsHeld) {
    open(1);
    EXPECT_FALSE(tabWidget("max_lv_tx").isVisible());
    EXPECT_EQ(tab("info_pl/gold_num_tx"), "1000");
    EXPECT_EQ(tab("info_pl/item_1_img/num_tx"), "40/5");
    EXPECT_EQ(tab("info_pl/item_1_img/material_name_tx"), "Strengthening Pill");
    EXPECT_FALSE(tabWidget("info_pl/item_2_img").isVisible()) << "a lead hero's card cell";
    // With the card cell hidden the stone cell moves to 175; it stands at 100 when both cells
    // show, as the refusal test checks.
    EXPECT_DOUBLE_EQ(tabWidget("info_pl/item_1_img").getPosition().x, 175) << "one cell stands centred";
    // The label's text carries its images by name, so the rising arrow is looked for as a
    // substring.
    EXPECT_NE(tab("info_pl/after_img/attack_tx").find("arrow_up.png"), std::string::npos);
    EXPECT_EQ(tab("info_pl/after_img/god_attr_tx"), "Strengthening +1: all four stats rise");
    EXPECT_TRUE(tabWidget("info_pl/strength_btn").isVisible());
    EXPECT_FALSE(tabWidget("info_pl/need_role_lv_tx").isVisible());

    // The Archer (+2, level 10) needs level 15 for step 3: no button.
    ASSERT_EQ(tap(kHub, "right_arrow_img"), "");
    host_.advance(0.5);
    EXPECT_FALSE(tabWidget("info_pl/strength_btn").isVisible());
    EXPECT_EQ(tab("info_pl/need_role_lv_tx"), "Needs hero level 15");
}

TEST_F(RoleStrengthenPanelScreen, AStrengtheningOpensTheResultThenTellsTheHubAndTheList) {
    open(1);
    host_.server().reply("role", "strong", host::parseJsonText(
        R"({"code": 0, "data": {"awards": [["user", "gold", -1000], ["material", 6, -5]], "strong": 1}})"));
    ASSERT_EQ(tap(kHub, std::string(kTab) + "info_pl/strength_btn"), "");
    // No host time has passed since the first tap, so its reply is still outstanding and this
    // second tap must not send another request.
    ASSERT_EQ(tap(kHub, std::string(kTab) + "info_pl/strength_btn"), "");  // one at a time
    host_.advance(0.5);
    EXPECT_EQ(strongs(), 1u);
    EXPECT_EQ(Role::findById(1)->getStrengthLevel(), 1);
    // The awards are differences, not new totals: 15800 - 1000 = 14800 gold and 40 - 5 = 35
    // stones.
    EXPECT_EQ(PlayerCoreData::getGoldValue(), 14800);
    EXPECT_EQ(PlayerCoreData::getStrongDanCount(), 35);
    EXPECT_TRUE(present(RoleStrengthResultPanel::kScreenName));
    EXPECT_EQ(text(RoleStrengthResultPanel::kScreenName, "next_attr_pl/god_attr_tx"),
              getLocalString("E_STR_ACTIVE_GOD_EQUIP_STAR_DESC") + "1");
    // The order counts too: the hub's message comes before the list's, and neither may be sent
    // twice.
    EXPECT_EQ(sent_, (std::vector<std::string>{"roleBuildingEvent_updateAll {\"isDirty\":true}",
                                               "update_RoleListItem {\"rid\":1}"}));
}

// Hero 18 at +2 faces step 3, which needs level 15, 15 stones, 1 card and 3000 gold. At level 20
// the button shows, and each part of the test supplies what the part before lacked, so the checks
// are met in the order stones, cards, gold.
TEST_F(RoleStrengthenPanelScreen, RefusalsSendNothing) {
    addHero(18, 20, 2);
    // Too few stones and too few cards: only the stones' prompt, and it leads to the campaign.
    PlayerCoreData::setStrongDanCount(3);
    open(18);
    EXPECT_EQ(tab("info_pl/item_1_img/num_tx"), "3/15");
    EXPECT_EQ(tab("info_pl/item_2_img/num_tx"), "0/1");
    EXPECT_DOUBLE_EQ(tabWidget("info_pl/item_1_img").getPosition().x, 100) << "two cells side by side";
    ASSERT_EQ(tap(kHub, std::string(kTab) + "info_pl/strength_btn"), "");
    host_.advance(0.3);
    ASSERT_TRUE(present(kVip));
    ASSERT_EQ(tap(kVip, "go_btn"), "");
    host_.advance(1);
    EXPECT_FALSE(present(kHub)) << "the hub closes for the map";
    EXPECT_TRUE(DuplicateScene::actObj());
    EXPECT_EQ(strongs(), 0u);

    // Enough stones, too few cards: the card's name in red.
    PlayerCoreData::setStrongDanCount(40);
    open(18);
    ASSERT_EQ(tap(kHub, std::string(kTab) + "info_pl/strength_btn"), "");
    EXPECT_EQ(host_.prompts().shownTexts().back(), "Not enough Crimson Archer cards.");

    // Too little gold: the gold prompt, whose way leads to the gold purchase.
    // One card of the origin (the Archer): the cards reach.
    host_.objectStore().changeCount(host::OBJECT_TYPE_ROLE_CARD, 2, 1);
    // addGoldDelta takes a difference, so the amount held is subtracted to land on exactly 500,
    // below the 3000 that step 3 costs.
    PlayerCoreData::addGoldDelta(500 - PlayerCoreData::getGoldValue());
    UiMan::sendMessage(M::ROLEBUILDING_UPDATEALL);  // the hub redraws its tabs
    ASSERT_EQ(tap(kHub, std::string(kTab) + "info_pl/strength_btn"), "");
    host_.advance(0.3);
    ASSERT_TRUE(present(kVip));
    EXPECT_EQ(strongs(), 0u);
}

// Step 10 is the last with a row, so a hero already at +10 has no next step to show and the whole
// info panel gives way to the notice.
TEST_F(RoleStrengthenPanelScreen, AtTheTopOnlyTheNoticeShows) {
    Role::findById(1)->setStrengthLevel(10);
    open(1);
    EXPECT_TRUE(tabWidget("max_lv_tx").isVisible());
    EXPECT_FALSE(tabWidget("info_pl").isVisible());
}

TEST_F(RoleStrengthenPanelScreen, ARefusedStrengtheningChangesNothing) {
    open(1);
    // A code other than 0 stands for the refusal. Neither the level, the seams nor the other
    // screens may notice it.
    host_.server().reply("role", "strong", host::Json{{"code", 5}, {"desc", "busy"}});
    ASSERT_EQ(tap(kHub, std::string(kTab) + "info_pl/strength_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(Role::findById(1)->getStrengthLevel(), 0);
    EXPECT_TRUE(seams::calls().empty());
    EXPECT_TRUE(sent_.empty());
}

}  // namespace
}  // namespace vestrano
