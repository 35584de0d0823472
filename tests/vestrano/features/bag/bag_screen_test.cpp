/*
 * Drives the bag screen through taps, bus messages and scripted server replies, then reads the
 * result back from the widgets. The screen lays out cells borrowed from BagItemPool, so the
 * helpers translate widgets on a page back to object ids and count the cells that still have a
 * parent. Most checks follow one pattern: change the object store, open the bag or send a message,
 * advance the host clock, and compare pages, dots and labels. Advancing matters because window
 * destruction and server replies can arrive on later ticks. The bag's capacity is set to 40 before
 * each test, and many expected numbers rest on it.
 */
#include "vestrano/features/bag/bag_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <string>
#include <vector>

#include "bag_screens_fixture.h"
#include "host/headless/objects.h"
#include "host/objects.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/equip.h"
#include "vestrano/features/bag/bag_cell_pool.h"
#include "vestrano/features/bag/bag_lists.h"
#include "vestrano/features/smelting/smelting_screen.h"

namespace vestrano {
namespace bag_test {

// BagScreen still means the screen itself here. Once the fixture below takes the same name inside
// this namespace, the screen has to be written vestrano::BagScreen.
constexpr const char* kBag = BagScreen::kScreenName;
constexpr const char* kOn = "uires/ui_3rd/common/button/page_1_selected.png";

class BagScreen : public testing::BagScreensTest {
protected:
    void SetUp() override {
        BagScreensTest::SetUp();
        requireModule(vestrano::BagScreen::kModulePath);
        // The starting capacity behind labels such as 7/40, and behind the smelting light, whose
        // half-full mark is therefore 20 pieces.
        PlayerCoreData::setEquipMaxSize(40);
    }
    void openOn(BagPage page) {
        openBag(page);
        host_.advance(0.1);
    }
    // An unworn piece of table row `table` (1 Iron Helm ... 10 Jade Belt).
    void putPiece(std::int64_t id, std::int64_t table, std::int64_t god = 0, std::array<std::int64_t, 4> gems = {},
                  std::int64_t owner = 0) {
        host::headless::EquipState piece;
        piece.id = id;
        piece.tableId = table;
        piece.godId = god;
        piece.gems = gems;
        piece.owner = owner;
        host_.objectStore().putEquip(piece);
    }
    // Unworn Iron Helms first + 1 ... first + n beside the sample's two unworn pieces.
    void putHelms(int n, std::int64_t god = 0, std::int64_t first = 9000) {
        // Ids start at first + 1, so putHelms(1) creates 9001. Calling it again with the same
        // first reuses those ids, so the number of helms follows the larger call and not the sum.
        for (int i = 1; i <= n; ++i) putPiece(first + i, 1, god);
    }
    void dropHelms(int n, std::int64_t first) {
        // Must be given the same n and first as the putHelms call it undoes, since it deletes by
        // id and not by kind of piece.
        for (int i = 1; i <= n; ++i) host::objects().DeleteVXObject(first + i, host::OBJECT_TYPE_EQUIP);
    }
    void dropSamplePieces() {
        for (std::int64_t id : {502, 505}) host::objects().DeleteVXObject(id, host::OBJECT_TYPE_EQUIP);
    }
    host::Widget view(const std::string& name) { return widget(kBag, "bg_frame_img/" + name); }
    // The ids whose pooled cells each page of the view holds, in the order placed.
    std::vector<std::vector<std::int64_t>> pages(const std::string& name) {
        // A list of pairs and not a map keyed by id, because ids repeat between kinds: there is
        // both a card 1 and a gem 1. The lookup goes by widget, which is unique.
        std::vector<std::pair<host::Widget, std::int64_t>> ids;
        const BagItemPool& pool = BagItemPool::instance();
        for (const auto* cells : {&pool.getAllEquips(), &pool.getAllCards(), &pool.getAllMaterials(), &pool.getAllGems()})
            for (const auto& [id, cell] : *cells) ids.emplace_back(host::Widget(cell), id);
        std::vector<std::vector<std::int64_t>> out;
        for (const host::Widget& page : view(name).getPages()) {
            out.emplace_back();
            for (const host::Widget& cell : page.getChildren()) {
                auto it = std::find_if(ids.begin(), ids.end(), [&](const auto& e) { return e.first == cell; });
                out.back().push_back(it == ids.end() ? -1 : it->second);  // -1: not a pooled cell
            }
        }
        return out;
    }
    // The dots shown: their x, the lit one marked with a star.
    std::vector<std::string> dots() {
        std::vector<std::string> out;
        // Hidden dots are skipped, so the result describes what the player sees. For example,
        // "385*", "425" means two dots with the first one lit.
        for (const host::Widget& w : widget(kBag, "bg_frame_img").getChildren())
            if (w.getName() == "page_num_image" && w.isVisible())
                out.push_back(std::to_string(int(w.getPosition().x)) + (w.getTexture() == kOn ? "*" : ""));
        return out;
    }
    int attachedCells() {
        int n = 0;
        const BagItemPool& pool = BagItemPool::instance();
        // A cell with a parent is still placed on some page, visible or not. Zero after closing
        // means that the bag returned everything it borrowed.
        for (const auto* cells : {&pool.getAllEquips(), &pool.getAllCards(), &pool.getAllMaterials(), &pool.getAllGems()})
            for (const auto& [id, cell] : *cells) n += host::Widget(cell).getParent() ? 1 : 0;
        return n;
    }
    void send(UiMan::Msg msg, const Json& param = Json::object()) {
        UiMan::sendMessage(msg, param);
        host_.advance(0.1);
    }
    // Waits long enough for the window's destroy as well as its hide, so that a following openOn
    // starts with no bag up.
    void closeBag() {
        vestrano::BagScreen::close();
        host_.advance(0.5);
    }
};

// ---- what each page lists, in its order ----

TEST_F(BagScreen, EquipmentListsUnwornPiecesGodFirstThenGemsThenTheRestOfTheKey) {
    putPiece(801, 1, /*god*/ 2);                   // a god Iron Helm: first, whatever its quality
    putPiece(802, 1, 0, {101, 201, 0, 0});          // two gems beat any quality without gems
    putPiece(803, 1, 0, {101, 0, 0, 0});
    putPiece(804, 9);                               // red, level 30, no gems
    putPiece(805, 9);                               // equal keys: the higher id first
    putPiece(806, 9, 0, {}, /*owner*/ 1);           // worn: never listed
    // Five new unworn pieces and the sample's two make seven; 806 has an owner and is left out.
    EXPECT_EQ(bag_lists::equipList().size(), 7u);
    std::vector<std::int64_t> ids;
    for (const BagEntry& e : bag_lists::equipList()) ids.push_back(e.id);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{801, 802, 803, 805, 804, 505, 502}));
    openOn(BagPage::Equip);
    // The same id list is used against the widgets, so the order on the page must agree with the
    // order bag_lists gives, and all seven fit on one page.
    EXPECT_EQ(pages("equip_page_view"), (std::vector<std::vector<std::int64_t>>{ids}));
    EXPECT_EQ(text(kBag, "count_label"), "7/40") << "worn pieces are not counted";
}

