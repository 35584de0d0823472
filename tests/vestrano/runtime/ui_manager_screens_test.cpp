/*
 * Checks what the screen calls of UiMan pass on to the window manager, by putting a recording one
 * in its place. Each show or hide becomes one entry in `calls`, compared as a whole list at the
 * end, so order and count matter as well as the modes.
 */
#include <gtest/gtest.h>

#include "host/window_manager.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/system_fixture.h"

namespace vestrano {
namespace uiman_screens_test {

// Records what the screen manager hands to the window manager.
class RecordingWindows : public host::WindowManager {
public:
    host::SceneObject createObj(const std::string&, const std::string&) override { return {}; }
    host::SceneObject createObj(const std::string&, const std::string&, bool, bool, bool) override { return {}; }
    void ShowObject(const host::SceneObject&, int showMode, int layer) override { calls.push_back({"show", showMode, layer}); }
    // A hide has no layer; -1 fills the field so that shows and hides fit in one list.
    void HideObject(const host::SceneObject&, int hideMode) override { calls.push_back({"hide", hideMode, -1}); }
    bool IsPanelPresent(std::string_view name) const override { return name == "present-panel"; }
    host::Widget getTopView() override { return {}; }
    void AddToTopView(const host::Widget&) override {}
    host::WidgetPtr createWidgetByName(const std::string&) override { return {}; }
    void forceUpdate() override {}

    struct Call {
        std::string op;
        int mode;
        int layer;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
};

class Screens : public testing::SystemTest {
protected:
    void SetUp() override {
        // The services keep a plain pointer, so the recorder is a fixture member and not a local
        // of SetUp.
        overrideServices([this](host::Services& s) { s.windows = &windows; });
    }
    RecordingWindows windows;
};

TEST_F(Screens, ShowAndHideDefaultsAndTheCloseHandler) {
    host::SceneObject obj;
    UiMan::show(obj);
    UiMan::show(obj, ZUQ_SHOW::ZOOM_IN, 2);
    UiMan::hide(obj);
    auto close = UiMan::genCloseHandler(obj, ZUQ_HIDE::SLIDE_OUT);
    close();
    // The handler can be used again: each call sends its own hide, which gives the two closing
    // entries with mode 1.
    close();
    using C = RecordingWindows::Call;
    EXPECT_EQ(windows.calls, (std::vector<C>{{"show", 7, 0}, {"show", 2, 2}, {"hide", 4, -1}, {"hide", 1, -1}, {"hide", 1, -1}}));
    EXPECT_TRUE(UiMan::isPanelPresent("present-panel"));
    EXPECT_FALSE(UiMan::isPanelPresent("other-panel"));
}

}  // namespace
}  // namespace vestrano
