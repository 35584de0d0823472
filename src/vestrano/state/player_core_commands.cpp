/*
 * Builds the requests that change the player's own values and turns their replies into changes of
 * PlayerCoreData and UserData. Constructors put their arguments into the request and, where apply
 * needs them later, into a member; read collects the reply into a small result, and apply writes
 * that result.
 */
#include "vestrano/state/player_core_commands.h"

#include <utility>

#include "host/host.h"
#include "host/texts.h"
#include "vestrano/state/game_data.h"

namespace vestrano {

namespace {

AwardList awardsOf(ReplyFields& fields) { return fields.read<AwardList>("awards", UserData::readAwards, {}); }

}  // namespace

// ---- set_headpic ----
SetHeadPic::SetHeadPic(std::int64_t heroId) : Command(Json{{"id", heroId}}), heroId_(heroId) {}

void SetHeadPic::apply(const NoResult&) const { PlayerCoreData::setPlayerHead(heroId_); }

// ---- set_name ----
SetPlayerName::SetPlayerName(std::string name) : Command(Json{{"name", name}}), name_(std::move(name)) {}

// The first failing rule decides. The length is the host's count, not name_.size(), which counts
// bytes; 7 passes and 8 is refused.
std::optional<Refusal> SetPlayerName::check() const {
    if (name_.empty()) return refusal("E_STR_NAME_EMPTY");
    if (host::texts().getNameLen(name_) > kMaxNameLen) return refusal("E_STR_NAME_TOO_LENG");
    if (name_.find('*') != std::string::npos) return refusal("E_STR_SET_NAME_INVALID_TYPE");
    return std::nullopt;
}

std::optional<NameAnswer> SetPlayerName::read(const Json& data) const {
    ReplyFields fields(data);
    NameAnswer answer{fields.whole("succ"), fields.whole("cash", 0)};
    return fields.done(answer);
}

void SetPlayerName::apply(const NameAnswer& answer) const {
    // A refused name leaves cash and name alone. The cash is a signed change: -100 takes 100.
    if (answer.succ != 0) return;
    PlayerCoreData::addCashDelta(answer.cash);
    PlayerCoreData::setPlayerName(name_);
}

// ---- harvest ----
HarvestFood::HarvestFood() : Command() {}

std::optional<Harvest> HarvestFood::read(const Json& data) const {
    ReplyFields fields(data);
    // Without a timer the present farm time is used, so apply writes back the same value.
    Harvest harvest{fields.whole("food"), fields.whole("timer", UserData::getFarmTime())};
    return fields.done(harvest);
}

void HarvestFood::apply(const Harvest& harvest) const {
    PlayerCoreData::addFoodDelta(harvest.food);
    UserData::setFarmTime(harvest.farmTime);
}

// ---- buy ----
BuyItem::BuyItem(std::int64_t shopId, std::int64_t count) : Command(Json{{"id", shopId}, {"num", count}}) {}

std::optional<Purchase> BuyItem::read(const Json& data) const {
    ReplyFields fields(data);
    Purchase purchase{UserData::readCost(fields), awardsOf(fields)};
    return fields.done(std::move(purchase));
}

void BuyItem::apply(const Purchase& purchase) const {
    if (purchase.cost) UserData::applyCost(*purchase.cost);
    UserData::applyAwards(purchase.awards);
}

}  // namespace vestrano
