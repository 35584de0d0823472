/*
 * Moves account data between the login, the host and the game, and turns awards into host calls or
 * display records. Records owned by the host are decoded from its text on a read and encoded on a
 * write, while the parts held here live in one module state that load() creates and destroy()
 * drops. The setters of held parts refuse a value that is not a record before they replace
 * anything, and the activity record also feeds the values derived from it. An award list is read
 * in full before its first triple is applied, so a bad entry leaves nothing half granted.
 */
#include "vestrano/state/user_data.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/device.h"
#include "host/entries.h"
#include "host/host.h"
#include "host/news.h"
#include "host/objects.h"
#include "host/user_data.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/state/gauntlet_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/command.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/gem.h"
#include "vestrano/state/material.h"
#include "vestrano/state/role_card.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {

namespace {

// The login parts the store keeps itself; null or none until their part arrives.
struct UserDataState {
    static constexpr const char* kModulePath = UserData::kModulePath;
    // The server's `time` value as it came, a moment in seconds and not a number of days, whatever
    // the accessors are called.
    std::optional<std::int64_t> serverTime;
    Json mark;
    Json activity;
    Json mercenary;
    Json secretRoom;
    // None means the part has not arrived; -1 means it arrived without a readable day. Callers of
    // the getter have to tell the two apart.
    std::optional<std::int64_t> sevenDayOpenDays;
    // Uses none and -1 in the same way, and does not hold 0, because the setter turns 0 into 7.
    std::optional<std::int64_t> sixDayOpenDays;
    std::optional<std::int64_t> sevenDayADFlag;
    // None only until the first set; a set without a state holds 0.
    std::optional<std::int64_t> firstPay;
};

// Reaches the single instance between load() and destroy(); the held parts are read and written
// through this reference.
UserDataState& state() { return ModuleState<UserDataState>::instance(); }

Json readRecord(const char* name) {
    const std::string text = host::userData().getJsonRecord(name);
    // An empty text means the host has no record, so it becomes null here and is not handed to the
    // decoder as if it were JSON.
    if (text.empty()) return Json();
    return json::decode(text);
}
void writeRecord(const char* name, const Json& record) { host::userData().setJsonRecord(name, json::encode(record)); }

// Login parts must be records; anything else is logged and the held part stays as it was.
bool isRecord(const Json& value, const char* part) {
    if (value.is_object()) return true;
    cclog(std::string("UserData error: ") + part + " is not a record, kept the held one");
    return false;
}

// A member that is present but null counts as absent, so the setters below pass over it without a
// log line.
bool has(const Json& record, const char* key) { return !field(record, key).is_null(); }

// ---- calendar ----
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 of a civil date; months and days out of range roll over.
std::int64_t daysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
    // Carries whole years out of the month before the month itself is reduced, since both lines
    // need the original value. Month 13 of 2024 becomes month 1 of 2025; month 0 gives
    // floorDiv(-1, 12) = -1 and becomes month 12 of the year before, where plain division would
    // give 0.
    y += floorDiv(m - 1, 12);
    m = m - 12 * floorDiv(m - 1, 12);
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the year's end.
    y -= m <= 2;
    // The calendar repeats after 400 years, which are 146097 days. Flooring keeps the year within
    // the cycle between 0 and 399 for negative years too.
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    // Days before the month in a year that starts in March: April has index 1 and gives (153 + 2)
    // / 5 = 31, the length of March.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The day is added last and unchecked, which is what lets January 32 roll into February 1. For
    // 1970-01-01 the year is 1969, the cycle 4, the year in it 369 and doy 306, so doe is 135080
    // and 584388 + 135080 - 719468 gives 0.
    return era * 146097 + doe - 719468 + (d - 1);
}

// Subtracting the device's offset turns local time into seconds since 1970 in UTC: with an offset
// of 3600, midnight of 1970-01-02 gives 86400 - 3600 = 82800. Hours, minutes and seconds are not
// range checked, so hour 25 lands on the next day.
std::int64_t localSeconds(std::int64_t y, std::int64_t mo, std::int64_t d, std::int64_t h, std::int64_t mi,
                          std::int64_t s) {
    return daysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s - host::device().utcOffsetSeconds();
}

