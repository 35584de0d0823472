/*
 * Turns the tower's JSON into records and back, works out prices, limits and display lines from
 * the data tables, and says how the tower requests are refused, read and applied. Replies that
 * carry a record go through one reader, readTowerRecord, and towerRecordJson writes the same keys,
 * so the two must change together. A fight, reset or sweep hands its record on in the outcome and
 * leaves it to the caller. A bought buff or a claimed milestone instead edits the copy its request
 * holds and puts that on the bus with sendRecord.
 */
#include "vestrano/features/tower/tower_record.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "vestrano/state/battle_data.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/vip_profile.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/amounts.h"

namespace vestrano::tower {

namespace {

// An object of numbered keys to whole numbers; none when a key or a value is no whole number.
std::optional<std::map<std::int64_t, std::int64_t>> numberedWholes(const Json& value) {
    std::map<std::int64_t, std::int64_t> out;
    // Tested before the object check, so a value that counts as empty gives an empty map and not a
    // failure.
    if (isEmptyValue(value)) return out;
    if (!value.is_object()) return std::nullopt;
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::optional<std::int64_t> key = wholeNumberOfText(it.key());
        const std::optional<std::int64_t> n = wholeNumber(it.value());
        // One bad entry rejects the whole map, so a half-read map never reaches a record.
        if (!key || !n) return std::nullopt;
        out[*key] = *n;
    }
    return out;
}

// Attribute totals: an object of names to numbers or numeric texts.
std::optional<std::map<std::string, double>> buffTotals(const Json& value) {
    std::map<std::string, double> out;
    if (isEmptyValue(value)) return out;
    if (!value.is_object()) return std::nullopt;
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::optional<double> n = jsonNumber(it.value());
        if (!n) return std::nullopt;
        out[it.key()] = *n;
    }
    return out;
}

// Three ids make an offer; a list of anything else is none, and says so.
std::optional<std::array<std::int64_t, 3>> offerOf(const Json& value) {
    // Silent, because towerRecordJson writes a plain 0 for "no offer" and that must read back
    // without a log line.
    if (!value.is_array()) return std::nullopt;
    std::array<std::int64_t, 3> ids{};
    // The size is settled before the loop, so value[i] stays in range: a list of two ids never
    // enters it, and a bad second id stops it at i = 1.
    bool whole = value.size() == 3;
    for (std::size_t i = 0; whole && i < 3; ++i) {
        const std::optional<std::int64_t> id = wholeNumber(value[i]);
        whole = id.has_value();
        if (whole) ids[i] = *id;
    }
    if (whole) return ids;
    cclog("tower: have_buff is not three buff ids, no choice offered: " + json::encode(value));
    return std::nullopt;
}

std::optional<AwardList> awardList(const Json& value) { return UserData::readAwards(value); }

// Looks the cell up at the player's present VIP level on every call, so limits and prices built on
// it follow a change of level.
std::int64_t vipCell(const char* key) {
    return clampedAmount(loadVipProfileInt(PlayerCoreData::getPlayerVIP(), key));
}

}  // namespace

std::optional<TowerRecord> readTowerRecord(const Json& value) {
    if (!value.is_object()) {
        cclog("tower: the record is not an object");
        return std::nullopt;
    }
    // The reader gathers the state of all the fields, and done() at the end decides between the
    // record and none. The second argument of whole() is the value for an absent field.
    ReplyFields f(value);
    TowerRecord r;
    r.process = f.whole("process", 0);
    r.history = f.whole("history", 0);
    r.total = f.whole("total", 0);
    r.remain = f.whole("remain", 0);
    r.buff = f.read<std::map<std::string, double>>("buff", buffTotals, {});
    // Read outside the field reader on purpose: a malformed offer costs the offer, not the whole
    // record.
    r.offer = offerOf(field(value, "have_buff"));
    r.stars = f.read<std::map<std::int64_t, std::int64_t>>("last_two", numberedWholes, {});
    r.award = f.read<std::map<std::int64_t, std::int64_t>>("award", numberedWholes, {});
    // Just the value 1 means a lost run; another number reads as not failed and is written back as
    // 0.
    r.failed = f.whole("fail_flag", 0) == 1;
    // Here `cash` counts the resets used. The key of the same name at the top of a reset's reply
    // is a change of money; see TowerReset::read.
    r.resets = f.whole("cash", 0);
    return f.done(std::move(r));
}

