#pragma once
// The commands of the training seats (vestrano/runtime/command.h): a hero trained in a free seat, and a
// cooling seat cleared with cash.
#include <cstdint>
#include <optional>

#include "vestrano/runtime/command.h"
#include "vestrano/state/player_core_data.h"

namespace vestrano {

// What a training gave: the hero's new experience and level and the seat's new free time, each
// written only when the reply carries it; and the hero as the reply found it.
struct Trained {
    std::optional<std::int64_t> xp;
    std::optional<std::int64_t> level;
    std::optional<std::int64_t> seatFree;
    std::int64_t expBefore = 0;
    std::int64_t levelBefore = 0;
    // The experience the seat gave (none without a new total).
    [[nodiscard]] std::int64_t gain() const { return xp ? *xp - expBefore : 0; }
};

// train of role: hero `heroId` trains in seat `seat`. Only a hero below the player's level
// trains; one no longer owned is not sent, silently.
class TrainHero : public Command<TrainHero, Trained> {
public:
    static constexpr CommandInfo kInfo{"train", "role", PlayerCoreData::kModulePath, "role.train"};
    TrainHero(std::int64_t heroId, int seat);
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<Trained> read(const Json& data) const;
    void apply(const Trained& trained) const;
    [[nodiscard]] std::int64_t heroId() const { return heroId_; }

private:
    std::int64_t heroId_;
    int seat_;
};

// clear_seat of role: the seat's wait ends for cash. `cost` is what the screen asked the player
// to pay (the server decides what it takes): too little cash is refused before sending.
class ClearSeat : public Command<ClearSeat, std::int64_t> {
public:
    static constexpr CommandInfo kInfo{"clear_seat", "role", PlayerCoreData::kModulePath, "role.clear_seat", false, true};
    ClearSeat(int seat, std::int64_t cost);
    [[nodiscard]] std::optional<Refusal> check() const;
    // The cash change (negative); 0 when the reply leaves it out.
    [[nodiscard]] std::optional<std::int64_t> read(const Json& data) const;
    void apply(const std::int64_t& cash) const;

private:
    int seat_;
    std::int64_t cost_;
};

}  // namespace vestrano
