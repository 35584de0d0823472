/*
 * Checks how the login record is split over UserData and PlayerCoreData, and what the getters and
 * host entries answer from it afterwards. Most tests feed JSON in, through a full login or
 * straight into one setter, and read the stores back. A part that is absent, of the wrong kind or
 * not JSON must not disturb the others. Some setters keep the old value on bad input while others
 * store a fallback such as -1 or 0, so the expected values matter case by case. State lives in the
 * modules, so a test starts them with bootSystem() or load() before relying on empty stores.
 */
#include "vestrano/state/user_data.h"

#include <gtest/gtest.h>

#include "vestrano/state/memory_files.h"
#include "vestrano/state/gauntlet_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/error.h"
#include "vestrano/runtime/json.h"
#include "vestrano/app/module_table.h"
#include "vestrano/runtime/seams.h"
#include "vestrano/system_fixture.h"

namespace vestrano {
namespace data_user_data_test {

using P = PlayerCoreData;

class UserDataTest : public testing::SystemTest {
protected:
    // Only the files are prepared, and no module is loaded. A test that uses login() calls
    // bootSystem() first, since the login runs the processors registered there; others load just
    // the modules they touch.
    void SetUp() override {
        overrideServices([this](host::Services& s) { s.files = &files; });
        files.withStartupTables().put("global.dat", "globals\nId\tKey\tValue\n");
    }

    // Start-up registers the processors; the login then runs them as the host does.
    void login(const std::string& loginJson) { host_.userDataHost().deliverLogin(json::decode(loginJson)); }

    testing::MemoryFiles files;
};

// The mercenary part is a JSON text inside the JSON, so it is decoded a second time and can fail
// on its own. Of the inventory, the 40 of material 6 is what the tests read back as the pill
// count.
const char* const kLogin = R"({
    "server_open_time": {"time": 1400000000},
    "mark": {"gold": 2, "lucky_value": 30},
    "activity": {"one_ride": {"progress": 4}, "first_pay": 1, "protect": {"first": {}}},
    "mercenary": "{\"my_role\": [{\"rid\": 12}]}",
    "room": {"join_stat": {"77": 1}},
    "status": {"legion_duplicate_score": 120, "heart": 9},
    "info": {"headpic": 32},
    "inventory": {"material": {"6": 40, "7": 3}}
})";

TEST_F(UserDataTest, LoginFillsTheStoresAndASecondLoginSetsInsteadOfAdding) {
    // The head picture needs role 32 both as a row and as an owned card. The row's archer_big.png
    // turns into archer_head.png in the path checked below.
    files.put("role.dat", "heroes\nId\tUrl\n32\thero/archer_big.png\n");
    host::headless::Fixture(host_.objectStore()).card(32, 1, "Archer");
    bootSystem();
    login(kLogin);
    EXPECT_EQ(host_.trap().errorCount(), 0);
    // Despite the getter's name, this is the server's opening time as it was sent, not a number of
    // days.
    EXPECT_EQ(UserData::getOpenServerDays(), 1400000000);
    EXPECT_EQ(UserData::getVstMarkData()["gold"], 2);
    EXPECT_EQ(P::getGemLuckyValue(), 30);
    EXPECT_EQ(UserData::getFirstPay(), 1);
    EXPECT_EQ(UserData::getMercenaryData(), std::vector<std::int64_t>{12});
    EXPECT_EQ(UserData::getSecretData()["join_stat"]["77"], 1);
    EXPECT_EQ(P::getPlayerRoundHead(), "uires/ui_3rd/icon/hero/archer_head.png");

    // Collects the three numbers that would show a login being added on top of the last one. A
    // missing value reads as -1, so it cannot pass for a real one.
    const auto sums = [] {
        return std::vector<std::int64_t>{P::getStrongDanCount(), P::getHeart().value_or(-1),
                                         P::getLegionDuplicateScore().value_or(-1)};
    };
    EXPECT_EQ(sums(), (std::vector<std::int64_t>{40, 9, 120}));
    login(kLogin);
    // Adding would give 80, 18 and 240 here.
    EXPECT_EQ(sums(), (std::vector<std::int64_t>{40, 9, 120}));

    // A second start-up drops every part until the next login.
    bootSystem();
    EXPECT_EQ(UserData::getOpenServerDays(), std::nullopt);
    EXPECT_TRUE(UserData::getVstMarkData().is_null());
    EXPECT_EQ(host_.callEntry("getUserDataOneRideAPI"), "");
}

