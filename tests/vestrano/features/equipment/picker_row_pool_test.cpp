/*
 * Tests the pool that keeps a picker row for each held piece. A row is built when first asked for,
 * refreshed in place when the object store or a direct call reports a change, and taken off the
 * tree when its piece is deleted. The tests change pieces through the store or call the pool
 * itself, then read the outcome from the row's texts, height and flare.
 */
#include "vestrano/features/equipment/picker_row_pool.h"

#include <gtest/gtest.h>

#include "equip_fixture.h"
#include "vestrano/ui/god_flare.h"

namespace vestrano {
namespace select_item_pool_test {

class SelectItemPoolTest : public testing::EquipPickerTest {
protected:
    static SelectItemPool& pool() { return SelectItemPool::instance(); }
    std::string rich(std::int64_t id, const char* part) { return row(id).getChildByName(part).getText(); }
    bool flared(std::int64_t id) { return bool(row(id).getChildByName("grid_img").getChildByTag(kGodFlareTag)); }
};

TEST_F(SelectItemPoolTest, RowsShowThePieceItsWearerAndItsGodBonusesByTheWearersStrength) {
    EXPECT_EQ(pool().getAllEquips().size(), 10u);
    EXPECT_EQ(host_.layouts().made(SelectItemPool::kRowLayout), 0) << "the login enters the pieces, building no row";

    // The Archer, strengthened twice, wears the three-star Moon Blade: n = 3 + min(2, 3) = 5.
    EXPECT_EQ(row(503).getChildByName("lv_tx").getText(), "Lv20 Moon Blade");
    EXPECT_EQ(row(503).getChildByName("own_tx").getText(), "(Crimson Archer)");
    EXPECT_TRUE(row(503).getChildByName("own_tx").isVisible());
    EXPECT_EQ(row(503).getChildByName("fight_tx").getText(), "Fight force: 780");
    // The min keeps strengthening from adding more than the stars do: five strengthenings on three
    // stars would give 3 + 3 = 6. Here n = 5, so at 2% a point the critical damage is +10%.
    const std::string god = rich(503, "god_tx");
    EXPECT_NE(god.find("3 god stars："), std::string::npos) << god;
    EXPECT_NE(god.find("Critical damage +10%"), std::string::npos) << god;
    EXPECT_NE(god.find("Force +5%"), std::string::npos) << god;
    EXPECT_EQ(row(503).getSize().height, 170);
    EXPECT_TRUE(flared(503));
    // The many reads of row 503 above add up to one load and one built row, because later lookups
    // return the same widget.
    EXPECT_EQ(host_.layouts().loads(SelectItemPool::kRowLayout), 1);
    EXPECT_EQ(host_.layouts().made(SelectItemPool::kRowLayout), 1) << "one row, built when first asked for";

    // Unworn, no extra stats, no god id: 150 high, empty texts, no sparkle.
    EXPECT_FALSE(row(502).getChildByName("own_tx").isVisible());
    EXPECT_EQ(rich(502, "extra_tx"), "");
    EXPECT_EQ(rich(502, "god_tx"), "");
    EXPECT_EQ(row(502).getSize().height, 150);
    EXPECT_FALSE(flared(502));

    // Unworn, the stars alone count; a value above 1 is a plain number.
    host_.objectStore().equip(502)->SetGodStar(2);
    host_.objectStore().equip(502)->SetGodID(3);
    // The closing < ends the number, so neither +40 nor +4% could pass for +4.
    EXPECT_NE(rich(502, "god_tx").find("Morale on block +4<"), std::string::npos) << rich(502, "god_tx");
    EXPECT_NE(rich(502, "god_tx").find("Block damage +2%"), std::string::npos);
    EXPECT_TRUE(flared(502));
}

TEST_F(SelectItemPoolTest, UpdatesRefreshOnlyWhatTheirKeyNames) {
    const host::Widget saber = row(601);
    // Only the god id is cleared and the three stars stay, yet that alone takes away the flare,
    // the text and 20 of the row's height, from 170 to 150.
    host_.objectStore().equip(503)->SetGodID(0);
    EXPECT_FALSE(flared(503));
    EXPECT_EQ(rich(503, "god_tx"), "");
    EXPECT_EQ(row(503).getSize().height, 150) << "the row shrinks";

    host_.objectStore().equip(601)->SetOwnerID(1);
    EXPECT_EQ(row(601).getChildByName("own_tx").getText(), "(Warden of the North Gate)");
    // A text written by hand serves as a marker: the star update must leave it alone, and the full
    // refresh by createEquipItem must overwrite it.
    row(601).getChildByName("lv_tx").setText("drawn");
    pool().updateEquipItem(601, "wStar");
    EXPECT_EQ(row(601).getChildByName("lv_tx").getText(), "drawn") << "the name is not the star's";
    pool().createEquipItem(601);
    EXPECT_EQ(row(601), saber) << "a second create refreshes the same row";
    EXPECT_EQ(row(601).getChildByName("lv_tx").getText(), "Lv25 Storm Saber");

    const int made = host_.layouts().made(SelectItemPool::kRowLayout);
    // No held piece has the id 4242. The three calls together build no row and leave a single log
    // line.
    pool().updateEquipItem(4242, "wRole");
    pool().deleteEquipItem(4242);
    host_.entries().call("createSelectEquipItemAPI", host::Json::array({4242}));
    EXPECT_EQ(host_.layouts().made(SelectItemPool::kRowLayout), made);
    EXPECT_EQ(linesHolding("equipment 4242 is not held; no row"), 1);

    // The piece leaves the pool and its row leaves the parent within this call, while the widget
    // is freed once the clock moves on. The handle saved at the top lets both steps be checked.
    host_.objectStore().DeleteVXObject(601, host::OBJECT_TYPE_EQUIP);
    EXPECT_EQ(pool().getAllEquips().count(601), 0u);
    EXPECT_FALSE(saber.getParent()) << "off the tree at once";
    host_.advance(0.1);
    EXPECT_FALSE(saber.alive()) << "and freed over the next frames";
}

}  // namespace
}  // namespace vestrano
