/*
 * Checks the hero list and its fragment page, from the sorting and place rules up to taps, server
 * replies and bus messages on an open panel. The login enters the heroes in a shared row pool; the
 * panel takes its rows from there and gives them back detached when it closes. Messages trigger
 * the rebuilds, so a test changes the player's state first, sends the message and then reads the
 * widgets. Server replies are scripted before the tap that sends the request, and time is advanced
 * before their effect is read.
 */
#include "vestrano/features/heroes/hero_list_screen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "host/entries.h"
#include "host/host.h"
#include "host/typed_widget.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/role.h"
#include "vestrano/features/heroes/transfer_hero_list.h"
#include "vestrano/features/heroes/where_to_get_screen.h"
#include "vestrano/features/heroes/hero_row_pool.h"
#include "vestrano/features/heroes/hero_hub_screen.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace role_list_panel_test {

constexpr const char* kList = "role-list-panel";

// The weight is a colour rank in steps of 100, from white at 0 through green, blue, purple and
// orange to red at 500, plus 10000 once the count reaches a positive set size. So 12 of 10 in red
// gives 10500, while 9 of 10 in red gives 500. The bonus is far larger than red's rank, which
// keeps a full green set ahead of a short red one.
TEST(RoleListRules, FragmentWeightsPutFullSetsFirstThenColour) {
    struct Case {
        std::int64_t count, mergeNum;
        const char* colour;
        int weight;
    };
    const Case cases[] = {
        {10, 10, "green", 10100}, {12, 10, "red", 10500}, {9, 10, "red", 500},   {3, 20, "orange", 400},
        {1, 5, "purple", 300},    {1, 5, "blue", 200},    {1, 5, "white", 0},    {5, 0, "green", 100},  // no set: never full
        {5, -1, "blue", 200},
    };
    for (const Case& c : cases) EXPECT_EQ(fragmentWeight(c.count, c.mergeNum, c.colour), c.weight) << c.count << " " << c.colour;
    EXPECT_GT(fragmentWeight(10, 10, "green"), fragmentWeight(9, 10, "red")) << "a green full set before a red short one";
}

// Each test starts with the catalogue loaded and the sample player logged in with heroes 1, 2 and
// 3. No list is open yet, so a test can change the team first and call open() afterwards.
class RoleListPanelScreen : public testing::ScreenTest {
protected:
    RoleListPanelScreen() : ScreenTest(RoleListPanel::kModulePath) {}
    void SetUp() override {
        ScreenTest::SetUp();
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
    }
    // A failing ASSERT in this helper returns from the helper alone; the calling test goes on,
    // with the failure recorded.
    void open() {
        RoleListPanel::show();
        host_.advance(0.1);
        ASSERT_TRUE(present(kList));
    }
    void closeList() {
        ASSERT_EQ(tap(kList, "list_bg_img/close_btn"), "");
        host_.advance(0.5);
    }
    // Children are counted from 1, so with three heroes cell(1) to cell(3) are hero rows and
    // cell(4) is the add-hero cell.
    static std::string cell(int n, const std::string& path) { return "list_bg_img/list_sv/#" + std::to_string(n) + "/" + path; }
    static std::string piece(int n, const std::string& path) { return "list_bg_img/piece_sv/#" + std::to_string(n) + "/" + path; }
    std::string rich(const std::string& path) { return widget(kList, path).getText(); }
    // Asking for a row can create it: the first request lays the widget out, later ones return the
    // same widget, and a hero the pool does not hold gives an empty handle.
    static host::Widget row(std::int64_t rid) { return RoleListItemPool::rowOf(rid); }
};

