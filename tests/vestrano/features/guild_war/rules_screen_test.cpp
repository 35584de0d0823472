/*
 * Checks the rules screen, four pages turned by arrows or by numbered dots, and the text each page
 * holds. The first test walks the pages through taps and compares title, arrow and dot pictures
 * with the page shown. The second needs no screen and reads pageText directly, counting its lines.
 */
#include <gtest/gtest.h>

#include "guild_war_fixture.h"
#include "vestrano/features/guild_war/rules_screen.h"

namespace vestrano::testing {
namespace {

const std::string kRulePics = "uires/ui_3rd/common/function/legion_war/";
const char* const kTitle1 = "uires/ui_3rd/common/font/baomingruzhu.png";

class LegionWarRulePanelScreen : public GuildWarTest {
protected:
    void open() {
        LegionWarController::showRulePanel();
        host_.advance(0.2);
        ASSERT_TRUE(present(kRules));
    }
    // The page view counts from 0 while the widget names and pageText count from 1, hence the
    // added 1.
    int shown() { return widget(kRules, "content_bg/content_pv").getCurPageIndex() + 1; }
};

TEST_F(LegionWarRulePanelScreen, TheArrowsWrapAndTheShownPagesDotIsTheOnlyMarked) {
    open();
    EXPECT_EQ(shown(), 1);
    tap(kRules, "left_btn");
    EXPECT_EQ(shown(), 4);
    EXPECT_EQ(widget(kRules, "title_img").getTexture(), "uires/ui_3rd/common/font/zhanzhengjieguo.png");
    tap(kRules, "right_btn");
    EXPECT_EQ(shown(), 1);
    tap(kRules, "dot_page_3_btn");
    EXPECT_EQ(shown(), 3);
    // With page 3 shown, dot 3 has the _select picture, a visible arrow and no touch, while 1, 2
    // and 4 have the opposite of each.
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        EXPECT_EQ(visible(kRules, "arrow_" + n + "_img"), i == 3) << i;
        EXPECT_EQ(widget(kRules, "dot_page_" + n + "_btn").isTouchEnabled(), i != 3) << i;
        EXPECT_EQ(widget(kRules, "dot_page_" + n + "_btn").getTextureNormal(),
                  kRulePics + "page_" + n + (i == 3 ? "_select.png" : "_unselect.png")) << i;
    }
    // Closed while page 3 is up, so the reopening would show 3 if the page were remembered.
    tap(kRules, "close_btn");
    host_.advance(0.5);
    open();
    EXPECT_EQ(shown(), 1) << "every opening starts on page 1";
    EXPECT_EQ(widget(kRules, "title_img").getTexture(), kTitle1);
}

TEST_F(LegionWarRulePanelScreen, PagesHoldTheirNumberedLines) {
    const std::pair<int, int> counts[] = {{1, 9}, {2, 9}, {3, 10}, {4, 8}};
    for (const auto& [page, lines] : counts) {
        const std::string text = LegionWarRulePanel::pageText(page);
        // Breaks stand between lines, so n lines have n - 1 of them: page 3 with its 10 lines has
        // 9.
        std::size_t breaks = 0;
        for (std::size_t at = text.find("<br/>"); at != std::string::npos; at = text.find("<br/>", at + 1)) ++breaks;
        EXPECT_EQ(breaks + 1, static_cast<std::size_t>(lines)) << page;
        EXPECT_NE(text.find(std::to_string(lines) + "."), std::string::npos) << page;
        EXPECT_EQ(text.find("E_STR_"), std::string::npos) << page;
    }
    EXPECT_EQ(LegionWarRulePanel::pageText(3).rfind("10.", 0), std::string::npos);
    EXPECT_EQ(LegionWarRulePanel::pageText(3).rfind("1.", 0), 0u);
}

}  // namespace
}  // namespace vestrano::testing
