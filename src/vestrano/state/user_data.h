#pragma once
// The account-level data of the login and of play: the host's JSON records and clocks, and
// the login parts the system keeps itself (server opening time, its own daily marks, the
// activity record with the values derived from it, the mercenary and secret-room records).
// Also the hand-over of login-data processors to the host, the date-text conversion, the shop
// row lookup, the one-ride and protect entries the host and the battle report call, and the
// awards: applying award lists and turning award strings into display records.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "vestrano/state/game_data.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

// How every screen shows one award: what it is (type and id as the award string wrote them),
// how many, and its name, icon, colour and frame.
struct Award {
    std::string type;
    std::string id;
    // None when the string's count is not a number.
    std::optional<std::int64_t> count = 0;
    std::string name;
    std::string icon;
    host::Color color = COLOR_TYPE::WHITE;
    std::string frameUrl = "uires/ui_3rd/common/bg/frame_orange.png";
    // Never changed by getAward: every record is white.
    std::string_view quality = AWARD_QUALITY::WHITE;
};

class ReplyFields;

// The day's marks: food bought today (the host's `food`), gold bought today (the system's own
// `gold`) and whether this is the account's first login of the game (the host's `first_login` 1).
struct DailyMarks {
    std::int64_t foodBought = 0;
    std::int64_t goldBought = 0;
    bool firstLogin = false;
};

// One award as a server gives it: the triple [kind, id, count].
struct AwardRecord {
    std::string kind;  // "user", "material", "gem", "card", "equip", "rank" ...
    std::string id;    // as written: "cash", "6"
    std::int64_t count = 0;
    bool operator==(const AwardRecord&) const = default;
};
using AwardList = std::vector<AwardRecord>;

// What a purchase took: the currency ("gold", "cash" ...) and the signed amount the server
// moved it by (negative: spent).
struct Cost {
    std::string kind;
    std::int64_t amount = 0;
};

class UserData {
public:
    static constexpr const char* kModulePath = "vestrano/data/user_data";
    // Reloaded at every start-up: every login part it holds is dropped until the next login.
    // Registers the entries getUserDataOneRideAPI and isUserDataProtectFirstAPI.
    static void load();
    static void destroy();

    // Hands the pair to the host, which calls `processor` with that key's JSON text when the
    // login data arrives.
    static void registerProcessor(const std::string& key, std::function<void(const std::string& jsonText)> processor);
    static void registerDupProcessor(const std::string& key, std::function<void(const std::string& jsonText)> processor);

    // ---- the host's records: decoded on every read (null when the host's text is empty,
    // raises on text that is not JSON), encoded on every write ----
    static Json getSignInData();
    static void setSignInData(const Json& record);
    static Json getLoginData();
    static void setLoginData(const Json& record);
    static Json getChallengeTowerData();
    static void setChallengeTowerData(const Json& record);
    // The host's own daily marks: `food`, `first_login`.
    static Json getMarkData();
    // What both mark records say, read: 0 and false for what they lack.
    static DailyMarks getDailyMarks();
    static void setMarkData(const Json& record);
    // The ids of the notices whose awards were claimed, in the order claimed (the host's
    // "systemreward" list; an entry that is not a whole number is left out). None when the host
    // has none; a text that is not JSON raises.
    static std::vector<std::int64_t> getSystemRewardData();
    static void setSystemRewardData(const std::vector<std::int64_t>& ids);

    // ---- the host's clocks ----
    static std::int64_t getServerTime();
    static std::int64_t getCastleTime();
    static std::int64_t getFarmTime();
    static void setFarmTime(std::int64_t t);

    // ---- login parts held here (none until their part arrives) ----
    // Login text with `time`, the server's opening time in seconds; none without one.
    static void setOpenServerDays(const std::string& jsonText);
    static std::optional<std::int64_t> getOpenServerDays();
    // The system's own daily marks (`gold`, `lucky_value`), apart from the host's copy. The
    // getter gives the held record itself (null before the login); callers change fields and
    // store the whole record back with setVstMarkData.
    static void setVstMarkData(const std::string& jsonText);
    static Json& getVstMarkData();
    // The activity record; sets the one-ride progress, the seven-day and six-day days, the
    // seven-day advert flag and the first-recharge state from it.
    static void setVstActivityData(const std::string& jsonText);
    // JSON text of the activity record's `one_ride`, or "" without one.
    static std::string getVstActivityData();
    // Mercenary record: `my_role`, the player's heroes placed as mercenaries (each with `rid`).
    static void saveMercenaryData(const std::string& jsonText);
    // The hero ids of `my_role` (entries without a whole-number `rid` left out).
    static std::vector<std::int64_t> getMercenaryData();
    // The secret-room record; the secret-room screens write its `join_stat` in place.
    static void setSecretData(const Json& record);
    static Json& getSecretData();
    // Login `status`: sets the guild-dungeon score and the heart, each only when present.
    static void setStatusData(const Json& status);
    // Login `info`: sets the head icons from `headpic`, when present.
    static void setInfoData(const Json& info);
    // Login `inventory`: sets the pill count from `material` entry "6", when present.
    static void setInventoryData(const Json& inventory);

