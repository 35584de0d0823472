/*
 * Exercises the gem upgrade screen: its cost and luck displays, the checks made before an attempt
 * is sent, and how a reply changes the player, the gem's hole and the screen. A test usually
 * adjusts gold, gems or luck, opens the screen, scripts a reply, taps upgrade and advances the
 * clock before reading results. The reply's result field separates success (0) from failure (1),
 * while a non-zero code is a refusal. Messages land in heard_ in the order they were sent, and
 * that order is part of what is checked.
 */
#include "vestrano/features/bag/gem_upgrade_screen.h"

#include <gtest/gtest.h>

#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/lifetime.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/gem.h"
#include "vestrano/features/equipment/gem_commands.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace gem_upgrade_panel_test {

using M = UiMan::MSG;
constexpr const char* kUpgrade = GemUpgradeScreen::kScreenName;

// Ruby (1) upgrades to Flawless Ruby (2) for 1000 gold eating 2 Rubies, full luck 100;
// Flawless Ruby to Perfect Ruby (3), the top. The player holds four Rubies and 15800 gold.
class GemUpgradePanelScreen : public testing::ScreenTest {
protected:
    GemUpgradePanelScreen() : ScreenTest(GemUpgradeScreen::kModulePath) {}
    void SetUp() override {
        ScreenTest::SetUp();
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
        // One handler serves all three kinds, so heard_ keeps their order relative to each other.
        // It captures this, and spy_ is the lifetime object registered with it.
        for (UiMan::Msg m : {M::UPDATE_ONE_ITEM, M::UPDATE_ONE_EQUIP, M::ROLEBUILDING_UPDATEALL})
            UiMan::registerMessage(m, spy_, [this](const std::string& name, const Json& p) { heard_.push_back(name + " " + p.dump()); });
    }
    // The defaults open a loose Ruby. For a set gem, eid names the equipment, pos the hole and rid
    // the wearer, with 0 for a piece nobody wears.
    void open(std::int64_t gid = 1, std::int64_t eid = 0, int pos = 0, std::int64_t rid = 0) {
        GemUpgradeScreen::open(gid, eid, pos, rid);
        host_.advance(0.1);
        ASSERT_TRUE(present(kUpgrade));
    }
    void gems(std::int64_t gid, std::int64_t count) { host_.objectStore().setCount(host::OBJECT_TYPE_GEM, gid, count); }
    // Gold is changed through a delta, so the wanted amount is turned into one: from 15800 to 1000
    // it adds -14800.
    static void setGold(std::int64_t gold) { PlayerCoreData::addGoldDelta(gold - PlayerCoreData::getGoldValue()); }
    // The data text is pasted into the reply unquoted, so it must itself be valid JSON.
    void answer(const std::string& data) {
        host_.server().reply("gem", "cost_upgrade", host::parseJsonText(R"({"code": 0, "data": )" + data + "}"));
    }
    // Counts every attempt since the test began; a looping test has to compare against an earlier
    // value.
    std::size_t attempts() { return host_.messages().find("gem", "cost_upgrade").size(); }
    host::Color colour(const char* path) { return widget(kUpgrade, path).getColor(); }
    double bar() { return widget(kUpgrade, "exp_bar").getPercent(); }
    // Needs at least one prompt already shown, since back() on an empty list is undefined.
    host::headless::PromptLine lastPrompt() { return host_.prompts().batches().back().lines.back(); }

    Lifetime spy_;
    std::vector<std::string> heard_;
};

constexpr host::Color kGreen{16, 209, 19}, kRed{230, 45, 40};

TEST_F(GemUpgradePanelScreen, ALooseGemEatingItsOwnKindCountsTheCopyOnTheScreenOut) {
    // The price is 2 Rubies and the one being upgraded cannot be eaten: 3 held leaves 2, which is
    // enough, while 2 held leaves 1, which is not.
    struct Case {
        std::int64_t held;
        std::string line;
        host::Color colour;
        bool sends;
    } cases[] = {{3, "Gems: Rubyx2 (you have 2)", kGreen, true}, {2, "Gems: Rubyx2 (you have 1)", kRed, false}};
    for (const Case& c : cases) {
        gems(1, c.held);
        open();
        EXPECT_EQ(text(kUpgrade, "cost_gem_label"), c.line);
        EXPECT_EQ(colour("cost_gem_label"), c.colour);
        // A failure without awards takes no gems, so the cost line must read the same after the
        // reply.
        answer(R"({"result": 1, "lucky_value": 0})");
        const std::size_t before = attempts();
        ASSERT_EQ(tap(kUpgrade, "upgrade_btn"), "");
        host_.advance(0.5);
        EXPECT_EQ(attempts() - before, c.sends ? 1u : 0u) << c.held;
        if (!c.sends) {
            EXPECT_EQ(lastPrompt().text, "Not enough material.");
        }
        EXPECT_EQ(text(kUpgrade, "cost_gem_label"), c.line) << "the same count after a reply";
        ASSERT_EQ(tap(kUpgrade, "close_btn"), "");
        host_.advance(0.5);
    }
    // A set gem is not in the bag: every loose copy counts.
    EXPECT_EQ(eatenGemsOwned(1, 1, 504), 2);
    // The loop left 2 Rubies held. With no equipment (eid 0) the gem on the screen is one of them,
    // leaving 1.
    EXPECT_EQ(eatenGemsOwned(1, 1, 0), 1);
}

