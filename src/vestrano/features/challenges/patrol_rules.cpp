/*
 * Turns configuration tables and server replies into plain records, and derives from them what the
 * patrol screens show. Reading is tolerant: a bad field falls back to a default and a bad entry is
 * dropped, while a reply of the wrong overall shape gives an empty optional or list. The derived
 * views, logs and sums take their records and tables as arguments and change none of them. Time is
 * passed in too, so the same input gives the same map as long as the global settings stay the
 * same. Award strings of the form kind.id:count link the tables to the sums, the preview and the
 * display.
 */
#include "vestrano/features/challenges/patrol_rules.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "host/objects.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/material.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/role.h"
#include "vestrano/state/role_card.h"

namespace vestrano::patrol {

namespace {

std::int64_t wholeOf(const Json& value, std::int64_t fallback) { return wholeNumber(value).value_or(fallback); }
// Missing or non-numeric table text reads as 0, so one bad column never stops a table from
// loading.
std::int64_t wholeOfText(const std::string& text) { return wholeNumberOfText(text).value_or(0); }

// The city number of a key or a list entry: a whole number (or its text) from 1 to 7.
std::optional<int> cityNumber(const Json& value) {
    std::optional<std::int64_t> n = value.is_string() ? wholeNumberOfText(value.get<std::string>()) : wholeNumber(value);
    // The range is checked on the 64-bit value before it is narrowed to int; a huge number is
    // refused instead of wrapping round into a valid city.
    if (!n || *n < 1 || *n > kCities) return std::nullopt;
    return static_cast<int>(*n);
}

// Shared empty values let rowsOf() and city() return references even when nothing is found, so
// callers need no null check.
const City kNoCity{};
const std::vector<std::size_t> kNoRows;

}  // namespace

const std::vector<std::size_t>& Tables::rowsOf(std::int64_t id) const {
    const auto at = byId.find(id);
    return at == byId.end() ? kNoRows : at->second;
}

const City& Tables::city(std::int64_t number) const {
    // Cities count from 1 and the array from 0, so city 7 is cities[6]. Any other number gives the
    // empty city, whose level is 0.
    if (number < 1 || number > kCities) return kNoCity;
    return cities[static_cast<std::size_t>(number - 1)];
}

Tables readTables() {
    Tables t;
    GameData& data = GameData::instance();
    const Rows& cityRows = data.getArrayData(kCityTable);
    if (cityRows.size() < static_cast<std::size_t>(kCities)) cclog("patrol: %s holds %d cities of 7", kCityTable, cityRows.size());
    // Bounded by both the file and the array: extra rows are ignored, and missing ones leave
    // default cities.
    for (std::size_t i = 0; i < cityRows.size() && i < t.cities.size(); ++i) {
        const Row& row = *cityRows[i];
        City& c = t.cities[i];
        c.name = row.get("Name");
        c.level = wholeOfText(row.get("Level"));
        c.id1 = wholeOfText(row.get("Id1"));
        c.id2 = wholeOfText(row.get("Id2"));
        c.desc = row.get("Desc");
        // Column names count from 1: npc[0] comes from Npc1, and lines[8] from Language9.
        for (std::size_t p = 0; p < c.npc.size(); ++p) c.npc[p] = row.get("Npc" + std::to_string(p + 1));
        for (std::size_t l = 0; l < c.lines.size(); ++l) c.lines[l] = row.get("Language" + std::to_string(l + 1));
    }
    const Rows& rows = data.getArrayData(kPatrolTable);
    t.rows.reserve(rows.size());
    for (const RowPtr& row : rows) {
        PatrolRow r;
        r.id = wholeOfText(row->get("Id"));
        r.city = wholeOfText(row->get("City"));
        r.type = row->get("Type");
        r.ifShow = wholeOfText(row->get("IfShow")) == 1;
        r.award = row->get("Award1");
        r.desc = row->get("Desc");
        // The size before the push is the index the new row is about to get, so this line must
        // stay ahead of the push_back. Ids may repeat, hence a list of indices. Indices also stay
        // valid when the Tables object is moved or copied, which pointers into rows would not
        // after a copy.
        t.byId[r.id].push_back(t.rows.size());
        t.rows.push_back(std::move(r));
    }
    return t;
}

const CityEntry* Record::entry(int city) const {
    const auto at = cities.find(city);
    return at == cities.end() ? nullptr : &at->second;
}

CityEntry readEntry(const Json& value) {
    CityEntry e;
    // A missing state becomes -1 (closed) and not 0, which would mean an open, idle city.
    e.state = wholeOf(field(value, "state"), -1);
    e.rid = wholeOf(field(value, "rid"), 0);
    e.time = wholeOf(field(value, "time"), 0);
    e.type = wholeOf(field(value, "type"), 0);
    const Json& ids = field(value, "award_ids");
    // An object is accepted as well as an array; the loop then visits its values and ignores its
    // keys.
    if (ids.is_array() || ids.is_object()) {
        e.awardIds.reserve(ids.size());
        for (const Json& id : ids) {
            if (const std::optional<std::int64_t> n = wholeNumber(id)) e.awardIds.push_back(*n);
            else cclog("patrol: an award id that is no number is left out");
        }
    }
    return e;
}

std::optional<Record> readRecord(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    Record r;
    r.count = wholeOf(field(value, "count"), 0);
    const Json& cities = field(value, "city");
    if (cities.is_object()) {
        for (const auto& [key, entry] : cities.items()) {
            // JSON object keys are text, so the key is wrapped as a string value and takes
            // cityNumber's text branch: "3" becomes 3.
            const std::optional<int> city = cityNumber(Json(key));
            if (!city || !entry.is_object()) {
                cclog("patrol: city entry '%s' left out", key);
                continue;
            }
            r.cities[*city] = readEntry(entry);
        }
    }
    return r;
}

std::optional<std::vector<int>> readRiots(const Json& value) {
    std::vector<int> riots;
    // An absent list means no riots and gives an empty vector; nullopt is kept for a value of the
    // wrong kind, so callers can tell the two apart.
    if (value.is_null()) return riots;
    if (!value.is_array() && !value.is_object()) return std::nullopt;
    for (const Json& city : value) {
        if (const std::optional<int> n = cityNumber(city)) riots.push_back(*n);
        else cclog("patrol: a riot city that is no city number is left out");
    }
    return riots;
}

bool inRiot(const std::vector<int>& riots, int city) { return std::find(riots.begin(), riots.end(), city) != riots.end(); }

std::int64_t durationHours(std::int64_t type) {
    if (type < 1 || type > 3) return 0;
    return clampedAmount(getGlobalIntegerValue("PatrolOccupyHourType" + std::to_string(type)));
}

// A start of 1000 with an 8-hour type ends at 1000 + 28800 = 29800. A start of 0 with an unknown
// type gives 0, which ownArea takes as no patrol.
std::int64_t finishTime(std::int64_t start, std::int64_t type) { return start + 3600 * durationHours(type); }
std::int64_t finishTime(const CityEntry& entry) { return finishTime(entry.time, entry.type); }

bool showsFragment(std::int64_t type) {
    // An unknown type has 0 hours, so its product is 0 and the fragment is not listed.
    return std::floor(static_cast<double>(durationHours(type))) * getGlobalIntegerValue("PatrolProducePerHour") >= 1;
}

std::array<CityView, kCities> ownArea(const Record& own, const std::vector<int>& riots, std::int64_t level,
                                      std::int64_t now, const Tables& tables) {
    std::array<CityView, kCities> views;
    int next = 0;
    // Finds the lowest-numbered city without an entry, gaps included: with entries for 1, 2 and 4
    // the next is 3. When all seven have one, next stays 0 and matches no city.
    for (int i = 1; i <= kCities && next == 0; ++i)
        if (own.entry(i) == nullptr) next = i;
    for (int i = 1; i <= kCities; ++i) {
        CityView& v = views[static_cast<std::size_t>(i - 1)];
        v.city = i;
        v.open = level >= tables.city(i).level;
        v.next = i == next;
        // Without an entry the view keeps its defaults, status -1 and finish 0, which the mark
        // below depends on.
        if (const CityEntry* e = own.entry(i)) {
            v.status = e->state;
            v.rid = e->rid;
            v.finish = finishTime(*e);
        }
        v.war = inRiot(riots, i);
        // The order of the tests matters: 0 stands for no patrol and would otherwise pass as a
        // finished one. A finish equal to now already counts as done, so a countdown has at least
        // 1 second left. With a finish of 29800, 29790 shows 10 seconds and 29800 shows the award.
        if (v.finish == 0) v.mark = v.status == -1 ? Mark::None : Mark::Add;
        else if (v.finish <= now) v.mark = Mark::Award;
        else {
            v.mark = Mark::Countdown;
            v.left = v.finish - now;
        }
    }
    return views;
}

std::array<MateCityView, kCities> mateArea(const Record& mate, const std::vector<int>& riots) {
    std::array<MateCityView, kCities> views;
    for (int i = 1; i <= kCities; ++i) {
        MateCityView& v = views[static_cast<std::size_t>(i - 1)];
        v.city = i;
        // Only the presence of an entry counts for a mate; its state and times are not looked at.
        v.hasEntry = mate.entry(i) != nullptr;
        v.riot = inRiot(riots, i);
    }
    return views;
}

CityTap tapOf(std::int64_t status) {
    switch (status) {
        case -1: return CityTap::FlashBubble;
        case 0: return CityTap::Idle;
        case 1: return CityTap::Patrol;
        default: return CityTap::Nothing;
    }
}

std::optional<CityReply> readCityReply(const Json& data) {
    if (!data.is_object()) return std::nullopt;
    CityReply reply;
    // The ids are wrapped in a one-field object so that readEntry's rules for lists and bad ids
    // apply here too; its other fields are defaults and are dropped.
    reply.awardIds = readEntry(Json{{"award_ids", field(data, "award_ids")}}).awardIds;
    const Json& events = field(data, "reward");
    if (events.is_array() || events.is_object()) {
        for (const Json& e : events) {
            if (!e.is_object()) {
                cclog("patrol: an event that is no record is left out");
                continue;
            }
            // An event with missing fields is kept with id 0, time 0 or whatever textOf gives for
            // the name.
            reply.events.push_back({wholeOf(field(e, "id"), 0), wholeOf(field(e, "time"), 0), textOf(field(e, "name"))});
        }
    }
    return reply;
}

std::string roleNameColor(std::string_view quality) {
    if (quality == "blue") return "#00BFFF";
    if (quality == "purple") return "#F313EA";
    if (quality == "orange") return "#FEA500";
    return "#24FF00";
}

std::vector<LogLine> buildLog(const CityReply& reply, std::int64_t start, std::int64_t interval,
                              const std::string& heroName, const std::string& colour, const Tables& tables) {
    struct Entry {
        std::int64_t id, time;
        // Points at the caller's heroName or at a name inside reply. Both outlive the entries, and
        // sorting moves only the pointers, not the strings.
        const std::string* name;
    };
    std::vector<Entry> entries;
    entries.reserve(reply.awardIds.size() + reply.events.size());
    for (std::size_t k = 0; k < reply.awardIds.size(); ++k)
        entries.push_back({reply.awardIds[k], start + static_cast<std::int64_t>(k) * interval, &heroName});
    for (const Event& e : reply.events) entries.push_back({e.id, e.time, &e.name});
    // The sort must be stable: awards were added before events, and that order has to survive
    // between equal times.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
    std::vector<LogLine> lines;
    lines.reserve(entries.size());
    for (const Entry& e : entries) {
        const std::vector<std::size_t>& rows = tables.rowsOf(e.id);
        if (rows.empty()) continue;
        // The line is rich text, so markup characters in a name have to be escaped or they would
        // be read as tags.
        const std::string name = escapeRichText(*e.name);
        for (std::size_t r : rows) lines.push_back({e.time, formatText(tables.rows[r].desc, {FormatArg(colour), FormatArg(name)})});
    }
    return lines;
}

std::vector<AwardSum> sumAwards(const CityReply& reply, const Tables& tables) {
    // An ordered map fixes the order of the result: keys are compared as text, so material.10
    // comes before material.9.
    std::map<std::string, std::int64_t> sums;
    auto add = [&](std::int64_t id) {
        const std::vector<std::size_t>& rows = tables.rowsOf(id);
        if (rows.empty()) return;
        // Just the first row of an id pays out, whereas buildLog writes a line for every row.
        const std::string& award = tables.rows[rows.front()].award;
        const std::size_t colon = award.find(':');
        if (colon == std::string::npos) {
            cclog("patrol: award '%s' of patrol.dat %d has no count", award, id);
            return;
        }
        const std::int64_t count = wholeNumberOfText(award.substr(colon + 1)).value_or(0);
        // The key is the part before the colon: material.12:3 and material.12:5 add up under
        // material.12 to 8. A count that is no number adds 0 but still creates the key. The
        // addition saturates instead of overflowing.
        std::int64_t& sum = sums[award.substr(0, colon)];
        sum = addSaturated(sum, count);
    };
    for (std::int64_t id : reply.awardIds) add(id);
    for (const Event& e : reply.events) add(e.id);
    std::vector<AwardSum> out;
    out.reserve(sums.size());
    for (auto& [key, count] : sums) out.push_back({key, count});
    return out;
}

Preview previewOf(std::int64_t city, const Tables& tables) {
    Preview p;
    for (const PatrolRow& row : tables.rows) {
        if (row.city != city || row.type != "produce" || !row.ifShow) continue;
        const std::size_t dot = row.award.find('.');
        const std::size_t colon = row.award.find(':');
        bool fragment = false;
        if (dot != std::string::npos && row.award.compare(0, dot, "material") == 0) {
            // In material.12:3 the dot is at 8 and the colon at 11, so two characters from
            // position 9 give the id 12. Without a colon the id runs to the end of the string.
            const std::string id = row.award.substr(dot + 1, colon == std::string::npos ? std::string::npos : colon - dot - 1);
            const RowPtr material = Material::getDataById(wholeNumberOfText(id).value_or(0));
            // A material without a table row is no fragment, so its award goes with the ordinary
            // ones.
            fragment = material && material->get("Category") == "role";
        }
        (fragment ? p.fragments : p.awards).push_back(row.award);
    }
    return p;
}

std::vector<std::int64_t> candidateIds() {
    std::vector<std::int64_t> ids;
    // Shared by both loops: a hero held as hero and as card keeps the place from the first loop.
    std::set<std::int64_t> seen;
    for (const Role& role : Role::getRolesWithSort())
        if (seen.insert(role.id).second) ids.push_back(role.id);
    for (std::int64_t id : PlayerCoreData::getVXObjectsID(host::ObjectType::OBJECT_TYPE_ROLE_CARD)) {
        const std::optional<RoleCard> card = RoleCard::findById(id);
        // The insert comes last in the condition, so an id is marked as seen only once its card is
        // known to count.
        if (card && card->getCount() > 0 && seen.insert(id).second) ids.push_back(id);
    }
    return ids;
}

void sortCandidates(std::vector<Candidate>& candidates) {
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        // Higher quality wins, then more pieces, then the lower id. At equal quality, a hero with
        // 30 pieces precedes one with 10; at equal pieces, id 4 precedes id 9.
        if (a.quality != b.quality) return a.quality > b.quality;
        if (a.pieces != b.pieces) return a.pieces > b.pieces;
        return a.id < b.id;
    });
}

