/*
 * Drives a headless host through logins, the version updater, opening the city, payments and
 * notifications, and checks what reaches the script entries and the host's state. Each test builds
 * its own HeadlessHost first, because the free functions such as host::login() act on the host the
 * test has built. Logins, city openings, payments and updater reports complete on loop ticks, so a
 * test makes the call, may check that nothing has happened yet, then ticks or advances and reads
 * the result. A journal registered under entry names puts the calls in one list, which lets a test
 * compare their order as well as their arguments. The login store tests fill two stores by
 * different routes and compare them as text.
 */
#include <gtest/gtest.h>

#include "host/city.h"
#include "host/headless/headless_host.h"
#include "host/login.h"
#include "host/notifications.h"
#include "host/player.h"
#include "host/purchases.h"

namespace login_test {

using host::Json;
using host::headless::HeadlessHost;

// One list shared by all the entries registered through it, so calls to different names keep their
// order relative to each other. The registered functions hold a pointer to the journal, so it has
// to stay alive and in place for as long as the host may call them.
struct Journal {
    std::vector<std::string> lines;
    // Registers a function under the name that writes the name, a space and the arguments as JSON
    // text, so a call with 5 becomes "createRoleItemAPI [5]". The line is written before extra
    // runs, so it is kept even if extra throws.
    void entry(HeadlessHost& h, const std::string& name, std::function<void()> extra = {}) {
        h.entries().add(name, [this, name, extra](const Json& a) {
            lines.push_back(name + " " + a.dump());
            if (extra) extra();
            return Json();
        });
    }
};

// The two materials differ on purpose: 6 has count 0 and 31 has count 1, and only 31 is expected
// to reach createMaterialItemAPI. The "info" section is the one handed to the processors
// registered under that name.
const Json kLogin = Json::parse(R"({
  "user": {"uid": 1, "name": "Mira", "gold": 50, "guide_step": 4},
  "roles": {"5": {"level": 9}},
  "equips": {"70": {"id": 300}},
  "cards": {"8": 2},
  "materials": {"6": 0, "31": 1},
  "info": {"hello": 1}
})");

TEST(Login, EnteringTheGameFillsHostStateThenHooksProcessorsGuideStepAndSchedule) {
    HeadlessHost h;
    Journal j;
    for (const char* e : {"createRoleItemAPI", "createEquipItemAPI", "createCardItemAPI", "createMaterialItemAPI",
                          "setPlayerGuideStepIDAPI", "loginMgr_registerLoginSchedule"})
        j.entry(h, e);
    // The processor writes into the same journal as the entries, which is what shows that it runs
    // after the create calls and before the guide step.
    h.userDataHost().registerLoginUserProcessor("info", [&](const std::string& text) {
        // The host's own state is already there when processors run.
        j.lines.push_back("info " + text + " card8=" + std::to_string(host::player().getRoleCardCountById(8)) +
                          " gold=" + std::to_string(host::player().getGoldValue()));
    });
    h.login().setLoginData(kLogin);

    host::login().StartEnteringGame();
    EXPECT_TRUE(j.lines.empty());  // the login completes on a later tick
    h.advance(0.1);
    // The list pins the whole sequence: one create call per role, piece, card and material held,
    // then the processor, then guide step 4 from the user section, then the schedule.
    EXPECT_EQ(j.lines, (std::vector<std::string>{
                           "createRoleItemAPI [5]", "createEquipItemAPI [70]", "createCardItemAPI [8]",
                           "createMaterialItemAPI [31]", R"(info {"hello":1} card8=2 gold=50)",
                           "setPlayerGuideStepIDAPI [4]", "loginMgr_registerLoginSchedule []"}));
    EXPECT_NE(host::player().getMaterialObjectByID(6), nullptr);  // the pill object is kept at 0
    EXPECT_EQ(host::player().getRoleObjectByID(5)->GetRoleLevel(), 9);

    // A second login starts the store from its own data.
    auto second = kLogin;
    // Replaces the whole roles section, so role 5 is absent from the second data. An empty record
    // is still enough to make role 6.
    second["roles"] = Json::object({{"6", Json::object()}});
    h.login().setLoginData(second);
    host::login().StartEnteringGame();
    h.advance(0.1);
    // A fill that merged into the old store would still find role 5 here.
    EXPECT_EQ(host::player().getRoleObjectByID(5), nullptr);
    EXPECT_NE(host::player().getRoleObjectByID(6), nullptr);
    EXPECT_EQ(h.login().logins(), 2);
    EXPECT_EQ(h.trap().errorCount(), 0);
}

