/*
 * Opens the hero gallery on a headless host and reads its cells back, checking that role.dat rows
 * become a grid in descending id order, with a quality frame, a coloured name and a mark on
 * certain heroes the player lacks. The fixture opens the screen, turns cell numbers into widget
 * paths and can swap in a role table of its own. The player's holdings and the table have to be in
 * place before the screen opens; a later change is checked by closing it and opening it again.
 */
#include "vestrano/features/tavern/hero_reveal_screen.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "host/headless/objects.h"
#include "vestrano/state/game_data.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace role_identify_panel_test {

constexpr const char* kName = RoleIdentifyPanel::kScreenName;

// Sample role.dat: 101 orange (class 2), 18 orange (class 1), 4 red, 3 purple, 2 blue (class 2),
// 1 green (class 1).
class RoleIdentifyPanelScreen : public testing::ScreenTest {
protected:
    RoleIdentifyPanelScreen() : ScreenTest(RoleIdentifyPanel::kModulePath) {}
    // The path stays empty unless useRoles ran, so tests on the pack's table delete nothing. The
    // directory name varies with the process id alone, so removing it here keeps one test's table
    // from reaching the next test in the same process.
    void TearDown() override {
        if (!update_.empty()) std::filesystem::remove_all(update_);
        ScreenTest::TearDown();
    }
    void open() {
        RoleIdentifyPanel::open();
        host_.advance(0.1);
        ASSERT_TRUE(present(kName));
    }
    std::string cell(int n, const std::string& part) { return "main_bg_img/role_sv/#" + std::to_string(n) + "/" + part; }
    bool marked(int n) { return visible(kName, cell(n, "no_ico")); }
    // A role.dat of the test's own, read in place of the pack's.
    void useRoles(const std::string& rows) {
        update_ = std::filesystem::temp_directory_path() / ("vestrano-gallery-" + std::to_string(::getpid()));
        std::filesystem::create_directories(update_ / "data");
        host_.files().setUpdateDir(update_.string());
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before the purge that makes the next lookup read the table anew.
        std::ofstream(update_ / "data" / "role.dat") << "heroes\nId\tName\tQuantity\tSoldier\tUrl\tShowShop\n" << rows;
        GameData::instance().purge();
    }
    std::filesystem::path update_;
};

TEST_F(RoleIdentifyPanelScreen, ShownHeroesComeHighestIdFirstAndOnlyClassTwoUnownedAreMarked) {
    host::headless::Fixture fx(host_.objectStore());
    fx.hero(2, "Crimson Archer");  // owned as a hero
    fx.card(3, 2, "River Strategist");  // held only as cards
    open();
    struct Case {
        int cell;
        const char* name;
        const char* frame;
        bool marked;
    };
    const Case cases[] = {
        {1, "Warden of the North Gate, Awakened", "orange", true},
        {2, "Scarlet General", "orange", false},  // class 1, not owned: never marked
        {3, "Ember Monk", "red", true},           // class 2, neither hero nor cards
        {4, "River Strategist", "purple", false},
        {5, "Crimson Archer", "blue", false},
        {6, "Warden of the North Gate", "green", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(widget(kName, cell(c.cell, "photo_ico")).getTexture(),
                  std::string("uires/ui_3rd/common/bg/frame_") + c.frame + ".png");
        const std::string rich = text(kName, cell(c.cell, "name_tx"));
        EXPECT_NE(rich.find(c.name), std::string::npos) << rich;
        EXPECT_NE(rich.find("<font"), std::string::npos) << "the name in its quality's colour";
        EXPECT_EQ(marked(c.cell), c.marked);
    }
    EXPECT_FALSE(widget(kName, "main_bg_img/role_sv/#7").alive()) << "six heroes are shown";
    EXPECT_TRUE(host_.messages().requests().empty()) << "the gallery only shows";
}

// Id 3 sits in cell 4 because 101, 18 and 4 come before it. The award lowers its count from 1 to
// 0, and a hero with no card left counts as unowned again.
TEST_F(RoleIdentifyPanelScreen, CardsUsedUpLeaveTheMarkAgain) {
    host::headless::Fixture(host_.objectStore()).card(3, 1);
    open();
    EXPECT_FALSE(marked(4));
    UiMan::hide(host_.windows().findShown(kName));
    host_.advance(0.1);
    host_.vxTools().ParseAwardJson(R"([["card", 3, -1]])");
    open();
    EXPECT_TRUE(marked(4));
}

// Sorted as text, 9 would lead and 100 would fall behind 2; as numbers the order starts 100, 10,
// 9. Id 5 has 0 in ShowShop and is left out, so eight rows fill seven cells.
TEST_F(RoleIdentifyPanelScreen, IdsSortAsNumbersAndSevenHeroesFillARowOfFiveThenTwo) {
    useRoles("9\tNine\tgreen\t1\thero/1_big.png\t1\n100\tHundred\tblue\t1\thero/1_big.png\t2\n"
             "10\tTen\tred\t1\thero/1_big.png\t1\n3\tThree\tgreen\t1\thero/1_big.png\t1\n"
             "2\tTwo\tgreen\t1\thero/1_big.png\t1\n1\tOne\tgreen\t1\thero/1_big.png\t1\n"
             "4\tFour\tgreen\t1\thero/1_big.png\t1\n5\tHidden\tgreen\t1\thero/1_big.png\t0\n");
    open();
    const char* order[] = {"Hundred", "Ten", "Nine", "Four", "Three", "Two", "One"};
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE(order[k - 1]);
        EXPECT_NE(text(kName, cell(k, "name_tx")).find(order[k - 1]), std::string::npos);
        const host::Point at = widget(kName, "main_bg_img/role_sv/#" + std::to_string(k)).getPosition();
        // Cells lie 110 apart across and 120 down: k = 5 is at (447, 400), k = 6 wraps to (7, 280)
        // and k = 7 is at (117, 280).
        EXPECT_EQ(at, (host::Point{((k - 1) % 5) * 110.0 + 7, 400.0 - 120.0 * ((k - 1) / 5)}));
    }
}

}  // namespace role_identify_panel_test
}  // namespace vestrano
