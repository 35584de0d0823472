/*
 * Sends requests to a scripted server inside the headless host and checks which answer each one
 * gets, when it arrives and what is recorded. A test scripts answers through h.server(), posts on
 * a channel, then moves time with h.loop().tick() or h.advance, since callbacks don't run inside
 * the posting call. Answers are looked up by module and action and may be narrowed by the
 * arguments. The record of requests stays readable afterwards, with its outcome, times and
 * arguments.
 */
#include "host/headless/headless_host.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "host/request.h"

namespace request_channel_test {}
using namespace request_channel_test;
namespace request_channel_test {

using host::Json;
using host::headless::Answer;
using host::headless::HeadlessHost;
using host::headless::Outcome;
using host::headless::RequestKind;

// Collects what the callbacks got, in order.
struct Replies {
    std::vector<std::string> texts;
    // The callback keeps a pointer to this object, so a Replies must stay in place for as long as
    // a request made with it can still be answered. The tag is copied and put before the text,
    // which tells requests apart in the shared list.
    host::ReplyFn fn(const std::string& tag = "") {
        return [this, tag](const std::string& t) { texts.push_back(tag + t); };
    }
};

// With the last argument false, broken JSON gives a discarded value instead of an exception, so a
// bad reply fails the comparison and doesn't end the test early.
Json parsed(const std::string& text) { return Json::parse(text, nullptr, false); }

TEST(RequestChannel, AReplyComesOnALaterTickExactlyOnceUnderItsOwnFrame) {
    HeadlessHost h;
    // The server takes the module first and the action second, while RequestPost2 takes the action
    // before the module. Swapping them leaves the request without its scripted answer.
    h.server().reply("battle", "buy_food", {{"code", 0}, {"data", {{"food", 5}}}});
    std::vector<std::string> got;
    std::string frame;
    // Starts as true so that the check below also fails if the callback never runs.
    bool waitingInside = true;
    host::messages().RequestPost2("http://s/", "buy_food", "battle", R"({"count": 2})", [&](const std::string& t) {
        got.push_back(t);
        frame = h.trap().trace();
        waitingInside = h.messages().waiting();
    });
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(h.messages().waiting());
    h.loop().tick();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(parsed(got[0]), (Json{{"code", 0}, {"data", {{"food", 5}}}}));
    // While the callback runs, the trap's trace names the request as module/action, so an error
    // raised in a reply can be traced to it.
    EXPECT_NE(frame.find("reply battle/buy_food"), std::string::npos) << frame;
    EXPECT_FALSE(waitingInside);  // the waiting screen is gone when the screen handles its reply
    h.advance(30);
    EXPECT_EQ(got.size(), 1u);  // no time-out after the reply

    const auto* r = h.messages().last("battle", "buy_food");
    ASSERT_NE(r, nullptr);
    // The main channel has number 0; channels made with GetNewInst count from 1.
    EXPECT_EQ(r->channel, 0);
    EXPECT_EQ(r->kind, RequestKind::Foreground);
    EXPECT_EQ(r->url, "http://s/");
    EXPECT_EQ(r->args, (Json{{"count", 2}}));
    // The clock stood at 0 when the request was posted, and the tick that delivered the reply
    // moved it on, hence an answer time above 0.
    EXPECT_EQ(r->sentAt, 0.0);
    EXPECT_EQ(r->outcome, Outcome::Replied);
    EXPECT_GT(r->answeredAt, 0.0);
}

TEST(RequestChannel, BackgroundAndFeedbackRequestsShowNoWaitingScreen) {
    HeadlessHost h;
    // Set before any request goes out, so the checks below show that background and feedback
    // requests block no taps even with blocking switched on.
    h.messages().setWaitingBlocksTaps(true);
    h.server().reply("farm", "harvest", {{"code", 0}});
    h.server().reply("feedback", "feedback", {{"code", 0}});
    Replies replies;
    h.messages().RequestPostBackground2("u", "harvest", "farm", "{}", replies.fn());
    // Feedback takes only the text. It is recorded with "feedback" as both module and action, and
    // the text goes into the arguments.
    h.messages().RequestGetFeedBackScriptHandler("the gate is stuck", replies.fn());
    EXPECT_FALSE(h.messages().waiting());
    EXPECT_FALSE(h.messages().tapsBlocked());
    h.loop().tick();
    EXPECT_EQ(replies.texts.size(), 2u);
    const auto* fb = h.messages().last("feedback", "feedback");
    ASSERT_NE(fb, nullptr);
    EXPECT_EQ(fb->kind, RequestKind::Feedback);
    EXPECT_EQ(fb->args["text"], "the gate is stuck");

    h.server().reply("user", "login", {{"code", 0}});
    h.messages().RequestPost2("u", "login", "user", "{}", replies.fn());
    EXPECT_TRUE(h.messages().tapsBlocked());
    // Switching the setting off lifts the block at once, although the foreground request is still
    // out and the waiting screen stays.
    h.messages().setWaitingBlocksTaps(false);
    EXPECT_FALSE(h.messages().tapsBlocked());
    EXPECT_TRUE(h.messages().waiting());
}

TEST(RequestChannel, SequencesMatchersAndUnscriptedRequests) {
    HeadlessHost h;
    auto& s = h.server();
    // Two answers for the same pair form a sequence: the first request gets n 1, the second n 2.
    s.reply("shop", "buy", {{"code", 0}, {"n", 1}});
    s.reply("shop", "buy", {{"code", 0}, {"n", 2}});
    // reply returns a reference to the queued answer, so its matcher is set after queueing. A
    // request passes over answers that don't match: id 1 skips this entry and takes the next one.
    // Arguments the matcher doesn't name, such as x, are ignored.
    s.reply("hero", "up", {{"code", 0}, {"id", 2}}).match = Json{{"id", 2}};
    s.reply("hero", "up", {{"code", 0}, {"id", 1}}).match = Json{{"id", 1}};
    // A repeating answer isn't used up, so the three tick requests below all get it.
    s.reply("city", "tick", {{"code", 0}}).repeat = true;
    Replies r;
    auto& m = h.messages();
    m.RequestPost2("u", "buy", "shop", "{}", r.fn("buy "));
    m.RequestPost2("u", "buy", "shop", "{}", r.fn("buy "));
    m.RequestPost2("u", "buy", "shop", "{}", r.fn("buy "));      // the sequence is used up
    m.RequestPost2("u", "up", "hero", R"({"id": 1.0, "x": 3})", r.fn("up "));  // numbers by value
    m.RequestPost2("u", "up", "hero", R"({"id": "2"})", r.fn("up "));          // text is not a number
    for (int i = 0; i < 3; ++i) m.RequestPostBackground2("u", "tick", "city", "{}", r.fn("tick "));
    EXPECT_TRUE(r.texts.empty());
    h.loop().tick();
    const std::string unscripted = R"({"code":-2,"desc":"no reply scripted"})";
    // Without a latency of their own, the replies arrive in the order the requests were posted,
    // and an unscripted request keeps its place in that order.
    EXPECT_EQ(r.texts, (std::vector<std::string>{
                           R"(buy {"code":0,"n":1})", R"(buy {"code":0,"n":2})", "buy " + unscripted,
                           R"(up {"code":0,"id":1})", "up " + unscripted, R"(tick {"code":0})",
                           R"(tick {"code":0})", R"(tick {"code":0})"}));
    // The answer for id 2 is left because the text "2" didn't match the number 2.
    EXPECT_EQ(s.remaining("hero", "up"), 1u);
    // The repeating answer still counts as one after answering three times.
    EXPECT_EQ(s.remaining("city", "tick"), 1u);
    EXPECT_TRUE(h.console().contains("server: no reply scripted for action buy of module shop"));
    // find lists the requests of a pair in the order sent, so index 2 is the third purchase, the
    // one beyond the sequence.
    EXPECT_EQ(m.find("shop", "buy")[2]->outcome, Outcome::Unscripted);
    h.advance(m.timeout() + 1);  // a failed request does not time out as well
    EXPECT_EQ(r.texts.size(), 8u);
}

TEST(RequestChannel, FailuresAndMalformedRepliesArriveAsScripted) {
    HeadlessHost h;
    h.server().fail("arena", "fight", 3, "no tickets");
    // The text is delivered as it stands, so callbacks can be tried with a reply that isn't JSON.
    h.server().malformed("arena", "rank", "<html>502</html>");
    Replies r;
    h.messages().RequestPost2("u", "fight", "arena", "{}", r.fn());
    // Arguments that aren't JSON don't stop the request. It is sent and answered, args is recorded
    // as null, argsText keeps the text as given, and the console notes it.
    h.messages().RequestPost2("u", "rank", "arena", "not json", r.fn());
    h.loop().tick();
    ASSERT_EQ(r.texts.size(), 2u);
    EXPECT_EQ(parsed(r.texts[0]), (Json{{"code", 3}, {"desc", "no tickets"}}));
    EXPECT_EQ(r.texts[1], "<html>502</html>");
    EXPECT_EQ(h.messages().last("arena", "fight")->outcome, Outcome::Failed);
    const auto* rank = h.messages().last("arena", "rank");
    EXPECT_EQ(rank->outcome, Outcome::Malformed);
    EXPECT_TRUE(rank->args.is_null());
    EXPECT_EQ(rank->argsText, "not json");
    EXPECT_TRUE(h.console().contains("request arena/rank: arguments are not JSON"));
}

TEST(RequestChannel, ATimeOutFailsOnceAndALaterReplyIsHandedOverOnce) {
    HeadlessHost h;
    auto& m = h.messages();
    m.setTimeout(2);
    // Neither reply can make the 2 second limit: this one will be held back, and the next has a
    // latency of 5.
    h.server().reply("mine", "dig", {{"code", 0}});
    h.server().reply("mine", "slow", {{"code", 0}}).latency = 5;
    m.setHoldReplies(true);
    Replies r;
    m.RequestPost2("u", "dig", "mine", "{}", r.fn("dig "));
    // Whether a reply is held is settled when its request is posted. Switching holding off here
    // leaves "dig" held and lets "slow" run on its latency.
    m.setHoldReplies(false);
    m.RequestPost2("u", "slow", "mine", "{}", r.fn("slow "));
    // At 1.9 seconds both requests are still out; the next step reaches 2.1, past the limit of 2.
    h.advance(1.9);
    EXPECT_TRUE(r.texts.empty());
    EXPECT_EQ(m.foregroundOut(), 2);
    h.advance(0.2);
    const std::string timeout = R"({"code":-1,"desc":"timeout"})";
    EXPECT_EQ(r.texts, (std::vector<std::string>{"dig " + timeout, "slow " + timeout}));
    EXPECT_EQ(m.foregroundOut(), 0);
    EXPECT_EQ(m.last("mine", "dig")->outcome, Outcome::TimedOut);

    // Request numbers start at 1 in the order sent, so 1 is "dig". release tells whether a held
    // reply was there: true now, false when asked again at the end.
    EXPECT_TRUE(m.release(1));  // the held reply comes after its time-out: handed over, once
    h.advance(5);
    // "dig" was released at 2.1 seconds and "slow" is due at 5, so the late replies come in that
    // order, each after its own time-out text.
    EXPECT_EQ(r.texts, (std::vector<std::string>{"dig " + timeout, "slow " + timeout, R"(dig {"code":0})", R"(slow {"code":0})"}));
    EXPECT_TRUE(m.last("mine", "dig")->lateReply);
    EXPECT_TRUE(m.last("mine", "slow")->lateReply);
    EXPECT_TRUE(h.console().contains("request mine/dig: reply after its time-out, handed over"));
    EXPECT_TRUE(h.console().contains("request mine/slow: timed out"));
    EXPECT_FALSE(m.release(1));
}

TEST(RequestChannel, HeldRepliesComeInTheOrderTheyAreReleasedAndLatencyOrdersTheRest) {
    HeadlessHost h;
    auto& m = h.messages();
    for (const char* a : {"a", "b", "c"}) h.server().reply("news", a, {{"code", 0}});
    Replies r;
    m.setHoldReplies(true);
    m.RequestPost2("u", "a", "news", "{}", r.fn("a"));
    m.RequestPost2("u", "b", "news", "{}", r.fn("b"));
    m.RequestPost2("u", "c", "news", "{}", r.fn("c"));
    EXPECT_EQ(m.heldIds(), (std::vector<int>{1, 2, 3}));
    // Held replies don't come with time; each waits for its release.
    h.advance(1);
    EXPECT_TRUE(r.texts.empty());
    // The last request is released and delivered before the first two, so the order of sending
    // plays no part for held replies.
    m.release(3);
    h.loop().tick();
    m.release(1);
    m.release(2);
    h.loop().tick();
    EXPECT_EQ(r.texts, (std::vector<std::string>{"c{\"code\":0}", "a{\"code\":0}", "b{\"code\":0}"}));

    m.setHoldReplies(false);
    r.texts.clear();
    // This latency applies to answers without one of their own: "late" is due at 0.5, while
    // "early" sets 0.1 and overtakes it though it was posted second. At 0.2 only "early" has come,
    // at 0.6 both have.
    m.setLatency(0.5);
    h.server().reply("news", "late", {{"code", 0}});
    h.server().reply("news", "early", {{"code", 0}}).latency = 0.1;
    m.RequestPost2("u", "late", "news", "{}", r.fn("late"));
    m.RequestPost2("u", "early", "news", "{}", r.fn("early"));
    h.advance(0.2);
    EXPECT_EQ(r.texts, (std::vector<std::string>{"early{\"code\":0}"}));
    h.advance(0.4);
    EXPECT_EQ(r.texts.size(), 2u);
}

TEST(RequestChannel, AReplyMayMoveTheServerClock) {
    HeadlessHost h;
    // setServerTime puts the clock at a given time, while advanceServerTime adds seconds to
    // wherever it stands.
    h.server().reply("user", "login", {{"code", 0}}).setServerTime = 1767225600;
    h.server().reply("user", "sync", {{"code", 0}}).advanceServerTime = 3600;
    // Starts at -1 because 0 is what the clock reads before the first reply.
    std::int64_t seen = -1;
    // The clock is read inside the callback: it must already have moved when the screen handles
    // its reply.
    h.messages().RequestPost2("u", "login", "user", "{}", [&](const std::string&) { seen = host::userData().getServerTime(); });
    // Posting alone doesn't move the clock; that comes with the reply.
    EXPECT_EQ(h.userDataHost().getServerTime(), 0);
    h.loop().tick();
    EXPECT_EQ(seen, 1767225600);
    h.messages().RequestPost2("u", "sync", "user", "{}", [&](const std::string&) { seen = host::userData().getServerTime(); });
    h.loop().tick();
    EXPECT_EQ(seen, 1767225600 + 3600);
}

TEST(RequestChannel, ANewChannelIsRecordedApartAndAFailingCallbackStopsNoOtherReply) {
    HeadlessHost h;
    // Two requests take this one answer, so it has to repeat.
    h.server().reply("news", "poll", {{"code", 0}}).repeat = true;
    host::RequestChannel& poll = host::messages().GetNewInst(false);
    host::RequestChannel& again = host::messages().GetNewInst(false);
    // Each call makes a channel of its own, even with the same argument.
    EXPECT_NE(&poll, &again);
    Replies r;
    // The exception is caught and counted by the trap, so the second reply still arrives on the
    // same tick.
    poll.RequestPost2("u", "poll", "news", "{}", [](const std::string&) { throw std::runtime_error("bad news"); });
    again.RequestPostBackground2("u", "poll", "news", "{}", r.fn());
    h.loop().tick();
    EXPECT_EQ(r.texts.size(), 1u);
    EXPECT_EQ(h.trap().errorCount(), 1);
    // All channels share one record and one numbering of requests; the channel field tells which
    // one sent each.
    EXPECT_EQ(h.messages().request(1)->channel, 1);
    EXPECT_EQ(h.messages().request(2)->channel, 2);
    EXPECT_EQ(h.messages().request(2)->kind, RequestKind::Background);
    EXPECT_FALSE(h.messages().waiting());
}

TEST(RequestChannel, SecretsAreMaskedInDumpsAndLogsButKeptInTheRawRecord) {
    HeadlessHost h;
    const std::string openKey = "OPENKEY-0123456789";
    const std::string giftCode = "GIFT-7777";
    // Setting the open key registers its value as a secret, and scripting the exchange does the
    // same for the gift code.
    h.globalData().setOpenKey(openKey);
    h.userDataHost().scriptExchangeCDKey(giftCode, "0|r|1|k");
    // The arguments cover both ways of masking. "key" and "cdkey" hold values that were never
    // registered, so they are masked by field name; the list element and the note are masked
    // because they contain a registered value. "content" and "plain" must come through untouched.
    const Json args = {{"key", "AUTH-abcdef"},         {"code", giftCode}, {"cdkey", "X"},
                       {"content", "hello there"},    {"who", {{"token", openKey}}},
                       {"list", {openKey, "plain"}}, {"note", "my key is " + openKey}};
    // A request may have no callback. Being unscripted, it also writes a console line, so the
    // search for secrets below covers that path.
    h.messages().RequestPost2("u", "send", "chat", args.dump(), nullptr);  // unscripted, logged
    h.loop().tick();

    const auto* r = h.messages().last("chat", "send");
    ASSERT_NE(r, nullptr);
    // Compared without printing: a failure shows no secret.
    EXPECT_TRUE(r->args["key"] == "AUTH-abcdef");
    EXPECT_TRUE(r->args["who"]["token"] == openKey);
    const Json shown = h.messages().redactedArgs(*r);
    // A text that merely contains a secret is replaced whole, as in the note, while in a list just
    // the matching element is. Masking also reaches into nested objects.
    EXPECT_EQ(shown, (Json{{"key", "***"},
                           {"code", "***"},
                           {"cdkey", "***"},
                           {"content", "hello there"},
                           {"who", {{"token", "***"}}},
                           {"list", {"***", "plain"}},
                           {"note", "***"}}));
    const std::string dump = h.messages().dump();
    EXPECT_NE(dump.find("chat/send"), std::string::npos);
    for (const std::string& secret : {openKey, giftCode, std::string("AUTH-abcdef")}) {
        EXPECT_EQ(dump.find(secret), std::string::npos);
        EXPECT_FALSE(h.console().contains(secret));
    }
    // A log line that happens to hold a registered secret is masked too.
    h.console().show("open key " + openKey);
    EXPECT_FALSE(h.console().contains(openKey));
}

TEST(RequestChannel, AFixtureEntryOfAWrongTypeOrACodeOutOfRangeIsSkippedAloneWithItsName) {
    HeadlessHost h;
    // The codes surround the 32-bit range. 4294967296 is 2^32 and its low 32 bits are all 0, so
    // cutting it down would turn a refusal into a success; the same holds for both values of size
    // 2^63. The last entry is the lowest code that still fits and must load.
    const Json fixtures = Json::parse(R"({"shop": {"buy": [
        {"fail": {"code": 3, "desc": 404}},
        {"fail": {"code": 4294967296}},
        {"fail": {"code": 9223372036854775808}},
        {"fail": {"code": -9223372036854775808}},
        {"fail": {"code": 18446744073709551615}},
        {"reply": {"code": 0}, "server_time": 18446744073709551615},
        {"fail": {"code": -2147483648, "desc": "lowest"}}
    ]}})");
    // The return value counts the entries loaded. One bad entry is skipped alone and doesn't spoil
    // the rest of its list.
    EXPECT_EQ(h.server().loadFixtures(fixtures), 1);
    // Each message names module, action and the entry's position from 0 in the source list,
    // counting skipped entries too.
    for (const char* why : {"shop/buy[0]: fail desc must be a string", "shop/buy[1]: fail code out of range",
                            "shop/buy[2]: fail code out of range", "shop/buy[3]: fail code out of range",
                            "shop/buy[4]: fail code out of range", "shop/buy[5]: server_time must be an integer"})
        EXPECT_TRUE(h.console().contains(why)) << why;
    // A refusal stays a refusal: no code is cut down to 0.
    auto a = h.server().take("shop", "buy", Json::object());
    // take asks the server directly, without a request, and may give nothing, so this must hold
    // before a->code is read.
    ASSERT_TRUE(a);
    EXPECT_EQ(a->code, INT32_MIN);
}

