/*
 * Trains a hero in a seat and clears a seat's wait for cash. Each command tests the player's state
 * in check(), parses the reply in read() and writes the stores in apply(). Training also records
 * the hero's old level and experience while reading, because apply() overwrites them and the gain
 * is worked out from the difference.
 */
#include "vestrano/features/heroes/training_commands.h"

#include <string>

#include "host/host.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/state/role.h"
#include "vestrano/features/heroes/hero_commands.h"

namespace vestrano {

namespace {

// The seat's new free time inside `train_seat`, which may leave it out.
std::optional<std::optional<std::int64_t>> seatTimer(const Json& seat) {
    if (!seat.is_object()) return std::nullopt;
    const Json& timer = field(seat, "timer");
    // The nested optional keeps two cases apart: an empty inner value means the seat came without
    // a timer, which is valid, while an outer nullopt means the field could not be read.
    if (timer.is_null()) return std::optional<std::int64_t>();
    const std::optional<std::int64_t> value = wholeNumber(timer);
    if (!value) return std::nullopt;
    return value;
}

}  // namespace

TrainHero::TrainHero(std::int64_t heroId, int seat)
    : Command(Json{{"rid", heroId}, {"pos", seat}}), heroId_(heroId), seat_(seat) {}

std::optional<Refusal> TrainHero::check() const {
    const std::optional<Role> hero = Role::findById(heroId_);
    if (!hero) return Refusal{};
    const std::int64_t level = hero->getLevel(), player = PlayerCoreData::getPlayerLevel();
    // Equal and higher levels get different messages: with the player at 20, a hero at 20 gets the
    // first and one at 21 the second.
    if (level == player) return refusal("E_STR_ALL_ROLE_EXP_THAN_USER_EXP");
    if (level > player) return refusal("E_STR_ALL_ROLE_EXP_THAN_USER_EXP_1");
    return std::nullopt;
}

std::optional<Trained> TrainHero::read(const Json& data) const {
    ReplyFields fields(data);
    Trained trained;
    trained.xp = fields.optionalWhole("xp");
    trained.level = fields.optionalWhole("level");
    trained.seatFree = fields.read<std::optional<std::int64_t>>("train_seat", seatTimer, std::nullopt);
    if (const std::optional<Role> hero = Role::findById(heroId_)) {
        // If `xp` comes as 500 and the hero had 380, gain() gives 120. For a hero no longer owned
        // both old values stay 0.
        trained.expBefore = hero->getExp();
        trained.levelBefore = hero->getLevel();
    }
    return fields.done(std::move(trained));
}

void TrainHero::apply(const Trained& trained) const {
    if (const std::optional<Role> hero = Role::findById(heroId_)) writeHeroProgress(*hero, trained.level, trained.xp);
    else cclog("train: hero " + std::to_string(heroId_) + " is no longer owned; its experience is not written");
    // The seat is updated even when the hero is gone, as its wait does not depend on the hero.
    if (trained.seatFree) PlayerCoreData::setTrainingData(seat_, "time", *trained.seatFree);
}

ClearSeat::ClearSeat(int seat, std::int64_t cost) : Command(Json{{"pos", seat}}), seat_(seat), cost_(cost) {}

std::optional<Refusal> ClearSeat::check() const {
    // Cash equal to the cost passes.
    if (PlayerCoreData::getCashValue() < cost_) return refusal("E_STR_PAWNSHOP_NOT_ENOUGH_CASH");
    return std::nullopt;
}

std::optional<std::int64_t> ClearSeat::read(const Json& data) const {
    ReplyFields fields(data);
    const std::int64_t cash = fields.whole("cash", 0);
    return fields.done(cash);
}

void ClearSeat::apply(const std::int64_t& cash) const {
    PlayerCoreData::addCashDelta(cash);
    // The wait is ended locally by writing 0; no time is read from the reply.
    PlayerCoreData::setTrainingData(seat_, "time", 0);
}

}  // namespace vestrano
