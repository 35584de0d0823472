// Battle start, award flowing texts, idle reward lines and attribute flowing texts.
#include <gtest/gtest.h>

#include <cstdio>

#include "vestrano/features/battle/battle_manager.h"

#include <algorithm>

#include "host/headless/objects.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/ui/screen_fixture.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {
namespace game_controller_battle_test {

using host::headless::PromptLine;

class GameControllerBattle : public testing::ScreenTest {
protected:
    // Gives an empty list when no batch was shown, so a comparison with expected lines fails
    // instead of reading a batch that is not there.
    std::vector<PromptLine> lastBatch() {
        const auto& batches = host_.prompts().batches();
        if (batches.empty()) return {};
        return batches.back().lines;
    }
    // Reads every child of the top view as a flying line, in child order, so nothing else may
    // stand there while it is used.
    std::vector<std::string> flying() {
        std::vector<std::string> out;
        for (const host::Widget& line : host_.windows().getTopView().getChildren())
            out.push_back(line.requireChild("prompt_txt_tx").getText());
        return out;
    }
    // Each flying line's colour as "#rrggbb".
    std::vector<std::string> flyingColours() {
        std::vector<std::string> out;
        for (const host::Widget& line : host_.windows().getTopView().getChildren()) {
            const host::Color3 c = line.requireChild("prompt_txt_tx").getColor();
            // Eight chars hold '#', six hex digits and the closing null: 36, 255, 0 becomes
            // "#24ff00".
            char hex[8];
            std::snprintf(hex, sizeof hex, "#%02x%02x%02x", c.r, c.g, c.b);
            out.emplace_back(hex);
        }
        return out;
    }
};

TEST_F(GameControllerBattle, PlayBattleRemembersTheKindAndHandsAllThreeToTheHostsPlayer) {
    EXPECT_FALSE(GameController::lastBattleType().has_value());
    // With the kind left out, 999 is both remembered and passed on; RANK below is 1.
    GameController::playBattle(R"({"success":true})", 4);
    EXPECT_EQ(GameController::lastBattleType(), 999);
    GameController::playBattle(R"({"success":false})", 1, BATTLE_TYPE::RANK);
    EXPECT_EQ(GameController::lastBattleType(), 1);
    const auto& calls = host_.battle().calls();
    // The size is unsigned, so size() - 2 would wrap round with fewer than two calls; the assert
    // ends the test before that.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2].args, host::Json::array({R"({"success":true})", 4, 999}));
    EXPECT_EQ(calls.back().op, "LoadBattleForVstPlay");
    EXPECT_EQ(calls.back().args, host::Json::array({R"({"success":false})", 1, 1}));
}

TEST_F(GameControllerBattle, TheEntryPlaysAsPlayBattleAndTheSystemsOwnPlayerTakesOverWithFromVst) {
    host_.entries().call("playerBattleAPI", host::Json::array({"{}", 5, 7}));
    EXPECT_EQ(GameController::lastBattleType(), 7);
    EXPECT_EQ(host_.battle().calls().back().args, host::Json::array({"{}", 5, 7}));

    // Counted after the entry's own call, so an unchanged number proves that the next fight did
    // not go to the host's player.
    const std::size_t before = host_.battle().calls().size();
    // The flag sits on the shared instance and holds for both fights that follow in this test, the
    // one after destroy() included.
    BATTLE_MODE::instance().FROM_VST = 1;
    GameController::playBattle(R"({"atk_team": {}, "def_team": {}})", 0, BATTLE_TYPE::SHILIAN);
    EXPECT_EQ(host_.battle().calls().size(), before);
    // The system's own player took the report: its battlefield plays it.
    ASSERT_NE(BattleManager::slayField(), nullptr);
    EXPECT_NE(BattleManager::slayField()->battleReport(), nullptr);
    EXPECT_TRUE(present("battle-panel-vst"));
    // Without the battle manager there is no player of its own to hand the report to.
    BattleManager::destroy();
    EXPECT_THROW(GameController::playBattle(R"({"atk_team": {}, "def_team": {}})", 0, BATTLE_TYPE::SHILIAN), Error);
}

TEST_F(GameControllerBattle, TheAdviceIsThatOfTheLastFightAndAFightWithoutNoneClearsIt) {
    EXPECT_TRUE(GameController::getLastBeStrongData().is_null());
    GameController::saveLastBeStrongData(Json{{"equip", 1}});
    GameController::saveLastBeStrongData(Json{{"role", 2}});
    // A save replaces the stored advice and does not merge into it: "equip" from the first save is
    // gone.
    EXPECT_EQ(GameController::getLastBeStrongData(), (Json{{"role", 2}}));
    // A reply without advice: the earlier fight's advice is not shown for this one.
    GameController::saveLastBeStrongData(Json());
    EXPECT_TRUE(GameController::getLastBeStrongData().is_null());
}

TEST_F(GameControllerBattle, AwardFlowTextMakesOneLinePerAwardWithACount) {
    // The name in the material's line comes from this record, so it must be in place before the
    // awards are shown.
    host::headless::Fixture(host_.objectStore()).material(1001, 3, "MATERIAL_NAME_1001");
    // Three of the eight awards give no line: the gold of 0, the user's xp and card 77. The arena
    // experience shows its name without the 12, the other four carry their count, and that leaves
    // five lines.
    GameController::showAwardsFlowText(AwardList{{"user", "gold", 100},
                                                 {"user", "gold", 0},
                                                 {"user", "xp", 50},
                                                 {"rank", "xp", 12},
                                                 {"card", "2", 3},
                                                 {"card", "77", 3},
                                                 {"user", "legionExp", 9},
                                                 {"material", "1001", 4}},
                                       COLOR_TYPE::GREEN);
    std::vector<std::string> texts;
    for (const PromptLine& l : lastBatch()) {
        EXPECT_EQ(l.colour, COLOR_TYPE::GREEN);
        texts.push_back(l.text);
    }
    // The host receives the lines last first.
    EXPECT_EQ(texts, (std::vector<std::string>{"You gained 4 MATERIAL_NAME_1001", "Guild experience +9",
                                               "Crimson Archer card +3", "Arena experience", "Gold +100"}));
}

TEST_F(GameControllerBattle, AwardsWithoutALineShowNothing) {
    GameController::showAwardsFlowText(AwardList{{"user", "xp", 5}, {"user", "gold", -1}});
    // No batch at all, rather than a batch without lines: a negative count is dropped just as a
    // zero one is.
    EXPECT_TRUE(host_.prompts().batches().empty());
}

TEST_F(GameControllerBattle, HookRewardCountsReceivedAndSoldPiecesPerQuality) {
    // equips.dat: 1 green, 2 blue, 3 purple.
    const auto lines = GameController::makeHookRewardStr(
        Json{{"xp", 30}, {"recv", Json::array({1, 1, 3})}, {"sell", Json::array({1, 2})}});
    // Two received pieces and one sold piece of quality 1 make "Green*2 [1 sold ]": the sold one
    // is not added to the 2. Quality 2 was sold but not received and gets no line, and the missing
    // gold reads as 0. The assert guards the indexing below.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], R"(Experience: <font color="#ffffff">30</font>)");
    EXPECT_EQ(lines[1], R"(Gold: <font color="#ffffff">0</font>)");
    EXPECT_EQ(lines[2], R"(Equipment found: <font color="#24ff00">Green*2 [1 sold ]</font>)");
    EXPECT_EQ(lines[3], R"(Equipment found: <font color="#E319DD">Purple*1</font>)");
}

TEST_F(GameControllerBattle, AttributeFlowTextShowsRisesInGreenFallsInRedGodFractionsAsPercent) {
    const Json before{{"attr", {{"attack", 100}, {"defence", 50}, {"nameless", 1}, {"health", 10}}},
                      {"god_total", {{"godblock", 0.10}, {"goddefence", 3}}}};
    const Json after{{"attr", {{"attack", 100}, {"defence", 38}, {"nameless", 2}}},
                     {"god_total", {{"godblock", 0.15}, {"goddefence", 5}}}};
    // The attack is unchanged, "nameless" rises without getting a line, and health, absent from
    // the second state, is not taken as a fall of 10. Defence goes from 50 to 38, hence -12. The
    // god block is a fraction, so its rise reads as a percentage, while the god defence shows the
    // plain difference 5 - 3.
    GameController::showAttrFlowText(before, after, false, {"Level up!"});
    // In doubles 0.15 - 0.10 lies just under 0.05. Cutting that difference down to a whole percent
    // would give +4%, so the expected +5% also pins the rounding.
    EXPECT_EQ(flying(), (std::vector<std::string>{"Level up!", "Defence -12", "Divine block +5%", "Divine defence +2"}));
    EXPECT_EQ(flyingColours(), (std::vector<std::string>{"#ffffff", "#e62d28", "#24ff00", "#24ff00"}));
}

TEST_F(GameControllerBattle, AttributeFlowTextNamesMagicAttackAndTreatsMissingPartsAsEmpty) {
    // The third argument changes the name under which the attack appears; the amount is still the
    // difference, 4 - 1.
    GameController::showAttrFlowText(Json{{"attr", {{"attack", 1}}}}, Json{{"attr", {{"attack", 4}}}}, true);
    EXPECT_EQ(flying(), (std::vector<std::string>{"Strategy +3"}));
    EXPECT_EQ(flyingColours(), (std::vector<std::string>{"#24ff00"}));
    // Five seconds let the Strategy line fly off, or the next check for an empty view would find
    // it.
    host_.advance(5);
    // A god value found only in the second state makes no line. Reading the missing one as 0 would
    // show +100% here.
    GameController::showAttrFlowText(Json::object(), Json{{"god_total", {{"godblock", 1}}}});
    EXPECT_TRUE(flying().empty());
    // A null state is answered with a message, whereas the empty object above passed silently. The
    // text is compared letter by letter, so its spelling must match.
    GameController::showAttrFlowText(nullptr, Json::object());
    EXPECT_EQ(shown().back(), "faled to showAttrFlowText");
}

}  // namespace
}  // namespace vestrano