// A standing answer of the pack comes after every other answer of its pair, queued before it or
// after it, and after the module's answerer; it stays and matches like any other.
TEST(RequestChannel, AFallbackAnswersOnlyWhatNothingElseTakes) {
    HeadlessHost h;
    auto& s = h.server();
    // Two of the three entries load; the last is skipped because its fallback is text and not a
    // boolean.
    EXPECT_EQ(s.loadFixtures(Json::parse(R"({"shop": {"buy": [
        {"reply": {"code": 0, "n": 0}, "fallback": true, "match": {"pos": 1}},
        {"reply": {"code": 0, "n": 9}, "fallback": true}, {"reply": {}, "fallback": "yes"}]}})")),
              2);
    EXPECT_TRUE(h.console().contains("shop/buy[2]: fallback must be true or false"));
    // Queued after the fallbacks, yet it is taken before them.
    s.reply("shop", "buy", {{"code", 0}, {"n", 1}});
    // An answerer works for a whole module and sees the arguments. Returning nullopt passes the
    // request on, here for any id but 1; a missing id reads as 0 and is passed on too.
    h.server().setAnswerer("hero", [](const std::string&, const Json& args) -> std::optional<Answer> {
        if (args.value("id", 0) != 1) return std::nullopt;
        Answer a;
        a.body = {{"code", 0}, {"by", "answerer"}};
        return a;
    });
    s.reply("hero", "up", {{"code", 0}, {"by", "fallback"}}).fallback = true;
    Replies r;
    auto& m = h.messages();
    // Traced in order: the first request takes the ordinary answer, n 1. The second has just
    // fallbacks left, and pos 2 fails the first one's matcher, so it gets n 9. The third has pos 1
    // and gets n 0, and the fourth gets n 9 again.
    for (const char* args : {R"({"pos": 2})", R"({"pos": 2})", R"({"pos": 1})", R"({"pos": 2})"})
        m.RequestPost2("u", "buy", "shop", args, r.fn("buy "));
    // id 1 is taken by the answerer although a fallback is there; for id 2 the answerer declines
    // and the fallback steps in.
    m.RequestPost2("u", "up", "hero", R"({"id": 1})", r.fn("up "));
    m.RequestPost2("u", "up", "hero", R"({"id": 2})", r.fn("up "));
    h.loop().tick();
    // JSON objects are written with their keys sorted, so "by" comes before "code" whatever order
    // the body was built in.
    EXPECT_EQ(r.texts, (std::vector<std::string>{R"(buy {"code":0,"n":1})", R"(buy {"code":0,"n":9})",
                                                 R"(buy {"code":0,"n":0})", R"(buy {"code":0,"n":9})",
                                                 R"(up {"by":"answerer","code":0})", R"(up {"by":"fallback","code":0})"}));
    // Both fallbacks remain after use; the ordinary answer is gone.
    EXPECT_EQ(s.remaining("shop", "buy"), 2u);
}

