/*
 * Checks the campaign map, first the plain arithmetic that packs its function bar, then the live
 * screen. A test stores a campaign record in the shared DuplicateData, shows the map, and then
 * steers it with taps and UiMan messages while the host's clock moves the slides along. Progress,
 * player level and stars won are global state that the map reads for itself, so they have to be
 * set before the map is shown or before the message that makes it refresh. The later tests follow
 * a first kill's drop, the star flight and the tutorial pointer across the map and the panels
 * above it.
 */
#include "vestrano/features/campaign/campaign_map.h"

#include <gtest/gtest.h>

#include "vestrano/state/battle_data.h"
#include "vestrano/state/campaign_data.h"
#include "vestrano/features/tutorial/guide_table.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/features/campaign/first_kill_drop_popup.h"
#include "vestrano/ui/pointer_screen.h"
#include "vestrano/ui/screen_fixture.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {
namespace duplicate_scene_test {

constexpr const char* kMap = DuplicateScene::kScreenName;
constexpr const char* kDrop = DuplicateFirstKillDropPanel::kScreenName;

// Packing gives the visible buttons consecutive slots and leaves hidden ones without any. With
// buttons 0, 2 and 5 visible, as in the third case, they get slots 0, 1 and 2.
TEST(DuplicateBarPacking, VisibleButtonsTakeTheSlotsInBarOrder) {
    struct Case {
        std::array<bool, 6> visible;
        std::array<std::optional<std::size_t>, 6> slots;
        double slide;
        double openX;  // with the strip 800 px wide
    };
    constexpr auto no = std::nullopt;
    // The slide is 140 plus 110 for each visible button: six give 800, four give 580, three give
    // 470 and none leaves 140. The open position is the slide negated, except that an empty bar
    // stays at 0.
    const Case cases[] = {
        {{true, true, true, true, true, true}, {0u, 1u, 2u, 3u, 4u, 5u}, 800, -800},
        {{false, false, true, true, true, true}, {no, no, 0u, 1u, 2u, 3u}, 580, -580},
        {{true, false, true, false, false, true}, {0u, no, 1u, no, no, 2u}, 470, -470},
        {{false, false, false, false, false, false}, {no, no, no, no, no, no}, 140, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(duplicate::packBar(c.visible), c.slots);
        // The two slide functions take only the number of visible buttons; which ones they are
        // does not matter.
        std::size_t n = 0;
        for (bool v : c.visible) n += v ? 1 : 0;
        EXPECT_DOUBLE_EQ(duplicate::barSlide(n), c.slide) << n;
        EXPECT_DOUBLE_EQ(duplicate::barOpenX(n, 800), c.openX) << n;
    }
}

// Opens the map on a given campaign record and gives short paths to its parts. Messages go out
// through a helper that also moves the clock a little, so their effects can be read straight
// afterwards.
class DuplicateSceneScreen : public testing::ScreenTest {
protected:
    DuplicateSceneScreen() : ScreenTest(DuplicateScene::kModulePath) {}
    // The record's process is the last stage passed, so the default of 0 is a campaign not yet
    // begun. It must be stored before the map is shown, which builds its chapters from it.
    void open(const char* record = R"({"process": 0})") {
        DuplicateData::setDuplicateData(record);
        DuplicateScene::showDuplicateScene();
        host_.advance(0.5);
    }
    std::string bar(const std::string& path) { return "function_bg_img/" + path; }
    host::Point at(const std::string& path) { return widget(kMap, path).getPosition(); }
    bool chapterOpen(int i) { return visible(kMap, "button_" + std::to_string(i)); }
    void send(UiMan::Msg msg, const Json& param = Json::object()) {
        UiMan::sendMessage(msg, param);
        host_.advance(0.1);
    }
    std::string lastPrompt() { return host_.prompts().shownTexts().empty() ? "" : host_.prompts().shownTexts().back(); }
    bool arrowMarked() { return visible(kMap, bar("arrow_btn/new_ico")); }
};

TEST_F(DuplicateSceneScreen, OpensOnTheChaptersReachedWithTheirStarsAndOnlyOnce) {
    // Ten stages make a chapter, so twelve passed stages open chapter 2 and leave chapter 3
    // closed. The stars of stages 5 and 10 add up to 3 + 2 = 5, out of 6 for two bosses with three
    // stars each.
    open(R"({"process": 12, "star": {"5": 3, "10": 2}})");
    ASSERT_TRUE(present(kMap));
    EXPECT_TRUE(DuplicateScene::actObj());
    EXPECT_TRUE(chapterOpen(1));
    EXPECT_TRUE(chapterOpen(2));
    EXPECT_FALSE(chapterOpen(3));
    EXPECT_EQ(text(kMap, "title_1_img/chapter_star_num_tx"), "5/6");
    EXPECT_EQ(text(kMap, "title_2_img/chapter_star_num_tx"), "0/6");
    EXPECT_FALSE(visible(kMap, "title_3_img/chapter_star_num_tx"));
    EXPECT_FALSE(visible(kMap, "title_3_img/chapter_star_img"));

    DuplicateScene::showDuplicateScene();
    host_.advance(0.5);
    // Counts the times the window was shown, because a check for presence alone would not notice
    // that a second request had opened the map again.
    int opened = 0;
    for (const auto& e : host_.windows().events())
        opened += e.kind == host::headless::ScreenEvent::Kind::Shown && e.name == kMap ? 1 : 0;
    EXPECT_EQ(opened, 1);

    tap(kMap, "close_btn");
    host_.advance(0.5);
    EXPECT_FALSE(present(kMap));
    EXPECT_FALSE(DuplicateScene::actObj());
}

TEST_F(DuplicateSceneScreen, ProgressAtTheLastStageOpensEveryChapter) {
    // The sample campaign: twenty chapters of ten stages, its last stage 200.
    open(R"({"process": 200})");
    // With stage 200 passed there is no following chapter to open, so this pins the upper end:
    // chapter 20 is open and shows its title like the others.
    EXPECT_TRUE(chapterOpen(20));
    EXPECT_EQ(text(kMap, "title_20_img/chapter_star_num_tx"), "0/6");
}

TEST_F(DuplicateSceneScreen, AChapterBeyondTheOpenOnesIsRefused) {
    open();
    EXPECT_EQ(tap(kMap, "panel_2"), "");
    EXPECT_EQ(lastPrompt(), "Pass the previous stage first.");
    // The last prompt would still be the refusal above, so the number of prompts is compared to
    // prove that a tap on an open chapter adds none.
    const auto prompts = host_.prompts().shownTexts().size();
    tap(kMap, "panel_1");
    EXPECT_EQ(host_.prompts().shownTexts().size(), prompts);
}

TEST_F(DuplicateSceneScreen, TheBarOpensAndFoldsAnimatedAndPacksItsVisibleButtons) {
    open();
    // Both positions are taken while the bar is folded; the lift, the return and the repacking
    // below are measured against them.
    const host::Point heroSlot = at(bar("hero_btn"));
    const host::Point dragonSlot = at(bar("dragon_btn"));
    tap(kMap, bar("arrow_btn"));
    // A moment into the slide, well before it ends, to catch the arrow while it is locked.
    host_.advance(0.1);
    EXPECT_FALSE(widget(kMap, bar("arrow_btn")).isTouchEnabled());  // no second slide meanwhile
    host_.advance(1.5);
    EXPECT_DOUBLE_EQ(at(bar("hero_btn")).y, heroSlot.y + 135);
    EXPECT_DOUBLE_EQ(at(bar("strip_pl/left_bg_img")).x, -800);
    EXPECT_TRUE(visible(kMap, "grey_bg_img"));
    EXPECT_TRUE(widget(kMap, bar("arrow_btn")).isTouchEnabled());

    // The grey shade behind the open bar folds it just as the arrow would.
    tap(kMap, "grey_bg_img");
    host_.advance(1.5);
    EXPECT_DOUBLE_EQ(at(bar("hero_btn")).y, heroSlot.y);
    EXPECT_DOUBLE_EQ(at(bar("strip_pl/left_bg_img")).x, 0);
    EXPECT_FALSE(visible(kMap, "grey_bg_img"));

    send(UiMan::MSG::DUPLICATE_HIDE_BTN, {{"name", "hero_btn"}});
    send(UiMan::MSG::DUPLICATE_HIDE_BTN, {{"name", "bag_btn"}});
    // A name that belongs to no button is ignored: the checks below still find four buttons, not
    // three.
    send(UiMan::MSG::DUPLICATE_HIDE_BTN, {{"name", "no_such_btn"}});
    // With the hero and bag buttons gone, the dragon button moves up into the first slot, even
    // while the bar is folded.
    EXPECT_DOUBLE_EQ(at(bar("dragon_btn")).x, heroSlot.x);
    send(UiMan::MSG::PLAYERGUIDE_PUSH_DUPLICATE_FUNC, Json::object());
    // Four buttons are left, so the strip goes to -(140 + 4 * 110) = -580. Only 0.1 s has passed
    // since the message, so the tutorial's opening does not take the time of the animated slide.
    EXPECT_DOUBLE_EQ(at(bar("strip_pl/left_bg_img")).x, -580);
    EXPECT_DOUBLE_EQ(at(bar("dragon_btn")).y, dragonSlot.y + 135);
}

TEST_F(DuplicateSceneScreen, TheArrowCarriesAMarkOnlyForTheMarkedButtonsThatLightIt) {
    open();
    for (const char* type : {"hideHeroFlag", "hideBagFlag", "hideDragonFlag"})  // the red-dot checks' own marks
        send(UiMan::MSG::UPDTAE_LB_FLAG, {{"type", type}});
    EXPECT_FALSE(arrowMarked());
    send(UiMan::MSG::UPDTAE_LB_FLAG, {{"type", "showHookFlag"}});
    // The idle button carries its own mark, yet the arrow stays plain; of the three marks switched
    // on here, only the gift's reaches the arrow.
    EXPECT_TRUE(visible(kMap, bar("hook_btn/new_ico")));
    EXPECT_FALSE(arrowMarked());
    send(UiMan::MSG::UPDTAE_LB_FLAG, {{"type", "showMsgFlag"}});
    EXPECT_FALSE(arrowMarked());
    send(UiMan::MSG::UPDTAE_LB_FLAG, {{"type", "showGiftFlag"}});
    EXPECT_TRUE(arrowMarked());
    // While the bar is open the marked button can be seen, and the arrow drops its mark. Folding
    // the bar brings it back, which shows that the gift's mark was kept all along.
    send(UiMan::MSG::PLAYERGUIDE_PUSH_DUPLICATE_FUNC, Json::object());
    EXPECT_FALSE(arrowMarked());
    send(UiMan::MSG::PLAYERGUIDE_PULLBACK_DUPLICATE_FUNC, Json::object());
    EXPECT_TRUE(arrowMarked());
    send(UiMan::MSG::UPDTAE_LB_FLAG, {{"type", "hideGiftFlag"}});
    EXPECT_FALSE(arrowMarked());
}

TEST_F(DuplicateSceneScreen, TheBarButtonsReachTheirScreensWithTheMapsArguments) {
    open();
    // Forgets the calls logged while the map opened, so the check for an empty list further down
    // speaks only of the buttons.
    seams::reset();
    tap(kMap, bar("bag_btn"));
    ASSERT_TRUE(present("bag-in-vst"));
    EXPECT_TRUE(visible("bag-in-vst", "count_label")) << "the bag opens on its equipment page";
    // The bag has to be gone before the tutorial's message is sent, or its presence afterwards
    // would prove nothing.
    UiMan::hide(host_.windows().findShown("bag-in-vst"));
    host_.advance(0.5);
    UiMan::sendMessage(UiMan::MSG::PLAYERGUIDE_DUPLICATE_BAG, Json());
    ASSERT_TRUE(present("bag-in-vst")) << "the tutorial opens it as the button does";
    UiMan::hide(host_.windows().findShown("bag-in-vst"));
    host_.advance(0.5);
    for (const char* b : {"gift_btn", "dragon_btn"}) tap(kMap, bar(b));
    EXPECT_TRUE(seams::calls().empty());
    EXPECT_EQ(host_.messages().find("gift", "get").size(), 1u) << "the gift packs fetch their claim state";
    EXPECT_TRUE(present("dragon-main-panel-in-vst"));
    UiMan::hide(host_.windows().findShown("dragon-main-panel-in-vst"));
    host_.advance(0.5);
    // The hero and bonds buttons open their screens over the map.
    for (const auto& [button, screen] : {std::pair{"hero_btn", "role-list-panel"}, std::pair{"yuanfen_btn", "role-yuanfen-panel"}}) {
        tap(kMap, bar(button));
        EXPECT_TRUE(present(screen)) << button;
        host_.windows().HideObject(host_.windows().findShown(screen), 0);
        host_.advance(0.1);
    }
    // Last: the idle button asks the server whether idle rewards wait (the reply is not scripted).
    tap(kMap, bar("hook_btn"));
    EXPECT_EQ(host_.messages().find("battle", "get_tribute").size(), 1u);
}

TEST_F(DuplicateSceneScreen, AFirstKillOpensTheNextChapterAndShowsTheDropThatFliesIntoTheHeroButton) {
    // Stage 10 is the last of chapter 1, so with nine passed the next chapter is exactly one kill
    // away.
    open(R"({"process": 9})");
    EXPECT_FALSE(chapterOpen(2));
    // The message names the stage killed but not the new progress, so the progress has to be
    // stored first for the map to find chapter 2 open.
    DuplicateData::setProgress(10);
    send(UiMan::MSG::UPDATE_DUPLICATESCENE, {{"first_kill", true}, {"first_kill_bid", 10}});
    EXPECT_TRUE(chapterOpen(2));
    ASSERT_TRUE(present(kDrop));
    EXPECT_NE(text(kDrop, "item_name_tx").find("Scarlet General Piece"), std::string::npos);
    tap(kDrop, "backround_bg");
    host_.advance(0.5);
    EXPECT_FALSE(present(kDrop));
    EXPECT_TRUE(visible(kMap, "grey_bg_img"));  // the bar opened at once for the flight
}

TEST_F(DuplicateSceneScreen, NoDropWithoutAFirstKillOrWithoutADropRow) {
    open(R"({"process": 4})");
    DuplicateData::setProgress(5);
    // Stage 3 does have a drop, as the next test shows, so here only the false flag holds the
    // popup back. The second message turns this round: a first kill, but of a stage without a drop
    // row.
    send(UiMan::MSG::UPDATE_DUPLICATESCENE, {{"first_kill", false}, {"first_kill_bid", 3}});
    EXPECT_FALSE(present(kDrop));
    send(UiMan::MSG::UPDATE_DUPLICATESCENE, {{"first_kill", true}, {"first_kill_bid", 5}});
    EXPECT_FALSE(present(kDrop));
    EXPECT_FALSE(visible(kMap, "grey_bg_img"));
}

TEST_F(DuplicateSceneScreen, ADropDismissedAfterTheMapClosedDoesNothing) {
    open(R"({"process": 2})");
    DuplicateData::setProgress(3);
    send(UiMan::MSG::UPDATE_DUPLICATESCENE, {{"first_kill", true}, {"first_kill_bid", 3}});
    ASSERT_TRUE(present(kDrop));
    // Takes the map away beneath the popup. Dismissing the drop normally opens the bar and flies
    // the item to the hero button, and that target is now gone.
    DuplicateScene::closeDuplicateScene();
    host_.advance(0.5);
    tap(kDrop, "backround_bg");
    host_.advance(0.5);
    EXPECT_FALSE(present(kDrop));
    EXPECT_FALSE(present(kMap));
}

TEST_F(DuplicateSceneScreen, StarsWonFlyIntoTheHeroGiftButtonOnlyWhileItIsShown) {
    PlayerCoreData::setPlayerLevel(10);
    BattleData::setLastBattleGainStar(2);
    open();
    EXPECT_FALSE(visible(kMap, bar("god_role_btn")));
    // The button is hidden at level 10, so the two stars are not used up and wait for a later
    // opening.
    EXPECT_EQ(BattleData::getLastBattleGainStar(), 2);
    // The map must be closed first, because showing it while it is open does nothing, and the new
    // level would not be looked at.
    DuplicateScene::closeDuplicateScene();
    host_.advance(0.5);

    PlayerCoreData::setPlayerLevel(20);
    open();
    EXPECT_TRUE(visible(kMap, bar("god_role_btn")));
    // At level 20 the button shows, the stars fly, and the stored number goes back to 0, so the
    // next opening does not repeat the flight.
    EXPECT_EQ(BattleData::getLastBattleGainStar(), 0);
    ASSERT_EQ(tap(kMap, bar("god_role_btn")), "");
    EXPECT_EQ(host_.messages().find("god", "get").size(), 1u) << "the hero gifts ask for their state first";
}

TEST_F(DuplicateSceneScreen, TheTutorialPointsAtTheRowsCloseWhileItShowsAndItsMessagesFindTheirWidgets) {
    // The fixture loads only the map's module; the pointer has one of its own.
    requireModule(PlayerGuidePanel::kModulePath);
    const auto pointer = [this] { return present(PlayerGuidePanel::kScreenName); };
    // One step that points at the stage row's close button: the map's show asks for it.
    testing::useGuide("1\t\t\t63,0,0,Back,0,0,1\tPoint,3\t2\t\t\t0\n", 1);
    open();
    EXPECT_TRUE(pointer());
    // The pointer is put away before each message, so that finding it again can only be the work
    // of that message.
    send(UiMan::MSG::PLAYERGUIDE_CLOSE_PANEL);

    const UiMan::Msg messages[] = {UiMan::MSG::PLAYERGUIDE_DUPLICATE_FUNCBTN, UiMan::MSG::PLAYERGUIDE_DUPLICATE_BEAUTYBTN,
                                   UiMan::MSG::PLAYERGUIDE_DUPLICATE_CLOSEBTN};
    for (UiMan::Msg msg : messages) {
        send(msg, {{"widgetID", "46"}});
        EXPECT_TRUE(pointer()) << msg.text();
        send(UiMan::MSG::PLAYERGUIDE_CLOSE_PANEL);
    }
    EXPECT_FALSE(visible(kMap, "chapter_select_root"));  // the map's close message hid the row
}

}  // namespace
}  // namespace vestrano
