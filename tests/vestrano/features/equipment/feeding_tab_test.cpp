/*
 * Tests the tab that feeds spare god items to another god item, from choosing the food to applying
 * the server's reply. Auto-select or the picker fills six slots, and the number filled sets the
 * gold cost and enables the feed button. Nothing is eaten or paid on the tap: the food, star,
 * experience and gold change when a success reply arrives on a later clock advance. The bar's
 * percentage and the auto-select are also tested as plain functions.
 */
#include "vestrano/features/equipment/feeding_tab.h"

#include <gtest/gtest.h>

#include "equip_tab_fixture.h"
#include "vestrano/state/role.h"
#include "vestrano/features/equipment/equipment_picker.h"
#include "vestrano/features/equipment/picker_row_pool.h"

namespace vestrano {
namespace equip_god_swallow_panel_test {

using M = UiMan::MSG;
constexpr const char* kGoldPrompt = "vip-prompt-tips-vst";

// The fed item is the Archer's three-star god Moon Blade 503 (2000 gold per item eaten); the
// bag gets spare god items 701.. of rising fight force: Iron Helms (120), Leather Belts (150),
// Bronze Swords (260).
class EquipGodSwallowTab : public testing::EquipTabTest {
protected:
    EquipGodSwallowTab() : EquipTabTest(EquipGodSwallowPanel::kModulePath) {}
    // Adds the bag message to what heard_ records, by name alone, so it appears in the expected
    // lists without any JSON.
    void SetUp() override {
        EquipTabTest::SetUp();
        UiMan::registerMessage(M::UPDATE_EQUIP_BAG, spy_, [this](const std::string& name, const Json&) {
            heard_.push_back(name);
        });
    }
    void open(std::int64_t eid = 503, std::int64_t rid = 2) { make(EquipGodSwallowPanel::create, eid, rid); }
    // These items share one god and one star, so only the table row separates their fight force: 1
    // is the helm, 2 the sword, 5 the belt. Owner 0 is an item nobody wears.
    void putGod(std::int64_t id, std::int64_t table, std::int64_t owner = 0) {
        host::headless::EquipState piece;
        piece.id = id;
        piece.tableId = table;
        piece.godId = 2;
        piece.godStar = 1;
        piece.owner = owner;
        host_.objectStore().putEquip(piece);
    }
    // Ten spare god items, weakest last in id order: 701-703 swords, 704-707 belts, 708-710 helms.
    void putTen() {
        // Strength falls as the ids rise, so a selection ordered by id alone would start at 701
        // and fail.
        for (std::int64_t id = 701; id <= 710; ++id) putGod(id, id <= 703 ? 2 : id <= 707 ? 5 : 1);
    }
    std::string slotPhoto(int i) { return part("equip_frame_" + std::to_string(i) + "/photo_ico").getTexture(); }
    // A failed ASSERT here returns from this helper only; the test that called it runs on.
    void autoSelect() { ASSERT_EQ(tapPart("auto_select_btn"), ""); }
    bool owned(std::int64_t id) { return Equip::findById(id).has_value(); }
};

TEST_F(EquipGodSwallowTab, TheTabShowsADefaultTextForNoItemAndForAPlainItem) {
    // 0 and 999 have no item behind them and get the first text; 504 is an item without a god and
    // gets the second. In each row exactly one of the three parts is visible.
    struct Case {
        std::int64_t eid;
        bool one, two, info;
    } cases[] = {{0, true, false, false}, {999, true, false, false}, {504, false, true, false}, {503, false, false, true}};
    open();
    for (const Case& c : cases) {
        screen_->tab->updateByRoleId(2, c.eid);
        EXPECT_EQ(part("default_one_ta").isVisible(), c.one) << c.eid;
        EXPECT_EQ(part("default_two_ta").isVisible(), c.two) << c.eid;
        EXPECT_EQ(part("info_bg_img").isVisible(), c.info) << c.eid;
    }
}

TEST_F(EquipGodSwallowTab, TheGodStatsTakeTheHeroBonusAndTheStarsAndExperienceShow) {
    piece(503).setCurGodExp(120);
    piece(503).setUpGodExp(500);
    open(503, 0);
    // Row 1: critical damage 0.02 and force 0.01, taken 3 times without a hero.
    std::string attr = part("attr_tx").getText();
    EXPECT_NE(attr.find("Critical damage +6%"), std::string::npos) << attr;
    EXPECT_NE(attr.find("Force +3%"), std::string::npos) << attr;
    EXPECT_EQ(part("god_exp_tx").getText(), " EXP：120/500");
    EXPECT_EQ(part("god_exp_bar_bg/god_exp_bar").getPercent(), 24);
    EXPECT_EQ(part("level_star3_img").getTexture(), "uires/ui_3rd/common/image/star_1.png");
    EXPECT_EQ(part("level_star4_img").getTexture(), "uires/ui_3rd/common/image/star_2.png");
    EXPECT_EQ(part("equip_frame_img/level_tx").getText(), "Lv20");
    EXPECT_TRUE(part("equip_frame_img/photo_ico").getChildByTag(2015));
    // The Archer strengthened to 5: the bonus is held to the star, n = 3 + 3.
    Role::findById(2)->setStrengthLevel(5);
    // The item is now drawn for hero 2 instead of for no hero, so the multiplier goes from 3 to 3
    // + min(5, 3) = 6, and 6 x 0.02 gives the 12%.
    screen_->tab->updateByRoleId(2, 503);
    attr = part("attr_tx").getText();
    EXPECT_NE(attr.find("Critical damage +12%"), std::string::npos) << attr;
}

TEST_F(EquipGodSwallowTab, TheExperienceBarStaysWithinItsEnds) {
    // The percentage is cut, not rounded: 199 of 200 is 99.5 and gives 99, so the bar is not full
    // too early. 150 of 100 is held at 100, and -5 at 0. With a need of zero or less there is no
    // ratio to take, and the flag decides: 100 at the top star, otherwise 0.
    struct Case {
        std::int64_t current, needed;
        bool top;
        double percent;
    } cases[] = {{50, 100, false, 50}, {199, 200, false, 99}, {150, 100, false, 100}, {-5, 100, false, 0},
                 {0, 0, true, 100},    {0, 0, false, 0},      {10, -3, false, 0},    {10, -3, true, 100}};
    for (const Case& c : cases)
        EXPECT_EQ(godExpPercent(c.current, c.needed, c.top), c.percent) << c.current << "/" << c.needed;
    // At the top star (five rows) the bar is full and the text says so in red.
    piece(503).setGodStar(5);
    // A need of 0 gives an empty bar below the top star, so the full bar can only come from the
    // star.
    piece(503).setUpGodExp(0);
    open();
    EXPECT_EQ(part("god_exp_bar_bg/god_exp_bar").getPercent(), 100);
    EXPECT_NE(part("god_exp_tx").getText().find("Already at the highest level"), std::string::npos);
}

// Candidates are taken from weakest to strongest, equal ones by rising id: 708, 709, 710, 704 and
// on. Ids already chosen keep their places, and a 0 is a free slot. So {701, 0, 702} takes 708
// into slot 2, then 709, 710 and 704 into slots 4 to 6.
TEST_F(EquipGodSwallowTab, TheAutoSelectFillsOnlyFreeSlotsWithTheWeakestSpareGodItems) {
    putTen();
    putGod(720, 1, 1);  // worn by the Warden: never offered
    // Three chosen by hand, then the auto-select: 708-710 (helms) are the weakest not chosen.
    EXPECT_EQ(autoSelectGodFood(503, {701, 704, 705}),
              (std::vector<std::int64_t>{701, 704, 705, 708, 709, 710}));
    // A free place in the middle is filled first; slots past six are never made.
    EXPECT_EQ(autoSelectGodFood(503, {701, 0, 702}), (std::vector<std::int64_t>{701, 708, 702, 709, 710, 704}));
    // Every candidate chosen already: nothing changes.
    const std::vector<std::int64_t> full{701, 702, 703, 704, 705, 706};
    // A full selection is not exchanged for a cheaper one: the weaker helms 708 to 710 stay out.
    EXPECT_EQ(autoSelectGodFood(503, full), full);
    // The fed item itself is never offered, whatever its slot: all weapons and belts go.
    EXPECT_EQ(autoSelectGodFood(708, {}), (std::vector<std::int64_t>{709, 710, 704, 705, 706, 707}));
}

TEST_F(EquipGodSwallowTab, TheGoldLineFollowsTheChosenCountAndThePlayersGold) {
    open();
    EXPECT_EQ(part("condition_tx").getText(), "") << "nothing chosen";
    EXPECT_FALSE(part("swallow_btn").isEnabled());
    autoSelect();
    EXPECT_EQ(host_.prompts().shownTexts().back(), "No spare god equipment to feed");
    EXPECT_EQ(slotPhoto(1), "uires/ui_3rd/common/image/click_select.png");
    for (std::int64_t id : {701, 702, 703}) putGod(id, 1);
    // Three items at 2000 each cost 6000. Having exactly that stays white; one gold less turns the
    // line red.
    for (const auto& [gold, colour] : {std::pair{6000, host::Color{255, 255, 255}}, {5999, host::Color{230, 45, 40}}}) {
        setGold(gold);
        screen_->tab->updateByRoleId(2, 503);
        autoSelect();
        EXPECT_EQ(part("condition_tx").getText(), "Cost: 6000 gold (you have " + std::to_string(gold) + ")");
        EXPECT_EQ(part("condition_tx").getColor(), colour);
        // Being short of gold does not disable the button; the shortage is dealt with on the tap.
        EXPECT_TRUE(part("swallow_btn").isEnabled());
        EXPECT_EQ(slotPhoto(3), "uires/ui_3rd/icon/equip/helm_1.png");
        EXPECT_TRUE(part("equip_frame_3/photo_ico").getChildByTag(2015));
        EXPECT_EQ(slotPhoto(4), "uires/ui_3rd/common/image/click_select.png");
    }
    // Short of gold: the shortage prompt, nothing sent.
    ASSERT_EQ(tapPart("swallow_btn"), "");
    // The loop ended on 5999 gold, so the tap above was one short of the cost.
    host_.advance(0.5);
    EXPECT_TRUE(present(kGoldPrompt));
    EXPECT_EQ(sent("equip", "god_eat"), 0u);
    ASSERT_EQ(tap(kGoldPrompt, "cancel_btn"), "");
    host_.advance(0.5);
}

TEST_F(EquipGodSwallowTab, AFedItemAtTheTopStarRefusesToFeed) {
    putTen();
    // Food and gold are plentiful in this test, so the refusal can only come from the star.
    piece(503).setGodStar(5);
    setGold(100000);
    open();
    autoSelect();
    ASSERT_EQ(tapPart("swallow_btn"), "");
    EXPECT_EQ(host_.prompts().shownTexts().back(), "This god equipment has reached its highest star");
    EXPECT_EQ(sent("equip", "god_eat"), 0u);
}

TEST_F(EquipGodSwallowTab, AFeedEatsTheChosenRaisesTheStarAndTellsTheContainers) {
    putTen();
    setGold(100000);
    open();
    autoSelect();
    // The gold is paid through the reply's awards: -12000 is six items at 2000, which takes 100000
    // down to 88000.
    answer("equip", "god_eat",
           R"({"code": 0, "data": {"star": 4, "now_exp": 30, "up_exp": 900, "awards": [["gem", 1, 2], ["user", "gold", -12000]]}})");
    ASSERT_EQ(tapPart("swallow_btn"), "");
    ASSERT_EQ(tapPart("swallow_btn"), "");
    ASSERT_EQ(sent("equip", "god_eat"), 1u) << "one feed in flight";
    EXPECT_EQ(host_.messages().last("equip", "god_eat")->args,
              (Json{{"eid", 503}, {"member", {{"1", 708}, {"2", 709}, {"3", 710}, {"4", 704}, {"5", 705}, {"6", 706}}}}));
    EXPECT_TRUE(owned(708)) << "nothing leaves before the reply";
    host_.advance(0.5);
    for (std::int64_t id : {704, 705, 706, 708, 709, 710}) EXPECT_FALSE(owned(id)) << id;
    EXPECT_TRUE(owned(707));
    EXPECT_EQ(piece(503).getGodStar(), 4);
    EXPECT_EQ(piece(503).getCurGodExp(), 30);
    EXPECT_EQ(piece(503).getUpGodExp(), 900);
    EXPECT_EQ(PlayerCoreData::getGoldValue(), 88000);
    const auto shown = host_.prompts().shownTexts();
    // Guards the index below: with fewer than two prompts, size() - 2 would wrap around or point
    // outside the list.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2], "Fed: the god equipment grew");
    EXPECT_EQ(shown.back(), "Gained 2 x Ruby");
    EXPECT_EQ(heard_, (std::vector<std::string>{"updateEquipBag",
                                                R"(roleBuildingEvent_updateAll {"forceUpdate":true,"isDirty":true})"}));
    // The container retargeted the tab: the next drawing shows empty slots and the new star.
    EXPECT_EQ(slotPhoto(1), "uires/ui_3rd/common/image/click_select.png");
    EXPECT_EQ(part("level_star4_img").getTexture(), "uires/ui_3rd/common/image/star_1.png");
}

TEST_F(EquipGodSwallowTab, ARefusedFeedKeepsAllSixAndFieldsThatAreNotNumbersAreSkipped) {
    putTen();
    setGold(100000);
    piece(503).setCurGodExp(7);
    open();
    autoSelect();
    answer("equip", "god_eat", R"({"code": 5, "desc": "no"})");
    ASSERT_EQ(tapPart("swallow_btn"), "");
    host_.advance(0.5);
    for (std::int64_t id : {704, 705, 706, 708, 709, 710}) EXPECT_TRUE(owned(id)) << id;
    EXPECT_EQ(slotPhoto(6), "uires/ui_3rd/icon/equip/belt_5.png") << "the selection stays";
    EXPECT_TRUE(heard_.empty());
    // A reply whose star is not a number and which leaves out now_exp: only up_exp applies.
    answer("equip", "god_eat", R"({"code": 0, "data": {"star": "four", "up_exp": 900}})");
    // Nothing is chosen again before this tap, so it can feed only if the refusal kept the slots
    // and let the button send again.
    ASSERT_EQ(tapPart("swallow_btn"), "");
    host_.advance(0.5);
    // A bad field does not undo the feed: the food is gone, and the other fields are applied or
    // left on their own.
    EXPECT_FALSE(owned(704));
    EXPECT_EQ(piece(503).getGodStar(), 3);
    EXPECT_EQ(piece(503).getCurGodExp(), 7);
    EXPECT_EQ(piece(503).getUpGodExp(), 900);
    EXPECT_TRUE(logged("god_eat: star \"four\" is not a whole number; skipped"));
}

TEST_F(EquipGodSwallowTab, ALateFeedAppliesTheServersChangesAndDrawsNothing) {
    putTen();
    setGold(100000);
    open();
    autoSelect();
    answer("equip", "god_eat", R"({"code": 0, "data": {"star": 4}})");
    ASSERT_EQ(tapPart("swallow_btn"), "");
    screen_->drop();
    EXPECT_TRUE(logged("[EquipGodSwallowPanel release]"));
    host_.advance(0.5);
    EXPECT_FALSE(owned(708));
    EXPECT_EQ(piece(503).getGodStar(), 4);
    // The items and the star follow the server, but a tab that is gone sends no broadcast and
    // shows no success prompt.
    EXPECT_TRUE(heard_.empty());
    for (const std::string& line : host_.prompts().shownTexts()) EXPECT_NE(line, "Fed: the god equipment grew");
}

TEST_F(EquipGodSwallowTab, ThePickerChoosesByHandAndHandsTheTicksBack) {
    putTen();
    open();
    // Slot 4 is tapped, yet the ticked items end up in slots 1 and 2: the picker hands back a
    // whole selection, not one item for the tapped slot.
    ASSERT_EQ(tapPart("equip_frame_4"), "");
    host_.advance(0.1);
    ASSERT_TRUE(present(EquipSelectPanel::kScreenName));
    for (std::int64_t id : {703, 707})
        ASSERT_EQ(host_.touch().tap(SelectItemPool::instance().rowOf(id).getChildByName("check_bg_ico")), "");
    // Closing the picker by its background confirms the ticks; there is no separate step in
    // between.
    ASSERT_EQ(tap(EquipSelectPanel::kScreenName, "select_bg_img"), "");
    host_.advance(0.5);
    EXPECT_EQ(slotPhoto(1), "uires/ui_3rd/icon/equip/sword_2.png");
    EXPECT_EQ(slotPhoto(2), "uires/ui_3rd/icon/equip/belt_5.png");
    EXPECT_EQ(slotPhoto(3), "uires/ui_3rd/common/image/click_select.png");
    // rfind from position 0 is a prefix test: two items cost 4000, and the gold the player has is
    // left unchecked.
    EXPECT_EQ(part("condition_tx").getText().rfind("Cost: 4000 gold", 0), 0u) << part("condition_tx").getText();
}

}  // namespace equip_god_swallow_panel_test
}  // namespace vestrano