TEST_F(BagScreen, CardsGoByQualityThenTroopTypeAndConsumablesPutGemsAfterMaterials) {
    for (std::int64_t hero : {1, 2, 3, 101}) host_.objectStore().setCount(host::OBJECT_TYPE_ROLE_CARD, hero, 1);
    openOn(BagPage::Card);
    // red 4 (51), orange troop 1 101 (45) before orange troop 3 18 (43), purple, blue, green.
    EXPECT_EQ(pages("card_page_view"), (std::vector<std::vector<std::int64_t>>{{4, 101, 18, 3, 2, 1}}));
    tap(kBag, "page_other_btn");
    const auto consume = pages("other_page_view");
    ASSERT_EQ(consume.size(), 1u);
    ASSERT_GE(consume[0].size(), 3u);
    EXPECT_EQ(consume[0].front(), 6) << "the pill's cell is made at login like every owned item's";
    // Gem 1 has a lower id than the pill, 6, yet stands after it, so the two kinds are sorted
    // separately and then joined, not merged by id.
    EXPECT_EQ(std::vector<std::int64_t>(consume[0].end() - 2, consume[0].end()), (std::vector<std::int64_t>{1, 601}))
        << "every material by id, then the gems by id";
    // Leaves out the last two entries, the gems, since 1 after the materials would break the
    // ascending order.
    EXPECT_TRUE(std::is_sorted(consume[0].begin(), consume[0].end() - 2));
    tap(kBag, "page_item_btn");
    EXPECT_EQ(pages("item_page_view"), (std::vector<std::vector<std::int64_t>>{{83, 1001, 1002}}));
    for (const char* hidden : {"count_label", "open_sale_textbutton", "open_decompose_textbutton",
                               "auto_expand_textbutton", "go_ronglin_textbutton"})
        EXPECT_FALSE(visible(kBag, hidden)) << hidden;
}

