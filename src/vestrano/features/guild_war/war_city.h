#pragma once
// One city of the war as the city screen shows it: the guards of its three slots and its
// defence bonus as a `get_city` or `join_guard` reply gives them, and what each slot and button
// shows in a phase on either side. The screen draws what `cityView` decides; nothing here
// touches a widget.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "vestrano/features/guild_war/war_record.h"
#include "vestrano/runtime/value.h"

namespace vestrano::guild_war {

// A guard of a city's slot.
struct CityGuard {
    std::int64_t uid = 0;
    std::string name;
    Json fightForce;  // shown as it came
    std::int64_t headpic = 0;
    bool fallen = false;  // `state` 1
    Json entry;           // the entry as the reply gave it (a strike or attack names it)
};
struct CityInfo {
    std::array<std::optional<CityGuard>, kGuardSlots> guards;
    double defendBuf = 0;  // percent
};
// `city_info` of a reply; none (with one log line) without `city_info`, its `guard` list or its
// `defend_buf`. Entries past the third are not read; an entry that is no record is a free slot.
std::optional<CityInfo> readCityInfo(const Json& data);

// What one slot shows.
enum class GuardCard { None, Plain, Battle };  // no card, the garrison and preparation card, the battle card
struct SlotView {
    std::string shield;  // the shield's texture; empty: hidden
    GuardCard card = GuardCard::None;
    bool fallenMark = false;
    bool join = false;
    bool strike = false;
    bool attack = false;
    bool attackCentred = false;  // a fallen guard's attack stands in the card's middle
};
struct CityView {
    bool drawn = false;  // a phase that draws the city; another leaves everything as it stands
    std::string title;   // the title image
    bool shieldLine = false;  // the line under the title is the shield text (else the bonus)
    bool notice = false;
    bool reinforce = false;
    bool breakCity = false;
    std::array<SlotView, kGuardSlots> slots;
};
// The view of a city in `phase`: an own city or the enemy's, the player holding a guard slot or not.
CityView cityView(const std::string& phase, bool ownCity, bool holdsSlot, const CityInfo& city);

// Strikes and attacks left to the player this war (may be 0 or less).
std::int64_t strikesLeft();
std::int64_t attacksLeft();

}  // namespace vestrano::guild_war
