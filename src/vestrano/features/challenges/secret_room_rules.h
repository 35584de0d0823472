#pragma once
// The secret room apart from its screens: the room record the server sends for one owner (the
// own room with its doors, or an opened room with its guards), the doors of room.dat, the guard
// states, the time left of an opened room, the fights of the day and their food, and the
// challenge record.
//
// Every player owns a room with several doors; a door's quality is the number of players its
// opened room takes. An opened room holds up to three guards for a limited time: each player who
// comes in challenges one, and each guard that falls gives its reward, once, to every player of
// the room who has challenged. The server decides all of it; the client asks and draws.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "vestrano/runtime/value.h"
#include "vestrano/state/game_data.h"

namespace vestrano::secret_room {

inline constexpr const char* kMgrModule = "vestrano/panel/activity/secret_room/secret_room_mgr";
inline constexpr const char* kMainModule = "vestrano/panel/activity/secret_room/secret_room_main_panel";
inline constexpr const char* kDetailsModule = "vestrano/panel/activity/secret_room/secret_room_details_panel";
inline constexpr const char* kChallengeModule = "vestrano/panel/activity/secret_room/secret_room_challenge_panel";
inline constexpr const char* kResultModule = "vestrano/panel/activity/secret_room/secret_room_result_panel";
inline constexpr const char* kRuleModule = "vestrano/panel/activity/secret_room/secret_room_rule_panel";
inline constexpr const char* kFriendlyModule = "vestrano/panel/activity/secret_room/secret_room_add_friendly_panel";
inline constexpr const char* kRooms = "room.dat";
inline constexpr int kGuards = 3;
inline constexpr const char* kPictureDir = "uires/ui_3rd/common/function/secret_room/";

// The codes of `get` with texts of their own.
inline constexpr int kRoomGone = 110;
inline constexpr int kChallenged = 120;
inline constexpr int kRoomFull = 121;
// The text key of a code of its own; empty for another.
[[nodiscard]] std::string codeTextKey(double code);

// A door of the own room.
struct Door {
    std::int64_t id = 0;
    std::int64_t quality = 0;
    bool operator==(const Door&) const = default;
};
struct OwnRoom {
    std::vector<Door> doors;  // in the reply's key order
    std::int64_t refreshTime = 0;
    std::int64_t fightCount = 0;
    bool inLegion = false;
};
struct OpenedRoom {
    std::map<std::int64_t, std::int64_t> joiner;  // challenger uid to the guard challenged
    std::map<int, std::int64_t> gardStat;         // guard to its state (2: its door destroyed)
    std::map<int, std::int64_t> gotStat;          // guard to the asker's claim (1: claimed)
    std::int64_t lv = 0;
    std::int64_t closeTime = 0;
    Json type;                                    // handed back as it came
    std::optional<std::int64_t> doorId;           // none when it is no whole number
    std::int64_t fightCount = 0;
};
// The record of one owner: the own room (`my_room`), else an opened room (`open_room`), else
// neither. Entries that cannot be read are logged and left out; the rest is read.
struct RoomRecord {
    std::optional<OwnRoom> own;
    std::optional<OpenedRoom> opened;
};
RoomRecord readRoom(const Json& data);

// A whole number from a number or a numeric text; none for anything else.
std::optional<std::int64_t> wholeId(const Json& value);
// The slot of a door: the last decimal digit of its id.
[[nodiscard]] inline int slotOf(std::int64_t doorId) { return static_cast<int>(((doorId % 10) + 10) % 10); }
// The room.dat row of a door; nullptr (logged) without one.
RowPtr doorRow(std::int64_t doorId);
// room_quality_<slot>_<quality>.png and secret_room_bg_<slot>.jpg.
[[nodiscard]] std::string doorImage(int slot, std::int64_t quality);
[[nodiscard]] std::string roomBackground(int slot);

// What a door promises: the award's name and count, and, for a quality above 1, "-" and the
// count times the quality.
std::string doorRewardText(const std::string& newReward, std::int64_t quality);

// ---- the day's fights ----
// FightRoomNum of the player's VIP level less the fights used.
std::int64_t fightsLeft(std::int64_t fightsUsed);
// The food of the next fight: buy.dat FoodFightRoom by fights used, the last price repeating;
// 0 without a price.
std::int64_t fightFood(std::int64_t fightsUsed);
// RoomFreshGoldCost of the player's level; 0 without it.
std::int64_t refreshCost();

// ---- the guards ----
enum class GuardView {
    Hidden,      // no such guard in this room, or above its lv
    Open,        // no challenger: the player may challenge it
    OnceOnly,    // no challenger, but the player has challenged another guard already
    Destroyed,   // its challenger lost
    Eliminated,  // its challenger won; the player, not of the room, sees its reward
    Claimable,   // its challenger won; the player of the room has not claimed it
    Claimed,     // its challenger won; the player of the room has claimed it
};
GuardView guardView(const OpenedRoom& room, int guard, std::int64_t me);

// Seconds left of an opened room at `now`.
[[nodiscard]] inline std::int64_t secondsLeft(const OpenedRoom& room, std::int64_t now) { return room.closeTime - now; }

// ---- the challenge record ----
struct JoinEntry {
    std::int64_t headpic = 0;
    std::string name;
    std::int64_t lv = 0;
    std::int64_t fightForce = 0;
    bool won = false;
    std::optional<std::int64_t> confId;
};
// The entries of `list_info` in the reader's key order; an entry that is not a record is left
// out (logged).
std::vector<JoinEntry> readJoinList(const Json& listInfo);

// The owners of a join list, as numbers in the reader's key order; keys that are no uid are left
// out (logged). An empty list in any form gives none.
std::vector<std::int64_t> joinedOwners(const Json& joinStat);

}  // namespace vestrano::secret_room
