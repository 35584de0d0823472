#include "vestrano/runtime/message.h"

#include <gtest/gtest.h>

#include "host/headless/global_data.h"
#include "host/headless/request_channel.h"
#include "host/headless/server.h"
#include "vestrano/system_fixture.h"

namespace vestrano {
namespace message_test {

// The channel itself, with requests of the test's own making.
class MessageChannel : public testing::SystemTest {
protected:
    MessageChannel() { allowAnyRequest(); }
};

TEST_F(MessageChannel, ServerAddressIsReadAtEachCall) {
    host_.server().reply("battle", "buy_food", Json{{"code", 0}, {"data", {{"food", 5}}}});
    host_.globalData().setGameServerUrl("http://one/");
    std::vector<std::string> replies;
    Message::sendPost("buy_food", "battle", "{}", [&](const std::string& text) { replies.push_back(text); });
    host_.globalData().setGameServerUrl("http://two/");
    Message::sendBackGroundPost("get", "hook", R"({"a":1})", [&](const std::string& text) { replies.push_back(text); });
    EXPECT_TRUE(replies.empty());  // replies come on a later tick
    host_.advance(0.1);

    const auto& sent = host_.messages().requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].url, "http://one/");
    EXPECT_EQ(sent[0].kind, host::headless::RequestKind::Foreground);
    EXPECT_EQ(sent[0].action, "buy_food");
    EXPECT_EQ(sent[0].module, "battle");
    EXPECT_EQ(sent[1].url, "http://two/");
    EXPECT_EQ(sent[1].kind, host::headless::RequestKind::Background);
    EXPECT_EQ(sent[1].argsText, R"({"a":1})");
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_TRUE(Message::readReply(replies[0]).ok);
}

TEST_F(MessageChannel, HostFailuresOfUnansweredAndTimedOutRequestsAreNotApplied) {
    std::vector<Reply> replies;
    auto keep = [&](const std::string& text) { replies.push_back(Message::readReply(text)); };
    Message::sendPost("buy_food", "battle", "{}", keep);  // nothing scripted
    host_.server().reply("battle", "slow", Json{{"code", 0}, {"data", {{"food", 5}}}}).latency = 60;
    Message::sendPost("slow", "battle", "{}", keep);  // answered after its time-out
    host_.advance(11);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].code, host::headless::MessageMgr::kUnscriptedCode);
    EXPECT_EQ(replies[1].code, host::headless::MessageMgr::kTimeoutCode);
    for (const auto& r : replies) {
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.malformed);
    }
}

TEST_F(MessageChannel, ReadReplyJudgesEveryShape) {
    struct Case {
        const char* text;
        bool ok;
        bool malformed;
    };
    const std::vector<Case> cases = {
        {R"({"code":0,"data":{"cash":-10}})", true, false},
        {R"({"code":0})", true, false},
        {R"({"code":3,"desc":"no cash"})", false, false},
        // The host's own failures carry negative codes: a time-out and a request nobody answered.
        {R"({"code":-1,"desc":"timeout","data":{"cash":5}})", false, false},
        {R"({"code":-2,"desc":"no reply scripted","data":{}})", false, false},
        {"<html>busy</html>", false, true},
        {R"([0])", false, true},
        {R"({"desc":"no code"})", false, true},
        {R"({"code":"0","data":{}})", false, true},
        {R"({"code":0,"data":[1]})", false, true},
        {R"({"code":0,"data":[]})", true, false},  // an empty list is an empty record
        {R"({"code":0,"data":{"gold":1e400}})", false, true},
        // Nested past any real reply: refused before the reader copies `data`.
        {nullptr, false, true},
    };
    std::string deep = R"({"code":0,"data":{"a":)";
    for (int i = 0; i < 10000; ++i) deep += "[";
    for (int i = 0; i < 10000; ++i) deep += "]";
    deep += "}}";
    for (auto c : cases) {
        if (c.text == nullptr) c.text = deep.c_str();
        Reply r = Message::readReply(c.text);
        EXPECT_EQ(r.ok, c.ok) << c.text;
        EXPECT_EQ(r.malformed, c.malformed) << c.text;
        EXPECT_TRUE(!r.malformed || r.data == Json::object()) << c.text;  // a malformed reply carries nothing
    }
    // A refusal keeps what its data says for its sender (the stock left of goods sold out); not
    // being ok, nothing of it is applied.
    const Reply refused = Message::readReply(R"({"code":-1,"desc":"timeout","data":{"cash":5}})");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.data, (Json{{"cash", 5}}));
    EXPECT_EQ(Message::readReply(R"({"code":0,"data":{"cash":-10}})").data, (Json{{"cash", -10}}));
    EXPECT_EQ(Message::readReply(R"({"code":0})").data, Json::object());
    EXPECT_EQ(Message::readReply(R"({"code":0,"data":[]})").data, Json::object());
}

TEST_F(MessageChannel, FailedReplyLogsItsDescAndTheRawText) {
    host_.console().clear();
    Reply r = Message::readReply(R"({"code":7,"desc":"100% full"})");
    EXPECT_EQ(r.code, 7);
    EXPECT_EQ(r.desc, "100% full");
    EXPECT_EQ(shown(), (std::vector<std::string>{R"({"code":7,"desc":"100% full"})", "request error : 100% full"}));
}

// A list far longer than any screen holds is read up to the limit, at any depth, in lists and
// records alike, with one log line; the raw log line keeps its first bytes.
TEST_F(MessageChannel, AHugeReplyKeepsTheFirstEntriesOfEveryListWithOneLogLine) {
    const std::size_t n = 100000;
    Json list = Json::array();
    Json record = Json::object();
    for (std::size_t i = 0; i < n; ++i) list.push_back({{"id", i}, {"tags", Json::array({i, i})}});
    for (std::size_t i = 0; i < 12000; ++i) record[std::to_string(100000 + i)] = i;
    const std::string text = Json{{"code", 0}, {"data", {{"ims", list}, {"pits", record}, {"cash", 5}}}}.dump();
    host_.console().clear();
    Reply r = Message::readReply(text);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.data.at("ims").size(), Message::kReplyListLimit);
    EXPECT_EQ(r.data.at("ims").back(), list[Message::kReplyListLimit - 1]);
    EXPECT_EQ(r.data.at("pits").size(), Message::kReplyListLimit);
    EXPECT_EQ(r.data.at("pits").begin().key(), "100000");
    EXPECT_EQ(r.data.at("cash"), 5);
    const std::vector<std::string> lines = shown();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_LE(lines[0].size(), Message::kReplyLogLimit + 32);
    EXPECT_EQ(lines[1], "reply: a list of 100000 entries, only the first 10000 read");

    // Within the limit a reply reads as it stands, with the raw text its only line.
    const std::string small = Json{{"code", 0}, {"data", {{"ims", Json::array({list[0], list[1]})}, {"pits", {{"7", 1}}}}}}.dump();
    host_.console().clear();
    EXPECT_EQ(Message::readReply(small).data, Json::parse(small).at("data"));
    EXPECT_EQ(shown(), std::vector<std::string>{small});
}

}  // namespace
}  // namespace vestrano
