#pragma once
// The secret room's requests of the server module `room`. Opening a door, the paid refresh, a
// guard fight and a claim each have an in-flight key of their own, kept for the secret room's
// entry module, so none of them goes twice while one is on its way, from whichever screen.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vestrano/features/challenges/secret_room_rules.h"
#include "vestrano/runtime/command.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/user_data.h"

namespace vestrano::secret_room {

// Sends a command of the secret room outside a screen: one of its in-flight key at a time, kept
// for the entry module (the screens' own requests share it), freed when the reply comes; `done`
// runs with the outcome while the system is up. False when one is out already.
template <class Cmd>
bool postRoomCommand(Cmd cmd, std::function<void(const SettledOf<Cmd>&)> done) {
    const char* key = Cmd::kInfo.inFlightKey;
    if (!UiMan::markInFlight(kMgrModule, key)) return false;
    sendCommand(std::move(cmd), UiMan::systemRef(), [key, done = std::move(done)](const SettledOf<Cmd>& settled) {
        UiMan::clearInFlight(kMgrModule, key);
        done(settled);
    });
    return true;
}

// get: the room of one owner. One at a time, so a browse answered late cannot overtake another.
struct RoomReply {
    Json data;
    RoomRecord room;
};
class GetRoom : public Command<GetRoom, RoomReply> {
public:
    static constexpr CommandInfo kInfo{"get", "room", kMgrModule, "room.get"};
    explicit GetRoom(std::int64_t owner);
    [[nodiscard]] std::int64_t owner() const { return owner_; }
    [[nodiscard]] std::optional<RoomReply> read(const Json& data) const;
    void apply(const RoomReply&) const {}

private:
    std::int64_t owner_;
};

// open: a door of the player's own room. Refused before sending with no fights left.
class OpenRoom : public Command<OpenRoom, NoResult> {
public:
    static constexpr CommandInfo kInfo{"open", "room", kMgrModule, "room.open"};
    OpenRoom(std::int64_t doorId, std::int64_t fightsLeft);
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<NoResult> read(const Json&) const { return NoResult{}; }
    void apply(const NoResult&) const {}

private:
    std::int64_t fightsLeft_;
};

// refresh: new door qualities for gold. Refused before sending when the gold is short.
struct RefreshOutcome {
    std::optional<std::vector<Door>> doors;  // none when the reply has no doors
    std::int64_t gold = 0;                   // the signed change of the player's gold
};
class RefreshRoom : public Command<RefreshRoom, RefreshOutcome> {
public:
    static constexpr CommandInfo kInfo{"refresh", "room", kMgrModule, "room.refresh", false, true};
    explicit RefreshRoom(std::int64_t cost);
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<RefreshOutcome> read(const Json& data) const;
    void apply(const RefreshOutcome& outcome) const;

private:
    std::int64_t cost_;
};

// fresh_join_stat: the owners whose opened rooms the player has joined, into the secret-room store.
struct JoinStat {
    std::optional<Json> joinStat;  // none when the reply has none
};
class FreshJoinStat : public Command<FreshJoinStat, JoinStat> {
public:
    static constexpr CommandInfo kInfo{"fresh_join_stat", "room", kMgrModule, "room.fresh_join_stat", true};
    FreshJoinStat() = default;
    [[nodiscard]] std::optional<JoinStat> read(const Json& data) const;
    void apply(const JoinStat& stat) const;
};

// fight: a guard of an owner's opened room. Refused before sending with no fights left
// (E_STR_DUPLICATE_NO_CHALLENGE_TIMES) or food short of the fight's price (E_STR_VIP_PROMPT_INFO_5).
struct GuardFight {
    Json battle;    // the report; null without one
    std::int64_t food = 0;
    Json beStrong;  // the growth advice; null without one
    [[nodiscard]] bool won() const;
};
class FightRoom : public Command<FightRoom, GuardFight> {
public:
    static constexpr CommandInfo kInfo{"fight", "room", kMgrModule, "room.fight"};
    // `slot`: the door's slot, sent as its type; `fightsUsed`: today's fights so far.
    FightRoom(std::int64_t owner, std::int64_t guard, int slot, std::int64_t fightsUsed);
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<GuardFight> read(const Json& data) const;
    void apply(const GuardFight& fight) const;

private:
    std::int64_t fightsUsed_;
};

// get_reward: a fallen guard's reward.
struct GuardReward {
    std::optional<AwardList> awards;
    Json equips;  // equipment id to record; null without
};
class GetRoomReward : public Command<GetRoomReward, GuardReward> {
public:
    static constexpr CommandInfo kInfo{"get_reward", "room", kMgrModule, "room.get_reward"};
    // `type`: the opened room's type, handed back as the server gave it.
    GetRoomReward(std::int64_t owner, std::int64_t guard, const Json& type);
    [[nodiscard]] std::optional<GuardReward> read(const Json& data) const;
    void apply(const GuardReward& reward) const;
};

// get_join_list: who challenged which guard of an owner's room.
class GetJoinList : public Command<GetJoinList, std::vector<JoinEntry>> {
public:
    static constexpr CommandInfo kInfo{"get_join_list", "room", kMgrModule, "room.get_join_list"};
    explicit GetJoinList(std::int64_t owner);
    [[nodiscard]] std::optional<std::vector<JoinEntry>> read(const Json& data) const;
    void apply(const std::vector<JoinEntry>&) const {}
};

}  // namespace vestrano::secret_room
