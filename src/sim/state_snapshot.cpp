/*
 * Gathers the state of a running game into one JSON value that can be dumped or compared.
 * stateSnapshot reads the player, the owned objects, the records and the key-value store from the
 * host it is given. The "system" part comes from stores reached through static calls, so it
 * describes whatever system is live in the process, whichever host is passed. Many rows are plain
 * arrays without keys: a reader depends on the position of each value, and a missing value is
 * written as null to keep the later ones in place.
 */
#include "sim/state_snapshot.h"

#include "vestrano/state/arena_data.h"
#include "vestrano/state/battle_data.h"
#include "vestrano/state/guild_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/features/chat/chat_channels.h"
#include "vestrano/features/chat/news_poll.h"
#include "vestrano/features/mines/mine_data.h"
#include "vestrano/runtime/module.h"
#include "vestrano/features/city/notice_board.h"
#include "vestrano/runtime/seams.h"

namespace sim {

namespace {

using host::Json;

Json playerOf(const host::headless::Player& player) {
    const host::headless::PlayerValues& v = player.values();
    // The braces give a JSON object because each inner list is a pair that starts with a string;
    // an entry without a string key would turn the whole value into an array.
    Json out{{"uid", v.uid},     {"name", v.name}, {"level", v.level}, {"exp", v.exp},         {"vip", v.vip},
             {"cash", v.cash},   {"gold", v.gold}, {"food", v.food},   {"honor", v.honor},     {"soul", v.soul},
             {"score", v.score}, {"jade", v.jade}, {"coin", v.coin},   {"rongLian", v.rongLian},
             {"cashAccumulated", v.cashAccumulated}, {"team", player.getPlayerTeamJson()}};
    return out;
}

Json selfOf(host::headless::Player& player) {
    // The cast gives null when the player has no self object or one of another class, and the
    // snapshot then holds null under "self" instead of failing.
    const auto* self = dynamic_cast<const host::headless::Self*>(player.getSelfObject());
    if (self == nullptr) return nullptr;
    const auto& s = self->state();
    return Json{{"guideStep", s.guideStep},
                {"train", s.train},
                {"tavern", {s.tavernCommonCount, s.tavernCommonFree, s.tavernCashCount, s.tavernCashFree,
                            s.tavernCashRound, s.tavernGold}}};
}

// Every owned object by type: ids, with the count of counted ones.
Json objectsOf(host::headless::ObjectStore& store) {
    // Keys are the type's number as text. A type with nothing owned still gets an empty list, so
    // the same five keys appear in each snapshot.
    Json out = Json::object();
    for (host::ObjectType type : {host::OBJECT_TYPE_EQUIP, host::OBJECT_TYPE_GEM, host::OBJECT_TYPE_MATERIAL,
                                  host::OBJECT_TYPE_ROLE, host::OBJECT_TYPE_ROLE_CARD}) {
        const Json ids = host::parseJsonText(store.GetVXObjectsIDJson(type));
        Json kind = Json::array();
        // An id list that does not parse to an array counts as empty.
        for (const Json& id : ids.is_array() ? ids : Json::array()) {
            // An id that is not an integer is kept as 0, so its row still shows up.
            const std::int64_t n = id.is_number_integer() ? id.get<std::int64_t>() : 0;
            // Equipment and roles keep this 1, as does a counted type whose lookup finds nothing.
            // Equipment ids 7 and 9 give [[7,1],[9,1]]; gem 7 with a count of 30 gives [7,30].
            std::int64_t count = 1;
            if (type == host::OBJECT_TYPE_GEM && store.gem(n)) count = store.gem(n)->GetCount();
            if (type == host::OBJECT_TYPE_MATERIAL && store.material(n)) count = store.material(n)->GetCount();
            if (type == host::OBJECT_TYPE_ROLE_CARD && store.card(n)) count = store.card(n)->GetCount();
            kind.push_back({n, count});
        }
        out[std::to_string(type)] = std::move(kind);
    }
    return out;
}

Json kvOf(const host::headless::KvStore& kv) {
    // Texts and integers stay apart, so a key present in both does not overwrite itself.
    Json texts = Json::object(), integers = Json::object();
    for (const auto& [k, v] : kv.texts()) texts[k] = v;
    for (const auto& [k, v] : kv.integers()) integers[k] = v;
    return Json{{"text", std::move(texts)}, {"integer", std::move(integers)}};
}

// A row has nine positions; time, the fifth, and type, the ninth, are null when unset.
Json poolOf(const vestrano::ChatPool& pool) {
    Json out = Json::array();
    for (const vestrano::ChatRecord& r : pool)
        out.push_back({r.id, r.uid, r.name, r.content, r.time ? Json(*r.time) : Json(), r.level, r.vip, r.headpic,
                       r.type ? Json(*r.type) : Json()});
    return out;
}

Json chatOf() {
    using vestrano::ChatController;
    Json out = Json::object();
    for (const char* channel : {vestrano::CHAT_CHANNEL::WORLD, vestrano::CHAT_CHANNEL::LEGION,
                                vestrano::CHAT_CHANNEL::SPEAK, vestrano::CHAT_CHANNEL::BULLETIN}) {
        // The new messages come first, then the old ones. An empty pool stays as an empty array,
        // so the pair keeps its shape.
        out[channel] = {poolOf(*ChatController::getNewMsgPool(channel)), poolOf(*ChatController::getOldMsgPool(channel))};
    }
    return out;
}

// Rows have seven positions and follow the manager's order; the last is null without info.
Json newsOf() {
    Json out = Json::array();
    for (const vestrano::NewsRecord& r : vestrano::NewsManager::getNewsData())
        out.push_back({r.name, r.full, r.type, r.time, r.replay, r.succ, r.info ? Json(*r.info) : Json()});
    return out;
}

// Used for both arena lists. List order is kept, so two players changing places alters the
// snapshot.
Json playersOf(const std::vector<vestrano::RankPlayer>& players) {
    Json out = Json::array();
    for (const vestrano::RankPlayer& p : players)
        out.push_back({p.fightForce, p.rankLevel, p.name, p.rank, p.rankDiff, p.uid, p.bigUrl, p.smallUrl});
    return out;
}

// The gold mines' store: the own holding and counts, and every pit of the grades read so far.
Json mineOf() {
    using vestrano::MineData;
    // Grades and pits count from 1, and a pit with no data is skipped. Each row therefore starts
    // with its grade and pit: if just pit 3 of grade 2 is known, the list is one row starting 2,
    // 3. In the own row, income is the eighth value and may be null.
    const vestrano::MineOwnData& m = MineData::getMyData();
    Json pits = Json::array();
    for (std::int64_t q = 1; q <= MineData::kQualities; ++q)
        for (std::int64_t p = 1; p <= vestrano::MineQuality::kPits; ++p)
            if (const vestrano::MinePit* pit = MineData::getMineInfo(q, p))
                pits.push_back({q, p, pit->head, pit->name, pit->income, pit->ownerId, pit->ownerLv, pit->start});
    return Json{{"own", {m.cashOccTimes, m.freeOccTimes, m.quality, m.lv, m.pos, m.playerLv, m.despoilName,
                         m.income ? Json(*m.income) : Json(), m.lost}},
                {"pits", std::move(pits)}};
}

// The arena store: the own record, both lists and the gains waiting to be shown.
Json arenaOf() {
    using vestrano::RankData;
    const vestrano::RankMyData& m = RankData::getMyData();
    return Json{{"record", {m.buyTimes, m.fightCount, m.honorCount, m.gotReward, m.newRank, m.lastRank, m.rankLevel,
                            m.rankExp, m.historyTop, m.first}},
                {"top", playersOf(RankData::getTopData())},
                {"matches", playersOf(RankData::getMatchData())},
                {"pending", {RankData::getLastGainRankXp(), RankData::getLastGainHonor()}}};
}

// Keeps unset apart from zero: an optional holding 0 gives 0, an empty one gives null.
template <class T>
Json optionalOf(const std::optional<T>& value) {
    return value ? Json(*value) : Json();
}

Json systemOf() {
    using vestrano::PlayerCoreData;
    using vestrano::UserData;
    // The seam total adds the calls already dropped to those still held, so trimming the list does
    // not lower it: 5 dropped and 100 held give 105.
    return Json{{"pills", PlayerCoreData::getStrongDanCount()},
                {"head", optionalOf(PlayerCoreData::getPlayerHead())},
                {"roundHead", optionalOf(PlayerCoreData::getPlayerRoundHead())},
                {"legionScore", optionalOf(PlayerCoreData::getLegionDuplicateScore())},
                {"heart", optionalOf(PlayerCoreData::getHeart())},
                {"mark", UserData::getVstMarkData()},
                {"secret", UserData::getSecretData()},
                {"legion", vestrano::LegionData::getData()},
                {"arena", arenaOf()},
                {"mine", mineOf()},
                {"battleRecord", vestrano::BattleData::getBattleData()},
                {"chat", chatOf()},
                {"news", newsOf()},
                {"noticeClock", vestrano::BulletinBoard::instance().replyTime},
                {"seamCalls", vestrano::seams::dropped() + vestrano::seams::calls().size()}};
}

}  // namespace

Json stateSnapshot(host::headless::HeadlessHost& host) {
    Json records = Json::object();
    // Record texts go in as strings, not parsed, so a record that is not valid JSON is still shown
    // as it stands.
    for (const auto& [name, text] : host.userDataHost().records()) records[name] = text;
    return Json{{"player", playerOf(host.player())},
                {"self", selfOf(host.player())},
                {"objects", objectsOf(host.objectStore())},
                {"records", std::move(records)},
                {"farmTime", host.userDataHost().getFarmTime()},
                {"kv", kvOf(host.kvStore())},
                {"system", systemOf()}};
}

}  // namespace sim
