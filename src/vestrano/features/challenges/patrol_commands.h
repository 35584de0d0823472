#pragma once
// The patrol's requests of the server module `patrol`. Each has an in-flight key of its own,
// so one start, one collect and one fight at most are on their way. Every apply changes the
// patrol's module state (and the player's awards) only; the screens redraw from it.
#include <cstdint>
#include <optional>
#include <vector>

#include "vestrano/features/challenges/patrol_rules.h"
#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"

namespace vestrano::patrol {

// An area as the server sends it: a patrol record and its riot list.
struct Area {
    Record record;
    std::vector<int> riots;
};

// patrol_get: the own area, which replaces the own record and riot list.
class GetPatrol : public Command<GetPatrol, Area> {
public:
    static constexpr CommandInfo kInfo{"patrol_get", "patrol", kOwner, "patrol.get"};
    GetPatrol() = default;
    [[nodiscard]] std::optional<Area> read(const Json& data) const;
    void apply(const Area& area) const;
};

// patrol_get_city: the log of a city on patrol, kept as the city reply.
class GetPatrolCity : public Command<GetPatrolCity, CityReply> {
public:
    static constexpr CommandInfo kInfo{"patrol_get_city", "patrol", kOwner, "patrol.city"};
    explicit GetPatrolCity(int city);
    [[nodiscard]] std::optional<CityReply> read(const Json& data) const;
    void apply(const CityReply& reply) const;
};

// patrol_occupy: a patrol starts; the city's own entry becomes the one the server gives, and
// the city reply its produced awards with no events.
class OccupyCity : public Command<OccupyCity, CityEntry> {
public:
    static constexpr CommandInfo kInfo{"patrol_occupy", "patrol", kOwner, "patrol.occupy"};
    OccupyCity(int city, std::int64_t rid, std::int64_t type);
    [[nodiscard]] std::optional<CityEntry> read(const Json& data) const;
    void apply(const CityEntry& entry) const;

private:
    int city_;
};

// patrol_get_reward: a finished patrol collected; its awards go to the player.
class CollectPatrol : public Command<CollectPatrol, AwardList> {
public:
    static constexpr CommandInfo kInfo{"patrol_get_reward", "patrol", kOwner, "patrol.reward"};
    explicit CollectPatrol(int city);
    [[nodiscard]] std::optional<AwardList> read(const Json& data) const;
    void apply(const AwardList& awards) const;
};

// patrol_get_legion_member: the guild mates with their cities and riots.
class GetMates : public Command<GetMates, std::vector<Mate>> {
public:
    static constexpr CommandInfo kInfo{"patrol_get_legion_member", "patrol", kOwner, "patrol.members"};
    GetMates() = default;
    [[nodiscard]] std::optional<std::vector<Mate>> read(const Json& data) const;
    void apply(const std::vector<Mate>& mates) const;
};

// patrol_enter_other_area: a mate's area. Only its success makes the map show that mate.
class VisitMate : public Command<VisitMate, Area> {
public:
    static constexpr CommandInfo kInfo{"patrol_enter_other_area", "patrol", kOwner, "patrol.enter"};
    explicit VisitMate(std::int64_t uid);
    [[nodiscard]] std::optional<Area> read(const Json& data) const;
    void apply(const Area& area) const;

private:
    std::int64_t uid_;
};

// patrol_fight: a riot of a mate's city suppressed in a fight. Refused before sending when no
// suppression is left today (E_STR_PATROL_MESS_TIMES_OVER).
struct FightReply {
    Json battle;                      // the report; null without one
    std::optional<AwardList> awards;  // none when the reply has none
    bool already = false;             // the riot was put down already
    [[nodiscard]] bool won() const { return battle.is_object() && intField(battle, "success", 0) == 1; }
};
class Suppress : public Command<Suppress, FightReply> {
public:
    static constexpr CommandInfo kInfo{"patrol_fight", "patrol", kOwner, "patrol.fight"};
    // `riot`: whether the mate's city shows a riot now; a city without one is refused
    // (E_STR_PATROL_NOT_GO_FRIEND) before the day's suppressions are counted.
    Suppress(int city, std::int64_t uid, bool riot);
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<FightReply> read(const Json& data) const;
    // The awards to the player; a won fight raises the own count at once.
    void apply(const FightReply& reply) const;

private:
    bool riot_;
};

}  // namespace vestrano::patrol
