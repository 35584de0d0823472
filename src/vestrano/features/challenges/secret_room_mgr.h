#pragma once
// The secret room's ways in: the activity hall's entry and the defeat screen's return (the
// player's own room, or the room the player opened), a guild message's room button (that
// owner's opened room) and the currency frame's button (the joined rooms, browsed in turn).
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "vestrano/features/challenges/secret_room_rules.h"

namespace vestrano {

class SecretRoomMgr {
public:
    static constexpr const char* kModulePath = secret_room::kMgrModule;
    static void load();
    static SecretRoomMgr& instance();

    // Below the open level a red prompt; else the player's own room, or the opened one.
    static void enter();
    // The room of `uid` (none: the player's own). Codes 110, 120 and 121 show their white
    // prompts, another refusal its own text; only a success calls back, with the record and
    // the uid asked for, while the system is up.
    using RoomCallback = std::function<void(const Json& data, const secret_room::RoomRecord& room, std::int64_t uid)>;
    static void sendMainRequest(std::optional<std::int64_t> uid, RoomCallback callback);
    // The join list afresh, then the first joined room with the whole list to browse.
    static void sendGetJoinListRequest();
};

}  // namespace vestrano