// A date field: a number of sane size (a wild one would overflow the arithmetic).
std::optional<std::int64_t> datePart(std::string_view text) {
    auto n = toNumber(text);
    if (!n || std::fabs(*n) > 1.0e7) return std::nullopt;
    // The cast drops a fraction, so "5.9" counts as 5.
    return static_cast<std::int64_t>(*n);
}

// Stricter than datePart: a sign, a space or a point gives none. There is no overflow check, so it
// suits short texts only; convertDigitDate passes at most four characters.
std::optional<std::int64_t> digits(std::string_view text) {
    std::int64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

// Cuts the text at its colons and needs six readable parts; 0 stands for failure. With an offset
// of 0, "2024:1:2:3:4:5" is day 19724 plus 11045 seconds, which gives 1704164645.
std::int64_t convertColonDate(const std::string& text) {
    std::vector<std::int64_t> parts;
    std::size_t start = 0;
    while (parts.size() < 6) {
        const std::size_t colon = text.find(':', start);
        const std::string_view piece = std::string_view(text).substr(start, colon == std::string::npos ? std::string::npos
                                                                                                      : colon - start);
        // After a trailing colon `start` equals the text's size, which substr allows; the piece is
        // then empty.
        auto n = datePart(piece);
        if (!n) return 0;
        parts.push_back(*n);
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    // The loop also ends when the colons run out, so a shorter text such as "2024:1:2" is refused
    // here before the six parts are indexed.
    if (parts.size() < 6) return 0;
    return localSeconds(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
}

std::int64_t convertDigitDate(const std::string& text) {
    // The exact length makes the three fixed cuts below valid, so "2024101" gives 0 instead of a
    // shifted date.
    if (text.size() != 8) return 0;
    auto y = digits(std::string_view(text).substr(0, 4));
    auto m = digits(std::string_view(text).substr(4, 2));
    auto d = digits(std::string_view(text).substr(6, 2));
    if (!y || !m || !d) return 0;
    return localSeconds(*y, *m, *d, 0, 0, 0);
}

// The seven-day advert is still due only while it has not been shown and day one's fourth
// offer (the half-price sale) has not been bought.
std::int64_t sevenDayADFlagOf(const Json& sevenDay) {
    // Returns 1, no advert due, for a value that is not a record and for an `ads_poped` that is
    // anything but the number 0. A missing `ads_poped` therefore counts as already shown.
    if (!sevenDay.is_object() || jsonNumber(field(sevenDay, "ads_poped")) != 0.0) return 1;
    // Walks status, day 1, offer 4, buy. A step that is missing gives null, which the next line
    // reads as not bought, so the advert stays due.
    const Json& buy = field(entry(entry(field(sevenDay, "status"), 1), 4), "buy");
    return jsonNumber(buy) == 1.0 ? 1 : 0;
}

// ---- awards ----

// The display name and icon of the fixed currency-like awards.
struct FixedAward {
    const char* type;
    const char* id;
    // A key for getLocalString, resolved when an award is displayed and not stored as text.
    const char* nameKey;
    const char* icon;
};
// Matched on type and id together, because an id alone is not unique: "xp" stands under both
// "rank" and "user".
constexpr FixedAward kFixedAwards[] = {
    {"rank", "xp", "E_STR_ARENA_EXP_NAME", "uires/ui_3rd/icon/item/arena_exp_icon.png"},
    {"user", "cash", "E_STR_CASH", "uires/ui_3rd/icon/item/cash_icon.png"},
    {"user", "honor", "E_STR_HONOR", "uires/ui_3rd/icon/item/honor_icon.png"},
    {"user", "gold", "E_STR_GOLD", "uires/ui_3rd/icon/item/gold_icon.png"},
    {"user", "food", "E_STR_FOOD", "uires/ui_3rd/icon/item/food_icon.png"},
    {"user", "xp", "E_STR_USER_EXP", "uires/ui_3rd/icon/item/monarch_icon.png"},
    {"user", "soul", "E_STR_SOUL", "uires/ui_3rd/icon/item/hun.png"},
    {"user", "smelt_value", "E_STR_RONGLIAN_VALUE_DESC", "uires/ui_3rd/icon/item/smelt_value_icon.png"},
    {"user", "legionHonor", "LEIGON_MY_HONOR_DESC", "uires/ui_2nd/com/panel/army_war/gong_img.png"},
    {"user", "legionExp", "LEIGON_EXP_DESC", "uires/ui_2nd/com/panel/army_war/legionexp_img.png"},
    {"user", "legion_duplicate_score", "E_STR_LEGION_SCORE", "uires/ui_3rd/icon/item/item31.png"},
};

// Replaces the four display fields together and leaves type, id and count alone.
void takeLook(Award& award, std::string name, std::string icon, host::Color color, std::string frameUrl) {
    award.name = std::move(name);
    award.icon = std::move(icon);
    award.color = color;
    award.frameUrl = std::move(frameUrl);
}

// Expects type "material", "gem" or "card"; the last branch takes whatever is not one of the first
// two, so withLook has to filter the types first. An id that is not found leaves the award's
// default look.
void lookOfItem(Award& award, std::int64_t id) {
    if (award.type == "material") {
        if (auto m = Material::findById(id)) takeLook(award, m->getName(), m->getResource(), m->getNameColor(), m->getFrameUrl());
    } else if (award.type == "gem") {
        if (auto g = Gem::findById(id)) takeLook(award, g->getName(), g->getResource(), g->getNameColor(), g->getFrameUrl());
    } else if (auto c = RoleCard::findById(id)) {
        takeLook(award, c->getName(), c->getResource(RESOURCE_TYPE::ICON), c->getNameColor(), c->getFrameUrl());
    }
}

void lookOfEquip(Award& award, std::int64_t tableId) {
    const RowPtr row = Equip::getDataById(tableId);
    if (!row) return;
    // A row without a readable Quality is shown with the colour and frame of quality 0.
    const double quality = row->number("Quality").value_or(0);
    award.name = row->get("Name");
    // The table's Url is relative to the icon folder, unlike the icons of kFixedAwards, which are
    // full paths.
    award.icon = "uires/ui_3rd/icon/" + row->get("Url");
    award.color = Equip::getColorByQuality(quality);
    award.frameUrl = Equip::getFrameUrlByQuality(quality);
}

// Sets only name and icon, so colour and frame keep the defaults of Award. Without a matching pair
// the name and icon stay empty.
void lookOfFixed(Award& award) {
    for (const FixedAward& fixed : kFixedAwards) {
        if (award.type == fixed.type && award.id == fixed.id) {
            award.name = getLocalString(fixed.nameKey);
            award.icon = fixed.icon;
            return;
        }
    }
}

}  // namespace

void UserData::load() {
    // Created before the entries are registered, because both entries read this state when they
    // are called.
    ModuleState<UserDataState>::create();
    host::entries().add("getUserDataOneRideAPI", [](const Json&) { return Json(getUserDataOneRideAPI()); });
    host::entries().add("isUserDataProtectFirstAPI", [](const Json&) { return Json(isUserDataProtectFirstAPI()); });
}
void UserData::destroy() { ModuleState<UserDataState>::destroy(); }

void UserData::registerProcessor(const std::string& key, std::function<void(const std::string& jsonText)> processor) {
    host::userData().registerLoginUserProcessor(key, std::move(processor));
}
void UserData::registerDupProcessor(const std::string& key, std::function<void(const std::string& jsonText)> processor) {
    host::userData().registerDuplicateProcessor(key, std::move(processor));
}

// ---- the host's records ----
Json UserData::getSignInData() { return readRecord("signin"); }
void UserData::setSignInData(const Json& record) { writeRecord("signin", record); }
Json UserData::getLoginData() { return readRecord("login"); }
void UserData::setLoginData(const Json& record) { writeRecord("login", record); }
Json UserData::getChallengeTowerData() { return readRecord("tower"); }
void UserData::setChallengeTowerData(const Json& record) { writeRecord("tower", record); }
Json UserData::getMarkData() { return readRecord("mark"); }
void UserData::setMarkData(const Json& record) { writeRecord("mark", record); }
DailyMarks UserData::getDailyMarks() {
    // This local hides the namespace `host` inside the function, so host calls have to go through
    // getMarkData.
    const Json host = getMarkData();
    const Json& own = state().mark;
    return {intField(host, "food", 0), intField(own, "gold", 0), intField(host, "first_login", 0) == 1};
}
std::vector<std::int64_t> UserData::getSystemRewardData() {
    // Null when the host holds no list; it then fails the type test below and the result is empty.
    const Json list = readRecord("systemreward");
    std::vector<std::int64_t> ids;
    if (list.is_array() || list.is_object())
        for (std::size_t n = 1; n <= list.size(); ++n)
            if (auto id = wholeNumber(entry(list, n))) ids.push_back(*id);
    return ids;
}
void UserData::setSystemRewardData(const std::vector<std::int64_t>& ids) { writeRecord("systemreward", Json(ids)); }

// ---- the host's clocks ----
std::int64_t UserData::getServerTime() { return host::userData().getServerTime(); }
std::int64_t UserData::getCastleTime() { return host::userData().getCastleTime(); }
std::int64_t UserData::getFarmTime() { return host::userData().getFarmTime(); }
void UserData::setFarmTime(std::int64_t t) { host::userData().setFarmTime(t); }

// ---- login parts ----
void UserData::setOpenServerDays(const std::string& jsonText) {
    const Json value = json::decode(jsonText);
    if (!isRecord(value, "server_open_time")) return;
    // A record without a whole-number `time` clears the held time, whereas a value that is not a
    // record returned above and kept it.
    state().serverTime = wholeNumber(field(value, "time"));
}
std::optional<std::int64_t> UserData::getOpenServerDays() { return state().serverTime; }

void UserData::setVstMarkData(const std::string& jsonText) {
    Json value = json::decode(jsonText);
    if (!isRecord(value, "mark")) return;
    state().mark = std::move(value);
}
Json& UserData::getVstMarkData() { return state().mark; }

void UserData::setVstActivityData(const std::string& jsonText) {
    Json value = json::decode(jsonText);
    if (!isRecord(value, "activity")) return;
    UserDataState& s = state();
    // Stored first, so that the references taken below point into the held record and not into the
    // moved-from `value`.
    s.activity = std::move(value);
    const Json& activity = s.activity;
    // The derived values change only for members the new record has. After a second login without
    // `one_ride`, for example, the progress set by the first one remains.
    if (has(activity, "one_ride")) OneRideData::setProgress(field(field(activity, "one_ride"), "progress"));
    if (has(activity, "seven_day")) {
        const Json& sevenDay = field(activity, "seven_day");
        setSevenDayOpenDays(sevenDay);
        s.sevenDayADFlag = sevenDayADFlagOf(sevenDay);
    }
    if (has(activity, "six_day")) {
        const Json& sixDay = field(activity, "six_day");
        // An unreadable day goes in as -1 and stays -1; a `period_day` of 0 goes in as 0 and is
        // held as 7.
        setSixDayOpenDays(sixDay.is_object() ? wholeNumber(field(sixDay, "period_day")).value_or(-1) : -1);
    }
    // A member that is present but not a whole number arrives as none, which the setter holds as
    // 0.
    if (has(activity, "first_pay")) setFirstPay(wholeNumber(field(activity, "first_pay")));
}

std::string UserData::getVstActivityData() { return getUserDataOneRideAPI(); }

void UserData::saveMercenaryData(const std::string& jsonText) {
    Json value = json::decode(jsonText);
    if (!isRecord(value, "mercenary")) return;
    state().mercenary = std::move(value);
}
std::vector<std::int64_t> UserData::getMercenaryData() {
    std::vector<std::int64_t> out;
    // Null before the login, which fails the type test and gives an empty list. The loop takes the
    // values of an array or a record alike, and a repeated `rid` is listed twice.
    const Json& placed = field(state().mercenary, "my_role");
    if (placed.is_array() || placed.is_object())
        for (const Json& entry : placed)
            if (auto rid = wholeNumber(field(entry, "rid"))) out.push_back(*rid);
    return out;
}

void UserData::setSecretData(const Json& record) {
    if (!isRecord(record, "room")) return;
    state().secretRoom = record;
}
// Hands out the held record itself, so a write through the reference changes the state without
// passing the check in setSecretData.
Json& UserData::getSecretData() { return state().secretRoom; }

// A second login in one run delivers these parts again, so they set the values the facade
// holds instead of adding to them.
void UserData::setStatusData(const Json& status) {
    if (!isRecord(status, "status")) return;
    // Three cases: a whole number is set, a member that is present but unreadable is logged, and
    // an absent or null one is passed over. The last two leave the facade's value alone, and
    // `heart` below works the same way.
    if (auto score = wholeNumber(field(status, "legion_duplicate_score")))
        PlayerCoreData::setLegionDuplicateScore(*score);
    else if (has(status, "legion_duplicate_score"))
        cclog("UserData error: status legion_duplicate_score is not a number");
    if (auto heart = wholeNumber(field(status, "heart"))) PlayerCoreData::setHeart(*heart);
    else if (has(status, "heart")) cclog("UserData error: status heart is not a number");
}

void UserData::setInfoData(const Json& info) {
    if (!isRecord(info, "info")) return;
    if (auto headpic = wholeNumber(field(info, "headpic"))) PlayerCoreData::setPlayerHead(*headpic);
    else if (has(info, "headpic")) cclog("UserData error: info headpic is not a hero id");
}

void UserData::setInventoryData(const Json& inventory) {
    if (!isRecord(inventory, "inventory")) return;
    // The materials are keyed by their id as text, hence to_string.
    const Json& pills = field(field(inventory, "material"), std::to_string(PlayerCoreData::kPillMaterialId));
    // No pill entry means no news about pills, so the count stays as it is and is not reset to 0.
    if (pills.is_null()) return;
    // get<double>() below needs a number, so other values end the function here with a log line.
    if (!jsonNumber(pills)) return cclog("UserData error: inventory pill count is not a number");
    // Through the material, so the bag's pill cell is made (or kept in step) like any owned item's.
    if (const std::optional<Material> pill = Material::findById(PlayerCoreData::kPillMaterialId)) pill->setCount(clampedAmount(pills.get<double>()));
    else PlayerCoreData::setStrongDanCount(pills);
}

void UserData::setSevenDayOpenDays(const Json& sevenDay) {
    state().sevenDayOpenDays = sevenDay.is_object() ? wholeNumber(field(sevenDay, "open_day")).value_or(-1) : -1;
}
std::optional<std::int64_t> UserData::getSevenDayOpenDays() { return state().sevenDayOpenDays; }
// Only 0 is mapped; -1 for an unreadable day passes through unchanged.
void UserData::setSixDayOpenDays(std::int64_t day) { state().sixDayOpenDays = day == 0 ? 7 : day; }
std::optional<std::int64_t> UserData::getSixDayOpenDays() { return state().sixDayOpenDays; }
void UserData::setSevenDayADFlag(std::int64_t flag) { state().sevenDayADFlag = flag; }
std::optional<std::int64_t> UserData::getSevenDayADFlag() { return state().sevenDayADFlag; }
void UserData::setFirstPay(std::optional<std::int64_t> firstPay) { state().firstPay = firstPay.value_or(0); }
std::optional<std::int64_t> UserData::getFirstPay() { return state().firstPay; }

// ---- host look-ups ----
std::optional<std::string> UserData::getNewsData() {
    const host::NewsData* news = host::news().GetNewsData();
    if (news == nullptr) return std::nullopt;
    return news->getNewsJsonData();
}

std::string UserData::getExchangeCDKey(const std::string& code) { return host::userData().getExchangeCDKey(code); }

bool UserData::updateActPromptStatus() {
    static constexpr std::string_view kKeys[] = {"protection", "card", "pawn", "business"};
    const auto level = static_cast<double>(PlayerCoreData::getPlayerLevel());
    // An Error from reading the table is not caught here and goes on to the caller, unlike in
    // tableRowsOrNone.
    for (const RowPtr& row : GameData::instance().getArrayData("activities.dat")) {
        const std::string key = row->get("Key");
        if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys)) continue;
        // A row without an OpenLevel counts as level 0. The activity is asked about only once the
        // level suffices, and the first running one ends the scan.
        if (level >= row->number("OpenLevel").value_or(0) && seams::activityIsActive(key)) return true;
    }
    return false;
}

