/*
 * Plays input, frames and server traffic on a headless host and checks which lines the recorder
 * writes, in what order and with what body. The fixture sets up one shop screen, then installs the
 * recorder through a setter that the host code reports to, and the lines gather in a string
 * stream. The tests parse that text back into pairs of kind and body, leaving out the time and the
 * sum, so they compare content alone. One test takes the recorder off for a while to let a request
 * pass unrecorded.
 */
#include "host/recorder.h"

#include <gtest/gtest.h>

#include <sstream>

#include "host/headless/headless_host.h"
#include "host/session_record.h"

namespace recorder_test {

using host::Json;
using host::Widget;
using host::WidgetKind;
using host::WidgetPtr;

// A headless host with the recorder installed on it, and a button on a shown screen.
class RecorderTest : public ::testing::Test {
protected:
    // The three callbacks read the clock, the shown screens and the top view when they are called,
    // not now. They use `h`, and the recorder writes to `out`, so both members must stay declared
    // before `recorder`: members are built in that order and destroyed in reverse.
    RecorderTest()
        : recorder(out, h.console(),
                   {[this] { return h.loop().now(); }, [this] { return h.windows().shown(); },
                    [this] { return h.windows().getTopView(); }}) {
        h.layouts().add("panel/shop.json", Json{{"kind", "Layout"},
                                                 {"name", "shop_root"},
                                                 {"size", {200, 200}},
                                                 {"children", {{{"kind", "Button"}, {"name", "buy_btn"}, {"size", {50, 50}}, {"touchEnabled", true}}}}});
        shop = h.windows().createObj("panel/shop.json", "shop");
        h.windows().ShowObject(shop, 0, 0);
        button = shop.getPanelObj().GetRawPanel().getChildByName("buy_btn");
        host::setRecorder(&recorder);
    }
    // The destructor's body runs before the members are destroyed, so the host stops pointing at
    // the recorder while it still exists.
    ~RecorderTest() override { host::setRecorder(nullptr); }

    // The lines written so far after the version and start lines: kind and body.
    std::vector<std::pair<std::string, Json>> lines() {
        std::vector<std::pair<std::string, Json>> got;
        std::istringstream in(out.str());
        for (std::string text; std::getline(in, text);) {
            Json l = Json::parse(text);
            // A line holds its time, its sum and one event. With the first two erased a single key
            // is left, so begin() gives the kind and the body: a line with "t", "tap" and "sum"
            // becomes "tap" and its body.
            l.erase("t");
            l.erase("sum");
            got.emplace_back(l.begin().key(), l.begin().value());
        }
        return got;
    }
    std::vector<std::string> kinds() {
        std::vector<std::string> got;
        for (const auto& [kind, body] : lines()) got.push_back(kind);
        return got;
    }