TEST_F(RoleListPanelScreen, TheRulesOnTheSamplePlayer) {
    // 12 Warden pieces of 10 (a full set), 6 Archer pieces of 20; the lost hero's are left out.
    const std::vector<FragmentRow> rows = fragmentRows();
    // An ASSERT, because the lines below index into the vector and reading past a shorter one is
    // undefined.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, 1001);
    EXPECT_TRUE(rows[0].combinable());
    EXPECT_EQ(rows[1].id, 1002);
    EXPECT_FALSE(rows[1].combinable());
    // Level 12 allows five heroes, the top level eight; a sixth opens at level 20.
    struct Case {
        std::int64_t fielded, level;
        AddHeroCell::State state;
        std::int64_t next;
    };
    // Below the allowance the cell is open and names no level. At or above it, but under eight,
    // the cell is locked and names the level that next raises the allowance: five and seven heroes
    // at level 12 both give 20. At level 1 three heroes already fill the places, and the next
    // opens at level 5.
    const Case cases[] = {{2, 12, AddHeroCell::State::Open, 0},   {5, 12, AddHeroCell::State::Locked, 20},
                          {7, 12, AddHeroCell::State::Locked, 20}, {8, 12, AddHeroCell::State::Gone, 0},
                          {3, 1, AddHeroCell::State::Locked, 5}};
    for (const Case& c : cases) {
        const AddHeroCell add = addHeroCell(c.fielded, c.level);
        EXPECT_EQ(add.state, c.state) << c.fielded << " at " << c.level;
        EXPECT_EQ(add.nextLevel, c.next) << c.fielded << " at " << c.level;
    }
}

TEST_F(RoleListPanelScreen, ThePoolKeepsOneRowPerHeroFromTheLoginOn) {
    // The login's create hooks entered the heroes before any list opened; a row is made when
    // first asked for.
    EXPECT_EQ(RoleListItemPool::getAllRoles().size(), 3u);
    EXPECT_EQ(host_.layouts().made(RoleListItemPool::kLayout), 0);
    const host::Widget archer = row(2);
    ASSERT_TRUE(archer);
    // A second request must not lay out another row, so the layout count below stays at 1.
    EXPECT_EQ(row(2), archer);
    EXPECT_EQ(host_.layouts().made(RoleListItemPool::kLayout), 1);
    EXPECT_EQ(host_.touch().find(archer, "name_bg_img/name_tx").getText().find("+2") != std::string::npos, true)
        << "strengthening level 2 follows the name";
    // The host hands the key first; an unknown key or hero does nothing.
    Role::findById(2)->setStrengthLevel(0);
    EXPECT_EQ(host_.touch().find(archer, "name_bg_img/name_tx").getText().find("+"), std::string::npos)
        << "the strength hook redrew the name";
    host::entries().call("updateRoleItemAPI", Json::array({"nonsense", 2}));
    host::entries().call("updateRoleItemAPI", Json::array({"hat", 77}));
    // A worn piece taken off: its slot shows empty.
    EXPECT_TRUE(host_.touch().find(archer, "role_pl/equip_2_frame/photo_ico").isVisible());
    // The weapon's frame is equip_2_frame. Once the slot holds id 0 and the "weapon" key is
    // redrawn, the item icon hides and the frame falls back to the empty weapon picture.
    Role::findById(2)->setEquipIdByType("weapon", 0);
    RoleListItemPool::updateRoleItem(2, "weapon");
    EXPECT_FALSE(host_.touch().find(archer, "role_pl/equip_2_frame/photo_ico").isVisible());
    EXPECT_EQ(host_.touch().find(archer, "role_pl/equip_2_frame").getTexture(), "uires/ui_3rd/common/bg/grid_weapon.png");
    RoleListItemPool::deleteRoleItem(2);
    // The second delete finds no entry and must leave the pool as the first one did, with two
    // heroes.
    RoleListItemPool::deleteRoleItem(2);
    EXPECT_FALSE(row(2));
    EXPECT_EQ(RoleListItemPool::getAllRoles().size(), 2u);
}

TEST_F(RoleListPanelScreen, TheHeroesPageBorrowsThePooledRowsAndHandsThemBack) {
    open();
    // The lead hero first, the add-hero cell after the last hero.
    EXPECT_EQ(widget(kList, cell(1, "name_bg_img/name_tx")), host_.touch().find(row(1), "name_bg_img/name_tx"));
    EXPECT_EQ(text(kList, cell(4, "notice_tx")), "Field one more hero");
    EXPECT_TRUE(visible(kList, cell(4, "item_btn")));
    // A tap on a row opens the hub on that hero.
    ASSERT_EQ(tap(kList, cell(1, "item_btn")), "");
    host_.advance(0.1);
    EXPECT_TRUE(present(RoleBuilding::kScreenName));
    // Takes the hub down again so that the next tap goes to the list.
    host_.windows().HideObject(host_.windows().findShown(RoleBuilding::kScreenName), 0);
    host_.advance(0.1);
    // The add cell fields a card.
    ASSERT_EQ(tap(kList, cell(4, "item_btn")), "");
    host_.advance(0.1);
    EXPECT_TRUE(present(ExchangeRoleListPanel::kScreenName));
    host_.windows().HideObject(host_.windows().findShown(ExchangeRoleListPanel::kScreenName), 0);
    host_.advance(0.1);
    closeList();
    for (std::int64_t rid : {1, 2, 3}) {
        EXPECT_TRUE(row(rid)) << "kept whole for the next opening";
        EXPECT_FALSE(row(rid).getParent()) << "and detached";
    }
    open();
    // Equal widgets mean the same widget, so the reopened list shows the pool's own row and not a
    // rebuilt copy.
    EXPECT_EQ(widget(kList, cell(1, "name_bg_img/name_tx")), host_.touch().find(row(1), "name_bg_img/name_tx"));
}

