#pragma once
// The fortune god's requests of the server module `activity`: the record, a collect and the
// treasure box's claim. The record lives in GetGoldData, so a collect or a claim answered after
// its screen closed still lands in it.
#include <cstdint>
#include <optional>

#include "vestrano/features/events/fortune_god_rules.h"
#include "vestrano/runtime/command.h"

namespace vestrano::fortune_god {

// get_fortune_god: the record, stored whole in GetGoldData.
struct RecordReply {
    Json data;
};
class GetFortuneGod : public Command<GetFortuneGod, RecordReply> {
public:
    static constexpr CommandInfo kInfo{"get_fortune_god", "activity", kScreenModule, "fortune_god.get"};
    GetFortuneGod() = default;
    [[nodiscard]] std::optional<RecordReply> read(const Json& data) const;
    void apply(const RecordReply& reply) const;
};

// receive_fortune_god: a collect; the gold gained and the record's new values.
struct Collect {
    std::int64_t gold = 0;
    Record record;
};
class ReceiveFortuneGod : public Command<ReceiveFortuneGod, Collect> {
public:
    static constexpr CommandInfo kInfo{"receive_fortune_god", "activity", kScreenModule, "fortune_god.collect", false, true};
    ReceiveFortuneGod() = default;
    [[nodiscard]] std::optional<Collect> read(const Json& data) const;
    void apply(const Collect& collect) const;
};

// receive_treasure_box: the box's gold; the box and its count start again from 0.
struct BoxClaim {
    std::int64_t gold = 0;
};
class ReceiveTreasureBox : public Command<ReceiveTreasureBox, BoxClaim> {
public:
    static constexpr CommandInfo kInfo{"receive_treasure_box", "activity", kBoxModule, "fortune_god.box", false, true};
    ReceiveTreasureBox() = default;
    [[nodiscard]] std::optional<BoxClaim> read(const Json& data) const;
    void apply(const BoxClaim& claim) const;
};

}  // namespace vestrano::fortune_god
