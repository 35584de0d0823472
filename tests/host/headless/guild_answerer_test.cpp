/*
 * Loads a small guild into the headless host and checks how "legion" and "legionwar" requests are
 * answered on its behalf. A request names no actor: the answer depends on the uid set in the
 * player's values, so a test calls actAs before it asks. Granted requests change the loaded guild,
 * and later requests in the same test see that change, which makes the order of the steps matter.
 * Refusals are compared by code, with 0 standing for a granted request.
 */
#include "host/headless/guild_answerer.h"

#include <gtest/gtest.h>

#include "host/headless/headless_host.h"

namespace guild_answerer_test {

using host::Json;
using host::headless::Answer;
using host::headless::GuildAnswerer;
using host::headless::HeadlessHost;

// A guild at a level that caps post 3 at one and post 5 at two, of eight members at most:
// leader 1, officers 2 (two of them) and 3, and one member each of posts 4, 5 and 7.
Json guildFixture() {
    // Only post and name vary between members. The post is part of the loaded record, but the
    // fetch reports it elsewhere, in the managers map.
    const auto m = [](int post, const char* name) {
        return Json{{"post", post}, {"date", 20260101}, {"honor", 10}, {"level", 30}, {"name", name}, {"headpic", 1}, {"fight_force", 100}};
    };
    Json members = {{"1", m(1, "Lead")}, {"2", m(2, "Deputy")}, {"22", m(2, "Deputy Two")}, {"3", m(3, "Marshal")},
                    {"4", m(4, "Elder")}, {"5", m(5, "Captain")}, {"7", m(7, "Member")}};
    // A text instead of an object: load skips this entry with a log line and still accepts the
    // guild. Seven members remain, one below the limit of eight.
    members["8"] = "not a member record";
    // The keys of members, applicants and post_limits are numbers written as text, as JSON object
    // keys must be. Applicant 30002 has no fight_force and can still be approved.
    return {{"guild", {{"lid", 12}, {"name", "Dawn Riders"}, {"type", 1}, {"icon", 3}, {"level", 3}, {"level_limit", 25},
                       {"notice", "Hello"}, {"point", 3600}}},
            {"member_limit", 8},
            {"post_limits", {{"3", 1}, {"5", 2}}},
            {"members", members},
            {"applicants", {{"30001", {{"icon", 2}, {"level", 27}, {"name", "Reed"}, {"fight_force", 3900}}},
                            {"30002", {{"icon", 5}, {"level", 31}, {"name", "Sorrel"}}}}},
            {"log", Json::array({{{"time", 1767571200}, {"content", "The guild reached level 3."}}})}};
}

class GuildAnswerer_ : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // guild that did not load.
        ASSERT_TRUE(h.guild().load(guildFixture()));
        h.userDataHost().setServerTime(1767675600);  // 2026-01-06 05:00
    }
    // Takes effect from the next request on and stays until the next call. The uid needn't belong
    // to a member: 99 plays the stranger.
    void actAs(std::int64_t uid) { h.player().mutableValues().uid = uid; }
    Answer ask(const std::string& action, const Json& args = Json::object()) {
        // take gives no value when nobody answers the request. That counts as a test failure here,
        // but the test goes on with a default Answer, so a test that expects no answer has to call
        // take itself.
        const auto a = h.server().take("legion", action, args);
        EXPECT_TRUE(a.has_value()) << action;
        return a.value_or(Answer{});
    }
    // The refusal code, or 0 for a granted request.
    int code(const std::string& action, const Json& args = Json::object()) {
        const Answer a = ask(action, args);
        return a.kind == Answer::Kind::Failure ? a.code : 0;
    }
    Json data(const std::string& action, const Json& args = Json::object()) { return ask(action, args).body["data"]; }
    Json guild() { return data("get")["my_legion"]; }

    HeadlessHost h;
};

TEST_F(GuildAnswerer_, TheFetchIsTheGuildOfTheActingPlayer) {
    actAs(4);
    const Json g = guild();
    EXPECT_EQ(g["lid"], 12);
    EXPECT_EQ(g["notice"], "Hello");
    EXPECT_EQ(g["members"].size(), 7u) << "an entry that is no record was skipped";
    // Maps uid to post for the members above the ordinary post 7. Member 7 is therefore absent,
    // though still listed in members.
    EXPECT_EQ(g["managers"], (Json{{"1", 1}, {"2", 2}, {"22", 2}, {"3", 3}, {"4", 4}, {"5", 5}}));
    EXPECT_FALSE(g["members"]["4"].contains("post"));
    EXPECT_TRUE(h.console().contains("guild fixture: member 8 skipped"));
    actAs(99);
    // A player without a guild gets a successful answer with no my_legion in it, whereas get_log
    // is refused with a code.
    EXPECT_EQ(data("get"), (Json{{"leave_time", 0}})) << "no guild for a stranger";
    EXPECT_EQ(code("get_log"), GuildAnswerer::kNotMember);
    actAs(7);
    EXPECT_EQ(data("get_log")["log"].size(), 1u);
}