// Number keys become text because JSON object keys are strings; numberedWholes turns them back. A
// field added to the record needs a line here too, or it is lost on the way over the bus.
Json towerRecordJson(const TowerRecord& r) {
    Json buff = Json::object();
    for (const auto& [name, n] : r.buff) buff[name] = n;
    Json stars = Json::object();
    for (const auto& [floor, n] : r.stars) stars[std::to_string(floor)] = n;
    Json award = Json::object();
    for (const auto& [id, flag] : r.award) award[std::to_string(id)] = flag;
    // 0 stands for no offer; offerOf takes it as none without logging.
    Json offer = 0;
    if (r.offer) offer = Json::array({(*r.offer)[0], (*r.offer)[1], (*r.offer)[2]});
    return {{"process", r.process}, {"history", r.history}, {"total", r.total},   {"remain", r.remain},
            {"buff", buff},         {"have_buff", offer},   {"last_two", stars},  {"award", award},
            {"fail_flag", r.failed ? 1 : 0}, {"cash", r.resets}};
}

// ---- rules ----

std::int64_t floorCount() { return static_cast<std::int64_t>(GameData::instance().getArrayData("tower.dat").size()); }

// With 2 passed, g is 0 and the group is 1, 2, 3; with 3 passed, g is 1 and it is 4, 5, 6. A
// negative count is treated as 0. The group may run past the last floor, so callers must cope with
// floors that have no row.
std::array<std::int64_t, 3> floorGroup(std::int64_t process) {
    const std::int64_t g = std::max<std::int64_t>(process, 0) / 3;
    return {3 * g + 1, 3 * g + 2, 3 * g + 3};
}

// Of 10 floors, 9 passed gives 10, and 10 passed still gives 10, so the result can be looked up in
// tower.dat even when the run is complete.
std::int64_t nextFloor(std::int64_t process, std::int64_t floors) { return std::min(addSaturated(process, 1), floors); }

bool closing(const TowerRecord& record, std::int64_t floors) { return record.failed || record.process >= floors; }

std::string attributeLabel(const std::string& attribute) {
    static const std::map<std::string, const char*> kLabels = {
        {"attack", "E_STR_ATTACK"},
        {"defence", "E_STR_ATTR_DEFENSE_NAME2"},
        {"health", "E_STR_ATTR_SOLDIER_NAME"},
        {"critdamage", "E_STR_ATTR_CRITICAL_NAME"},
        {"miss", "E_STR_ATTR_DODGE_NAME"},
        {"block", "E_STR_ATTR_BLOCK_NAME"},
    };
    // The table holds text keys, not texts, so the label is fetched at each call; the fallback is
    // returned as it stands.
    const auto it = kLabels.find(attribute);
    return it == kLabels.end() ? std::string("not find") : getLocalString(it->second);
}

// 0.25 becomes "+25%". The plus sign is fixed, which suits lines from buffLines, as that drops
// totals of 0 or less.
std::string percentText(double fraction) { return std::string("+").append(numberText(fraction * 100)).append("%"); }

std::vector<std::pair<std::string, double>> buffLines(const std::map<std::string, double>& buff, std::size_t lines) {
    std::vector<std::pair<std::string, double>> out;
    for (const auto& entry : buff)
        if (entry.second > 0) out.push_back(entry);
    // The map is walked in name order and the sort is stable, so equal totals stay in name order.
    // With attack 0.1, block 0.2, health 0 and miss 0.2, two lines give block, then miss.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    if (out.size() > lines) out.resize(lines);
    return out;
}

std::string buffLineText(const std::pair<std::string, double>& line) {
    // The label is escaped because it is plain text going into rich text; the percent part must
    // stay unescaped, since formatString adds its colour markup.
    return escapeRichText(attributeLabel(line.first)) + GameController::formatString(percentText(line.second), "green");
}

// With 2 free resets, 0 or 1 used costs nothing, and 2 used asks for the price at index 0, the
// first paid one. A price that is not found counts as 0.
std::int64_t resetCost(std::int64_t resetsUsed) {
    const std::int64_t free = vipCell("TowerLimitFree");
    if (resetsUsed < free) return 0;
    return PlayerCoreData::getBuyCostByKeyAndTimes("CashTower", subSaturated(resetsUsed, free)).value_or(0);
}

// 2 free and 3 paid allow 5; TowerReset::check refuses once 5 are used.
std::int64_t resetLimit() { return addSaturated(vipCell("TowerLimitFree"), vipCell("TowerLimitCash")); }

// The division must come before the multiplication to keep whole groups of three floors: 26 stars
// give 26 / 9 = 2, so 6 floors, where 26 * 3 / 9 would give 8.
std::int64_t sweepLimit(std::int64_t history) { return std::max<std::int64_t>(history, 0) / 9 * 3; }

