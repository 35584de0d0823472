#pragma once
// A booted system on the sample pack, with the few lookups screen tests need.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "vestrano/runtime/module.h"
#include "vestrano/app/module_table.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/system_fixture.h"

namespace vestrano::testing {

inline host::headless::Options samplePack() {
    host::headless::Options options;
    options.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets"};
    return options;
}

class ScreenTest : public SystemTest {
protected:
    // `module`: a module the screens under test load on demand, loaded after start-up.
    explicit ScreenTest(const char* module = nullptr) : SystemTest(samplePack()), module_(module) {}
    void SetUp() override {
        bootSystem();
        if (module_ != nullptr) requireModule(module_);
    }

    // A JSON file of the sample pack, by its path under assets/.
    static host::Json readPack(const std::string& path) {
        std::ifstream in(std::string(VESTRANO_SOURCE_DIR) + "/assets/" + path);
        std::stringstream text;
        text << in.rdbuf();
        return host::parseJsonText(text.str());
    }

    // Enters the game with the sample pack's login record (server/login.json).
    void logInSamplePlayer() {
        host_.login().setLoginData(readPack("server/login.json"));
        host_.login().StartEnteringGame();
        host_.advance(0.1);
        ASSERT_NE(host_.player().getSelfObject(), nullptr);
    }

    bool present(const std::string& screen) { return host_.windows().IsPanelPresent(screen); }
    // A widget by name path from a shown screen's root ("top" for the top view).
    host::Widget widget(const std::string& screen, const std::string& path) {
        host::Widget root = screen == "top" ? host_.windows().getTopView()
                                            : host_.windows().findShown(screen).getPanelObj().GetRawPanel();
        return host_.touch().find(root, path);
    }
    // The refusal, or "" when the tap went through.
    std::string tap(const std::string& screen, const std::string& path) { return host_.touch().tap(widget(screen, path)); }
    std::string text(const std::string& screen, const std::string& path) { return widget(screen, path).getText(); }
    bool visible(const std::string& screen, const std::string& path) { return widget(screen, path).isVisible(); }
    int linesHolding(const std::string& part) {
        int n = 0;
        for (const auto& line : shown()) n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

private:
    const char* module_;
};

// A screen of the test's own, on a module of the test's own: its layout is added and its
// module's state made for each test, and the state destroyed after.
template <class Module>
class OwnScreenTest : public ScreenTest {
protected:
    OwnScreenTest(const char* layoutPath, const Json& layout, std::vector<const char*> screens)
        : layoutPath_(layoutPath), layout_(layout), screens_(std::move(screens)) {
        allowAnyRequest();  // a screen of the test's own sends requests of its own making
    }
    void SetUp() override {
        ScreenTest::SetUp();
        host_.layouts().add(layoutPath_, layout_);
        ModuleState<Module>::create();
        for (const char* name : screens_) allowUnlistedScreens({name});
    }
    void TearDown() override {
        ScreenTest::TearDown();
        ModuleState<Module>::destroy();
    }

private:
    const char* layoutPath_;
    Json layout_;
    std::vector<const char*> screens_;
};

}  // namespace vestrano::testing