TEST_F(GuildAnswerer_, WhatAPostMayNotDoIsRefusedWithItsRule) {
    struct Case {
        std::int64_t actor;
        const char* action;
        Json args;
        int code;
    };
    // A lower post number stands higher, and an actor may only touch members strictly below:
    // officer 2 can't kick 22, who holds post 2 as well. The leader has a code of its own, which
    // wins over kHigherPost when 2 tries to kick 1. Valid posts run from 1 to 7, so 0 and 8 are
    // both kNoSuchPost. Post 3 is capped at one and member 3 holds it, hence kPostFull.
    const Case cases[] = {
        {99, "applicant_list", Json::object(), GuildAnswerer::kNotMember},
        {4, "applicant_list", Json::object(), GuildAnswerer::kNoRights},
        {7, "kick", {{"uid", 5}}, GuildAnswerer::kNoRights},
        {5, "setting", {{"icon", 1}}, GuildAnswerer::kNoRights},
        {6, "mod_notice", {{"notice", "x"}}, GuildAnswerer::kNotMember},
        {2, "kick", {{"uid", 1}}, GuildAnswerer::kLeader},
        {1, "kick", {{"uid", 1}}, GuildAnswerer::kLeader},
        {3, "kick", {{"uid", 2}}, GuildAnswerer::kHigherPost},
        {2, "kick", {{"uid", 22}}, GuildAnswerer::kHigherPost},
        {2, "kick", {{"uid", 77}}, GuildAnswerer::kNoSuchMember},
        {2, "position", {{"uid", 7}, {"position", 2}}, GuildAnswerer::kHigherPost},
        {3, "position", {{"uid", 22}, {"position", 7}}, GuildAnswerer::kHigherPost},
        {2, "position", {{"uid", 1}, {"position", 7}}, GuildAnswerer::kLeader},
        {1, "position", {{"uid", 7}, {"position", 8}}, GuildAnswerer::kNoSuchPost},
        {1, "position", {{"uid", 7}, {"position", 0}}, GuildAnswerer::kNoSuchPost},
        {1, "position", {{"uid", 7}, {"position", 3}}, GuildAnswerer::kPostFull},
        {2, "approve", {{"uid", 40000}}, GuildAnswerer::kNoSuchApplicant},
        {2, "reject", {{"uid", 40000}}, GuildAnswerer::kNoSuchApplicant},
        {1, "dismiss", Json::object(), GuildAnswerer::kLeaderStays},
        {99, "dismiss", Json::object(), GuildAnswerer::kNotMember},
    };
    for (const Case& c : cases) {
        actAs(c.actor);
        const Answer a = ask(c.action, c.args);
        EXPECT_EQ(a.kind == Answer::Kind::Failure ? a.code : 0, c.code) << c.actor << " " << c.action << " " << c.args;
        // Granted or refused, an answer must come with a description.
        EXPECT_FALSE(a.desc.empty());
    }
    actAs(3);
    // The one wording covers equal and higher posts; here the target's post 2 is above the actor's
    // post 3.
    EXPECT_EQ(ask("kick", {{"uid", 2}}).desc, "a member of post 2 stands as high as the actor's post 3");
    actAs(1);
    EXPECT_EQ(ask("position", {{"uid", 7}, {"position", 3}}).desc, "post 3 is full: it holds 1");
    actAs(7);
    const Json before = guild();
    actAs(1);
    EXPECT_EQ(guild(), before) << "no refusal changed the guild";
}

TEST_F(GuildAnswerer_, WhatIsGrantedShowsInTheNextFetch) {
    actAs(2);
    // Fills the last free place: seven members and one make eight. The next approval therefore
    // fails, and succeeds only after a kick has brought the count back to seven.
    const Json approved = data("approve", {{"uid", 30001}});
    EXPECT_EQ(approved["applicant_list"], (Json{{"30002", {{"icon", 5}, {"level", 31}, {"name", "Sorrel"}}}}));
    // The joining date is the server time set in SetUp, 2026-01-06, written as the number year,
    // month, day.
    EXPECT_EQ(approved["member"]["date"], 20260106);
    EXPECT_EQ(approved["member"]["fight_force"], 3900);
    EXPECT_EQ(code("approve", {{"uid", 30002}}), GuildAnswerer::kGuildFull) << "eight members at most";
    EXPECT_EQ(code("kick", {{"uid", 4}}), 0);
    // The refused approval left the applicant in the list; otherwise this would answer
    // kNoSuchApplicant.
    EXPECT_EQ(code("approve", {{"uid", 30002}}), 0);
    EXPECT_EQ(data("applicant_list")["applicant_list"], Json::object());
    EXPECT_EQ(code("position", {{"uid", 5}, {"position", 6}}), 0);
    EXPECT_EQ(code("setting", {{"icon", 5}, {"type", 2}, {"level_limit", 30}}), 0);
    EXPECT_EQ(code("mod_notice", {{"notice", "New words"}}), 0);

    const Json g = guild();
    EXPECT_FALSE(g["members"].contains("4"));
    EXPECT_EQ(g["managers"]["5"], 6);
    EXPECT_EQ(g["icon"], 5);
    EXPECT_EQ(g["type"], 2);
    EXPECT_EQ(g["level_limit"], 30);
    EXPECT_EQ(g["notice"], "New words");
    EXPECT_EQ(g["members"]["30001"]["name"], "Reed");
    EXPECT_FALSE(g["managers"].contains("30001")) << "a new member holds post 7";
    // Seven, plus 30001, minus 4, plus 30002.
    EXPECT_EQ(g["members"].size(), 8u);

    // Queues one answer for this request. It is used up by the first ask, so the second falls
    // through to the guild, whose applicant list is empty by now.
    h.server().reply("legion", "applicant_list", {{"code", 0}, {"data", {{"applicant_list", {{"1", Json::object()}}}}}});
    EXPECT_EQ(data("applicant_list")["applicant_list"].size(), 1u) << "a queued answer comes first";
    EXPECT_EQ(data("applicant_list")["applicant_list"], Json::object()) << "then the guild answers again";
}