// ---- pages and dots ----

TEST_F(BagScreen, TwentyOneCellsAPageAndADotPerPageCentredUnderThem) {
    struct Case {
        int helms;  // besides the sample's two unworn pieces
        std::vector<std::string> dots;
    };
    // The last page and the dots follow from helms + 2 cells: 21 fit one page, 22 need two, 43
    // need three. Dots stand 40 apart around x = 405, so two sit at 385 and 425, and three at 365,
    // 405 and 445.
    for (const Case& c : {Case{19, {"405*"}}, Case{20, {"385*", "425"}}, Case{41, {"365*", "405", "445"}}}) {
        SCOPED_TRACE(c.helms);
        putHelms(c.helms);
        openOn(BagPage::Equip);
        const auto laid = pages("equip_page_view");
        ASSERT_EQ(laid.size(), c.dots.size());
        // Takes the full pages off the total: with 41 helms, 43 - 21 * 2 leaves one cell on the
        // third page.
        EXPECT_EQ(laid.back().size(), std::size_t(c.helms + 2 - 21 * (int(laid.size()) - 1)));
        EXPECT_EQ(dots(), c.dots);
        closeBag();
    }
    // The 22nd cell opens the second page at the first place of the grid; the 21st ends the first.
    openOn(BagPage::Equip);
    // Places in a widget path such as #2 count from one, while getChildren() and scrollToPage()
    // count from zero. The 41 helms of the last case are still held, so there are three pages.
    const host::Widget page2 = view("equip_page_view/#2");
    EXPECT_EQ(page2.getName(), "container2");
    EXPECT_EQ(page2.getChildren()[0].getPosition(), (host::Point{24, 270}));
    EXPECT_EQ(view("equip_page_view/#1").getChildren()[20].getPosition(), (host::Point{684, 38}));
    // A swipe moves the lit dot only.
    host::Widget(view("equip_page_view")).scrollToPage(2);
    host_.advance(0.5);
    EXPECT_EQ(dots(), (std::vector<std::string>{"365", "405", "445*"}));
}

TEST_F(BagScreen, ManyPagesShowAWindowOfDotsThatFollowsThePageInsideTheFrame) {
    // 838 helms and the sample's two pieces fill exactly 40 pages of 21.
    putHelms(21 * 40 - 2);  // 40 pages
    openOn(BagPage::Equip);
    const double frame = widget(kBag, "bg_frame_img").getSize().width;
    struct Case {
        int page;  // from 1
        int litDot;  // from 1
    };
    // The pairs describe a window of 15 dots. Up to page 8 it starts at page 1; then it slides and
    // keeps the lit dot eighth, so page 30 shows pages 23 to 37. From page 33 it rests on pages 26
    // to 40, and the lit dot moves on: page 34 is the 9th and page 40 the 15th.
    for (const Case& c : {Case{1, 1}, Case{8, 8}, Case{9, 8}, Case{30, 8}, Case{33, 8}, Case{34, 9}, Case{40, 15}}) {
        SCOPED_TRACE(c.page);
        host::Widget(view("equip_page_view")).scrollToPage(c.page - 1);
        host_.advance(0.5);
        const std::vector<std::string> shown = dots();
        ASSERT_EQ(shown.size(), std::size_t(bag_lists::kMaxDots));
        for (const std::string& d : shown) {
            // stod stops at the star that marks the lit dot, so "405*" reads as 405.
            const double x = std::stod(d);
            EXPECT_GT(x, 0);
            EXPECT_LT(x, frame);
        }
        const auto lit = std::find_if(shown.begin(), shown.end(), [](const std::string& d) { return d.back() == '*'; });
        // Counted from one to match litDot. The next check makes sure that no second dot stayed
        // lit after the scroll.
        EXPECT_EQ(std::distance(shown.begin(), lit) + 1, c.litDot);
        EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](const std::string& d) { return d.back() == '*'; }), 1);
    }
}

