#pragma once
// The sample pack booted, a player of level 12 at VIP 1 with cash to spend and fresh daily
// marks: the purchase screens' common ground.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "vestrano/state/game_data.h"

#include "vestrano/state/user_data.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano::testing {

class PurchaseTest : public ScreenTest {
protected:
    void TearDown() override {
        if (!update_.empty()) std::filesystem::remove_all(update_);
        ScreenTest::TearDown();
    }
    // An update that replaces the pack's data file `name` with `text`; the tables are read anew.
    void overlay(const std::string& name, const std::string& text) {
        if (update_.empty()) {
            update_ = std::filesystem::temp_directory_path() / ("vestrano-purchases-" + std::to_string(::getpid()));
            std::filesystem::create_directories(update_ / "data");
            host_.files().setUpdateDir(update_.string());
        }
        std::ofstream(update_ / "data" / name) << text;
        GameData::instance().purge();
    }
    void SetUp() override {
        ScreenTest::SetUp();
        values().level = 12;
        host_.player().setPlayerVIP(1);
        values().cash = 1000;
        UserData::setVstMarkData(R"({"gold": 0, "lucky_value": 0})");
        UserData::setMarkData(Json{{"food", 0}});
    }
    host::headless::PlayerValues& values() { return host_.player().mutableValues(); }
    std::size_t sent(const char* module, const char* act) { return host_.messages().find(module, act).size(); }
    std::vector<std::string> prompts() { return host_.prompts().shownTexts(); }
    std::string lastPrompt() {
        const auto all = prompts();
        return all.empty() ? std::string() : all.back();
    }
    void closeScreen(const std::string& name) {
        UiMan::hide(host_.windows().findShown(name));
        host_.advance(0.5);
    }
    std::filesystem::path update_;
    static std::int64_t goldMark() { return intField(UserData::getVstMarkData(), "gold", -1); }
    static std::int64_t foodMark() { return intField(UserData::getMarkData(), "food", -1); }
};

}  // namespace vestrano::testing
