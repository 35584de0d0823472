/*
 * Tests the equipment picker in its three uses: wearing a piece, choosing pieces to feed and
 * choosing one to inherit from. A case opens it for a hero and a slot, taps rows that belong to
 * the shared SelectItemPool, and checks the request or callback that follows and the messages
 * heard. The pool outlives each opening, so rows have to return detached and restored. A wear's
 * answer is scripted before the row is tapped, and changes reach the store only once the clock has
 * moved.
 */
#include "vestrano/features/equipment/equipment_picker.h"

#include <gtest/gtest.h>

#include "equip_fixture.h"
#include "host/typed_widget.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/features/equipment/equip_commands.h"
#include "vestrano/state/role.h"
#include "vestrano/features/heroes/hero_hub_rules.h"
#include "vestrano/features/heroes/hero_hub_screen.h"

namespace vestrano {
namespace equip_select_panel_test {

using M = UiMan::MSG;

class EquipSelectPanelScreen : public testing::EquipPickerTest {};

TEST_F(EquipSelectPanelScreen, ListsTheSlotsPiecesInOrderFromThePoolBuildingEachRowOnce) {
    EXPECT_EQ(host_.layouts().made(SelectItemPool::kRowLayout), 0) << "the login builds no row";
    open(1, "weapon");
    // Four rows for 601, 502, 602 and 603. The staff 604, which this hero may not wear, and the
    // Moon Blade 503 worn by the Archer are not listed.
    const int made = host_.layouts().made(SelectItemPool::kRowLayout);
    EXPECT_EQ(made, 4) << "the first opening builds the rows it lists";
    ASSERT_TRUE(present(kPicker));
    // The heaviest first; equal pieces by id; the one above the player's level last.
    EXPECT_EQ(shownIds(), (std::vector<std::int64_t>{601, 502, 602, 603}));
    EXPECT_EQ(widget(kPicker, "equip_sv").getSize().height, 510) << "no current piece: the list keeps its size";
    EXPECT_TRUE(row(601).getChildByName("select_btn").isVisible());
    EXPECT_FALSE(row(603).getChildByName("select_btn").isVisible());
    EXPECT_EQ(row(603).getChildByName("wear_tx").getText(), "Wearable at level 30");

    ASSERT_EQ(tap(kPicker, "close_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kPicker));
    // Rows survive the closing, so the count of layouts built must still be 4.
    EXPECT_EQ(host_.layouts().made(SelectItemPool::kRowLayout), made) << "opening and closing built nothing";
    for (std::int64_t id : {601, 502, 602, 603}) {
        EXPECT_TRUE(row(id).alive()) << id;
        EXPECT_FALSE(row(id).getParent()) << "detached, kept by the pool: " << id;
    }
    open(1, "weapon");
    EXPECT_EQ(shownIds(), (std::vector<std::int64_t>{601, 502, 602, 603})) << "the same rows again";
    EXPECT_TRUE(linesHolding("[ EquipSelectPanel release ]") >= 1);
}

TEST_F(EquipSelectPanelScreen, AWearGoesOnceAndMovesThePieceAndItsGems) {
    open(1, "weapon");
    // A gem is set in hole 1 beforehand because the reply does not mention that hole, which shows
    // whether unmentioned holes are left alone.
    piece(601).setGemIdByPos(1, 301);
    // Only hole 2 with gem 101 is usable. Hole 9 does not exist, "x" is no hole number and "gem"
    // is no gem id, which makes the three skipped entries logged.
    answer(R"({"new_gems": {"2": 101, "9": 102, "x": 103, "3": "gem"}})");
    tapRow(601);
    // The tap lands while the first request is out but sends nothing, so the last wear is still
    // that of 601.
    tapRow(502);  // one wear in flight
    EXPECT_EQ(wears(), 1u);
    EXPECT_EQ(lastWear(), (Json{{"rid", 1}, {"id", 601}}));
    host_.advance(0.5);
    EXPECT_EQ(Role::findById(1)->getEquipIdByType("weapon"), 601);
    EXPECT_EQ(piece(601).getOwnerId(), 1);
    EXPECT_EQ(piece(601).getGemIdByPos(2), 101);
    EXPECT_EQ(piece(601).getGemIdByPos(1), 301) << "holes the reply leaves out keep their gems";
    EXPECT_EQ(linesHolding("is not a hole and a gem id; skipped"), 3);
    EXPECT_FALSE(present(kPicker));
    EXPECT_EQ(heard_, (std::vector<std::string>{"roleBuildingEvent_updateAll", "update_RoleListItem", "wear_equip"}));
    EXPECT_EQ(host_.sound().played("sound").back(), "E_EQUIP_EFFECT");
}

TEST_F(EquipSelectPanelScreen, AFailedWearChangesNothingAndFreesTheButton) {
    open(1, "weapon");
    // An error reply must leave the slot, the owner and the open picker as they were, and send no
    // messages.
    host_.server().fail("role", "wear", 3, "not yours");
    tapRow(601);
    host_.advance(0.5);
    EXPECT_EQ(Role::findById(1)->getEquipIdByType("weapon"), 0);
    EXPECT_EQ(piece(601).getOwnerId(), 0);
    EXPECT_TRUE(present(kPicker));
    EXPECT_TRUE(heard_.empty());
    answer("{}");
    tapRow(601);
    // The second request is the proof that the failure freed the button.
    EXPECT_EQ(wears(), 2u);
    // Lets the second wear finish before the test ends.
    host_.advance(0.5);
}

TEST_F(EquipSelectPanelScreen, AReplyAfterTheCloseOrForAHeroGoneStillApplies) {
    open(1, "weapon");
    answer("{}");
    tapRow(601);
    // The picker goes away while the wear is still out, so its answer finds no screen.
    UiMan::hide(host_.windows().findShown(kPicker));
    host_.advance(0.5);
    EXPECT_EQ(piece(601).getOwnerId(), 1) << "the server has done it";
    EXPECT_TRUE(heard_.empty()) << "and nothing is drawn";

    // The hero leaves before the reply: the awards count, the hub redraws from the store.
    open(1, "weapon");
    answer(R"({"awards": [["user", "gold", 5]]})");
    tapRow(502);
    // The hero is removed between the request and its reply. The gold is read after this, so the
    // difference of 5 can only come from the reply.
    host_.objectStore().DeleteVXObject(1, host::OBJECT_TYPE_ROLE);
    const std::int64_t gold = PlayerCoreData::getGoldValue();
    host_.advance(0.5);
    EXPECT_EQ(PlayerCoreData::getGoldValue(), gold + 5);
    EXPECT_EQ(linesHolding("not find roleObj 1"), 1);
    EXPECT_FALSE(present(kPicker));
    // The first half left heard_ empty, so this is the one message of the second half. The hero's
    // own update and the wear message are missing because there is no hero to draw.
    EXPECT_EQ(heard_, std::vector<std::string>{"roleBuildingEvent_updateAll"});
}

TEST_F(EquipSelectPanelScreen, OverAWornGodPieceAPlainPieceGoesToTheInheritPrompt) {
    // Naming 503 as the current piece puts its row at the head of the picker and takes it out of
    // the list below.
    open(2, "weapon", 503);
    const double current = row(503).getSize().height;
    EXPECT_EQ(current, 170) << "three god lines";
    EXPECT_TRUE(row(503).getChildByName("cur_flag_img").isVisible());
    EXPECT_FALSE(row(503).getChildByName("own_tx").isVisible());
    // The list gives way to the current piece's row and a gap of 5: 510 - 170 - 5 = 335.
    EXPECT_EQ(widget(kPicker, "equip_sv").getSize().height, 510 - current - 5);
    EXPECT_EQ(shownIds(), (std::vector<std::int64_t>{601, 502, 602, 603}));

    struct Case {
        std::int64_t chosen;
        const char* price;  // the Bronze Sword is below the Moon Blade: the floor; the Saber above it
    } cases[] = {{502, "10000"}, {601, "30000"}};
    // Closing the prompt leaves the picker open, so each round can tap the next row straight away.
    for (const Case& c : cases) {
        tapRow(c.chosen);
        host_.advance(0.1);
        // Choosing the piece only opens the prompt; nothing goes to the server yet.
        EXPECT_EQ(wears(), 0u) << c.chosen;
        ASSERT_TRUE(present(kPrompt)) << c.chosen;
        EXPECT_EQ(text(kPrompt, "cost_label"), c.price);
        ASSERT_EQ(tap(kPrompt, "close_btn"), "");
        host_.advance(0.5);
    }
    // Both god pieces: a plain wear.
    host_.objectStore().equip(601)->SetGodID(2);
    // The Saber now has a god of its own, so nothing would be lost by a swap, and the tap sends
    // the wear without a prompt.
    answer("{}");
    tapRow(601);
    EXPECT_EQ(wears(), 1u);
    EXPECT_FALSE(present(kPrompt));
}

TEST_F(EquipSelectPanelScreen, FeedingTicksAtMostSixAndHandsTheSelectionBackAtAnyClose) {
    // Feeding lists god pieces only: 502 and 602 get a god here, while the plain 601 and 603 stay
    // out of the list.
    for (std::int64_t id : {502, 602}) host_.objectStore().equip(id)->SetGodID(1);
    // The callback writes through a reference and may run as late as the closing, so this has to
    // live until then.
    Json handed;
    // Six ids are chosen from the start, 602 and five that have no row here. Ids without a row
    // count towards the limit too.
    open(2, "weapon", 503, {602, 1, 2, 3, 4, 5}, EquipSelectPanel::FEED, [&handed](const Json& r) { handed = r; });
    EXPECT_EQ(shownIds(), (std::vector<std::int64_t>{602, 502})) << "the chosen first";
    EXPECT_TRUE(row(602).getChildByName("check_ico").isVisible());
    EXPECT_FALSE(row(602).getChildByName("select_btn").isVisible());
    // This would be the seventh, so it is refused with a prompt and the tick stays off.
    tapRow(502, "check_bg_ico");
    EXPECT_EQ(host_.prompts().shownTexts().back(), "Choose at most six pieces.");
    EXPECT_FALSE(row(502).getChildByName("check_ico").isVisible());
    tapRow(602, "check_bg_ico");  // frees a place
    // Unticking 602 leaves five, so 502 now fits as the sixth.
    tapRow(502, "check_bg_ico");
    ASSERT_EQ(tap(kPicker, "select_bg_img"), "");
    // The ids keep the order of choosing: 602 has left the front and 502 is added at the end.
    EXPECT_EQ(handed, (Json{{"ids", {1, 2, 3, 4, 5, 502}}}));
}

TEST_F(EquipSelectPanelScreen, InheritanceListsPlainPiecesWornOrNotAndReportsTheChoice) {
    // Given to another hero to show that inheritance also lists worn pieces, which the wear list
    // leaves out.
    host_.objectStore().equip(602)->SetOwnerID(3);
    Json chosen;
    open(2, "weapon", 503, {502}, EquipSelectPanel::INHERIT, [&chosen](const Json& r) { chosen = r; });
    // By fight force, the level not asked: the Dragon Halberd (603) leads; 602 is the Strategist's.
    EXPECT_EQ(shownIds(), (std::vector<std::int64_t>{603, 601, 502, 602}));
    // The chosen row's button shows another picture than the rest; a part of the texture path is
    // enough to tell the two apart.
    EXPECT_NE(row(502).getChildByName("btn_name_img").getTexture().find("quxiao"), std::string::npos);
    EXPECT_NE(row(601).getChildByName("btn_name_img").getTexture().find("xuanze"), std::string::npos);
    // 502 is already chosen, so tapping it again takes the choice back. The report carries
    // isCancel, and the picture works like the button.
    tapRow(502, "item_img");
    EXPECT_EQ(chosen, (Json{{"eid", 502}, {"isCancel", true}}));
    host_.advance(0.5);
    EXPECT_FALSE(present(kPicker));
}

TEST_F(EquipSelectPanelScreen, TheTutorialPointsAtTheFirstRowThatCanBeWorn) {
    open(1, "weapon");
    // Sent after the opening, because the guide needs a listed row to point at; here 601 leads and
    // can be worn.
    UiMan::sendMessage(M::PLAYERGUIDE_EQUIPSECLECT_FIRSTBTN, Json{{"widgetID", "33"}, {"word", ""}, {"ifFixed", false}});
    host_.advance(0.1);
    EXPECT_TRUE(present("player-guide-panel-in-vst"));
}

TEST_F(EquipSelectPanelScreen, TheHubsEmptySlotOpensThePicker) {
    // The fixture's SetUp does not ask for the hub's module, so this test has to.
    requireModule(RoleBuilding::kModulePath);
    RoleBuilding::show(1, ROLE_SUB_FUNC_NAME::MOREATTR);
    host_.advance(0.5);
    // The hero's weapon slot is empty, so tapping it leads to the picker, where the heaviest
    // wearable weapon comes first.
    ASSERT_EQ(tap(RoleBuilding::kScreenName, "left_img/equip_pl/frame_2_img"), "");
    host_.advance(0.1);
    EXPECT_TRUE(present(kPicker));
    EXPECT_EQ(shownIds().front(), 601);
}

TEST_F(EquipSelectPanelScreen, AWearReplyWithoutAwardsParsesNoneAndGemsOfAnotherShapeAreRefused) {
    // Reads replies through the plan alone, without a screen or a server. Hero 1 is to wear piece
    // 601 as a weapon.
    const WearPlan plan{1, 601, "weapon", 0, false};
    const std::optional<Worn> bare = plan.read(Json::object());
    // An empty object is a valid answer; the missing parts show as empty optionals and not as a
    // failed read.
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->awards) << "no award list: the parser is not called";
    EXPECT_FALSE(bare->newGems) << "no gems: no hole changes";
    EXPECT_FALSE(plan.read(Json{{"new_gems", "1:101"}})) << "a gem record of another shape is unreadable";
    // Gems may also come as a plain list, whose first entry is hole 1: [101, 0] gives hole 1 gem
    // 101 and hole 2 the value 0, which is kept as an entry.
    const std::optional<Worn> listed = plan.read(Json{{"new_gems", {101, 0}}});
    ASSERT_TRUE(listed && listed->newGems);
    EXPECT_EQ(*listed->newGems, (std::map<int, std::int64_t>{{1, 101}, {2, 0}}));
}

// The rows are the pool's: whatever the picker showed on them, they come back as the pool draws
// them, and a change the pool drew while the picker had them out is not undone by the putting back.
TEST_F(EquipSelectPanelScreen, ThePoolsRowsComeBackAsThePoolDrawsThem) {
    // A failed assertion in here ends only the lambda; the test around it would go on.
    const auto closePicker = [this] {
        ASSERT_EQ(tap(kPicker, "close_btn"), "");
        host_.advance(0.5);
    };
    for (std::int64_t id : {502, 602}) host_.objectStore().equip(id)->SetGodID(1);
    // Feeding changes the rows most: it hides the button, shows the tick box and makes it
    // clickable, all of which must be undone.
    open(2, "weapon", 503, {602}, EquipSelectPanel::FEED);
    ASSERT_EQ(shownIds(), (std::vector<std::int64_t>{602, 502}));
    closePicker();
    // While heading the picker this row showed the current flag in place of the wearer's name;
    // both have to be turned back.
    EXPECT_TRUE(row(503).getChildByName("own_tx").isVisible()) << "worn by the Archer";
    EXPECT_FALSE(row(503).getChildByName("cur_flag_img").isVisible());
    EXPECT_FALSE(row(503).getParent());
    for (std::int64_t id : {602, 502}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(row(id).getChildByName("select_btn").isVisible());
        EXPECT_FALSE(row(id).getChildByName("check_bg_ico").isVisible());
        EXPECT_FALSE(row(id).getChildByName("check_ico").isVisible());
        // The listener has to go as well as the picture, because the same row may be shown next in
        // a list for wearing.
        EXPECT_FALSE(row(id).getChildByName("check_bg_ico").hasClickListener());
        EXPECT_FALSE(row(id).getParent());
    }

    // Taken off while it heads the picker: the wearer's name it hid stays hidden after.
    open(2, "weapon", 503);
    // The owner changes while the picker has the row. Putting back a remembered "visible" on
    // closing would show a wearer for a piece nobody wears any more.
    host_.objectStore().equip(503)->SetOwnerID(0);
    closePicker();
    EXPECT_FALSE(row(503).getChildByName("own_tx").isVisible());
    EXPECT_FALSE(row(503).getChildByName("cur_flag_img").isVisible());
}

}  // namespace
}  // namespace vestrano
