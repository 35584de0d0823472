#pragma once
// One ready cell for every equipment piece, hero card, gem kind and material kind the player
// owns, kept in step with the object store through its hooks (createEquipItemAPI and its
// eleven siblings). The bag's pages borrow these cells: they attach and detach them, and only
// the pool's deletes destroy one, so opening the bag builds nothing.
//
// The pool survives a reload of its module with all its cells. It is loaded at start-up, so
// its entries are registered before the login's create hooks announce what the player owns.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "host/widget.h"
#include "vestrano/state/item_cells.h"
#include "vestrano/ui/retired_cells.h"

namespace vestrano {

class BagItemPool {
public:
    static constexpr const char* kModulePath = "vestrano/panel/bag/bag_item_pool";
    static_assert(std::string_view(kModulePath) == ItemCells::kPoolModule, "the stores load the pool by this path");
    static constexpr const char* kEquipLayout = "panel/bag_equip_item.json";
    static constexpr const char* kCardLayout = "panel/bag_card_item.json";
    static constexpr const char* kGemLayout = "panel/bag_gem_item.json";
    static constexpr const char* kMaterialLayout = "panel/bag_material_item.json";

    // Object id to its cell; the pool owns the cells.
    using Cells = std::map<std::int64_t, host::WidgetPtr>;

    // Keeps an existing pool and its cells; registers the twelve host entries.
    static void load();
    static void destroy();
    static BagItemPool& instance();

    // Builds the id's cell when it has none, then sets all of it from the object. An id the
    // player does not hold builds nothing (one log line).
    void createEquipItem(std::int64_t id);
    void createCardItem(std::int64_t id);
    void createGemItem(std::int64_t id);
    void createMaterialItem(std::int64_t id);
    // Redraws what `key` names of an existing cell: "wGodID"/"wStar" (equipment: the star and
    // sparkle), "count" (the others: the corner count). Anything else does nothing.
    void updateEquipItem(std::int64_t id, const std::string& key);
    void updateCardItem(std::int64_t id, const std::string& key);
    void updateGemItem(std::int64_t id, const std::string& key);
    void updateMaterialItem(std::int64_t id, const std::string& key);
    // Takes the id's cell off the tree, wherever it is attached, and forgets it; its memory is
    // freed over the next frames.
    void deleteEquipItem(std::int64_t id) { drop(equips_, id); }
    void deleteCardItem(std::int64_t id) { drop(cards_, id); }
    void deleteGemItem(std::int64_t id) { drop(gems_, id); }
    void deleteMaterialItem(std::int64_t id) { drop(materials_, id); }

    [[nodiscard]] const Cells& getAllEquips() const { return equips_; }
    [[nodiscard]] const Cells& getAllCards() const { return cards_; }
    [[nodiscard]] const Cells& getAllGems() const { return gems_; }
    [[nodiscard]] const Cells& getAllMaterials() const { return materials_; }

private:
    // The id's cell, built from `layout` when there is none yet.
    static host::Widget cellOf(Cells& cells, std::int64_t id, const char* layout);
    static host::Widget existing(const Cells& cells, std::int64_t id);
    void drop(Cells& cells, std::int64_t id);
    // A counted kind's "count": the corner label of an existing cell says the object's count.
    template <class Item, class Count>
    static void recount(const Cells& cells, std::int64_t id, const std::string& key, const char* kind, Count count);

    Cells equips_, cards_, gems_, materials_;
    RetiredCells retired_;
};

}  // namespace vestrano
