#pragma once
// The sample pack after its login with the smelting screens loaded and no spare equipment: each
// test puts the pieces it needs. Adds to the bag fixture a spy on the smelting messages and
// readers of the six slots and of the prompt lines.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "../bag/bag_screens_fixture.h"
#include "host/headless/objects.h"
#include "host/objects.h"
#include "vestrano/state/game_data.h"
#include "vestrano/features/smelting/batch_smelting_screen.h"
#include "vestrano/features/smelting/forge_screen.h"
#include "vestrano/features/smelting/smelting_screen.h"
#include "vestrano/features/smelting/smelting_selection.h"

namespace vestrano::testing {

class SmeltingTest : public BagScreensTest {
protected:
    void SetUp() override {
        BagScreensTest::SetUp();
        for (const char* m : {kRonglianModule, kBatchSmeltModule, kForgeModule, kRonglianSelectModule}) requireModule(m);
        // The sample's spare sword and belt: every test starts with only worn pieces.
        for (std::int64_t id : {502, 505}) host::objects().DeleteVXObject(id, host::OBJECT_TYPE_EQUIP);
        player().equipMaxSize = 60;  // the sample login gives the bag no room
        for (UiMan::Msg m : {UiMan::MSG::BATCH_SMELT, UiMan::MSG::EXCHANGE_RONGLIANEQUIP, UiMan::MSG::UPDTAE_RONGLIANITEM})
            UiMan::registerMessage(m, spy_, [this](const std::string& name, const Json& p) {
                heard_.push_back(name + " " + p.dump());
            });
    }
    void TearDown() override {
        BagScreensTest::TearDown();
        if (!update_.empty()) std::filesystem::remove_all(update_);
    }

    host::headless::PlayerValues& player() { return host_.player().mutableValues(); }
    // A held piece of equips.dat row `table`.
    void put(std::int64_t id, std::int64_t table, std::int64_t owner = 0, std::int64_t god = 0, std::int64_t attr = 0) {
        host::headless::EquipState piece;
        piece.id = id;
        piece.tableId = table;
        piece.owner = owner;
        piece.godId = god;
        piece.attrId = attr;
        host_.objectStore().putEquip(piece);
    }
    static bool held(std::int64_t id) { return Equip::findById(id).has_value(); }

    // What slot i (1 to 6) of the smelting screen shows: its corner label, or "-" when empty.
    std::string slot(int i) {
        const std::string name = "ronglian_" + std::to_string(i) + "_grid_img";
        if (!visible(SmeltingScreen::kScreenName, name + "/corner_label")) return "-";
        return text(SmeltingScreen::kScreenName, name + "/corner_label");
    }
    std::vector<std::string> slots() {
        std::vector<std::string> out;
        for (int i = 1; i <= 6; ++i) out.push_back(slot(i));
        return out;
    }
    // The lines of the last prompt batch, each with its colour's red part for telling them apart.
    std::vector<host::headless::PromptLine> lastLines() {
        const auto& batches = host_.prompts().batches();
        return batches.empty() ? std::vector<host::headless::PromptLine>{} : batches.back().lines;
    }
    std::size_t boxes() { return host_.messageBoxes().boxes().size(); }
    std::string lastBox() { return host_.messageBoxes().boxes().empty() ? "" : host_.messageBoxes().boxes().back().text; }
    void press(host::headless::BoxButton b) { ASSERT_EQ(host_.messageBoxes().press(b), ""); }

    // The sample pack's global.dat without the rows of `key`.
    void withoutGlobal(const std::string& key) {
        std::ifstream in(std::string(VESTRANO_SOURCE_DIR) + "/assets/data/global.dat");
        std::stringstream kept;
        for (std::string line; std::getline(in, line);)
            if (line.find("\t" + key + "\t") == std::string::npos) kept << line << "\n";
        update_ = std::filesystem::temp_directory_path() / ("vestrano-smelting-" + std::to_string(::getpid()));
        std::filesystem::create_directories(update_ / "data");
        host_.files().setUpdateDir(update_.string());
        std::ofstream(update_ / "data" / "global.dat") << kept.str();
        GameData::instance().purge();
    }

private:
    std::filesystem::path update_;
};

}  // namespace vestrano::testing