TEST(Login, AFailingProcessorDoesNotKeepThePlayerOutOfTheGame) {
    HeadlessHost h;
    Journal j;
    j.entry(h, "loginMgr_registerLoginSchedule");
    j.entry(h, "setPlayerGuideStepIDAPI");
    // The throw is caught by the host's trap and counted, so the steps after the processors still
    // run. The count of one below also shows that nothing else in this login failed.
    h.userDataHost().registerLoginUserProcessor("info", [](const std::string&) { throw std::runtime_error("bad info"); });
    h.login().setLoginData(kLogin);
    host::login().StartEnteringGame();
    h.advance(0.1);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"setPlayerGuideStepIDAPI [4]", "loginMgr_registerLoginSchedule []"}));
    EXPECT_EQ(h.trap().errorCount(), 1);
}

TEST(Login, UpdaterReportsOnePerTickAfterTheCall) {
    HeadlessHost h;
    Journal j;
    for (const char* e : {"loginMgr_onVersionRead", "loginMgr_onSizeRead", "loginMgr_onCheckVersionUpdateFinished",
                          "loginMgr_onProgress", "loginMgr_checkUpdateUi"})
        j.entry(h, e);
    // With the script left as it starts, the check does not start: the call returns false and a
    // whole second brings no reports.
    EXPECT_FALSE(host::login().StartCheckUpdateVersion());
    h.advance(1);
    EXPECT_TRUE(j.lines.empty());

    // A reference to the host's own script, so these settings take effect on the next call without
    // being handed back.
    auto& s = h.login().script();
    s.checkStarts = true;
    s.version = "2.1";
    s.size = 4096;
    s.isNew = true;
    s.progress = {0, 100};
    EXPECT_TRUE(host::login().StartCheckUpdateVersion());
    // Started in the same tick as the check, so two runs of reports are under way at once.
    host::login().StartUpdatingVersionForNow(0, 0);
    EXPECT_TRUE(j.lines.empty());
    h.loop().tick();
    // One report from each run: the version from the check and progress 0 from the update.
    EXPECT_EQ(j.lines.size(), 2u);
    h.advance(1);
    // The two runs alternate: version and progress 0, size and progress 100, then the finished
    // report and the final UI call.
    EXPECT_EQ(j.lines, (std::vector<std::string>{
                           R"(loginMgr_onVersionRead ["2.1"])", "loginMgr_onProgress [0]", "loginMgr_onSizeRead [4096]",
                           "loginMgr_onProgress [100]", "loginMgr_onCheckVersionUpdateFinished [true]",
                           "loginMgr_checkUpdateUi [true]"}));
}

TEST(Login, ExitGameEndsTheRunAndUrlsAreRecorded) {
    HeadlessHost h;
    EXPECT_FALSE(h.login().exitRequested());
    host::login().openUrl("https://example.invalid/help");
    host::login().ExitGame();
    // The request is only noted as a flag, so the test process goes on and can read the URLs
    // afterwards.
    EXPECT_TRUE(h.login().exitRequested());
    EXPECT_EQ(h.login().openedUrls(), std::vector<std::string>{"https://example.invalid/help"});
}

TEST(MainCity, OpensOnALaterTickOnceAndUpdatesOnlyABuiltCity) {
    HeadlessHost h;
    Journal j;
    j.entry(h, "showCityScene");
    j.entry(h, "updateMainCity");
    // Leaves no trace in the journal, and is not held back to run once the city is built either.
    host::city().UpdateMainCity();  // nothing built yet
    host::city().OpenMainCity();
    // The second request comes while the first still waits for its tick, and the two give one
    // showCityScene.
    host::city().OpenMainCity();
    EXPECT_TRUE(j.lines.empty());
    h.loop().tick();
    // No tick follows this call, so its journal line shows that updating a built city reaches the
    // entry at once.
    host::city().UpdateMainCity();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"showCityScene []", "updateMainCity []"}));
}

