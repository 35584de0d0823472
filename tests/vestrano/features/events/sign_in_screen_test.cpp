/*
 * Checks the sign-in calendar from its masks up to its taps: which buttons are offered, what a
 * day's cell shows, and how signing, the VIP double and the make-up change the player and the
 * calendar. Two 32-bit masks carry the state, one for signed days and one for VIP doubles taken,
 * and day d stands at bit d - 1. Most tests hand a calendar straight to the screen through open();
 * one goes through enter(), which asks the server first. Replies are scripted before the tap or
 * call that asks for them.
 */
#include "vestrano/features/events/sign_in_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/events/sign_in_commands.h"
#include "vestrano/features/purchases/purchase_fixture.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {
namespace sign_in_screen_test {

constexpr const char* kSign = New_SignIn::kScreenName;
constexpr const char* kHelp = New_SignIn::kHelpScreenName;
using Box = host::headless::BoxButton;
using sign_in::Calendar;

// Day cells, marks and chests sit under the calendar image, so cal("mark_3") gives
// sign_in_img/calendar_img/mark_3.
std::string cal(const std::string& path) { return "sign_in_img/calendar_img/" + path; }

// The sample table: 30 days, chests on days 7, 14, 21 and 28, the VIP double of day 5 from
// VIP 1 and of day 10 from VIP 3, the red Ember Monk's card on days 3, 9, 15, 21 and 27. A
// make-up costs 50 cash. The player is at level 12 and VIP 1 with 1000 cash.
class SignInScreen : public testing::PurchaseTest {
protected:
    // The cash is set after the login, so it is 1000 whatever the login gave.
    void SetUp() override {
        PurchaseTest::SetUp();
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
        values().cash = 1000;
        requireModule(New_SignIn::kModulePath);
    }
    // Shows the calendar without asking the server. Its fields are today's index counted from 0,
    // the signed mask and the mask of VIP doubles taken, so {4, 0b01011, 0} is day 5 with days 1,
    // 2 and 4 signed.
    void open(Calendar c) {
        New_SignIn::open(c);
        host_.advance(0.5);
        ASSERT_TRUE(present(kSign));
    }
    bool enabled(const char* button) { return widget(kSign, button).isEnabled(); }
    // Gives the days whose mark is drawn, in rising order. A mark that does not exist counts as
    // not drawn.
    std::vector<int> marked() {
        std::vector<int> days;
        for (int d = 1; d <= 30; ++d) {
            const host::Widget mark = widget(kSign, cal("mark_" + std::to_string(d)));
            if (mark.alive() && mark.isVisible()) days.push_back(d);
        }
        return days;
    }
    // An empty text means that no box is open.
    std::string boxText() { return host_.messageBoxes().top() ? host_.messageBoxes().top()->text : std::string(); }
    // Builds a successful reply; the fields of more, such as awards or cash, are merged in beside
    // the two masks.
    static Json signReply(std::uint32_t records, std::uint32_t vipGot, Json more = Json::object()) {
        Json data = {{"records", records}, {"vip_got", vipGot}};
        data.update(more);
        return {{"code", 0}, {"data", data}};
    }
};

TEST_F(SignInScreen, TheMasksDecideWhichButtonsAreOffered) {
    struct Case {
        const char* name;
        Calendar calendar;
        std::int64_t vip;
        SIGN_MODE mode;
        bool sign, makeUp;
    };
    // Today's bit decides first: at index 4, 0b01011 has bit 4 clear, so signing comes before
    // making up day 3. With 0b11011 bit 4 is set and bit 2 is clear, which gives MAKE_UP, and
    // 0b11111 has no gap left. The sign-in button also serves the VIP double, so it stays on after
    // signing while the player's VIP level reaches the day's and today's bit in the third mask is
    // clear.
    const Case cases[] = {
        {"first day, nothing signed", {0, 0, 0}, 1, SIGN_MODE::NORMAL, true, false},
        {"today unsigned, day 3 missed", {4, 0b01011, 0}, 1, SIGN_MODE::NORMAL, true, false},
        {"today signed, day 3 missed, the VIP double open", {4, 0b11011, 0}, 1, SIGN_MODE::MAKE_UP, true, true},
        {"today signed, no gap, the VIP double open", {4, 0b11111, 0}, 1, SIGN_MODE::NONE, true, false},
        {"today signed, no gap, the VIP double taken", {4, 0b11111, 0b10000}, 1, SIGN_MODE::NONE, false, false},
        {"day 2 signed, no VIP double that day", {1, 0b11, 0}, 5, SIGN_MODE::NONE, false, false},
        {"day 10 needs VIP 3, the player has 2", {9, 0x3ff, 0}, 2, SIGN_MODE::NONE, false, false},
        {"day 10 at VIP 3", {9, 0x3ff, 0}, 3, SIGN_MODE::NONE, true, false},
        {"the last bit of the mask", {31, 0x80000000u, 0}, 1, SIGN_MODE::MAKE_UP, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sign_in::signMode(c.calendar), c.mode);
        // The mode above comes from the masks alone; the VIP level matters to the buttons, so it
        // is set before the screen opens.
        host_.player().setPlayerVIP(c.vip);
        open(c.calendar);
        EXPECT_EQ(enabled("sign_in_btn"), c.sign);
        EXPECT_EQ(enabled("add_sign_btn"), c.makeUp);
        if (c.sign) {
            // The same picture is expected whether the button signs or claims the VIP double.
            EXPECT_EQ(widget(kSign, "sign_in_ico").getTexture(), "uires/ui_3rd/common/font/jinriqiandao.png");
        }
        closeScreen(kSign);
    }
}

TEST_F(SignInScreen, MasksReadAsUnsigned32BitWholeNumbers) {
    // 4294967295 is 2^32 - 1, the highest mask that fits; the refused 4294967296 is one past it. A
    // string of digits is read as well, and the reply to enter() further down sends vip_got that
    // way.
    EXPECT_EQ(sign_in::readMask(Json(4294967295.0)), 0xffffffffu);
    EXPECT_EQ(sign_in::readMask(Json("11")), 11u);
    for (const Json& bad : {Json(4294967296.0), Json(-1), Json(1.5), Json("abc"), Json(true), Json()})
        EXPECT_FALSE(sign_in::readMask(bad)) << bad.dump();
    EXPECT_TRUE(sign_in::bitSet(0x80000000u, 31));
    // A bit outside 0 to 31 reads as unset even in a full mask; shifting a 32-bit value by 32 or
    // by -1 would be undefined in C++.
    EXPECT_FALSE(sign_in::bitSet(0xffffffffu, 32));
    EXPECT_FALSE(sign_in::bitSet(0xffffffffu, -1));
}

TEST_F(SignInScreen, TheCalendarShowsEachDaysAwardChestsVipDoublesAndMarks) {
    open({4, 0b01011, 0});
    EXPECT_EQ(marked(), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(widget(kSign, cal("photo_1_ico/award_ico")).getTexture(), "uires/ui_3rd/icon/item/gold_icon.png");
    EXPECT_EQ(text(kSign, cal("photo_1_ico/award_num_tx")), "2000");
    EXPECT_EQ(text(kSign, cal("photo_5_ico/vip_bg_ico/vip_lv_tx")), "VIP1 x2");
    EXPECT_TRUE(visible(kSign, cal("photo_5_ico/vip_bg_ico")));
    EXPECT_FALSE(visible(kSign, cal("photo_1_ico/vip_bg_ico"))) << "no VIP double on day 1";
    // The red hero's card takes its own frame and the yellow light.
    const host::Widget card = widget(kSign, cal("photo_3_ico"));
    EXPECT_EQ(card.getTexture(), "uires/ui_3rd/common/bg/frame_red.png");
    bool light = false;
    // The light is found by its kind among the card's children, not by a path.
    for (const host::Widget& child : card.getChildren()) light = light || child.isKind(host::WidgetKind::Effect);
    EXPECT_TRUE(light);
    EXPECT_NE(widget(kSign, cal("photo_1_ico")).getTexture(), "uires/ui_3rd/common/bg/frame_red.png");
    // A chest's tap shows the tips of its Tips award.
    const std::size_t shownBefore = host_.windows().events().size();
    EXPECT_EQ(tap(kSign, cal("box_1_ico")), "");
    host_.advance(0.5);
    EXPECT_GT(host_.windows().events().size(), shownBefore) << "the tip opened";
}

TEST_F(SignInScreen, SignClaimTheVipDoubleAndMakeUpOneAfterAnother) {
    const std::int64_t gold = values().gold;
    open({4, 0b01011, 0});
    // The new mask adds bit 4 to 0b01011, so day 5 gets its mark, while bit 2 stays clear and
    // leaves day 3 to be made up.
    host_.server().reply("activity", "new_sign", signReply(0b11011, 0, {{"awards", Json::array({Json::array({"user", "gold", 2000})})}}));
    EXPECT_EQ(tap(kSign, "sign_in_btn"), "");
    EXPECT_EQ(tap(kSign, "sign_in_btn"), "") << "a second tap sends nothing while the first is out";
    EXPECT_EQ(sent("activity", "new_sign"), 1u);
    // cash is a flag in this request: 0 signs today, and the make-up further down sends 1, not its
    // price of 50.
    EXPECT_EQ(host_.messages().last("activity", "new_sign")->args, Json({{"cash", 0}}));
    host_.advance(0.5);
    EXPECT_EQ(marked(), (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(lastPrompt(), "Gained Gold X2000");
    EXPECT_EQ(values().gold, gold + 2000);
    EXPECT_TRUE(enabled("add_sign_btn"));
    EXPECT_TRUE(enabled("sign_in_btn")) << "the VIP double of day 5 at VIP 1";

    // 16 is bit 4, the double of day 5. The reply carries no records, so the signed days have to
    // be kept from before.
    host_.server().reply("activity", "new_sign_reward", {{"code", 0}, {"data", {{"vip_got", 16}, {"awards", Json::array()}}}});
    const std::size_t promptsBefore = prompts().size();
    // The same button now sends new_sign_reward, as today is signed and its double is open.
    EXPECT_EQ(tap(kSign, "sign_in_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(sent("activity", "new_sign_reward"), 1u);
    EXPECT_FALSE(enabled("sign_in_btn"));
    EXPECT_EQ(prompts().size(), promptsBefore) << "an empty award list shows no prompt";
    EXPECT_EQ(marked(), (std::vector<int>{1, 2, 4, 5})) << "the claim keeps the signed days";

    // Short of the make-up's 50 cash: the box names the cost and nothing is sent.
    values().cash = 49;
    EXPECT_EQ(tap(kSign, "add_sign_btn"), "");
    EXPECT_EQ(boxText(), "Not enough cash: making up a day costs 50 cash.");
    // This box is a notice: confirming it sends nothing, so the count of new_sign stays at 1.
    host_.messageBoxes().press(Box::Confirm);
    EXPECT_EQ(sent("activity", "new_sign"), 1u);
    values().cash = 60;
    // 0b11111 fills the gap of day 3 and 16 keeps the double as taken, so neither button has
    // anything left to offer. The cash is a change: 60 - 50 leaves 10.
    host_.server().reply("activity", "new_sign", signReply(0b11111, 16, {{"cash", -50}}));
    EXPECT_EQ(tap(kSign, "add_sign_btn"), "");
    EXPECT_EQ(boxText(), "Make up a missed day for 50 cash?");
    host_.messageBoxes().press(Box::Confirm);
    EXPECT_EQ(host_.messages().last("activity", "new_sign")->args, Json({{"cash", 1}}));
    host_.advance(0.5);
    EXPECT_EQ(values().cash, 10);
    EXPECT_EQ(marked(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(enabled("add_sign_btn"));
    EXPECT_FALSE(enabled("sign_in_btn"));
}

TEST_F(SignInScreen, AFailedOrUnreadableReplyChangesNothingAndALateSuccessStillPays) {
    open({4, 0b01011, 0});
    const std::int64_t cash = values().cash;
    // Apart from the first, these come with code 0 and a cash of 100 that must not be paid,
    // because one field is bad: a records of 2^32, a negative vip_got, awards that are not a list,
    // or no records at all. The reply has to be checked whole before a part of it is applied.
    const Json broken[] = {
        {{"code", 1}, {"desc", "already signed"}},
        {{"code", 0}, {"data", {{"records", 4294967296.0}, {"vip_got", 0}, {"cash", 100}}}},
        {{"code", 0}, {"data", {{"records", 27}, {"vip_got", -1}, {"cash", 100}}}},
        {{"code", 0}, {"data", {{"records", 27}, {"vip_got", 0}, {"cash", 100}, {"awards", "gold"}}}},
        {{"code", 0}, {"data", {{"vip_got", 0}, {"cash", 100}}}},
    };
    for (const Json& reply : broken) {
        SCOPED_TRACE(reply.dump());
        host_.server().reply("activity", "new_sign", reply);
        EXPECT_EQ(tap(kSign, "sign_in_btn"), "");
        host_.advance(0.5);
        EXPECT_EQ(marked(), (std::vector<int>{1, 2, 4}));
        EXPECT_EQ(values().cash, cash);
        EXPECT_TRUE(enabled("sign_in_btn"));
    }
    // A button left waiting after a failure would swallow the next tap and bring this count below
    // the number of replies.
    EXPECT_EQ(sent("activity", "new_sign"), std::size(broken)) << "each failure frees the button";
    // Answered after the screen closed: the cash and the awards still come.
    host_.server().reply("activity", "new_sign", signReply(0b11011, 0, {{"cash", 30}}));
    EXPECT_EQ(tap(kSign, "sign_in_btn"), "");
    closeScreen(kSign);
    // With the screen gone there is no calendar left to read, so the payment is what is checked.
    EXPECT_EQ(values().cash, cash + 30);
}

TEST_F(SignInScreen, EnteringChecksTheOpenLevelAndOpensOnlyOnTheServersCalendar) {
    values().level = 7;  // the sign-in opens at 8
    New_SignIn::enter();
    EXPECT_EQ(boxText(), "This building opens at level 8.");
    EXPECT_EQ(sent("activity", "get_new_sign"), 0u);
    host_.messageBoxes().press(Box::Confirm);

    values().level = 12;
    host_.server().fail("activity", "get_new_sign", 3, "busy");
    New_SignIn::enter();
    host_.advance(0.5);
    EXPECT_FALSE(present(kSign));
    host_.server().reply("activity", "get_new_sign",
                         {{"code", 0}, {"data", {{"new_sign", {{"current", 4}, {"day", 5}, {"records", 11}, {"vip_got", "0"}}}}}});
    New_SignIn::enter();
    New_SignIn::enter();
    // One request comes from the failed try and one from the two calls just above, the second of
    // which found the first unanswered.
    EXPECT_EQ(sent("activity", "get_new_sign"), 2u) << "one at a time";
    host_.advance(0.5);
    ASSERT_TRUE(present(kSign));
    // 11 is 0b1011, with bits 0, 1 and 3 set.
    EXPECT_EQ(marked(), (std::vector<int>{1, 2, 4}));
}

TEST_F(SignInScreen, ATodayOutsideTheTableOffersNoVipDoubleAndMarksOnlyItsDays) {
    // Three days take the place of the sample's 30, so a today without a row is easy to reach.
    overlay("newsign.dat", "sign-in\nId\tAward1\tDisplayable\tTips\tVipLevel\n"
                           "1\tuser.gold:10\t1\t\t1\n2\tuser.gold:10\t2\tuser.cash:5\t1\n3\tuser.gold:10\t1\t\t1\n");
    struct Case {
        std::int64_t current;
        std::uint32_t records;
        bool sign;
    };
    // Index 4 is signed and has no row, so no double: nothing to offer. 40 and -1 lie outside the
    // mask, read as not signed, and so leave signing on. Index 2 is signed, but its row has a
    // double from VIP 1, which the player has.
    for (const Case& c : {Case{4, 0b11111, false}, Case{40, 0xffffffffu, true}, Case{-1, 0, true}, Case{2, 0b111, true}}) {
        SCOPED_TRACE(c.current);
        open({c.current, c.records, 0});
        EXPECT_EQ(enabled("sign_in_btn"), c.sign);
        // 0b11111 and the full mask have more bits set than the table has rows, and the marks stop
        // at 3.
        EXPECT_EQ(marked().size(), c.records == 0 ? 0u : 3u);
        closeScreen(kSign);
    }
    // The three lines come from indexes 4, 40 and -1; index 2 is day 3, which has its row.
    EXPECT_EQ(linesHolding("has no row of newsign.dat"), 3);
    // More rows than the calendar has cells: the extra rows are skipped, each with a line.
    std::string rows;
    for (int d = 1; d <= 33; ++d) rows += std::to_string(d) + "\tuser.gold:10\t1\t\t0\n";
    overlay("newsign.dat", "sign-in\nId\tAward1\tDisplayable\tTips\tVipLevel\n" + rows);
    open({0, 0, 0});
    // The 30 days less the four chest days 7, 14, 21 and 28 leave 26 award cells, so 33 rows give
    // 7 lines.
    EXPECT_EQ(linesHolding("has no award cell"), 33 - 26);
    EXPECT_EQ(marked().size(), 0u);
}

TEST_F(SignInScreen, TheHelpClosesByItsButtonsAndItsBackground) {
    open({0, 0, 0});
    // The help is opened afresh for each way out, and the calendar beneath must still be there
    // after the last.
    for (const char* way : {"close_btn", "know_btn", "sign_bg_img"}) {
        SCOPED_TRACE(way);
        EXPECT_EQ(tap(kSign, "help_btn"), "");
        host_.advance(0.5);
        ASSERT_TRUE(present(kHelp));
        EXPECT_EQ(tap(kHelp, way), "");
        host_.advance(0.5);
        EXPECT_FALSE(present(kHelp));
    }
    EXPECT_TRUE(present(kSign));
}

}  // namespace sign_in_screen_test
}  // namespace vestrano
