#pragma once
// The stores' side of the bag's cell pool, which keeps one ready cell for every piece the
// player owns: a store that changes what a piece's cell shows (a god star, the pill count that
// makes the pill a bag item or not) tells the pool here. The pool installs itself when it
// loads and leaves when it is destroyed; a store's word before that loads the pool by its
// module path first, so no change goes untold.
#include <cstdint>
#include <string>

namespace vestrano {

class ItemCells {
public:
    // The pool's module.
    static constexpr const char* kPoolModule = "vestrano/panel/bag/bag_item_pool";

    // The pool's side: its operations of the same names.
    struct Pool {
        void (*updateEquipItem)(std::int64_t id, const std::string& key);
        void (*createMaterialItem)(std::int64_t id);
        void (*updateMaterialItem)(std::int64_t id, const std::string& key);
        void (*deleteMaterialItem)(std::int64_t id);
    };
    static void install(const Pool& pool);
    static void clear();

    static void updateEquipItem(std::int64_t id, const std::string& key);
    static void createMaterialItem(std::int64_t id);
    static void updateMaterialItem(std::int64_t id, const std::string& key);
    static void deleteMaterialItem(std::int64_t id);
};

}  // namespace vestrano