std::int64_t UserData::convertTime(int kind, const std::string& text) {
    if (kind == 1) return convertColonDate(text);
    if (kind == 2) return convertDigitDate(text);
    return 0;
}

RowPtr UserData::getShopData(const Json& category1, const Json& category2, const Json& category3) {
    // Converted once before the scan, since the columns are compared as text: the number 3 and the
    // text "3" pick the same row.
    const std::string c1 = textOf(category1), c2 = textOf(category2), c3 = textOf(category3);
    for (const RowPtr& row : GameData::instance().getArrayData("shop.dat"))
        if (row->get("Category1") == c1 && row->get("Category2") == c2 && row->get("Category3") == c3) return row;
    return nullptr;
}

// ---- awards ----
namespace {

// One triple, or none when it is not one.
std::optional<AwardRecord> awardOf(const Json& triple) {
    if (!triple.is_array() && !triple.is_object()) return std::nullopt;
    const Json& kind = entry(triple, 1);
    const Json& id = entry(triple, 2);
    const std::optional<std::int64_t> count = wholeNumber(entry(triple, 3));
    if (!kind.is_string() || !(id.is_string() || id.is_number()) || !count) return std::nullopt;
    // A numeric id becomes text, so ["material", 6, 2] and ["material", "6", 2] give equal
    // records, and the pill test in applyAwards needs to know only one form.
    return AwardRecord{kind.get<std::string>(), textOf(id), *count};
}

// The triple as the host reads it; an id of digits goes as the number it is.
Json tripleOf(const AwardRecord& award) {
    // At most 15 digits, so that stoll cannot overflow; a longer id stays text. The test for empty
    // is needed because find_first_not_of finds nothing in an empty text either, and stoll throws
    // on it.
    const bool digits = !award.id.empty() && award.id.size() < 16 &&
                        award.id.find_first_not_of("0123456789") == std::string::npos;
    Json id = digits ? Json(std::stoll(award.id)) : Json(award.id);
    return Json::array({award.kind, std::move(id), award.count});
}

// What a cost moves: the player's currencies by name.
struct CostCurrency {
    const char* kind;
    // Takes a signed amount, so one function serves both spending and refunds.
    void (*add)(std::int64_t);
};
constexpr CostCurrency kCostCurrencies[] = {
    {"cash", PlayerCoreData::addCashDelta},   {"gold", PlayerCoreData::addGoldDelta},
    {"food", PlayerCoreData::addFoodDelta},   {"honor", PlayerCoreData::addHonorDelta},
    {"soul", PlayerCoreData::addSoulValue},   {"score", PlayerCoreData::addScoreDelta},
    {"jade", PlayerCoreData::addJadeDelta},   {"coin", PlayerCoreData::addCoinValue},
};

}  // namespace

