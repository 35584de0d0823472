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

// Ordered by god piece first, then socketed gems (0..99), strengthening (0..9999), Quality (0..9),
// ShowLv (0..9999) and slot (weapon 6 ... hufu 1); each field has its own digits, a value beyond
// its range counts as the range's end.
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
// The most page dots the frame holds; more pages show a window of that many dots.
inline constexpr int kMaxDots = 15;
// The page the first dot stands for: the window of kMaxDots dots around page `current` (from 0)
// of `pages`, held within the pages.
int firstDotPage(int pages, int current);
double firstDotX(int pages);

}  // namespace bag_lists
}  // namespace vestrano
