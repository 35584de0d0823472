/*
 * Holds the trial's rules on plain data: reading replies, keeping the mercenary table and placing
 * hired picks into a team. The two readers differ in strictness, as one bad monster entry refuses
 * the whole map while a bad mercenary is only left out. What is read as a MercenaryList enters the
 * table through merge, and the table's other methods answer from the merged entries and used ids.
 */
#include "vestrano/features/guild/trial_rules.h"

#include <algorithm>

#include "vestrano/runtime/basic.h"

namespace vestrano::trial {

std::optional<std::int64_t> TrialRecord::nextBattle() const {
    // Fights are numbered from 1 and count is the number already made, so a count of 0 looks up
    // fight 1.
    const auto found = monster.find(count + 1);
    if (found == monster.end()) return std::nullopt;
    return found->second;
}

// Takes two shapes with one meaning: {"1": 40, "2": 41} and [40, 41] both map fight 1 to 40 and
// fight 2 to 41. Null or empty input is a valid empty map, not a failure.
std::optional<std::map<std::int64_t, std::int64_t>> readMonsters(const Json& value) {
    std::map<std::int64_t, std::int64_t> out;
    if (value.is_null() || isEmptyValue(value)) return out;
    // The fight number comes in as an optional so that a key that is no number is refused in the
    // same place as a bad id.
    const auto take = [&out](std::optional<std::int64_t> fight, const Json& id) {
        const std::optional<std::int64_t> battle = wholeNumber(id);
        if (!fight || !battle) return false;
        out[*fight] = *battle;
        return true;
    };
    if (value.is_object()) {
        for (const auto& [key, id] : value.items())
            if (!take(wholeNumberOfText(key), id)) return std::nullopt;
        return out;
    }
    if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            if (!take(static_cast<std::int64_t>(i + 1), value[i])) return std::nullopt;
        return out;
    }
    return std::nullopt;
}

MercenaryList readMercenaryList(const Json& info, const Json& used) {
    MercenaryList list;
    if (info.is_object()) {
        for (const auto& [key, entry] : info.items()) {
            const std::optional<std::int64_t> yid = wholeNumberOfText(key);
            if (!entry.is_object()) {
                cclog("mercenary list: entry '" + key + "' is not a record; dropped");
                continue;
            }
            const std::optional<double> force = jsonNumber(field(entry, "fight_force"));
            const std::optional<std::int64_t> level = wholeNumber(field(entry, "level"));
            const Json& owner = field(entry, "owner");
            const std::optional<std::int64_t> soldier = wholeNumber(field(entry, "soldier_level"));
            // Every field is required, and the yid must be above 1000: 1000 is left out, 1001 is
            // kept.
            if (!yid || *yid <= 1000 || !force || !level || !owner.is_string() || !soldier) {
                cclog("mercenary list: entry '" + key + "' lacks a field; left out");
                continue;
            }
            list.entries.push_back({*yid, *force, *level, owner.get<std::string>(), *soldier});
        }
    } else if (!info.is_null() && !isEmptyValue(info)) {
        cclog("mercenary list: mercenary_info is not a record; no entries taken");
    }
    if (used.is_array() || used.is_object()) {
        // For an object this walks the values, not the keys, so the ids must be the values in
        // either shape.
        for (const Json& y : used) {
            if (const std::optional<std::int64_t> yid = wholeNumber(y)) list.used.push_back(*yid);
            else cclog("mercenary list: a used id is no number; left out");
        }
    }
    return list;
}

void MercenaryTable::merge(const MercenaryList& list) {
    // Entries are added or overwritten, never removed, so a mercenary missing from a later list
    // stays in the table. The used ids are replaced as a whole.
    for (const Mercenary& m : list.entries) all_[m.yid] = m;
    used_ = std::set<std::int64_t>(list.used.begin(), list.used.end());
}

// Points into the table itself, or is null for an unknown yid; the caller must not keep it longer
// than the table.
const Mercenary* MercenaryTable::find(std::int64_t yid) const {
    const auto found = all_.find(yid);
    return found == all_.end() ? nullptr : &found->second;
}

std::vector<const Mercenary*> MercenaryTable::available() const {
    std::vector<const Mercenary*> out;
    for (const auto& [yid, m] : all_)
        if (!used_.contains(yid)) out.push_back(&m);
    // Strongest first; the stable sort leaves equals in the table's order, so the list does not
    // shuffle between calls.
    std::stable_sort(out.begin(), out.end(), [](const Mercenary* a, const Mercenary* b) { return a->fightForce > b->fightForce; });
    return out;
}

std::vector<const Mercenary*> MercenaryTable::usedOnes() const {
    std::vector<const Mercenary*> out;
    for (const auto& [yid, m] : all_)
        if (used_.contains(yid)) out.push_back(&m);
    return out;
}

// Uses the field names readMercenaryList reads, with the yid as the text key, so the result can be
// read back by it.
Json MercenaryTable::record() const {
    Json out = Json::object();
    for (const auto& [yid, m] : all_)
        out[std::to_string(yid)] = {{"fight_force", m.fightForce}, {"level", m.level}, {"owner", m.owner},
                                    {"soldier_level", m.soldierLevel}};
    return out;
}

// A yid of 0 marks a free site, and the first site is filled before the second.
std::optional<int> Picks::freeSite() const {
    if (yid[0] == 0) return 0;
    if (yid[1] == 0) return 1;
    return std::nullopt;
}

std::vector<std::int64_t> Picks::picked() const {
    std::vector<std::int64_t> out;
    for (const std::int64_t y : yid)
        if (y != 0) out.push_back(y);
    return out;
}

embattle::Slots teamWithPicks(embattle::Slots team, const Picks& picks) {
    // Old hires are taken out first, so a mercenary no longer picked does not stay in the team and
    // its slot can be filled again.
    for (std::int64_t& slot : team)
        if (embattle::isHired(slot)) slot = 0;
    std::size_t next = 0;
    for (std::int64_t& slot : team) {
        if (next >= picks.yid.size()) break;
        if (slot > 0) continue;
        // next moves on even for an empty pick: with slots 7, 0, 0 and picks 0 and 1008, the first
        // free slot stays 0 and the second gets 1008. Slots above 0 are never overwritten.
        slot = picks.yid[next++];
    }
    return team;
}

// Searches from the end, so counts of 5, 2 and 0 give the text of the second award.
std::string starAwardText(const AwardList& starAwards) {
    for (auto it = starAwards.rbegin(); it != starAwards.rend(); ++it)
        if (it->count >= 1) return it->kind + "." + it->id + ":" + std::to_string(it->count);
    return "";
}

}  // namespace vestrano::trial
