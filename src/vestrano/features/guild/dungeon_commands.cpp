/*
 * Carries the guild dungeon's requests between the screens and the player's data. For each
 * command, check can refuse before sending, read turns the reply into a typed result without
 * changing any state, and apply writes that result into the shared dungeon record, the shop data
 * and the player's purse, score and hearts. Reading and applying are kept apart so that a reply
 * that cannot be read leaves the data untouched. Some results lean on that order, such as the
 * attempts gained from a chest, which are measured against the record before apply overwrites it.
 */
#include "vestrano/features/guild/dungeon_commands.h"

#include <algorithm>
#include <utility>

#include "vestrano/features/guild/dungeon_rules.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/state/battle_data.h"
#include "vestrano/state/guild_dungeon_data.h"
#include "vestrano/state/guild_dungeon_shop_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/store_fields.h"

namespace vestrano {

namespace {

// A reference to the one shared record, so writes through it are seen by every screen.
LegionDuplicateData& record() { return LegionDuplicateData::getLegionDuplicateData(); }

// A truth of the reply: absent is false; true, 1 or "1" is true, false, 0 or "0" false.
bool readTruth(ReplyFields& fields, const Json& data, const char* key) {
    const Json& value = field(data, key);
    if (value.is_null()) return false;
    if (!value.is_boolean() && !wholeNumber(value)) {
        fields.fail(key, "is no truth");
        return false;
    }
    return dungeon::truth(value);
}

// The report for the battle player: every fight ends on the victory screen; the enemy bar
// measures the boss team against its full health, each unit against its cell's monster.
Json readyReport(Json battle, std::int64_t stage) {
    // Works on a copy of the battle, so the success that DungeonFight::read judges the kill by is
    // not the one overwritten here.
    if (battle.contains("success")) battle["success"] = 1;
    battle["battleId"] = stage;
    battle["def_total_blood"] = LegionDuplicateData::getDefTotalBlood(stage);
    // Indexing adds a null def_team when the report has none; the last branch takes it out again,
    // so the player is not handed an empty entry.
    Json& team = battle["def_team"];
    if (team.is_object()) {
        for (auto it = team.begin(); it != team.end(); ++it) {
            if (!it.value().is_object()) continue;
            // The key is the cell number: "0" looks up the monster of cell 0. A key that is no
            // number gets a total of 0.
            const std::optional<std::int64_t> cell = wholeNumberOfText(it.key());
            it.value()["total_blood"] = cell ? LegionDuplicateData::getDefBlood(stage, static_cast<int>(*cell)) : 0.0;
        }
    } else if (team.is_null()) {
        battle.erase("def_team");
    }
    return battle;
}

// Only entries already in the list are marked; an unknown id changes nothing.
void markHurtClaimed(std::int64_t id) {
    for (HurtReward& entry : record().hurt_got)
        if (entry.id == id) entry.got = 1;
}

}  // namespace

// ---- the record ----
DungeonGet::DungeonGet() : Command() {}

// Tests only that the progress is whole and the record is an object, then passes the reply on
// whole, because setLegionDuplicateData takes it in that form.
std::optional<Json> DungeonGet::read(const Json& data) const {
    ReplyFields fields(data);
    fields.whole("progress");
    if (!field(data, "legion_duplicate").is_object()) fields.fail("legion_duplicate", "is not a record");
    return fields.done(data);
}

void DungeonGet::apply(const Json& data) const { LegionDuplicateData::setLegionDuplicateData(data); }

DungeonGetHurt::DungeonGetHurt(std::int64_t stage) : Command(Json{{"id", stage}}) {}

std::optional<BossState> DungeonGetHurt::read(const Json& data) const {
    ReplyFields fields(data);
    BossState state;
    state.dead = readTruth(fields, data, "have_dead");
    // Each answer has its own required field: a dead boss must bring the progress, a living one
    // the health rate. A rate sent along with a dead boss is kept but not demanded.
    if (state.dead) state.progress = fields.whole("progress");
    if (const std::optional<double> rate = jsonNumber(field(data, "health_rate"))) state.healthRate = *rate;
    else if (!state.dead) fields.fail("health_rate", "is no number");
    return fields.done(state);
}

void DungeonGetHurt::apply(const BossState& state) const {
    // While the boss lives the record stays as it is; the health goes to the screen only.
    if (state.dead) record().progress = state.progress;
}

// ---- attempts ----
DungeonBuyFight::DungeonBuyFight() : Command() {}

// The order decides what the player is told: the VIP limit first, then a missing price, then the
// purse. The first carries a key without text, which the challenge screen turns into the VIP
// prompt.
std::optional<Refusal> DungeonBuyFight::check() const {
    if (dungeon::purchasesUsedUp(record(), PlayerCoreData::getPlayerVIP())) return Refusal{kUsedUp, ""};
    const std::optional<std::int64_t> price = dungeon::attemptPrice(record());
    if (!price) return refusal("E_STR_MAX_CHALENGE_TIME");
    if (PlayerCoreData::getCashValue() < *price) return refusal("E_STR_CASH_NOT_ENOUGH");
    return std::nullopt;
}

std::optional<std::int64_t> DungeonBuyFight::read(const Json& data) const {
    ReplyFields fields(data);
    const std::int64_t cash = fields.whole("cash", 0);
    return fields.done(cash);
}

void DungeonBuyFight::apply(const std::int64_t& cashDelta) const {
    // The server's change is signed and simply added, so a price arrives as a negative number.
    PlayerCoreData::addCashDelta(cashDelta);
    LegionDuplicateData& r = record();
    // The reply brings no counters, so both purchase counts are raised here by one; the next price
    // and the attempts left are worked out from the record.
    r.cash = addSaturated(dungeon::recordWhole(r.cash), 1);
    r.cash_count = addSaturated(dungeon::recordWhole(r.cash_count), 1);
}

DungeonFight::DungeonFight(std::int64_t stage) : Command(Json{{"id", stage}}), stage_(stage) {}

std::optional<Refusal> DungeonFight::check() const {
    if (dungeon::attempts(record()).total <= 0) return refusal("E_STR_TODAY_TIMES_OVER");
    return std::nullopt;
}

std::optional<FightOutcome> DungeonFight::read(const Json& data) const {
    ReplyFields fields(data);
    FightOutcome out;
    out.dead = readTruth(fields, data, "have_dead");
    // A boss killed by someone else first: only the progress is read, and the counters, which
    // would otherwise be required, are not asked for.
    if (out.dead) {
        out.progress = fields.whole("progress");
        return fields.done(std::move(out));
    }
    out.progress = fields.optionalWhole("progress");
    out.count = fields.whole("count");
    out.hurt = fields.optionalWhole("hurt");
    out.score = fields.optionalWhole("score");
    out.passCount = fields.whole("pass_count");
    out.cashCount = fields.whole("cash_count");
    const Json& battle = field(data, "battle");
    if (!battle.is_null()) {
        if (!battle.is_object()) fields.fail("battle", "is not a record");
        else {
            // Taken from the server's own success, before the report is made to end on the victory
            // screen.
            out.killed = wholeNumber(field(battle, "success")) == 1;
            // The stage comes from the command, as the report's totals are looked up by stage and
            // cell.
            out.battle = readyReport(battle, stage_);
        }
    }
    return fields.done(std::move(out));
}

// The counters are replaced by the server's totals, while the damage is added to what the record
// holds: 12000 and a hit of 3000 make 15000.
void DungeonFight::apply(const FightOutcome& out) const {
    LegionDuplicateData& r = record();
    if (out.dead) {
        // Always set here, since read fills the progress for every dead boss.
        r.progress = *out.progress;
        return;
    }
    r.count = out.count;
    if (out.hurt) r.hurt = addSaturated(dungeon::recordWhole(r.hurt), *out.hurt);
    Json awards = Json::object();
    if (out.score) {
        PlayerCoreData::addLegionDuplicateScore(*out.score);
        // The score also goes into the saved battle data as an award entry; a fight without a
        // score saves an empty object.
        awards["score"] = Json::array({Json::array({"user", "legion_duplicate_score", *out.score})});
    }
    BattleData::saveBattleData(std::move(awards));
    // The reply names the stage just fought, so a kill moves one further: 6 becomes 7. Without a
    // kill the number is taken as sent, and without a progress the record keeps its own.
    if (out.progress) r.progress = out.killed ? addSaturated(*out.progress, 1) : *out.progress;
    r.pass_count = out.passCount;
    r.cash_count = out.cashCount;
}

// ---- the chest and the milestones ----
DungeonPassReward::DungeonPassReward(std::int64_t chapter) : Command(Json{{"id", chapter}}), chapter_(chapter) {}

std::optional<ChestClaim> DungeonPassReward::read(const Json& data) const {
    ReplyFields fields(data);
    ChestClaim claim;
    claim.awards = fields.read<AwardList>("awards", UserData::readAwards, AwardList{});
    claim.passCount = fields.whole("pass_count");
    // The reply gives only the new total, so the gain is the difference: a record at 1 and a reply
    // of 3 give 2. It has to be taken here, as apply replaces the old count.
    claim.gained = subSaturated(claim.passCount, dungeon::recordWhole(record().pass_count));
    return fields.done(std::move(claim));
}

void DungeonPassReward::apply(const ChestClaim& claim) const {
    if (!claim.awards.empty()) UserData::applyAwards(claim.awards);
    LegionDuplicateData& r = record();
    r.pass_count = claim.passCount;
    // The dungeon score among the awards is added in its own step, after applyAwards has had the
    // whole list.
    if (const std::int64_t score = dungeon::scoreOf(claim.awards); score != 0) PlayerCoreData::addLegionDuplicateScore(score);
    // The marks may be something other than an object, and a key can only be set on one; anything
    // else is replaced by an empty object first.
    if (!r.pass_got.is_object()) r.pass_got = Json::object();
    r.pass_got[std::to_string(chapter_)] = 1;
}

DungeonHurtReward::DungeonHurtReward(std::int64_t milestone) : Command(Json{{"id", milestone}}), milestone_(milestone) {}

std::optional<Refusal> DungeonHurtReward::check() const {
    // Refused without asking the server while the record's damage has not reached the milestone.
    if (!dungeon::milestoneReached(record(), milestone_)) return refusal("E_STR_GIFTS_DAY_BTN_DESC_7");
    return std::nullopt;
}

std::optional<AwardList> DungeonHurtReward::read(const Json& data) const {
    ReplyFields fields(data);
    AwardList awards = fields.read<AwardList>("awards", UserData::readAwards, AwardList{});
    return fields.done(std::move(awards));
}

void DungeonHurtReward::apply(const AwardList& awards) const {
    if (!awards.empty()) UserData::applyAwards(awards);
    if (const std::int64_t score = dungeon::scoreOf(awards); score != 0) PlayerCoreData::addLegionDuplicateScore(score);
    // The reply names no milestone, so the one asked for is marked; the damage light reads these
    // marks.
    markHurtClaimed(milestone_);
}

// ---- the shop ----
DungeonShopGet::DungeonShopGet(bool paid) : Command(Json{{"cash", paid ? 1 : 0}}), paid_(paid) {}

std::optional<Refusal> DungeonShopGet::check() const {
    // Reading the list without paying has no condition; only a paid refresh needs a price and the
    // cash for it.
    if (!paid_) return std::nullopt;
    const std::optional<std::int64_t> price = dungeon::refreshPrice(LegionDuplicateShopData::getLegionDuplicateShopData());
    if (!price) return refusal("E_STR_MAX_CHALENGE_TIME");
    if (PlayerCoreData::getCashValue() < *price) return refusal("E_STR_CASH_NOT_ENOUGH");
    return std::nullopt;
}

std::optional<ShopList> DungeonShopGet::read(const Json& data) const {
    ReplyFields fields(data);
    ShopList list;
    const Json& shop = field(data, "legion_duplicat_shop");
    if (!shop.is_object()) fields.fail("legion_duplicat_shop", "is not a record");
    else {
        // The inner record has its own reader, whose failure must be carried to the outer one
        // below or it would be lost.
        ReplyFields inner(shop);
        // The number is not kept, only tested, since the whole reply is stored later.
        inner.whole("count", 0);
        const Json& goods = field(shop, "goods");
        // Goods may be absent, an object or an empty array; an array with entries has no ids as
        // keys and is refused.
        if (!goods.is_null() && !goods.is_object() && !(goods.is_array() && goods.empty()))
            inner.fail("goods", "is not a record");
        if (!inner.ok()) fields.fail("legion_duplicat_shop", "cannot be read");
    }
    list.cash = fields.whole("cash", 0);
    list.data = data;
    return fields.done(std::move(list));
}

void DungeonShopGet::apply(const ShopList& list) const {
    // The change in cash counts only for a paid refresh; a plain read ignores it even when the
    // reply holds one.
    if (paid_) PlayerCoreData::addCashDelta(list.cash);
    LegionDuplicateShopData::setLegionDuplicateShopData(list.data);
}

// Only the id is sent. The discount flag stays here, to work out the price in check and apply.
DungeonShopBuy::DungeonShopBuy(std::int64_t good, bool discount) : Command(Json{{"id", good}}), good_(good), discount_(discount) {}

namespace {
// Builds a goods entry from the id alone to find its table row. check and apply both use it with
// the same id and flag, so the score tested is worked out in the same way as the score taken.
dungeon::ShopPrice priceOf(std::int64_t good, bool discount) {
    return dungeon::goodPrice(dungeon::goodRow({good, 0}), discount);
}
}  // namespace

std::optional<Refusal> DungeonShopBuy::check() const {
    const dungeon::ShopPrice price = priceOf(good_, discount_);
    // A score not yet known counts as 0, so anything with a price above 0 is refused.
    if (PlayerCoreData::getLegionDuplicateScore().value_or(0) < price.score) return refusal("E_STR_LEGION_SCORE_NOT_ENOUGH");
    return std::nullopt;
}

std::optional<AwardList> DungeonShopBuy::read(const Json& data) const {
    ReplyFields fields(data);
    AwardList awards = fields.read<AwardList>("awards", UserData::readAwards, AwardList{});
    return fields.done(std::move(awards));
}

void DungeonShopBuy::apply(const AwardList& awards) const {
    if (!awards.empty()) UserData::applyAwards(awards);
    const dungeon::ShopPrice price = priceOf(good_, discount_);
    // Hearts are spent only at the discount price and never fall below 0: 3 hearts against a price
    // of 5 leave 0.
    if (price.discount)
        PlayerCoreData::setHeart(std::max<std::int64_t>(subSaturated(PlayerCoreData::getHeart().value_or(0), price.hearts), 0));
    // The reply brings awards only, so the score is taken off here, as the price with its sign
    // turned.
    PlayerCoreData::addLegionDuplicateScore(negSaturated(price.score));
    // Marks the good as bought in the shop's shared list, so the list need not be read again.
    for (DuplicateShopGoods& g : LegionDuplicateShopData::getGoodsTab())
        if (g.id == good_) g.got = 1;
}

}  // namespace vestrano
