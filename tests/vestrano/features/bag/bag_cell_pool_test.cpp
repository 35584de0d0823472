/*
 * Checks the pool that keeps one display cell for an owned object: the entry appears at login, the
 * widget is built when first asked for, and later changes refresh that same widget. The tests
 * drive changes through three routes: the host's object store and hooks, the system's own Equip
 * and Material calls, and direct calls on the pool. The fixture logs the sample player in before
 * each test, so expected numbers start from that pack. Layout counters tell a newly built cell
 * from one that was merely refreshed.
 */
#include "vestrano/features/bag/bag_cell_pool.h"

#include <gtest/gtest.h>

#include "host/headless/objects.h"
#include "host/typed_widget.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/material.h"
#include "vestrano/ui/god_flare.h"
#include "vestrano/ui/screen_fixture.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {
namespace bag_item_pool_test {

// The sample pack after its login: six pieces (503 a three-star god weapon), card 18 x12,
// gem 1 x4, material 28 x5, 29 x2 and the pill (6) x40 among the rest.
class BagItemPoolTest : public testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
    }
    static BagItemPool& pool() { return BagItemPool::instance(); }
    static std::string label(const host::Widget& cell, const char* name) { return cell.getChildByName(name).getText(); }
    static bool flared(const host::Widget& cell) { return bool(cell.getChildByName("grid_img").getChildByTag(kGodFlareTag)); }
    // Counts the sparkles where flared() only asks whether one exists, so a refresh that adds a
    // second sparkle on top of the first is noticed.
    static int flares(const host::Widget& cell) {
        int n = 0;
        for (const host::Widget& c : cell.getChildByName("grid_img").getChildren()) n += c.getTag() == kGodFlareTag;
        return n;
    }
};

TEST_F(BagItemPoolTest, TheLoginEntersEveryOwnedObjectAndACellIsBuiltOnceWhenFirstAskedFor) {
    const host::Json login = readPack("server/login.json");
    EXPECT_EQ(pool().getAllEquips().size(), login["equips"].size());
    EXPECT_EQ(pool().getAllCards().size(), login["cards"].size());
    EXPECT_EQ(pool().getAllGems().size(), login["gems"].size());
    EXPECT_EQ(pool().getAllMaterials().size(), login["materials"].size())
        << "the pill's cell comes from the login's pill count, the others' from the host";
    const char* const layouts[] = {BagItemPool::kEquipLayout, BagItemPool::kCardLayout, BagItemPool::kGemLayout,
                                   BagItemPool::kMaterialLayout};
    for (const char* layout : layouts) EXPECT_EQ(host_.layouts().made(layout), 0) << layout << ": the login builds no cell";
    pool().updateEquipItem(503, "wStar");
    // One up and one down leaves gem 1 at its starting count, so the x4 expected further on still
    // holds while two change notices have passed through the pool.
    host_.objectStore().changeCount(host::OBJECT_TYPE_GEM, 1, 1);
    host_.objectStore().changeCount(host::OBJECT_TYPE_GEM, 1, -1);
    EXPECT_EQ(host_.layouts().made(BagItemPool::kEquipLayout) + host_.layouts().made(BagItemPool::kGemLayout), 0)
        << "nor does a change to an object whose cell is not built";

    const host::Widget god = pool().equipCell(503);
    EXPECT_EQ(label(god, "name_label"), "Lv.20");
    EXPECT_EQ(label(god, "star_label"), "3");
    EXPECT_TRUE(god.getChildByName("star_label").isVisible());
    EXPECT_TRUE(flared(god));
    const host::Widget plain = pool().equipCell(501);
    EXPECT_FALSE(plain.getChildByName("star_label").isVisible());
    EXPECT_FALSE(flared(plain));
    EXPECT_NE(plain.getChildByName("grid_img").getTexture(), "");
    EXPECT_EQ(label(pool().cardCell(18), "corner_label"), "x12");
    EXPECT_EQ(label(pool().gemCell(1), "corner_label"), "x4");
    EXPECT_EQ(label(pool().materialCell(28), "corner_label"), "x5");
    // loads() stays at one for a layout however many cells come from it, while made() counts the
    // cells: pieces 503 and 501 give the equipment layout one load and two made.
    for (const char* layout : layouts) EXPECT_EQ(host_.layouts().loads(layout), 1) << layout;
    EXPECT_EQ(pool().equipCell(503), god) << "built once, then the same cell";
    EXPECT_EQ(host_.layouts().made(BagItemPool::kEquipLayout), 2);
    EXPECT_FALSE(pool().equipCell(4242)) << "no cell for an object not entered";
}

