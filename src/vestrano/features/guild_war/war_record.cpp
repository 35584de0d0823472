/*
 * Turns the server's guild war replies into the war record and answers questions about it.
 * setWarData and setEnemyWarData pass the raw reply through the tolerant readers, which put
 * defaults in place of missing or malformed parts, and store the result in the one LegionWarData
 * instance. The guild lookups compare that record with the player's own guild from LegionData.
 * Whether the war is open depends on the server clock and open stamp alone, not on the record.
 */
#include "vestrano/features/guild_war/war_record.h"

#include <string_view>

#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/calendar.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/guild_data.h"
#include "vestrano/state/user_data.h"

namespace vestrano {

namespace {

constexpr std::int64_t kDay = 86400;
// The game day turns over at 05:00, not at midnight.
constexpr std::int64_t kGameDayStart = 5 * 3600;

LegionWarData& state() { return ModuleState<LegionWarData>::instance(); }

// Falls back both when the key is absent and when its value cannot be read as a whole number.
std::int64_t wholeOr(const Json& object, std::string_view key, std::int64_t fallback) {
    return wholeNumber(field(object, key)).value_or(fallback);
}

// The slots of one city: a list (or a record keyed "1".."3") of guard entries in slot order;
// anything but a record in a slot leaves it empty.
GuardSlots readSlots(const Json& list) {
    GuardSlots slots;
    for (int j = 0; j < kGuardSlots; ++j) {
        // Entries are asked for by number from 1, while the slots count from 0. Entries past the
        // third are never read.
        const Json& g = entry(list, static_cast<std::size_t>(j + 1));
        if (!g.is_object()) continue;
        slots[j] = WarGuard{wholeOr(g, "uid", 0), textOf(field(g, "name")), wholeOr(g, "state", 0) == 1};
    }
    return slots;
}

}  // namespace

// Keeps the kind of the id: a number goes out as a number and the key "40" as text, so the server
// gets an enemy's key back as it wrote it.
Json warGuildIdJson(const WarGuildId& id) {
    if (const auto* n = std::get_if<std::int64_t>(&id)) return Json(*n);
    return Json(std::get<std::string>(id));
}

void LegionWarData::load() { ModuleState<LegionWarData>::create(); }

WarRecord& LegionWarData::getWarData() { return state().record; }

CityMap LegionWarData::readCityMap(const Json& value, const char* what) {
    CityMap cities;
    if (!value.is_object()) {
        // Null or an empty value simply means no cities and is passed over in silence; other
        // values of the wrong kind are logged.
        if (!value.is_null() && !isEmptyValue(value)) cclog(std::string("legion war: ") + what + " is not a city map; read as none");
        return cities;
    }
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::optional<std::int64_t> n = wholeNumberOfText(it.key());
        // The number must also print back to the same key, so "01" is skipped instead of standing
        // for city 1. No two keys can therefore fill the same city.
        if (!n || *n < 1 || *n > kCityCount || std::to_string(*n) != it.key()) {
            cclog(std::string("legion war: ") + what + " city '" + it.key() + "' skipped");
            continue;
        }
        cities[static_cast<int>(*n)] = readSlots(it.value());
    }
    return cities;
}

WarReport LegionWarData::readReport(const Json& value) {
    WarReport report;
    if (!value.is_object()) return report;
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::optional<std::int64_t> id = wholeNumberOfText(it.key());
        if (!id || !it.value().is_object()) {
            cclog("legion war: report entry '" + it.key() + "' skipped");
            continue;
        }
        const Json& g = it.value();
        report[*id] = WarGuildReport{it.key(), textOf(field(g, "name")), wholeOr(g, "guarder", 0), wholeOr(g, "fight_times", 0)};
    }
    return report;
}

WarMyInfo LegionWarData::readMyInfo(const Json& value) {
    const Json& awards = field(value, "awards");
    return WarMyInfo{wholeOr(value, "fight_count", 0), wholeOr(value, "spy_count", 0), wholeOr(awards, "gold", 0),
                     wholeOr(awards, "legion_honor", 0)};
}

// Replaces everything it reads, so a field missing from the reply resets to its default instead of
// keeping the old value. The enemy's cities are left alone, as they come with the other reply.
void LegionWarData::setWarData(const Json& data) {
    WarRecord& r = state().record;
    const Json& progress = field(data, "progress");
    r.progress = progress.is_string() ? progress.get<std::string>() : WarStage::UNDEFINED;
    r.leftTime = wholeOr(data, "left_time", 0);
    r.position = wholeOr(data, "position", -1);
    r.myCityId = wholeOr(data, "in_city", 0);
    r.myCity = readCityMap(field(data, "my_city"), "my_city");
    r.myInfo = readMyInfo(field(data, "my_info"));
    r.warInfo = readReport(field(data, "report"));
    r.hasWarData = true;
}

void LegionWarData::setEnemyWarData(const Json& data) {
    WarRecord& r = state().record;
    // Set even when the reply holds no cities: the optional then contains an empty map, which
    // differs from never having asked.
    r.enemyCity = readCityMap(field(data, "enemy_city"), "enemy_city");
    r.warInfo = readReport(field(data, "report"));
    r.myInfo = readMyInfo(field(data, "my_info"));
}

// A server opened at 10:00 on day D starts its first game day at 05:00 on D, so the war opens at
// 05:00 on D+3. One opened at 03:00 still belongs to the game day before, so the war opens at
// 05:00 on D+2.
LegionWarData::Opening LegionWarData::isFuncOpen() {
    const std::int64_t now = UserData::getServerTime();
    std::int64_t opened = now;
    if (const std::optional<std::int64_t> stamp = UserData::getOpenServerDays()) opened = *stamp;
    else cclog("legion war: the login gave no server_open_time; the server counts as opened now");
    std::int64_t start = Time::beginningOfOneDay(opened) + kGameDayStart;
    if (opened < start) start -= kDay;
    const std::int64_t opensAt = start + (kOpenOnGameDay - 1) * kDay;
    if (now >= opensAt) return {true, 0};
    // Rounds up to whole days: one second left gives (1 + 86399) / 86400 = 1, so a closed war
    // never reports 0 days.
    return {false, (opensAt - now + kDay - 1) / kDay};
}

bool LegionWarData::isCanRegister() {
    // A reply without a position stores -1, which fails this test.
    const std::int64_t post = state().record.position;
    return post >= 1 && post <= 3;
}

std::int64_t LegionWarData::getLegionMemberNum() { return wholeOr(LegionData::getData(), "num", 0); }

std::int64_t LegionWarData::ownGuildId() { return wholeOr(LegionData::getData(), "id", -1); }

std::optional<std::string> LegionWarData::enemyGuildKey() {
    const std::int64_t own = ownGuildId();
    for (const auto& [id, line] : state().record.warInfo)
        if (id != own) return line.key;
    return std::nullopt;
}

// The pointer leads into the stored report, which the next war or enemy reply replaces; use it at
// once and do not keep it. The same holds for enemyReport.
const WarGuildReport* LegionWarData::ownReport() {
    const WarReport& report = state().record.warInfo;
    const auto it = report.find(ownGuildId());
    return it == report.end() ? nullptr : &it->second;
}

const WarGuildReport* LegionWarData::enemyReport() {
    const std::int64_t own = ownGuildId();
    for (const auto& [id, line] : state().record.warInfo)
        if (id != own) return &line;
    return nullptr;
}

}  // namespace vestrano
