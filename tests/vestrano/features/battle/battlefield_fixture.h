#pragma once
// A battlefield screen opened on the units' small battle tables and the pack's layouts of the
// field and its tip, with an empty skill effect table (tests add rows); the battle manager
// plays on it. Closed and taken down after each test.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "vestrano/features/battle/unit_fixture.h"
#include "vestrano/features/battle/battlefield_screen.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/module.h"

namespace vestrano::testing {

class SlayFieldTest : public LegionTest {
protected:
    // `openField`: a field is open (and in play) when the test starts.
    explicit SlayFieldTest(bool openField = true) : openField_(openField) {}
    void SetUp() override {
        LegionTest::SetUp();
        table("skilleffect.dat", "Soldier\tSkill\tLevel\tEffect", "");
        table("skill.dat", "Soldier\tSkill\tScreenShow\tSkillName", "");
        table("battles.dat", "Id\tStar3\tStar2", "");
        table("activitybattle.dat", "Id\tStar3\tStar2", "");
        host_.layouts().add(SlayFieldPanel::kScreen.layout, packLayout(SlayFieldPanel::kScreen.layout));
        host_.layouts().add(HeroTip::kLayout, packLayout(HeroTip::kLayout));
        UiMan::load();
        SlayFieldPanel::load();
        if (openField_) open(0, 0);
    }
    void TearDown() override {
        closeField();
        LegionTest::TearDown();
    }
    // The open field closed and gone (its speed mode stored).
    void closeField() {
        if (panel) panel->close();
        host_.advance(0.1);
        panel.reset();
    }
    // A new field for a battle of that skip rule and origin, the one the manager plays on.
    void open(int jumpType, int from) {
        closeField();
        panel = SlayFieldPanel::open(jumpType, from);
        ASSERT_NE(panel, nullptr);
        ModuleState<BattleManager::State>::instance().slayField = panel;
    }
    static Json packLayout(const std::string& path) {
        std::ifstream in(std::string(VESTRANO_SOURCE_DIR) + "/assets/" + path);
        std::stringstream text;
        text << in.rdbuf();
        return Json::parse(text.str());
    }
    static SBattleTeam member(double roleId, double health = 800, double visible = 1) {
        SBattleTeam t;
        t.roleID = roleId;
        t.roleHealth = health;
        t.soldierLev = 3;
        t.visible = visible;
        return t;
    }
    // A left unit at cell `from` strikes the right unit at cell `to`.
    static SSingleAtkInfo strike(int from, int to, double healthAfter = 500) {
        SSingleAtkInfo t;
        t.isAtk = true;
        t.atkPos = from;
        t.atkStatus[std::to_string(from)] = st(800, 0);
        t.defPosVec = {to};
        t.defStatus[std::to_string(to)] = st(healthAfter, 800 - healthAfter);
        return t;
    }
    static SSingleAtkInfo talkRecord(std::vector<std::string> lines) {
        SSingleAtkInfo t;
        for (auto& l : lines) t.talks.push_back(STalks{1, "", "Liu", l, false});
        return t;
    }
    // Liu on the left at cell 1, Guan on the right at cell 4.
    std::shared_ptr<BattleReport> report(std::vector<BattleReport::Round> rounds, bool won = true) {
        auto r = std::make_shared<BattleReport>();
        r->atkTeamHealth = 800;
        r->defTeamHealth = 800;
        r->isAtkSuccess = won;
        r->atkTeamMap[1] = member(7);
        r->defTeamMap[4] = member(8);
        r->rounds = std::move(rounds);
        return r;
    }
    // A status after a blow, with no knock-back (the servers send -1 for none).
    static UnitStatus st(double health, double hurt, double power = 0, double state = 0) {
        UnitStatus s = status(health, hurt, power, state);
        s.hitToPos = -1;
        return s;
    }

    std::shared_ptr<SlayFieldPanel> panel;

private:
    bool openField_;
};

}  // namespace vestrano::testing
