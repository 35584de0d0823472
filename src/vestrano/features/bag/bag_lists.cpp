/*
 * Turns the ids the player's store gives for each kind of object into ordered entries, and
 * computes where cells and page dots stand. Each list builder looks up its ids, drops those not
 * found or with no count left, then sorts by key or by id. Nothing is kept between calls, so a
 * list is a snapshot to be built again after the store changes. The layout functions work from
 * their arguments and constants alone.
 */
#include "vestrano/features/bag/bag_lists.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "host/objects.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/gem.h"
#include "vestrano/state/material.h"
#include "vestrano/state/role_card.h"

namespace vestrano::bag_lists {

namespace {

// A missing row or a column without a number counts as 0, so such an object still gets a sort key.
std::int64_t rowWhole(const RowPtr& row, std::string_view column) {
    return row ? clampedAmount(row->number(column).value_or(0)) : 0;
}

std::int64_t quantityRank(std::string_view word) {
    constexpr std::pair<std::string_view, std::int64_t> kRanks[] = {
        {"red", 5}, {"orange", 4}, {"purple", 3}, {"blue", 2}, {"green", 1}};
    for (const auto& [name, rank] : kRanks)
        if (word == name) return rank;
    return 0;
}

// Highest key first; equal keys put the higher id first.
void byKeyDescending(BagList& list) {
    // std::sort is not stable; the id tie-break keeps entries with equal keys in the same order
    // from one rebuild to the next.
    std::sort(list.begin(), list.end(), [](const BagEntry& a, const BagEntry& b) {
        return a.sortKey != b.sortKey ? a.sortKey > b.sortKey : a.id > b.id;
    });
}

void byId(BagList& list) {
    std::sort(list.begin(), list.end(), [](const BagEntry& a, const BagEntry& b) { return a.id < b.id; });
}

bool unworn(const Equip& piece) { return piece.getCount() > 0 && piece.getOwnerId() <= 0; }

// Materials held and shown in the bag whose category is `category`, by id.
BagList materialsOf(std::string_view category) {
    BagList list;
    for (const std::int64_t id : PlayerCoreData::getVXObjectsID(host::OBJECT_TYPE_MATERIAL)) {
        const std::optional<Material> m = Material::findById(id);
        if (m && m->getCount() > 0 && m->showInBag() && m->category() == category)
            list.push_back({id, BagCellKind::Material});
    }
    byId(list);
    return list;
}

}  // namespace

// A god piece with 2 gems, strengthening 15, Quality 3, ShowLv 40 and slot 6 gives
// 1|02|0015|3|0040|6, that is 1020015300406. Thirteen digits at most, well within 64 bits.
std::int64_t equipSortKey(const Equip& piece) {
    // Each field in a range of its own, so that no field runs into the one above it.
    const auto digit = [](std::int64_t value, std::int64_t below) { return std::clamp<std::int64_t>(value, 0, below - 1); };
    const RowPtr row = piece.getData();
    std::int64_t key = piece.getGodID() > 0 ? 1 : 0;
    key = key * 100 + digit(piece.getGemNum(), 100);
    key = key * 10'000 + digit(piece.getStrengthLevel(), 10'000);
    key = key * 10 + digit(rowWhole(row, "Quality"), 10);
    key = key * 10'000 + digit(rowWhole(row, "ShowLv"), 10'000);
    return key * 10 + digit(piece.getTypeID(), 10);
}

std::int64_t cardSortKey(const RoleCard& card) {
    const RowPtr row = card.getData();
    const std::int64_t rank = row ? quantityRank(row->get("Quantity")) : 0;
    // A lower Soldier sorts first within a rank: orange with Soldier 2 gives 4 * 10 + 4 = 44, with
    // Soldier 3 only 43.
    return rank * 10 + (6 - rowWhole(row, "Soldier"));
}

BagList equipList() {
    BagList list;
    for (const std::int64_t id : PlayerCoreData::getVXObjectsID(host::OBJECT_TYPE_EQUIP)) {
        const std::optional<Equip> piece = Equip::findById(id);
        if (piece && unworn(*piece)) list.push_back({id, BagCellKind::Equip, equipSortKey(*piece), piece->getGodID() > 0});
    }
    byKeyDescending(list);
    return list;
}

BagList cardList() {
    BagList list;
    for (const std::int64_t id : PlayerCoreData::getVXObjectsID(host::OBJECT_TYPE_ROLE_CARD)) {
        const std::optional<RoleCard> card = RoleCard::findById(id);
        if (card && card->getCount() > 0) list.push_back({id, BagCellKind::Card, cardSortKey(*card)});
    }
    byKeyDescending(list);
    return list;
}

BagList itemList() { return materialsOf("other"); }

BagList consumeList() {
    BagList list = materialsOf("consume");
    BagList gems;
    for (const std::int64_t id : PlayerCoreData::getVXObjectsID(host::OBJECT_TYPE_GEM)) {
        const std::optional<Gem> gem = Gem::findById(id);
        if (gem && gem->getCount() > 0) gems.push_back({id, BagCellKind::Gem});
    }
    byId(gems);
    // Sorted apart and then appended, so a gem with a low id still follows the materials.
    list.insert(list.end(), gems.begin(), gems.end());
    return list;
}

UnwornTally unwornTally() {
    UnwornTally tally;
    for (const std::int64_t id : PlayerCoreData::getVXObjectsID(host::OBJECT_TYPE_EQUIP)) {
        const std::optional<Equip> piece = Equip::findById(id);
        if (!piece || !unworn(*piece)) continue;
        ++tally.count;
        if (piece->getGodID() <= 0) tally.anyPlain = true;
    }
    return tally;
}

// Expects a list from equipList: its entries are unworn already, so the size is the count and the
// stored god flag spares a second lookup.
UnwornTally unwornTally(const BagList& equipment) {
    return {std::int64_t(equipment.size()),
            std::any_of(equipment.begin(), equipment.end(), [](const BagEntry& e) { return !e.god; })};
}

bool smeltingDue(const UnwornTally& unworn, std::int64_t capacity) {
    // Halved as a double: a capacity of 25 needs 13 pieces, since 12 is below 12.5.
    return unworn.anyPlain && double(unworn.count) >= double(capacity) / 2;
}

int pageCount(std::size_t entries) { return int((entries + kCellsPerPage - 1) / kCellsPerPage); }

host::Point cellPosition(int i) {
    const int row = i / kColumns;
    const int column = i % kColumns;
    return {24.0 + 110.0 * column, 270.0 - 116.0 * row};
}

int firstDotPage(int pages, int current) {
    // Also keeps the clamp valid, as its upper bound would be negative with fewer pages. Of 20
    // pages, current 10 starts the window at 3, and current 19 at 5.
    if (pages <= kMaxDots) return 0;
    return std::clamp(current - kMaxDots / 2, 0, pages - kMaxDots);
}

// Three dots start at 365 with the middle one on 405; four start at 345, leaving 405 between the
// second and third.
double firstDotX(int pages) { return 405.0 - double(pages / 2) * 40 + (pages % 2 == 0 ? 20 : 0); }

}  // namespace vestrano::bag_lists
