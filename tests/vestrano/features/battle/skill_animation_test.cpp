/*
 * Follows one skill animation on the fake clock, from its creation through the delayed start of
 * the skeleton to the removal of its root from the parent.
 */
#include "vestrano/features/battle/skill_animation.h"

#include <gtest/gtest.h>

#include "vestrano/features/battle/battle_fixture.h"

namespace vestrano {
namespace skill_animation_test {

class SkillAnimationTest : public testing::BattleTest {};

TEST_F(SkillAnimationTest, PlaysTheSkeletonOnceAfterItsDelayAndLeavesTwoSecondsLater) {
    host::WidgetPtr parent = host::Widget::create(host::WidgetKind::Node, "unit");
    {
        // The inner scope destroys this handle while the animation is still running, so the
        // parent's child list is what shows the root's later removal.
        SkillAnimation anim = SkillAnimation::create("fire_wall", 1.9);
        host::Widget(parent).addChild(anim.root);
        host::Widget root = anim.rootNode();
        host_.advance(1.8);
        EXPECT_EQ(root.getChildren().size(), 0u);
        host_.advance(0.2);
        ASSERT_EQ(root.getChildren().size(), 1u);
        host::Widget skeleton = root.getChildren()[0];
        EXPECT_EQ(skeleton.getAttribute("effect"), "skeleton");
        EXPECT_EQ(skeleton.getAttribute("file"), "animation/effect/spines/skills/fire_wall/skill.json");
        EXPECT_EQ(skeleton.getAttribute("atlas"), "animation/effect/spines/skills/fire_wall/skill.atlas");
        EXPECT_EQ(skeleton.getAttribute("animation"), "animation");
        EXPECT_EQ(skeleton.getAttribute("loop"), false);
    }
    // It runs on after the caller dropped it.
    host_.advance(2.1);
    // The clock stands at 1.8 + 0.2 + 2.1 = 4.1, past the start at 1.9 plus two seconds, 3.9.
    EXPECT_TRUE(host::Widget(parent).getChildren().empty());
}

}  // namespace
}  // namespace vestrano