// With a least total of 30 and a best of 30, the limit is 9 floors: offered with 8 passed, no
// longer with 9.
bool sweepOffered(std::int64_t history, std::int64_t process) {
    const auto least = clampedAmount(getGlobalIntegerValue("AutoTowerStarMin", 30));
    return history >= least && sweepLimit(history) > process;
}

std::optional<BuffOffer> buffOffer(std::int64_t id) {
    RowPtr row = GameData::instance().findRow("towerbuff.dat", std::to_string(id));
    if (!row) {
        cclog("tower: towerbuff.dat has no buff " + std::to_string(id));
        return std::nullopt;
    }
    const std::string stat = row->get("Stat");
    const std::size_t colon = stat.find(':');
    // A Stat of "attack:0.15" splits into the attribute "attack" and the fraction 0.15. Without a
    // colon, substr takes the whole text as the attribute.
    BuffOffer offer{id, stat.substr(0, colon), 0, row->whole("ConsumeStars").value_or(0)};
    // The guard is needed because npos + 1 wraps to 0 and would parse the whole text as the
    // number.
    if (colon != std::string::npos) offer.fraction = toNumber(stat.substr(colon + 1)).value_or(0);
    return offer;
}

// ---- commands ----

TowerGet::TowerGet() = default;

std::optional<TowerRecord> TowerGet::read(const Json& data) const {
    ReplyFields f(data);
    // The record is the whole answer here, so its absence is a failure; the fight, reset and sweep
    // replies may come without one.
    if (!f.has("tower")) f.fail("tower", "absent");
    TowerRecord record = f.read<TowerRecord>("tower", readRecordField, {});
    return f.done(std::move(record));
}

TowerFight::TowerFight() = default;

std::optional<FightOutcome> TowerFight::read(const Json& data) const {
    ReplyFields f(data);
    FightOutcome out;
    // Kept apart from the list, so that an empty award list and no list at all can be told apart
    // in apply.
    out.hasAwards = f.has("awards");
    out.awards = f.read<AwardList>("awards", awardList, {});
    out.record = f.read<std::optional<TowerRecord>>("tower", readRecordField, std::nullopt);
    out.battle = field(data, "battle");
    out.beStrong = field(data, "be_strong");
    return f.done(std::move(out));
}

void TowerFight::apply(const FightOutcome& outcome) const {
    Json result = Json::object();
    if (outcome.hasAwards) {
        UserData::applyAwards(outcome.awards);
        Json awards = Json::array();
        for (const AwardRecord& a : outcome.awards) awards.push_back(Json::array({a.kind, a.id, a.count}));
        result["awards"] = awards;
    }
    // Runs after a fight without awards too, then with an empty object that has no `awards` key.
    BattleData::saveBattleData(result);
    // Without new hints the call is skipped, so null is not stored.
    if (!outcome.beStrong.is_null()) BattleData::setBeStrongData(outcome.beStrong);
}

// Copies what check needs, so the object does not depend on the record staying alive. The price is
// worked out once and is the same for cost() and check().
TowerReset::TowerReset(const TowerRecord& record) : resets_(record.resets), failed_(record.failed), cost_(resetCost(record.resets)) {}

// The order matters to the caller: being short of cash is reported last, so that answer means the
// other two conditions hold. The screen relies on this to ask for the price first.
std::optional<Refusal> TowerReset::check() const {
    if (resets_ >= resetLimit()) return Refusal{kNoResetsLeft, formatText(getLocalString(kNoResetsLeft), {FormatArg(resets_)})};
    if (!failed_) return refusal("E_STR_TOWER_RESET_FAILED_DESC");
    // No text, because the caller recognises the key and offers a recharge instead of a message.
    if (PlayerCoreData::getCashValue() < cost_) return Refusal{kShortOfCash, ""};
    return std::nullopt;
}

std::optional<ResetOutcome> TowerReset::read(const Json& data) const {
    ReplyFields f(data);
    ResetOutcome out;
    out.record = f.read<std::optional<TowerRecord>>("tower", readRecordField, std::nullopt);
    out.cash = f.whole("cash", 0);
    return f.done(std::move(out));
}

// Added, not set: a reply of -50 takes 50 from the player's cash, and an absent `cash` changes
// nothing.
void TowerReset::apply(const ResetOutcome& outcome) const { PlayerCoreData::addCashDelta(outcome.cash); }

// The record travels as JSON, and the tower screen reads it back with readTowerRecord.
void sendRecord(const TowerRecord& record) { UiMan::sendMessage(UiMan::MSG::TOWER_UPDATE_ALL, {{"tower", towerRecordJson(record)}}); }

