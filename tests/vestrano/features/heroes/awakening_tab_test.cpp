/*
 * Runs a hero's awakening from the count check to the popups that follow it, with scripted server
 * replies. The fixture loads the sample catalogue, logs the player in and listens for the hub's
 * exchange message; the tests then set the number of pieces held, open a popup and tap. The counts
 * have to be set before a popup opens, since its label and colour are read straight after.
 * Requests are counted from the host's message record, which shows whether a tap was stopped on
 * the client or reached the server.
 */
#include "vestrano/features/heroes/awakening_tab.h"
#include "vestrano/features/heroes/quality_result_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/headless/objects.h"
#include "host/json.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/lifetime.h"
#include "vestrano/state/material.h"
#include "vestrano/state/role.h"
#include "vestrano/features/heroes/awakening_skill_popup.h"
#include "vestrano/features/heroes/hero_hub_screen.h"
#include "vestrano/ui/screen_fixture.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {
namespace role_awake_panel_test {

constexpr const char* kAwake = "role-awake-panel";
constexpr const char* kSkill = "role-awake-study-skill-panel";
constexpr const char* kCount = "bottom_img/role_frame_bg_img/num_tx";

// The sample pack: the Warden (1, origin 1) awakens for 30 Warden Pieces (material 1001, 12
// held) and learns the skill for 10; the Archer's origin (2) has no awakening row. The awakened
// Warden is hero 101.
class RoleAwakePanelScreen : public testing::ScreenTest {
protected:
    RoleAwakePanelScreen() : ScreenTest(RoleAwakePanel::kModulePath) {}
    void SetUp() override {
        ScreenTest::SetUp();
        // The base class is given the awakening popup alone, but a finished awakening goes on to
        // the skill popup, so that module is needed too.
        requireModule(RoleAwakeStudySkillPanel::kModulePath);
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
        host_.advance(1);
        // Clears the recorded seam calls once login is over, so that a test asserting an empty
        // list sees just its own.
        seams::reset();
        // The listener is tied to spy_, a member of the fixture, so each test collects its own
        // messages. The payload is kept as dumped text, which makes both the content and the
        // number of messages comparable in one check.
        UiMan::registerMessage(UiMan::MSG::ROLEBUILDING_EXCHANGEROLE, spy_,
                               [this](const std::string&, const Json& p) { exchanges_.push_back(p.dump()); });
    }
    // Works for a material the player already holds, as the sample player does 1001; the result of
    // the lookup is used without a test.
    void holdPieces(std::int64_t n) { Material::findById(1001)->setCount(n); }
    void open(std::int64_t rid) {
        RoleAwakePanel::show(rid);
        host_.advance(0.3);
    }
    std::size_t awakenings() {
        std::size_t n = 0;
        // The comparison counts as 1 or 0, so n grows by one for each request that matches both
        // module and action.
        for (const auto& r : host_.messages().requests()) n += r.module == "role" && r.action == "red_role";
        return n;
    }
    Lifetime spy_;
    std::vector<std::string> exchanges_;
};

TEST_F(RoleAwakePanelScreen, TheCountDecidesBeforeAnythingIsSent) {
    open(1);
    EXPECT_EQ(text(kAwake, kCount), "12/30");
    EXPECT_EQ(widget(kAwake, kCount).getColor(), COLOR_TYPE::RED);
    // The gain in attack is masked by question marks before the awakening, not given as a number.
    EXPECT_NE(text(kAwake, "bottom_img/attr_bg_img/attack_bg/attack_tx").find("+????"), std::string::npos);
    EXPECT_EQ(text(kAwake, "bottom_img/role_frame_bg_img/name_tx"), "Warden Piece");
    // tap() gives an empty string when the widget took the tap. The button thus stays usable with
    // 12 of 30 pieces, and the refusal comes from the count check behind it.
    ASSERT_EQ(tap(kAwake, "awake_btn"), "");
    EXPECT_EQ(host_.prompts().shownTexts().back(), "Not enough material.");
    EXPECT_EQ(awakenings(), 0u);

    ASSERT_EQ(tap(kAwake, "close_btn"), "");
    host_.advance(0.3);
    holdPieces(30);  // exactly enough
    open(1);
    EXPECT_EQ(widget(kAwake, kCount).getColor(), COLOR_TYPE::GREEN);
    ASSERT_EQ(tap(kAwake, "awake_btn"), "");
    // The request is on record right after the tap, with no time advanced; just the reply needs
    // time.
    EXPECT_EQ(awakenings(), 1u);
}

TEST_F(RoleAwakePanelScreen, AnAwakeningReKeysTheHeroAndOpensTheSkillPopupAfterTheResult) {
    holdPieces(30);
    open(1);
    host_.server().reply("role", "red_role", host::parseJsonText(
        R"({"code": 0, "data": {"awards": [["user", "gold", 10]], "material": {"1001": -30}, "old_rid": 1, "new_rid": 101}})"));
    ASSERT_EQ(tap(kAwake, "awake_btn"), "");
    host_.advance(0.5);
    // Awakening does not add a second hero: the one with id 1 is from now on found under 101, so
    // an id remembered from before the reply is stale.
    EXPECT_FALSE(Role::findById(1)) << "the old id finds no hero";
    ASSERT_TRUE(Role::findById(101));
    EXPECT_EQ(Role::findById(101)->getGodLevel(), 1);
    EXPECT_EQ(PlayerCoreData::getMaterialCount(1001), 0);
    EXPECT_FALSE(present(kAwake));
    // The result first; its closing opens the skill popup, then the hub moves.
    ASSERT_TRUE(present(RoleQualityResultPanel::kScreenName));
    EXPECT_FALSE(present(kSkill));
    host_.advance(3);
    ASSERT_EQ(tap(RoleQualityResultPanel::kScreenName, "backround_bg"), "");
    host_.advance(0.5);
    EXPECT_TRUE(present(kSkill));
    // Comparing the whole list also proves that the message went out once, with the old and the
    // new id.
    EXPECT_EQ(exchanges_, (std::vector<std::string>{R"({"origin_id":1,"target_id":101})"}));
}

TEST_F(RoleAwakePanelScreen, AReplyWithoutTheNewIdAppliesWhatItHasAndKeepsThePopup) {
    // With 40 held, every later tap still passes the check for 30: the replies take the count from
    // 40 to 35 and then to 38.
    holdPieces(40);
    open(1);
    // Material changes are deltas applied with their sign: five spent.
    host_.server().reply("role", "red_role", host::parseJsonText(
        R"({"code": 0, "data": {"awards": [["user", "gold", 10]], "material": {"1001": -5}}})"));
    const std::int64_t gold = PlayerCoreData::getGoldValue();
    ASSERT_EQ(tap(kAwake, "awake_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(PlayerCoreData::getGoldValue(), gold + 10);
    EXPECT_EQ(PlayerCoreData::getMaterialCount(1001), 35);
    // Without both ids there is nothing to re-key, so the hero stays under 1 and the popup stays
    // open, while the gold and the material change are kept.
    EXPECT_TRUE(Role::findById(1));
    EXPECT_TRUE(present(kAwake));
    EXPECT_TRUE(seams::calls().empty());
    EXPECT_EQ(linesHolding("red_role: the reply names no old_rid and new_rid"), 1);
    // A positive amount is given back, not taken.
    host_.server().reply("role", "red_role", host::parseJsonText(R"({"code": 0, "data": {"material": {"1001": 3}}})"));
    ASSERT_EQ(tap(kAwake, "awake_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(PlayerCoreData::getMaterialCount(1001), 38);
    // Given back of a material not held: held from now on; taken of one not held: nothing.
    ASSERT_FALSE(Material::findById(1003));
    host_.server().reply("role", "red_role",
                         host::parseJsonText(R"({"code": 0, "data": {"material": {"1003": 4, "1018": -2}}})"));
    ASSERT_EQ(tap(kAwake, "awake_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(PlayerCoreData::getMaterialCount(1003), 4);
    EXPECT_EQ(PlayerCoreData::getMaterialCount(1018), 0);
    EXPECT_EQ(linesHolding("red_role: material 1018 is not in the store; nothing taken"), 1);
}

TEST_F(RoleAwakePanelScreen, ARefusalShowsItsCode) {
    holdPieces(30);
    open(1);
    host_.server().reply("role", "red_role", host::Json{{"code", 107}, {"desc", "not yet"}});
    ASSERT_EQ(tap(kAwake, "awake_btn"), "");
    host_.advance(0.5);
    ASSERT_TRUE(host_.messageBoxes().top());
    // The box shows the code itself, not the desc text sent along with it.
    EXPECT_EQ(host_.messageBoxes().top()->text, "107");
    EXPECT_TRUE(present(kAwake));
    EXPECT_EQ(PlayerCoreData::getMaterialCount(1001), 30);
}

TEST_F(RoleAwakePanelScreen, AHeroWithoutAnAwakeningRowIsNotSent) {
    // Opening the popup for a hero without a row logs one line and does not fail. The button still
    // takes the tap, but no request follows.
    open(2);
    EXPECT_EQ(linesHolding("awakeConf must be here !"), 1);
    ASSERT_EQ(tap(kAwake, "awake_btn"), "");
    EXPECT_EQ(awakenings(), 0u);
}

TEST_F(RoleAwakePanelScreen, TheSkillPopupShowsTheNeedFirstAndTakesNoStudy) {
    holdPieces(3);
    RoleAwakeStudySkillPanel::show(1);
    host_.advance(0.3);
    // The order is the reverse of the awakening popup: there 12/30 is held and then needed, here
    // 10/3 is needed and then held.
    EXPECT_EQ(text(kSkill, kCount), "10/3");
    EXPECT_EQ(widget(kSkill, kCount).getColor(), COLOR_TYPE::RED);
    EXPECT_FALSE(widget(kSkill, "study_btn").isEnabled());
    EXPECT_NE(tap(kSkill, "study_btn"), "") << "the study button takes no tap";
    EXPECT_TRUE(visible(kSkill, "no_open_skill_img"));
    EXPECT_FALSE(visible(kSkill, "skill_img"));
}

TEST_F(RoleAwakePanelScreen, TheHubsAwakenButtonOpensThePopupByGodLevel) {
    requireModule(RoleBuilding::kModulePath);
    Role::findById(1)->setLevel(60);
    RoleBuilding::show(1, ROLE_SUB_FUNC_NAME::MOREATTR);
    host_.advance(0.5);
    // The hero's level was changed directly on the object, so the hub is told to update before its
    // awaken button is looked for.
    UiMan::sendMessage(UiMan::MSG::ROLEBUILDING_UPDATEALL);
    ASSERT_TRUE(visible("RoleBuildingPanel", "left_img/awake_btn"));
    ASSERT_EQ(tap("RoleBuildingPanel", "left_img/awake_btn"), "");
    host_.advance(0.3);
    EXPECT_TRUE(present(kAwake));
    ASSERT_EQ(tap(kAwake, "close_btn"), "");
    host_.advance(0.3);
    // No update message follows this change, and the same button now leads to the skill popup. The
    // god level is therefore read at the moment of the tap, not when the hub was built.
    Role::findById(1)->setGodLevel(Json(1));
    ASSERT_EQ(tap("RoleBuildingPanel", "left_img/awake_btn"), "");
    host_.advance(0.3);
    EXPECT_TRUE(present(kSkill));
}

}  // namespace
}  // namespace vestrano