TEST_F(UserDataTest, BrokenOrMisshapenLoginPartsLeaveTheStoresAsTheyWere) {
    bootSystem();
    login(kLogin);
    // Cleared so that the log lines checked below can only come from the broken parts.
    host_.console().clear();
    // A text that is not JSON raises to the host's trap; the rest of the login still runs.
    EXPECT_THROW(UserData::setVstMarkData("{broken"), Error);
    login(R"({"mark": 5, "activity": [1, 2], "mercenary": "{oops", "room": 7, "server_open_time": [],
              "status": [1], "info": [2], "inventory": 3})");
    // Only the mercenary text fails to decode. The other parts are valid JSON of the wrong shape,
    // which raises nothing. The error thrown by the direct call above went to the test and not to
    // the trap, so it is not counted.
    EXPECT_EQ(host_.trap().errorCount(), 1);  // the mercenary text
    // Without this, SystemTest::TearDown would report the trapped error as a failure.
    expectTrappedErrors(1);
    EXPECT_EQ(UserData::getVstMarkData()["gold"], 2);
    EXPECT_EQ(UserData::getFirstPay(), 1);
    EXPECT_EQ(UserData::getMercenaryData(), std::vector<std::int64_t>{12});
    EXPECT_EQ(UserData::getSecretData()["join_stat"]["77"], 1);
    EXPECT_EQ(UserData::getOpenServerDays(), 1400000000);
    EXPECT_EQ(P::getStrongDanCount(), 40);
    EXPECT_TRUE(host_.console().contains("UserData error: mark is not a record"));

    // Fields of the wrong kind inside a record are skipped with a log line.
    login(R"({"status": {"heart": "lots", "legion_duplicate_score": 5}, "inventory": {"material": {"6": {}}},
              "info": {"headpic": "nobody"}})");
    // Fields are judged one by one: the bad heart keeps its 9 while the score in the same record
    // still changes from 120 to 5.
    EXPECT_EQ(P::getHeart(), 9);
    EXPECT_EQ(P::getLegionDuplicateScore(), 5);
    EXPECT_EQ(P::getStrongDanCount(), 40);
    EXPECT_TRUE(host_.console().contains("UserData error: status heart is not a number"));
    EXPECT_TRUE(host_.console().contains("UserData error: inventory pill count is not a number"));
}

TEST_F(UserDataTest, PartialStatusAndInventoryChangeOnlyWhatTheyCarry) {
    bootSystem();
    UserData::setStatusData(json::decode(R"({"heart": 0})"));
    EXPECT_EQ(P::getHeart(), 0);  // 0, no longer none
    EXPECT_EQ(P::getLegionDuplicateScore(), std::nullopt);
    P::setStrongDanCount(5);
    UserData::setInventoryData(json::decode(R"({"material": {"7": 40}})"));
    // A list is not read by position. Its sixth entry is 6 and the entry at index 6 is 7, so
    // either reading would replace the 5.
    UserData::setInventoryData(json::decode(R"({"material": [1, 2, 3, 4, 5, 6, 7]})"));
    EXPECT_EQ(P::getStrongDanCount(), 5);
    UserData::setInfoData(json::decode(R"({"vip": 3})"));
    EXPECT_EQ(P::getPlayerHead(), std::nullopt);
    UserData::setOpenServerDays(R"({"open": 1})");
    EXPECT_EQ(UserData::getOpenServerDays(), std::nullopt);
}

struct ActivityCase {
    const char* what;
    std::string activity;
    // No value means the activity record did not carry that part, so nothing was set. -1 means the
    // part was there but its day could not be read.
    std::optional<std::int64_t> sevenDay, adFlag, sixDay;
};

TEST_F(UserDataTest, ActivityRecordSetsTheDerivedDays) {
    // The advert flag is 0 only when ads_poped reads as 0 and the sale is not bought; otherwise it
    // is 1, also when ads_poped is missing. The sale sits at status "1", "4", "buy", so a buy of 1
    // turns an ads_poped of 0 into flag 1. Written as lists, the same place is the first list's
    // fourth entry.
    const std::vector<ActivityCase> cases = {
        {"advert due, nothing bought", R"({"seven_day": {"open_day": 3, "ads_poped": 0}})", 3, 0, std::nullopt},
        {"advert shown", R"({"seven_day": {"open_day": 3, "ads_poped": 1}})", 3, 1, std::nullopt},
        {"seven_day not a record", R"({"seven_day": 4})", -1, 1, std::nullopt},
        {"ads_poped missing", R"({"seven_day": {"open_day": "5"}})", 5, 1, std::nullopt},
        {"sale already bought", R"({"seven_day": {"open_day": 1, "ads_poped": 0, "status": {"1": {"4": {"buy": 1}}}}})",
         1, 1, std::nullopt},
        {"sale not bought", R"({"seven_day": {"open_day": 1, "ads_poped": 0, "status": {"1": {"4": {"buy": 0}}}}})", 1,
         0, std::nullopt},
        {"status as lists", R"({"seven_day": {"ads_poped": "0", "status": [[0, 0, 0, {"buy": 1}]]}})", -1, 1,
         std::nullopt},
        {"six-day day 0 is 7", R"({"six_day": {"period_day": 0}})", std::nullopt, std::nullopt, 7},
        {"six-day without period_day", R"({"six_day": {}})", std::nullopt, std::nullopt, -1},
        {"six-day not a record", R"({"six_day": "x"})", std::nullopt, std::nullopt, -1},
        {"six-day day 3", R"({"six_day": {"period_day": 3}})", std::nullopt, std::nullopt, 3},
    };
    for (const auto& c : cases) {
        // Empties the module for each row. Without it, a day set by an earlier row would show up
        // where none is expected.
        UserData::load();
        UserData::setVstActivityData(c.activity);
        EXPECT_EQ(UserData::getSevenDayOpenDays(), c.sevenDay) << c.what;
        EXPECT_EQ(UserData::getSevenDayADFlag(), c.adFlag) << c.what;
        EXPECT_EQ(UserData::getSixDayOpenDays(), c.sixDay) << c.what;
        EXPECT_EQ(UserData::getFirstPay(), std::nullopt) << c.what;
    }
}

