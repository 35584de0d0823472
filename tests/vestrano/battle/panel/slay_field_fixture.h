#pragma once
// A battlefield in the top view on the units' small battle tables, with an empty skill effect
// table (tests add rows), cleared and taken down after each test.
#include <memory>

#include "vestrano/battle/legion/legion_fixture.h"
#include "vestrano/battle/panel/slay_field_panel.h"

namespace vestrano::testing {

class SlayFieldTest : public LegionTest {
protected:
    void SetUp() override {
        LegionTest::SetUp();
        table("skilleffect.dat", "Soldier\tSkill\tLevel\tEffect", "");
        host_.windows().AddToTopView(panel->rootNode());
    }
    void TearDown() override {
        panel->clearField();
        panel->rootNode().removeFromParentAndCleanup(true);
        panel.reset();
        LegionTest::TearDown();
    }
    // A status after a blow, with no knock-back (the servers send -1 for none).
    static UnitStatus st(double health, double hurt, double power = 0, double state = 0) {
        UnitStatus s = status(health, hurt, power, state);
        s.hitToPos = -1;
        return s;
    }

    std::shared_ptr<SlayFieldPanel> panel = SlayFieldPanel::create();
};

}  // namespace vestrano::testing