UserData::EquipRecords UserData::readEquipRecords(const Json& equip, std::string_view what) {
    EquipRecords out;
    if (equip.is_array()) {
        for (std::size_t n = 0; n < equip.size(); ++n) {
            const Json& record = equip[n];
            // The type is tested before the field is read, and the id must be above 0. List
            // records carry their own id, while in the map form below the key supplies it.
            const std::optional<std::int64_t> id = record.is_object() ? wholeNumber(field(record, "eid")) : std::nullopt;
            if (!id || *id <= 0) {
                cclog(std::string(what) + " '" + std::to_string(n + 1) + "' is not an equipment record; left out");
                continue;
            }
            // Keyed by the id's text, so both reply shapes end up as the same kind of map. If an
            // `eid` occurs twice, the later record replaces the earlier one and `ids` holds the
            // number twice.
            out.records[std::to_string(*id)] = record;
            out.ids.push_back(*id);
        }
        return out;
    }
    // Neither list nor map, null included: an empty result without a log line.
    if (!equip.is_object()) return out;
    for (auto it = equip.begin(); it != equip.end(); ++it) {
        const std::optional<std::int64_t> id = wholeNumberOfText(it.key());
        if (!id || *id <= 0 || !it.value().is_object()) {
            cclog(std::string(what) + " '" + it.key() + "' is not an equipment record; left out");
            continue;
        }
        out.records[it.key()] = it.value();
        out.ids.push_back(*id);
    }
    return out;
}