TEST_F(GuildAnswerer_, TheLeadIsHandedOverAndTheLeavingMemberIsGone) {
    actAs(1);
    // Giving post 1 away is a swap of roles in a single request: the target becomes leader and the
    // actor drops to post 7, so the guild has one leader throughout.
    EXPECT_EQ(code("position", {{"uid", 2}, {"position", 1}}), 0);
    EXPECT_EQ(h.guild().postOf(1), 7);
    EXPECT_EQ(h.guild().postOf(2), 1);
    EXPECT_EQ(code("applicant_list"), GuildAnswerer::kNoRights) << "the former leader has no rights left";
    // As leader this same request was refused with kLeaderStays, so the handover has to come
    // first.
    EXPECT_EQ(code("dismiss"), 0);
    EXPECT_EQ(data("get"), (Json{{"leave_time", 1767675600}}));
    actAs(2);
    EXPECT_FALSE(guild()["members"].contains("1"));
}

TEST_F(GuildAnswerer_, WithoutAGuildNothingIsAnswered) {
    // A failed load also drops the guild that SetUp had loaded; the requests below find nobody to
    // answer them.
    EXPECT_FALSE(h.guild().load(Json{{"members", Json::object()}}));
    EXPECT_TRUE(h.console().contains("guild fixture: no guild record, no guild kept"));
    EXPECT_FALSE(h.server().take("legion", "get", Json::object()).has_value());
    EXPECT_FALSE(h.server().take("legion", "search", Json::object()).has_value()) << "not a request of the guild";
}

}  // namespace guild_answerer_test

namespace guild_answerer_test {

// The war's sign-up: posts 1 to 3 only, with ten distinct members of the guild.
TEST_F(GuildAnswerer_, TheWarSignUpTakesTenMembersFromALeaderOrOfficer) {
    // The war is a separate request group, so ask, which is fixed to "legion", can't be used. The
    // result has the same meaning as that of code.
    const auto signUp = [this](const Json& guards) {
        const auto a = h.server().take("legionwar", "register", Json{{"first_guard", guards}});
        EXPECT_TRUE(a.has_value());
        return a && a->kind == Answer::Kind::Failure ? a->code : 0;
    };
    // The fixture's seven members and three more make ten.
    Json fixture = guildFixture();
    // A record with only post and name is enough to load. The member limit of eight is still in
    // the fixture, yet load takes ten members: the limit applies to approvals.
    for (const char* uid : {"9", "10", "11"}) fixture["members"][uid] = {{"post", 7}, {"name", uid}};
    ASSERT_TRUE(h.guild().load(fixture));
    const Json ten = Json::array({1, 2, 22, 3, 4, 5, 7, 9, 10, 11});
    actAs(4);
    EXPECT_EQ(signUp(ten), GuildAnswerer::kWarNoRights);
    actAs(99);
    EXPECT_EQ(signUp(ten), GuildAnswerer::kNotMember);
    // Post 3 is the lowest that may sign up, so from here on a refusal comes from the list of
    // guards and not from the actor.
    actAs(3);
    EXPECT_EQ(signUp(Json::array({1, 2, 22, 3, 4, 5, 7, 9, 10})), GuildAnswerer::kWarBadGuards) << "nine";
    EXPECT_EQ(signUp(Json::array({1, 2, 22, 3, 4, 5, 7, 9, 10, 11, 8})), GuildAnswerer::kWarBadGuards) << "eleven";
    EXPECT_EQ(signUp(Json::array({1, 2, 22, 3, 4, 5, 7, 9, 10, 10})), GuildAnswerer::kWarBadGuards) << "one twice";
    EXPECT_EQ(signUp(Json::array({1, 2, 22, 3, 4, 5, 7, 9, 10, 30001})), GuildAnswerer::kWarBadGuards) << "an applicant";
    // None of the refused lists may leave the guild signed up, not even in part.
    EXPECT_FALSE(h.guild().signedUp());
    EXPECT_EQ(signUp(ten), 0);
    EXPECT_TRUE(h.guild().signedUp());
}

}  // namespace guild_answerer_test
