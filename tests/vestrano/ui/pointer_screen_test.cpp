/*
 * Checks where the tutorial pointer puts its frame, grey tiles, arrow and speech bubble, first
 * through the plain function placeGuideArrow and then on the real overlay. The overlay tests make
 * a target widget, describe the step in a small JSON record and pass both to
 * PlayerGuidePanel::open, then compare widget positions in window points. Opening again moves the
 * one overlay instead of adding another, and PLAYERGUIDE_CLOSE_PANEL takes it down. The last test
 * lets a guide step open the pointer over another screen.
 */
#include "vestrano/ui/pointer_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/tutorial/guide_table.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/features/tavern/hero_gain_screen.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace player_guide_panel_test {

constexpr const char* kName = PlayerGuidePanel::kScreenName;

std::pair<double, double> dims(const host::Widget& w) { return {w.getSize().width, w.getSize().height}; }

TEST(GuideArrow, PlacementsByWhereTheBoxLies) {
    struct Case {
        const char* what;
        GuideBox box;
        bool sideways, mirrored;
        host::Point position, bob;
    };
    // Boxes read left, bottom, right, top. The arrow stands 40 points off one side, centred on it,
    // and bobs 40 points towards the box: for the first row x is 250 + 40 = 290 and y is (100 +
    // 540) / 2 = 320. The last two rows differ by one point in the top edge, 500 against 499,
    // which moves the arrow from under the box to above it.
    const Case cases[] = {
        {"tall box at the left edge", {150, 100, 250, 540}, true, true, {290, 320}, {-40, 0}},
        {"tall box further right", {400, 100, 500, 540}, true, false, {360, 320}, {40, 0}},
        {"tall box just at both bands", {400, 180, 500, 460}, true, false, {360, 320}, {40, 0}},
        {"box in the top band", {400, 200, 500, 500}, false, true, {450, 160}, {0, 40}},
        {"box below the top band", {400, 200, 500, 499}, false, false, {450, 539}, {0, -40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GuideArrow a = placeGuideArrow(c.box, 640);
        EXPECT_EQ(a.sideways, c.sideways);
        EXPECT_EQ(a.mirrored, c.mirrored);
        EXPECT_EQ(a.position, c.position);
        EXPECT_EQ(a.bob, c.bob);
    }
}

class PlayerGuidePanelScreen : public testing::ScreenTest {
protected:
    PlayerGuidePanelScreen() : ScreenTest(PlayerGuidePanel::kModulePath) {}
    // A 40 x 40 widget whose box lies from (x, y) in window points.
    host::Widget target(double x, double y) {
        // A host::Widget does not keep its widget alive, so the fixture holds the owning pointer
        // until the test ends; otherwise the target could be gone by the time the pointer opens on
        // it.
        owned_.push_back(host::Widget::create(host::WidgetKind::ImageView, "target"));
        host::Widget w(owned_.back());
        w.setSize({40, 40});
        // With the anchor in the corner, the position below is the box's lower left corner and not
        // its centre.
        w.setAnchorPoint({0, 0});
        const host::Size win = host_.director().getWinSize();
        // In a 1136 x 640 window, target(500, 300) is placed at (-68, -20). The window size must
        // therefore be set before a target is made.
        w.setPosition(x - win.width / 2, y - win.height / 2);  // the top view's origin is the window's centre
        host_.windows().AddToTopView(w);
        return w;
    }
    host::Widget at(const std::string& path) { return widget(kName, path); }
    // Counts the shown entries by name, because present() cannot tell one overlay from two stacked
    // ones.
    int copies() {
        int n = 0;
        for (const auto& obj : host_.windows().shown()) n += obj.name() == kName ? 1 : 0;
        return n;
    }
    std::vector<host::WidgetPtr> owned_;
    // Takes the fields by value, so adding widgetID leaves a case table's own record unchanged.
    static Json place(Json fields) {
        fields["widgetID"] = "2";
        return fields;
    }
};

TEST_F(PlayerGuidePanelScreen, ASizedBoxIsFramedGreyedAroundAndTalkedAbout) {
    host_.director().setWinSize({1136, 640});
    const host::Widget icon = target(500, 300);  // centre (520, 320)
    // The given 200 x 80 replaces the widget's own 40 x 40 around the same centre, so the frame
    // runs from x 420 to 620 and from y 280 to 360.
    PlayerGuidePanel::open(icon, place({{"width", "200"}, {"height", "80"}, {"ifFixed", true}, {"word", "Tap the shop"},
                                        {"x", "900"}, {"y", "420"}, {"direction", "2"}}));
    ASSERT_TRUE(present(kName));
    EXPECT_EQ(at("grid_1_img").getPosition(), (host::Point{420, 360}));
    EXPECT_EQ(at("grid_4_img").getPosition(), (host::Point{620, 280}));
    const host::Widget top = at("grey_2_img");
    EXPECT_TRUE(top.isVisible());
    EXPECT_EQ(top.getPosition(), (host::Point{520, 360}));
    // The tile above the frame is as wide as the frame and fills the rest of the height: 640 - 360
    // = 280.
    EXPECT_EQ(dims(top), (std::pair<double, double>{200, 280}));
    // The lower right corner tile: 1136 - 620 = 516 wide, and 280 high, up to the frame's bottom
    // edge.
    EXPECT_EQ(dims(at("grey_9_img")), (std::pair<double, double>{516, 280}));
    EXPECT_EQ(at("talk_panel_img/word_label").getText(), "Tap the shop");
    EXPECT_EQ(at("arrow_img").getPosition(), (host::Point{520, 400}));  // above, pointing down
    host_.advance(0.6);
    EXPECT_DOUBLE_EQ(at("talk_panel_img").getPosition().x, 676);  // 900 - 1360 + 1136
    EXPECT_LT(at("talk_panel_img/frame_img").getScaleX(), 0);      // from the right: mirrored
}

TEST_F(PlayerGuidePanelScreen, WithoutSizeOrBubbleFieldsTheWidgetsOwnBoxAndNoBubble) {
    struct Case {
        const char* what;
        Json fields;
        int badLines;
    };
    // A size or a bubble needs its fields complete and readable. In the last row the width is no
    // number, so the valid height of 80 is not used either and the widget's own 40 x 40 is framed;
    // the unreadable x likewise drops the bubble.
    const Case cases[] = {
        {"nothing given", Json::object(), 0},
        {"an empty word", {{"word", ""}, {"x", "100"}, {"y", "100"}, {"direction", "1"}}, 0},
        {"no direction", {{"word", "Hi"}, {"x", "100"}, {"y", "100"}}, 0},
        {"fields that are no numbers", {{"width", "wide"}, {"height", "80"}, {"word", "Hi"}, {"x", "left"}, {"y", "100"}, {"direction", "1"}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log keeps growing through the loop, so each case is judged by the lines it added.
        const int before = linesHolding("read as absent");
        PlayerGuidePanel::open(target(300, 200), place(c.fields));
        EXPECT_EQ(at("grid_1_img").getPosition(), (host::Point{300, 240}));
        EXPECT_EQ(at("grid_4_img").getPosition(), (host::Point{340, 200}));
        EXPECT_FALSE(at("talk_panel_img").isVisible());
        EXPECT_FALSE(at("grey_1_img").isVisible());  // not fixed: no tiles, the marks and arrow show
        EXPECT_TRUE(at("arrow_img").isVisible());
        EXPECT_EQ(linesHolding("read as absent") - before, c.badLines);
    }
    // One line names both bad fields together, and the three cases before it add none.
    EXPECT_EQ(linesHolding("not a number in the show place (width, x)"), 1);
}

TEST_F(PlayerGuidePanelScreen, OneOverlayMovesToTheLastTargetAndClosesOnlyOnTheMessage) {
    PlayerGuidePanel::open(target(100, 100), place(Json::object()));
    PlayerGuidePanel::open(target(600, 300), place(Json::object()));
    EXPECT_EQ(copies(), 1);
    EXPECT_EQ(at("grid_3_img").getPosition(), (host::Point{600, 300}));
    // Two actions here would mean that the arrow still followed the first target's bobbing as
    // well.
    EXPECT_EQ(at("arrow_img").getNumberOfRunningActions(), 1);  // the first bobbing stopped
    host_.advance(5);
    EXPECT_TRUE(present(kName));  // never by itself
    UiMan::sendMessage(UiMan::MSG::PLAYERGUIDE_CLOSE_PANEL);
    EXPECT_FALSE(present(kName));
    UiMan::sendMessage(UiMan::MSG::PLAYERGUIDE_CLOSE_PANEL);  // nothing shown: nothing happens
    host_.advance(0.1);
    PlayerGuidePanel::open(target(100, 100), place(Json::object()));
    EXPECT_TRUE(present(kName));
}

TEST_F(PlayerGuidePanelScreen, AWidgetGoneByTheOpenOpensNothing) {
    // The inner block holds the only owning pointer, so by the time of the open this handle refers
    // to a destroyed widget.
    host::Widget gone;
    {
        host::WidgetPtr w = host::Widget::create(host::WidgetKind::ImageView, "short-lived");
        gone = w;
    }
    PlayerGuidePanel::open(gone, place(Json::object()));
    EXPECT_FALSE(present(kName));
    EXPECT_EQ(linesHolding("its widget is gone"), 1);
}

// The pointer floats over the guided screen: covering it would run its hide (closing the
// pointer) and, uncovered, its show (opening it again) without end.
TEST_F(PlayerGuidePanelScreen, ThePointerLeavesTheScreenUnderItInFront) {
    // The fixture loaded only the pointer's own module; the guided screen's has to be loaded here.
    requireModule(PublicGainRolePanel::kModulePath);
    testing::useGuide("1\t\t\t18,0,0,Back to town,200,300,1\tCloseInterface,6\t2\t\t\t1\n", 1);
    host_.player().makeSelf({});
    PublicGainRolePanel::show(2, PublicGainRolePanel::FROM_TYPE::GOLD_SOLICIT);
    // Nothing in this test opens the pointer directly: the guide step set above does so once the
    // gain screen is shown.
    ASSERT_TRUE(present(kName));
    EXPECT_TRUE(present("public-gain-role-panel"));
    host_.advance(1);
    // A second has passed with both still up and a single overlay, so no cycle of closing and
    // reopening has begun.
    EXPECT_EQ(copies(), 1);
    EXPECT_EQ(at("talk_panel_img/word_label").getText(), "Back to town");
    EXPECT_EQ(tap("public-gain-role-panel", "get_role_img/go_back_btn"), "");
    EXPECT_FALSE(present(kName));  // its hide closed the pointer, and the step moved on
    EXPECT_EQ(PlayerGuideData::getCurStepDataId(), std::optional<std::int64_t>(2));
}

}  // namespace
}  // namespace vestrano