std::optional<AwardList> UserData::optionalAwards(ReplyFields& fields, const Json& data, std::string_view key) {
    // An absent list returns none without a note, while a present but bad one returns none and is
    // noted in `fields`. Callers can tell them apart only through `fields`.
    if (!fields.has(key)) return std::nullopt;
    std::optional<AwardList> awards = readAwards(field(data, key));
    if (!awards) fields.fail(key, "is not an award list");
    return awards;
}

std::optional<std::optional<AwardList>> UserData::awardsReader(const Json& list) {
    // The outer optional says whether the read worked, the inner one whether the field has a list.
    // Returning `awards` directly would wrap a failed read as a success holding none, which looks
    // like an absent field.
    std::optional<AwardList> awards = readAwards(list);
    if (!awards) return std::nullopt;
    return std::optional<AwardList>(std::move(*awards));
}

std::optional<AwardList> UserData::readAwards(const Json& list) {
    AwardList out;
    if (!list.is_array() && !list.is_object()) {
        cclog("UserData error: the award list is not a list, nothing applied");
        return std::nullopt;
    }
    // A record keyed "1".."n" is read in key order, like an array.
    for (std::size_t n = 1; n <= list.size(); ++n) {
        // Positions count from 1. A record with the keys "1" and "3" has size 2, so position 2 is
        // missing and the whole list is refused.
        std::optional<AwardRecord> award = awardOf(entry(list, n));
        if (!award) {
            cclog("UserData error: award " + std::to_string(n) + " is not an award triple, nothing applied");
            return std::nullopt;
        }
        out.push_back(std::move(*award));
    }
    // An empty list is a valid result, distinct from none; applyAwards then does nothing.
    return out;
}