TEST(MainCity, ACityWhoseBuildFailedIsNotUpdated) {
    HeadlessHost h;
    Journal j;
    // The return type is spelled out because a lambda that only throws would otherwise be deduced
    // to return void.
    h.entries().add("showCityScene", [](const Json&) -> Json { throw std::runtime_error("no layout"); });
    j.entry(h, "updateMainCity");
    host::city().OpenMainCity();
    h.loop().tick();
    host::city().UpdateMainCity();
    // The city counts as built only if the entry returns, which is why the update above has
    // nothing to act on.
    EXPECT_FALSE(h.city().built());
    EXPECT_TRUE(j.lines.empty());
    EXPECT_EQ(h.trap().errorCount(), 1);
}

TEST(Purchases, OutcomeOnALaterTickUpdatesCashAndRedraws) {
    HeadlessHost h;
    int redraws = 0;
    h.purchases().setForceUpdateHook([&] { ++redraws; });
    // The scripted failure is used by the first payment alone; the second succeeds with no outcome
    // scripted.
    h.purchases().scriptOutcome({.ok = false, .cash = {}});
    host::purchases().exchangeCash(60, 6.0, "pack60");  // fails
    h.advance(1);
    EXPECT_EQ(redraws, 0);
    host::purchases().exchangeCash(300, 30.0, "pack300");
    EXPECT_EQ(host::player().getCashValue(), 0);
    h.advance(1);
    EXPECT_EQ(host::player().getCashValue(), 300);
    EXPECT_EQ(host::player().getCashAccumulated(), 300);
    EXPECT_EQ(redraws, 1);
    // The failed payment is recorded as well, although it changed no cash and caused no redraw.
    EXPECT_EQ(h.purchases().calls().size(), 2u);
}

// A second payment while the first is pending is refused: one tap, one payment.
TEST(Purchases, ASecondPaymentWhileOneIsPendingIsRefused) {
    HeadlessHost h;
    host::purchases().exchangeCash(300, 30.0, "pack300");
    EXPECT_TRUE(h.purchases().pending());
    host::purchases().exchangeCash(300, 30.0, "pack300");
    h.advance(1);
    EXPECT_FALSE(h.purchases().pending());
    EXPECT_EQ(host::player().getCashValue(), 300);
    // The refused payment leaves no record and adds nothing: the cash is 300, not 600.
    EXPECT_EQ(h.purchases().calls().size(), 1u);
    host::purchases().exchangeCash(60, 6.0, "pack60");  // free again once the first is through
    h.advance(1);
    EXPECT_EQ(host::player().getCashValue(), 360);
}

// With the store's catalogue a success credits the pack's count, the month card and the VIP
// level the accumulated cash reaches; a product the store does not know adds the cash alone.
TEST(Purchases, TheCatalogueCreditsThePackTheMonthCardAndTheVipLevel) {
    HeadlessHost h;
    // Two products share 300 cash and differ in price, so price has to take part in the match: 30
    // gives pack 2 and 25 gives the month card. The positions in vip_cash are the levels.
    h.purchases().setCatalogue(host::Json::parse(R"({"products": [{"cash": 300, "price": 30, "pack": 2},
        {"cash": 300, "price": 25, "month_card_days": 30}, {"price": 1}], "vip_cash": [0, 60, 300, 800]})"));
    host::purchases().exchangeCash(300, 30.0, "300 cash");
    h.advance(1);
    EXPECT_EQ(host::player().getPayTimesForID(2), 1);
    // 300 accumulated reaches the third threshold of 0, 60, 300, 800, which is level 2.
    EXPECT_EQ(host::player().getPlayerVIP(), 2);
    host::purchases().exchangeCash(300, 25.0, "Month card");
    h.advance(1);
    EXPECT_EQ(host::player().getActiveMonthPlayerLeftDays(), 30);
    EXPECT_FALSE(host::player().isActiveMonthPlayerDayAwardClaimed());
    EXPECT_EQ(host::player().getPlayerVIP(), 2) << "600 reaches no further level";
    // Set by hand above what the cash earns: the next payment brings the total to 605, still short
    // of 800, so a level worked out from cash alone would fall back to 2.
    host::player().setPlayerVIP(3);
    host::purchases().exchangeCash(5, 0.5, "unknown");
    h.advance(1);
    EXPECT_EQ(host::player().getCashValue(), 605);
    EXPECT_EQ(host::player().getPlayerVIP(), 3) << "a purchase never lowers the level";
}

