#pragma once
// The hero hub's strengthening tab ("roleStrength"): the hero's four stats with the gain of
// the next step, that step's costs (gold, strengthening stones, the hero's own cards; the lead
// heroes pay no cards) against what the player holds, and the strengthen button; at +10 only
// the maximum notice. A strengthening opens the strengthening result; too few stones lead to
// the campaign map, too little gold to the gold purchase.
#include <cstdint>
#include <memory>

#include "vestrano/ui/hub_tab.h"

namespace vestrano {

class RoleStrengthenPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/role_strength_panel";
    static constexpr const char* kLayout = "panel/role_strength_panel.json";
    static constexpr std::int64_t kMaxLevel = 10;
    // Heroes with an id below this (the lead heroes) pay no cards.
    static constexpr std::int64_t kFirstCardHero = 6;
    static void load();
    // The tab inside `hub`, filled for the hero; raises "failed to create RoleStrengthenPanel"
    // when the layout is missing.
    static std::unique_ptr<HubTab> create(ScreenBase& hub, std::int64_t roleId);
};

// What the next strengthening step of a hero asks, against what the player holds.
struct StrengthStep {
    bool found = false;  // rolestrong.dat has the step's row
    std::int64_t roleLevel = 0, gold = 0, stones = 0, cards = 0;
    std::int64_t stonesHeld = 0, cardsHeld = 0;
    std::int64_t cardId = 0;  // the hero card paid: the hero's origin
    [[nodiscard]] bool stonesReach() const { return stonesHeld >= stones; }
    [[nodiscard]] bool cardsReach() const { return cardsHeld >= cards; }
};
// The step to level `level` for hero `rid` (of origin `originId`): the row's costs, none for a
// missing row; no cards for a lead hero.
StrengthStep strengthStep(std::int64_t rid, std::int64_t originId, std::int64_t level);

}  // namespace vestrano
