#include "vestrano/features/heroes/hero_hub_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "vestrano/state/object_fixture.h"
#include "vestrano/ui/god_stat_text.h"

namespace vestrano {
namespace role_hub_rules_test {

using namespace role_hub;

class RoleHubRulesTest : public testing::ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        table("role.dat", "Id\tName\tQuantity\tSoldier\n1\tA\tgreen\t1\n2\tB\tblue\t2\n3\tM\tpurple\t4\n"
                          "6\tC\tgreen\t1\n7\tD\tgreen\t5\n");
        table("equips.dat", "Id\tName\tSlot\tEquipShowMod\n1\that10\that\t10\n2\that20\that\t20\n"
                            "3\tweapon10\tweapon\t10\n4\tweapon30\tweapon\t30\n5\that5\that\t5\n");
        table("skill.dat", "Soldier\tSkill\tSkillName\tSkillUrl\tRoleLevel\n1\t1\tCut\tskill/a.png\t1\n"
                           "1\t3\tSweep\tskill/b.png\t10\n1\t5\tRoar\tskill/c.png\t20\n");
        table("skilleffect.dat", "Soldier\tSkill\tLevel\tDesc\n1\t1\t1\tHits hard\n1\t3\t1\t\n");
        table("godequip.dat", "Id\tStat\tDesc\tColor\n1\tgodcritvalue:0.05,attack:20\tCrit,Force\tff9900,ffffff\n");
        table("rolestrong.dat", "StrLv\tRoleLevel\n1\t10\n2\t20\n");
    }
    // A hero whose computed fight force grows with `force` (its base attack).
    std::shared_ptr<host::headless::Role> hero(std::int64_t id, std::int64_t force, std::int64_t level = 1) {
        host::headless::Attributes base;
        base.attack = double(force);
        return objects.hero(id, "hero", base, force, level);
    }
    void wear(const std::shared_ptr<host::headless::Role>& h, std::int64_t eid, std::int64_t tableId,
              const std::string& slot) {
        objects.equipment(eid, tableId, slot, 0, h->GetID());
        h->setEquipIdByType(slot, eid);
        Role::heroesChanged();
    }
    void field(std::initializer_list<std::int64_t> ids) {
        Formation team = PlayerCoreData::getTeamData();
        std::size_t seat = 0;
        for (std::int64_t id : ids) team.heroes.at(seat++) = id;
        PlayerCoreData::saveTeamData(team);
        Role::heroesChanged();
    }
    static Role role(std::int64_t id) { return *Role::findById(id); }
};

TEST_F(RoleHubRulesTest, WeakestWearerPerSlotKeyAmongTheFormation) {
    auto strong = hero(1, 300), weak = hero(2, 100), magic = hero(3, 200), outside = hero(6, 50);
    wear(strong, 11, 1, "hat");     // 10
    wear(weak, 12, 1, "hat");       // 10: the stronger keeps the tie
    wear(strong, 13, 4, "weapon");  // physical 30
    wear(weak, 14, 3, "weapon");    // physical 10: strictly lower, replaces
    wear(magic, 15, 4, "weapon");   // magic 30: compared among magic heroes only
    wear(outside, 16, 5, "hat");    // 5, but not in the formation
    field({1, 2, 3});

    const WearerTable table = makeEquipsGSTab(Role::getRolesWithSort());
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table.at("hat").rid, 1);
    EXPECT_EQ(table.at("hat").value, 10);
    EXPECT_EQ(table.at("weapon:weapon").rid, 2);
    EXPECT_EQ(table.at("weapon:magic").rid, 3);
    EXPECT_EQ(slotKey("weapon", role(3)), "weapon:magic");
    EXPECT_EQ(slotKey("weapon", role(1)), "weapon:weapon");
    EXPECT_EQ(slotKey("belt", role(3)), "belt");
}