// A named refusal answers nothing until it is asked for; then it comes before every answer of
// its pair (a repeating one too), once. Entries that are no refusal are skipped by name.
TEST(RequestChannel, ANamedRefusalAnswersOnlyWhenAskedForAndThenFirst) {
    HeadlessHost h;
    auto& s = h.server();
    // Two of the four load. Code 0 would mean success and so can't be a refusal, and "bad" has no
    // code at all.
    EXPECT_EQ(s.loadRefusals(Json::parse(R"({"shop": {"buy": {
        "no_cash": {"code": 3, "desc": "not enough cash"}, "free": {"code": 0, "desc": "x"},
        "bad": {"desc": "no code"}, "sold_out": {"code": 4}}}})")),
              2);
    EXPECT_TRUE(h.console().contains("shop/buy[free]: code 0 is a success"));
    EXPECT_TRUE(h.console().contains("shop/buy[bad]: fail needs an integer code"));
    s.reply("shop", "buy", {{"code", 0}}).repeat = true;
    // An unknown name, or a known name asked for under another pair, gives false and queues
    // nothing, as the plain reply to the first request shows.
    EXPECT_FALSE(s.refuseNext("shop", "buy", "no_such"));
    EXPECT_FALSE(s.refuseNext("shop", "sell", "no_cash"));
    Replies r;
    auto& m = h.messages();
    m.RequestPost2("u", "buy", "shop", "{}", r.fn());
    h.loop().tick();
    EXPECT_TRUE(s.refuseNext("shop", "buy", "no_cash"));
    EXPECT_TRUE(s.refuseNext("shop", "buy", "sold_out"));  // asked last, given first
    // The three requests get code 4, then code 3, then the repeating success, since each asked-for
    // refusal answers once. "sold_out" was loaded without a desc and sends it as empty text.
    for (int i = 0; i < 3; ++i) m.RequestPost2("u", "buy", "shop", "{}", r.fn());
    h.loop().tick();
    EXPECT_EQ(r.texts, (std::vector<std::string>{R"({"code":0})", R"({"code":4,"desc":""})",
                                                 R"({"code":3,"desc":"not enough cash"})", R"({"code":0})"}));
    // Using a refusal doesn't remove it from the loaded set, so it can be asked for again.
    EXPECT_EQ(s.refusals().at({"shop", "buy"}).size(), 2u);
}

