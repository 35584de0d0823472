/*
 * Drives the hero hub against the sample pack and a simulated host. A test opens the hub, taps
 * widgets or sends UiMan messages, then reads widgets, log lines, prompts and recorded requests
 * back. Simulated time moves by `host_.advance`, so a result that comes from an animation, a page
 * move or a server answer is read after an advance. Heroes and player data outlast closing and
 * reopening the hub within a test. The log also keeps its lines, so refreshes after the first
 * opening are counted as a difference from an earlier count.
 */
#include "vestrano/features/heroes/hero_hub_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "host/headless/objects.h"
#include "host/json.h"
#include "host/typed_widget.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/role.h"
#include "vestrano/features/heroes/level_up_screen.h"
#include "vestrano/ui/screen_fixture.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {
namespace role_main_panel_test {

constexpr const char* kHub = "RoleBuildingPanel";
using M = UiMan::MSG;

// The sample pack after its login: the Warden (1, the lead, a hat), the Archer (2, in the
// formation with a three-star god weapon and a weak belt, and a better belt in the bag) and the
// Strategist (3, outside the formation, a hat). The pages go 1, 2, 3.
class RoleBuildingPanelScreen : public testing::ScreenTest {
protected:
    RoleBuildingPanelScreen() : ScreenTest(RoleBuilding::kModulePath) {}
    void SetUp() override {
        ScreenTest::SetUp();
        // What the simulator reads: the catalogue names the pieces' slots and the heroes.
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        // The login data goes in before the entry starts, and the second of simulated time lets
        // the entry run before a test opens the hub.
        host_.login().setLoginData(readPack("server/login.json"));
        host_.login().StartEnteringGame();
        host_.advance(1);
        seams::reset();
    }
    // A `rid` of 0 asks for no hero and lands on the first page. The tab defaults to the attribute
    // tab, which is why tests that name no tab find `more_attr_panel` shown.
    void open(std::int64_t rid = 0, std::string_view tab = ROLE_SUB_FUNC_NAME::MOREATTR) {
        RoleBuilding::show(rid, tab);
        host_.advance(0.5);  // the pager's move reports its page
    }
    std::string left(const std::string& path) { return text(kHub, "left_img/" + path); }
    // `i` counts from 1 as the frames do: 1 is the hat, 2 the weapon, 3 the belt. `slot(3,
    // "mask_ico")` reads `left_img/equip_pl/frame_3_img/mask_ico`.
    host::Widget slot(int i, const std::string& part) {
        return widget(kHub, "left_img/equip_pl/frame_" + std::to_string(i) + "_img/" + part);
    }
    // The index counts from 0, so in the opening order 1, 2, 3 the Archer (hero 2) is on page 1.
    int page() { return host::ui::as<host::ui::PageView>(widget(kHub, "roles_pv")).getCurPageIndex(); }
    host::Widget tab(const char* root) { return widget(kHub, root); }
    std::vector<std::string> calls(const std::string& prefix) {
        std::vector<std::string> out;
        // `rfind` with position 0 can match only at the start of the text, which makes this a
        // prefix test and not a search.
        for (const auto& c : seams::calls())
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }
    std::size_t wearsSent() {
        std::size_t n = 0;
        // The comparison yields 0 or 1, so `n` grows by one for each wear request. Refused
        // requests count too, because the list holds what was sent, not what was answered.
        for (const auto& r : host_.messages().requests()) n += r.module == "role" && r.action == "wear";
        return n;
    }
    void closeHub() {
        // `tap` returns an empty text when the tap went through. A failed assertion here leaves
        // only this helper, not the test that called it, and the helper must return void for
        // ASSERT_EQ to compile.
        ASSERT_EQ(tap(kHub, "close_btn"), "");
        host_.advance(0.5);
    }
};

TEST_F(RoleBuildingPanelScreen, OpensOnTheAskedHeroOrTheFirstPage) {
    open(2);
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(linesHolding("[--RoleBuilding:updateAll--]"), 1) << "the page change refreshes once";
    EXPECT_EQ(left("level_tx"), "10");
    EXPECT_NE(widget(kHub, "left_img/role_name_tx").getText().find("Crimson Archer"), std::string::npos);
    EXPECT_NE(widget(kHub, "left_img/role_name_tx").getText().find("+2"), std::string::npos) << "its strengthening";
    EXPECT_FALSE(visible(kHub, "left_img/exchange_role_btn")) << "the lead heroes cannot be swapped";
    EXPECT_EQ(UiMan::liveSubscriptions() >= 16, true);  // the ten-times pointer is the training tab's own
    closeHub();

    for (std::int64_t rid : {0, 99}) {  // none asked, or one the player does not own
        // The opening on hero 2 has already logged a refresh, so the count is taken anew on each
        // pass and must not move while the first page opens.
        const int before = linesHolding("[--RoleBuilding:updateAll--]");
        open(rid);
        EXPECT_EQ(page(), 0) << rid;
        EXPECT_EQ(left("level_tx"), "12") << rid;
        EXPECT_EQ(linesHolding("[--RoleBuilding:updateAll--]"), before) << "the first page makes no full refresh";
        closeHub();
    }
}

TEST_F(RoleBuildingPanelScreen, SlotsShowWornPiecesPlusSignsRedPointsAndGodStars) {
    struct Case {
        std::int64_t hero;
        int slot;
        // `photo` is the worn piece's picture, `add` the plus sign of an empty slot that the bag
        // can fill, `point` the red point of a worn piece that a heavier one could replace. No row
        // has both `photo` and `add`.
        bool photo, add, point;
        const char* status;  // the status icon of an empty slot, "" when worn
        const char* star;
    } cases[] = {
        {1, 1, true, false, false, "", ""},                     // the hat: no better hat in the bag
        {1, 2, false, true, false, "equip_1.png", ""},          // empty, a weapon waits in the bag
        {1, 4, false, false, false, "equip_2.png", ""},         // empty, nothing for it
        {2, 2, true, false, false, "", "3"},                    // the god weapon, heavier than the bag's
        {2, 3, true, false, true, "", ""},                      // the weakest belt, a heavier one waits
        {3, 1, true, false, false, "", ""},                     // outside the formation: never a point
    };
    for (const Case& c : cases) {
        open(c.hero);
        const std::string where = "hero " + std::to_string(c.hero) + " slot " + std::to_string(c.slot);
        EXPECT_EQ(slot(c.slot, "photo_ico").isVisible(), c.photo) << where;
        EXPECT_EQ(slot(c.slot, "add_btn").isVisible(), c.add) << where;
        EXPECT_EQ(slot(c.slot, "point_ico").isVisible(), c.point) << where;
        // The light must run exactly one action while the point shows and none otherwise, so an
        // animation left running behind a hidden point fails as well.
        EXPECT_EQ(slot(c.slot, "light_ico").getNumberOfRunningActions(), c.point ? 1 : 0) << where;
        // An empty `status` marks a worn slot, whose status icon is then not compared. For the
        // others the file name is looked for inside the texture's path.
        if (*c.status) {
            EXPECT_NE(slot(c.slot, "status_ico").getTexture().find(c.status), std::string::npos) << where;
        }
        EXPECT_EQ(slot(c.slot, "star_tx").getText(), c.star) << where;
        closeHub();
    }
    open(2);
    EXPECT_TRUE(widget(kHub, "equip_pl").getChildByTag(2015).getChildByTag(2)) << "the god weapon's flare";
}

TEST_F(RoleBuildingPanelScreen, TabsAreMadeOnceShownOneAtATimeAndReleasedAtClose) {
    open(1);
    EXPECT_TRUE(tab("more_attr_panel").isVisible());
    EXPECT_FALSE(widget(kHub, "left_img/more_btn").isTouchEnabled()) << "the selected tab's button is pressed";
    ASSERT_EQ(tap(kHub, "left_img/exchange_skill_btn"), "");
    EXPECT_TRUE(tab("role_exchangeskill_panel").isVisible());
    EXPECT_FALSE(tab("more_attr_panel").isVisible()) << "hidden, not released";
    ASSERT_EQ(tap(kHub, "left_img/more_btn"), "");
    EXPECT_TRUE(tab("more_attr_panel").isVisible());

    // The training tab opens at level 14: refused, the shown tab stays.
    ASSERT_EQ(tap(kHub, "left_img/train_btn"), "");
    // `back()` is the latest prompt, so this reads the refusal that the tap on the training tab
    // has just caused.
    EXPECT_EQ(host_.prompts().shownTexts().back(), "This building opens at level 14.");
    EXPECT_TRUE(tab("more_attr_panel").isVisible());

    ASSERT_EQ(tap(kHub, "left_img/strength_btn"), "");
    EXPECT_TRUE(tab("role_strength_panel").isVisible());
    // Tabs not built yet follow the contract and note their calls.
    UiMan::sendMessage(M::ROLEMAIN_SWITCHFUNC, {{"func", "advance"}});
    EXPECT_TRUE(tab("role_advance_panel").isVisible()) << "the advance tab has no open level";
    UiMan::sendMessage(M::ROLEMAIN_SWITCHFUNC, {{"func", "nonsense"}});  // no such tab: nothing changes
    EXPECT_EQ(linesHolding("no tab 'nonsense'"), 1);

    closeHub();
    // The attribute tab was shown twice but is released once: coming back to a tab reuses its
    // panel, and a second one made on return would bring the count to 2. The same holds for each
    // tab opened above.
    EXPECT_EQ(linesHolding("[RoleMoreAttrPanel release]"), 1);
    EXPECT_EQ(linesHolding("[RoleSkillPanel release]"), 1);
    EXPECT_EQ(linesHolding("[RoleAdvancePanel release]"), 1);
    EXPECT_EQ(linesHolding("[RoleStrengthenPanel release]"), 1);
    // Whatever the hub and its tabs subscribed to while open must be gone after the close, or a
    // later message would reach a closed screen.
    EXPECT_EQ(UiMan::liveSubscriptions(), 0u);
}

TEST_F(RoleBuildingPanelScreen, ASlotTapEntersEquipmentModeAndAHeroTabLeavesIt) {
    open(2);
    ASSERT_EQ(tap(kHub, "left_img/equip_pl/frame_3_img"), "");  // the belt with its red point
    EXPECT_TRUE(tab("equip_details_img").isVisible());
    EXPECT_NE(widget(kHub, "equip_details_img/euqip_info_tx").getText().find("Leather Belt"), std::string::npos);
    // This value follows the selected slot: true for the belt, false once the weapon is selected,
    // true again when the belt is tapped a second time.
    EXPECT_TRUE(RoleBuilding::getRedPointVisible());
    EXPECT_TRUE(widget(kHub, "equip_details_img/exchange_btn/new_ico").isVisible()) << "the tab shows the hub's point";
    EXPECT_EQ(widget(kHub, "equip_details_img/exchange_btn/light_ico").getNumberOfRunningActions(), 1);
    // The masks fade, so their opacity is read only after the fade has had time to end: 0 is a
    // clear slot, 255 a fully dimmed one.
    host_.advance(0.3);
    EXPECT_EQ(slot(3, "mask_ico").getOpacity(), 0);
    EXPECT_EQ(slot(1, "mask_ico").getOpacity(), 255) << "the other slots dim";

    // Another slot: the selection moves and every tab hears of it.
    ASSERT_EQ(tap(kHub, "left_img/equip_pl/frame_2_img"), "");
    EXPECT_FALSE(RoleBuilding::getRedPointVisible());
    EXPECT_NE(widget(kHub, "equip_details_img/euqip_info_tx").getText().find("Moon Blade"), std::string::npos);
    EXPECT_FALSE(widget(kHub, "equip_details_img/exchange_btn/new_ico").isVisible());
    // From level 40 the reminder stays hidden whatever the hub shows.
    PlayerCoreData::setPlayerLevel(40);
    ASSERT_EQ(tap(kHub, "left_img/equip_pl/frame_3_img"), "");
    // The hub's own value stays true while the tab's icon is hidden, which shows that the level
    // limit acts in the tab and leaves the hub's red point alone.
    EXPECT_TRUE(RoleBuilding::getRedPointVisible());
    EXPECT_FALSE(widget(kHub, "equip_details_img/exchange_btn/new_ico").isVisible());
    PlayerCoreData::setPlayerLevel(12);
    // An empty slot opens the picker and is selected behind it.
    ASSERT_EQ(tap(kHub, "left_img/equip_pl/frame_4_img"), "");
    EXPECT_TRUE(present("EquipSelectPanel"));
    ASSERT_EQ(tap("EquipSelectPanel", "close_btn"), "");
    host_.advance(0.5);

    UiMan::sendMessage(M::ROLEBUILDING_GOBACK);
    ASSERT_EQ(tap(kHub, "left_img/more_btn"), "");
    host_.advance(0.3);
    EXPECT_EQ(slot(1, "mask_ico").getOpacity(), 0) << "hero mode lifts every mask";
    EXPECT_TRUE(tab("more_attr_panel").isVisible());
}

TEST_F(RoleBuildingPanelScreen, TheRefreshMessageAsATable) {
    struct Case {
        Json param;
        int refreshes;  // full refreshes at once
        bool roll;
    } cases[] = {
        {Json(), 1, false},
        {Json{{"isDirty", true}, {"forceUpdate", true}}, 1, true},
        {Json{{"isDirty", true}}, 0, false},
        {Json{{"forceUpdate", true}}, 0, false},
    };
    open(1);
    // The rows share one open hub, so their order counts: the third leaves a refresh pending for
    // the next show, and the fourth follows it without setting off a refresh at once.
    for (const Case& c : cases) {
        const int before = linesHolding("[--RoleBuilding:updateAll--]");
        UiMan::sendMessage(M::ROLEBUILDING_UPDATEALL, c.param);
        EXPECT_EQ(linesHolding("[--RoleBuilding:updateAll--]") - before, c.refreshes) << c.param.dump();
        EXPECT_EQ(widget(kHub, "left_img/fight_force_tx").getNumberOfRunningActions() > 0, c.roll) << c.param.dump();
        // Lets the rolling number finish. Otherwise the row after the roll would still find an
        // action running on the force text and fail.
        host_.advance(1.5);
    }
}

TEST_F(RoleBuildingPanelScreen, ExchangesRelabelThePagesInFightForceOrder) {
    open(1);
    // The pages opened with hero 1 first. After the exchange they follow fight force, so the
    // Warden is found one page further on although it is the target itself.
    UiMan::sendMessage(M::ROLEBUILDING_EXCHANGEROLE, {{"origin_id", 1}, {"target_id", 1}});
    host_.advance(0.5);
    // The Archer's god weapon makes it the strongest: it takes the first page.
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(left("level_tx"), "12");
    // Without a `target_id` the pager goes to the first page, which now holds the Archer at level
    // 10.
    UiMan::sendMessage(M::ROLEBUILDING_EXCHANGEROLE, {{"rid", 0}});
    host_.advance(0.5);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(left("level_tx"), "10");

    // A hero fielded while the hub is open: the pager is built again, never read past.
    host::headless::Fixture(host_.objectStore()).hero(18, "Crimson Archer", {}, 10, 30);
    // The hero was put straight into the object store, so the change of roster is announced by
    // hand before the message asks for hero 18.
    Role::heroesChanged();
    UiMan::sendMessage(M::ROLEBUILDING_EXCHANGEROLE, {{"origin_id", 0}, {"target_id", 18}});
    host_.advance(0.5);
    // Three sample heroes and the new one make 4 pages. Level 30 belongs to the new hero, so the
    // level text below proves that the pager stopped on it.
    EXPECT_EQ(host::ui::as<host::ui::PageView>(widget(kHub, "roles_pv")).getPages().size(), 4u);
    EXPECT_EQ(left("level_tx"), "30");
    EXPECT_EQ(host_.trap().errorCount(), 0);
}

TEST_F(RoleBuildingPanelScreen, TheSkillTabChoosesAnOpenSkill) {
    // The two answers are used in the order given: the first wear is refused with "busy", the
    // second succeeds.
    host_.server().fail("role", "wear", 4, "busy");
    host_.server().reply("role", "wear", {{"code", 0}, {"data", Json::object()}});
    open(1, ROLE_SUB_FUNC_NAME::EXCHANGESKILL);
    // `i` is the place on the tab, not the skill's id: place 2 holds skill 3.
    const auto mark = [this](int i) {
        return widget(kHub, "skill_img/skill_" + std::to_string(i) + "_bg/select_skill_ico").isVisible();
    };
    EXPECT_TRUE(mark(1));
    EXPECT_EQ(text(kHub, "skill_img/skill_3_bg/skill_desc_tx"), "Opens at hero level 20");
    EXPECT_NE(tap(kHub, "skill_img/skill_3_bg"), "") << "a locked skill takes no taps";
    EXPECT_NE(tap(kHub, "skill_img/skill_4_bg"), "") << "nor does the awakening skill";
    ASSERT_EQ(tap(kHub, "skill_img/skill_1_bg"), "");
    EXPECT_EQ(wearsSent(), 0u) << "the active skill is chosen already";

    ASSERT_EQ(tap(kHub, "skill_img/skill_2_bg"), "");  // skill 3, open at level 10
    host_.advance(0.5);
    EXPECT_EQ(linesHolding("request error : busy"), 1);
    EXPECT_TRUE(mark(1)) << "a refused wear keeps the old skill";
    ASSERT_EQ(tap(kHub, "skill_img/skill_2_bg"), "");
    // The request carries the skill's id 3, not its place 2. It is recorded at the tap, while the
    // hero's active skill is checked after the advance that delivers the answer.
    EXPECT_EQ(host_.messages().requests().back().args, (Json{{"rid", 1}, {"isskill", 1}, {"id", 3}}));
    host_.advance(0.5);
    EXPECT_EQ(Role::findById(1)->getCurrActiveSkill(), 3);
    EXPECT_TRUE(mark(2));
    EXPECT_FALSE(mark(1));
}

TEST_F(RoleBuildingPanelScreen, TheAttributeTabShowsGodBonusesOnlyForGodEquipment) {
    open(1);
    // A widget that was not found converts to false, so this checks that the god text does not
    // exist at all, not merely that it is hidden.
    EXPECT_FALSE(widget(kHub, "attr_sv/god_attr_tx")) << "the Warden wears no god equipment";
    EXPECT_EQ(text(kHub, "attr_sv/miss_ex_tx").rfind(" (dodge ", 0), 0u);
    ASSERT_EQ(tap(kHub, "roles_pv"), "");  // taps on the pager change nothing
    host::ui::as<host::ui::PageView>(widget(kHub, "roles_pv")).scrollToPage(1);
    host_.advance(0.5);
    // 0.02 and 0.01 per star on three stars at strengthening 2: x (3 + 2).
    const std::string god = widget(kHub, "attr_sv/god_attr_tx").getText();
    // 0.02 x 5 x 100 gives 10 and 0.01 x 5 x 100 gives 5, both shown as percentages because the
    // base values are shares.
    EXPECT_NE(god.find("Critical damage +10%"), std::string::npos) << god;
    EXPECT_NE(god.find("Force +5%"), std::string::npos) << god;
    EXPECT_NE(text(kHub, "attr_sv/critdamage_ex_tx").find("dmg 160%"), std::string::npos)
        << "1.5 + 0.1 of the god weapon";
}

TEST_F(RoleBuildingPanelScreen, ButtonsOpenTheirNeighboursAndTheCampaignClosesTheHub) {
    open(2);
    ASSERT_EQ(tap(kHub, "left_img/suit_btn"), "");
    EXPECT_EQ(host_.prompts().shownTexts().back(), "Opens at level 30.") << "sets open at level 30";
    ASSERT_EQ(tap(kHub, "left_img/exp_bar_bg/up_btn"), "");
    ASSERT_TRUE(present(RoleUpdatePanel::kScreenName)) << "the level-up popup opens on the hero shown";
    // The answer has to be in place before the card is tapped, since that tap sends the request.
    host_.server().reply("inventory", "use", host::parseJsonText(R"({"code": 0, "data": {"level": 10, "xp": 4200}})"));
    ASSERT_EQ(tap(RoleUpdatePanel::kScreenName, "role_update_img/exp_bg_img/card_1_btn"), "");
    host_.advance(1);
    EXPECT_EQ(Role::findById(2)->getExp(), 4200);
    // Counted after the feeding, so the one refresh expected below can come only from closing the
    // popup.
    const int before = linesHolding("[--RoleBuilding:updateAll--]");
    ASSERT_EQ(tap(RoleUpdatePanel::kScreenName, "role_update_img/close_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(linesHolding("[--RoleBuilding:updateAll--]"), before + 1) << "a popup that fed redraws the hub at its close";
    UiMan::sendMessage(M::FORCE_OPEN_DUPLICATE);
    host_.advance(0.5);
    EXPECT_FALSE(present(kHub));
    EXPECT_EQ(host_.trap().errorCount(), 0);
}

// The bar's share is held within 0..100 whatever the hero's experience says.
TEST_F(RoleBuildingPanelScreen, TheExperienceBarStaysWithinItsBox) {
    struct Case {
        const char* what;
        std::int64_t level, exp;
        const char* text;
        double percent;
    };
    // Level 10 runs from 3200 (the end of level 9) to 4050.
    const Case cases[] = {
        {"below the level's start", 10, 3000, "0.0%", 0},
        {"half way", 10, 3625, "50.0%", 50},
        {"exactly full", 10, 4050, "100.0%", 100},
        {"past the level's end", 10, 4100, "100.0%", 100},
        {"a level without a span", 1, 30, "0.0%", 0},
    };
    // The share is the experience gained within the level over the level's span. Half way is (3625
    // - 3200) / (4050 - 3200) = 425 / 850, or 50%. 3000 would give a negative share and is held at
    // 0; 4100 would give 900 / 850 and is held at 100. A level without a span shows 0 instead of
    // dividing by it.
    for (const Case& c : cases) {
        const Role hero = *Role::findById(2);
        // Level and experience are written through the role before the hub opens, because the
        // opening draws the bar from them. Each row sets both, so nothing carries over from the
        // row before.
        hero.setLevel(c.level);
        hero.setExp(c.exp);
        open(2);
        EXPECT_EQ(left("exp_bar_bg/exp_per_tx"), c.text) << c.what;
        EXPECT_DOUBLE_EQ(host::ui::as<host::ui::LoadingBar>(widget(kHub, "left_img/exp_bar_bg/exp_bar")).getPercent(), c.percent)
            << c.what;
        closeHub();
    }
}

}  // namespace
}  // namespace vestrano