TEST(Notifications, KeptAsGivenOnePerIdAndOddTimesFlagged) {
    HeadlessHost h;
    // Taken as a double so that half a second can be added below. The fractional flags checked
    // later rely on the device time itself being whole.
    auto now = double(host::device().now());
    host::notifications().registerNotification(1, "", "Food is ready", now + 3600);
    host::notifications().registerNotification(2, "", "Arena", now + 10.5);
    // Reuses id 1, so it replaces the first notification: two remain, and id 1 now carries the new
    // text and a time already past.
    host::notifications().registerNotification(1, "", "Food again", now - 5);
    const auto& s = h.notifications().scheduled();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s.at(1).text, "Food again");
    EXPECT_TRUE(s.at(1).past);
    EXPECT_FALSE(s.at(1).fractional);
    EXPECT_TRUE(s.at(2).fractional);
    EXPECT_FALSE(s.at(2).past);
    host::notifications().cancelAllNotifications();
    EXPECT_TRUE(h.notifications().scheduled().empty());
    // What the cancel removed stays readable until the next cancel.
    ASSERT_EQ(h.notifications().lastCancelled().size(), 2u);
    EXPECT_EQ(h.notifications().lastCancelled().at(2).text, "Arena");
    host::notifications().cancelAllNotifications();
    // The second cancel finds nothing scheduled, so the removed set becomes empty, while the count
    // goes up per call and not per notification.
    EXPECT_TRUE(h.notifications().lastCancelled().empty());
    EXPECT_EQ(h.notifications().cancelCount(), 2);
}


// What a fill put in the store of every piece: id, table id, attribute, gems, owner and the rest.
std::vector<std::string> piecesOf(HeadlessHost& h) {
    // Gives one line per piece in the order the store lists its ids, and an empty list when the
    // store has no ids for the type.
    std::vector<std::string> out;
    auto& store = h.objectStore();
    for (auto id : store.GetVXObjectsIDs(host::OBJECT_TYPE_EQUIP).value_or(std::vector<std::int64_t>{})) {
        const auto& s = store.equip(id)->state();
        std::string line = std::to_string(s.id) + ":" + std::to_string(s.tableId) + "," + std::to_string(s.attrId) + ",";
        for (auto g : s.gems) line += std::to_string(g) + "/";
        // A braced list in a range-for needs all its values to be of one type, so a field of
        // another type would need a cast. The order here is the order the expected texts rely on.
        for (auto v : {s.strength, s.owner, s.godId, s.godStar, s.godExp, s.upGodExp}) line += "," + std::to_string(v);
        out.push_back(line);
    }
    return out;
}

// The pieces read as the reader places them fill the store as walking the records does, however
// the text orders, repeats or mixes them; where the readings cannot stand for the records the
// fill reads the records itself.
TEST(Login, PiecesReadAsTheTextIsReadFillTheStoreAsTheRecordsDo) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"in order", R"({"equips": {"70": {"id": 300, "rid": 5, "gems": {"1": 101, "3": 301}}, "71": {"id": 301, "attr": 7}}})"},
        {"keys out of text order", R"({"equips": {"9": {"id": 1}, "10": {"id": 2}, "8": {"id": 3, "god_star": 2}}})"},
        {"a key twice", R"({"equips": {"70": {"id": 300}, "71": {"id": 301}, "70": {"id": 302, "strength": 4}}})"},
        {"the section twice", R"({"equips": {"70": {"id": 300}}, "user": {}, "equips": {"71": {"id": 301}, "72": {"id": 9}}})"},
        {"the section twice, a list last", R"({"equips": {"70": {"id": 300}}, "equips": [{"eid": 71, "id": 301}]})"},
        {"records not objects", R"({"equips": {"70": 5, "71": {"id": 301}, "72": [1, 2]}})"},
        {"gems as a list and texts", R"({"equips": {"70": {"id": "300", "gems": [101, 102, 103, 104], "rid": 1.5}}})"},
        {"a list", R"({"equips": [{"eid": 70, "id": 300}, {"eid": 71, "id": 301}]})"},
        // A number past 64 bits sends the text to the general parser after the pieces were heard.
        {"left to the general parser", R"({"equips": {"70": {"id": 300}, "71": {"id": 301}}, "big": 123456789012345678901234567890})"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        // Separate hosts keep the stores apart: one is filled from the records alone, the other
        // with the readings gathered during parsing.
        HeadlessHost walked, read;
        host::headless::fillStoreFromLogin(walked.objectStore(), host::parseJsonText(text));
        host::headless::LoginReadings readings;
        const Json data = host::headless::readLoginText(text, readings);
        ASSERT_FALSE(data.is_discarded());
        EXPECT_EQ(data, host::parseJsonText(text));
        host::headless::fillStoreFromLogin(read.objectStore(), data, &readings);
        // Guards the comparison below, which two empty stores would also pass.
        EXPECT_FALSE(piecesOf(walked).empty());
        EXPECT_EQ(piecesOf(read), piecesOf(walked));
    }
    // A section that comes again as no object leaves no readings of the first.
    host::headless::LoginReadings readings;
    EXPECT_FALSE(host::headless::readLoginText(R"({"equips": {"70": {"id": 300}}, "equips": null})", readings).is_discarded());
    EXPECT_TRUE(readings.equips.empty());
    // A text that is not JSON reads as nothing and leaves no readings.
    EXPECT_TRUE(host::headless::readLoginText(R"({"equips": {"70": {"id": 300}}, )", readings).is_discarded());
    // The piece before the broken end was complete, so this checks that what was already gathered
    // is thrown away when the text fails.
    EXPECT_TRUE(readings.equips.empty());
}