TEST(RequestChannel, FixturesLoadEveryFormAndSkipBadEntries) {
    HeadlessHost h;
    // The first four entries show the forms: a bare object that is itself the reply, a reply with
    // options around it, a failure and a raw text. The rest each break one rule, and "broken" and
    // "user" have the wrong shape a level or two higher up.
    const Json fixtures = Json::parse(R"({
        "battle": {
            "buy_food": [
                {"code": 0, "data": {"food": 10}},
                {"reply": {"code": 0, "data": {"food": 20}}, "match": {"count": 2}, "latency": 0.5,
                 "server_time": 1767225600, "advance_server_time": 60, "repeat": true},
                {"fail": {"code": 7, "desc": "no cash"}},
                {"raw": "oops"},
                {"fail": {"desc": "no code"}},
                {"raw": 5},
                {"reply": {}, "raw": "two forms"},
                {"reply": {}, "latency": -1},
                "not an object"
            ],
            "broken": {"code": 0}
        },
        "user": [1]
    })");
    // Entries 0 to 3 load and the other five are skipped, each with its reason.
    EXPECT_EQ(h.server().loadFixtures(fixtures), 4);
    EXPECT_EQ(h.server().remaining("battle", "buy_food"), 4u);
    for (const char* why : {"battle/buy_food[4]: fail needs an integer code", "battle/buy_food[5]: raw must be a string",
                            "battle/buy_food[6]: give one of reply, fail, raw", "battle/buy_food[7]: latency",
                            "battle/buy_food[8]: an entry must be an object", "battle/broken must be a list",
                            "user must be an object"})
        EXPECT_TRUE(h.console().contains(why)) << why;

    Replies r;
    auto& m = h.messages();
    m.RequestPost2("u", "buy_food", "battle", R"({"count": 2})", r.fn());  // first entry: no matcher
    m.RequestPost2("u", "buy_food", "battle", R"({"count": 2})", r.fn());  // the matcher, kept
    // A count of 1 fails the second entry's matcher, so the search goes on to the failure, and the
    // next request then finds the raw text.
    m.RequestPost2("u", "buy_food", "battle", R"({"count": 1})", r.fn());  // the failure
    m.RequestPost2("u", "buy_food", "battle", R"({"count": 1})", r.fn());  // the raw text
    h.loop().tick();
    EXPECT_EQ(r.texts.size(), 3u);  // the matcher's reply waits for its latency
    h.advance(0.5);
    ASSERT_EQ(r.texts.size(), 4u);
    EXPECT_EQ(parsed(r.texts[0])["data"]["food"], 10);
    EXPECT_EQ(parsed(r.texts[1]), (Json{{"code", 7}, {"desc", "no cash"}}));
    EXPECT_EQ(r.texts[2], "oops");
    // This reply was asked for second but arrives last because of its 0.5 second latency, so texts
    // follows arrival and not posting.
    EXPECT_EQ(parsed(r.texts[3])["data"]["food"], 20);
    // The entry gives both clock settings: the time is set first and the 60 seconds are added to
    // it.
    EXPECT_EQ(h.userDataHost().getServerTime(), 1767225600 + 60);
    // Just the repeating entry is left; the other three were used up.
    EXPECT_EQ(h.server().remaining("battle", "buy_food"), 1u);
}

}  // namespace

