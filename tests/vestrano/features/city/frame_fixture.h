#pragma once
// The sample pack booted, with a bare scene for the frames at hand (frame_host.h).
#include <string>
#include <vector>

#include "host/widget.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/features/city/frame_host.h"
#include "vestrano/ui/screen_fixture.h"
#include "vestrano/runtime/seams.h"

namespace vestrano::testing {

class FrameTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        FrameHost::load();
        // The tests' own bare scenes for the frames, not screens of the system.
        allowUnlistedScreens({"currencyframe", "leftbottomframe", "rightbottomframe", "playerinfoframe", "mainscene-frames"});
    }
    void TearDown() override {
        FrameHost::destroy();
        ScreenTest::TearDown();
    }

    // Opens the stand-in city scene carrying `frame` ("mainscene-frames" for all three).
    void openHost(const std::string& frame) {
        host_.trap().guard("open " + frame, [&] { openFrameHost(frame); });
        screen_ = frame;
    }
    host::Widget w(const std::string& path) { return widget(screen_, path); }
    // Closes the host scene and lets the host destroy it.
    void closeHost() {
        UiMan::hide(host_.windows().findShown(screen_));
        host_.advance(0.1);
    }
    host::headless::PlayerValues& player() { return host_.player().mutableValues(); }
    void setServerTime(std::int64_t t) { host_.userDataHost().setServerTime(t); }
    static std::vector<std::string> callsOf(const std::string& prefix) {
        std::vector<std::string> out;
        for (const auto& c : seams::calls())
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }

    std::string screen_;
};

}  // namespace vestrano::testing
