/*
 * Tests the user data the host keeps after a login: the server clock, the processors that receive
 * parts of the login answer, and the stored records, server list and gift codes. deliverLogin is
 * the main way in: it sets the times, runs the fillers and then hands each registered processor
 * the value under its key. The clock then runs on with the loop's virtual time. Several checks
 * read through host::userData(), which must show the same state as the host's own object.
 */
#include "host/headless/headless_host.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "host/user_data.h"

namespace headless_user_data_test {

using host::Json;
using host::headless::HeadlessHost;

TEST(UserData, TheServerClockIsZeroUntilLoginThenRunsWithVirtualTime) {
    HeadlessHost h;
    auto& u = h.userDataHost();
    // Time that passes before a login does not count: the clock stays at zero instead of reaching
    // 5.
    h.advance(5);
    EXPECT_EQ(host::userData().getServerTime(), 0);
    // The fraction in farm_time is cut off, not rounded: 1767220000.9 is kept as 1767220000.
    u.deliverLogin({{"server_time", 1767225600}, {"castle_time", 1767000000}, {"farm_time", 1767220000.9}});
    EXPECT_EQ(u.getServerTime(), 1767225600);
    EXPECT_EQ(u.getCastleTime(), 1767000000);
    EXPECT_EQ(u.getFarmTime(), 1767220000);
    h.advance(0.5);
    // Half a second is not shown but is not lost either: together with the next half it makes the
    // clock step by one.
    EXPECT_EQ(u.getServerTime(), 1767225600);
    h.advance(0.5);  // 60 frames of 1/60 s make a whole second
    EXPECT_EQ(u.getServerTime(), 1767225601);
    // A time set directly also runs on: 100 plus 90 s gives 190.
    u.setServerTime(100);
    h.advance(90);
    EXPECT_EQ(u.getServerTime(), 190);
    // A login answer without a usable time leaves the clock running.
    u.deliverLogin({{"server_time", "soon"}});
    EXPECT_EQ(u.getServerTime(), 190);
    // Nor does a number no clock can hold.
    u.deliverLogin({{"server_time", 1e300}, {"castle_time", -1e30}, {"farm_time", 9.3e18}});
    EXPECT_EQ(u.getServerTime(), 190);
    EXPECT_EQ(u.getCastleTime(), 1767000000);
    EXPECT_EQ(u.getFarmTime(), 1767220000);
}

TEST(UserData, ServerTimesBeyondTheClocksRangeAreRefusedWhereTheyEnter) {
    HeadlessHost h;
    auto& u = h.userDataHost();
    u.deliverLogin({{"server_time", 1000}});
    const std::int64_t limit = host::headless::UserData::kServerTimeLimit;
    // The largest unsigned value is included because it would turn into -1 if it were read as a
    // signed number. limit + 1 is the nearest value that must be refused.
    for (const Json& t : {Json(INT64_MAX), Json(INT64_MIN), Json(std::uint64_t(18446744073709551615ull)), Json(limit + 1)}) {
        // Clearing first makes sure that the message found below was logged for this value.
        h.console().clear();
        u.deliverLogin({{"server_time", t}});
        EXPECT_EQ(u.getServerTime(), 1000) << t.dump();
        EXPECT_TRUE(h.console().contains("is out of range")) << t.dump();
    }
    // 1000 plus this step would overflow, so the step is dropped as a whole and the clock keeps
    // its time.
    u.advanceServerTime(INT64_MAX);
    EXPECT_EQ(u.getServerTime(), 1000);
    // At the limit the clock stops rather than overflowing, however long it runs.
    u.setServerTime(limit);
    h.advance(10);
    EXPECT_EQ(u.getServerTime(), limit);
    // The range is the same on both sides, and the limits themselves are accepted.
    u.setServerTime(-limit);
    EXPECT_EQ(u.getServerTime(), -limit);
}

TEST(UserData, ProcessorsGetTheirKeysInRegistrationOrderAndAFailureStopsNoneOfTheRest) {
    HeadlessHost h;
    auto& u = h.userDataHost();
    std::vector<std::string> calls;
    // Builds a processor that notes "name=text". The name is copied into it because the processor
    // outlives this call.
    auto record = [&](const std::string& name) {
        return [&calls, name](const std::string& text) { calls.push_back(name + "=" + text); };
    };
    host::userData().registerLoginUserProcessor("server_open_time", record("open"));
    u.registerLoginUserProcessor("mark", [](const std::string&) { throw std::runtime_error("mark broke"); });
    u.registerLoginUserProcessor("activity", record("activity"));
    u.registerLoginUserProcessor("room", record("room"));
    // A second start-up registers again: the new function keeps the old place.
    u.registerLoginUserProcessor("server_open_time", record("open2"));
    EXPECT_EQ(u.processorKeys(), (std::vector<std::string>{"server_open_time", "mark", "activity", "room"}));

    // The keys stand in a different order here than in the registrations, and the registrations
    // decide. "activity" is missing from the answer, so its processor is not called, and "unknown"
    // has no processor.
    const Json login = {{"room", {{"join_stat", Json::array()}}},
                        {"mark", {{"gold", 1}}},
                        {"server_open_time", {{"time", 1760000000}}},
                        {"unknown", 1}};
    // "mark" is listed although its processor threw: the result names the processors that were
    // run, not those that succeeded.
    EXPECT_EQ(u.deliverLogin(login), (std::vector<std::string>{"server_open_time", "mark", "room"}));
    EXPECT_EQ(calls, (std::vector<std::string>{R"(open2={"time":1760000000})", R"(room={"join_stat":[]})"}));
    EXPECT_EQ(h.trap().errorCount(), 1);
    EXPECT_EQ(h.trap().errors()[0], "mark broke");

    calls.clear();
    // A second login delivers again; a value sent as a text arrives as that text, unquoted.
    u.deliverLogin({{"activity", R"({"one_ride":{}})"}});
    EXPECT_EQ(calls, (std::vector<std::string>{R"(activity={"one_ride":{}})"}));
    EXPECT_EQ(u.loginCount(), 2);

    // Refused as a whole, so it does not raise the login count.
    u.deliverLogin(Json::array({1}));
    EXPECT_TRUE(h.console().contains("user data: login data is not an object"));
    EXPECT_EQ(u.loginCount(), 2);
}

TEST(UserData, InsideAHostCallEveryProcessorStillRunsAndTheFirstErrorReachesTheOuterTrap) {
    HeadlessHost h;
    auto& u = h.userDataHost();
    std::vector<std::string> order;
    // A filler gets the entire login object, here with 3 keys, and runs before the processors.
    u.addLoginFiller([&](const Json& data) { order.push_back("filler " + std::to_string(data.size())); });
    u.registerLoginUserProcessor("info", [&](const std::string&) { order.push_back("info"); throw std::runtime_error("first"); });
    u.registerLoginUserProcessor("rank", [&](const std::string&) { order.push_back("rank"); throw std::runtime_error("second"); });
    u.registerLoginUserProcessor("mine", [&](const std::string&) { order.push_back("mine"); });
    // Inside a guard the error belongs to the outer call: deliverLogin runs all the processors,
    // then lets the first error out, and guard returns false. Later errors appear only in the
    // console, so the trap counts one.
    const bool ok = h.trap().guard("reply user/login", [&] { u.deliverLogin({{"info", 1}, {"rank", 2}, {"mine", 3}}); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(order, (std::vector<std::string>{"filler 3", "info", "rank", "mine"}));
    ASSERT_EQ(h.trap().errorCount(), 1);
    EXPECT_EQ(h.trap().errors()[0], "first");
    EXPECT_TRUE(h.console().contains("user data: login processor rank failed: second"));
}

TEST(UserData, RecordsServerListAndGiftCodes) {
    HeadlessHost h;
    auto& u = h.userDataHost();
    EXPECT_EQ(u.getJsonRecord("mark"), "");
    u.setJsonRecord("mark", R"({"food":2,"first_login":1})");
    EXPECT_EQ(host::userData().getJsonRecord("mark"), R"({"food":2,"first_login":1})");
    EXPECT_EQ(u.getJsonRecord("signin"), "");

    EXPECT_FALSE(u.GetServerList());
    EXPECT_EQ(u.getServerListJson(), "");
    const Json list = {{{"serverID", "3"}, {"serverName", "S3"}, {"serverUrl", "http://s3/"}, {"status", 2}}};
    u.setServerList(list);
    EXPECT_TRUE(u.GetServerList());
    // Compared as parsed values, so spacing and key order in the text do not matter.
    EXPECT_EQ(Json::parse(u.getServerListJson()), list);

    u.setFarmTime(1767225000);
    EXPECT_EQ(host::userData().getFarmTime(), 1767225000);

    const std::string code = "VIP-2026-GOLD";
    u.scriptExchangeCDKey(code, "0|cash:100|17|k9");
    EXPECT_EQ(host::userData().getExchangeCDKey(code), "0|cash:100|17|k9");
    // An unscripted code gives an empty answer and a log line that leaves the code itself out.
    EXPECT_EQ(u.getExchangeCDKey("WRONG-CODE-1"), "");
    EXPECT_TRUE(h.console().contains("user data: gift code not scripted"));
    EXPECT_FALSE(h.console().contains("WRONG-CODE-1"));
    // Codes asked for are recorded whether or not an answer was scripted for them.
    EXPECT_EQ(u.exchangeCodesAsked().size(), 2u);
    // When it fails, EXPECT_TRUE prints only this expression, while EXPECT_EQ would print the
    // code.
    EXPECT_TRUE(u.exchangeCodesAsked()[0] == code);
    // The rule also covers text that a caller sends to the console: a known code must not appear
    // there.
    h.console().show("typed " + code);
    EXPECT_FALSE(h.console().contains(code));
}

}  // namespace
