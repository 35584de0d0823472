/*
 * Requests that change the player's own picture, name, food, tavern counters and shop purchases.
 * The constructors put the request fields into the JSON given to Command, and what apply needs
 * again, such as the name or the recruit kind, is also kept in the object. Where there is a check,
 * it returns a refusal from local state or nothing. The read methods turn the reply data into a
 * typed result without touching a store, and the apply methods write that result to the player,
 * account and tavern state.
 */
#include "vestrano/data/player_core_data_commands.h"

#include <utility>

#include "host/host.h"
#include "host/player.h"
#include "host/texts.h"
#include "vestrano/data/game_data.h"
#include "vestrano/data/player_guide_data.h"
#include "vestrano/object/material.h"
#include "vestrano/object/role_card.h"
#include "vestrano/seams.h"

namespace vestrano {

namespace {

AwardList awardsOf(ReplyFields& fields) { return fields.read<AwardList>("awards", UserData::readAwards, {}); }

// The player object holding the tavern counters; none before the login (logged).
host::SelfObject* tavernCounters() {
    host::SelfObject* self = host::player().getSelfObject();
    if (self == nullptr) cclog("tavern: no player object for the tavern counters");
    return self;
}

// A counter absent from the reply stays empty instead of becoming 0, so setCounter later leaves
// the host's value alone. A reply with only comm_count 3 changes that one counter and keeps the
// other four.
std::optional<TavernCounters> countersOf(const Json& tavern) {
    if (!tavern.is_object()) return std::nullopt;
    ReplyFields fields(tavern);
    auto counter = [&](const char* key) {
        return fields.has(key) ? std::optional<std::int64_t>(fields.whole(key)) : std::nullopt;
    };
    // The values are matched by position, so their order must follow the fields of TavernCounters.
    TavernCounters c{counter("comm_count"), counter("comm_free"), counter("cash_count"), counter("cash_free"),
                     counter("cash_round")};
    return fields.done(c);
}

void setCounter(const std::optional<std::int64_t>& value, host::SelfObject* self,
                void (host::SelfObject::*set)(std::int64_t)) {
    if (value) (self->*set)(*value);
}

}  // namespace

// ---- set_headpic ----
SetHeadPic::SetHeadPic(std::int64_t heroId) : Command(Json{{"id", heroId}}), heroId_(heroId) {}

void SetHeadPic::apply(const NoResult&) const { PlayerCoreData::setPlayerHead(heroId_); }

// ---- set_name ----
SetPlayerName::SetPlayerName(std::string name) : Command(Json{{"name", name}}), name_(std::move(name)) {}

std::optional<Refusal> SetPlayerName::check() const {
    if (name_.empty()) return refusal("E_STR_NAME_EMPTY");
    // The host's own length measure is compared, not the byte size of the text; a name of exactly
    // kMaxNameLen passes.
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
    // Here 0 means success: with any other succ neither the cash nor the name changes.
    if (answer.succ != 0) return;
    PlayerCoreData::addCashDelta(answer.cash);
    PlayerCoreData::setPlayerName(name_);
}

// ---- harvest ----
HarvestFood::HarvestFood() : Command() {}

std::optional<Harvest> HarvestFood::read(const Json& data) const {
    ReplyFields fields(data);
    // Without a timer in the reply the stored farm time stands in, so apply writes the same time
    // back.
    Harvest harvest{fields.whole("food"), fields.whole("timer", UserData::getFarmTime())};
    return fields.done(harvest);
}

void HarvestFood::apply(const Harvest& harvest) const {
    // Food is a gain added to the total, while the farm time replaces the old one.
    PlayerCoreData::addFoodDelta(harvest.food);
    UserData::setFarmTime(harvest.farmTime);
}

// ---- temple ----
TavernRecruit::TavernRecruit(RecruitKind kind)
    : Command(Json{{"type", kind == RecruitKind::Cash ? "cash" : "common"}, {"ten", 0}}), kind_(kind) {}

std::optional<Refusal> TavernRecruit::check() const {
    host::SelfObject* self = tavernCounters();
    if (self == nullptr) return Refusal{};
    const std::int64_t now = UserData::getServerTime();
    if (kind_ == RecruitKind::Common) {
        // A free common recruit needs both a count below the limit and a free time that has come.
        // With a free time of 1000, the server time 990 leaves 10 and is not free, while 1000
        // leaves 0 and is.
        const bool free =
            self->GetTavernCommonCount() < kFreeGoldRecruits && subSaturated(self->GetTavernCommonFree(), now) <= 0;
        const auto token = Material::findById(kTavernToken);
        // A token the player does not own comes back null and counts as none, so it is tested
        // before getCount.
        if (!free && (!token || token->getCount() <= 0)) return refusal("E_STR_SOLICIT_NOT_ENOUGH");
        return std::nullopt;
    }
    const bool free = subSaturated(self->GetTavernCashFree(), now) <= 0;
    // Cash equal to the price is enough.
    if (!free && static_cast<double>(PlayerCoreData::getCashValue()) < getGlobalIntegerValue("TempleCashBuyRoleOnce"))
        return refusal("E_STR_CASH_NOT_ENOUGH");
    return std::nullopt;
}

std::optional<Recruit> TavernRecruit::read(const Json& data) const {
    ReplyFields fields(data);
    Recruit recruit{fields.read<TavernCounters>("tavern", countersOf, {}), awardsOf(fields), fields.whole("rid", 0)};
    return fields.done(std::move(recruit));
}

void TavernRecruit::apply(const Recruit& recruit) const {
    const bool cash = kind_ == RecruitKind::Cash;
    if (cash) PlayerGuideData::tavernDoCashSolicit(1);
    else PlayerGuideData::tavernDoGoldSolicit(1);
    if (host::SelfObject* self = tavernCounters()) {
        const TavernCounters& c = recruit.counters;
        setCounter(c.commCount, self, &host::SelfObject::SetTavernCommonCount);
        setCounter(c.commFree, self, &host::SelfObject::SetTavernCommonFree);
        setCounter(c.cashCount, self, &host::SelfObject::SetTavernCashCount);
        setCounter(c.cashFree, self, &host::SelfObject::SetTavernCashFree);
        setCounter(c.cashRound, self, &host::SelfObject::SetTavernCashRound);
    }
    UserData::applyAwards(recruit.awards);
    // The recruited card is counted apart from the award list; when no card is found for rid,
    // which is 0 if the reply has none, nothing is added.
    if (auto card = RoleCard::findById(recruit.rid)) card->add(1);
    // The panel refreshes come last, after the counters, awards and card have changed, and the
    // item refreshed depends on the recruit kind.
    seams::TavernMainPanel_update("updateResPanel");
    if (cash) {
        seams::TavernMainPanel_update("updateCenterItem");
        seams::TavernMainPanel_update("updateRightItem");
    } else {
        seams::TavernMainPanel_update("updateLeftItem");
    }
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