TEST_F(BagItemPoolTest, GodStateFollowsTheStarAndTheGodIdWithOneSparkle) {
    const auto piece = host_.objectStore().equip(503);
    const host::Widget god = pool().equipCell(503);
    piece->SetGodStar(1);  // the host's hook
    EXPECT_TRUE(god.getChildByName("star_label").isVisible()) << "one star: the sparkle, no number";
    EXPECT_EQ(label(god, "star_label"), "");
    // Called for a piece that already has a cell. The entry count must stay at six and the sparkle
    // at one, so creating twice is harmless.
    pool().createEquipItem(503);
    EXPECT_EQ(pool().equipCell(503), god) << "a second create refreshes the same cell";
    EXPECT_EQ(pool().getAllEquips().size(), 6u);
    EXPECT_EQ(flares(god), 1);
    Equip::findById(503)->setGodStar(4);  // the system's own change
    EXPECT_EQ(label(god, "star_label"), "4");
    EXPECT_EQ(flares(god), 1);

    // The star is still 4 here. Clearing the god id alone must hide the number and remove the
    // sparkle, so the star by itself does not make a piece a god piece.
    piece->SetGodID(0);
    EXPECT_FALSE(god.getChildByName("star_label").isVisible());
    EXPECT_FALSE(flared(god));
    // Repeats the update when there is no sparkle left to take off.
    pool().updateEquipItem(503, "wGodID");
    EXPECT_FALSE(flared(god));

    // Keys the cell does not show, and ids without a cell, change and build nothing.
    god.getChildByName("name_label").setText("drawn");
    // The text "drawn" acts as a marker: had either key redrawn the level, the label would read as
    // a level again.
    pool().updateEquipItem(503, "count");
    pool().updateEquipItem(503, "wStar");
    EXPECT_EQ(label(god, "name_label"), "drawn") << "the level is not the star's";
    // Taken after the cell of 503 exists, so equality afterwards means that the update for the
    // unknown id 777 built nothing.
    const int made = host_.layouts().made(BagItemPool::kEquipLayout);
    pool().updateEquipItem(777, "wStar");
    pool().updateCardItem(18, "wStar");
    EXPECT_EQ(label(pool().cardCell(18), "corner_label"), "x12");
    EXPECT_EQ(host_.layouts().made(BagItemPool::kEquipLayout), made);
    EXPECT_EQ(pool().getAllEquips().count(777), 0u);
}

TEST_F(BagItemPoolTest, CountsFollowTheStoreAndThePillFollowsTheSystemsCount) {
    // The gem and card cells are first asked for after their counts changed, so they must be built
    // with the current count: 4 + 3 = 7 and 12 - 2 = 10.
    host_.objectStore().changeCount(host::OBJECT_TYPE_GEM, 1, 3);
    EXPECT_EQ(label(pool().gemCell(1), "corner_label"), "x7");
    host_.objectStore().changeCount(host::OBJECT_TYPE_ROLE_CARD, 18, -2);
    EXPECT_EQ(label(pool().cardCell(18), "corner_label"), "x10");

    // The pill: the system keeps its count; the host's object never fires.
    const Material pill = *Material::findById(6);
    // Zero removes the pill's entry altogether, and the next add enters it afresh.
    pill.setCount(0);
    EXPECT_EQ(pool().getAllMaterials().count(6), 0u);
    pill.add(3);
    ASSERT_EQ(pool().getAllMaterials().count(6), 1u);
    // The host's 99 must not reach the label. The system's own count runs 0, 3, 5, and dec(5)
    // brings it back to zero, which removes the entry once more.
    host_.objectStore().setCount(host::OBJECT_TYPE_MATERIAL, 6, 99);
    pill.add(2);
    EXPECT_EQ(label(pool().materialCell(6), "corner_label"), "x5");
    pill.dec(5);
    EXPECT_EQ(pool().getAllMaterials().count(6), 0u);
}

TEST_F(BagItemPoolTest, DeletesTakeTheCellOffWhereverItIsFreeItLaterAndALaterCreateBuildsAnew) {
    const host::WidgetPtr page = host::Widget::create(host::WidgetKind::Layout, "page");
    // This handle is kept past the deletion so that alive() can tell when the widget itself is
    // freed.
    host::Widget held = pool().materialCell(29);
    host::Widget(page).addChild(held);
    host_.objectStore().changeCount(host::OBJECT_TYPE_MATERIAL, 29, -2);  // used up: the store drops it
    // Checked before any frame runs: the cell leaves its parent at once, and only its release is
    // put off.
    EXPECT_EQ(host::Widget(page).getChildrenCount(), 0);
    EXPECT_EQ(pool().getAllMaterials().count(29), 0u);
    host_.advance(0.1);  // its memory goes back over the next frames
    EXPECT_FALSE(held.alive());
    pool().deleteMaterialItem(29);  // none: nothing
    host_.objectStore().changeCount(host::OBJECT_TYPE_MATERIAL, 29, 1);
    ASSERT_EQ(pool().getAllMaterials().count(29), 1u);
    EXPECT_EQ(label(pool().materialCell(29), "corner_label"), "x1");
}

TEST_F(BagItemPoolTest, HookCallsForObjectsNotHeldBuildNothing) {
    // Each hook gets an id the player does not own and must leave one log line, which gives the
    // four counted below. The text argument is a different case with its own message.
    for (const char* entry : {"createEquipItemAPI", "createCardItemAPI", "createGemItemAPI", "createMaterialItemAPI"})
        host_.entries().call(entry, host::Json::array({4242}));
    host_.entries().call("createGemItemAPI", host::Json::array({"not an id"}));
    const host::Json login = readPack("server/login.json");
    EXPECT_EQ(pool().getAllEquips().size(), login["equips"].size());
    EXPECT_EQ(pool().getAllCards().size(), login["cards"].size());
    EXPECT_EQ(pool().getAllGems().size(), login["gems"].size());
    EXPECT_EQ(pool().getAllMaterials().size(), login["materials"].size());
    EXPECT_EQ(linesHolding("is not held; no cell"), 4) << "one line each";
    EXPECT_EQ(linesHolding("no object id"), 1);
}

TEST_F(BagItemPoolTest, ALoadAgainKeepsTheCells) {
    const host::Widget kept = pool().equipCell(501);
    // Running the module again must not empty the pool, because screens may be holding its
    // widgets; the handle taken before has to equal the one returned after.
    redo_module(BagItemPool::kModulePath);
    EXPECT_EQ(pool().equipCell(501), kept);
    EXPECT_EQ(pool().getAllEquips().size(), 6u);
}

}  // namespace
}  // namespace vestrano