    host::headless::HeadlessHost h;
    std::ostringstream out;
    host::Recorder recorder;
    host::SceneObject shop;
    Widget button;
};

TEST_F(RecorderTest, OnlyTheOutermostInputIsWritten) {
    // A long press holds the clock and an advance runs frames: one line each. A refused tap is
    // no input.
    EXPECT_EQ(h.touch().longPress(button, 0.6), "");
    h.advance(0.5);
    // The hidden button refuses the tap. Only the tap after it is shown again may leave a line,
    // which is why "tap" stands once in the expected kinds.
    button.setVisible(false);
    EXPECT_NE(h.touch().tap(button), "");
    button.setVisible(true);
    EXPECT_EQ(h.touch().tap(button), "");
    (void)h.callEntry("noSuchEntry", Json::array({1}));
    {
        // While this object lives, the tick and the entry call below count as part of the "sim"
        // input and write no lines of their own. The braces end its life before the lines are
        // read.
        const auto outer = host::recordInput("sim", {{"command", "city"}});
        h.loop().tick();
        (void)h.callEntry("inside", Json::array());
    }
    const auto got = lines();
    ASSERT_EQ(kinds(), (std::vector<std::string>{"hold", "advance", "tap", "entry", "sim"}));
    EXPECT_EQ(got[0].second, (Json{{"screen", "shop"}, {"path", "buy_btn"}, {"seconds", 0.6}}));
    EXPECT_EQ(got[1].second, (Json{{"seconds", 0.5}}));
    EXPECT_EQ(got[3].second, (Json{{"name", "noSuchEntry"}, {"args", {1}}}));
    EXPECT_FALSE(recorder.busy());
}

TEST_F(RecorderTest, FramesInARowAreOneLineWrittenBeforeWhatTheyBring) {
    h.server().reply("shop", "buy", {{"code", 0}});
    h.loop().tick();
    h.loop().tick();
    h.messages().RequestPost2("", "buy", "shop", "{}", [](const std::string&) {});
    h.loop().tick();  // delivers the reply
    // This frame has another step and nothing follows it yet, so it is held back. The first check
    // therefore ends at the reply, and the tick line appears only once end() writes it out.
    h.loop().tick(0.5);
    // The frame that delivered the reply is written before the reply; the last frames wait for
    // the next line.
    EXPECT_EQ(kinds(), (std::vector<std::string>{"tick", "request", "tick", "reply"}));
    recorder.end(Json::object());
    const auto got = lines();
    ASSERT_EQ(kinds(), (std::vector<std::string>{"tick", "request", "tick", "reply", "tick", "end"}));
    // Two frames with the same step became one line with a count of 2. The third frame had that
    // step too, but the request came in between, so it got a line of its own.
    EXPECT_EQ(got[0].second, (Json{{"dt", 0}, {"n", 2}}));
    EXPECT_EQ(got[2].second, (Json{{"dt", 0}, {"n", 1}}));
    EXPECT_EQ(got[3].second["outcome"], "replied");
    EXPECT_EQ(got[4].second, (Json{{"dt", 0.5}, {"n", 1}}));
}

TEST_F(RecorderTest, RequestsAreNumberedFromTheRecordingAndRepliesFindThem) {
    host::setRecorder(nullptr);
    h.server().reply("shop", "buy", {{"code", 0}});
    h.messages().RequestPost2("", "buy", "shop", "{}", [](const std::string&) {});  // before the recording
    host::setRecorder(&recorder);
    h.server().fail("shop", "sell", 3, "sold out");
    h.messages().RequestPostBackground2("", "sell", "shop", R"({"id":7})", [](const std::string&) {});
    // Both replies can arrive during this advance, but the first request was never recorded, so
    // its reply leaves no line either. The sell request is the second one sent and still gets id
    // 1.
    h.advance(0.1);
    const auto got = lines();
    ASSERT_EQ(kinds(), (std::vector<std::string>{"request", "advance", "reply"})) << out.str();
    EXPECT_EQ(got[0].second, (Json{{"id", 1}, {"kind", "background"}, {"mod", "shop"}, {"act", "sell"}, {"args", {{"id", 7}}}}));
    EXPECT_EQ(got[2].second, (Json{{"id", 1}, {"outcome", "failed"}, {"text", R"({"code":3,"desc":"sold out"})"}, {"after", 0.0}}));
}

TEST_F(RecorderTest, NoKeyIsWrittenAndATypedGiftCodeIsWrittenAsTyped) {
    h.player().setAuthKey("auth-key-9876");
    h.userDataHost().scriptExchangeCDKey("GIFT-CODE-2026", "ok");
    h.server().reply("user", "gift", {{"code", 0}, {"data", {{"echo", "GIFT-CODE-2026"}}}});
    h.messages().RequestPost2("", "gift", "user", R"({"key":"auth-key-9876","code":"GIFT-CODE-2026","note":"auth-key-9876"})",
                              [](const std::string&) {});
    // The edit box takes the place of an image on the shown shop screen, so that typing into it is
    // input the recorder can tie to a screen.
    WidgetPtr image = Widget::create(WidgetKind::ImageView, "code_img");
    shop.getPanelObj().GetRawPanel().addChild(image);
    host::EditBox box = h.uiSvr().replaceUIImageViewByCCEditBox(image);
    EXPECT_EQ(h.uiSvr().type(box, "GIFT-CODE-2026"), "");
    h.advance(0.1);
    const std::string written = out.str();
    EXPECT_EQ(written.find("auth-key-9876"), std::string::npos) << written;
    // The gift code the player typed is written as typed, so the session replays; its request
    // field is masked by its name, and every log line masks it.
    EXPECT_NE(written.find(R"("text":"GIFT-CODE-2026")"), std::string::npos) << written;
    EXPECT_NE(written.find(R"("code":"***")"), std::string::npos) << written;
    // The code passed through the request, the scripted reply that echoes it and the edit box.
    // None of them may leave it readable in the console or in the message dump.
    for (const auto& line : h.console().lines()) EXPECT_EQ(line.text.find("GIFT-CODE-2026"), std::string::npos) << line.text;
    EXPECT_EQ(h.messages().dump().find("GIFT-CODE-2026"), std::string::npos);
}

}  // namespace