TEST_F(UserDataTest, ActivityRecordHandsOnTheOneRideProgressAndTheFirstRechargeState) {
    UserData::load();
    // Loaded as well because UserData passes the one_ride progress on to this module, where it is
    // read back.
    OneRideData::load();
    UserData::setVstActivityData(R"({"one_ride": {"progress": "4"}, "first_pay": "x"})");
    EXPECT_EQ(OneRideData::getData().progress, 4);
    EXPECT_EQ(UserData::getFirstPay(), 0);  // not a state: none given
    UserData::setVstActivityData(R"({"first_pay": 2})");
    EXPECT_EQ(UserData::getFirstPay(), 2);
    // Called without an argument, it puts the state back to 0.
    UserData::setFirstPay();
    EXPECT_EQ(UserData::getFirstPay(), 0);
}

struct EntryCase {
    const char* what;
    // No value means that no activity record is set at all, as before the login.
    std::optional<std::string> activity;
    // 1 only when `first` is there and is an empty record or list. A missing `first`, one with an
    // entry or one of another kind gives 0.
    int protectFirst;
    // An empty text means there is no one_ride part; "{}" means there is one with nothing in it.
    std::string oneRide;
};

TEST_F(UserDataTest, EntriesAnswerFromTheActivityRecord) {
    const std::vector<EntryCase> cases = {
        {"before the login", std::nullopt, 0, ""},
        {"first is an empty record", R"({"protect": {"first": {}}, "one_ride": {"progress": 2}})", 1,
         R"({"progress":2})"},
        {"first is an empty list", R"({"protect": {"first": []}})", 1, ""},
        {"first has an entry", R"({"protect": {"first": {"3": 1}}})", 0, ""},
        {"protect without first", R"({"protect": {}, "one_ride": {}})", 0, "{}"},
        {"first not a record", R"({"protect": {"first": 1}})", 0, ""},
    };
    for (const auto& c : cases) {
        // A fresh start-up drops the record of the row before, which the "before the login" case
        // depends on.
        bootSystem();
        if (c.activity) UserData::setVstActivityData(*c.activity);
        EXPECT_EQ(host_.callEntry("isUserDataProtectFirstAPI"), c.protectFirst) << c.what;
        EXPECT_EQ(host_.callEntry("getUserDataOneRideAPI"), c.oneRide) << c.what;
        // Despite its name, the getter returns only the one_ride part as text, the same answer as
        // the entry.
        EXPECT_EQ(UserData::getVstActivityData(), c.oneRide) << c.what;
    }
}

struct TimeCase {
    int kind;
    std::string text;
    std::int64_t utc;  // the answer at UTC
};