TEST_F(BagScreen, AnEmptyKindShowsNoDotsAndCannotBeSwiped) {
    dropSamplePieces();
    openOn(BagPage::Equip);
    EXPECT_TRUE(pages("equip_page_view").empty());
    EXPECT_TRUE(dots().empty());
    // With nothing laid out there is nowhere to scroll, so the view must refuse touches until it
    // has a page.
    EXPECT_FALSE(view("equip_page_view").isTouchEnabled());
    EXPECT_FALSE(view("other_page_view").isTouchEnabled()) << "never laid out";
    tap(kBag, "page_other_btn");
    // Tapping the tab lays this page out for the first time, which also turns its touch handling
    // on.
    EXPECT_TRUE(view("other_page_view").isTouchEnabled());
    EXPECT_FALSE(dots().empty());
}

// ---- tabs, buttons and the smelting light ----

TEST_F(BagScreen, AllAndGemOpenNoPageUntilATabIsTapped) {
    for (BagPage kind : {BagPage::All, BagPage::Gem}) {
        openOn(kind);
        for (const char* v : {"equip_page_view", "card_page_view", "item_page_view", "other_page_view"})
            EXPECT_FALSE(view(v).isVisible()) << v;
        EXPECT_TRUE(dots().empty());
        // tap() returns an empty string when the tap went through and a reason when it was
        // refused; the second tap below relies on the latter.
        ASSERT_EQ(tap(kBag, "page_card_btn"), "");
        EXPECT_TRUE(view("card_page_view").isVisible());
        // The icon names end in _1 for the chosen tab and _2 for the others, so both must change
        // when a tab is tapped.
        EXPECT_EQ(widget(kBag, "page_card_btn/card_ico").getTexture(), "uires/ui_3rd/common/font/kapai_1.png");
        EXPECT_EQ(widget(kBag, "page_equip_btn/equip_ico").getTexture(), "uires/ui_3rd/common/font/zhuang_2.png");
        EXPECT_NE(tap(kBag, "page_card_btn"), "") << "the current tab takes no taps";
        closeBag();
    }
}

TEST_F(BagScreen, ListButtonsGreyWhileTheirListIsEmptyAndSmeltingWaitsForItsLevel) {
    dropSamplePieces();
    // Sets both of the sample's cards to zero, which leaves the card list as empty as the
    // equipment list.
    for (std::int64_t hero : {4, 18}) host_.objectStore().setCount(host::OBJECT_TYPE_ROLE_CARD, hero, 0);
    openOn(BagPage::Equip);
    EXPECT_TRUE(widget(kBag, "open_sale_textbutton").isGrey());
    EXPECT_NE(tap(kBag, "open_sale_textbutton"), "");
    // The caption is a widget of its own and has to turn grey together with its button.
    EXPECT_TRUE(widget(kBag, "open_sale_textbutton/name_label").isGrey());
    EXPECT_FALSE(widget(kBag, "go_ronglin_textbutton").isEnabled()) << "level 12, smelting opens at 18";
    tap(kBag, "page_card_btn");
    EXPECT_TRUE(widget(kBag, "open_decompose_textbutton").isGrey());
    EXPECT_NE(tap(kBag, "open_decompose_textbutton"), "");
    closeBag();

    putHelms(1);
    host_.objectStore().setCount(host::OBJECT_TYPE_ROLE_CARD, 4, 1);
    // Set before the bag is opened again, so this opening meets the level smelting needs, with one
    // piece to sell and one card to decompose.
    PlayerCoreData::setPlayerLevel(18);
    openOn(BagPage::Equip);
    EXPECT_FALSE(widget(kBag, "open_sale_textbutton").isGrey());
    ASSERT_EQ(tapOk(kBag, "open_sale_textbutton"), "");
    EXPECT_TRUE(present("batch-equip-sale-panel-in-vst")) << "opened over the bag";
    EXPECT_TRUE(present(kBag));
    // Takes the sale panel down first, as it lies over the bag and the next tap is meant for the
    // bag's own button.
    UiMan::hide(host_.windows().findShown("batch-equip-sale-panel-in-vst"));
    host_.advance(0.5);
    ASSERT_EQ(tapOk(kBag, "go_ronglin_textbutton"), "");
    host_.advance(0.5);
    EXPECT_TRUE(present(SmeltingScreen::kScreenName)) << "smelting opens";
    EXPECT_FALSE(present(kBag)) << "the bag closes behind smelting";
}

