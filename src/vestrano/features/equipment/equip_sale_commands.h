#pragma once
// The sale of one piece of equipment from its information screen (vestrano/runtime/command.h).
#include <cstdint>
#include <optional>

#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"
#include "vestrano/state/equip.h"

namespace vestrano {

// sell of inventory: piece `id` for what the reply's awards give (the gold, as a rule).
class SellEquip : public Command<SellEquip, AwardList> {
public:
    static constexpr CommandInfo kInfo{"sell", "inventory", Equip::kModulePath, "inventory-sell-equip"};
    explicit SellEquip(std::int64_t id);
    // The awards, an empty list when the reply has none.
    [[nodiscard]] std::optional<AwardList> read(const Json& data) const;
    // The awards are applied and the piece leaves the store.
    void apply(const AwardList& awards) const;

private:
    std::int64_t id_;
};

}  // namespace vestrano
