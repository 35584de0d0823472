#include "vestrano/features/tavern/tavern_commands.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "host/host.h"
#include "host/player.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/state/material.h"
#include "vestrano/state/role.h"
#include "vestrano/state/role_card.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace {

// The player object holding the tavern counters; none before the login (logged).
host::SelfObject* tavernCounters() {
    host::SelfObject* self = host::player().getSelfObject();
    if (self == nullptr) cclog("selfObj must be here ");
    return self;
}

std::optional<TavernCounters> countersOf(const Json& tavern) {
    if (!tavern.is_object()) return std::nullopt;
    ReplyFields fields(tavern);
    auto counter = [&](const char* key) {
        return fields.has(key) ? std::optional<std::int64_t>(fields.whole(key)) : std::nullopt;
    };
    TavernCounters c{counter("comm_count"), counter("comm_free"), counter("cash_count"), counter("cash_free"),
                     counter("cash_round")};
    return fields.done(c);
}

// The ten heroes of a ten-draw: a list (or a record keyed "1".."n") of ids, as numbers or number
// texts. An entry that is no id keeps its place as 0, which no hero has: its card is skipped.
std::optional<std::vector<std::int64_t>> heroesOf(const Json& list) {
    if (!list.is_array() && !list.is_object()) return std::nullopt;
    std::vector<std::int64_t> ids;
    for (std::size_t n = 1; n <= list.size(); ++n) ids.push_back(wholeNumber(entry(list, n)).value_or(0));
    return ids;
}

void setCounter(const std::optional<std::int64_t>& value, host::SelfObject* self,
                void (host::SelfObject::*set)(std::int64_t)) {
    if (value) (self->*set)(*value);
}

// The drawn hero's card goes up by one when the player holds a card of it; a hero without a
// role.dat row is none the client knows, and its card is skipped.
void addDrawnCard(std::int64_t rid) {
    if (!Role::getDataById(static_cast<double>(rid))) {
        cclog("tavern: hero " + std::to_string(rid) + " has no role.dat row; its card is skipped");
        return;
    }
    if (auto card = RoleCard::findById(rid)) card->add(1);
}

}  // namespace

bool recruitIsFree(RecruitKind kind) {
    const host::SelfObject* self = host::player().getSelfObject();
    if (self == nullptr || kind == RecruitKind::CashTen) return false;
    const std::int64_t now = UserData::getServerTime();
    if (kind == RecruitKind::Common)
        return self->GetTavernCommonCount() < TavernRecruit::kFreeGoldRecruits &&
               subSaturated(self->GetTavernCommonFree(), now) <= 0;
    return subSaturated(self->GetTavernCashFree(), now) <= 0;
}

TavernRecruit::TavernRecruit(RecruitKind kind)
    : Command(Json{{"type", kind == RecruitKind::Common ? "common" : "cash"}, {"ten", kind == RecruitKind::CashTen ? 1 : 0}}),
      kind_(kind) {}

std::optional<Refusal> TavernRecruit::check() const {
    if (tavernCounters() == nullptr) return Refusal{};
    if (recruitIsFree(kind_)) return std::nullopt;
    if (kind_ == RecruitKind::Common) {
        const auto token = Material::findById(kTavernToken);
        if (!token || token->getCount() <= 0) return refusal("E_STR_SOLICIT_NOT_ENOUGH");
        return std::nullopt;
    }
    const char* price = kind_ == RecruitKind::Cash ? "TempleCashBuyRoleOnce" : "TempleCashBuyRoleTenTimes";
    if (static_cast<double>(PlayerCoreData::getCashValue()) < getGlobalIntegerValue(price))
        return refusal("E_STR_CASH_NOT_ENOUGH");
    return std::nullopt;
}

std::optional<Recruit> TavernRecruit::read(const Json& data) const {
    ReplyFields fields(data);
    Recruit recruit;
    recruit.awards = fields.read<AwardList>("awards", UserData::readAwards, {});
    if (kind_ == RecruitKind::CashTen) {
        // A ten-draw's counters are not read: the guarantee stays until the next single draw.
        recruit.costs = fields.read<AwardList>("costs", UserData::readAwards, {});
        recruit.cashTen = fields.read<std::vector<std::int64_t>>("cash_ten", heroesOf, {});
    } else {
        recruit.counters = fields.read<TavernCounters>("tavern", countersOf, {});
        recruit.rid = fields.whole("rid", 0);
    }
    return fields.done(std::move(recruit));
}

void TavernRecruit::apply(const Recruit& recruit) const {
    if (kind_ == RecruitKind::Common) PlayerGuideData::tavernDoGoldSolicit(1);
    else PlayerGuideData::tavernDoCashSolicit(kind_ == RecruitKind::CashTen ? 10 : 1);
    host::SelfObject* self = tavernCounters();
    if (self != nullptr && kind_ == RecruitKind::Common) {
        setCounter(recruit.counters.commCount, self, &host::SelfObject::SetTavernCommonCount);
        setCounter(recruit.counters.commFree, self, &host::SelfObject::SetTavernCommonFree);
    } else if (self != nullptr && kind_ == RecruitKind::Cash) {
        setCounter(recruit.counters.cashCount, self, &host::SelfObject::SetTavernCashCount);
        setCounter(recruit.counters.cashFree, self, &host::SelfObject::SetTavernCashFree);
        setCounter(recruit.counters.cashRound, self, &host::SelfObject::SetTavernCashRound);
    }
    UserData::applyAwards(recruit.awards);
    UserData::applyAwards(recruit.costs);
    // The ten cards count at once, not when the reveal shows them: a reply after the tavern
    // closed, or a reveal closed early, still leaves the player with every hero drawn. A drawn
    // hero whose card the awards brought already is not counted a second time.
    std::multiset<std::string> awardedCards;
    for (const AwardRecord& a : recruit.awards)
        if (a.kind == "card") awardedCards.insert(a.id);
    auto countDrawn = [&](std::int64_t rid) {
        const auto awarded = awardedCards.find(std::to_string(rid));
        if (awarded != awardedCards.end()) return static_cast<void>(awardedCards.erase(awarded));
        addDrawnCard(rid);
    };
    if (kind_ == RecruitKind::CashTen) std::for_each(recruit.cashTen.begin(), recruit.cashTen.end(), countDrawn);
    else countDrawn(recruit.rid);
}

// ---- kill_role_card, ten ----
DismissTenCards::DismissTenCards(std::vector<std::int64_t> heroes)
    : Command(Json{{"rid", 0}, {"num", 0}, {"ten", 1}}), heroes_(std::move(heroes)) {}

std::optional<TenCardsDismissed> DismissTenCards::read(const Json& data) const {
    ReplyFields fields(data);
    TenCardsDismissed done{fields.has("soul") ? std::optional<std::int64_t>(fields.whole("soul")) : std::nullopt};
    return fields.done(done);
}

void DismissTenCards::apply(const TenCardsDismissed& done) const {
    for (const std::int64_t rid : heroes_)
        if (const auto card = RoleCard::findById(rid)) card->dec(std::min<std::int64_t>(1, std::max<std::int64_t>(card->getCount(), 0)));
    if (done.soul) PlayerCoreData::addSoulValue(*done.soul);
}

}  // namespace vestrano
