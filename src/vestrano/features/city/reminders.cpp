/*
 * Each row's Type picks a function from one table, and that function works out a moment in server
 * seconds from the player's current state, or none. Registering cancels everything first and then
 * walks the rows, so running it again replaces the reminders instead of adding to them. The
 * moments are not followed afterwards: when the state changes, they stay as they were until the
 * next registration.
 */
#include "vestrano/features/city/reminders.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "host/host.h"
#include "host/notifications.h"
#include "host/player.h"
#include "vestrano/state/campaign_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/calendar.h"

namespace vestrano {

namespace {

constexpr double kHour = 3600;
constexpr double kDay = 86400;
// Free food is handed out at these hours; the idle reward stops growing after this long.
constexpr double kFreeFoodNoon = 12;
constexpr double kFreeFoodEvening = 18;
constexpr double kIdleCap = 8 * kHour;

double now() { return static_cast<double>(UserData::getServerTime()); }
// Counts from midnight: today(12) is 43200 seconds after it.
double today(double hour) { return static_cast<double>(Time::beginningOfToday()) + hour * kHour; }

// Reminders of a feature come only to players above its open level.
bool above(double openLevel) { return static_cast<double>(PlayerCoreData::getPlayerLevel()) > openLevel; }

// The moment the city's food store is full; none for a level without a positive hourly yield.
std::optional<double> harvestFood() {
    RowPtr level = GameData::instance().getMapData("level.dat").find(std::to_string(PlayerCoreData::getPlayerLevel()));
    auto max = level ? level->number("FoodMax") : std::nullopt;
    auto perHour = level ? level->number("FoodPerHour") : std::nullopt;
    if (!max || !perHour || *perHour <= 0) return std::nullopt;
    // A FoodMax of 1200 at 300 an hour is 4 hours, so the store is full 14400 seconds after the
    // farm time.
    return static_cast<double>(UserData::getFarmTime()) + *max / *perHour * kHour;
}

// The earliest unlocked training seat to come free.
std::optional<double> trainingCenter() {
    if (!above(getGlobalIntegerValue("TrainingOpenLevel"))) return std::nullopt;
    std::optional<double> earliest;
    for (const TrainingSeat& seat : PlayerCoreData::getTrainingData()) {
        const auto time = static_cast<double>(seat.time.value_or(0));
        // A seat without a time counts as 0 and is passed over. The first usable seat is compared
        // with itself, so times of 500 and 300 give 300.
        if (seat.level > -1 && time > 0) earliest = std::min(earliest.value_or(time), time);
    }
    return earliest;
}

std::optional<double> freeSolicit() {
    if (!above(getGlobalIntegerValue("GetGodRoleOpenLevel"))) return std::nullopt;
    const host::SelfObject* self = host::player().getSelfObject();
    // Without a player object there is no recruit time to read.
    if (self == nullptr) return std::nullopt;
    const double freeAt = static_cast<double>(self->GetTavernCashFree());
    // A recruit that is free already gets no reminder.
    if (freeAt > now()) return freeAt;
    return std::nullopt;
}

std::optional<double> rank() {
    if (!above(getGlobalIntegerValue("RankOpenLevel"))) return std::nullopt;
    const double reward = today(getGlobalIntegerValue("UpdateRankRewardTime", 20));
    // With the reward at 20:00, a call at 19:00 gives today and one at 20:00 or later gives
    // tomorrow.
    return reward > now() ? reward : reward + kDay;
}

std::optional<double> hung() {
    if (DuplicateData::getProgress() < 1) return std::nullopt;
    const auto start = static_cast<double>(DuplicateData::getHungStartTime());
    // A start of 0 gives no reminder, nor does a cap already reached: a start at 10:00 counts
    // until 18:00.
    if (start > 0 && start + kIdleCap > now()) return start + kIdleCap;
    return std::nullopt;
}

std::optional<double> harvestGrain() {
    RowPtr row = GameData::instance().getMapData("activities.dat").find("harvestgrain");
    // A missing row or OpenLevel is read as 0.
    if (!above(row ? row->number("OpenLevel").value_or(0) : 0)) return std::nullopt;
    // Noon must be tested before evening: 10:00 gives 12:00, 13:00 gives 18:00, and 19:00 gives
    // 12:00 tomorrow.
    if (now() < today(kFreeFoodNoon)) return today(kFreeFoodNoon);
    if (now() < today(kFreeFoodEvening)) return today(kFreeFoodEvening);
    return today(kFreeFoodNoon) + kDay;
}

// The keys must equal the Type texts exactly, down to case and the space in "Training Center";
// another Type gets no reminder.
const std::map<std::string, std::function<std::optional<double>()>, std::less<>>& kinds() {
    static const std::map<std::string, std::function<std::optional<double>()>, std::less<>> table = {
        {"HarvestFood", harvestFood}, {"Training Center", trainingCenter}, {"FreeSolicit", freeSolicit},
        {"Rank", rank},               {"Hung", hung},                      {"Harvestgrain", harvestGrain},
    };
    return table;
}

}  // namespace

std::optional<double> notificationTime(const Row& row) {
    auto kind = kinds().find(row.get("Type"));
    if (kind == kinds().end()) return std::nullopt;
    auto time = kind->second();
    if (time && *time > 0) return time;
    return std::nullopt;
}

void registerAllNotifications() {
    // This comes before the loop, so a row that has no time now also loses its earlier reminder.
    host::notifications().cancelAllNotifications();
    for (const RowPtr& row : GameData::instance().getArrayData("local/builtpush.dat")) {
        auto id = row->whole("Id");
        if (!id) {
            cclog("notification row without an Id, skipped");
            continue;
        }
        if (auto time = notificationTime(*row))
            host::notifications().registerNotification(*id, "", row->get("Content"), *time);
    }
}

}  // namespace vestrano