// The server is sent just the id. The copied record and the price stay here for check and apply,
// so apply needs no open screen.
TowerUseBuff::TowerUseBuff(const TowerRecord& record, const BuffOffer& offer)
    : Command(Json{{"id", offer.id}}), record_(record), price_(offer.price) {}

std::optional<Refusal> TowerUseBuff::check() const {
    // Stars equal to the price are enough.
    if (record_.remain < price_) return refusal("E_STR_STAR_NOT_ENOUGH_DESC");
    return std::nullopt;
}

std::optional<BuffTotals> TowerUseBuff::read(const Json& data) const {
    ReplyFields f(data);
    // Two levels of none: the outer one means the totals cannot be read and fails the field; the
    // inner one means the reply brought no totals, and apply then does nothing.
    BuffTotals buff = f.read<BuffTotals>(
        "buff", [](const Json& v) -> std::optional<BuffTotals> {
            auto totals = buffTotals(v);
            if (!totals) return std::nullopt;
            return BuffTotals(std::move(*totals));
        },
        std::nullopt);
    return f.done(std::move(buff));
}

void TowerUseBuff::apply(const BuffTotals& totals) const {
    if (!totals) return;
    TowerRecord record = record_;
    record.buff = *totals;
    // The stars left are worked out here, not taken from the reply: 12 left at a price of 3 become
    // 9. The run's total stays as it was.
    record.remain = subSaturated(record.remain, price_);
    // Without this the tower screen would find the offer still pending and open the choice again.
    record.offer.reset();
    sendRecord(record);
}

TowerSweep::TowerSweep() = default;

std::optional<SweepOutcome> TowerSweep::read(const Json& data) const {
    ReplyFields f(data);
    SweepOutcome out;
    // The keys count from 1, the array from 0: floors[0] comes from "awards1". A missing list
    // stays none in its own place, so the positions keep their meaning.
    for (std::size_t i = 0; i < 3; ++i)
        out.floors[i] = f.read<std::optional<AwardList>>("awards" + std::to_string(i + 1),
                                                         [](const Json& v) -> std::optional<std::optional<AwardList>> {
                                                             auto list = UserData::readAwards(v);
                                                             if (!list) return std::nullopt;
                                                             return std::optional<AwardList>(std::move(*list));
                                                         },
                                                         std::nullopt);
    out.record = f.read<std::optional<TowerRecord>>("tower", readRecordField, std::nullopt);
    return f.done(std::move(out));
}

// Grants the awards and nothing else; the new record stays in the outcome.
void TowerSweep::apply(const SweepOutcome& outcome) const {
    for (const auto& floor : outcome.floors)
        if (floor) UserData::applyAwards(*floor);
}

TowerClaim::TowerClaim(const TowerRecord& record, std::int64_t milestone)
    : Command(Json{{"id", milestone}}), record_(record), milestone_(milestone) {}

std::optional<Refusal> TowerClaim::check() const {
    // Asked before the claim, since its reward goes into the equipment bag.
    if (PlayerCoreData::isEquipFull()) return refusal("E_STR_EQUIP_BAG_FULL");
    return std::nullopt;
}

std::optional<ClaimOutcome> TowerClaim::read(const Json& data) const {
    // No field reader here: the equipment reader drops bad records itself, so this always gives an
    // outcome, an empty one at worst.
    UserData::EquipRecords equip = UserData::readEquipRecords(field(data, "equip"), "tower: claimed equipment");
    return ClaimOutcome{std::move(equip.records), std::move(equip.ids)};
}

void TowerClaim::apply(const ClaimOutcome& outcome) const {
    UserData::applyEquipRecords(UserData::EquipRecords{outcome.equip, outcome.ids});
    TowerRecord record = record_;
    // Erasing an id that is already gone does nothing.
    record.award.erase(milestone_);
    sendRecord(record);
}

TowerTop::TowerTop() = default;

std::optional<TopList> TowerTop::read(const Json& data) const {
    ReplyFields f(data);
    TopList out;
    out.rank = f.whole("rank", 0);
    const Json& tops = field(data, "tops");
    // A `tops` that is not a list gives an empty ranking rather than a failed reply.
    if (tops.is_array()) {
        for (const Json& row : tops) {
            const Json& name = field(row, "name");
            const std::optional<std::int64_t> num = wholeNumber(field(row, "num"));
            if (!name.is_string() || !num) {
                cclog("tower: a ranking row without a name or a number is left out: " + json::encode(row));
                continue;
            }
            // Rows keep the server's order; nothing sorts them here.
            out.rows.push_back({name.get<std::string>(), *num});
        }
    }
    return f.done(std::move(out));
}

}  // namespace vestrano::tower
