/*
 * Drives the flying text prompt against the fixture's host and checks what its lines look like as
 * time passes. The tests open prompts through GameController::FlyPrompt or OpenTextPromptPanel,
 * then read the line labels back from the top view. Time moves only when a test calls
 * host_.advance, so each check sees a known moment of the animation. Labels are fetched again
 * after such a step, so that the checks see the lines then present.
 */
#include "vestrano/ui/text_prompt.h"

#include <gtest/gtest.h>

#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen_fixture.h"
#include "widgets/rich_text.h"

namespace vestrano {
namespace textprompt_test {

class TextPromptPanelScreen : public testing::ScreenTest {
protected:
    // Takes each child of the top view as one prompt line and collects its label in child order.
    // The tests rely on that order matching the order of the texts passed in.
    std::vector<host::Widget> labels() {
        std::vector<host::Widget> out;
        for (const host::Widget& line : host_.windows().getTopView().getChildren())
            out.push_back(line.requireChild("prompt_txt_tx"));
        return out;
    }
};

TEST_F(TextPromptPanelScreen, LinesRestThirtyFiveApartCentredAsABlockFirstLowest) {
    struct Case {
        std::vector<std::string> lines;
        std::vector<double> rest;
    };
    // Line i of n rests at 17.5 + 35 * (i - (n - 1) / 2). For n = 3 the first is 17.5 - 35 = -17.5
    // and the last 52.5; a single line sits at 17.5.
    for (const Case& c : {Case{{"one", "two", "three"}, {-17.5, 17.5, 52.5}}, Case{{"alone"}, {17.5}}}) {
        GameController::FlyPrompt(c.lines);
        auto shown = labels();
        ASSERT_EQ(shown.size(), c.lines.size());
        // No time has passed yet, so this is the starting pose: fully transparent and three times
        // its final scale.
        EXPECT_EQ(shown[0].getOpacity(), 0);
        EXPECT_EQ(shown[0].getScaleX(), 3);
        EXPECT_EQ(shown[0].getFontSize(), 24);
        // The first line lasts 1.15 s, so at 1.0 s none has left yet.
        host_.advance(1.0);  // every line has risen and holds
        shown = labels();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].getText(), c.lines[i]);
            EXPECT_DOUBLE_EQ(shown[i].getPositionY(), c.rest[i]) << c.lines[i];
            EXPECT_EQ(shown[i].getOpacity(), 255);
            EXPECT_DOUBLE_EQ(shown[i].getScaleX(), 1);
        }
        host_.advance(1.0 + 0.25 * static_cast<double>(c.lines.size()));  // line i lasts 1.15 + 0.25 i s
        EXPECT_TRUE(labels().empty()) << "nothing remains once the lines are gone";
        EXPECT_EQ(host_.actions().size(), 0u);
    }
}

TEST_F(TextPromptPanelScreen, AColouredLineShowsItsTextInItsColourNotItsMarks) {
    // The text itself holds a tag-like "<b>" and an ampersand, which must come through the colour
    // markup unchanged.
    const std::string gain = GameController::formatString("Attack +12 <b> & co", "green");
    ASSERT_NE(gain.find("<font "), std::string::npos);
    OpenTextPromptPanel({gain, "plain <line>"});
    auto shown = labels();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].getText(), "Attack +12 <b> & co");
    // The expected colour is parsed from the same marked text, so the test does not depend on
    // which value "green" maps to.
    EXPECT_EQ(shown[0].getColor(), host::parseRichText(gain).front().color.value());
    EXPECT_EQ(shown[1].getText(), "plain <line>") << "a line without colour marks is shown as it is";
}

TEST_F(TextPromptPanelScreen, AnEmptyListShowsNothing) {
    OpenTextPromptPanel({});
    EXPECT_TRUE(labels().empty());
}

TEST_F(TextPromptPanelScreen, LaterLinesTakeLongerToAppear) {
    OpenTextPromptPanel({"first", "second"});
    // 0.1 s falls between the two lines: the first is already opaque while the second is still on
    // its way.
    host_.advance(0.1);
    auto shown = labels();
    EXPECT_EQ(shown[0].getOpacity(), 255);
    EXPECT_LT(shown[1].getOpacity(), 255);
}

}  // namespace
}  // namespace vestrano