TEST_F(BagScreen, TheSmeltingLightNeedsHalfTheBagAndOnePlainPiece) {
    dropSamplePieces();
    struct Case {
        int helms;
        std::int64_t god;
        bool lit;
    };
    // At capacity 40, twenty pieces reach the half and nineteen do not. In the last case the bag
    // is half full but holds god pieces alone, so the light stays off.
    for (const Case& c : {Case{20, 0, true}, Case{19, 0, false}, Case{20, 3, false}}) {
        SCOPED_TRACE(std::to_string(c.helms) + (c.god ? " god" : " plain"));
        putHelms(c.helms, c.god, 8000);
        openOn(BagPage::Equip);
        EXPECT_EQ(visible(kBag, "go_ronglin_textbutton/light_ico"), c.lit);
        EXPECT_EQ(visible(kBag, "go_ronglin_textbutton/new_ico"), c.lit);
        // The turning effect is a running action. It must be absent when the light is off, and not
        // merely hidden with it.
        EXPECT_EQ(widget(kBag, "go_ronglin_textbutton/light_ico").getNumberOfRunningActions(), c.lit ? 1 : 0);
        closeBag();
        // Removes this case's helms; otherwise god pieces and plain ones from different cases
        // would be counted together.
        dropHelms(c.helms, 8000);
    }
    // Shown again and again, the light keeps one steady turn.
    putHelms(20);
    openOn(BagPage::Equip);
    // The message and the two tab taps each give the screen cause to show the light again. If one
    // started another action beside the first, the count would be two.
    send(UiMan::MSG::UPDATE_EQUIP_BAG);
    tap(kBag, "page_card_btn");
    tap(kBag, "page_equip_btn");
    EXPECT_EQ(widget(kBag, "go_ronglin_textbutton/light_ico").getNumberOfRunningActions(), 1);
}

// ---- borrowed cells and the bus ----

TEST_F(BagScreen, TheBagBorrowsThePoolsCellsAndGivesThemAllBackHoweverItCloses) {
    putHelms(30);
    EXPECT_EQ(host_.layouts().made(BagItemPool::kEquipLayout), 0) << "no cell before a page shows one";
    // Taken while no bag is open, as the level the count must return to after each way of closing.
    const std::size_t subscriptions = UiMan::liveSubscriptions();
    openOn(BagPage::Equip);
    const int madeBefore = host_.layouts().made(BagItemPool::kEquipLayout);
    tap(kBag, "page_other_btn");
    tap(kBag, "page_card_btn");
    // The 32 unworn pieces alone give 32, so a higher number shows that equipment cells stay
    // placed while the other pages are laid out.
    EXPECT_GT(attachedCells(), 32);
    EXPECT_EQ(UiMan::liveSubscriptions(), subscriptions + 5);
    closeBag();
    EXPECT_EQ(attachedCells(), 0);
    EXPECT_EQ(UiMan::liveSubscriptions(), subscriptions);
    // Closed by someone else (the window manager), the cells come back with its destroy.
    openOn(BagPage::Equip);
    UiMan::hide(host_.windows().findShown(kBag));
    host_.advance(0.5);
    EXPECT_EQ(attachedCells(), 0);
    EXPECT_EQ(UiMan::liveSubscriptions(), subscriptions);
    EXPECT_EQ(host_.layouts().made(BagItemPool::kEquipLayout), madeBefore) << "no cell built by a later opening";
    // Six includes the sample's four worn pieces, which have entries in the pool although the bag
    // does not list them.
    EXPECT_EQ(BagItemPool::instance().getAllEquips().size(), 36u) << "nor destroyed: the sample's six and the thirty";
}

