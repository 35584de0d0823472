// Gems, materials (the pill's bag cell above all), hero cards and goods.
#include <gtest/gtest.h>

#include "object_fixture.h"
#include "vestrano/state/gem.h"
#include "vestrano/state/pawn.h"
#include "vestrano/state/role_card.h"
#include "vestrano/features/bag/bag_cell_pool.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {
namespace items_test {

// Common ground for the item tests: the texts and the material, gem and hero tables that are
// joined by id to the objects a test puts in the host. The pill is material 6, and its bag cell is
// looked up afresh for each check because it comes and goes with the count.
class ItemsTest : public testing::ObjectTest {
protected:
    void SetUp() override {
        // An override replaces the base SetUp, so the base has to be called by hand, and before
        // its helpers are used here.
        ObjectTest::SetUp();
        host_.texts().setText("E_STR_EXPERIENCE_FORTITUDE", "Fortitude");
        host_.texts().setText("E_STR_ATTR_MAGIC_NAME", "Strategy");
        // Id 38 has two rows with different colours and pictures, which shows which of them a
        // lookup takes. Showable is 1 for the pill and decides whether it gets a bag cell.
        table("material.dat", "Id\tColor\tUrl\tShowable\n6\tpurple\tpill.png\t1\n38\tblue\tgp.png\t0\n38\tred\tx\t0\n");
        table("gem.dat", "Id\tName\tColor\tUrl\tKey\tValue\n101\tRuby\tred\tgem/r.png\tattack\t10\n"
                         "601\tJade\tgreen\tgem/j.png\tfortitude\t5\n");
        table("role.dat", "Id\tQuantity\tSoldier\tUrl\n7\twhite\t4\thero/k_big.png\n8\torange\t1\thero/o_big.png\n");
    }
    // The pill's bag cell, or a dead handle.
    static host::Widget pillCell() {
        return BagItemPool::instance().materialCell(6);
    }
    // Gives the pool the widget tree for a material cell. Tests that expect a cell call this
    // first; the count is then read from corner_label as text such as "x3".
    void pillLayout() {
        host_.layouts().add(BagItemPool::kMaterialLayout,
                            host::parseJsonText(R"({"kind": "Layout", "name": "cell", "children": [{"kind": "ImageView",
                              "name": "grid_img", "children": [{"kind": "ImageView", "name": "icon_img"},
                              {"kind": "Label", "name": "name_label"}, {"kind": "Label", "name": "corner_label"}]}]})"));
    }
};

TEST_F(ItemsTest, PillCountKeepsItsBagCellInStep) {
    pillLayout();
    host_.objectStore().setCount(host::OBJECT_TYPE_MATERIAL, 6, 0);  // the pill's object exists at 0
    // findById returns an optional, and dereferencing an empty one is undefined, so the object
    // must be in the store before this.
    const Material pill = *Material::findById(6);
    pill.setCount(0);
    EXPECT_FALSE(pillCell().alive());  // nothing to any cell

    pill.add(3);
    EXPECT_EQ(pill.getCount(), 3);
    EXPECT_EQ(host_.objectStore().material(6)->GetCount(), 0);  // the host object never changes
    // ASSERT stops the test here if the cell is dead, since the next check reads a child through
    // that handle.
    ASSERT_TRUE(pillCell().alive());
    EXPECT_EQ(pillCell().getChildByName("corner_label").getText(), "x3");
    pill.add(1);
    EXPECT_EQ(pillCell().getChildByName("corner_label").getText(), "x4");
    pill.dec(9);  // 4 - 9 reads as 0
    EXPECT_EQ(pill.getCount(), 0);
    EXPECT_FALSE(pillCell().alive());
}

// The store only announces: a pill gained before the pool is loaded loads nothing, and the pool
// enters it when it loads.
TEST_F(ItemsTest, APillGainedBeforeThePoolIsLoadedIsEnteredWhenItLoads) {
    pillLayout();
    // The pool is torn down and then registered as a module, so it counts as not loaded until
    // requireModule runs its load function. The pill has to be gained between these two steps for
    // the test to mean anything.
    BagItemPool::destroy();
    useModuleTable({{BagItemPool::kModulePath, BagItemPool::load, BagItemPool::destroy}});
    host_.objectStore().setCount(host::OBJECT_TYPE_MATERIAL, 6, 0);
    Material::findById(6)->add(2);
    EXPECT_FALSE(isModuleLoaded(BagItemPool::kModulePath));
    requireModule(BagItemPool::kModulePath);
    ASSERT_TRUE(pillCell().alive());
    EXPECT_EQ(pillCell().getChildByName("corner_label").getText(), "x2");
    Material::findById(6)->dec(2);
    EXPECT_FALSE(pillCell().alive()) << "and hears the store from then on";
}

TEST_F(ItemsTest, PillWithoutABagCellNeverTouchesThePool) {
    pillLayout();
    table("material.dat", "Id\tShowable\n6\t0\n");
    // The new table hides the pill from the bag. The purge follows it so that rows read earlier
    // are not used in place of the new ones.
    GameData::instance().purge();
    host_.objectStore().setCount(host::OBJECT_TYPE_MATERIAL, 6, 0);
    const Material pill = *Material::findById(6);
    pill.add(5);
    pill.setCount(2);
    EXPECT_EQ(pill.getCount(), 2);
    EXPECT_FALSE(pillCell().alive());
}

