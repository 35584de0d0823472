/*
 * Drives the red envelope screen with scripted server replies and a clock moved by hand, then
 * compares widgets, sent requests and the player's values. A draw runs from the tap to the reply,
 * which applies the awards, then to the chase of lights and one of two pop-ups, so the time
 * advanced decides which stage a check sees. Replies are queued before the action that asks for
 * them. Panels and player values carry over from one loop round to the next, so loops close what
 * they opened and compare against amounts noted beforehand.
 */
#include "vestrano/features/guild/red_envelope_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/guild/guild_fixture.h"
#include "vestrano/features/guild/red_envelope_awards.h"

namespace vestrano {
namespace red_envelope_screen_test {

constexpr const char* kBag = RedBagPanel::kScreenName;
constexpr const char* kOne = RedBagAwardPanel::kScreenName;
constexpr const char* kMore = RedBagMoreAwardPanel::kScreenName;
const std::string kMain = "red_bag_img/main_bg_img/";

// One award as a reply carries it. The id is Json because it may be a name ("gold") or a number
// (7). A negative count takes away: material 7 with -1 is the envelope a guild draw uses up.
Json triple(const char* kind, const Json& id, std::int64_t count) { return Json::array({kind, id, count}); }
// The extra fields land beside the awards in data: draw(awards, {{"pos", 2}}) answers with code 0
// and a data object holding awards and pos. Without fields the reply names no stop cell, no cash
// change and no free mark.
Json draw(const Json& awards, const Json& fields = Json::object()) {
    Json data = {{"awards", awards}};
    data.update(fields);
    return {{"code", 0}, {"data", data}};
}

// Shared ground for the screen tests. The path helpers must match the layout's widget names,
// because every check reaches its widget by such a path. Helpers that hold an ASSERT return void,
// and a failure there ends the helper, not the test that called it.
class RedBagPanelScreen : public testing::GuildTest {
protected:
    void SetUp() override {
        testing::GuildTest::SetUp();
        // 500 covers each of the three prices on the cash buttons (20, 180 and 340), so a test
        // about a shortage has to lower it first.
        values().cash = 500;
    }
    // freeOpen is the reply's mark for the free cash envelope: 0 means it is still to be had, 1
    // that it is used up and the first cash button sends a paid "open". The reply is queued first
    // because showing the panel depends on the state request succeeding.
    void openBag(RED_BAG_ENTER_TYPE mode, std::int64_t freeOpen = 0) {
        host_.server().reply("redbag", "get", {{"code", 0}, {"data", {{"free_open", freeOpen}}}});
        ShowRedBagPanel(mode);
        host_.advance(0.5);
        ASSERT_TRUE(present(kBag));
    }
    // The light is not named in the layout, so it is found as the first child of the cell's
    // picture that is an effect. Cells count from 1 to 6.
    host::Widget light(int cell) {
        for (const host::Widget& child : widget(kBag, kMain + "award_bg_img/photo_" + std::to_string(cell) + "_ico").getChildren())
            if (child.isKind(host::WidgetKind::Effect)) return child;
        return {};
    }
    // Gathers all lit cells instead of asking about one, so comparing with a one-element list also
    // proves that the other five are dark.
    std::vector<int> lit() {
        std::vector<int> on;
        for (int c = 1; c <= 6; ++c)
            if (light(c).isVisible()) on.push_back(c);
        return on;
    }
    std::string open1Path() { return kMain + "free_pl/open_btn"; }
    std::string cashButton(int n) { return kMain + "cash_pl/cash_open_" + std::to_string(n) + "_btn"; }
    std::string cashLabel(int n) { return text(kBag, kMain + "cash_pl/cash_info_" + std::to_string(n) + "_tx"); }
    // A guild draw of one envelope answered with `reply`; the reply arrives on the next frame.
    void drawOne(const Json& reply) {
        host_.server().reply("redbag", "open", reply);
        ASSERT_EQ(tap(kBag, open1Path()), "");
        host_.advance(0.02);
    }
};

TEST_F(RedBagPanelScreen, TheGuildModeShowsItsPrizesItemsAndTips) {
    // The guild mode's title number is the count of this item in the bag, hence the "3" below; the
    // cash mode shows the player's cash in the same place.
    host_.player().addMaterialDelta(kRedEnvelopeItem, 3);
    openBag(RED_BAG_ENTER_TYPE::LEGION);
    EXPECT_EQ(lastArgs("redbag", "get"), Json::object());
    EXPECT_EQ(text(kBag, "red_bag_img/red_bag_num_tx"), "3");
    EXPECT_EQ(widget(kBag, "red_bag_img/title_ico").getTexture(), "uires/ui_3rd/common/font/juntuanhongbao.png");
    EXPECT_DOUBLE_EQ(widget(kBag, "red_bag_img/red_bag_title_ico").getScale(), 0.6);
    EXPECT_TRUE(visible(kBag, kMain + "free_pl"));
    EXPECT_FALSE(visible(kBag, kMain + "cash_pl"));
    EXPECT_EQ(text(kBag, kMain + "award_bg_img/photo_1_ico/number_tx"), "x2000") << "box.dat 5001 Award1";
    EXPECT_EQ(text(kBag, kMain + "award_bg_img/photo_6_ico/number_tx"), "x50");
    EXPECT_EQ(lit(), std::vector<int>{});
    EXPECT_EQ(text(kBag, kMain + "red_bag_ico/tips_img/info_1_tx"), "Open guild red envelopes");
    // Opening has already used 0.5 s, so this stands at 4.6 s, past the 4 s that the tip's stay
    // and fade take together.
    host_.advance(4.1);
    EXPECT_FALSE(visible(kBag, kMain + "red_bag_ico/tips_img")) << "the tip stays 3 s and fades in 1";
}

TEST_F(RedBagPanelScreen, AFailedStateRequestOpensNothingAndAMissingPrizeLeavesItsCellEmpty) {
    // A refused state request ends quietly: neither the panel nor a prompt appears.
    host_.server().reply("redbag", "get", {{"code", 2}, {"desc", "no"}});
    ShowRedBagPanel(RED_BAG_ENTER_TYPE::CASH);
    host_.advance(0.5);
    EXPECT_FALSE(present(kBag));
    EXPECT_TRUE(host_.prompts().shownTexts().empty());

    // Cash mode reads row 5002, guild mode row 5001. Award2 and Award3 cannot be read and are
    // logged one line each, yet Award6 after them still shows its x5. Row 5001 is left out on
    // purpose, so the guild opening further down finds no prizes and still opens.
    overlay("box.dat", "boxes\nId\tAward1\tAward2\tAward3\tAward4\tAward5\tAward6\n5002\tuser.gold:10\tnonsense\tuser.cash:x\t\tmaterial.6:1\tuser.cash:5\n");
    openBag(RED_BAG_ENTER_TYPE::CASH);
    EXPECT_EQ(text(kBag, kMain + "award_bg_img/photo_1_ico/number_tx"), "x10");
    EXPECT_EQ(text(kBag, kMain + "award_bg_img/photo_2_ico/number_tx"), "") << "the layout's empty cell";
    EXPECT_EQ(linesHolding("'nonsense' is no award"), 1);
    EXPECT_EQ(linesHolding("'user.cash:x' is no award"), 1);
    EXPECT_EQ(text(kBag, kMain + "award_bg_img/photo_6_ico/number_tx"), "x5");
    RedBagPanel::close();
    host_.advance(0.5);
    openBag(RED_BAG_ENTER_TYPE::LEGION);
    EXPECT_EQ(linesHolding("has no row 5001"), 1);
}

TEST_F(RedBagPanelScreen, WithoutEnvelopesTheGuildDrawIsRefusedInRed) {
    openBag(RED_BAG_ENTER_TYPE::LEGION);
    // Both guild buttons check the bag before anything is sent, so two taps leave the count of
    // "open" requests at 0.
    for (const char* button : {"open_btn", "open_ten_btn"}) {
        ASSERT_EQ(tap(kBag, kMain + "free_pl/" + button), "");
        EXPECT_EQ(lastPrompt(), "You hold no red envelopes.");
        EXPECT_TRUE(lastPromptRed());
    }
    EXPECT_EQ(sent("redbag", "open"), 0u);
    host_.player().addMaterialDelta(kRedEnvelopeItem, 1);
    host_.server().reply("redbag", "open", draw(Json::array(), {{"pos", 2}}));
    ASSERT_EQ(tap(kBag, kMain + "free_pl/open_ten_btn"), "");
    EXPECT_EQ(lastArgs("redbag", "open"), (Json{{"round", 10}, {"type", "free"}})) << "one item is enough for ten";
}

// The chase: 12 cells at 0.2 s, then (pos - 1) at 0.3 s, the stop cell lit, and 0.3 s later the pop-up.
TEST_F(RedBagPanelScreen, TheChaseStopsAtItsCellAndEndsInThePopUpAtItsTime) {
    host_.player().addMaterialDelta(kRedEnvelopeItem, 5);
    struct Case {
        std::int64_t pos;
        double end;
        std::vector<int> thirdTurn;  // the cells lit, one at a time, in the third turn
    };
    // For pos 1 the two full turns take 12 * 0.2 = 2.4 s, no further step follows, and the 0.3 s
    // wait gives 2.7. For pos 6 five steps of 0.3 s come in between: 2.4 + 1.5 + 0.3 = 4.2.
    const Case cases[] = {{1, 2.7, {1}}, {6, 4.2, {1, 2, 3, 4, 5, 6}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos);
        openBag(RED_BAG_ENTER_TYPE::LEGION);
        const std::int64_t gold = values().gold;
        host_.server().reply("redbag", "open", draw(Json::array({triple("material", 7, -1), triple("user", "gold", 2000)}), {{"pos", c.pos}}));
        ASSERT_EQ(tap(kBag, open1Path()), "");
        double now = 0;  // seconds since the tap; the reply and the chase's start come within a frame or two
        // Takes a time since the tap and advances by the difference: at(0.1) then at(0.3) moves
        // the clock 0.2 s. The times must rise from call to call, since the clock is never turned
        // back.
        auto at = [&](double t) {
            host_.advance(t - now);
            now = t;
        };
        at(0.1);
        EXPECT_EQ(values().gold, gold + 2000) << "awards applied when the reply came";
        EXPECT_EQ(text(kBag, "red_bag_img/red_bag_num_tx"), "5") << "the title waits for the chase's end";
        EXPECT_FALSE(widget(kBag, open1Path()).isTouchEnabled()) << "locked during the chase";
        EXPECT_EQ(lit(), std::vector<int>{1});
        at(0.3);
        EXPECT_EQ(lit(), std::vector<int>{2});
        // Six cells at 0.2 s make a turn of 1.2 s, so 1.3 falls in the middle of the seventh step,
        // which is cell 1 again.
        at(1.3);
        EXPECT_EQ(lit(), std::vector<int>{1}) << "the second turn";
        for (std::size_t k = 0; k < c.thirdTurn.size(); ++k) {
            // Half a step (0.15 s) into each 0.3 s step keeps the check away from the moments when
            // the light moves, so a frame or two of delay does not matter.
            at(2.4 + 0.15 + 0.3 * static_cast<double>(k));
            EXPECT_EQ(lit(), std::vector<int>{c.thirdTurn[k]}) << "third turn, at " << now;
        }
        at(c.end - 0.05);
        EXPECT_FALSE(present(kOne)) << "not before " << c.end;
        at(c.end + 0.1);
        EXPECT_TRUE(present(kOne));
        EXPECT_EQ(lit(), std::vector<int>{static_cast<int>(c.pos)}) << "the stop cell stays lit";
        EXPECT_EQ(text(kBag, "red_bag_img/red_bag_num_tx"), "4");
        EXPECT_TRUE(widget(kBag, open1Path()).isTouchEnabled());
        // Sent requests add up over the whole test, so the second round sees two.
        EXPECT_EQ(sent("redbag", "open"), c.pos == 1 ? 1u : 2u);
        RedBagAwardPanel::close();
        RedBagPanel::close();
        host_.advance(0.5);
        values().gold = gold + 2000;
        // The reply took one envelope away; giving it back lets the next round start from 5 and
        // end at 4 as well.
        host_.player().addMaterialDelta(kRedEnvelopeItem, 1);
    }
}

TEST_F(RedBagPanelScreen, OneDrawAtATimeFromTheTapToTheChasesEnd) {
    host_.player().addMaterialDelta(kRedEnvelopeItem, 5);
    openBag(RED_BAG_ENTER_TYPE::LEGION);
    host_.server().reply("redbag", "open", draw(Json::array({triple("user", "gold", 1)}), {{"pos", 3}}));
    ASSERT_EQ(tap(kBag, open1Path()), "");
    ASSERT_EQ(tap(kBag, kMain + "free_pl/open_ten_btn"), "") << "in flight: sends nothing";
    host_.advance(1.0);
    // The buttons are locked by the chase now, and the tap helper would return a "not touchable"
    // text. The raw touch goes through the motions of a tap without that check, and the count of
    // requests shows that nothing came of it.
    host_.touch().tap(widget(kBag, kMain + "free_pl/open_ten_btn"));
    EXPECT_EQ(sent("redbag", "open"), 1u);
    // Pos 3 ends its chase at 2.4 + 0.6 + 0.3 = 3.3 s; 4 s have passed since the tap by now.
    host_.advance(3.0);
    EXPECT_TRUE(present(kOne));
}

// Which pop-up: a cash change above one envelope's price (20), or without one more than two awards.
TEST_F(RedBagPanelScreen, EachDrawEndsInExactlyOneOfTheTwoPopUps) {
    struct Case {
        const char* name;
        int button;  // cash mode button, or 0 for the guild's single draw
        Json reply;
        const char* popup;
        const char* single;  // the single pop-up's count
    };
    const Json three = Json::array({triple("user", "gold", 1), triple("user", "gold", 2), triple("user", "cash", 3)});
    // A change of -180 is above 20 and opens the large pop-up, while -20 and a refund of 5 are
    // not, although each reply carries three awards. With no cash field the number of awards
    // decides: two open the single pop-up, three the large one. The single pop-up skips counts
    // that are not positive, so 40 beside -1 shows x40, and it falls back to x0 when none is left.
    const Case cases[] = {
        {"ten paid", 2, draw(three, {{"pos", 1}, {"cash", -180}}), kMore, nullptr},
        {"one paid", 1, draw(three, {{"pos", 1}, {"cash", -20}}), kOne, "x3"},
        {"refund", 1, draw(three, {{"pos", 1}, {"cash", 5}}), kOne, "x3"},
        {"two, one negative", 0, draw(Json::array({triple("user", "gold", 40), triple("material", 7, -1)}), {{"pos", 1}}), kOne, "x40"},
        {"three", 0, draw(three, {{"pos", 1}}), kMore, nullptr},
        {"none positive", 0, draw(Json::array({triple("material", 7, -1)}), {{"pos", 1}}), kOne, "x0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without an envelope the guild cases would be refused before any request. The free mark
        // of 1 on the next line makes the first cash button send the paid "open" these replies
        // answer.
        host_.player().addMaterialDelta(kRedEnvelopeItem, 1);
        openBag(c.button ? RED_BAG_ENTER_TYPE::CASH : RED_BAG_ENTER_TYPE::LEGION, 1);
        host_.server().reply("redbag", "open", c.reply);
        ASSERT_EQ(tap(kBag, c.button ? cashButton(c.button) : open1Path()), "");
        host_.advance(3.0);
        EXPECT_TRUE(present(c.popup));
        // Comparing the pointers is enough, because the table stores kOne and kMore themselves.
        EXPECT_FALSE(present(c.popup == kOne ? kMore : kOne));
        if (c.single) {
            EXPECT_EQ(text(kOne, "red_bag_award_img/main_bg_img/award_bg_img/photo_ico/number_tx"), c.single);
        }
        RedBagAwardPanel::close();
        RedBagMoreAwardPanel::close();
        RedBagPanel::close();
        host_.advance(0.5);
    }
}

TEST_F(RedBagPanelScreen, TheDaysFirstCashEnvelopeIsFreeThenPaidAndAShortageOffersCash) {
    values().cash = 0;
    openBag(RED_BAG_ENTER_TYPE::CASH, 0);
    EXPECT_EQ(widget(kBag, "red_bag_img/title_ico").getTexture(), "uires/ui_3rd/common/font/yunbaohongbao.png");
    EXPECT_EQ(text(kBag, "red_bag_img/red_bag_num_tx"), "0");
    EXPECT_EQ(cashLabel(1), "Free now");
    EXPECT_EQ(cashLabel(2), "180 cash");
    EXPECT_EQ(cashLabel(3), "340 cash");
    // The free envelope has a request of its own, "free_open", with no arguments. Its reply sets
    // the mark to 1, which turns the first button's label from "Free now" into the price.
    host_.server().reply("redbag", "free_open", draw(Json::array({triple("user", "cash", 30)}), {{"pos", 2}, {"free_open", 1}}));
    ASSERT_EQ(tap(kBag, cashButton(1)), "");
    EXPECT_EQ(lastArgs("redbag", "free_open"), Json::object()) << "sent with no cash";
    host_.advance(3.5);
    EXPECT_TRUE(present(kOne));
    EXPECT_EQ(cashLabel(1), "20 cash");
    EXPECT_EQ(text(kBag, "red_bag_img/red_bag_num_tx"), "30");
    RedBagAwardPanel::close();
    host_.advance(0.5);

    // 30 cash is short of the 180 for ten: the tap sends no request and opens the cash offer,
    // which has to be cancelled before the next draw.
    ASSERT_EQ(tap(kBag, cashButton(2)), "");
    EXPECT_EQ(sent("redbag", "open"), 0u);
    EXPECT_TRUE(present("vip-prompt-tips-vst"));
    ASSERT_EQ(tap("vip-prompt-tips-vst", "cancel_btn"), "");
    host_.advance(0.5);

    // The reply's cash field is a change, not a new balance: 30 - 20 leaves 10. The prize is gold,
    // so nothing else moves the cash.
    host_.server().reply("redbag", "open", draw(Json::array({triple("user", "gold", 5)}), {{"pos", 1}, {"cash", -20}}));
    ASSERT_EQ(tap(kBag, cashButton(1)), "");
    EXPECT_EQ(lastArgs("redbag", "open"), (Json{{"round", 1}, {"type", "cash"}}));
    host_.advance(3.5);
    EXPECT_EQ(values().cash, 10);
}

// A cell the chase cannot stop at: no chase, the pop-up at once, the buttons free.
TEST_F(RedBagPanelScreen, ADrawWithoutAStopCellOpensItsPopUpAtOnce) {
    host_.player().addMaterialDelta(kRedEnvelopeItem, 9);
    for (const Json& pos : {Json(0), Json(7), Json(-1), Json("x"), Json()}) {
        SCOPED_TRACE(pos.dump());
        openBag(RED_BAG_ENTER_TYPE::LEGION);
        Json fields = Json::object();
        // A null stands for a reply without any pos field, not for a field holding null.
        if (!pos.is_null()) fields["pos"] = pos;
        drawOne(draw(Json::array({triple("user", "gold", 9)}), fields));
        EXPECT_TRUE(present(kOne));
        EXPECT_EQ(lit(), std::vector<int>{});
        EXPECT_TRUE(widget(kBag, open1Path()).isTouchEnabled());
        RedBagAwardPanel::close();
        RedBagPanel::close();
        host_.advance(0.5);
    }
    // One log line for each of the five values, the text and the left-out field among them.
    EXPECT_EQ(linesHolding("names no cell from 1 to 6; no chase"), 5);
}

TEST_F(RedBagPanelScreen, ClosingMidChaseEndsItWithTheScreenAndKeepsTheAwards) {
    host_.player().addMaterialDelta(kRedEnvelopeItem, 2);
    openBag(RED_BAG_ENTER_TYPE::LEGION);
    const std::int64_t gold = values().gold;
    drawOne(draw(Json::array({triple("user", "gold", 70)}), {{"pos", 6}}));
    host_.advance(1.0);
    RedBagPanel::close();
    // With pos 6 the pop-up would come at 4.2 s; 1 s ran before the close, so 5 s more goes well
    // past it. The gold was added when the reply came, so it does not depend on the chase.
    host_.advance(5.0);
    EXPECT_FALSE(present(kOne));
    EXPECT_FALSE(present(kMore));
    EXPECT_EQ(values().gold, gold + 70);
    openBag(RED_BAG_ENTER_TYPE::LEGION);
    EXPECT_TRUE(widget(kBag, open1Path()).isTouchEnabled()) << "a new opening is not locked";
}

// Failed, malformed and unreadable replies change no cash, items or marks and lock nothing.
TEST_F(RedBagPanelScreen, AFailedDrawChangesNothing) {
    openBag(RED_BAG_ENTER_TYPE::CASH, 1);
    // A refusal, a list with one broken award, and awards that are no list at all. The second
    // matters most: its first award is fine, yet neither that gold nor the cash change nor the
    // free mark may be applied, so a reply is taken whole or not at all.
    const Json replies[] = {
        {{"code", 5}, {"desc", "no"}},
        draw(Json::array({triple("user", "gold", 1), "broken"}), {{"pos", 2}, {"cash", -20}, {"free_open", 0}}),
        draw("nonsense", {{"pos", 2}, {"cash", -20}}),
    };
    for (const Json& reply : replies) {
        SCOPED_TRACE(reply.dump());
        const std::int64_t gold = values().gold;
        host_.server().reply("redbag", "open", reply);
        ASSERT_EQ(tap(kBag, cashButton(1)), "");
        host_.advance(3.5);
        EXPECT_EQ(values().cash, 500);
        EXPECT_EQ(values().gold, gold);
        EXPECT_EQ(RedBagPanel::envelopes().freeOpen, 1);
        EXPECT_FALSE(present(kOne));
        EXPECT_TRUE(widget(kBag, cashButton(1)).isTouchEnabled());
    }
    // A cash change that is no number moves no cash; the awards still come.
    const std::int64_t gold = values().gold;
    // The awards come as an object keyed by "1" here and are read like a list. The mark "0" is a
    // text and still counts as the number 0, while "lots" is logged and skipped.
    host_.server().reply("redbag", "open", draw({{"1", triple("user", "gold", 4)}}, {{"pos", "3"}, {"cash", "lots"}, {"free_open", "0"}}));
    ASSERT_EQ(tap(kBag, cashButton(1)), "");
    host_.advance(3.5);
    EXPECT_EQ(values().cash, 500);
    EXPECT_EQ(values().gold, gold + 4);
    EXPECT_EQ(RedBagPanel::envelopes().freeOpen, 0);
    EXPECT_EQ(linesHolding("cash \"lots\" is no number"), 1);
}

TEST_F(RedBagPanelScreen, ADrawAnsweredAfterTheScreenClosedIsStillApplied) {
    openBag(RED_BAG_ENTER_TYPE::CASH, 0);
    host_.server().reply("redbag", "free_open", draw(Json::array({triple("user", "cash", 30)}), {{"pos", 2}, {"free_open", 1}}));
    ASSERT_EQ(tap(kBag, cashButton(1)), "");
    // Closed before any time passes, so the reply finds no screen. The awards (500 + 30) and the
    // free mark are kept outside the panel and change anyway; the chase and its pop-up are
    // dropped.
    RedBagPanel::close();
    host_.advance(5.0);
    EXPECT_EQ(values().cash, 530);
    EXPECT_EQ(RedBagPanel::envelopes().freeOpen, 1);
    EXPECT_FALSE(present(kOne));
}

}  // namespace red_envelope_screen_test
}  // namespace vestrano
