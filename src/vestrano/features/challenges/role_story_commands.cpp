/*
 * Holds the hero-story commands for the fight, the purchase of attempts, the sweep and the chest.
 * Where a command has a check, it looks at local state before sending; read turns the reply into a
 * typed outcome, noting fields it cannot use, and apply writes that outcome into the player's
 * stored data. Reading leaves the stored data alone, so a reply can be judged before any of it
 * counts. Experience travels apart from the awards and is added to them only for display, which
 * keeps it from being counted twice.
 */
#include "vestrano/features/challenges/role_story_commands.h"

#include <algorithm>
#include <map>
#include <utility>

#include "vestrano/features/challenges/role_story_rules.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/value.h"
#include "vestrano/state/battle_data.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/hero_story_data.h"
#include "vestrano/state/material.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/ui/claim_prompts.h"

namespace vestrano::role_story {

namespace {

std::optional<AwardList> awardsOf(const Json& value) { return UserData::readAwards(value); }
std::optional<Json> recordOf(const Json& value) { return value.is_object() ? std::optional<Json>(value) : std::nullopt; }
// Takes an array as well as an object, unlike recordOf, so a set of records may come keyed or as a
// plain list.
std::optional<Json> recordsOf(const Json& value) {
    return value.is_object() || value.is_array() ? std::optional<Json>(value) : std::nullopt;
}
// Takes a boolean or a number; other kinds, text among them, count as unreadable and not as false.
std::optional<bool> flagOf(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (jsonNumber(value)) return isTrue(value);
    return std::nullopt;
}

AwardRecord xpEntry(std::int64_t xp) { return AwardRecord{"user", "xp", xp}; }

Json tripleOf(const AwardRecord& a) {
    Json id = a.id;
    // The id becomes a number only if it prints back to the same text: "7" becomes 7, while "007"
    // and "xp" stay text and lose nothing.
    if (const std::optional<std::int64_t> n = wholeNumberOfText(a.id); n && std::to_string(*n) == a.id) id = *n;
    return Json::array({a.kind, id, a.count});
}

}  // namespace

// ---- the fight ----

namespace {
// Shared by the fight and the sweep. With attempts gone but a price still there, the refusal
// carries a key and no text, since the panel answers it with a purchase offer; without a price it
// carries text to show.
std::optional<Refusal> noAttemptLeft(std::int64_t bid) {
    if (RoleStoryData::getLeftTimes(bid) > 0) return std::nullopt;
    if (nextPrice()) return Refusal{kNoAttemptsLeft, ""};
    return refusal("E_STR_ROLE_STORY_TIMES_OFF");
}
}  // namespace

StoryFight::StoryFight(std::int64_t bid) : Command(Json{{"id", bid}}), bid_(bid), passedBefore_(RoleStoryData::getCurPassedBid()) {}

std::optional<Refusal> StoryFight::check() const {
    // Attempts come before food, so a player short of both is offered attempts first.
    if (std::optional<Refusal> no = noAttemptLeft(bid_)) return no;
    if (double(PlayerCoreData::getFoodValue()) < getGlobalIntegerValue("RoleStoryFoodCost", 0)) return refusal(kShortOfFood);
    return std::nullopt;
}

std::optional<FightOutcome> StoryFight::read(const Json& data) const {
    ReplyFields f(data);
    FightOutcome out;
    out.level = f.whole("level", 0);
    out.xp = f.whole("xp", 0);
    out.record = f.read<Json>("role_story", recordOf, Json());
    // The outer optional says whether the value could be read, the inner one whether the reply had
    // awards at all. Absent awards give an empty inner optional, an empty list gives a list with
    // no entries, and apply treats the two differently.
    out.awards = f.read<std::optional<AwardList>>(
        "awards", [](const Json& v) -> std::optional<std::optional<AwardList>> {
            std::optional<AwardList> list = awardsOf(v);
            if (!list) return std::nullopt;
            return std::optional<AwardList>(std::move(*list));
        },
        std::nullopt);
    const Json& equipAwards = field(data, "equip_awards");
    if (!equipAwards.is_null() && !equipAwards.is_object()) f.fail("equip_awards", "is no record");
    const Json& recv = field(equipAwards, "recvEquips");
    if (!recv.is_null()) {
        if (recordsOf(recv)) out.equips = recv;
        else f.fail("equip_awards", "recvEquips is no set of records");
    }
    out.firstKill = f.read<bool>("first_kill", flagOf, false);
    out.battle = f.read<Json>("battle", recordOf, Json());
    out.beStrong = field(data, "be_strong");
    return f.done(std::move(out));
}

void StoryFight::apply(const FightOutcome& out) const {
    applyStoryLevel(out.level, out.xp);
    if (!out.record.is_null()) RoleStoryData::parseData(out.record);
    // Built beside the real changes as the record the battle's result is shown from; writing into
    // it gives the player nothing.
    Json record = Json::object();
    Json awards = Json::array();
    if (out.awards) {
        UserData::applyAwards(*out.awards);
        for (const AwardRecord& a : *out.awards) awards.push_back(tripleOf(a));
    }
    UserData::applyEquipRecords(UserData::readEquipRecords(out.equips, "role story equip"));
    if (!out.equips.is_null()) record["equips"] = out.equips;
    // Shown with the awards; the experience itself went in above.
    if (out.xp > 0) awards.push_back(tripleOf(xpEntry(out.xp)));
    // The key is left out when there is nothing to tell. Awards absent with 120 experience give
    // [["user","xp",120]]; awards absent with 0 experience give no key; an empty awards list gives
    // an empty array.
    if (out.awards || out.xp > 0) record["awards"] = awards;
    if (out.firstKill) {
        record["first_kill"] = true;
        record["first_kill_bid"] = bid_;
    }
    BattleData::saveBattleData(record);
}

// ---- the purchase ----

StoryBuyTimes::StoryBuyTimes(std::int64_t bid) : Command(Json{{"id", bid}}), bid_(bid) {}

std::optional<PurchaseOutcome> StoryBuyTimes::read(const Json& data) const {
    ReplyFields f(data);
    PurchaseOutcome out{f.whole("cash", 0)};
    return f.done(out);
}

void StoryBuyTimes::apply(const PurchaseOutcome& out) const {
    // Sets the attempts to the free number and does not add to what is left: with RoleStoryFree at
    // 3, a stage at 0 or at 1 ends at 3. The reply's cash is added as a signed change, and the
    // purchase count rises by one without overflowing.
    RoleStoryData::setLeftTimes(bid_, clampedAmount(getGlobalIntegerValue("RoleStoryFree", 0)));
    PlayerCoreData::addCashDelta(out.cash);
    RoleStoryData::setBuyTimes(addSaturated(RoleStoryData::getBuyTimes(), 1));
}

// ---- the sweep ----

AwardList SweepRound::shown() const {
    // Builds a new list with the experience entry in front and leaves `awards` as it is, because
    // apply hands `awards` to the player's data and must not meet the experience there.
    AwardList list;
    list.reserve(awards.size() + 1);
    list.push_back(xpEntry(xp));
    list.insert(list.end(), awards.begin(), awards.end());
    return list;
}

StorySweep::StorySweep(std::int64_t bid, std::int64_t num) : Command(Json{{"id", bid}, {"num", num}}), bid_(bid), num_(num) {}

std::optional<Refusal> StorySweep::check() const {
    if (std::optional<Refusal> no = noAttemptLeft(bid_)) return no;
    // Attempts are known to remain at this point, so a limit of zero is reported as a shortage of
    // food.
    if (sweepLimit(bid_).maxTimes <= 0) return refusal(kShortOfFood);
    return std::nullopt;
}

std::optional<SweepOutcome> StorySweep::read(const Json& data) const {
    ReplyFields f(data);
    SweepOutcome out;
    out.level = f.whole("level", 0);
    out.costFood = f.whole("cost_food", 0);
    // Ordered by number, not by text: keys "10" and "2" come out as 2, then 10. Rounds given as an
    // array are numbered from 0 by their place.
    std::map<std::int64_t, SweepRound> rounds;
    const Json& awards = field(data, "awards");
    if (awards.is_object()) {
        for (auto it = awards.begin(); it != awards.end(); ++it) {
            const std::optional<std::int64_t> round = wholeNumberOfText(it.key());
            std::optional<AwardList> list = awardsOf(it.value());
            if (!round || *round < 0 || !list) {
                f.fail("awards", "holds a round that cannot be read");
                continue;
            }
            rounds[*round] = SweepRound{*round, std::move(*list), 0};
        }
    } else if (awards.is_array()) {
        for (std::size_t n = 0; n < awards.size(); ++n) {
            std::optional<AwardList> list = awardsOf(awards[n]);
            if (!list) f.fail("awards", "holds a round that cannot be read");
            else rounds[std::int64_t(n)] = SweepRound{std::int64_t(n), std::move(*list), 0};
        }
    } else if (!awards.is_null()) {
        f.fail("awards", "is no round table");
    }
    const Json& xp = field(data, "xp");
    bool stray = false;
    if (xp.is_object()) {
        for (auto it = xp.begin(); it != xp.end(); ++it) {
            const std::optional<std::int64_t> round = wholeNumberOfText(it.key());
            const std::optional<std::int64_t> gain = wholeNumber(it.value());
            if (!round || !gain) {
                f.fail("xp", "holds a round that cannot be read");
                continue;
            }
            // Added to the total before the round is looked up, so experience without an awards
            // round still reaches the player. With awards for rounds 0 and 1 and gains of 10, 20
            // and 5 for rounds 0, 1 and 2, the total is 35 while the rows show 10 and 20.
            out.xp = addSaturated(out.xp, *gain);
            auto at = rounds.find(*round);
            if (at == rounds.end()) stray = true;
            else at->second.xp = *gain;
        }
    } else if (!xp.is_null()) {
        f.fail("xp", "is no round table");
    }
    if (stray) cclog("role story sweep: an experience round has no awards round; its experience counts, no row shows it");
    bool gapless = true;
    for (const auto& [round, r] : rounds) {
        // The number of rounds already copied is the number expected next: for rounds 0, 1 and 3,
        // the last meets a size of 2 and clears the flag. A gap is only logged and the reply is
        // still used.
        gapless = gapless && round == std::int64_t(out.rounds.size());
        out.rounds.push_back(r);
    }
    if (!gapless) cclog("role story sweep: the rounds do not run 0, 1, 2 ...; the rounds there are shown in order");
    out.fragment = fragmentOf(bid_);
    if (out.fragment > 0)
        if (const std::optional<Material> held = Material::findById(out.fragment)) out.fragmentBefore = held->getCount();
    return f.done(std::move(out));
}

void StorySweep::apply(const SweepOutcome& out) const {
    // Takes off the number of rounds asked for and stops at zero: 5 left and 3 swept leave 2,
    // while 2 left and 3 swept leave 0.
    RoleStoryData::setLeftTimes(bid_, std::max<std::int64_t>(RoleStoryData::getLeftTimes(bid_) - num_, 0));
    // The experience entry stays for the rows only: the summed experience is applied once below.
    for (const SweepRound& r : out.rounds) UserData::applyAwards(r.awards);
    applyStoryLevel(out.level, out.xp);
    PlayerCoreData::addFoodDelta(-out.costFood);
}

// ---- the chest ----

StoryOpenBox::StoryOpenBox(std::int64_t cid) : Command(Json{{"id", cid}}), cid_(cid) {}

std::optional<Refusal> StoryOpenBox::check() const {
    // A full bag matters only when this chest holds equipment; a chest of other rewards can be
    // opened with the bag full.
    if (PlayerCoreData::isEquipFull() && chestHoldsEquipment(cid_)) return refusal("E_STR_ROLE_STORY_BAG_FULL");
    return std::nullopt;
}

std::optional<ChestOutcome> StoryOpenBox::read(const Json& data) const {
    ReplyFields f(data);
    ChestOutcome out;
    out.awards = f.read<std::optional<AwardList>>(
        "awards", [](const Json& v) -> std::optional<std::optional<AwardList>> {
            std::optional<AwardList> list = awardsOf(v);
            if (!list) return std::nullopt;
            return std::optional<AwardList>(std::move(*list));
        },
        std::nullopt);
    const Json& equip = field(data, "equip");
    if (!equip.is_null()) {
        if (!equip.is_object()) f.fail("equip", "is no set of equipment records");
        out.equips = UserData::readEquipRecords(equip, "open_rolestory_box equip");
        out.hasEquips = !out.equips.ids.empty();
    }
    return f.done(std::move(out));
}

void StoryOpenBox::apply(const ChestOutcome& out) const {
    // Marks the chest as claimed even when the reply lists no awards. ChestScreen draws this same
    // value as already opened.
    RoleStoryData::setBoxStatus(cid_, 2);
    if (out.awards) UserData::applyAwards(*out.awards);
    UserData::applyEquipRecords(out.equips);
}

std::vector<std::string> chestLines(const ChestOutcome& out) {
    // Absent awards count as an empty list here, so a chest that gave only equipment still gets
    // its lines.
    return claimPromptLines(out.awards.value_or(AwardList{}), out.equips.ids);
}

}  // namespace vestrano::role_story