// With the system's list of requests, a script for a pair it never sends is refused (a typing
// mistake would otherwise wait unused), and a request of such a pair is noted as a stray.
TEST(RequestChannel, WithTheSystemsListOnlyItsRequestsAreScripted) {
    HeadlessHost h;
    auto& s = h.server();
    // The check gets the module first, then the action, and says whether the system sends that
    // pair.
    s.setRequestCheck([](const std::string& module, const std::string& action) {
        return module == "farm" && action == "harvest";
    });
    // The mistake shows where the script is written, as an exception. fail goes through the same
    // check as reply, and a wrong module is refused like a wrong action.
    EXPECT_THROW(s.reply("farm", "harvst", {{"code", 0}}), std::invalid_argument);
    EXPECT_THROW(s.fail("frm", "harvest", 3, "no"), std::invalid_argument);
    EXPECT_NO_THROW(s.reply("farm", "harvest", {{"code", 0}}));
    // Fixtures are treated more gently: an unknown pair is skipped with a console line instead of
    // an exception, and the count covers what was loaded.
    EXPECT_EQ(s.loadFixtures(Json::parse(R"({"farm": {"harvest": [{"code": 0}], "sow": [{"code": 0}]}})")), 1);
    EXPECT_TRUE(h.console().contains("server fixtures: the system sends no request farm/sow, skipped"));

    Replies r;
    h.messages().RequestPost2("u", "sow", "farm", "{}", r.fn());
    h.messages().RequestPost2("u", "harvest", "farm", "{}", r.fn());
    h.loop().tick();
    // Strays are listed as module/action; the harvest request, which the check accepts, isn't
    // among them.
    EXPECT_EQ(s.strayRequests(), (std::vector<std::string>{"farm/sow"}));
    EXPECT_TRUE(h.console().contains("server: request farm/sow is not one the system sends"));
    EXPECT_EQ(r.texts.size(), 2u);  // the stray still gets its failure, as any unscripted request

    // An empty function removes the check, so the pair skipped above can now be scripted.
    s.setRequestCheck({});  // without a list anything goes
    EXPECT_NO_THROW(s.reply("farm", "sow", {{"code", 0}}));
}
