/*
 * Turns a city reply into typed slots and decides, without drawing, what the city screen shows.
 * readCityInfo fills the guards and the bonus; cityView combines them with the phase, the side and
 * whether the player already holds a slot. The counts of strikes and attacks left are worked out
 * from the shared war record on each call.
 */
#include "vestrano/features/guild_war/war_city.h"

#include "vestrano/runtime/basic.h"

namespace vestrano::guild_war {

namespace {

const std::string kFont = "uires/ui_3rd/common/font/";
const std::string kWar = "uires/ui_3rd/common/function/legion_war/";

}  // namespace

std::optional<CityInfo> readCityInfo(const Json& data) {
    const Json& info = field(data, "city_info");
    const Json& guards = field(info, "guard");
    const std::optional<double> buf = jsonNumber(field(info, "defend_buf"));
    // Tests that the bonus is present, not its value, so a bonus of 0 is accepted.
    if (!info.is_object() || !(guards.is_array() || guards.is_object()) || !buf) {
        cclog("legion war city: a reply without city_info, guard or defend_buf; the city stays as shown");
        return std::nullopt;
    }
    CityInfo city;
    city.defendBuf = *buf;
    for (int i = 0; i < kGuardSlots; ++i) {
        // Entries are asked for by positions 1 to 3 and stored at 0 to 2. A skipped entry leaves
        // its slot empty without shifting the later guards.
        const Json& e = entry(guards, static_cast<std::size_t>(i) + 1);
        if (!e.is_object()) continue;
        CityGuard g;
        g.uid = intField(e, "uid");
        g.name = strField(e, "name");
        g.fightForce = field(e, "fight_force");
        g.headpic = intField(e, "headpic");
        g.fallen = intField(e, "state") == 1;
        g.entry = e;
        city.guards[static_cast<std::size_t>(i)] = std::move(g);
    }
    return city;
}

CityView cityView(const std::string& phase, bool ownCity, bool holdsSlot, const CityInfo& city) {
    CityView v;
    const bool guard = phase == WarStage::GUARD;
    const bool prepare = phase == WarStage::PREPARE;
    const bool fire = phase == WarStage::FIRE;
    // Returns the default view, whose drawn flag is false, so the caller can tell it from a city
    // with nothing to show.
    if (!guard && !prepare && !fire) return v;
    v.drawn = true;
    // The garrison shows only the own cities, so it asks no side.
    v.title = guard ? kFont + "chengchizhushou.png" : kFont + (ownCity ? "jifangchengchi.png" : "difangchengchi.png");
    v.shieldLine = guard;
    v.notice = guard;
    v.reinforce = !guard && ownCity;
    v.breakCity = !guard && !ownCity;
    for (std::size_t i = 0; i < kGuardSlots; ++i) {
        const std::optional<CityGuard>& g = city.guards[i];
        SlotView& s = v.slots[i];
        if (guard) s.shield = kWar + (g ? "dun_3.png" : "dun_4.png");
        if (!g) {
            // A free slot can be joined in the garrison phase, or in an own city during
            // preparation, and only by a player without a slot. Once the fighting starts it offers
            // nothing.
            s.join = guard ? !holdsSlot : prepare && ownCity && !holdsSlot;
            continue;
        }
        if (!fire) {
            s.card = GuardCard::Plain;
            s.strike = prepare && !ownCity;
            continue;
        }
        s.card = GuardCard::Battle;
        s.fallenMark = g->fallen;
        // For an enemy guard still standing, both strike and attack show; once fallen, only the
        // attack remains, centred. In an own city attackCentred may be set while attack is false,
        // so it means something only together with attack.
        s.strike = !g->fallen && !ownCity;
        s.attack = !ownCity;
        s.attackCentred = g->fallen;
    }
    return v;
}

// Not clamped: 11 strikes used out of 10 gives -1, so test for 0 or less rather than for equality
// with 0.
std::int64_t strikesLeft() { return LegionWarData::INIT_STRIKE_COUNT - LegionWarData::getWarData().myInfo.spyCount; }
std::int64_t attacksLeft() { return LegionWarData::INIT_ATTACK_COUNT - LegionWarData::getWarData().myInfo.fightCount; }

}  // namespace vestrano::guild_war