std::vector<Candidate> pickerOrder(const std::vector<std::int64_t>& ids, const Record& own) {
    std::set<std::int64_t> onPatrol;
    // Takes the hero id of each city entry without looking at its state.
    for (const auto& [city, entry] : own.cities) onPatrol.insert(entry.rid);
    std::vector<Candidate> out;
    out.reserve(ids.size());
    for (std::int64_t id : ids) {
        const RowPtr row = Role::getDataById(static_cast<double>(id));
        if (!row) {
            cclog("patrol: hero %d has no role.dat row: not listed", id);
            continue;
        }
        const std::int64_t debris = wholeOfText(row->get("RoleDebris"));
        // A hero without a fragment material is passed over without a log line, unlike one with no
        // table row.
        if (debris <= 0) continue;
        out.push_back({id, Role::getQualityId(row->get("Quantity")), Role::getPieceCount(id), debris, onPatrol.count(id) > 0});
    }
    sortCandidates(out);
    return out;
}

std::vector<Mate> readMates(const Json& data) {
    std::vector<Mate> mates;
    const Json& members = field(data, "members");
    // The member list must be an object, since the uid exists only as the key; any other shape
    // gives an empty list.
    if (!members.is_object()) return mates;
    mates.reserve(members.size());
    for (const auto& [key, m] : members.items()) {
        const std::optional<std::int64_t> uid = wholeNumberOfText(key);
        if (!uid || !m.is_object()) {
            cclog("patrol: member '%s' left out", key);
            continue;
        }
        mates.push_back({*uid, wholeOf(field(m, "headpic"), 0), textOf(field(m, "un")), wholeOf(field(m, "level"), 0),
                         wholeOf(field(m, "city"), 0), wholeOf(field(m, "mess"), 0)});
    }
    return mates;
}

