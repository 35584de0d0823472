#include "vestrano/state/item_cells.h"

#include <optional>

#include "vestrano/runtime/error.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {
std::optional<ItemCells::Pool>& installed() {
    static std::optional<ItemCells::Pool> pool;
    return pool;
}

// The pool, loaded first when it is not; a pool that its load did not install is not loaded.
ItemCells::Pool pool() {
    if (!installed()) requireModule(ItemCells::kPoolModule);
    if (!installed()) throw Error(std::string("module not loaded: ") + ItemCells::kPoolModule);
    return *installed();
}
}  // namespace

void ItemCells::install(const Pool& p) { installed() = p; }
void ItemCells::clear() { installed().reset(); }

void ItemCells::updateEquipItem(std::int64_t id, const std::string& key) { pool().updateEquipItem(id, key); }
void ItemCells::createMaterialItem(std::int64_t id) { pool().createMaterialItem(id); }
void ItemCells::updateMaterialItem(std::int64_t id, const std::string& key) { pool().updateMaterialItem(id, key); }
void ItemCells::deleteMaterialItem(std::int64_t id) { pool().deleteMaterialItem(id); }

}  // namespace vestrano
