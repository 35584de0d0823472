/*
 * Works out the gauntlet's figures from a server reply, the game tables and the player's VIP
 * level. Nothing is kept between calls: each function looks its rows up again, so the resets left
 * follow the level the player has at that moment. Stages are found in two ways, by place in the
 * table for the row and the food cost, and by the Id column for the chest items.
 */
#include "vestrano/features/challenges/gauntlet_rules.h"

#include <cstdlib>
#include <utility>

#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/command.h"
#include "vestrano/runtime/json.h"
#include "vestrano/state/player_core_data.h"

namespace vestrano::gauntlet {

namespace {

constexpr const char* kImageDir = "uires/ui_3rd/common/image/";
constexpr const char* kChestDir = "uires/ui_3rd/common/function/daily_task/";

struct SoldierLook {
    const char* icon;
    const char* image;
};
// By soldier type 1 to 5: shield, pike, cavalry, counsellor, the women's troop.
constexpr std::array<SoldierLook, 5> kSoldiers = {{
    {"dao_icon.png", "dao.png"},
    {"qiang_icon.png", "qiang.png"},
    {"qibing_icon.png", "qibing.png"},
    {"mou_icon.png", "mou.png"},
    {"hong_icon.png", "hong.png"},
}};

// `last_reward`: stages to item numbers; an empty list or record is no entry.
std::optional<std::map<std::string, std::int64_t>> lastRewardOf(const Json& value) {
    std::map<std::string, std::int64_t> out;
    if (isEmptyValue(value)) return out;
    if (!value.is_object()) return std::nullopt;
    for (auto it = value.begin(); it != value.end(); ++it) {
        // One bad entry is logged and dropped while the others are kept, so it does not cost the
        // whole run.
        if (const std::optional<std::int64_t> item = wholeNumber(it.value())) out[it.key()] = *item;
        else cclog("one ride: last_reward of stage " + it.key() + " is not an item number: " + json::encode(it.value()));
    }
    return out;
}

// A column of the player's VIP row as a whole number; 0 without a row or a number.
std::int64_t vipNumber(const char* column) {
    const RowPtr row = GameData::instance().findRow("vip.dat", std::to_string(PlayerCoreData::getPlayerVIP()));
    return row ? row->whole(column).value_or(0) : 0;
}

RowPtr monsterRow(const std::string& id) { return GameData::instance().findRow("monsters.dat", id); }

}  // namespace

std::optional<Run> readRun(const Json& data) {
    ReplyFields f(data);
    Run run;
    run.teamId = f.whole("team_id", 0);
    run.progress = f.whole("progress", 0);
    run.fightForce = f.whole("fight_force", 0);
    run.num = f.whole("num", 0);
    run.freeTimes = f.whole("free_times", 0);
    run.foodTimes = f.whole("food_times", 0);
    run.lastReward = f.read<std::map<std::string, std::int64_t>>("last_reward", lastRewardOf, {});
    return f.done(std::move(run));
}

std::int64_t stageCount() { return static_cast<std::int64_t>(GameData::instance().getArrayData(kStages).size()); }

std::int64_t nextStage(std::int64_t progress) {
    // With seven rows, progress 3 gives stage 4 and progress 7 stays at 7 instead of 8. The outer
    // max keeps the result at 1 or more when progress is negative or the table is empty.
    return std::max<std::int64_t>(1, std::min(addSaturated(progress, 1), stageCount()));
}

RowPtr stageRow(std::int64_t stage) {
    const Rows& rows = GameData::instance().getArrayData(kStages);
    // The range is tested before the cast below, because stage 0 would turn into a huge unsigned
    // index.
    if (stage < 1 || stage > static_cast<std::int64_t>(rows.size())) return nullptr;
    return rows[static_cast<std::size_t>(stage - 1)];
}

std::int64_t foodCost(std::int64_t stage) {
    const RowPtr row = stageRow(stage);
    if (!row) return 0;
    const std::int64_t count = UserData::getAward(row->get("Award0")).count.value_or(0);
    // A count of -10 and one of 10 both cost 10. negSaturated covers the lowest 64-bit value,
    // whose plain negation would overflow.
    return count < 0 ? negSaturated(count) : count;
}

std::array<std::string, 3> chestItems(std::int64_t stage) {
    std::array<std::string, 3> items;
    RowPtr row;
    // There is no break, so the last row with a matching Id wins; enemyOf below stops at the first
    // one.
    for (const RowPtr& r : GameData::instance().getArrayData(kStages))
        if (r->number("Id") == std::optional<double>(static_cast<double>(stage))) row = r;
    if (!row) return items;
    // Index 0 reads Award1, since Award0 holds the stage's food cost.
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = row->get("Award" + std::to_string(i + 1));
    return items;
}

bool isChestStage(std::int64_t stage) {
    for (const std::int64_t s : kChestStages)
        if (s == stage) return true;
    return false;
}

std::string chestImage(std::int64_t chestStage, bool open) {
    // Stage 2 box1/box2, stage 5 box5/box6, stage 7 box9/box10.
    const int closed = chestStage == 2 ? 1 : chestStage == 5 ? 5 : 9;
    return std::string(kChestDir) + "box" + std::to_string(open ? closed + 1 : closed) + ".png";
}

Enemy enemyOf(std::int64_t teamId) {
    Enemy enemy;
    RowPtr row;
    for (const RowPtr& r : GameData::instance().getArrayData(kFormations))
        if (r->number("Id") == std::optional<double>(static_cast<double>(teamId))) {
            row = r;
            break;
        }
    if (!row) {
        cclog("one ride: onerideformation.dat has no formation " + std::to_string(teamId) + ": no enemy shown");
        return enemy;
    }
    std::string missing;
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::string id = row->get("Pos" + std::to_string(slot));
        if (id.empty()) continue;
        // A monster whose row has no whole number in Soldier gets type 0, the same value as an
        // empty slot, and is not logged.
        if (const RowPtr monster = monsterRow(id)) enemy.team[static_cast<std::size_t>(slot)] = static_cast<int>(monster->whole("Soldier").value_or(0));
        else missing += " " + id;
    }
    const std::string boss = row->get("Boss");
    // The boss id is kept even when monsters.dat has no row for it; only the type then stays
    // empty.
    if (const std::optional<std::int64_t> bossId = wholeNumberOfText(boss)) enemy.boss = *bossId;
    if (const RowPtr monster = boss.empty() ? nullptr : monsterRow(boss)) enemy.bossType = static_cast<int>(monster->whole("Soldier").value_or(0));
    else missing += " " + (boss.empty() ? std::string("(no boss)") : boss);
    if (!missing.empty())
        cclog("one ride: formation " + std::to_string(teamId) + " names monsters monsters.dat lacks:" + missing);
    return enemy;
}