void UserData::applyAwards(const AwardList& awards) {
    if (awards.empty()) return;
    Json triples = Json::array();
    for (const AwardRecord& award : awards) {
        // The host's 16-bit material counts cannot hold the pills, so the system counts them.
        if (award.kind == "material" && award.id == std::to_string(PlayerCoreData::kPillMaterialId))
            PlayerCoreData::addStrongDanDelta(Json(award.count));
        // Pill triples are sent on as well: ["material", "6", 3] adds 3 to the system's count and
        // still reaches the host as ["material", 6, 3].
        triples.push_back(tripleOf(award));
    }
    host::vxTools().ParseAwardJson(json::encode(triples));
}

void UserData::parseAwardJson(const std::string& jsonText) {
    Json list;
    // Only the decoding is inside the try, so an Error raised while the awards are applied reaches
    // the caller.
    try {
        list = json::decode(jsonText);
    } catch (const Error& e) {
        cclog(std::string("UserData error: the award list is not JSON, nothing applied: ") + e.what());
        return;
    }
    // readAwards has already logged why it gave none, so nothing more is reported here.
    if (std::optional<AwardList> awards = readAwards(list)) applyAwards(*awards);
}

std::optional<Cost> UserData::readCost(ReplyFields& fields) {
    // One of the two is enough to go on, so that a half-named cost is read below and its missing
    // field noted.
    if (!fields.has("cost_type") && !fields.has("cost_num")) return std::nullopt;
    // Braces evaluate from left to right, so a problem with `cost_type` is noted before one with
    // `cost_num`. A Cost comes back either way; check `fields` before applying it.
    Cost cost{fields.text("cost_type"), fields.whole("cost_num")};
    return cost;
}