// A second login of the same data, its readings used up by the first, reads the records anew.
TEST(Login, ASecondLoginOfTheSameDataReadsItsPiecesAnew) {
    HeadlessHost h;
    const std::string text = R"({"equips": {"70": {"id": 300, "rid": 0}, "71": {"id": 301, "strength": 3}}})";
    host::headless::LoginReadings readings;
    Json data = host::headless::readLoginText(text, readings);
    EXPECT_EQ(readings.equips.size(), 2u);
    // Data and readings are handed over together because the readings describe this very data.
    h.login().setLoginData(std::move(data), std::move(readings));
    for (int login = 1; login <= 2; ++login) {
        host::login().StartEnteringGame();
        h.advance(0.1);
        // Read as id:table id, attribute, four gems, then strength, owner and the four god values,
        // so the 3 in the second line is the strength of piece 71. The same two lines after both
        // logins show that nothing is lost or doubled.
        EXPECT_EQ(piecesOf(h), (std::vector<std::string>{"70:300,0,0/0/0/0/,0,0,0,0,0,0", "71:301,0,0/0/0/0/,3,0,0,0,0,0"}));
    }
    EXPECT_EQ(h.login().logins(), 2);
}
}  // namespace

// Stands outside the namespace that holds the using declarations, so host names are written in
// full.
TEST(Login, CurrentServerFollowsTheChosenIdAndOutlivesALoginThatNamesNone) {
    host::headless::HeadlessHost h;
    // The id "2" as text and 2 as a number mean the same server, and the status "2" given as text
    // is read as the number 2.
    h.userDataHost().setServerList(host::Json::array({{{"serverID", "2"}, {"serverName", "Old"}, {"status", 0}},
                                                      {{"serverID", 2}, {"serverName", "Two"}, {"status", "2"}},
                                                      {{"serverID", 3}, {"serverName", "Three"}, {"status", 1}}}));
    h.globalData().SetServerID(2);
    EXPECT_EQ(h.player().getServerName(), "Two");  // the later record of the id wins
    EXPECT_EQ(h.player().getServerStatus(), 2);
    h.globalData().SetServerID(9);  // not listed: the current server stays
    EXPECT_EQ(h.player().getServerName(), "Two");

    // The user section names no server, so the login must leave the chosen one as it is.
    h.login().setLoginData(host::Json{{"user", {{"uid", 1}}}});
    h.login().StartEnteringGame();
    h.loop().tick();
    EXPECT_EQ(h.player().getServerName(), "Two");
    // A name in the login data takes the place of the one from the list.
    h.login().setLoginData(host::Json{{"user", {{"uid", 1}, {"server_name", "Named"}, {"server_status", 1}}}});
    h.login().StartEnteringGame();
    h.loop().tick();
    EXPECT_EQ(h.player().getServerName(), "Named");
}