// Deleting and entering a hero again while the list is open leaves the panel showing a row that
// the pool has dropped. The message makes the page fetch the new row. The close must then hand
// back that one and not the old, or hero 2 would stand in the pool twice.
TEST_F(RoleListPanelScreen, AHeroDeletedAndEnteredAgainWhileOpenGetsOneFreshRowHandedBack) {
    open();
    const host::Widget old = row(2);
    ASSERT_TRUE(old);
    RoleListItemPool::deleteRoleItem(2);
    RoleListItemPool::createRoleItem(2);
    UiMan::sendMessage(UiMan::MSG::UPDTAE_ROLELISTITEM, Json{{"rid", 2}});
    const host::Widget fresh = row(2);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, old);
    EXPECT_TRUE(fresh.getParent()) << "the rebuilt page shows the new row";
    // Rebuilds once more with the fresh row already on the page; recording it again would show as
    // a duplicate in the counts after the close.
    UiMan::sendMessage(UiMan::MSG::UPDTAE_ROLELISTITEM, Json{{"rid", 2}});
    closeList();
    EXPECT_FALSE(fresh.getParent());
    // Each hero's row once, the deleted one dropped.
    const auto& made = RoleListItemPool::instance().made;
    // made holds pairs of hero id and row, while rows maps a hero id to its row. A size of 3 rules
    // out a leftover entry for the deleted row, and the last check ties both containers to the
    // same widget for hero 2.
    ASSERT_EQ(made.size(), 3u);
    for (std::int64_t rid : {1, 2, 3})
        EXPECT_EQ(std::count_if(made.begin(), made.end(), [rid](const auto& m) { return m.first == rid; }), 1) << rid;
    EXPECT_EQ(RoleListItemPool::instance().rows.at(2), std::find_if(made.begin(), made.end(), [](const auto& m) { return m.first == 2; })->second);
}

// The JSON maps team places to hero ids. The ids from 1001 on raise the fielded count to eight
// without adding rows to the pool, so cell 4 is still where the add cell would stand.
TEST_F(RoleListPanelScreen, TheAddCellLeavesForGoodAtTheOverallCap) {
    open();
    // Eight fielded: the overall cap.
    host_.player().setPlayerTeamByJsonStr(R"({"0": 1, "1": 2, "2": 3, "3": 1001, "4": 1002, "5": 1003, "6": 1004, "7": 1005})");
    UiMan::sendMessage(UiMan::MSG::UPDTAE_ROLELISTITEM, Json{{"rid", 1}});
    EXPECT_FALSE(widget(kList, cell(4, "notice_tx")));
    // Fewer again: the cell stays away for this opening.
    host_.player().setPlayerTeamByJsonStr(R"({"0": 1, "1": 2})");
    // By the place rule alone, two fielded heroes at level 12 would give an open cell again. Its
    // absence shows that the panel keeps the removal across rebuilds.
    UiMan::sendMessage(UiMan::MSG::ROLEBUILDING_EXCHANGEROLE, Json{{"rid", 0}});
    EXPECT_FALSE(widget(kList, cell(4, "notice_tx")));
    EXPECT_TRUE(widget(kList, cell(3, "item_btn")));
}

TEST_F(RoleListPanelScreen, AtTheCurrentCapTheAddCellTellsWhereTheNextPlaceOpens) {
    host_.player().setPlayerTeamByJsonStr(R"({"0": 1, "1": 2, "2": 3, "3": 1001, "4": 1002})");
    open();
    EXPECT_EQ(text(kList, cell(4, "notice_tx")), "Next place opens at level 20");
    EXPECT_FALSE(widget(kList, cell(4, "item_btn")).isTouchEnabled());
}