void UserData::applyCost(const Cost& cost) {
    for (const CostCurrency& currency : kCostCurrencies) {
        // The amount is added with its sign, so a cash cost of -30 passes -30 to addCashDelta. The
        // return also skips the log line below.
        if (cost.kind == currency.kind) return currency.add(cost.amount);
    }
    cclog("UserData error: a cost in " + cost.kind + ", which the player does not hold; nothing taken");
}

void UserData::applyEquipRecords(const EquipRecords& equip, bool checkHero) {
    if (equip.ids.empty()) return;
    // The host receives an object keyed by id text, whichever shape the reply had.
    host::vxTools().ParseEquipsJson(json::encode(equip.records), checkHero);
}

std::string UserData::makeAwardStr(const Json& triple) {
    const Json& kind = entry(triple, 1);
    const Json& id = entry(triple, 2);
    const Json& count = entry(triple, 3);
    // Looser than awardOf: only a missing or null part is refused. ["user", "cash", 5] gives
    // "user.cash:5", which getAward can split again.
    if (kind.is_null() || id.is_null() || count.is_null()) {
        cclog("UserData error: not an award triple: " + textOf(triple));
        return {};
    }
    return textOf(kind) + "." + textOf(id) + ":" + textOf(count);
}

namespace {

// Name, icon, colour and frame of an award whose type, id and count are set.
Award withLook(Award award, const std::string& described) {
    // For these four types the id is a number to look up; for the others it is a word matched
    // against kFixedAwards. `described` serves the log line only.
    if (award.type == "material" || award.type == "gem" || award.type == "card" || award.type == "equip") {
        const std::optional<std::int64_t> id = wholeNumber(Json(award.id));
        if (!id) {
            cclog("UserData error: award id is not a number: " + described);
            // Type, id and count stay set, so the award can still be shown with the default look.
            return award;
        }
        if (award.type == "equip") lookOfEquip(award, *id);
        else lookOfItem(award, *id);
    } else {
        lookOfFixed(award);
    }
    return award;
}

}  // namespace

