/*
 * Turns operations on held shop goods into calls on the host's goods object, which goods() looks
 * up by id for each operation, so a PawnGoods value holds no pointer that could go stale.
 */
#include "vestrano/state/pawn.h"

#include <memory>

#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"

namespace vestrano {

namespace {
std::shared_ptr<host::GoodsObject> goods(std::int64_t id) {
    auto object = PlayerCoreData::getPawnById(id);
    if (!object) cclog("PawnGoods: no goods object " + std::to_string(id));
    return object;
}
}  // namespace

std::optional<PawnGoods> PawnGoods::findById(std::int64_t id) {
    // Asks directly instead of through goods(), so a mere test for presence writes no log line.
    if (!PlayerCoreData::getPawnById(id)) return std::nullopt;
    return PawnGoods{id};
}

std::int64_t PawnGoods::getCount() const {
    auto g = goods(id);
    return g ? g->GetCount() : 0;
}
std::string PawnGoods::getResource() const {
    auto g = goods(id);
    return g ? g->GetResource() : std::string();
}
void PawnGoods::add(std::int64_t n) const {
    if (auto g = goods(id)) g->Add(n);
}
void PawnGoods::dec(std::int64_t n) const {
    if (auto g = goods(id)) g->Dec(n);
}
void PawnGoods::setCount(std::int64_t n) const {
    if (auto g = goods(id)) g->SetCount(n);
}

}  // namespace vestrano
