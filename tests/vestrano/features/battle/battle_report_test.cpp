/*
 * Checks how BattleReport::fillData turns report text into the teams, rounds and turns of a
 * battle. Most inputs are built as a Json value and dumped to text, so that the parser runs as
 * well as the field mapping. The origin passed beside the text, together with BattleData, the
 * activity record and battletalk.dat, decides whether spoken lines are put among the turns.
 * Missing or odd scalar fields fall back to defaults, while a wrong structure raises an Error.
 */
#include "vestrano/features/battle/battle_report.h"

#include <gtest/gtest.h>

#include "vestrano/features/battle/battle_fixture.h"
#include "vestrano/runtime/error.h"
#include "vestrano/runtime/json.h"

namespace vestrano {
namespace battle_report_test {

constexpr int kOther = static_cast<int>(BATTLE_TYPE::OTHER);
constexpr int kCampaign = static_cast<int>(BATTLE_TYPE::DUPLICATE);
constexpr int kOneRide = static_cast<int>(BATTLE_TYPE::ONERIDE);
constexpr int kProtect = static_cast<int>(BATTLE_TYPE::PROTECT);

class BattleReportTest : public testing::BattleTest {
protected:
    // The default origin is OTHER, which gets no spoken lines, so tests of plain fields need no
    // dialogue setup.
    static BattleReport read(const Json& report, int from = kOther) { return BattleReport::fillData(report.dump(), from); }
    // A report of `rounds` rounds of two turns each (turn t of round r attacks from cell t).
    static Json report(int rounds, Json extra = Json::object()) {
        Json r = {{"atk_team", {{"0", {{"id", 1}}}}}, {"def_team", {{"4", {{"id", 1001}}}}}, {"rounds", Json::array()}};
        for (int n = 1; n <= rounds; ++n)
            r["rounds"].push_back(Json::array({{{"atk_pos", 1}, {"skill", n}}, {{"atk", 1}, {"atk_pos", 2}}}));
        // Applied last, so a key in `extra` replaces the value built above.
        r.update(extra);
        return r;
    }
    static std::vector<std::string> speakers(const BattleReport::Round& round) {
        std::vector<std::string> out;
        // Looks only at the first line of a turn; a turn without lines is listed as "turn".
        for (const auto& turn : round) out.push_back(turn.talks.empty() ? "turn" : turn.talks[0].name);
        return out;
    }
};

TEST_F(BattleReportTest, TopLevelFieldsAndTheirDefaults) {
    // The enemy name may be a text key: DEF_NAME_9 in the report is replaced by the text set here.
    host_.texts().setText("DEF_NAME_9", "Bandit camp");
    BattleReport r = read({{"success", 1},        {"over_rounds", 0},   {"atk_headpic", 18},   {"atk_name", "Me"},
                           {"atk_team_health", 900}, {"def_headpic", 1003}, {"def_name", "DEF_NAME_9"},
                           {"def_team_health", 700}, {"boss_blood", 5000}, {"def_total_blood", 6000},
                           {"battleId", "12"},  {"atk_team", Json::object()}});
    EXPECT_TRUE(r.isAtkSuccess);
    EXPECT_FALSE(r.overRounds);
    // The attacker's picture number becomes text, while the defender's stays a number.
    EXPECT_EQ(r.strAtkHeadPic, "18");
    EXPECT_EQ(r.strAtkName, "Me");
    EXPECT_DOUBLE_EQ(r.atkTeamHealth, 900);
    EXPECT_DOUBLE_EQ(r.defHeadPic, 1003);
    EXPECT_EQ(r.strDefName, "Bandit camp");
    EXPECT_DOUBLE_EQ(r.defTeamHealth, 700);
    EXPECT_DOUBLE_EQ(r.bossTotalHealth, 5000);
    EXPECT_DOUBLE_EQ(r.defTotalBlood, 6000);
    EXPECT_DOUBLE_EQ(r.battleId, 12);

    // Text that cannot be used falls back: "x" gives battle id 1, not 0, and "yes" does not count
    // as a success. The "12" above is read as a number.
    BattleReport d = read({{"def_team", Json::object()}, {"battleId", "x"}, {"success", "yes"}});
    EXPECT_FALSE(d.isAtkSuccess);
    EXPECT_FALSE(d.overRounds);
    EXPECT_EQ(d.strAtkHeadPic, "");
    EXPECT_EQ(d.strDefName, "");
    EXPECT_DOUBLE_EQ(d.defHeadPic, 0);
    EXPECT_DOUBLE_EQ(d.battleId, 1);
    EXPECT_TRUE(d.atkTeamMap.empty());
    EXPECT_TRUE(d.rounds.empty());
    // An empty list is accepted as a team without cells, and a missing battle id also reads 1.
    EXPECT_DOUBLE_EQ(read({{"atk_team", Json::array()}}).battleId, 1);
}

TEST_F(BattleReportTest, TeamMembersTakeBloodBeforeHealthAndDefaults) {
    BattleReport r = read({{"atk_team",
                            {{"0", {{"id", 7}, {"level", 30}, {"soldier_level", 3}, {"power", 400}, {"blood", 0},
                                    {"health", 5000}, {"skill", 12}, {"awake", 1}, {"visible", 0}}},
                             {"8", {{"blood", 7000}, {"health", 5000}}}}},
                           {"def_team", Json::array()}});
    ASSERT_EQ(r.atkTeamMap.size(), 2u);
    const SBattleTeam& a = r.atkTeamMap.at(0);
    EXPECT_DOUBLE_EQ(a.roleID, 7);
    EXPECT_DOUBLE_EQ(a.roleLev, 30);
    EXPECT_DOUBLE_EQ(a.soldierLev, 3);
    EXPECT_DOUBLE_EQ(a.power, 400);
    // Blood wins over health unless it is 0: here 0 gives way to 5000, while cell 8 takes 7000
    // over 5000.
    EXPECT_DOUBLE_EQ(a.roleHealth, 5000);
    EXPECT_DOUBLE_EQ(a.roleSkill, 12);
    EXPECT_DOUBLE_EQ(a.godLevel, 1);
    EXPECT_DOUBLE_EQ(a.visible, 0);
    // The current health is not filled from the report; it stays 0 although roleHealth is 5000.
    EXPECT_DOUBLE_EQ(a.roleNowHealth, 0);
    const SBattleTeam& b = r.atkTeamMap.at(8);
    EXPECT_DOUBLE_EQ(b.roleHealth, 7000);
    // A unit is visible unless the report says 0.
    EXPECT_DOUBLE_EQ(b.visible, 1);
    EXPECT_DOUBLE_EQ(b.roleID, 0);
    EXPECT_TRUE(r.defTeamMap.empty());
}

TEST_F(BattleReportTest, TurnsAndStatusArraysReadByPosition) {
    Json turn = {{"atk", 0},
                 {"atk_pos", 4},
                 {"skill", 3},
                 {"isself", 1},
                 {"def_pos", {2, 5}},
                 {"atk_status", {{"4", {6, 9, 800}}}},
                 {"def_status", {{"2", {1, -1, 0, -320, 150, 3, -120, 0}}}},
                 {"bomb", 1},
                 {"atk_succ", 1},
                 {"def_succ", 0},
                 {"visible", 0},
                 {"talk", {{{"direction", 2}, {"role_url", "a.png"}, {"role_name", "Ann"}, {"content", "Go"}}}}};
    BattleReport r = read({{"atk_team", Json::object()}, {"rounds", {{turn, {{"atk", 1}}, Json::object()}}}});
    ASSERT_EQ(r.rounds.size(), 1u);
    ASSERT_EQ(r.rounds[0].size(), 3u);
    const SSingleAtkInfo& t = r.rounds[0][0];
    // An `atk` of 0 gives true and 1 gives false, so the field names a side and is not a yes or
    // no.
    EXPECT_TRUE(t.isAtk);
    EXPECT_EQ(t.atkPos, 4);
    EXPECT_DOUBLE_EQ(t.skillID, 3);
    EXPECT_TRUE(t.isSelf);
    EXPECT_EQ(t.defPosVec, (std::vector<int>{2, 5}));
    EXPECT_DOUBLE_EQ(t.bomb, 1);
    EXPECT_DOUBLE_EQ(t.atk_success, 1);
    EXPECT_DOUBLE_EQ(t.def_success, 0);
    EXPECT_DOUBLE_EQ(t.visible, 0);
    ASSERT_EQ(t.talks.size(), 1u);
    EXPECT_DOUBLE_EQ(t.talks[0].direction, 2);
    EXPECT_EQ(t.talks[0].roleImg, "a.png");
    EXPECT_EQ(t.talks[0].content, "Go");
    EXPECT_FALSE(t.talks[0].bPlayed);

    // The list is read by place: 1 is heroState, -1 hitToPos, 0 heroHealth, -320 hurtVal, 150
    // power, 3 defState, -120 realHurtVal and the last 0 suckBloodVal.
    const UnitStatus& dead = t.defStatus.at("2");
    EXPECT_DOUBLE_EQ(dead.heroState, 1);
    EXPECT_DOUBLE_EQ(dead.hitToPos, -1);
    EXPECT_DOUBLE_EQ(dead.heroHealth, 0);
    EXPECT_DOUBLE_EQ(dead.hurtVal, -320);
    EXPECT_DOUBLE_EQ(dead.power, 150);
    EXPECT_DOUBLE_EQ(dead.defState, 3);
    EXPECT_DOUBLE_EQ(dead.realHurtVal, -120);
    EXPECT_DOUBLE_EQ(dead.suckBloodVal, 0);
    // A short array: the rest reads 0; the state word is kept as given (masks 2 and 4).
    const UnitStatus& self = t.atkStatus.at("4");
    EXPECT_DOUBLE_EQ(self.heroState, 6);
    EXPECT_DOUBLE_EQ(self.heroHealth, 800);
    EXPECT_DOUBLE_EQ(self.power, 0);

    const SSingleAtkInfo& right = r.rounds[0][1];
    EXPECT_FALSE(right.isAtk);
    EXPECT_DOUBLE_EQ(right.visible, 1);
    // A turn may lack targets; the list is then empty, and that is no error.
    EXPECT_TRUE(right.defPosVec.empty());
    EXPECT_TRUE(r.rounds[0][2].isAtk);  // no `atk`: the left side acts
}

TEST_F(BattleReportTest, RoundsAndTurnsGivenAsRecordsPlayInNumericOrder) {
    Json r = report(0);
    // Keys sort as numbers: 1, 2, 10. Sorted as text, 10 would come before 2 and the rounds would
    // play out of order.
    r["rounds"] = {{"10", {{"1", {{"atk_pos", 5}}}}}, {"2", {{"2", {{"atk_pos", 2}}}, {"1", {{"atk_pos", 1}}}}}, {"1", Json::array()}};
    BattleReport b = read(r);
    ASSERT_EQ(b.rounds.size(), 3u);
    EXPECT_TRUE(b.rounds[0].empty());
    ASSERT_EQ(b.rounds[1].size(), 2u);
    EXPECT_EQ(b.rounds[1][0].atkPos, 1);
    EXPECT_EQ(b.rounds[1][1].atkPos, 2);
    // The index is the place after sorting, so key 10 is found at 2; gaps between keys add no
    // empty rounds.
    EXPECT_EQ(b.rounds[2][0].atkPos, 5);
}

TEST_F(BattleReportTest, ACampaignFirstKillOpensRoundsWithTheirLinesAndEndsWithTheClosingOnes) {
    // The cells are activity, battle, round and text. Semicolons part the spoken lines, commas
    // part direction, picture, name and content, and round 0 holds the closing lines.
    talk("0\t12\t1\t1,hero/a.png,Ann,One;2,hero/b.png,Bo,Two\n"
         "0\t12\t0\t1,hero/a.png,Ann,Won\n"
         "0\t12\t2\t1,hero/c.png,Cy,Three\n");
    const Json r = report(3, {{"battleId", 12}});
    // Not a first kill: no dialogue.
    EXPECT_EQ(speakers(read(r, kCampaign).rounds[0]), (std::vector<std::string>{"turn", "turn"}));

    // Campaign lines need this flag in BattleData, so it must be stored before the report is read.
    BattleData::saveBattleData({{"first_kill", true}});
    BattleReport b = read(r, kCampaign);
    ASSERT_EQ(b.rounds.size(), 3u);
    // Each spoken line becomes a turn of its own: two lines and two real turns make four entries,
    // so the real turns move up by two.
    EXPECT_EQ(speakers(b.rounds[0]), (std::vector<std::string>{"Ann", "Bo", "turn", "turn"}));
    EXPECT_EQ(speakers(b.rounds[1]), (std::vector<std::string>{"Cy", "turn", "turn"}));
    // Round 3 has no opening row of its own; the closing line goes after the last turn of the last
    // round.
    EXPECT_EQ(speakers(b.rounds[2]), (std::vector<std::string>{"turn", "turn", "Ann"}));
    const SSingleAtkInfo& line = b.rounds[0][1];
    EXPECT_DOUBLE_EQ(line.talks[0].direction, 2);
    // The icon folder is put in front of the picture; the table holds only hero/b.png.
    EXPECT_EQ(line.talks[0].roleImg, "uires/ui_3rd/icon/hero/b.png");
    EXPECT_EQ(line.talks[0].content, "Two");
    EXPECT_FALSE(line.isAtk);  // a spoken turn keeps the record's defaults
    EXPECT_EQ(line.atkPos, 0);
    EXPECT_EQ(b.rounds[2].back().talks[0].content, "Won");
    // Another origin never gets campaign lines.
    EXPECT_EQ(speakers(read(r, kOther).rounds[0]).size(), 2u);
}

TEST_F(BattleReportTest, ClosingLinesOfAReportWithEmptyRoundsGoIntoARoundOfTheirOwn) {
    // The report carries no battleId, so it reads 1 and matches this row.
    talk("0\t1\t0\t1,hero/a.png,Ann,Won\n");
    BattleData::saveBattleData({{"first_kill", 1}});
    BattleReport b = read(report(0), kCampaign);
    ASSERT_EQ(b.rounds.size(), 1u);
    EXPECT_EQ(speakers(b.rounds[0]), (std::vector<std::string>{"Ann"}));
    // Without `rounds` nothing is added.
    Json none = report(0);
    // An empty list and a missing key differ: only the list lets the closing lines add a round.
    none.erase("rounds");
    EXPECT_TRUE(read(none, kCampaign).rounds.empty());
}

TEST_F(BattleReportTest, OneRideAndProtectLinesFollowTheActivityRecord) {
    // Both rows have battle 0 although the report's id defaults to 1, so for these two origins the
    // report's id does not pick the row.
    talk("7\t0\t1\t2,hero/r.png,Rider,Alone\n"
         "9\t0\t1\t1,hero/p.png,Prince,Help\n");
    const Json r = report(1);
    EXPECT_EQ(speakers(read(r, kOneRide).rounds[0]).size(), 2u);  // no activity record
    EXPECT_EQ(speakers(read(r, kProtect).rounds[0]).size(), 2u);

    auto activity = [&](const Json& record) { UserData::setVstActivityData(record.dump()); };
    // A progress of 3 and an entry under `first` both keep the lines away.
    activity({{"one_ride", {{"progress", 3}}}, {"protect", {{"first", {{"1", 1}}}}}});
    EXPECT_EQ(speakers(read(r, kOneRide).rounds[0]).size(), 2u);
    EXPECT_EQ(speakers(read(r, kProtect).rounds[0]).size(), 2u);
    // A progress of 0, even written as text, and an empty `first` let the lines in.
    activity({{"one_ride", {{"progress", "0"}}}, {"protect", {{"first", Json::object()}}}});
    EXPECT_EQ(speakers(read(r, kOneRide).rounds[0]), (std::vector<std::string>{"Rider", "turn", "turn"}));
    EXPECT_EQ(speakers(read(r, kProtect).rounds[0]), (std::vector<std::string>{"Prince", "turn", "turn"}));
}

TEST_F(BattleReportTest, MalformedReportsRaiseNamingWhatIsWrong) {
    struct Case {
        const char* text;
        const char* says;
    };
    // The cases go from the whole text down to a single talk line. Where an entry has a path, such
    // as atk_team.0, the message must carry it.
    const Case cases[] = {
        {"", ""},
        {"{\"atk_team\": {", ""},
        {"[1, 2]", "not a record"},
        {"{\"success\": 1}", "neither atk_team nor def_team"},
        {"{\"atk_team\": 5}", "atk_team is not a record of cells"},
        {"{\"atk_team\": {\"9\": {}}}", "not a cell 0 to 8"},
        {"{\"atk_team\": {\"0\": 3}}", "atk_team.0 is not a record"},
        {"{\"def_team\": {}, \"rounds\": 3}", "rounds is not a list"},
        {"{\"def_team\": {}, \"rounds\": {\"one\": []}}", "not a position"},
        {"{\"def_team\": {}, \"rounds\": [[7]]}", "a turn is not a record"},
        {"{\"def_team\": {}, \"rounds\": [[{\"def_status\": {\"1\": 5}}]]}", "def_status.1 is not a status list"},
        {"{\"def_team\": {}, \"rounds\": [[{\"def_pos\": [\"a\"]}]]}", "def_pos holds a value"},
        {"{\"def_team\": {}, \"rounds\": [[{\"talk\": [3]}]]}", "a talk line is not a record"},
    };
    for (const Case& c : cases) {
        try {
            BattleReport::fillData(c.text, kOther);
            // Does not stop the loop, so one accepted text does not keep the rest from being
            // tried.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const Error& e) {
            // Searches for a part of the message, so the words around it may change. An exception
            // of a type other than Error is not caught here and fails the test.
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.text << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace vestrano