// Heroes entered in any order build the table their walk by fight force builds: ties of weight
// go to the higher fight force, then to the earlier place in the roster.
TEST(RoleHubWearerTableBuilder, AnyOrderGivesTheTableOfTheWalkByFightForce) {
    struct Entry {
        std::int64_t rid, force;
        std::size_t place;
        WornPiece piece;
    };
    std::vector<Entry> entries{{1, 300, 0, {"hat", 10}},         {2, 100, 1, {"hat", 10}},
                               {3, 300, 2, {"hat", 10}},         {4, 200, 3, {"weapon:weapon", 30}},
                               {5, 200, 4, {"weapon:weapon", 20}}, {6, 50, 5, {"weapon:weapon", 20}}};
    std::vector<Entry> byForce = entries;
    std::stable_sort(byForce.begin(), byForce.end(), [](const Entry& a, const Entry& b) { return a.force > b.force; });
    WearerTable expected;
    for (const Entry& e : byForce) enterWearer(expected, e.rid, e.piece);
    ASSERT_EQ(expected.at("hat").rid, 1);
    ASSERT_EQ(expected.at("weapon:weapon").rid, 5);

    std::vector<std::size_t> order{0, 1, 2, 3, 4, 5};
    do {
        WearerTableBuilder builder;
        for (std::size_t i : order) builder.enter(entries[i].rid, entries[i].force, entries[i].place, entries[i].piece);
        const WearerTable got = builder.take();
        ASSERT_EQ(got.size(), expected.size());
        for (const auto& [key, wearer] : expected) {
            EXPECT_EQ(got.at(key).rid, wearer.rid) << key;
            EXPECT_EQ(got.at(key).value, wearer.value) << key;
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(RoleHubRedPoint, OnlyTheWeakestWearerWithAHeavierBagPiece) {
    const WearerTable table{{"hat", {1, 10}}};
    struct Case {
        const char* key;
        std::int64_t hero;
        double worn;
        std::optional<double> candidate;
        bool due;
    } cases[] = {
        {"hat", 1, 10, 20, true},            // weakest wearer, heavier piece waiting
        {"hat", 1, 10, 10, false},           // no heavier
        {"hat", 1, 10, std::nullopt, false},  // nothing in the bag
        {"hat", 2, 10, 20, false},           // another hero holds the record
        {"belt", 1, 10, 20, false},          // nobody in the formation wears a belt
    };
    for (const Case& c : cases)
        EXPECT_EQ(redPointDue(table, c.key, c.hero, c.worn, c.candidate), c.due) << c.key << " hero " << c.hero;
}

TEST(RoleHubUpdate, TheRefreshMessageAsATable) {
    struct Case {
        Json param;
        UpdateOrder order;
    } cases[] = {
        {Json(), {true, false, false}},                                         // no parameter: now
        {Json{{"isDirty", true}, {"forceUpdate", true}}, {true, true, false}},  // now, with the roll
        {Json{{"isDirty", 1}, {"forceUpdate", 1}}, {true, true, false}},        // flags as numbers
        {Json{{"isDirty", true}}, {false, false, true}},                        // at the next show
        {Json{{"isDirty", true}, {"forceUpdate", false}}, {false, false, true}},
        {Json{{"forceUpdate", true}}, {false, false, false}},  // clears a pending mark
        {Json::object(), {false, false, false}},
    };
    for (const Case& c : cases) {
        const UpdateOrder got = readUpdate(c.param);
        EXPECT_EQ(got.now, c.order.now) << c.param.dump();
        EXPECT_EQ(got.runNumber, c.order.runNumber) << c.param.dump();
        EXPECT_EQ(got.dirty, c.order.dirty) << c.param.dump();
    }
}

TEST_F(RoleHubRulesTest, PagerPutsTheLeadFirstAndExchangeFindsItsTarget) {
    hero(1, 100), hero(2, 900), hero(6, 200), hero(7, 800);
    std::vector<Role> pages = pageOrder(ownedHeroes());
    std::vector<std::int64_t> ids;
    for (const Role& r : pages) ids.push_back(r.id);
    // Ids of 5 or less in the listed order, then by fight force.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 2, 7, 6}));

    EXPECT_EQ(exchangePage(pages, Json{{"origin_id", 3}, {"target_id", 6}}), 3u);
    EXPECT_EQ(exchangePage(pages, Json{{"target_id", "7"}}), 2u);  // an id as a numeric text
    EXPECT_EQ(exchangePage(pages, Json{{"rid", 6}}), 0u);           // no target: the first page
    EXPECT_EQ(exchangePage(pages, Json{{"target_id", 99}}), 0u);    // not owned: the first page
}

// The page order made from the heroes by fight force is the one made from the owned heroes: the
// leads by id whatever their fight force, ties among the rest in id order.
TEST_F(RoleHubRulesTest, PageOrderFromTheHeroesByFightForceIsThePagerOrder) {
    hero(3, 900), hero(1, 100), hero(9, 500), hero(6, 200), hero(7, 500), hero(12, 900), hero(5, 50);
    auto idsOf = [](const std::vector<Role>& heroes) {
        std::vector<std::int64_t> out;
        for (const Role& r : heroes) out.push_back(r.id);
        return out;
    };
    const std::vector<std::int64_t> pager = idsOf(pageOrder(ownedHeroes()));
    EXPECT_EQ(pager, (std::vector<std::int64_t>{1, 3, 5, 12, 7, 9, 6}));
    EXPECT_EQ(idsOf(pageOrderOfSorted(Role::getRolesWithSort())), pager);
}

TEST(RoleHubGlow, OnlyOnTheStrengthTabWhenALevelUpIsNeededAndItemsAreHeld) {
    struct Case {
        GlowInputs in;
        bool visible;
    } cases[] = {
        {{true, 8, 12, 10, 3}, true},
        {{false, 8, 12, 10, 3}, false},  // another tab
        {{true, 12, 12, 10, 3}, false},  // hero at the player's level
        {{true, 8, 9, 10, 3}, false},    // player below the needed level
        {{true, 10, 12, 10, 3}, false},  // hero already there
        {{true, 8, 12, 10, 0}, false},   // no experience items
        {{true, 8, 12, 0, 3}, false},    // no next strengthening row
    };
    for (const Case& c : cases)
        EXPECT_EQ(glowVisible(c.in), c.visible) << c.in.heroLevel << "/" << c.in.playerLevel << "/" << c.in.neededLevel;
}

TEST_F(RoleHubRulesTest, GlowInputsReadTheNextStrengthRowAndTheExperienceItems) {
    auto h = hero(1, 100, 8);
    objects.material(28, 2);
    objects.material(30, 1);
    GlowInputs in = glowInputs(role(1), true);
    EXPECT_EQ(in.neededLevel, 10);  // strengthening 0: the row of level 1
    EXPECT_EQ(in.itemsHeld, 3);
    h->SetStrengthLv(2);
    EXPECT_EQ(glowInputs(role(1), true).neededLevel, 0);  // at the table's end
}

TEST_F(RoleHubRulesTest, GodBonusLinesScaleWithStarsAndStrength) {
    // 0.05 on a 3-star piece of a hero at strengthening 5: 0.05 x (3 + 3) x 100.
    EXPECT_EQ(godStatLine({"Crit", "ff9900", "godcritvalue", 0.05}, 6),
              "<font color=\"#ff9900\">Crit +30%</font><br/>");
    EXPECT_EQ(godStatLine({"Force", "ffffff", "attack", 20}, 6), "<font color=\"#ffffff\">Force +120</font><br/>");
    // A table text cannot open marks of its own, nor a faulty colour close the mark early.
    EXPECT_EQ(godStatLine({"<b>", "x\"><img", "attack", 2}, 1), "<font color=\"#ffffff\">&lt;b> +2</font><br/>");
    // Shortest number forms: 0.05 x 3 x 100 is 15, 12 x 3 is 36, a share of exactly 1 is a percentage.
    EXPECT_EQ(godStatLine({"C", "ff9900", "x", 0.05}, 3), "<font color=\"#ff9900\">C +15%</font><br/>");
    EXPECT_EQ(godStatLine({"C", "ff9900", "x", 12}, 3), "<font color=\"#ff9900\">C +36</font><br/>");
    EXPECT_EQ(godStatLine({"C", "ff9900", "x", 1}, 2), "<font color=\"#ff9900\">C +200%</font><br/>");
    EXPECT_EQ(godStatLine({"C", "ff9900", "x", 0.07}, 1), "<font color=\"#ff9900\">C +7%</font><br/>");

    auto h = hero(1, 100);
    EXPECT_EQ(godText(role(1)), "");
    wear(h, 11, 3, "weapon");
    EXPECT_EQ(godText(role(1)), "");  // not god equipment
    auto piece = host_.objectStore().equip(11);
    piece->SetGodID(1);
    piece->SetGodStar(3);
    h->SetStrengthLv(5);
    const std::string text = godText(role(1));
    EXPECT_NE(text.find("Crit +30%"), std::string::npos) << text;
    EXPECT_NE(text.find("Force +120"), std::string::npos) << text;
    EXPECT_EQ(text.rfind("<font color=", 0), 0u);
}

TEST_F(RoleHubRulesTest, ChanceTextsAreFilledWithTypedValues) {
    host_.texts().setText("T_CRIT", "crit %s%%, damage %s%%");
    host_.texts().setText("T_WHOLE", "dodge %d%%");
    host_.texts().setText("T_BAD", "block %s and %s");
    EXPECT_EQ(chanceLabel("T_CRIT", {12.5, 150}), " (crit 12.5%, damage 150%)");
    EXPECT_EQ(chanceLabel("T_WHOLE", {0}), " (dodge 0%)");
    // A template that wants more than it is given is shown as it stands, never read past.
    EXPECT_EQ(chanceLabel("T_BAD", {3}), " (block %s and %s)");
}

TEST_F(RoleHubRulesTest, SkillSlotsOpenByLevelAndLockWithoutTheirRows) {
    auto h = hero(1, 100, 12);
    h->SetActiveSkill(3);
    const std::vector<SkillSlot> slots = skillSlots(role(1));
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0].skillId, 1);
    EXPECT_TRUE(slots[0].open);
    EXPECT_FALSE(slots[0].active);
    EXPECT_EQ(slots[0].icon, "uires/ui_3rd/icon/skill/a.png");
    EXPECT_EQ(slots[1].skillId, 3);
    EXPECT_TRUE(slots[1].open);
    EXPECT_TRUE(slots[1].active);
    EXPECT_EQ(slots[1].text, "no desc");  // the effect row has no Desc
    // Skill 5 has a skill row but no effect row: locked, one line logged.
    EXPECT_FALSE(slots[2].known);
    EXPECT_FALSE(slots[2].open);
    const auto logged = shown();
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& l) { return l.find("skill 5: the slot shows locked") != std::string::npos; }),
              1);

    h->SetLevel(5);
    EXPECT_FALSE(skillSlots(role(1))[1].open);  // level 5 below RoleLevel 10
}

}  // namespace
}  // namespace vestrano
