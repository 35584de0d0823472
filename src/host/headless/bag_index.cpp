/*
 * Keeps two linked views of the filed pieces: each slot's ordered set answers best, and a map by
 * id leads lift to the exact key.
 */
#include "host/headless/bag_index.h"

namespace host::headless {

void BagIndex::place(std::int64_t id, std::string_view slot, std::int64_t fightForce) {
    // Otherwise a refiled piece would leave its old key in the set, and emplace below would keep
    // the old place.
    lift(id);
    auto at = bySlot_.find(slot);
    if (at == bySlot_.end()) at = bySlot_.emplace(std::string(slot), Slot{}).first;
    at->second.insert(Key{fightForce, id});
    placed_.emplace(id, std::make_pair(at, fightForce));
}

void BagIndex::lift(std::int64_t id) {
    auto it = placed_.find(id);
    if (it == placed_.end()) return;
    auto [slot, fightForce] = it->second;
    // The set finds a key by force and id together, so the filed force is needed.
    slot->second.erase(Key{fightForce, id});
    placed_.erase(it);
}

void BagIndex::clear() {
    placed_.clear();
    bySlot_.clear();
}

std::int64_t BagIndex::best(std::string_view slot) const {
    auto at = bySlot_.find(slot);
    return at == bySlot_.end() || at->second.empty() ? 0 : at->second.begin()->id;
}

}  // namespace host::headless
