/*
 * Carries out the war requests: constructors build the arguments, check refuses on the client,
 * read turns a reply into a typed result, and apply writes that result to the war record, the
 * player or the materials. A read that yields nothing leaves no result to apply, so changes of
 * state belong in apply alone. Strike and attack share their arguments, reading and applying;
 * reinforcing and breaking a city share the supply check and the spending.
 */
#include "vestrano/features/guild_war/war_commands.h"

#include <algorithm>
#include <utility>

#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/error.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/shown_price.h"
#include "vestrano/state/battle_data.h"
#include "vestrano/state/material.h"
#include "vestrano/state/player_core_data.h"

namespace vestrano::guild_war {

namespace {

// `has_award` as the server sends it: true, 1 or "1".
bool awardWaits(const Json& value) {
    // Booleans are settled first; whatever remains counts only if it reads as the whole number 1,
    // so a missing or odd value means no award waits.
    if (value.is_boolean()) return value.get<bool>();
    return wholeNumber(value).value_or(0) == 1;
}

// One war supply spent; without one owned the line is logged and the handling goes on.
void spendSupply(const char* act) {
    // Looked up again rather than carried over from check, because the reply is applied later and
    // the player's materials may have changed since.
    if (const std::optional<Material> supply = Material::findById(LegionWarData::MILITARY_MATRIAL_ID)) supply->dec(1);
    else cclog(std::string("legion war ") + act + ": no find mObj of material " + std::to_string(LegionWarData::MILITARY_MATRIAL_ID));
}

// Shared by strikes and attacks. Fields are gathered through f, and f.done has the last word on
// whether the reply is accepted, so nothing here may touch the player's data.
std::optional<WarFightResult> readFight(const Json& data) {
    ReplyFields f(data);
    WarFightResult result;
    result.awards = UserData::optionalAwards(f, data);
    const Json& battle = field(data, "battle");
    if (!battle.is_null()) {
        // A battle sent as a record is encoded to text, so the report has one form whichever way
        // it came.
        result.report = battle.is_string() ? battle.get<std::string>() : json::encode(battle);
        // Holds for a battle sent as a record; for one sent as text the value is replaced below.
        // Either way only a success of 1 is a win, and a missing one counts as lost.
        result.won = wholeNumber(field(battle, "success")).value_or(0) == 1;
        if (battle.is_string()) {
            // A report sent as text: its outcome is read from the text; text that is no JSON
            // is a lost fight here, and the battle player judges the report itself.
            try {
                result.won = wholeNumber(field(json::decode(battle.get<std::string>()), "success")).value_or(0) == 1;
            } catch (const Error&) {
                result.won = false;
            }
        }
    }
    result.beStrong = field(data, "be_strong");
    return f.done(std::move(result));
}

// The awards go to the player and, as a fresh reward record, to the result screens.
void applyFight(const WarFightResult& result) {
    // Without awards neither the player nor the earlier reward record is touched.
    if (!result.awards) return;
    UserData::applyAwards(*result.awards);
    Json list = Json::array();
    // Each award becomes a three-element array in the order kind, id, count; readers of the reward
    // record depend on that order.
    for (const AwardRecord& a : *result.awards) list.push_back(Json::array({a.kind, a.id, a.count}));
    BattleData::saveBattleData(Json{{"awards", std::move(list)}});
}

Json fightArgs(std::int64_t uid, std::int64_t city, const WarGuildId& enemyLid) {
    return Json{{"uid", uid}, {"city", city}, {"enemy_lid", warGuildIdJson(enemyLid)}};
}

}  // namespace

// ---- get ----
WarGet::WarGet() = default;

std::optional<WarState> WarGet::read(const Json& data) const {
    // Anything but an object is turned away here, so it never overwrites the war record kept from
    // an earlier reply.
    if (!data.is_object()) return std::nullopt;
    return WarState{data, awardWaits(field(data, "has_award"))};
}

// Stores the data alone; hasAward stays in the result for the caller.
void WarGet::apply(const WarState& state) const { LegionWarData::setWarData(state.data); }

// ---- get_enemy ----
WarGetEnemy::WarGetEnemy() = default;

std::optional<WarReplyData> WarGetEnemy::read(const Json& data) const {
    if (!data.is_object()) return std::nullopt;
    return WarReplyData{data};
}

void WarGetEnemy::apply(const WarReplyData& reply) const { LegionWarData::setEnemyWarData(reply.data); }

// ---- register ----
WarRegister::WarRegister(const std::vector<std::int64_t>& firstGuards)
    : Command(Json{{"first_guard", firstGuards}}), guards_(firstGuards.size()) {}

std::optional<Refusal> WarRegister::signUpRefusal() {
    // The right to sign up is tested before the guild's size, so a player without it in a guild of
    // 4 hears about the right, not the number.
    if (!LegionWarData::isCanRegister()) return refusal("E_STR_LEGION_WAR_REGISTER_NOTICE_DESC");
    if (LegionWarData::getLegionMemberNum() < kMinMembers) return refusal("E_STR_LEGION_WAR_MEMBER_NUM_LIMIT");
    return std::nullopt;
}

std::optional<Refusal> WarRegister::check() const {
    // Repeated although the sign-up screen has already asked, since the record may have changed
    // while the guards were chosen.
    if (std::optional<Refusal> no = signUpRefusal()) return no;
    // Exactly ten guards pass: 9 get the first of these two messages and 11 the second.
    if (guards_ < static_cast<std::size_t>(kFirstGuards)) return refusal("E_STR_LEGION_WAR_MEMBER_NUM_LIMIT_2");
    if (guards_ > static_cast<std::size_t>(kFirstGuards)) return refusal("E_STR_LEGION_WAR_MEMBER_NUM_LIMIT_3");
    return std::nullopt;
}

// ---- get_city ----
WarGetCity::WarGetCity(const WarGuildId& legionId, std::int64_t city)
    : Command(Json{{"lid", warGuildIdJson(legionId)}, {"city", city}}), args_(Json{{"lid", warGuildIdJson(legionId)}, {"city", city}}) {}

// ---- join_guard ----
WarJoinGuard::WarJoinGuard(std::int64_t city) : Command(Json{{"city", city}}), city_(city) {}

// The city comes from the request, not the reply, and is recorded only once the reply is applied,
// so a refused join leaves the old city in place.
void WarJoinGuard::apply(const WarReplyData&) const { LegionWarData::getWarData().myCityId = city_; }

// ---- reinforce_city, break_city ----
std::optional<Refusal> supplyRefusal(const char* act) {
    const std::optional<Material> supply = Material::findById(LegionWarData::MILITARY_MATRIAL_ID);
    if (!supply) {
        cclog(std::string("legion war ") + act + ": no find mObj of material " + std::to_string(LegionWarData::MILITARY_MATRIAL_ID));
        // Still a refusal, so the command is held back just as with a count of 0; only the log
        // tells why.
        return Refusal{"", ""};
    }
    if (supply->getCount() <= 0) return refusal("E_STR_MATERIAL_NOT_ENOUGH");
    return std::nullopt;
}

WarReinforceCity::WarReinforceCity(std::int64_t city) : Command(Json{{"city", city}}) {}

// Accepts a reply without defend_buf too: the supply is still spent when it is applied, and the
// caller finds no new bonus in the result.
std::optional<SupplySpent> WarReinforceCity::read(const Json& data) const { return SupplySpent{field(data, "defend_buf")}; }

void WarReinforceCity::apply(const SupplySpent&) const { spendSupply("reinforce_city"); }

WarBreakCity::WarBreakCity(const WarGuildId& enemyLid, std::int64_t city, std::optional<double> defendBuf)
    : Command(Json{{"enemy_lid", warGuildIdJson(enemyLid)}, {"city", city}}), defendBuf_(defendBuf) {}

std::optional<Refusal> WarBreakCity::check() const {
    // A bonus of exactly 100 is refused and 100.5 passes; the negated comparison also refuses a
    // value that is not a number. With no bonus given, this test is skipped. It runs before the
    // supply check, so a city at 100 gives the floor message even to a player without supplies.
    if (defendBuf_ && !(*defendBuf_ > kBreakFloor)) return refusal("E_STR_CITY_DEFEND_FLOOR_LIMIT");
    return supplyRefusal("break_city");
}

std::optional<SupplySpent> WarBreakCity::read(const Json& data) const { return SupplySpent{field(data, "defend_buf")}; }

void WarBreakCity::apply(const SupplySpent&) const { spendSupply("break_city"); }

// ---- spy_fight, fight ----
WarSpyFight::WarSpyFight(std::int64_t uid, std::int64_t city, const WarGuildId& enemyLid) : Command(fightArgs(uid, city, enemyLid)) {}
std::optional<WarFightResult> WarSpyFight::read(const Json& data) const { return readFight(data); }
void WarSpyFight::apply(const WarFightResult& result) const { applyFight(result); }

WarFight::WarFight(std::int64_t uid, std::int64_t city, const WarGuildId& enemyLid) : Command(fightArgs(uid, city, enemyLid)) {}
std::optional<WarFightResult> WarFight::read(const Json& data) const { return readFight(data); }
void WarFight::apply(const WarFightResult& result) const { applyFight(result); }

// ---- get_user ----
std::optional<Refusal> fightsLeftRefusal(WarFightKind kind) {
    const WarMyInfo& mine = LegionWarData::getWarData().myInfo;
    // With 10 strikes a war, a spyCount of 9 leaves one and passes, while 10 leaves none and is
    // refused. Each kind looks only at its own count, and None passes both tests.
    if (kind == WarFightKind::Strike && LegionWarData::INIT_STRIKE_COUNT - mine.spyCount <= 0) return refusal("E_STR_NO_MORE_STRIKE_TIMES");
    if (kind == WarFightKind::Attack && LegionWarData::INIT_ATTACK_COUNT - mine.fightCount <= 0) return refusal("E_STR_NO_MORE_ATTACK_TIMES");
    return std::nullopt;
}

WarGetUser::WarGetUser(std::int64_t uid, WarFightKind kind) : Command(Json{{"id", uid}}), kind_(kind) {}

// ---- get_reward ----
WarGetReward::WarGetReward() = default;

std::optional<WarRewards> WarGetReward::read(const Json& data) const {
    ReplyFields f(data);
    // The whole reply is kept beside the parsed awards, so the result screen can show more than
    // what is applied.
    WarRewards rewards{data, UserData::optionalAwards(f, data)};
    return f.done(std::move(rewards));
}

void WarGetReward::apply(const WarRewards& rewards) const {
    if (rewards.awards) UserData::applyAwards(*rewards.awards);
}

// ---- get_record ----
WarGetRecord::WarGetRecord() = default;

// ---- the war shop ----
WarShopGet::WarShopGet(std::int64_t cash, std::int64_t price) : Command(Json{{"cash", cash}}), cash_(cash), price_(price) {}

std::optional<Refusal> WarShopGet::check() const {
    // A plain load sends cash 0 and skips the price test. For a paid refresh at 50, holding 49 is
    // refused and holding 50 passes.
    if (cash_ != 0 && PlayerCoreData::getCashValue() < price_) return refusal("E_STR_CASH_NOT_ENOUGH");
    return std::nullopt;
}

std::optional<WarShop> WarShopGet::read(const Json& data) const {
    ReplyFields f(data);
    WarShop shop{data, f.optionalWhole("cash")};
    return f.done(std::move(shop));
}

void WarShopGet::apply(const WarShop& shop) const {
    // The amount is a signed change, not a new balance: -50 takes 50 away. A reply without it
    // leaves the cash alone, whatever price was shown.
    if (shop.cash) PlayerCoreData::addCashDelta(*shop.cash);
}

WarShopBuy::WarShopBuy(const Json& id, std::int64_t costHeart, double costHonor, double haveHonor)
    : Command(Json{{"id", id}}), costHeart_(costHeart), costHonor_(costHonor), haveHonor_(haveHonor) {}

std::optional<Refusal> WarShopBuy::check() const {
    // The honour compared is what the caller passed in when the command was built, not a figure
    // read afresh here.
    if (!coversPrice(haveHonor_, costHonor_)) return refusal("E_STR_NOT_ENOUGH_LEGION_HONOR_DESC");
    return std::nullopt;
}

std::optional<WarPurchase> WarShopBuy::read(const Json& data) const {
    ReplyFields f(data);
    WarPurchase purchase{f.optionalWhole("cash"), UserData::optionalAwards(f, data)};
    return f.done(std::move(purchase));
}

// Cash follows the reply, but hearts are lowered by the price given at construction: 3 hearts less
// a price of 5 ends at 0, and an unknown count is taken as 0. The awards come last, so hearts
// among them would be added after the price is taken off.
void WarShopBuy::apply(const WarPurchase& purchase) const {
    if (purchase.cash) PlayerCoreData::addCashDelta(*purchase.cash);
    // The server judged the hearts; the count kept never shows below 0.
    if (costHeart_ > 0) PlayerCoreData::setHeart(std::max<std::int64_t>(0, subSaturated(PlayerCoreData::getHeart().value_or(0), costHeart_)));
    if (purchase.awards) UserData::applyAwards(*purchase.awards);
}

}  // namespace vestrano::guild_war
