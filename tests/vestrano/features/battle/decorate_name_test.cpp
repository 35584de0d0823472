// The name plate and bars of a battlefield unit.
#include "vestrano/features/battle/decorate_name.h"

#include <gtest/gtest.h>

#include "vestrano/features/battle/unit_fixture.h"
#include "vestrano/ui/game_controller.h"

namespace vestrano {
namespace decorate_name_test {

using D = DecorateLegion;

class DecorateNameTest : public testing::LegionTest {};

TEST_F(DecorateNameTest, HeroesShowTheirCardsNameAndMonstersTheirRowsInTheQualityColour) {
    // Hero 7 needs a card because its name is read from there; the monster's name comes from its
    // data row.
    objects.card(7, 1, "Liu");
    struct Case {
        std::int64_t roleId;
        bool home;
        const char* name;
        host::Color colour;
        host::Point slate;
    };
    // The slate is mirrored by side: x is -65 for the home side and 65 for the other, at the same
    // height.
    for (const Case& c : std::vector<Case>{{7, true, "Liu", COLOR_TYPE::PURPLE, {-65, 80}},
                                           {20001, false, "Bandit", COLOR_TYPE::PURPLE, {65, 80}}}) {
        SCOPED_TRACE(c.name);
        auto unit = makeUnit({.home = c.home, .roleId = c.roleId});
        // Slate and label are reached by tag, the way a repeated call can find them, so the tags
        // must stay unique among their siblings.
        host::Widget slate = unit->overBg.getChildByTag(D::ICON_TAG);
        ASSERT_TRUE(slate);
        EXPECT_EQ(slate.getTexture(), D::SLATE_PATH);
        EXPECT_EQ(slate.getPosition(), c.slate);
        host::Widget label = slate.getChildByTag(D::NAME_TAG);
        EXPECT_EQ(label.getText(), c.name);
        EXPECT_EQ(label.getColor(), c.colour);
        // A 160-wide line turned a quarter: the plate's 30-across, 160-down column, read whole.
        EXPECT_EQ(label.getTextAreaSize().width, 160);
        EXPECT_EQ(label.getTextAreaSize().height, 30);
        EXPECT_EQ(label.getRotation(), 90);
        EXPECT_EQ(label.getFontSize(), 20);
        // A second call finds the slate and label again.
        D::decorateLegionWithName(*unit, c.home, c.roleId);
        EXPECT_EQ(unit->overBg.getChildrenCount(), 3);  // the carrier, the slate, the bars
    }
}

TEST_F(DecorateNameTest, WithoutACardOrARowThereIsNoSlateButTheBarsAreMade) {
    // No card is made in this test, so 7 has no name to show, and 20002 has no row. The bars do
    // not depend on a name and are made all the same.
    for (std::int64_t id : {7, 20002}) {
        auto unit = makeUnit({.roleId = id});
        EXPECT_FALSE(unit->overBg.getChildByTag(D::ICON_TAG));
        EXPECT_TRUE(unit->healthBar);
        D::setLegionNameVisibilityOff(*unit);  // nothing to fade
    }
}

TEST_F(DecorateNameTest, BarsSitByTheSideAndAreMadeOnce) {
    // Power 0 is given so that the anger bar has a known empty start, while the health bar starts
    // full.
    auto unit = makeUnit({.home = false, .power = 0});
    host::Widget holder = unit->overBg.getChildByTag(D::SPRITE_TAG);
    ASSERT_TRUE(holder);
    host::Widget healthBg = holder.getChildByTag(D::HEALTH_BG_TAG);
    EXPECT_EQ(healthBg.getPosition(), (host::Point{10, 17}));
    EXPECT_EQ(holder.getChildByTag(D::ANGER_BG_TAG).getPosition(), (host::Point{10, 6}));
    EXPECT_EQ(healthBg.getChildByTag(D::HEALTH_TAG), unit->healthBar);
    EXPECT_EQ(unit->healthBar.getTexture(), D::HEALTH_BAR_RES);
    EXPECT_EQ(unit->angerBar.getTexture(), D::ANGER_BAR_RES);
    EXPECT_EQ(unit->healthBar.getPercent(), 100);
    EXPECT_EQ(unit->angerBar.getPercent(), 0) << "no power, an empty bar";
    // Kept to compare with the bar after a second call: the unit must go on holding the same
    // widget, or later updates would move a bar that is not on screen.
    const host::Widget bar = unit->healthBar;
    D::decorateLegionWithHealth(*unit, false, 7);
    EXPECT_EQ(unit->healthBar, bar);
    // The two children are the backings of the health and anger bars; a third would mean that a
    // bar was made twice.
    EXPECT_EQ(holder.getChildrenCount(), 2);
}

TEST_F(DecorateNameTest, AtDeathThePlateAndBarsAreGoneWithinSixTenthsOfASecond) {
    // The card has to exist before the unit is made; without it there is no slate, and nothing to
    // watch fading.
    objects.card(7, 1, "Liu");
    auto unit = makeUnit({});
    host::Widget slate = unit->overBg.getChildByTag(D::ICON_TAG);
    host::Widget holder = unit->overBg.getChildByTag(D::SPRITE_TAG);
    D::setLegionNameVisibilityOff(*unit);
    D::setLegionHealthBarVisibilityOff(*unit);
    // Both calls start at the same moment. At 0.45 s the plate is still fading and the bars are
    // untouched; at 0.65 s, after their half-second wait and a short fade, the bars are gone too.
    host_.advance(0.45);
    EXPECT_GT(slate.getOpacity(), 0);
    EXPECT_EQ(holder.getOpacity(), 255) << "the bars wait half a second";
    host_.advance(0.2);
    EXPECT_EQ(slate.getOpacity(), 0);
    EXPECT_EQ(holder.getOpacity(), 0);
    // Showing again is immediate: both opacities are back at 255 without a clock step.
    D::setLegionNameVisibilityOn(*unit);
    D::setLegionHealthBarVisibilityOn(*unit);
    EXPECT_EQ(slate.getOpacity(), 255);
    EXPECT_EQ(holder.getOpacity(), 255);
}

}  // namespace
}  // namespace vestrano