TEST_F(BagScreen, ABagOpenedBeforeTheLastOneWentKeepsItsCellsAndNoSubscriptionIsDoubled) {
    // The overlap tested here needs a destroy that comes after the hide. Where the host destroys
    // within the hide, the two bags never coexist.
    if (destroyInsideHide()) GTEST_SKIP() << "the first bag is destroyed inside its hide";
    const std::size_t subscriptions = UiMan::liveSubscriptions();
    openOn(BagPage::Equip);
    UiMan::hide(host_.windows().findShown(kBag));  // its destroy waits for a later tick
    // Calls openBag without openOn's own wait, straight after the hide, so the second bag opens
    // while the first one's destroy is still pending.
    openBag(BagPage::Equip);
    host_.advance(0.5);
    EXPECT_EQ(pages("equip_page_view"), (std::vector<std::vector<std::int64_t>>{{505, 502}}))
        << "the first bag's destroy took nothing from the second";
    // Five and not ten: the first bag's subscriptions are gone and the second bag's remain.
    EXPECT_EQ(UiMan::liveSubscriptions(), subscriptions + 5);
    // A second open while one is up does nothing.
    openBag(BagPage::Card);
    // The request for the card page is ignored as a whole: nothing is subscribed twice, and the
    // equipment count stays in view.
    EXPECT_EQ(UiMan::liveSubscriptions(), subscriptions + 5);
    EXPECT_TRUE(visible(kBag, "count_label"));
}

TEST_F(BagScreen, MessagesRebuildThePagesTheyConcern) {
    putHelms(20);
    openOn(BagPage::Equip);
    ASSERT_EQ(dots().size(), 2u);
    tap(kBag, "page_other_btn");
    // Kept as the reference for later steps, which must either leave this page exactly as it is or
    // change one known entry.
    const auto consume = pages("other_page_view");
    // A piece sold: the equipment page is laid out again, though another page shows.
    host::objects().DeleteVXObject(9001, host::OBJECT_TYPE_EQUIP);
    send(UiMan::MSG::UPDATE_EQUIP_BAG);
    tap(kBag, "page_equip_btn");
    // Deleting 9001 takes the unworn pieces from 22 to 21, so the second page must go, along with
    // its dot.
    EXPECT_EQ(pages("equip_page_view").size(), 1u);
    EXPECT_EQ(dots(), std::vector<std::string>{"405*"});
    EXPECT_EQ(text(kBag, "count_label"), "21/40");
    // A hero piece (the table's "role", the catalogue's "other") used up and another gained:
    // only the item page changes; the consumables keep their cells.
    ASSERT_EQ(GameData::instance().findRow("material.dat", "1002")->get("Category"), "role");
    tap(kBag, "page_item_btn");
    ASSERT_EQ(pages("item_page_view"), (std::vector<std::vector<std::int64_t>>{{83, 1001, 1002}}));
    setHeld(1002, 0);
    setHeld(1003, 2);  // its new cell waits in the pool until the page is laid out again
    // The message names 1002 alone, yet 1003 appears too, because the page is laid out from the
    // whole list and not patched for the one id.
    send(UiMan::MSG::UPDATE_ONE_ITEM, {{"id", 1002}, {"type", "material"}});
    EXPECT_EQ(pages("item_page_view"), (std::vector<std::vector<std::int64_t>>{{83, 1001, 1003}}));
    EXPECT_EQ(pages("other_page_view"), consume);
    // A "consume" one: the consumables page, each listed cell placed once.
    setHeld(28, 0);
    send(UiMan::MSG::UPDATE_ONE_ITEM, {{"id", 28}, {"type", "material"}});
    std::vector<std::int64_t> without28 = consume[0];
    without28.erase(std::find(without28.begin(), without28.end(), 28));
    EXPECT_EQ(pages("other_page_view"), (std::vector<std::vector<std::int64_t>>{without28}));
    // A gem: the consumables; a material without its row, or another type: nothing.
    host_.objectStore().setCount(host::OBJECT_TYPE_GEM, 601, 0);
    send(UiMan::MSG::UPDATE_ONE_ITEM, {{"id", 601}, {"type", "gem"}});
    // With 601 used up, gem 1 becomes the last entry on the page.
    EXPECT_EQ(pages("other_page_view")[0].back(), 1);
    // A big loudspeaker gained: a message naming no table row, or another type, places nothing.
    setHeld(39, 1);
    // Taken after 39 is gained but before a fitting message arrives, so this snapshot does not
    // contain it. The next two messages must leave it so, and the third adds exactly one cell.
    const auto before = pages("other_page_view");
    send(UiMan::MSG::UPDATE_ONE_ITEM, {{"id", 99999}, {"type", "material"}});
    send(UiMan::MSG::UPDATE_ONE_ITEM, {{"id", 39}, {"type", "card"}});
    EXPECT_EQ(pages("other_page_view"), before);
    send(UiMan::MSG::UPDATE_ONE_ITEM, {{"id", 39}, {"type", "material"}});
    EXPECT_EQ(pages("other_page_view")[0].size(), before[0].size() + 1);
    // Cards.
    host_.objectStore().setCount(host::OBJECT_TYPE_ROLE_CARD, 4, 0);
    host_.objectStore().setCount(host::OBJECT_TYPE_ROLE_CARD, 1, 1);
    send(UiMan::MSG::UPDATE_ALL_CARD);
    tap(kBag, "page_card_btn");
    // Card 4 is gone and card 1 is new. The orange 18 comes before the green 1, as quality decides
    // first.
    EXPECT_EQ(pages("card_page_view"), (std::vector<std::vector<std::int64_t>>{{18, 1}}));
}

