#pragma once
// The star-milestone hero gifts: groups of one or two heroes (givehero.dat), each taken once
// when the player's star total reaches the group's requirement; a one-hero group at once, a
// two-hero group after choosing in the selection screen. The server keeps the star total and
// which gifts were taken; every opening asks for them first and opens only on a good reply.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "vestrano/runtime/command.h"
#include "vestrano/runtime/value.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/user_data.h"

namespace vestrano {

// One offered hero: a givehero.dat row with what its award's material and hero rows say.
struct GiftHero {
    std::int64_t id = 0;        // the row's Id, sent to take it
    std::int64_t material = 0;  // the award's material
    std::int64_t count = 0;
    double requiredStar = 0;
    std::string words;
    std::string icon;     // the material's icon
    std::string name;     // the hero's
    std::string quality;  // the hero's quality colour name
    std::int64_t soldier = 0;
    std::string picture;  // the hero's picture
    bool operator==(const GiftHero&) const = default;
};

// One gift: the rows of one RewardType, in file order; the first two readable ones are offered.
struct GiftGroup {
    std::string key;
    std::vector<GiftHero> heroes;   // at most two
    std::vector<std::int64_t> ids;  // every row of the key, readable or not: any taken takes the gift
    [[nodiscard]] double requiredStar() const { return heroes.empty() ? 0 : heroes.back().requiredStar; }
    bool operator==(const GiftGroup&) const = default;
};

// The server's gift state: the star total and the taken rows.
struct GodState {
    double star = 0;
    std::set<std::int64_t> taken;
    [[nodiscard]] bool isTaken(const GiftGroup& group) const;
    bool operator==(const GodState&) const = default;
};

class RoleGiveGodRolePanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/give_god_role_panel/give_god_role_panel";
    static constexpr const char* kScreenName = "give-god-role-panel";
    static constexpr const char* kTable = "givehero.dat";
    static void load();
    static RoleGiveGodRolePanel& instance();

    // Asks for the gift state; on a good reply opens the screen (CITY: from the city's tray,
    // DUPLICATE: from the campaign map).
    static void show(GIVE_GOD_ROLE_ENTER_TYPE enterType);
    // The screen on a state already fetched.
    static void open(GIVE_GOD_ROLE_ENTER_TYPE enterType, const GodState& state);

    // The groups of givehero.dat, ordered by the first row of each key. A row whose award text
    // cannot be read, or whose material or hero has no row, is left out with a log line; a group
    // left without rows is not offered.
    static std::vector<GiftGroup> loadData();
    // The bar's fill in percent: full at or past the requirement, and for a requirement of 0 or less.
    static double starPercent(double star, double required);
    // A `god` object of a reply; none when it is no record, `star` is no number or `got_god` is
    // neither a list nor an object keyed by row.
    static std::optional<GodState> readState(const Json& god);
};

// get of god: the gift state.
class GodGet : public Command<GodGet, GodState> {
public:
    static constexpr CommandInfo kInfo{"get", "god", RoleGiveGodRolePanel::kModulePath, "god.get"};
    GodGet();
    [[nodiscard]] std::optional<GodState> read(const Json& data) const;
    void apply(const GodState&) const {}
};

// get_god of god: one gift row taken; its awards go to the player.
struct GodTaken {
    GodState state;
    AwardList awards;
    Json data;  // the reply's data, as the gift screen hears of it
};
class GetGodRole : public Command<GetGodRole, GodTaken> {
public:
    static constexpr CommandInfo kInfo{"get_god", "god", RoleGiveGodRolePanel::kModulePath, "god.get_god"};
    explicit GetGodRole(std::int64_t id);
    [[nodiscard]] std::optional<GodTaken> read(const Json& data) const;
    void apply(const GodTaken& taken) const;
};

}  // namespace vestrano
