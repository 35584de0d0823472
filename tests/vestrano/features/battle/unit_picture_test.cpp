// A fight as the simulator's pictures show it: figures and skill effects as labelled boxes.
#include <gtest/gtest.h>

#include "sim/renderer.h"
#include "vestrano/features/battle/unit_fixture.h"

namespace vestrano {
namespace legion_picture_test {

class LegionPictureTest : public testing::LegionTest {};

bool bluish(sim::Pixel p) { return p.b > p.r + 40 && p.b > p.g; }
bool orange(sim::Pixel p) { return p.r > p.b + 40 && p.r > p.g; }

TEST_F(LegionPictureTest, FiguresAndSkillEffectsShowAsBoxesWhereTheyStand) {
    host_.director().setWinSize({700, 300});
    host_.windows().AddToTopView(container);  // placed again at the new window's centre
    effects(testing::effectRow(1, 0, {{"HitEffect", "spark"}}));
    container.setPosition({-350, -90});
    auto home = makeUnit({.home = true, .cell = 4});
    auto away = makeUnit({.home = false, .cell = 1});
    field->attackers = {{"4", status(800, 0)}};
    field->targets = {1};
    home->appendCmd(LegionCommand::create(LegionCmdType::SKILL, "skill0,0"));
    home->startPump(field);
    host_.advance(0.1);

    const sim::Picture pic = sim::renderWindow(host_);
    // A box is centred on its node's place.
    const host::Point a = home->soldier[0]->sprite().convertToWorldSpace({0, 0});
    const host::Point b = away->soldier[0]->sprite().convertToWorldSpace({0, 0});
    EXPECT_TRUE(bluish(pic.atWindow(a.x - 6, a.y - 10)));
    EXPECT_TRUE(bluish(pic.atWindow(b.x + 6, b.y - 10)));
    const host::Point hit = sceneEffects("spark").at(0).convertToWorldSpace({0, 0});
    EXPECT_TRUE(orange(pic.atWindow(hit.x + 15, hit.y - 15))) << "the hit on the target's cell";
}

}  // namespace
}  // namespace vestrano