TEST_F(ItemsTest, MaterialsPassThroughAndReadTheFirstRow) {
    objects.material(38, 2, "Growth Pill");
    // Two kinds of absence differ: 39 is not in the host, so there is no handle, while 40 below
    // exists there without a table row, so it gives a handle, an empty frame and a log line.
    EXPECT_FALSE(Material::findById(39).has_value());
    const Material m = *Material::findById(38);
    m.add(3);
    m.dec(1);
    // 2 held, plus 3, minus 1.
    EXPECT_EQ(m.getCount(), 4);
    EXPECT_EQ(m.getName(), "Growth Pill");
    EXPECT_EQ(m.getFrameUrl(), "uires/ui_3rd/common/bg/frame_blue.png");  // the first row of Id 38
    EXPECT_EQ(m.getResource(), "uires/ui_3rd/icon/gp.png");
    EXPECT_EQ(Material::getFrameUrlByColor("white"), "uires/ui_3rd/common/bg/frame_white.png");
    objects.material(40, 1);
    EXPECT_EQ(Material::findById(40)->getFrameUrl(), "");
    EXPECT_TRUE(host_.console().contains("material 40 has no row in material.dat"));
}

TEST_F(ItemsTest, GemsReadTheirRowAndFallBackWithoutOne) {
    objects.gem(101, 2, "attack", 10);
    objects.gem(203, 1);
    const Gem ruby = *Gem::findById(101);
    EXPECT_EQ(ruby.getName(), "Ruby");
    EXPECT_EQ(ruby.getNameColor(), COLOR_TYPE::RED);
    EXPECT_EQ(ruby.getResource(), "uires/ui_3rd/icon/gem/r.png");
    EXPECT_EQ(ruby.getFrameUrl(), "uires/ui_3rd/common/bg/frame_red.png");
    EXPECT_EQ(ruby.getType(), 1);
    EXPECT_EQ(ruby.getLevel(), 1);
    const Gem stray = *Gem::findById(203);
    EXPECT_EQ(stray.getName(), "");
    // A gem without a row falls back to white, whereas a hero card of an unlisted colour falls
    // back to green.
    EXPECT_EQ(stray.getNameColor(), COLOR_TYPE::WHITE);
    EXPECT_EQ(stray.getFrameUrl(), "");
    EXPECT_TRUE(host_.console().contains("gem 203 has no row in gem.dat"));
    EXPECT_FALSE(Gem::findById(999).has_value());
    // The row comes back as a pointer that is null for an unknown id, so callers must check it.
    EXPECT_EQ(Gem::getGemDataByGid(0), nullptr);
    // For gems "white" maps to gird_3.png, as it does for hero cards, but materials use
    // frame_white.png.
    EXPECT_EQ(Gem::getFrameUrlByColor("white"), "uires/ui_3rd/common/bg/gird_3.png");
    EXPECT_EQ(Gem::getPropertyDesc(101), "");  // an attack gem
    // The text joins the word set in SetUp() with the Value cell, 5. An attack gem and an id
    // without a row both give an empty text.
    EXPECT_EQ(Gem::getPropertyDesc(601), "Fortitude +5");
    EXPECT_EQ(Gem::getPropertyDesc(777), "");
}

TEST_F(ItemsTest, HeroCardsReadTheirHerosRow) {
    objects.card(7, 3, "Strategist");
    objects.card(8, 1);
    const RoleCard white = *RoleCard::findById(7);
    EXPECT_EQ(white.getName(), "Strategist");
    EXPECT_EQ(white.getNameC3BColor(), COLOR_TYPE::GREEN);  // white is none of the five
    EXPECT_EQ(white.getFrameUrl(), "uires/ui_3rd/common/bg/gird_3.png");
    // The icon path is derived from the row's Url: hero/k_big.png becomes hero/k_icon.png under
    // the icon folder.
    EXPECT_EQ(white.getResource(RESOURCE_TYPE::ICON), "uires/ui_3rd/icon/hero/k_icon.png");
    EXPECT_EQ(white.getAttackName(), "Strategy");
    const RoleCard orange = *RoleCard::findById(8);
    EXPECT_EQ(orange.getNameC3BColor(), COLOR_TYPE::ORANGE);
    EXPECT_EQ(orange.getNameColor(), COLOR_TYPE::ORANGE);
    EXPECT_EQ(orange.getFrameUrl(), "uires/ui_3rd/common/bg/frame_orange.png");
    EXPECT_FALSE(RoleCard::findById(9).has_value());
}

TEST_F(ItemsTest, GoodsKeepTheirOwnIdsAndAskTheHostEachTime) {
    objects.goods(1, 2, "box1.png");
    objects.goods(2, 5, "box2.png");
    const PawnGoods a = *PawnGoods::findById(1);
    const PawnGoods b = *PawnGoods::findById(2);
    // Both handles are held at once, so if the second lookup reused the first one's object, a.id
    // would read 2.
    EXPECT_EQ(a.id, 1);
    EXPECT_EQ(b.id, 2);
    a.add(3);
    b.setCount(1);
    // 2 + 3 = 5, untouched by setting the other goods to 1: counts are kept by id.
    EXPECT_EQ(a.getCount(), 5);
    EXPECT_EQ(b.getResource(), "box2.png");
    EXPECT_EQ(b.getCount(), 1);
    EXPECT_FALSE(PawnGoods::findById(3).has_value());
}

}  // namespace
}  // namespace vestrano