std::string soldierIcon(int type) {
    // Types count from 1 and the array from 0, so type 3 reads entry 2; the range test keeps the
    // index inside the five entries.
    return type >= 1 && type <= 5 ? std::string(kImageDir) + kSoldiers[static_cast<std::size_t>(type - 1)].icon : std::string();
}
std::string soldierImage(int type) {
    return type >= 1 && type <= 5 ? std::string(kImageDir) + kSoldiers[static_cast<std::size_t>(type - 1)].image : std::string();
}

// The result can fall below zero: 2 allowed and 3 used gives -1. Callers therefore compare with
// zero by order, not by equality.
std::int64_t freeResetsLeft(std::int64_t freeTimes) { return subSaturated(vipNumber("OneRideFree"), freeTimes); }
std::int64_t paidResetsLeft(std::int64_t foodTimes) { return subSaturated(vipNumber("OneRideCash"), foodTimes); }

std::optional<std::int64_t> resetPrice(std::int64_t foodTimes) {
    // A negative count of used resets is priced like 0, the first paid reset.
    return PlayerCoreData::getBuyCostByKeyAndTimes("CashOneRide", std::max<std::int64_t>(foodTimes, 0));
}

std::optional<std::string> chestAward(const AwardList& awards) {
    std::optional<std::string> out;
    // Later matches overwrite earlier ones. A last match of kind gem, id 12 and count 3 gives
    // "gem.12:3", a text the screen hands to UserData::getAward.
    for (const AwardRecord& a : awards)
        if (a.kind == "material" || a.kind == "gem") out = a.kind + "." + a.id + ":" + std::to_string(a.count);
    return out;
}

}  // namespace vestrano::gauntlet
