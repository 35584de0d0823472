/*
 * Checks what the headless host records of prompts, message boxes and the loading indicator.
 * Prompt lines wait in a queue until a ShowPanel call turns them into one batch, while message
 * boxes form a stack whose top box is answered with press. Time is moved with h.advance, so
 * lifetimes and event times are checked without real waiting.
 */
#include "host/headless/headless_host.h"

#include <gtest/gtest.h>

#include "vestrano/runtime/error.h"

namespace prompts_test {

using host::Color;
using host::headless::BoxButton;
using host::headless::HeadlessHost;
using host::headless::PromptLine;

// The two colours differ from each other and from white, so a batch shows which colour rule was
// applied.
constexpr Color kRed{230, 45, 40};
constexpr Color kGreen{16, 209, 19};

TEST(Prompts, BatchesKeepHandOverOrderAndTheirColours) {
    HeadlessHost h;
    auto& p = h.prompts();
    p.AddPromt("third");
    p.AddPromtWithColor("second", kGreen);  // ShowPanel's colour wins over a line's own
    p.AddPromt("first");
    p.ShowPanel(kRed);
    p.AddPromtWithColor("own", kGreen);
    p.AddPromt("plain");
    // Here each line keeps its own colour, and a line added without one is white. The first
    // ShowPanel emptied the queue, so this batch begins with "own".
    p.ShowPanelEx();
    p.ShowPanel(kRed);  // an empty queue shows nothing

    ASSERT_EQ(p.batches().size(), 2u);
    EXPECT_EQ(p.batches()[0].lines,
              (std::vector<PromptLine>{{"third", kRed}, {"second", kRed}, {"first", kRed}}));
    EXPECT_EQ(p.batches()[1].lines, (std::vector<PromptLine>{{"own", kGreen}, {"plain", host::kWhite}}));
    EXPECT_TRUE(p.batches()[1].eachOwnColour);
    EXPECT_EQ(p.queued(), 0u);
}

TEST(Prompts, ABatchStaysOnScreenForItsLifetime) {
    HeadlessHost h;
    h.prompts().AddPromt("saved");
    h.prompts().ShowPanel(host::kWhite);
    // The two steps stop 0.1 before and 0.1 after the end of the lifetime, so the result doesn't
    // hang on what happens exactly at the limit.
    h.advance(host::headless::kPromptLifetime - 0.1);
    EXPECT_EQ(h.prompts().onScreen().size(), 1u);
    h.advance(0.2);
    EXPECT_TRUE(h.prompts().onScreen().empty());
    EXPECT_EQ(h.prompts().shownTexts(), std::vector<std::string>{"saved"}) << "the record stays";
}

TEST(MessageBoxes, ButtonsFollowTheType) {
    struct Case {
        int type;
        bool confirm;
        bool cancel;
    };
    for (Case c : {Case{host::MESSAGE_BOX_OK, true, false}, Case{host::MESSAGE_BOX_CANCEL, false, true},
                   Case{host::MESSAGE_BOX_OK_CANCEL, true, true}}) {
        SCOPED_TRACE(c.type);
        HeadlessHost h;
        int confirmed = 0;
        h.messageBoxes().Open2(c.type, "sure?", [&] { ++confirmed; }, "Yes", "No");
        // press returns empty text when the button exists and was pressed, otherwise a reason. So
        // empty() must equal c.confirm.
        EXPECT_EQ(h.messageBoxes().press(BoxButton::Confirm).empty(), c.confirm);
        EXPECT_EQ(confirmed, c.confirm ? 1 : 0);
        // A box without a confirm button stays open after the refused press and has to be closed
        // with Cancel before the count below can be 0.
        if (!c.confirm) {
            EXPECT_EQ(h.messageBoxes().press(BoxButton::Cancel), "");
        }
        EXPECT_EQ(h.messageBoxes().openCount(), 0);
        EXPECT_EQ(h.messageBoxes().press(BoxButton::Confirm), "no message box is open");
    }
}

TEST(MessageBoxes, CancelNeverConfirmsAndStackedBoxesAnswerTopFirst) {
    HeadlessHost h;
    auto& boxes = h.messageBoxes();
    std::vector<std::string> ran;
    boxes.Open2(host::MESSAGE_BOX_OK_CANCEL, "lower", [&] { ran.push_back("lower"); }, "Y", "N");
    boxes.Open2(host::MESSAGE_BOX_OK_CANCEL, "upper", [&] { ran.push_back("upper"); }, "Y", "N");
    ASSERT_NE(boxes.top(), nullptr);
    EXPECT_EQ(boxes.top()->text, "upper");
    EXPECT_EQ(boxes.press(BoxButton::Cancel), "");
    // Cancel closes the top box without running its callback, and the lower box becomes the one to
    // answer.
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(boxes.top()->text, "lower");

    // A confirm callback may open the next box; the pressed one is already closed.
    boxes.Open2(host::MESSAGE_BOX_OK, "chain", [&] {
        ran.push_back("chain");
        boxes.Open2(host::MESSAGE_BOX_OK, "next", nullptr, "Y", "");
    }, "Y", "");
    EXPECT_EQ(boxes.press(BoxButton::Confirm), "");
    EXPECT_EQ(ran, std::vector<std::string>{"chain"});
    // The "chain" box was taken off before its callback ran, so "next" lies directly above
    // "lower".
    EXPECT_EQ(boxes.top()->text, "next");
    EXPECT_EQ(boxes.press(BoxButton::Confirm), "") << "a box without a callback just closes";
    EXPECT_EQ(boxes.top()->text, "lower");
}

TEST(MessageBoxes, AFailingCallbackIsTrapped) {
    HeadlessHost h;
    h.messageBoxes().Open2(host::MESSAGE_BOX_OK, "x", [] { throw vestrano::Error("boom"); }, "Y", "N");
    // The exception doesn't leave press. The press still counts as done and the box is closed,
    // while the trap counts the error.
    EXPECT_EQ(h.messageBoxes().press(BoxButton::Confirm), "");
    EXPECT_EQ(h.trap().errorCount(), 1);
    EXPECT_EQ(h.messageBoxes().openCount(), 0);
}

TEST(LoadingIndicator, StartAndHaltAreRecorded) {
    HeadlessHost h;
    h.loading().Start(true);
    EXPECT_TRUE(h.loading().modal());
    h.advance(0.5);
    h.loading().Halt();
    EXPECT_FALSE(h.loading().running());
    ASSERT_EQ(h.loading().events().size(), 2u);
    // Events carry the host's clock: Start at 0, Halt after the 0.5 second advance. The tolerance
    // allows for floating-point steps.
    EXPECT_NEAR(h.loading().events()[1].time, 0.5, 1e-9);
}

}  // namespace
