/*
 * Checks the dialog in which a player enters a name, either for the first time on the way into a
 * feature or as a rename. A name is typed or rolled with the dice, kept as pendingName, checked
 * locally, and sent as set_name when OK is tapped. An accepting reply makes it the player's name,
 * clears the pending one, closes the dialog and continues according to the type it was opened
 * with. A refusal leaves the dialog, the pending name and the player as they were.
 */
#include "vestrano/features/profile/name_dialog.h"

#include <gtest/gtest.h>

#include <set>

#include "vestrano/state/player_core_data.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/ui/screen_fixture.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {
namespace input_player_name_panel_test {

using host::Json;
constexpr const char* kName = InputPlayerNamePanel::kScreenName;
constexpr const char* kFrame = "top_panel_bg/frame_bg_img/";

class InputPlayerNamePanelScreen : public testing::ScreenTest {
protected:
    // The player starts nameless and with 100 cash, so an unwanted change of either shows up as a
    // difference from these values.
    void SetUp() override {
        ScreenTest::SetUp();
        player().name = "";
        player().cash = 100;
    }
    host::headless::PlayerValues& player() { return host_.player().mutableValues(); }
    void open(int type) {
        // The recorded calls are cleared before the opening, so calls() reports what happened
        // since this dialog opened.
        seams::reset();
        openInputPlayerName(type);
        host_.advance(0.5);
    }
    host::EditBox box() { return host::EditBox(widget(kName, std::string(kFrame) + "name_bg_ico")); }
    void type(const std::string& name) { ASSERT_EQ(host_.uiSvr().type(box(), name), ""); }
    // Hands back the tap's refusal text, empty when the tap went through. The half second
    // afterwards lets the queued reply arrive, so callers can check its effects straight away.
    std::string ok() {
        const std::string refused = tap(kName, std::string(kFrame) + "start_btn");
        host_.advance(0.5);
        return refused;
    }
    // Counts over the whole test, not since the last open().
    int sent() {
        int n = 0;
        for (const auto& r : host_.messages().requests()) n += r.action == "set_name" ? 1 : 0;
        return n;
    }
    std::string lastPrompt() { return host_.prompts().shownTexts().empty() ? "" : host_.prompts().shownTexts().back(); }
    // Needs a prompt to have been shown: back() has nothing to return on an empty list.
    bool lastPromptRed() { return host_.prompts().batches().back().lines.back().colour == COLOR_TYPE::RED; }
    std::string calls() {
        std::string out;
        for (const auto& c : seams::calls()) out += c + ";";
        return out;
    }
};

TEST_F(InputPlayerNamePanelScreen, LocalChecksRefuseInRedAndKeepTheDialog) {
    struct Case {
        const char* typed;
        const char* prompt;
    };
    const Case cases[] = {
        {nullptr, "Enter a name first."},             // OK on the hint alone
        {"", "Enter a name first."},                   // began empties, ended with nothing typed
        {"Abcdefgh", "That name is too long."},        // 8 by the host's measure
        {"Ab*c", "That name cannot be used."},
        {"*", "That name cannot be used."},
    };
    // One dialog serves every case, so each refusal also has to leave it fit for the next attempt.
    open(1);
    // The box reports its hint as text. The first case taps OK on it and must still be told to
    // enter a name, so the hint may not pass for one.
    EXPECT_EQ(box().getText(), "Tap to enter a name");
    for (const Case& c : cases) {
        if (c.typed != nullptr) type(c.typed);
        EXPECT_EQ(ok(), "");
        EXPECT_EQ(lastPrompt(), c.prompt) << (c.typed ? c.typed : "(hint)");
        EXPECT_TRUE(lastPromptRed());
        EXPECT_TRUE(present(kName));
    }
    EXPECT_EQ(sent(), 0);

    // Seven characters are the longest name accepted, eight being refused above. The reply is
    // queued before OK, which sends the request.
    host_.server().reply("user", "set_name", {{"code", 0}, {"data", {{"succ", 0}}}});
    type("Abcdefg");  // 7: sent
    ok();
    EXPECT_EQ(sent(), 1);
    EXPECT_EQ(host_.messages().requests().back().args, (Json{{"name", "Abcdefg"}}));
}

TEST_F(InputPlayerNamePanelScreen, AcceptedNameOpensTheFeatureOfTheEntryType) {
    struct Case {
        int type;
        const char* opened;
        const char* asked;  // the guild and the gold mine ask the server first
    };
    // The arena, the guild and the gold mine ask the server for their state first.
    const Case cases[] = {{1, "", "rank/get"}, {2, "", "user/set_name"}, {3, "", "legion/get"}, {4, "", "mine/get"}};
    player().level = 20;  // past every feature's open level
    for (const Case& c : cases) {
        open(c.type);
        host_.server().reply("user", "set_name", {{"code", 0}, {"data", {{"succ", 0}}}});
        type("Hero" + std::to_string(c.type));
        ok();
        EXPECT_FALSE(present(kName)) << c.type;
        EXPECT_EQ(calls(), c.opened);
        EXPECT_EQ(PlayerCoreData::getPlayerName(), "Hero" + std::to_string(c.type));
        EXPECT_EQ(InputPlayerNamePanel::instance().pendingName, "");
        EXPECT_EQ(PlayerCoreData::getCashValue(), 100);  // no cash field: unchanged
        EXPECT_EQ(host_.messages().requests().back().module + "/" + host_.messages().requests().back().action, c.asked);
    }
    EXPECT_EQ(host_.messages().requests().back().module + "/" + host_.messages().requests().back().action, "mine/get");
    // The search covers all four rounds, so the arena asked exactly once and no other type asked
    // in its place.
    EXPECT_EQ(host_.messages().find("rank", "get").size(), 1u) << "the arena asks for its state";
}

TEST_F(InputPlayerNamePanelScreen, CashChangeOfTheReplyIsApplied) {
    open(2);
    // The cash field is a change and not a new balance: 100 - 40 = 60.
    host_.server().reply("user", "set_name", {{"code", 0}, {"data", {{"succ", 0}, {"cash", -40}}}});
    type("Newname");
    ok();
    EXPECT_EQ(PlayerCoreData::getCashValue(), 60);
    EXPECT_EQ(PlayerCoreData::getPlayerName(), "Newname");
}

TEST_F(InputPlayerNamePanelScreen, RefusalsKeepTheDialogThePendingNameAndThePlayerState) {
    struct Case {
        Json reply;
        const char* prompt;  // "" : nothing shown
    };
    // The outer code outranks succ: with code 5 even a succ of 0 is a refusal, and data may be
    // missing. The first case carries a cash change that must not be applied. An unknown succ such
    // as 7 shows nothing, yet it is no acceptance either.
    const Case cases[] = {
        {{{"code", 0}, {"data", {{"succ", -1}, {"cash", -40}}}}, "The server could not set the name."},
        {{{"code", 0}, {"data", {{"succ", 1}}}}, "That name is taken."},
        {{{"code", 0}, {"data", {{"succ", 2}}}}, "That name cannot be used."},
        {{{"code", 0}, {"data", {{"succ", 3}}}}, "That name cannot be used."},
        {{{"code", 5}, {"data", {{"succ", 0}}}}, "That name cannot be used."},
        {{{"code", 5}}, "That name cannot be used."},
        {{{"code", 0}, {"data", {{"succ", 7}}}}, ""},
    };
    open(1);
    // Typed once for all the rounds, so each later OK sends the name that the refusal before it
    // left pending.
    type("Taken");
    for (const Case& c : cases) {
        // The count is what proves silence: the last prompt would still be the one from an earlier
        // round.
        const std::size_t before = host_.prompts().shownTexts().size();
        host_.server().reply("user", "set_name", c.reply);
        ok();
        if (*c.prompt != '\0') {
            EXPECT_EQ(lastPrompt(), c.prompt) << c.reply.dump();
            EXPECT_TRUE(lastPromptRed());
        } else {
            EXPECT_EQ(host_.prompts().shownTexts().size(), before);
        }
        EXPECT_TRUE(present(kName));
        EXPECT_EQ(InputPlayerNamePanel::instance().pendingName, "Taken");
        EXPECT_EQ(PlayerCoreData::getPlayerName(), "");
        EXPECT_EQ(PlayerCoreData::getCashValue(), 100);
    }
    EXPECT_EQ(calls(), "");
}

TEST_F(InputPlayerNamePanelScreen, BackgroundDismissesOnlyTheRename) {
    // These types lead into a feature that needs a name, so a tap beside the frame may not dismiss
    // them. The test has to hide the dialog itself before opening the next.
    for (int t : {1, 3, 4}) {
        open(t);
        type("Kept");
        tap(kName, "input_name_bg_img");
        host_.advance(0.5);
        EXPECT_TRUE(present(kName)) << t;
        UiMan::hide(host_.windows().findShown(kName), ZUQ_HIDE::HIDE_NORMAL);
        host_.advance(0.5);
    }
    open(2);
    type("Gone");
    tap(kName, "input_name_bg_img");
    host_.advance(0.5);
    EXPECT_FALSE(present(kName));
    // Dismissing the rename also drops what was typed, so it cannot come back as the pending name.
    EXPECT_EQ(InputPlayerNamePanel::instance().pendingName, "");
}

TEST_F(InputPlayerNamePanelScreen, DiceRollsFromTheTableWithoutBlanks) {
    open(2);
    for (int i = 0; i < 40; ++i) {
        // No time is advanced, because a roll is local and shows at once. Box and pending name
        // must agree after each one, or OK would send something other than what is seen.
        tap(kName, std::string(kFrame) + "dice_btn");
        const std::string name = InputPlayerNamePanel::instance().pendingName;
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(box().getText(), name);
        EXPECT_EQ(name.find_first_of(" \t\r"), std::string::npos) << name;
    }
    // Starting an edit after a roll empties the box; ending it with nothing leaves no name.
    type("");
    EXPECT_EQ(box().getText(), "");
    EXPECT_EQ(InputPlayerNamePanel::instance().pendingName, "");
}

TEST_F(InputPlayerNamePanelScreen, DiceDrawOnlyRowsTheTableHas) {
    // A panel built directly, without a screen, starts with no names. The table has to be assigned
    // before rolling can give a result.
    InputPlayerNamePanel panel;
    EXPECT_EQ(panel.rollName(), std::nullopt);  // an empty table: nothing to roll
    panel.names = GameData::instance().getArrayData(InputPlayerNamePanel::kTable);
    ASSERT_EQ(panel.names.size(), 4U);
    std::set<std::string> seen;
    // Were the 32 names equally likely, 1000 draws would miss one about once in two trillion runs,
    // so the exact count below does not make the test flaky. Dereferencing the result is allowed
    // because the table is filled by now.
    for (int i = 0; i < 1000; ++i) seen.insert(*panel.rollName());
    // 4 first parts x (4 male + 4 female) endings, every one from a row the table holds.
    EXPECT_EQ(seen.size(), 32U);
    EXPECT_TRUE(seen.contains("Carl"));  // " rl" without its blank
    EXPECT_TRUE(seen.contains("Cala"));  // "\tla" without its tab
}

TEST_F(InputPlayerNamePanelScreen, AnEmptyTableLeavesTheNameAsItWas) {
    open(2);
    type("Mine");
    // The names are emptied after the dialog opened, so the dice finds nothing to draw from. It
    // must keep the typed name instead of clearing it.
    InputPlayerNamePanel::instance().names.clear();
    tap(kName, std::string(kFrame) + "dice_btn");
    EXPECT_EQ(InputPlayerNamePanel::instance().pendingName, "Mine");
    EXPECT_EQ(box().getText(), "Mine");
}

}  // namespace
}  // namespace vestrano