TEST_F(GemUpgradePanelScreen, GoldEqualToThePricePassesOneLessOffersGold) {
    // The price itself is the boundary: 1000 must pass and 999 must not.
    setGold(1000);
    open();
    EXPECT_EQ(text(kUpgrade, "cost_gold_label"), "Gold: 1000 / 1000");
    EXPECT_EQ(colour("cost_gold_label"), kGreen);
    answer(R"({"result": 1, "lucky_value": 0})");
    ASSERT_EQ(tap(kUpgrade, "upgrade_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(attempts(), 1u);
    setGold(999);
    ASSERT_EQ(tap(kUpgrade, "upgrade_btn"), "");
    host_.advance(0.5);
    // Still 1: the short attempt was stopped before sending, and the gold offer opened instead.
    EXPECT_EQ(attempts(), 1u);
    EXPECT_TRUE(present("vip-prompt-tips-vst"));
}

TEST_F(GemUpgradePanelScreen, TheLuckBarAsATable) {
    // Arguments are the luck and the full luck. The result is capped at 100, and a full luck of 0
    // gives 0 instead of a division by zero.
    EXPECT_EQ(luckPercent(120, 100), 100) << "above the full luck the bar is full";
    EXPECT_EQ(luckPercent(30, 100), 30);
    EXPECT_EQ(luckPercent(5, 0), 0) << "no full luck: an empty bar";
    PlayerCoreData::setGemLuckyValue(120);
    open();
    // The label shows the raw luck even when it exceeds the full value; the cap applies to the
    // bar.
    EXPECT_EQ(text(kUpgrade, "lucky_value_label"), "Luck 120/100");
    EXPECT_EQ(bar(), 100);
    ASSERT_EQ(tap(kUpgrade, "close_btn"), "");
    host_.advance(0.5);
    // Topaz has a blank full luck and no upgrade: the top-level view.
    open(801);
    EXPECT_TRUE(visible(kUpgrade, "max_label"));
    EXPECT_FALSE(visible(kUpgrade, "exp_bg_img"));
    EXPECT_FALSE(widget(kUpgrade, "upgrade_btn").isEnabled());
}

TEST_F(GemUpgradePanelScreen, AFailureRaisesTheLuckAndKeepsTheGem) {
    PlayerCoreData::setGemLuckyValue(30);
    open();
    // Expected results: luck 35 - 30 = +5, Rubies 4 - 2 = 2, gold 15800 - 1000 = 14800.
    answer(R"({"result": 1, "lucky_value": 35, "awards": [["gem", 1, -2], ["user", "gold", -1000]]})");
    ASSERT_EQ(tap(kUpgrade, "upgrade_btn"), "");
    // A short step, long enough for the reply to land but not for the bar to finish moving, so
    // both can be checked.
    host_.advance(0.1);
    EXPECT_EQ(lastPrompt().text, "Upgrade failed, luck +5");
    EXPECT_EQ(lastPrompt().colour, (host::Color{253, 221, 82}));
    EXPECT_EQ(PlayerCoreData::getGemLuckyValue(), 35);
    EXPECT_EQ(gemsHeld(1), 2);
    EXPECT_EQ(PlayerCoreData::getGoldValue(), 14800);
    EXPECT_LT(bar(), 35) << "the bar moves over 0.2 s";
    host_.advance(0.5);
    EXPECT_EQ(bar(), 35);
    EXPECT_EQ(text(kUpgrade, "gem_name_label"), "Ruby");
    EXPECT_EQ(heard_, (std::vector<std::string>{R"(updateOneItem {"id":1,"type":"gem"})"}));
    // A reply without lucky_value keeps the stored luck.
    answer(R"({"result": 1})");
    ASSERT_EQ(tap(kUpgrade, "upgrade_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(PlayerCoreData::getGemLuckyValue(), 35);
}

TEST_F(GemUpgradePanelScreen, ASuccessShowsTheNewGemAndATopOneDisablesTheButton) {
    open();
    // new_gem wins over the awards' gems, with a count of 1.
    answer(R"({"result": 0, "new_gem": 2, "lucky_value": 0, "awards": [["gem", 1, -3], ["gem", 2, 4]]})");
    // The prompt must say x1: taking the count from the awards would give x4.
    ASSERT_EQ(tap(kUpgrade, "upgrade_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(text(kUpgrade, "gem_name_label"), "Flawless Ruby");
    EXPECT_EQ(lastPrompt().text, "Upgrade succeeded: Flawless Rubyx1");
    EXPECT_EQ(lastPrompt().colour, kGreen);
    EXPECT_EQ(host_.messages().last("gem", "cost_upgrade")->args, (Json{{"gid", 1}, {"eid", 0}, {"pos", 0}}));
    // The next attempt names the gem now on the screen; it reaches the top.
    answer(R"({"result": 0, "lucky_value": 0, "awards": [["gem", 2, -3], ["gem", 3, 1]]})");
    ASSERT_EQ(tap(kUpgrade, "upgrade_btn"), "");
    host_.advance(0.5);
    // This reply has no new_gem, so the new gem comes from the awards: gem 3 with its gain of 1,
    // not gem 2 with its loss of 3.
    EXPECT_EQ(host_.messages().last("gem", "cost_upgrade")->args.at("gid"), 2);
    EXPECT_EQ(text(kUpgrade, "gem_name_label"), "Perfect Ruby");
    EXPECT_TRUE(visible(kUpgrade, "max_label"));
    EXPECT_FALSE(widget(kUpgrade, "upgrade_btn").isEnabled());
    // Each message carries the id of the gem that was used up, not of the one gained.
    EXPECT_EQ(heard_, (std::vector<std::string>{R"(updateOneItem {"id":1,"type":"gem"})", R"(updateOneItem {"id":2,"type":"gem"})"}));
}

TEST_F(GemUpgradePanelScreen, ASetGemsSuccessFillsItsHole) {
    // The replies hold no awards, so the four Rubies remain four and both cases expect the same
    // cost line. A worn piece adds the role building message between the equipment's and the
    // gem's.
    struct Case {
        std::int64_t eid, rid;
        std::vector<std::string> heard;
    } cases[] = {
        {502, 0, {R"(updateOneEquip {"id":502})", R"(updateOneItem {"id":1,"type":"gem"})"}},  // worn by nobody
        {504, 2,
         {R"(updateOneEquip {"id":504})", R"(roleBuildingEvent_updateAll {"forceUpdate":true,"isDirty":true})",
          R"(updateOneItem {"id":1,"type":"gem"})"}},
    };
    for (const Case& c : cases) {
        // heard_ outlives a case, so it is emptied before each expected list is compared.
        heard_.clear();
        // The piece is read again after the reply, so it must reflect the stored equipment and not
        // a snapshot. The dereference relies on the sample player owning it.
        const Equip piece = *Equip::findById(c.eid);
        piece.setGemIdByPos(1, 1);
        open(1, c.eid, 1, c.rid);
        EXPECT_EQ(text(kUpgrade, "cost_gem_label"), "Gems: Rubyx2 (you have 4)");
        answer(R"({"result": 0, "new_gem": 2, "lucky_value": 0})");
        ASSERT_EQ(tap(kUpgrade, "upgrade_btn"), "");
        host_.advance(0.5);
        EXPECT_EQ(piece.getGemIdByPos(1), 2) << c.eid;
        EXPECT_EQ(heard_, c.heard) << c.eid;
        ASSERT_EQ(tap(kUpgrade, "close_btn"), "");
        host_.advance(0.5);
    }
}

TEST_F(GemUpgradePanelScreen, ASuccessWithoutANewGemKeepsTheGemAndWrongFieldsAreSkipped) {
    const Equip piece = *Equip::findById(504);
    piece.setGemIdByPos(1, 1);
    open(1, 504, 1, 2);
    // Both sources of a new gem are malformed: new_gem is text and awards is an object instead of
    // a list. The reply still counts as a success, so the old gem has to survive in the hole and
    // on the screen.
    answer(R"({"result": 0, "new_gem": "big", "lucky_value": 0, "awards": {"x": 1}})");
    ASSERT_EQ(tap(kUpgrade, "upgrade_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(piece.getGemIdByPos(1), 1);
    EXPECT_EQ(text(kUpgrade, "gem_name_label"), "Ruby");
    EXPECT_EQ(linesHolding("new_gem \"big\" is not a whole number; skipped"), 1);
    EXPECT_EQ(linesHolding("a success without a new gem"), 2) << "the hole and the screen keep the gem";
    // A refused attempt changes nothing and says nothing.
    host_.server().reply("gem", "cost_upgrade", host::parseJsonText(R"({"code": 4, "desc": "no"})"));
    // The success before this set the luck to 0; a 7 makes an unwanted write visible.
    PlayerCoreData::setGemLuckyValue(7);
    const std::size_t prompts = host_.prompts().batches().size();
    ASSERT_EQ(tap(kUpgrade, "upgrade_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(PlayerCoreData::getGemLuckyValue(), 7);
    EXPECT_EQ(host_.prompts().batches().size(), prompts);
}

}  // namespace gem_upgrade_panel_test
}  // namespace vestrano
