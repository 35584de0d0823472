/*
 * Checks how WidgetBinder turns a path in a widget tree into a typed handle, and what happens when
 * it cannot. A required bind raises an error that names the layout and the path, while an optional
 * bind gives a dead handle. A binder over a tree that is already gone also gives a dead handle,
 * even for a required bind.
 */
#include "vestrano/ui/widget_binder.h"

#include <gtest/gtest.h>

#include <string>

#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace widget_binder_test {

// A frame's tree: a button holding a label, as a city frame's layout would.
class WidgetBinderTest : public testing::ScreenTest {
protected:
    // Builds frame_root > go_btn > count_tx. The local pointers end with this function, so the
    // tree keeps the button and label alive from then on.
    void SetUp() override {
        ScreenTest::SetUp();
        root_ = host::Widget::create(host::WidgetKind::Layout, "frame_root");
        host::WidgetPtr button = host::Widget::create(host::WidgetKind::Button, "go_btn");
        host::WidgetPtr label = host::Widget::create(host::WidgetKind::Label, "count_tx");
        host::Widget(button).addChild(host::Widget(label));
        host::Widget(root_).addChild(host::Widget(button));
    }
    [[nodiscard]] WidgetBinder frame() const { return WidgetBinder(host::Widget(root_), "panel/frame.json"); }
    // What binding `path` as a label raised; "" when it bound.
    [[nodiscard]] std::string failureOf(const char* path) const {
        // Only WidgetError is turned into text; another exception type would escape and fail the
        // test.
        try {
            (void)frame().bind<host::ui::Label>(path);
        } catch (const host::WidgetError& e) {
            return e.what();
        }
        return "";
    }
    // Owns the tree. The handles passed to the binder do not keep nodes alive, so this must
    // outlast them.
    host::WidgetPtr root_;
};

TEST_F(WidgetBinderTest, AWidgetBindsTypedByItsPathAndAFaultNamesTheLayoutAndThePath) {
    host::ui::Label count = frame().bind<host::ui::Label>("go_btn/count_tx");
    count.setText("7");
    // Reading the text back through the root shows that the bound handle refers to the node in the
    // tree, not to a copy.
    EXPECT_EQ(host::Widget(root_).getChildByName("count_tx").getText(), "7");
    EXPECT_TRUE(frame().bind<host::ui::Button>("go_btn").alive());

    struct Case {
        const char* path;
        const char* says;
    };
    // Three ways to fail: a missing last step under an existing parent, a missing single name, and
    // a name that exists but is of another kind.
    for (const Case& c : {Case{"go_btn/name_tx", "layout 'panel/frame.json'"}, Case{"name_tx", "name_tx"},
                          Case{"go_btn", "is a Button, not a Label"}}) {
        const std::string failure = failureOf(c.path);
        EXPECT_NE(failure.find(c.says), std::string::npos) << c.path << ": " << failure;
        EXPECT_NE(failure.find("layout 'panel/frame.json'"), std::string::npos) << failure;
    }
}

TEST_F(WidgetBinderTest, AnOptionalWidgetMissingOrOfAnotherKindIsADeadHandleAndAGoneTreeBindsNothing) {
    EXPECT_FALSE(frame().bindOptional<host::ui::Label>("light_img").alive());
    EXPECT_FALSE(frame().bindOptional<host::ui::ImageView>("go_btn").alive());
    // The bare name is found although the label sits inside go_btn, so a path need not start at a
    // direct child of the root.
    EXPECT_TRUE(frame().bindOptional<host::ui::Label>("count_tx").alive());
    const WidgetBinder gone(host::Widget(), "panel/frame.json");
    EXPECT_FALSE(gone.bind<host::ui::Label>("count_tx").alive()) << "a tree already gone raises nothing";
}

}  // namespace widget_binder_test
}  // namespace vestrano
