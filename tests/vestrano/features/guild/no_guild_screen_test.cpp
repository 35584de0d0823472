/*
 * Drives the screen of a player without a guild on a headless host, through its two tabs: cards of
 * guilds to join, and the founding of a new one. A typical test scripts the server's answer, taps
 * widgets by path, advances the host clock so that the answer arrives, then checks widgets,
 * prompts, message boxes and the arguments sent. A request goes out at the tap, or at the box's
 * Confirm, and its answer is handled only once the clock moves; the tests of overlapping requests
 * depend on that gap. Joining and founding both write the new guild into the shared LegionData,
 * which the tests read back.
 */
#include "vestrano/features/guild/no_guild_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/guild/guild_fixture.h"

namespace vestrano {
namespace no_guild_screen_test {

using testing::kNoGuild;
using testing::kNow;

// Both prefixes end in a slash so that a child's name can be appended; checks on the tab's panel
// itself spell the path out without the slash.
const std::string kCreate = "card_bg_img/create_pl/";
const std::string kFind = "card_bg_img/find_pl/";
// The button's texture is how the tests read a card's state: green for a guild that can be joined,
// orange for one already applied to.
constexpr const char* kJoinImage = "uires/ui_3rd/common/button/green_13_normal.png";
constexpr const char* kWithdrawImage = "uires/ui_3rd/common/button/orange_13_normal.png";

// Adds the search sample and short helpers for edit boxes, cards and founding to the shared guild
// fixture. Rows are counted from 1 in the order shown on screen, not by guild id.
class LegionMainPanelScreen : public testing::GuildTest {
protected:
    // Four guilds: 11 full (level 3 holds 30), 12 open, 14 applied to, 15 asks for level 20.
    static Json fourGuilds() {
        // The ids are given out of order on purpose, so the tests can tell sorting from insertion
        // order: row 1 is 11, row 2 is 12, row 3 is 14 and row 4 is 15. The trailing array lists
        // the guilds applied to, here only 14.
        return searchReply({{"15", entry("Night Owls", 4, 9, {{"level_limit", 20}, {"icon", 6}, {"notice", "We ask first."}})},
                            {"11", entry("Iron Wolves", 3, 30, {{"icon", 2}})},
                            {"14", entry("Salt Guard", 3, 29, {{"icon", 77}})},
                            {"12", entry("Dawn Riders", 2, 18)}},
                           Json::array({14}));
    }
    // With a path this wraps an edit box of the screen; the overload without arguments below reads
    // the message box on top instead.
    host::EditBox box(const std::string& path) { return host::EditBox(widget(kNoGuild, path)); }
    // A failed ASSERT inside a helper leaves only the helper, so the calling test goes on after a
    // text that could not be typed.
    void type(const std::string& path, const std::string& text) { ASSERT_EQ(host_.uiSvr().type(box(path), text), ""); }
    host::Widget cardButton(int row) { return widget(kNoGuild, card(row, "apply_join_btn")); }
    // Taps and then waits for the answer. Tests that need a second tap while the first request is
    // still out call tap directly instead.
    void tapCard(int row) {
        ASSERT_EQ(tap(kNoGuild, card(row, "apply_join_btn")), "");
        host_.advance(0.5);
    }
    // Types the name and taps found; the confirmation box, if one opened, is left open.
    std::string found(const std::string& name) {
        // The result is that of the tap, empty when the button took it, and says nothing about
        // whether the name was accepted. Callers switch to the create tab first.
        type(kCreate + "create_editbox_bg_ico", name);
        return tap(kNoGuild, kCreate + "create_btn");
    }
    // Tests that expect a box check this for null before they read its text.
    const host::headless::BoxRecord* box() { return host_.messageBoxes().top(); }
};

TEST_F(LegionMainPanelScreen, OpensOnTheJoinTabWithTheSearchSentAndSwitchesTabs) {
    openNoGuild();
    // Opening the screen searches by itself, with no id in the arguments.
    EXPECT_EQ(lastArgs("legion", "search"), Json::object());
    EXPECT_TRUE(visible(kNoGuild, "card_bg_img/find_pl"));
    EXPECT_FALSE(visible(kNoGuild, "card_bg_img/create_pl"));
    // The picture ending in 1 belongs to the tab shown and the one ending in 2 to the other, so
    // both must change on every switch.
    EXPECT_EQ(widget(kNoGuild, "page_find_btn/find_ico").getTexture(), "uires/ui_3rd/common/font/jiarujuntuan1.png");
    EXPECT_EQ(widget(kNoGuild, "page_create_btn/create_ico").getTexture(), "uires/ui_3rd/common/font/chuangjianjuntuan2.png");
    EXPECT_NE(tap(kNoGuild, "page_find_btn"), "") << "the tab shown takes no taps";
    // Badge 1 is the choice before the picker is used, and it is also what a founding sends as its
    // icon.
    EXPECT_EQ(widget(kNoGuild, kCreate + "logo_ico").getTexture(), "uires/ui_3rd/icon/legion/badge_1.png");
    EXPECT_EQ(text(kNoGuild, kCreate + "name_tips"), "A guild name has at most 8 characters.");

    ASSERT_EQ(tap(kNoGuild, "page_create_btn"), "");
    EXPECT_TRUE(visible(kNoGuild, "card_bg_img/create_pl"));
    EXPECT_FALSE(visible(kNoGuild, "card_bg_img/find_pl"));
    EXPECT_EQ(widget(kNoGuild, "page_create_btn/create_ico").getTexture(), "uires/ui_3rd/common/font/chuangjianjuntuan1.png");
    EXPECT_EQ(widget(kNoGuild, "page_find_btn/find_ico").getTexture(), "uires/ui_3rd/common/font/jiarujuntuan2.png");
    EXPECT_NE(tap(kNoGuild, "page_create_btn"), "");
    ASSERT_EQ(tap(kNoGuild, "page_find_btn"), "");
    EXPECT_TRUE(visible(kNoGuild, "card_bg_img/find_pl"));

    // Each opening starts again on the join tab.
    ASSERT_EQ(tap(kNoGuild, "page_create_btn"), "");
    // Closed while the create tab is up, as otherwise the reopened screen would show the join tab
    // even if it kept the last choice.
    ASSERT_EQ(tap(kNoGuild, "close_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kNoGuild));
    openNoGuild();
    EXPECT_TRUE(visible(kNoGuild, "card_bg_img/find_pl"));
}

TEST_F(LegionMainPanelScreen, CardsStandInIdOrderWithTheirLevelMembersRequirementAndBulletin) {
    openNoGuild(fourGuilds());
    EXPECT_EQ(text(kNoGuild, card(1, "legion_name_tx")), "Iron Wolves");
    // 30 members at a limit of 30 turn the count into the word full, in another colour; row 3 with
    // 29 of 30 still shows its numbers.
    EXPECT_EQ(text(kNoGuild, card(1, "legion_info_tx")),
              "<font color=\"#FFA500\">3 level</font><font color=\"#E62D28\">(full)</font>");
    // This entry names no level limit, so the label is empty rather than asking for level 0.
    EXPECT_EQ(text(kNoGuild, card(1, "need_lv_label")), "");
    EXPECT_EQ(widget(kNoGuild, card(1, "legion_logo_ico")).getTexture(), "uires/ui_3rd/icon/legion/badge_2.png");
    EXPECT_EQ(text(kNoGuild, card(2, "legion_name_tx")), "Dawn Riders");
    EXPECT_EQ(text(kNoGuild, card(3, "legion_info_tx")),
              "<font color=\"#FFA500\">3 level</font><font color=\"#24ff00\">(29/30)</font>");
    EXPECT_EQ(widget(kNoGuild, card(3, "legion_logo_ico")).getTexture(), "uires/ui_3rd/icon/legion/badge_default.png")
        << "a badge without an icon.dat row";
    // Guild 14 is in the sample's list of applications, so its button offers the withdrawal from
    // the start, before any tap in this session.
    EXPECT_EQ(cardButton(3).getTextureNormal(), kWithdrawImage);
    EXPECT_EQ(widget(kNoGuild, card(3, "apply_join_btn/apply_join_ico")).getTexture(), "uires/ui_3rd/common/font/quxiaoshenqing.png");
    EXPECT_EQ(text(kNoGuild, card(4, "legion_name_tx")), "Night Owls");
    EXPECT_EQ(text(kNoGuild, card(4, "need_lv_label")), "Needs level 20");
    EXPECT_EQ(text(kNoGuild, card(4, "legion_bulletin_tx")), "We ask first.");
    EXPECT_EQ(cardButton(4).getTextureNormal(), kJoinImage);
    EXPECT_EQ(widget(kNoGuild, card(4, "apply_join_btn/apply_join_ico")).getTexture(), "uires/ui_3rd/common/font/lijijiaru.png");

    // A guild level without a row: the count without a limit, and never full by the client's test.
    host_.server().reply("legion", "search", searchReply({{"40", entry("Far Keep", 40, 500)}}));
    ASSERT_EQ(tap(kNoGuild, kFind + "refresh_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(text(kNoGuild, card(1, "legion_info_tx")), "<font color=\"#FFA500\">40 level</font><font color=\"#24ff00\">(500)</font>");
    EXPECT_EQ(widget(kNoGuild, card(1, "legion_logo_ico")).getTexture(), "uires/ui_3rd/icon/legion/badge_3.png");
    host_.server().reply("legion", "join", {{"code", 0}, {"data", Json::object()}});
    // The request must go out: a missing limit read as 0 would make 500 members look full and
    // refuse the tap locally.
    tapCard(1);
    EXPECT_EQ(lastArgs("legion", "join"), (Json{{"lid", 40}}));
}

TEST_F(LegionMainPanelScreen, AFullCardIsRefusedLocallyAnOpenGuildIsJoined) {
    openNoGuild(fourGuilds());
    tapCard(1);
    EXPECT_EQ(lastPrompt(), "This guild is full.");
    EXPECT_TRUE(lastPromptRed());
    // The prompt comes from the client's own member count, before the server is asked.
    EXPECT_EQ(sent("legion", "join"), 0u);

    // An answer that carries a guild record means the player is in at once; the screen then gives
    // way to the guild's own. An empty data object, used in other tests, means only that the
    // application was taken.
    host_.server().reply("legion", "join", {{"code", 0}, {"data", {{"legion", guild({{"type", 0}})}}}});
    tapCard(2);
    EXPECT_EQ(lastArgs("legion", "join"), (Json{{"lid", 12}}));
    EXPECT_FALSE(present(kNoGuild));
    EXPECT_TRUE(present(testing::kMyGuild));
    EXPECT_EQ(LegionData::getData()["id"], 12);
    EXPECT_EQ(LegionData::getData()["need"], -1);
}

TEST_F(LegionMainPanelScreen, AnApplicationTurnsTheButtonAndItsWithdrawalTurnsItBack) {
    openNoGuild(fourGuilds());
    // No guild record in the answer, so the card turns to applied and the screen stays open.
    host_.server().reply("legion", "join", {{"code", 0}, {"data", Json::object()}});
    tapCard(4);
    EXPECT_EQ(cardButton(4).getTextureNormal(), kWithdrawImage);
    EXPECT_TRUE(present(kNoGuild));
    EXPECT_FALSE(present(testing::kMyGuild));

    host_.server().reply("legion", "cancel_request", {{"code", 0}, {"data", Json::object()}});
    tapCard(4);
    EXPECT_EQ(lastArgs("legion", "cancel_request"), (Json{{"lid", 15}}));
    EXPECT_EQ(cardButton(4).getTextureNormal(), kJoinImage);

    // A refused withdrawal leaves the card applied; a withdrawn full card is still full.
    host_.server().fail("legion", "cancel_request", 1, "no");
    // The card changes only on a granted withdrawal, so after this refusal the orange button must
    // still be there.
    tapCard(3);
    EXPECT_EQ(cardButton(3).getTextureNormal(), kWithdrawImage);
    // The application is listed here as the string "11", while the sample lists 14 as a number;
    // both forms must mark their card. The guild is also full, and an applied card must offer the
    // withdrawal before fullness is looked at.
    host_.server().reply("legion", "search", searchReply({{"11", entry("Iron Wolves", 3, 30)}}, Json::array({"11"})));
    ASSERT_EQ(tap(kNoGuild, kFind + "refresh_btn"), "");
    host_.advance(0.5);
    host_.server().reply("legion", "cancel_request", {{"code", 0}, {"data", Json::object()}});
    tapCard(1);
    EXPECT_EQ(cardButton(1).getTextureNormal(), kJoinImage);
    // The same button now means join again, so this tap meets the member limit, 30 of 30, and is
    // refused locally.
    tapCard(1);
    EXPECT_EQ(lastPrompt(), "This guild is full.");
    // The one join counted is that of row 4 at the start.
    EXPECT_EQ(sent("legion", "join"), 1u);
}

// Three refusal codes take three ways: 3 opens a box with Confirm alone, 6 shows a red prompt, and
// 42, which has no text of its own, shows nothing. Each refusal also frees the screen for the next
// tap, which is why three requests are counted at the end.
TEST_F(LegionMainPanelScreen, RefusedJoinsShowTheirBoxOrPromptAndLeaveTheCard) {
    openNoGuild(fourGuilds());
    host_.server().fail("legion", "join", 3, "recently");
    tapCard(2);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->text, "You left a guild recently: you may join one again in 24 hours.");
    EXPECT_FALSE(box()->hasCancel());
    EXPECT_EQ(host_.messageBoxes().press(host::headless::BoxButton::Confirm), "");
    host_.server().fail("legion", "join", 6, "applications");
    tapCard(2);
    EXPECT_EQ(lastPrompt(), "You have sent as many applications as you may.");
    EXPECT_TRUE(lastPromptRed());
    host_.server().fail("legion", "join", 42, "other");
    // Silence is checked by the number of prompt batches, because lastPrompt would still return
    // the text from code 6.
    const std::size_t prompts = host_.prompts().batches().size();
    tapCard(2);
    EXPECT_EQ(host_.prompts().batches().size(), prompts);
    EXPECT_EQ(cardButton(2).getTextureNormal(), kJoinImage);
    EXPECT_TRUE(present(kNoGuild));
    EXPECT_EQ(sent("legion", "join"), 3u);
}

TEST_F(LegionMainPanelScreen, ARecentLeaverIsHeldBackBeforeAnyRequest) {
    // 86400 - 3601 leaves 82799 seconds, one second short of 23 hours. The prompt must say 23, so
    // the remainder is rounded up; cutting it off would give 22.
    leaveTime_ = kNow - 3601;  // an hour and a second ago, with a day's delay
    openNoGuild(fourGuilds());
    tapCard(2);
    EXPECT_EQ(lastPrompt(), "You left a guild recently: you may join one again in 23 hours.");
    EXPECT_TRUE(lastPromptRed());
    EXPECT_EQ(sent("legion", "join"), 0u);
    // Exactly the end of the delay: with 0 seconds left the join is allowed, so the limit itself
    // no longer holds the player back.
    host_.userDataHost().setServerTime(kNow - 3601 + 86400);
    host_.server().reply("legion", "join", {{"code", 0}, {"data", Json::object()}});
    tapCard(2);
    EXPECT_EQ(sent("legion", "join"), 1u) << "the delay is over";
}

TEST_F(LegionMainPanelScreen, OneJoinOrWithdrawalIsOutAtATime) {
    openNoGuild(fourGuilds());
    host_.server().reply("legion", "join", {{"code", 0}, {"data", Json::object()}});
    // The clock stands still between these taps, so the first join is unanswered when the others
    // come. Rows 2 and 4 would join and row 3 would withdraw: both kinds of request share one
    // guard.
    ASSERT_EQ(tap(kNoGuild, card(2, "apply_join_btn")), "");
    ASSERT_EQ(tap(kNoGuild, card(4, "apply_join_btn")), "");
    ASSERT_EQ(tap(kNoGuild, card(3, "apply_join_btn")), "");
    host_.advance(0.5);
    EXPECT_EQ(sent("legion", "join"), 1u);
    EXPECT_EQ(sent("legion", "cancel_request"), 0u);
}

TEST_F(LegionMainPanelScreen, AJoinGrantedAfterTheScreenClosedStoresTheRecordAndOpensNothing) {
    openNoGuild(fourGuilds());
    host_.server().reply("legion", "join", {{"code", 0}, {"data", {{"legion", guild()}}}});
    ASSERT_EQ(tap(kNoGuild, card(2, "apply_join_btn")), "");
    // The screen closes while the join is on its way. The answer must still store the guild, since
    // the server has granted it, but must not open a window over whatever the player is doing now.
    ASSERT_EQ(tap(kNoGuild, "close_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(LegionData::getData()["id"], 12);
    EXPECT_FALSE(present(testing::kMyGuild));
    EXPECT_FALSE(present(kNoGuild));
}

TEST_F(LegionMainPanelScreen, TheSearchBoxSendsATypedIdAndNothingElse) {
    openNoGuild();
    const std::string searchBox = kFind + "find_editbox_bg_ico";
    // The input mode is only asked of the box; the cases below still type words and signs, so the
    // screen has to check the text itself.
    EXPECT_EQ(box(searchBox).getInputMode(), host::EditInputMode::Decimal);
    // Only a positive number that fits becomes an id. Zero, a negative number, a word, an empty
    // box and twenty digits, too many for 64 bits, all fall back to the search without an id, the
    // same as on opening.
    const std::pair<const char*, Json> cases[] = {
        {"15", Json{{"id", 15}}}, {"0", Json::object()}, {"-3", Json::object()}, {"twelve", Json::object()},
        {"99999999999999999999", Json::object()}, {"", Json::object()},
    };
    for (const auto& [typed, args] : cases) {
        host_.server().reply("legion", "search", searchReply(Json::object()));
        type(searchBox, typed);
        // The hint inside the box shows only while nothing is typed, whether or not the text is a
        // usable id.
        EXPECT_EQ(visible(kNoGuild, kFind + "id_tips"), std::string(typed).empty()) << typed;
        ASSERT_EQ(tap(kNoGuild, kFind + "find_btn"), "");
        host_.advance(0.5);
        EXPECT_EQ(lastArgs("legion", "search"), args) << typed;
    }
    // A refused search leaves the cards on screen.
    host_.server().reply("legion", "search", fourGuilds());
    ASSERT_EQ(tap(kNoGuild, kFind + "refresh_btn"), "");
    host_.advance(0.5);
    // Row 4 is read after the refusal: had the list been cleared first, there would be no Night
    // Owls left to find.
    host_.server().fail("legion", "search", 1, "busy");
    ASSERT_EQ(tap(kNoGuild, kFind + "refresh_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(text(kNoGuild, card(4, "legion_name_tx")), "Night Owls");
}

TEST_F(LegionMainPanelScreen, FoundingChecksTheNameBeforeTheBoxAndSendsItAsData) {
    openNoGuild();
    ASSERT_EQ(tap(kNoGuild, "page_create_btn"), "");
    struct Case {
        const char* name;
        const char* prompt;  // null: the confirmation opens
    };
    // Nine characters are refused and eight pass, so the limit is inclusive. The length and
    // emptiness checks run before the confirmation box opens.
    const Case cases[] = {
        {"", "Enter a guild name first."},
        {"Abcdefghi", "A guild name has at most 8 characters."},
        {"Abcdefgh", nullptr},  // the limit itself
    };
    for (const Case& c : cases) {
        // The count is compared before and after the tap, which shows that a refused name opened
        // no box.
        const int boxes = host_.messageBoxes().openCount();
        EXPECT_EQ(found(c.name), "");
        if (c.prompt) {
            EXPECT_EQ(lastPrompt(), c.prompt) << c.name;
            EXPECT_TRUE(lastPromptRed());
            EXPECT_EQ(host_.messageBoxes().openCount(), boxes) << c.name;
        } else {
            ASSERT_NE(box(), nullptr);
            EXPECT_EQ(box()->text, "Found this guild? Its name stays as it is.");
            // Cancel ends the attempt, so after all three cases no create request has been sent.
            EXPECT_EQ(host_.messageBoxes().press(host::headless::BoxButton::Cancel), "");
        }
    }
    EXPECT_EQ(sent("legion", "create"), 0u);
    EXPECT_FALSE(visible(kNoGuild, kCreate + "name_tips"));

    // Quotes, back-slashes and control characters travel as data.
    const std::string odd = "A\"b\\c\n";
    host_.server().reply("legion", "create", {{"code", 0}, {"data", {{"legion", guild({{"lid", 31}})}}}});
    EXPECT_EQ(found(odd), "");
    EXPECT_EQ(host_.messageBoxes().press(host::headless::BoxButton::Confirm), "");
    host_.advance(0.5);
    EXPECT_EQ(lastArgs("legion", "create"), (Json{{"name", odd}, {"icon", 1}}));
    EXPECT_EQ(LegionData::getData()["id"], 31);
    EXPECT_FALSE(present(kNoGuild));
    EXPECT_TRUE(present(testing::kMyGuild));
}

TEST_F(LegionMainPanelScreen, OneFoundingIsOutAtATime) {
    openNoGuild();
    ASSERT_EQ(tap(kNoGuild, "page_create_btn"), "");
    host_.server().fail("legion", "create", 7, "slow");
    // Both rounds run before the clock moves. The second box still opens and takes its Confirm;
    // the guard sits behind it, at the sending, so only one request leaves.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(found("Owls"), "");
        EXPECT_EQ(host_.messageBoxes().press(host::headless::BoxButton::Confirm), "");
    }
    EXPECT_EQ(sent("legion", "create"), 1u);
    host_.advance(0.5);
    // A refusal must release the guard as well as a success would, or the player could not try
    // another name without reopening the screen.
    host_.server().fail("legion", "create", 7, "again");
    EXPECT_EQ(found("Owls"), "");
    EXPECT_EQ(host_.messageBoxes().press(host::headless::BoxButton::Confirm), "");
    EXPECT_EQ(sent("legion", "create"), 2u) << "free again once the reply came";
    host_.advance(0.5);
}

TEST_F(LegionMainPanelScreen, AFilteredNameIsSentAsStarsAndTheServersRefusalShowsItsRule) {
    openNoGuild();
    ASSERT_EQ(tap(kNoGuild, "page_create_btn"), "");
    type(kCreate + "create_editbox_bg_ico", "scam");
    // The filter rewrites the text in the box itself, so the player sees what will be sent. The
    // four letters become three stars: the length is not kept.
    EXPECT_EQ(box(kCreate + "create_editbox_bg_ico").getText(), "***");
    EXPECT_FALSE(visible(kNoGuild, kCreate + "name_tips"));
    host_.server().fail("legion", "create", 102, "name");
    ASSERT_EQ(tap(kNoGuild, kCreate + "create_btn"), "");
    EXPECT_EQ(host_.messageBoxes().press(host::headless::BoxButton::Confirm), "");
    host_.advance(0.5);
    EXPECT_EQ(lastArgs("legion", "create"), (Json{{"name", "***"}, {"icon", 1}}));
    EXPECT_EQ(lastPrompt(), "That guild name cannot be used.");
    EXPECT_TRUE(lastPromptRed());
    EXPECT_TRUE(present(kNoGuild));
    // An id of -1 stands for no guild; a refused founding must leave it so.
    EXPECT_EQ(LegionData::getData()["id"], -1);

    host_.server().fail("legion", "create", 7, "other");
    // Code 7 has no text of its own, so the number of prompts must not grow. The name is still in
    // the box from before and need not be typed again.
    const std::size_t prompts = host_.prompts().batches().size();
    ASSERT_EQ(tap(kNoGuild, kCreate + "create_btn"), "");
    EXPECT_EQ(host_.messageBoxes().press(host::headless::BoxButton::Confirm), "");
    host_.advance(0.5);
    EXPECT_EQ(host_.prompts().batches().size(), prompts);
    type(kCreate + "create_editbox_bg_ico", "");
    EXPECT_TRUE(visible(kNoGuild, kCreate + "name_tips"));
}

TEST_F(LegionMainPanelScreen, BelowVipTwoTheFoundButtonStaysDisabledUntilTheScreenOpensAgain) {
    host_.player().setPlayerVIP(1);
    openNoGuild();
    EXPECT_FALSE(widget(kNoGuild, kCreate + "create_btn").isEnabled());
    // The level is raised while the screen is open. The button keeps the state it got on opening,
    // even across a change of tab, and picks up level 2 only on the next opening.
    host_.player().setPlayerVIP(2);
    ASSERT_EQ(tap(kNoGuild, "page_create_btn"), "");
    EXPECT_FALSE(widget(kNoGuild, kCreate + "create_btn").isEnabled());
    LegionMainPanel::close();
    host_.advance(0.5);
    openNoGuild();
    EXPECT_TRUE(widget(kNoGuild, kCreate + "create_btn").isEnabled());
}

TEST_F(LegionMainPanelScreen, OnlyAGuildBadgeWithARowIsTakenFromThePicker) {
    openNoGuild();
    ASSERT_EQ(tap(kNoGuild, "page_create_btn"), "");
    struct Case {
        Json param;
        const char* logo;
    };
    // The cases share one screen and run in order: 5 is taken, 4 and 99 must leave its picture
    // standing, and 6 replaces it. Ids and use types come both as numbers and as strings. The
    // picture's number is not the id: 5 shows badge_4.
    const Case cases[] = {
        {{{"id", 5}, {"useType", "1"}}, "uires/ui_3rd/icon/legion/badge_4.png"},
        {{{"id", 4}, {"useType", "2"}}, "uires/ui_3rd/icon/legion/badge_4.png"},   // another use type
        {{{"id", 99}, {"useType", "1"}}, "uires/ui_3rd/icon/legion/badge_4.png"},  // no icon.dat row
        {{{"id", "6"}, {"useType", 1}}, "uires/ui_3rd/icon/legion/badge_5.png"},
    };
    for (const Case& c : cases) {
        // Sends the picker's message directly, which allows choices the picker itself may not
        // offer.
        UiMan::sendMessage(UiMan::MSG::ICON_SELECT, c.param);
        EXPECT_EQ(widget(kNoGuild, kCreate + "logo_ico").getTexture(), c.logo) << c.param.dump();
    }
    // The picker, opened from the tab, hands its choice over.
    ASSERT_EQ(tap(kNoGuild, kCreate + "revise_btn"), "");
    host_.advance(0.5);
    ASSERT_TRUE(present(testing::kPicker));
    ASSERT_EQ(tap(testing::kPicker, "select_sv/#9"), "") << "the cell at position 9 holds badge 9";
    host_.advance(0.5);
    EXPECT_FALSE(present(testing::kPicker));
    EXPECT_EQ(widget(kNoGuild, kCreate + "logo_ico").getTexture(), "uires/ui_3rd/icon/legion/badge_7.png");
    host_.server().reply("legion", "create", {{"code", 0}, {"data", {{"legion", guild()}}}});
    EXPECT_EQ(found("Owls"), "");
    EXPECT_EQ(host_.messageBoxes().press(host::headless::BoxButton::Confirm), "");
    // The id 9 is sent, not the 7 of its picture. No wait is needed, as the request leaves with
    // the Confirm.
    EXPECT_EQ(lastArgs("legion", "create"), (Json{{"name", "Owls"}, {"icon", 9}}));
}

}  // namespace no_guild_screen_test
}  // namespace vestrano
