#pragma once
// What the bag lists on its four pages, read afresh from the player's store each time: unworn
// equipment and hero cards by their sort keys, the "other" materials, and the "consume"
// materials followed by the gems; and the page arithmetic the pages share (21 cells a page,
// the dot row centred under them).
#include <cstdint>
#include <vector>

#include "host/widget.h"

namespace vestrano {

class Equip;
class RoleCard;

// The pool map a listed object's cell comes from.
enum class BagCellKind { Equip, Card, Material, Gem };

struct BagEntry {
    std::int64_t id = 0;
    BagCellKind kind = BagCellKind::Equip;
    std::int64_t sortKey = 0;  // equipment and cards only
    bool god = false;          // a god piece (equipment only)
    bool operator==(const BagEntry&) const = default;
};
using BagList = std::vector<BagEntry>;

namespace bag_lists {

inline constexpr int kCellsPerPage = 21;
inline constexpr int kColumns = 7;
inline constexpr host::Size kPageSize{809, 388};

// god x 10 000 000 + socketed gems x 1 000 000 + strengthening x 10 000 + Quality x 1 000 +
// ShowLv x 10 + slot (weapon 6 ... hufu 1).
std::int64_t equipSortKey(const Equip& piece);
// Rank of the hero's Quantity word (red 5 ... green 1) x 10 + (6 - Soldier).
std::int64_t cardSortKey(const RoleCard& card);

// Unworn pieces held, highest key first (ties: higher id first).
BagList equipList();
// Cards held, highest key first (ties: higher id first).
BagList cardList();
// Materials of the category "other" shown in the bag, by id.
BagList itemList();
// Materials of the category "consume" shown in the bag by id, then every gem held by id.
BagList consumeList();

// The unworn pieces, and whether one of them is not a god piece: what lights the smelting
// button and the city's smelting dot.
struct UnwornTally {
    std::int64_t count = 0;
    bool anyPlain = false;
};
UnwornTally unwornTally();
// The same, of an equipment list already read.
UnwornTally unwornTally(const BagList& equipment);
// Half the capacity (as a fraction) is reached by pieces of which one could be smelted.
bool smeltingDue(const UnwornTally& unworn, std::int64_t capacity);

// Pages for `entries` cells: none for an empty list.
int pageCount(std::size_t entries);
// Where the i-th cell of a page (from 0) stands in its container.
host::Point cellPosition(int i);
// x of the first of `pages` dots: the row, 40 apart, is centred on 405.
double firstDotX(int pages);

}  // namespace bag_lists
}  // namespace vestrano
