#pragma once
// The bag's own request: more room in the equipment bag, bought with cash.
#include <cstdint>
#include <optional>

#include "vestrano/runtime/command.h"

namespace vestrano {

inline constexpr const char* kBagModule = "vestrano/panel/bag/bag";

// The next expansion: the room it adds (global ExpandAddSize, 10 when unset) and its cash
// price (buy.dat CashExpandBag of the row of expansions done + 1). No price when the row is
// missing or its price is empty or no number: the bag cannot grow further.
struct ExpandOffer {
    std::int64_t step = 10;
    std::optional<std::int64_t> price;
};
ExpandOffer expandOffer();

// What the server gave: the cash delta (signed), the expansions done and the new capacity.
struct BagExpanded {
    std::int64_t cash = 0;
    std::int64_t expand = 0;
    std::int64_t size = 0;
};

// expand_bag of inventory for the equipment bag. Refused when the bag cannot grow
// ("E_STR_NO_EXPAND") and when the price is more than the cash on hand.
class ExpandBag : public Command<ExpandBag, BagExpanded> {
public:
    static constexpr CommandInfo kInfo{"expand_bag", "inventory", kBagModule, "bag-expand", false, true};
    ExpandBag();
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<BagExpanded> read(const Json& data) const;
    // The cash, then the expansion count and the capacity the server sent.
    void apply(const BagExpanded& done) const;
};

}  // namespace vestrano
