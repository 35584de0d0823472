/*
 * Turns the server's JSON about secret rooms into plain records and derives from them, and from
 * the game tables, what the screens show. The readers are lenient: a bad field falls back to a
 * default and a bad entry is skipped, mostly with a log line, so one broken value does not cost
 * the whole reply. readRoom builds the record that guardView later judges for one guard and one
 * player, and readJoinList builds the rows of the challenge record. Nothing here keeps state; the
 * player's level and VIP level are read anew at each call.
 */
#include "vestrano/features/challenges/secret_room_rules.h"

#include <algorithm>
#include <climits>

#include "vestrano/runtime/amounts.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/state/vip_profile.h"

namespace vestrano::secret_room {

namespace {

void note(const std::string& what) { cclog("secret room: " + what); }

// A null value takes the fallback silently, while a value that is present but no whole number
// takes it with a log line.
std::int64_t wholeOr(const Json& object, std::string_view key, std::int64_t fallback, const char* what) {
    const Json& v = field(object, key);
    if (v.is_null()) return fallback;
    const std::optional<std::int64_t> n = wholeId(v);
    if (!n) note(std::string(what) + " '" + textOf(v) + "' is no whole number");
    return n.value_or(fallback);
}

// A map of guard numbers 1..3 (as texts) to whole numbers; other entries are left out.
std::map<int, std::int64_t> guardMap(const Json& value, const char* what) {
    std::map<int, std::int64_t> out;
    if (!value.is_object()) {
        if (!isEmptyValue(value)) note(std::string(what) + " is not a record");
        return out;
    }
    for (const auto& [key, v] : value.items()) {
        const std::optional<std::int64_t> guard = wholeNumberOfText(key);
        const std::optional<std::int64_t> n = wholeId(v);
        // The test for a missing guard comes first, as *guard may not be read without a value.
        // With kGuards at 3, "2": 1 is stored as out[2] = 1, while "0", "4" or "x" is logged and
        // skipped.
        if (!guard || *guard < 1 || *guard > kGuards || !n) {
            note(std::string(what) + " entry '" + key + "' left out");
            continue;
        }
        out[static_cast<int>(*guard)] = *n;
    }
    return out;
}

}  // namespace

// The code is compared as a double, so 110.0 finds its text and 110.5 gets the empty key.
std::string codeTextKey(double code) {
    if (code == kRoomGone) return "E_STR_SECRET_ROOM_ALREADY_DISAPPEAR_DESC";
    if (code == kChallenged) return "E_STR_SECRET_ROOM_CHALLENGED_DESC";
    if (code == kRoomFull) return "E_STR_SECRET_ROOM_PEOPLE_FULL_DESC";
    return "";
}

std::optional<std::int64_t> wholeId(const Json& value) { return wholeNumber(value); }

RoomRecord readRoom(const Json& data) {
    RoomRecord r;
    const Json& my = field(data, "my_room");
    // The own room wins: when my_room is present the function returns from this block, and
    // open_room is not looked at even if the reply holds both.
    if (!my.is_null()) {
        OwnRoom own;
        const Json& doors = field(my, "door");
        if (doors.is_object()) {
            for (const auto& [key, q] : doors.items()) {
                const std::optional<std::int64_t> id = wholeNumberOfText(key);
                const std::optional<std::int64_t> quality = wholeId(q);
                if (!id || !quality) {
                    note("door '" + key + "' left out: its id or quality is no whole number");
                    continue;
                }
                own.doors.push_back({*id, *quality});
            }
        } else if (!isEmptyValue(doors)) {
            note("the room's doors are not a record");
        }
        own.refreshTime = wholeOr(my, "refresh_time", 0, "refresh_time");
        own.fightCount = wholeOr(my, "fight_count", 0, "fight_count");
        // Read from the top of the reply, not from my_room as the two fields above are. Any whole
        // number but 0 counts as being in a legion.
        own.inLegion = wholeOr(data, "in_legion", 0, "in_legion") != 0;
        r.own = std::move(own);
        return r;
    }
    const Json& open = field(data, "open_room");
    if (open.is_null()) return r;
    OpenedRoom room;
    const Json& joiner = field(open, "joiner");
    if (joiner.is_object()) {
        for (const auto& [key, g] : joiner.items()) {
            const std::optional<std::int64_t> uid = wholeNumberOfText(key);
            const std::optional<std::int64_t> guard = wholeId(g);
            if (!uid || !guard) {
                note("joiner '" + key + "' left out");
                continue;
            }
            room.joiner[*uid] = *guard;
        }
    } else if (!isEmptyValue(joiner)) {
        note("joiner is not a record");
    }
    room.gardStat = guardMap(field(open, "gard_stat"), "gard_stat");
    // The asker's own data (got_stat, door_id and fight_count) lies beside open_room in the reply,
    // while the data shared by the room lies inside it.
    room.gotStat = guardMap(field(data, "got_stat"), "got_stat");
    room.lv = wholeOr(open, "lv", 0, "lv");
    room.closeTime = wholeOr(open, "close_time", 0, "close_time");
    room.type = field(open, "type");
    const Json& door = field(data, "door_id");
    room.doorId = wholeId(door);
    if (!room.doorId) note("door_id '" + textOf(door) + "' is no door id");
    room.fightCount = wholeOr(data, "fight_count", 0, "fight_count");
    r.opened = std::move(room);
    return r;
}

RowPtr doorRow(std::int64_t doorId) {
    RowPtr row = GameData::instance().findRow(kRooms, std::to_string(doorId));
    if (!row) note("room.dat has no door " + std::to_string(doorId));
    return row;
}

std::string doorImage(int slot, std::int64_t quality) {
    return std::string(kPictureDir) + "room_quality_" + std::to_string(slot) + "_" + std::to_string(quality) + ".png";
}
std::string roomBackground(int slot) { return std::string(kPictureDir) + "secret_room_bg_" + std::to_string(slot) + ".jpg"; }

std::string doorRewardText(const std::string& newReward, std::int64_t quality) {
    const Award award = UserData::getAward(newReward);
    const std::int64_t count = award.count.value_or(0);
    std::string text = award.name + std::to_string(count);
    std::int64_t most = 0;
    // A signed overflow would be undefined behaviour, so the product is checked and capped. A
    // count of 50 at quality 3 reads as the name followed by "50-150"; at quality 1 it ends with
    // "50".
    if (__builtin_mul_overflow(count, quality, &most)) most = INT64_MAX;
    if (quality > 1) text += "-" + std::to_string(most);
    return text;
}

std::int64_t fightsLeft(std::int64_t fightsUsed) {
    const auto allowed = clampedAmount(loadVipProfileInt(PlayerCoreData::getPlayerVIP(), "FightRoomNum"));
    return subSaturated(allowed, fightsUsed);
}

std::int64_t fightFood(std::int64_t fightsUsed) {
    // A negative number of used fights is priced as 0 used.
    return PlayerCoreData::getBuyCostByKeyAndTimes("FoodFightRoom", std::max<std::int64_t>(fightsUsed, 0)).value_or(0);
}

std::int64_t refreshCost() {
    const RowPtr row = GameData::instance().findRow("level.dat", std::to_string(PlayerCoreData::getPlayerLevel()));
    if (!row) {
        note("level.dat has no row of the player's level");
        return 0;
    }
    // A cost that is no whole number gives 0 without a log line, unlike the missing row above.
    return wholeNumberOfText(row->get("RoomFreshGoldCost")).value_or(0);
}

// The order of the checks decides the result. Take lv 3, gardStat {1: 1, 2: 2}, joiner {7: 1, 8:
// 2} and gotStat {1: 0}. Player 7 sees guard 1 as Claimable, guard 2 as Destroyed, and guard 3 as
// Hidden because it has no state. Player 9, who has not joined, sees guard 1 as Eliminated. A
// player counts as joined whichever guard they challenged, so player 8 may claim guard 1 too.
GuardView guardView(const OpenedRoom& room, int guard, std::int64_t me) {
    const auto stat = room.gardStat.find(guard);
    if (stat == room.gardStat.end() || guard > room.lv) return GuardView::Hidden;
    const bool joined = room.joiner.count(me) > 0;
    const bool challenged = std::any_of(room.joiner.begin(), room.joiner.end(), [guard](const auto& j) { return j.second == guard; });
    if (!challenged) return joined ? GuardView::OnceOnly : GuardView::Open;
    if (stat->second == 2) return GuardView::Destroyed;
    if (!joined) return GuardView::Eliminated;
    const auto got = room.gotStat.find(guard);
    // Only a stored 0 makes the reward claimable; a guard with no entry in gotStat is shown as
    // claimed.
    return got != room.gotStat.end() && got->second == 0 ? GuardView::Claimable : GuardView::Claimed;
}

std::vector<JoinEntry> readJoinList(const Json& listInfo) {
    std::vector<JoinEntry> out;
    // Objects and arrays are both read, since items() walks either one, giving the indexes of an
    // array as keys.
    if (!listInfo.is_object() && !listInfo.is_array()) {
        if (!listInfo.is_null()) note("list_info is not a list");
        return out;
    }
    for (const auto& [key, e] : listInfo.items()) {
        if (!e.is_object()) {
            note("record entry '" + key + "' is not a record; left out");
            continue;
        }
        JoinEntry j;
        j.headpic = wholeOr(e, "headpic", 0, "headpic");
        j.name = strField(e, "name");
        j.lv = wholeOr(e, "lv", 0, "lv");
        j.fightForce = wholeOr(e, "fight_force", 0, "fight_force");
        // Only 1 is a win; a missing or unreadable stat falls back to 0 and so counts as a loss.
        j.won = wholeOr(e, "stat", 0, "stat") == 1;
        j.confId = wholeId(field(e, "conf_id"));
        out.push_back(std::move(j));
    }
    return out;
}

std::vector<std::int64_t> joinedOwners(const Json& joinStat) {
    std::vector<std::int64_t> out;
    // The uids are the keys and their values are ignored, so an array, which has no such keys,
    // gives no owners.
    if (!joinStat.is_object()) return out;
    for (const auto& [key, v] : joinStat.items()) {
        (void)v;
        if (const std::optional<std::int64_t> uid = wholeNumberOfText(key)) out.push_back(*uid);
        else note("joined owner '" + key + "' is no uid; left out");
    }
    return out;
}

}  // namespace vestrano::secret_room
