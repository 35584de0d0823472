/*
 * Implements the requests of the seven-day and six-day events on one shared set of helpers. The
 * helpers check a claim or purchase before it is sent, read what was gained and book it; the
 * commands supply the parameters and the values to check. A claim brings awards and equipment, and
 * a purchase adds a change of cash and perhaps a remaining stock. The state replies are kept in
 * UserData, whole for seven days and as one number for six.
 */
#include "vestrano/features/events/growth_commands.h"

#include <utility>

#include "host/host.h"
#include "vestrano/runtime/shown_price.h"
#include "vestrano/state/player_core_data.h"

namespace vestrano::growth {

namespace {

// The two layers mean different things: an empty outer optional says the value was unreadable,
// while the inner one is the field's own type, which is empty when a reply has no awards. The
// explicit wrap fills both.
std::optional<std::optional<AwardList>> awardList(const Json& value) {
    std::optional<AwardList> awards = UserData::readAwards(value);
    if (!awards) return std::nullopt;
    return std::optional<AwardList>(std::move(*awards));
}

// An array is accepted as well as an object; null, numbers and strings make the field unreadable.
std::optional<UserData::EquipRecords> equipRecords(const Json& value) {
    if (!value.is_object() && !value.is_array()) return std::nullopt;
    return UserData::readEquipRecords(value, "growth event: equip");
}

// Works on the caller's ReplyFields, so the caller's single done judges these fields together with
// its own.
Gains readGains(ReplyFields& f) {
    Gains gains;
    gains.awards = f.read<std::optional<AwardList>>("awards", awardList, std::nullopt);
    gains.equip = f.read<UserData::EquipRecords>("equip", equipRecords, {});
    return gains;
}

void applyGains(const Gains& gains) {
    if (gains.awards) UserData::applyAwards(*gains.awards);
    UserData::applyEquipRecords(gains.equip);
}

std::optional<Bought> readBought(const Json& data) {
    ReplyFields f(data);
    Bought bought;
    bought.gains = readGains(f);
    bought.cash = f.whole("cash", 0);  // a purchase that does not say moved no cash
    // No 0 is filled in for a missing count, as that would read as sold out.
    if (f.has("remain_num")) bought.remain = f.whole("remain_num");
    return f.done(std::move(bought));
}

// A full bag blocks only claims that give equipment; others pass.
std::optional<Refusal> claimCheck(bool equipAward) {
    if (equipAward && PlayerCoreData::isEquipFull()) return refusal("E_STR_EQUIP_BAG_FULL");
    return std::nullopt;
}

// Stock is tested before cash, so a player short of cash is told that an item is sold out rather
// than sent to find money for it.
std::optional<Refusal> purchaseCheck(bool inStock, std::int64_t price) {
    if (!inStock) return refusal("E_STR_SEVEN_DAYS_SELL_OUT_DESC");
    if (!coversPrice(static_cast<double>(PlayerCoreData::getCashValue()), static_cast<double>(price)))
        return Refusal{kShortOfCash, ""};
    return std::nullopt;
}

std::optional<Gains> readClaim(const Json& data) {
    ReplyFields f(data);
    Gains gains = readGains(f);
    return f.done(std::move(gains));
}

}  // namespace

}  // namespace vestrano::growth

namespace vestrano::seven_days {

std::optional<Opened> GetSevenDay::read(const Json& data) const {
    std::optional<EventState> state = readState(data);
    if (!state) return std::nullopt;
    // The parsed state serves the caller, while the raw reply goes along because apply stores
    // that.
    return Opened{std::move(*state), data};
}

void GetSevenDay::apply(const Opened& opened) const { UserData::setSevenDayOpenDays(opened.data); }

// equipAward stays on the client for check; only day, page and id are sent.
GetSevenReward::GetSevenReward(int day, int page, std::int64_t id, bool equipAward)
    : Command(Json{{"day", day}, {"page", page}, {"id", id}}), equipAward_(equipAward) {}
std::optional<Refusal> GetSevenReward::check() const { return growth::claimCheck(equipAward_); }
std::optional<growth::Gains> GetSevenReward::read(const Json& data) const { return growth::readClaim(data); }
void GetSevenReward::apply(const growth::Gains& gains) const { growth::applyGains(gains); }

// Stock and price are the caller's values at the time of the tap, used for the check and not sent.
BuySevenDay::BuySevenDay(int day, std::int64_t remain, std::int64_t price)
    : Command(Json{{"day", day}}), remain_(remain), price_(price) {}
std::optional<Refusal> BuySevenDay::check() const { return growth::purchaseCheck(remain_ > 0, price_); }
std::optional<growth::Bought> BuySevenDay::read(const Json& data) const { return growth::readBought(data); }
void BuySevenDay::apply(const growth::Bought& bought) const {
    growth::applyGains(bought.gains);
    // The amount is added as the server gave it, so its sign decides whether cash rises or falls.
    PlayerCoreData::addCashDelta(bought.cash);
}

SetAdsPop::SetAdsPop() : Command(Json{{"ads_poped", 1}}) {}

}  // namespace vestrano::seven_days

namespace vestrano::six_days {

std::optional<Json> GetSixDay::read(const Json& data) const {
    ReplyFields f(data);
    // Both calls only test the fields; a missing one counts as 0, and the reply is passed on
    // unchanged.
    f.whole("six_day_period", 0);
    f.whole("shop_period", 0);
    return f.done(data);
}

void GetSixDay::apply(const Json& data) const {
    // Falls back to 0 when the field is missing, in line with the default in read.
    UserData::setSixDayOpenDays(wholeNumber(field(data, "six_day_period")).value_or(0));
}

GetSixReward::GetSixReward(std::int64_t id, bool equipAward) : Command(Json{{"id", id}}), equipAward_(equipAward) {}
std::optional<Refusal> GetSixReward::check() const { return growth::claimCheck(equipAward_); }
std::optional<growth::Gains> GetSixReward::read(const Json& data) const { return growth::readClaim(data); }
void GetSixReward::apply(const growth::Gains& gains) const { growth::applyGains(gains); }

// Takes a ready yes or no where the seven-day purchase takes a stock count, so the caller decides
// what makes an item buyable.
BuySixDay::BuySixDay(std::int64_t id, bool buyable, std::int64_t price)
    : Command(Json{{"id", id}}), buyable_(buyable), price_(price) {}
std::optional<Refusal> BuySixDay::check() const { return growth::purchaseCheck(buyable_, price_); }
std::optional<growth::Bought> BuySixDay::read(const Json& data) const { return growth::readBought(data); }
void BuySixDay::apply(const growth::Bought& bought) const {
    growth::applyGains(bought.gains);
    PlayerCoreData::addCashDelta(bought.cash);
}

}  // namespace vestrano::six_days