TEST_F(BagScreen, ACellOpensTheInformationOfItsKind) {
    struct Case {
        BagPage page;
        const char* path;
        const char* screen;
    };
    for (const Case& c : {Case{BagPage::Equip, "equip_page_view/#1/#1/grid_img", "equip-info-panel-in-vst"},
                          Case{BagPage::Card, "card_page_view/#1/#1/grid_img", "card-info-panel-in-vst"},
                          Case{BagPage::Consume, "other_page_view/#1/#1/grid_img", "item-info-panel-in-vst"}}) {
        SCOPED_TRACE(c.screen);
        openOn(c.page);
        // Taps the image inside the first cell of the first page, since the touch belongs to that
        // part of the borrowed cell. The kind of cell decides which information window opens.
        ASSERT_EQ(tapOk(kBag, std::string("bg_frame_img/") + c.path), "");
        EXPECT_TRUE(present(c.screen));
        // The information window is hidden before the bag is closed, so that the next case starts
        // without a window left over.
        UiMan::hide(host_.windows().findShown(c.screen));
        host_.advance(0.5);
        closeBag();
    }
}

// ---- expansion ----

TEST_F(BagScreen, AnExpansionAsksAndThenTakesTheServersCapacity) {
    openOn(BagPage::Equip);
    ASSERT_EQ(tapOk(kBag, "auto_expand_textbutton"), "");
    ASSERT_NE(host_.messageBoxes().top(), nullptr);
    EXPECT_EQ(host_.messageBoxes().top()->text, "Add 10 places to the equipment bag for 20 cash?");
    // The reply is put in place before Confirm sends the request. In it, cash is a change to apply
    // (-20), while expand and size are the new totals.
    answer("inventory", "expand_bag", R"({"code": 0, "data": {"cash": -20, "expand": 1, "size": 50}})");
    const std::int64_t cash = PlayerCoreData::getCashValue();
    ASSERT_EQ(host_.messageBoxes().press(host::headless::BoxButton::Confirm), "");
    // A second tap while the first is out sends nothing more.
    ASSERT_EQ(tap(kBag, "auto_expand_textbutton"), "");
    // The outcome of this press is not checked, because the screen may refuse the second attempt
    // with or without a box. What counts is the single request found below.
    host_.messageBoxes().press(host::headless::BoxButton::Confirm);
    // Lets the reply arrive; until then neither the capacity nor the cash has changed.
    host_.advance(0.5);
    EXPECT_EQ(sent("inventory", "expand_bag"), (std::vector<Json>{Json{{"type", "equip_bag"}}}));
    EXPECT_EQ(PlayerCoreData::getCashValue(), cash - 20);
    EXPECT_EQ(PlayerCoreData::getEquipExpand(), 1);
    EXPECT_EQ(PlayerCoreData::getEquipMaxSize(), 50);
    EXPECT_EQ(text(kBag, "count_label"), "2/50");
}

