#pragma once
// A cell for every equipment piece, hero card, gem kind and material kind the player owns,
// kept in step with the object store through its hooks (createEquipItemAPI and its eleven
// siblings). A create hook only enters the object; its cell is built and filled from the object
// the first time a page asks for it (`equipCell` ...) and kept after, so a login builds no
// cell. The bag's pages borrow the cells: they attach and detach them, and only the pool's
// deletes destroy one, so a later opening builds nothing.
//
// The stores' own announcements (state/item_changes.h: a god star the system set, the pill's
// count) reach the pool as the hooks do: it listens while it is loaded, and a pill held before
// it loaded is entered when it loads.
//
// The pool survives a reload of its module with all its cells. It is loaded at start-up, so
// its entries are registered before the login's create hooks announce what the player owns.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "host/typed_widget.h"
#include "host/widget.h"
#include "vestrano/ui/retired_cells.h"

namespace vestrano {

class BagItemPool {
public:
    static constexpr const char* kModulePath = "vestrano/panel/bag/bag_item_pool";
    static constexpr const char* kEquipLayout = "panel/bag_equip_item.json";
    static constexpr const char* kCardLayout = "panel/bag_card_item.json";
    static constexpr const char* kGemLayout = "panel/bag_gem_item.json";
    static constexpr const char* kMaterialLayout = "panel/bag_material_item.json";

    // A built cell and the parts its fill writes, found once when it is built.
    struct BagCell {
        host::WidgetPtr node;
        host::ui::ImageView frame, icon;
        host::ui::Label name, corner, star;  // corner: the counted kinds'; star: equipment's
        // Reads as the cell itself (empty until built).
        operator const host::WidgetPtr&() const { return node; }  // NOLINT: a pooled cell is its node
    };
    // Object id to its cell, empty until first asked for; the pool owns the cells.
    using Cells = std::map<std::int64_t, BagCell>;

    // Keeps an existing pool and its cells; registers the twelve host entries.
    static void load();
    static void destroy();
    static BagItemPool& instance();

    // Enters the id; a cell already built is set again whole from the object. An id the player
    // does not hold enters nothing (one log line).
    void createEquipItem(std::int64_t id);
    void createCardItem(std::int64_t id);
    void createGemItem(std::int64_t id);
    void createMaterialItem(std::int64_t id);
    // Redraws what `key` names of a built cell: "wGodID"/"wStar" (equipment: the star and
    // sparkle), "count" (the others: the corner count). Anything else does nothing; a cell not
    // built yet is filled from the object when it is.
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
    // The entered id's cell, built and filled on the first call; a dead handle for an id not
    // entered (or one whose object is gone or whose layout cannot be made).
    host::Widget equipCell(std::int64_t id) { return host::Widget(lendEquip(id)); }
    host::Widget cardCell(std::int64_t id) { return host::Widget(lendCard(id)); }
    host::Widget gemCell(std::int64_t id) { return host::Widget(lendGem(id)); }
    host::Widget materialCell(std::int64_t id) { return host::Widget(lendMaterial(id)); }
    // The same cells as the pool owns them, for a page that borrows them (null: no cell).
    host::WidgetPtr lendEquip(std::int64_t id);
    host::WidgetPtr lendCard(std::int64_t id);
    host::WidgetPtr lendGem(std::int64_t id);
    host::WidgetPtr lendMaterial(std::int64_t id);

private:
    // The entered id's cell, built from `layout` when it is not yet; null for an id not
    // entered. `built` says whether this call made it.
    static BagCell* cellOf(Cells& cells, std::int64_t id, const char* layout, bool& built);
    // Enters the id, or refills its cell when one is built.
    template <class Fill>
    static void enter(Cells& cells, std::int64_t id, Fill fill);
    // The cell of `id`, built and filled by `fill` (false: the object is gone) on first call.
    template <class Fill>
    host::WidgetPtr shown(Cells& cells, std::int64_t id, const char* layout, Fill fill);
    static bool fillEquip(const BagCell& cell, std::int64_t id);
    static bool fillCard(const BagCell& cell, std::int64_t id);
    static bool fillGem(const BagCell& cell, std::int64_t id);
    static bool fillMaterial(const BagCell& cell, std::int64_t id);
    // The id's built cell, or null.
    static const BagCell* existing(const Cells& cells, std::int64_t id);
    void drop(Cells& cells, std::int64_t id);
    // A counted kind's "count": the corner label of an existing cell says the object's count.
    template <class Item, class Count>
    static void recount(const Cells& cells, std::int64_t id, const std::string& key, const char* kind, Count count);

    Cells equips_, cards_, gems_, materials_;
    RetiredCells retired_;
};

}  // namespace vestrano