Award UserData::getAward(const std::string& text) {
    Award award;
    if (text.empty()) return award;
    const std::size_t dot = text.find('.');
    const std::size_t colon = text.find(':');
    // The first dot and the first colon decide, and the dot must come first: "a:b.c" is refused,
    // while a dot inside the count does no harm.
    if (dot == std::string::npos || colon == std::string::npos || colon < dot) {
        cclog("UserData error: not an award string: " + text);
        return award;
    }
    award.type = text.substr(0, dot);
    // In "material.38:2" the dot is at 8 and the colon at 11, so the id is the 11 - 8 - 1 = 2
    // characters from 9 on, "38".
    award.id = text.substr(dot + 1, colon - dot - 1);
    const std::optional<double> count = toNumber(std::string_view(text).substr(colon + 1));
    // An unreadable count must be set to none explicitly, because a new Award starts with a count
    // of 0.
    award.count = count ? std::optional<std::int64_t>(clampedAmount(*count)) : std::nullopt;
    return withLook(std::move(award), text);
}

// Copies the parts directly without building and splitting a string, so an id with a dot or colon
// in it stays whole.
Award UserData::getAward(const AwardRecord& record) {
    Award award;
    award.type = record.kind;
    award.id = record.id;
    award.count = record.count;
    return withLook(std::move(award), record.kind + "." + record.id);
}

// ---- entries ----
std::string UserData::getUserDataOneRideAPI() {
    const Json& oneRide = field(state().activity, "one_ride");
    // Encoding a missing record would give the text "null", so it is turned into an empty text
    // first.
    return oneRide.is_null() ? std::string() : json::encode(oneRide);
}

int UserData::isUserDataProtectFirstAPI() {
    const Json& first = field(field(state().activity, "protect"), "first");
    // Tested before empty(), so that a missing `first` gives 0 and is not mistaken for a record
    // without entries.
    if (!first.is_object() && !first.is_array()) return 0;
    return first.empty() ? 1 : 0;
}

}  // namespace vestrano
