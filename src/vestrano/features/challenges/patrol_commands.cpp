/*
 * Reads the server's patrol replies into typed values and carries them into the shared patrol
 * store. For each command, read() turns the reply into a value, or into an empty optional when it
 * can't be used, and apply() writes that value to the store or hands its awards to UserData. Where
 * apply() needs more than the reply holds, such as the city or the mate's uid, the constructor
 * keeps it. Suppress also has check(), which judges by the store whether the fight may be asked
 * for.
 */
#include "vestrano/features/challenges/patrol_commands.h"

#include <utility>

#include "vestrano/features/challenges/patrol_store.h"

namespace vestrano::patrol {

namespace {
Store& state() { return Store::instance(); }

std::optional<Area> readArea(const Json& data) {
    ReplyFields f(data);
    Area area;
    area.record = f.read<Record>("patrol", readRecord, Record{});
    area.riots = f.read<std::vector<int>>("mess_city", readRiots, {});
    // The read above has an empty Record to fall back on, so the key's presence is checked apart;
    // otherwise a reply without a patrol could replace the stored area with an empty one.
    if (!f.has("patrol")) f.fail("patrol", "missing");
    return f.done(std::move(area));
}
}  // namespace

std::optional<Area> GetPatrol::read(const Json& data) const { return readArea(data); }
void GetPatrol::apply(const Area& area) const {
    state().own = area.record;
    state().ownRiots = area.riots;
}

GetPatrolCity::GetPatrolCity(int city) : Command(Json{{"id", city}}) {}
std::optional<CityReply> GetPatrolCity::read(const Json& data) const { return readCityReply(data); }
void GetPatrolCity::apply(const CityReply& reply) const { state().cityReply = reply; }

OccupyCity::OccupyCity(int city, std::int64_t rid, std::int64_t type)
    : Command(Json{{"id", city}, {"rid", rid}, {"type", type}}), city_(city) {}
std::optional<CityEntry> OccupyCity::read(const Json& data) const {
    const Json& infos = field(data, "city_infos");
    if (!infos.is_object()) {
        cclog("patrol: patrol_occupy without city_infos");
        return std::nullopt;
    }
    return readEntry(infos);
}
void OccupyCity::apply(const CityEntry& entry) const {
    state().own.cities[city_] = entry;
    // The whole reply is replaced, so events of a city looked at earlier don't stay beside the new
    // patrol.
    state().cityReply = CityReply{entry.awardIds, {}};
}

CollectPatrol::CollectPatrol(int city) : Command(Json{{"id", city}}) {}
std::optional<AwardList> CollectPatrol::read(const Json& data) const {
    ReplyFields f(data);
    AwardList awards = f.read<AwardList>("awards", UserData::readAwards, AwardList{});
    return f.done(std::move(awards));
}
void CollectPatrol::apply(const AwardList& awards) const { UserData::applyAwards(awards); }

std::optional<std::vector<Mate>> GetMates::read(const Json& data) const { return readMates(data); }
void GetMates::apply(const std::vector<Mate>& mates) const { state().members = mates; }

VisitMate::VisitMate(std::int64_t uid) : Command(Json{{"id", uid}}), uid_(uid) {}
std::optional<Area> VisitMate::read(const Json& data) const { return readArea(data); }
void VisitMate::apply(const Area& area) const {
    // Record, riots and uid change together: the map chooses the mate's area by friendUid, and a
    // new uid without its record would show the previous mate's cities.
    state().mate = area.record;
    state().mateRiots = area.riots;
    state().friendUid = uid_;
}

Suppress::Suppress(int city, std::int64_t uid, bool riot) : Command(Json{{"city", city}, {"id", uid}}), riot_(riot) {}
std::optional<Refusal> Suppress::check() const {
    if (!riot_) return refusal("E_STR_PATROL_NOT_GO_FRIEND");
    if (suppressionsLeft(state().own.count) <= 0) return refusal("E_STR_PATROL_MESS_TIMES_OVER");
    return std::nullopt;
}
std::optional<FightReply> Suppress::read(const Json& data) const {
    ReplyFields f(data);
    FightReply out;
    const Json& battle = field(data, "battle");
    // A null battle is accepted and leaves the report null, which won() counts as not won.
    if (!battle.is_null() && !battle.is_object()) f.fail("battle", "not a record");
    else out.battle = battle;
    // The outer optional tells whether the value could be read, the inner one whether there were
    // awards, so a malformed list is not taken for a reply without awards.
    out.awards = f.read<std::optional<AwardList>>(
        "awards", [](const Json& v) -> std::optional<std::optional<AwardList>> {
            std::optional<AwardList> list = UserData::readAwards(v);
            if (!list) return std::nullopt;
            return std::optional<AwardList>(std::move(*list));
        },
        std::nullopt);
    out.already = f.whole("already", 0) == 1;
    return f.done(std::move(out));
}
void Suppress::apply(const FightReply& reply) const {
    if (reply.awards) UserData::applyAwards(*reply.awards);
    // check() reads this count, so a won fight counts against the next one without a new
    // patrol_get; a lost fight, or a reply without a battle, leaves it unchanged.
    if (reply.won()) state().own.count = addSaturated(state().own.count, 1);
}

}  // namespace vestrano::patrol
