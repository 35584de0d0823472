#pragma once
// The equipment picker: the player's pieces for one hero and one slot, from the picker's row
// pool. In wear mode a tap wears the piece (or, over a worn god piece, hands over to the
// inherit prompt); in feeding mode the player ticks up to six spare god pieces, handed back
// when it closes; in inheritance mode a tap hands back the chosen target at once.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "vestrano/state/equip.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

class EquipSelectPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/equip/equip_select_panel";
    static constexpr const char* kScreenName = "EquipSelectPanel";
    static constexpr const char* kLayout = "panel/equip_select_panel.json";
    static constexpr std::size_t kMaxFeed = 6;

    enum Mode : int { WEAR = 0, FEED = 1, INHERIT = 2 };
    // Feeding: {"ids": [the selection]}, at every close. Inheritance: {"eid", "isCancel"}.
    using Callback = std::function<void(const Json& result)>;

    static void load();
    // Opens the picker for hero `roleId`'s slot `eType`; `defaultEquipId` is the piece the
    // slot holds (0: none), `selected` what the caller has chosen so far. Nothing while one is
    // open.
    static void show(std::int64_t roleId, const std::string& eType, std::int64_t defaultEquipId = 0,
                     std::vector<std::int64_t> selected = {}, int fromType = WEAR, Callback callback = {});
};

// The candidates of a picker in its order (what the list shows, before rows are looked up).
// Wear: unworn pieces of the slot the hero may wear, those above the player's level last;
// feeding: unworn god pieces, the selection first; inheritance: plain pieces of the slot the
// hero may wear, worn ones too. Ties go by id.
std::vector<Equip> equipCandidates(std::int64_t roleId, const std::string& eType, std::int64_t defaultEquipId,
                                   const std::vector<std::int64_t>& selected, int fromType);

// Whether the player's level is below the piece's wear level.
bool levelLocked(const Equip& piece);

}  // namespace vestrano
