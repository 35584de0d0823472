/*
 * Draws the chapter map from a given hero-story record and checks what the marks show, what a tap
 * opens and when a mark is redrawn. The record is set with story() before the map is entered, as
 * the map reads it when it draws; entering also opens the stage picker on top. Later changes to
 * the record show only after a ROLE_STORY_UPDATE message that reports a first clear. Widgets are
 * reached by path, with the chapter number as part of the name.
 */
#include "vestrano/features/challenges/role_story_main_panel.h"

#include <gtest/gtest.h>

#include "role_story_fixture.h"
#include "vestrano/features/events/hall_entries.h"
#include "vestrano/runtime/ui_manager.h"

namespace vestrano {
namespace role_story_map_test {

using testing::kMap;
using testing::kPicker;

class RoleStoryMapScreen : public testing::RoleStoryTest {
protected:
    static std::string title(int cid, const std::string& part = "") {
        return "world_sv/map_img/title_" + std::to_string(cid) + "_label" + (part.empty() ? "" : "/" + part);
    }
    // What a chapter mark shows: locked, the progress label (empty unless under way), passed.
    struct Mark {
        bool locked;
        std::string progress;
        bool passed;
        bool operator==(const Mark&) const = default;
    };
    // Reads one chapter's mark and also checks two rules on the way: lock image and lock label
    // show together, and the chapter's button shows exactly when the chapter is not locked.
    Mark mark(int cid) {
        // The label is read only while its background shows, so an empty progress text means the
        // chapter is not under way.
        const bool current = visible(kMap, title(cid, "pro_bg_img"));
        EXPECT_EQ(visible(kMap, title(cid, "lock_img")), visible(kMap, title(cid, "lock_label")));
        EXPECT_EQ(visible(kMap, "world_sv/map_img/button_" + std::to_string(cid)), !visible(kMap, title(cid, "lock_img")));
        return {visible(kMap, title(cid, "lock_img")), current ? text(kMap, title(cid, "pro_bg_img/pro_label")) : "",
                visible(kMap, title(cid, "passed_img"))};
    }
};

TEST_F(RoleStoryMapScreen, EachChapterIsLockedUnderWayOrPassed) {
    struct Case {
        std::int64_t process;
        Mark one, two, three;
    };
    // Progress counts from the chapter's first stage: process 7 is 7 - 5 = 2 of chapter 2's five
    // stages. Process 10 completes chapter 2 and opens chapter 3 at 0/3.
    const Case cases[] = {
        {0, {false, "0/5", false}, {true, "", false}, {true, "", false}},
        {7, {false, "", true}, {false, "2/5", false}, {true, "", false}},
        {10, {false, "", true}, {false, "", true}, {false, "0/3", false}},
        {13, {false, "", true}, {false, "", true}, {false, "", true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.process);
        story(c.process);
        enter();
        EXPECT_EQ(mark(1), c.one);
        EXPECT_EQ(mark(2), c.two);
        EXPECT_EQ(mark(3), c.three);
        // The map is closed between cases so that the next enter() draws it afresh from the new
        // record.
        RoleStoryMainPanel::closeScene();
        host_.advance(1);
        EXPECT_FALSE(present(kPicker)) << "the picker ends with the map";
    }
    story(7);
    enter();
    EXPECT_EQ(text(kMap, title(1)), "The Warden's Oath");
    // No chapter comes before the first, so its lock text is empty; chapter 3's names chapter 2,
    // the one to clear first.
    EXPECT_EQ(text(kMap, title(1, "lock_label")), "");
    EXPECT_EQ(text(kMap, title(3, "lock_label")), "Clear The Archer's Road first");
    // Two of five stages make 40 percent.
    EXPECT_NEAR(widget(kMap, title(2, "pro_bg_img/pro_bar")).getPercent(), 40, 1e-9);
    // The map has more slots than the pack has chapters; a slot without a chapter hides its title,
    // button and panel.
    for (int slot = 4; slot <= RoleStoryMainPanel::kChapterSlots; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(visible(kMap, title(slot)));
        EXPECT_FALSE(visible(kMap, "world_sv/map_img/button_" + std::to_string(slot)));
        EXPECT_FALSE(visible(kMap, "world_sv/map_img/panel_" + std::to_string(slot)));
    }
    // The button keeps its distance from the right edge, so its place depends on the window's
    // width.
    EXPECT_EQ(widget(kMap, "close_btn").getPosition().x, host_.director().getWinSize().width - 56);
}

TEST_F(RoleStoryMapScreen, AReachedChapterOpensThePickerAndALockedOneNothing) {
    story(7);
    enter();
    // Entering the map has already opened the picker; it is closed first so that only a tap can
    // bring it back.
    closeScreen(kPicker);
    ASSERT_FALSE(present(kPicker));
    // The panel of a locked chapter does take the tap, hence the empty result, but opens nothing.
    EXPECT_EQ(tap(kMap, "world_sv/map_img/panel_3"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kPicker)) << "chapter 3 is locked";
    EXPECT_EQ(tap(kMap, "world_sv/map_img/panel_1"), "");
    host_.advance(0.5);
    ASSERT_TRUE(present(kPicker));
    EXPECT_EQ(text(kPicker, "paper_img/title_label"), "The Warden's Oath");
    // The tap lands on the panel, and the chapter's button must not be left looking pressed.
    EXPECT_EQ(widget(kMap, "world_sv/map_img/button_1").getBrightStyle(), host::BrightStyle::Normal);
}

// The victory screen's message after a first clear: the store has the fight reply's record.
TEST_F(RoleStoryMapScreen, AFirstClearRedrawsItsChapterAndTheOneItOpens) {
    story(9);
    enter();
    story(10);
    UiMan::sendMessage(UiMan::MSG::ROLE_STORY_UPDATE, Json{{"first_kill", false}, {"first_kill_bid", 10}});
    // The store already says 10, but the mark still shows the 9 - 5 = 4 stages it was drawn with.
    EXPECT_EQ(mark(2), (Mark{false, "4/5", false})) << "not a first clear: nothing is redrawn";
    UiMan::sendMessage(UiMan::MSG::ROLE_STORY_UPDATE, Json{{"first_kill", 1}, {"first_kill_bid", 10}});
    EXPECT_EQ(mark(2), (Mark{false, "", true}));
    EXPECT_EQ(mark(3), (Mark{false, "0/3", false}));
    story(13);
    UiMan::sendMessage(UiMan::MSG::ROLE_STORY_UPDATE, Json{{"first_kill", true}, {"first_kill_bid", 13}});
    EXPECT_EQ(mark(3), (Mark{false, "", true})) << "the last stage: its chapter only";
}

TEST_F(RoleStoryMapScreen, TheHallAndTheWhereToGetListOpenIt) {
    story(7);
    // The hall gives no stage, so the picker opens at the current chapter: stage 8 follows 7 and
    // belongs to chapter 2.
    hall::entryOf("role_story")->enter();
    host_.advance(0.5);
    ASSERT_TRUE(present(kMap));
    ASSERT_TRUE(present(kPicker));
    EXPECT_EQ(text(kPicker, "paper_img/title_label"), "The Archer's Road");
    RoleStoryMainPanel::closeScene();
    host_.advance(1);
    // A stage without its row opens at the current chapter, pointing at nothing.
    RoleStoryMainPanel::showScene(99);
    host_.advance(0.5);
    EXPECT_EQ(text(kPicker, "paper_img/title_label"), "The Archer's Road");
    EXPECT_EQ(linesHolding("no hero-story stage 99"), 1);
}

}  // namespace role_story_map_test
}  // namespace vestrano
