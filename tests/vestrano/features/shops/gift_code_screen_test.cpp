/*
 * Takes a gift code from the text box to its awards in two stages. The host is asked about the
 * typed code first, and its answer, fields split by a bar, decides whether an exchange request
 * goes to the server. The server's reply then decides the awards, the prompt and whether the
 * screen closes. SetUp leaves the screen open for each test, and answers are scripted before the
 * tap that needs them.
 */
#include "vestrano/features/shops/gift_code_screen.h"

#include <gtest/gtest.h>

#include "host/headless/user_data.h"
#include "vestrano/features/purchases/purchase_fixture.h"

namespace vestrano {
namespace exchange_cdkey_test {

constexpr const char* kScreen = "cdkey-vst";
constexpr const char* kBox = "cdkey_bg_img/print_bg_ico";

class ExchangeCDKeyPanelScreen : public testing::PurchaseTest {
protected:
    // The base sets up first, since the lines after it use the host. If the ASSERT fails here, the
    // test body is skipped.
    void SetUp() override {
        PurchaseTest::SetUp();
        genExchangeCDKeyPanel();
        host_.advance(0.2);
        ASSERT_TRUE(present(kScreen));
    }
    void redeem(const std::string& code) {
        ASSERT_EQ(host_.uiSvr().type(widget(kScreen, kBox), code), "");
        ASSERT_EQ(tap(kScreen, "cdkey_bg_img/ok_btn"), "");
    }
    // The list grows over the whole test, so a loop has to compare it before and after a tap.
    std::size_t asked() { return host_.userDataHost().exchangeCodesAsked().size(); }
};

TEST_F(ExchangeCDKeyPanelScreen, WhatTheHostSaysOfACodeDecidesWhetherItIsSent) {
    struct Case {
        const char* code;
        const char* answer;  // the host's answer; null: not asked
        const char* prompt;  // "" for none
    };
    // An answer passes with four fields of which the first is 0. GIFT-2 has four but starts with
    // 1; GIFT-3 starts with 0 but has three.
    const Case cases[] = {
        {"   ", nullptr, "Please enter a gift code."},
        {"GIFT-1", "", ""},                                   // an empty answer ends the tap silently
        {"GIFT-2", "1|cash|7|k2", "This gift code does not exist."},
        {"GIFT-3", "0|cash|7", "This gift code does not exist."},  // three fields: refused, nothing sent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        if (c.answer != nullptr) host_.userDataHost().scriptExchangeCDKey(c.code, c.answer);
        // The screen stays open through the cases, so both counts are taken anew each time. The
        // local name prompts hides the method, hence this->.
        const std::size_t before = asked(), prompts = this->prompts().size();
        redeem(c.code);
        EXPECT_EQ(asked() - before, c.answer != nullptr ? 1u : 0u);
        // A silent case is checked by the count, as lastPrompt() would still hold the text of an
        // earlier case: GIFT-1 runs right after the blank code has prompted.
        if (*c.prompt != '\0') { EXPECT_EQ(lastPrompt(), c.prompt); }
        else EXPECT_EQ(this->prompts().size(), prompts);
    }
    EXPECT_EQ(sent("user", "exchange_cdkey"), 0u);
    EXPECT_TRUE(present(kScreen));
}

TEST_F(ExchangeCDKeyPanelScreen, AnAcceptedCodeGivesItsAwardsAndTheKeyIsNeverLogged) {
    // The answer is scripted under the code with its spaces, so a trimmed code would not match it.
    host_.userDataHost().scriptExchangeCDKey(" GIFT-9 ", "0|cash.50|17|secret-key-77");
    host_.server().reply("user", "exchange_cdkey", {{"code", 0}, {"data", {{"awards", Json::array({Json::array({"user", "cash", 50})})}}}});
    const std::int64_t cash = values().cash;
    redeem(" GIFT-9 ");
    // No time has passed since the first tap, so its request is still out and this tap must not
    // send another.
    tap(kScreen, "cdkey_bg_img/ok_btn");
    EXPECT_EQ(sent("user", "exchange_cdkey"), 1u) << "one exchange in flight";
    EXPECT_EQ(host_.userDataHost().exchangeCodesAsked().front(), " GIFT-9 ") << "the code goes to the host as typed";
    // Fields two to four of the host's answer become reward, id and key; the id stays the text 17
    // and is not turned into a number.
    EXPECT_EQ(host_.messages().last("user", "exchange_cdkey")->args,
              (Json{{"reward", "cash.50"}, {"id", "17"}, {"key", "secret-key-77"}}));
    host_.advance(0.5);
    EXPECT_EQ(values().cash, cash + 50);
    EXPECT_FALSE(present(kScreen));
    EXPECT_EQ(linesHolding("secret-key-77"), 0);
    EXPECT_EQ(linesHolding("GIFT-9"), 0);
}

TEST_F(ExchangeCDKeyPanelScreen, RefusedAndUsedCodes) {
    host_.userDataHost().scriptExchangeCDKey("OLD", "0|r|1|k1");
    host_.server().fail("user", "exchange_cdkey", 4, "no such code");
    const std::int64_t cash = values().cash;
    redeem("OLD");
    host_.advance(0.5);
    EXPECT_EQ(lastPrompt(), "This gift code does not exist.");
    EXPECT_TRUE(present(kScreen)) << "open for another try";
    // The reply has code 0 and lists awards, but got marks the code as used, so the 50 cash must
    // not be added.
    host_.server().reply("user", "exchange_cdkey", {{"code", 0}, {"data", {{"got", true}, {"awards", Json::array({Json::array({"user", "cash", 50})})}}}});
    // OLD is still in the box after the refusal, so a tap alone sends it again.
    tap(kScreen, "cdkey_bg_img/ok_btn");
    host_.advance(0.5);
    EXPECT_EQ(lastPrompt(), "This gift code has been used already.");
    EXPECT_EQ(values().cash, cash);
    EXPECT_FALSE(present(kScreen));
}

}  // namespace
}  // namespace vestrano