std::int64_t suppressionsLeft(std::int64_t count) {
    const std::int64_t limit = clampedAmount(getGlobalIntegerValue("PatrolRepressionLimitEachDay"));
    // The floor at 0 covers a count above the limit: limit 5 with 7 made gives 0, not -2.
    return std::max<std::int64_t>(0, limit - count);
}

std::string heroName(std::int64_t rid) {
    // The sources are tried in order and the first hit returns, so the log line is reached only
    // when neither a card nor a hero is held. With no table row either, the name is empty.
    if (const std::optional<RoleCard> card = RoleCard::findById(rid)) return card->getName();
    if (const std::optional<Role> role = Role::findById(rid)) return role->getName();
    const RowPtr row = Role::getDataById(static_cast<double>(rid));
    cclog("patrol: hero %d is held neither as a card nor as a hero: its table name is shown", rid);
    return row ? row->get("Name") : std::string();
}

Award displayOf(const std::string& award) {
    Award a = UserData::getAward(award);
    // Only a material that came back without a name goes on to the table lookup; everything else
    // is returned unchanged.
    if (!a.name.empty() || a.type != "material") return a;
    const RowPtr row = Material::getDataById(wholeNumberOfText(a.id).value_or(0));
    if (!row) {
        cclog("patrol: material %s has no material.dat row", a.id);
        return a;
    }
    cclog("patrol: material %s is not held: shown from its table row", a.id);
    // Name, icon and frame are replaced; the other fields stay as UserData::getAward filled them.
    a.name = row->get("Name");
    a.icon = "uires/ui_3rd/icon/" + row->get("Url");
    a.frameUrl = Material::getFrameUrlByColor(row->get("Color"));
    return a;
}

std::string cityImage(int city, bool open) {
    // The suffix picks the state: city 3 gives patrol_3_2.png when open and patrol_3_1.png when
    // closed.
    return "uires/ui_3rd/common/function/patrol/patrol_" + std::to_string(city) + (open ? "_2.png" : "_1.png");
}

std::string cityTitleImage(int city) { return "uires/ui_3rd/common/font/patrol_city_" + std::to_string(city) + ".png"; }

}  // namespace vestrano::patrol