    // `open_day` of a seven-day record; -1 when it is not a number or the value is not a record.
    static void setSevenDayOpenDays(const Json& sevenDay);
    static std::optional<std::int64_t> getSevenDayOpenDays();
    // A day 0 is held as 7.
    static void setSixDayOpenDays(std::int64_t day);
    static std::optional<std::int64_t> getSixDayOpenDays();
    // 0: the seven-day event's day-one sale advert is still to be shown; 1: not.
    static void setSevenDayADFlag(std::int64_t flag);
    static std::optional<std::int64_t> getSevenDayADFlag();
    // 0 none, 1 paid, 2 reward taken; no state given holds 0.
    static void setFirstPay(std::optional<std::int64_t> state = std::nullopt);
    static std::optional<std::int64_t> getFirstPay();

    // ---- host look-ups ----
    // The news JSON text, or none when the host has no news.
    static std::optional<std::string> getNewsData();
    // "" or "status|reward|id|key"; the code is a secret and is never logged.
    static std::string getExchangeCDKey(const std::string& code);

    // Seconds of a date text in the device's zone: kind 1 "year:month:day:hour:minute:second",
    // kind 2 "yyyymmdd" (local midnight). A malformed text or another kind gives 0.
    static std::int64_t convertTime(int kind, const std::string& text);

    // The first shop.dat row whose Category1..3 equal the three values as texts, or none.
    static RowPtr getShopData(const Json& category1, const Json& category2, const Json& category3);

    // ---- awards: [kind, id, count] triples, "kind.id:count" strings and display records ----
    // An award list of a reply: an array, or a record keyed "1".."n", of triples (each an
    // array or a record keyed "1".."3") with a text kind, an id that is a text or a number and
    // a whole-number count. The list is one grant: none (logged) when any entry is not such a
    // triple, so a list applies whole or not at all.
    static std::optional<AwardList> readAwards(const Json& list);
    // A reply's award list that it may leave out (none then): present, it must be an award
    // list, else `fields` notes it "is not an award list".
    static std::optional<AwardList> optionalAwards(ReplyFields& fields, const Json& data, std::string_view key = "awards");
    // readAwards as a reader of ReplyFields::read, for a field whose absence is none.
    static std::optional<std::optional<AwardList>> awardsReader(const Json& list);
    // Applies an award list: its pill triples (material 6) add to the pill count the system
    // keeps, then the whole list, pills included, goes to the host, which applies every
    // triple (callers never add the amounts again).
    static void applyAwards(const AwardList& awards);
    // A reply's equipment records, as a map (equipment id text to record) or a list of records
    // that carry their id as `eid`: each kept with its id, in the reply's order; an entry
    // without a positive id or that is not a record is left out with a log line
    // "<what> '<key>' is not an equipment record; left out". Anything else holds none.
    struct EquipRecords {
        Json records = Json::object();
        std::vector<std::int64_t> ids;
    };
    static EquipRecords readEquipRecords(const Json& equip, std::string_view what);
    // The text form of readAwards then applyAwards: a text that is not JSON, or not an award
    // list, is logged and nothing is applied.
    static void parseAwardJson(const std::string& jsonText);
    // The cost a reply names in its `cost_type` (a text) and `cost_num` (a whole number);
    // none when it has neither. Only one of them, or one of the wrong kind, is a field that
    // cannot be read (`fields` notes it).
    static std::optional<Cost> readCost(ReplyFields& fields);
    // Moves the named currency by the amount; a currency the player does not hold is logged
    // and changes nothing.
    static void applyCost(const Cost& cost);
    // Hands new equipment records to the host's store (none: nothing is sent); `checkHero` is
    // passed on as it is. Every reply that brings equipment applies it through here.
    static void applyEquipRecords(const EquipRecords& equip, bool checkHero = true);
    // "kind.id:count", numbers written without a fraction; the empty text (logged) for a value
    // that is not a triple.
    static std::string makeAwardStr(const Json& triple);
    // The display record of an award string; the defaults for the empty text and (logged)
    // for a text without a dot before a colon.
    static Award getAward(const std::string& text);
    // The display record of one award.
    static Award getAward(const AwardRecord& award);

    // Whether one of the activities "protection", "card", "pawn" and "business" is open to the
    // player's level (activities.dat OpenLevel) and running.
    static bool updateActPromptStatus();

    // ---- entries ----
    // JSON text of the activity record's `one_ride`, or "" without an activity record or one_ride.
    static std::string getUserDataOneRideAPI();
    // 1 when the activity record's `protect.first` is empty, 0 when it has an entry, and 0
    // without an activity record, `protect` or a `first` record.
    static int isUserDataProtectFirstAPI();
};

}  // namespace vestrano