TEST_F(BagScreen, AnExpansionTheClientCanRefuseAsksNothing) {
    struct Case {
        const char* price;  // of the next expansion
        std::int64_t cash;
        const char* prompt;
    };
    // An empty or non-numeric price means there is no further expansion, whatever the cash. With a
    // price of 20, 19 cash is one short, so the boundary itself is tested.
    for (const Case& c : {Case{"", 500, "The equipment bag cannot grow any further."},
                          Case{"twenty", 500, "The equipment bag cannot grow any further."},
                          Case{"20", 19, "Not enough cash."}}) {
        SCOPED_TRACE(c.price);
        GameData::instance().findRow("buy.dat", "1")->set("CashExpandBag", c.price);
        // Adding the difference brings the cash to exactly c.cash, whatever the previous case left
        // behind.
        PlayerCoreData::addCashDelta(c.cash - PlayerCoreData::getCashValue());
        openOn(BagPage::Equip);
        ASSERT_EQ(tapOk(kBag, "auto_expand_textbutton"), "");
        EXPECT_EQ(lastPrompt(), c.prompt);
        // The refusal comes as a prompt before any question is asked, so no message box may be
        // open.
        EXPECT_EQ(host_.messageBoxes().top(), nullptr);
        closeBag();
    }
    EXPECT_TRUE(sent("inventory", "expand_bag").empty());
}

TEST_F(BagScreen, AFailedExpansionChangesNothingAndALateOneAppliesUnseen) {
    for (const auto& [desc, prompt] : {std::pair{"no cash", "Not enough cash."},
                                       std::pair{"no expand", "The equipment bag cannot grow any further."}}) {
        openOn(BagPage::Equip);
        // Both cases fail with the same code, 3, so the prompt has to be chosen by the description
        // text.
        host_.server().fail("inventory", "expand_bag", 3, desc);
        tapOk(kBag, "auto_expand_textbutton");
        host_.messageBoxes().press(host::headless::BoxButton::Confirm);
        host_.advance(0.5);
        EXPECT_EQ(lastPrompt(), prompt);
        // Capacity and expansion count must both stay put, since a failure carries nothing to
        // apply.
        EXPECT_EQ(PlayerCoreData::getEquipMaxSize(), 40);
        EXPECT_EQ(PlayerCoreData::getEquipExpand(), 0);
        closeBag();
    }
    // The reply lands after the bag closed: the server's capacity is taken, nothing is drawn.
    const std::int64_t cash = PlayerCoreData::getCashValue();
    openOn(BagPage::Equip);
    tapOk(kBag, "auto_expand_textbutton");
    answer("inventory", "expand_bag", R"({"code": 0, "data": {"cash": -20, "expand": 1, "size": 50}})");
    host_.messageBoxes().press(host::headless::BoxButton::Confirm);
    // Closed right after Confirm, before the clock moves, so the request is out but its reply
    // finds no bag.
    vestrano::BagScreen::close();
    host_.advance(0.5);
    EXPECT_EQ(PlayerCoreData::getEquipMaxSize(), 50);
    EXPECT_EQ(PlayerCoreData::getCashValue(), cash - 20);
    // A reply that lacks the new capacity applies none of itself.
    openOn(BagPage::Equip);
    tapOk(kBag, "auto_expand_textbutton");
    // Size is missing, so the -50 cash and the expand of 2 must be dropped as well. The values
    // from the previous reply stay: cash - 20, one expansion and 50 places.
    answer("inventory", "expand_bag", R"({"code": 0, "data": {"cash": -50, "expand": 2}})");
    host_.messageBoxes().press(host::headless::BoxButton::Confirm);
    host_.advance(0.5);
    EXPECT_EQ(PlayerCoreData::getCashValue(), cash - 20);
    EXPECT_EQ(PlayerCoreData::getEquipExpand(), 1);
    EXPECT_EQ(text(kBag, "count_label"), "2/50");
}

}  // namespace bag_test
}  // namespace vestrano
