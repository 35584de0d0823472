/*
 * Shows the notice panel with a short text and with one taller than the view, and checks the
 * wrapping width, the scroll height and the closing button. The label sits inside a block, which
 * is the scroll view's first child.
 */
#include "vestrano/features/login/update_notice_screen.h"

#include <gtest/gtest.h>

#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace update_notice_panel_test {

constexpr const char* kName = UpdateNoticePanel::kScreenName;

class UpdateNoticePanelScreen : public testing::ScreenTest {
protected:
    UpdateNoticePanelScreen() : ScreenTest(UpdateNoticePanel::kModulePath) {}
};

TEST_F(UpdateNoticePanelScreen, TextWrapsHangsFromTheTopAndScrollsWhenTaller) {
    struct Case {
        std::string text;
        bool taller;
    };
    // 4000 letters without a space also show that a text with no word breaks is wrapped within
    // kTextWidth.
    const Case cases[] = {{"Short.", false}, {std::string(4000, 'w'), true}};
    for (const Case& c : cases) {
        genUpdateNoticePanel(c.text);
        host_.advance(0.1);
        const host::Widget view = widget(kName, "content_sv");
        const host::Widget block = view.getChildren().at(0);
        const host::Widget label = block.getChildren().at(0);
        EXPECT_EQ(label.getText(), c.text);
        EXPECT_LE(label.getSize().width, UpdateNoticePanel::kTextWidth);
        // The content is never lower than the view. The block stands at the content's top edge, so
        // a short text hangs from the top instead of lying at the bottom.
        const double content = std::max(label.getSize().height, view.getSize().height);
        EXPECT_EQ(view.getInnerContainerSize().height, content);
        EXPECT_EQ(block.getPositionY(), content);
        EXPECT_EQ(label.getSize().height > view.getSize().height, c.taller);
        // The panel is closed in each round, so the next one finds no panel left open.
        EXPECT_EQ(tap(kName, "ok_btn"), "");
        host_.advance(0.1);
        EXPECT_FALSE(present(kName));
    }
    EXPECT_EQ(linesHolding("Short."), 1);
}

}  // namespace
}  // namespace vestrano