TEST_F(UserDataTest, ConvertTimeReadsBothDateTextsInTheDeviceZone) {
    // Kind 1 needs six numeric parts between colons, and leading zeros do not matter. Kind 2 needs
    // exactly eight digits. Other kinds and unreadable texts give 0. For example, 13:04:05 lies 13
    // * 3600 + 4 * 60 + 5 = 47045 seconds after the midnight value 1400716800, giving 1400763845.
    const std::vector<TimeCase> cases = {
        {1, "2014:5:22:0:0:0", 1400716800},
        {1, "2014:05:22:13:04:05", 1400763845},
        {1, "2014:5:22:13:4:5:99:junk", 1400763845},  // parts past the sixth are ignored
        {1, "2014:13:1:0:0:0", 1420070400},           // month 13 rolls into the next year
        {1, "2014:5:22", 0},
        {1, "2014:5:22:0:0:", 0},
        {1, "2014:May:22:0:0:0", 0},
        {1, "1e300:1:1:0:0:0", 0},
        {2, "20140522", 1400716800},
        {2, "20160229", 1456704000},
        {2, "2014052", 0},
        {2, "2014-5-2", 0},
        {2, "201405220", 0},
        {3, "20140522", 0},
    };
    for (int offset : {0, 8 * 3600}) {
        host_.device().setUtcOffset(offset);
        for (const auto& c : cases) {
            // The text is local time, so a zone ahead of UTC reaches it earlier: at +8 hours
            // midnight is 1400716800 - 28800 = 1400688000. The 0 of a failed reading is an answer,
            // not a time, and is not shifted.
            const std::int64_t expected = c.utc == 0 ? 0 : c.utc - offset;
            EXPECT_EQ(UserData::convertTime(c.kind, c.text), expected) << c.kind << " " << c.text << " @" << offset;
        }
    }
}

TEST_F(UserDataTest, ShopRowIsTheFirstWithAllThreeCategories) {
    // Rows 2 and 3 are alike but for the Id, so only the order decides between them. Row 1 shares
    // the first two categories and must be passed over for its third.
    files.put("shop.dat",
              "shop\nId\tCategory1\tCategory2\tCategory3\n"
              "1\tinventory\tmaterial\t41\n2\tinventory\tmaterial\t6\n3\tinventory\tmaterial\t6\n");
    GameData::load();
    RowPtr row = UserData::getShopData("inventory", "material", 6);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->get("Id"), "2");
    EXPECT_EQ(UserData::getShopData("inventory", "gem", 6), nullptr);
}

TEST_F(UserDataTest, HostRecordsAndLookUpsPassThrough) {
    EXPECT_TRUE(UserData::getSystemRewardData().empty());
    host_.userDataHost().setJsonRecord("systemreward", R"({"1": 4, "2": "7", "3": "x"})");
    // Values are taken in key order and read as numbers where possible: "7" counts, while "x" is
    // dropped without failing the rest.
    EXPECT_EQ(UserData::getSystemRewardData(), (std::vector<std::int64_t>{4, 7}));
    UserData::setSystemRewardData({4, 7, 9});
    EXPECT_EQ(host_.userDataHost().getJsonRecord("systemreward"), "[4,7,9]");
    EXPECT_TRUE(UserData::getMarkData().is_null());
    UserData::setMarkData(json::decode(R"({"food": 2, "first_login": 1})"));
    // The record is written with its keys sorted, so first_login comes first although food was
    // given first.
    EXPECT_EQ(host_.userDataHost().getJsonRecord("mark"), R"({"first_login":1,"food":2})");
    EXPECT_EQ(UserData::getMarkData()["food"], 2);
    UserData::load();  // the system's own marks live in the module
    EXPECT_EQ(UserData::getDailyMarks().foodBought, 2);
    EXPECT_TRUE(UserData::getDailyMarks().firstLogin);
    host_.userDataHost().setJsonRecord("systemreward", "{broken");
    EXPECT_THROW(UserData::getSystemRewardData(), Error);

    EXPECT_EQ(UserData::getNewsData(), std::nullopt);
    host_.news().setNews(R"([{"t": 1}])");
    // The news is handed on as text and never rewritten: the space after the colon is still there.
    EXPECT_EQ(UserData::getNewsData(), R"([{"t": 1}])");
    host_.userDataHost().scriptExchangeCDKey("CODE1", "0|user.cash:10|4|k");
    EXPECT_EQ(UserData::getExchangeCDKey("CODE1"), "0|user.cash:10|4|k");
}

TEST_F(UserDataTest, ScreensReplaceTheirPartsDirectly) {
    UserData::load();
    UserData::setSevenDayOpenDays(json::decode(R"({"open_day": 6})"));
    EXPECT_EQ(UserData::getSevenDayOpenDays(), 6);
    UserData::setSevenDayOpenDays(json::decode(R"({"open_day": "soon"})"));
    // An unreadable day replaces the 6 with -1; the old value is not kept.
    EXPECT_EQ(UserData::getSevenDayOpenDays(), -1);
    UserData::setSixDayOpenDays(0);
    // Day 0 is stored as 7, the same rule as for period_day in the activity record.
    EXPECT_EQ(UserData::getSixDayOpenDays(), 7);
    // The secret-room screens write into the held record.
    UserData::setSecretData(Json::object());
    // This writes through the reference the getter returns. If it returned a copy, the next line
    // would not find the entry.
    UserData::getSecretData()["join_stat"] = json::decode(R"({"5": 1})");
    EXPECT_EQ(UserData::getSecretData()["join_stat"]["5"], 1);
}

}  // namespace
}  // namespace vestrano