TEST_F(RoleListPanelScreen, AFullSetCombinesAndAShortOneShowsWhereToGetIt) {
    open();
    ASSERT_EQ(tap(kList, "list_bg_img/piece_btn"), "");
    EXPECT_TRUE(visible(kList, "list_bg_img/piece_sv"));
    EXPECT_FALSE(visible(kList, "list_bg_img/list_sv"));
    EXPECT_EQ(text(kList, piece(1, "progress_label")), "12/10");
    // 12 of 10 would be 120 percent; the bar stops at 100 while the label keeps the true count.
    EXPECT_EQ(host::ui::as<host::ui::LoadingBar>(widget(kList, piece(1, "progress_loadingbar"))).getPercent(), 100);
    EXPECT_EQ(text(kList, piece(2, "progress_label")), "6/20");
    // The same button serves both cases: a short set changes its picture, and a tap then leads to
    // the where-to-get popup instead of a request.
    EXPECT_EQ(widget(kList, piece(2, "compose_btn/btn_name_img")).getTexture(), "uires/ui_3rd/common/font/quhuoqu.png");
    // A refusal changes nothing.
    host_.server().reply("inventory", "use", Json{{"code", 5}, {"desc", "not enough"}});
    ASSERT_EQ(tap(kList, piece(1, "compose_btn")), "");
    host_.advance(0.5);
    EXPECT_EQ(text(kList, piece(1, "progress_label")), "12/10");
    EXPECT_FALSE(present("public-gain-role-panel"));
    // The set of ten goes; the page is built again from what is held.
    host_.server().reply("inventory", "use",
                         Json{{"code", 0}, {"data", {{"awards", Json::array({Json::array({"material", 1001, -10}),
                                                                              Json::array({"card", 1, 1})})}}}});
    // The awards carry the cost as a negative amount, so 12 Warden pieces less 10 leave 2 of 10.
    // That set is short now and weighs 100 as green, which lets the Archer's blue 6 of 20, at 200,
    // move to the first cell.
    ASSERT_EQ(tap(kList, piece(1, "compose_btn")), "");
    host_.advance(0.5);
    const auto& sent = host_.messages().requests();
    ASSERT_FALSE(sent.empty());
    // The request asks for the set size of 10, not for the 12 pieces held.
    EXPECT_EQ(sent.back().args, (Json{{"id", 1001}, {"num", 10}, {"rid", 0}}));
    EXPECT_TRUE(present("public-gain-role-panel"));
    EXPECT_EQ(text(kList, piece(1, "progress_label")), "6/20") << "the Archer's pieces lead now";
    EXPECT_EQ(text(kList, piece(2, "progress_label")), "2/10");
    // The short set opens the where-to-get popup on its material.
    host_.windows().HideObject(host_.windows().findShown("public-gain-role-panel"), 0);
    host_.advance(0.1);
    ASSERT_EQ(tap(kList, piece(1, "compose_btn")), "");
    host_.advance(0.1);
    ASSERT_TRUE(present(WhereToGetScreen::kScreenName));
    EXPECT_EQ(text(WhereToGetScreen::kScreenName, "road_bg_img/cur_piece_bg_img/count_label"), "6/20");
}

TEST_F(RoleListPanelScreen, ThePagesShowTheirLastBuildAndTheBusRebuildsThem) {
    open();
    ASSERT_EQ(tap(kList, "list_bg_img/piece_btn"), "");
    EXPECT_FALSE(widget(kList, "list_bg_img/piece_btn").isTouchEnabled());
    // Adds 20 Archer pieces, 6 + 20 = 26, without a message to the panel, so the page keeps its
    // old label. After the rebuild both sets are full, and blue's 10200 beats green's 10100.
    host_.vxTools().ParseAwardJson(R"([["material", 1002, 20]])");
    EXPECT_EQ(text(kList, piece(2, "progress_label")), "6/20") << "switching pages builds nothing";
    UiMan::sendMessage(UiMan::MSG::ROLEPIECE_UPDATEALL);
    EXPECT_EQ(text(kList, piece(1, "progress_label")), "26/20") << "blue full set before the green one";
    // This message closes the list instead of rebuilding it.
    UiMan::sendMessage(UiMan::MSG::FORCE_OPEN_DUPLICATE);
    host_.advance(0.5);
    EXPECT_FALSE(present(kList));
}

}  // namespace
}  // namespace vestrano
