/*
 * Walks the host's list of equipment ids once, turns each piece it finds into a plain record and
 * tallies the unworn ones on the way. Open scopes are counted in one static state, and current()
 * stores a reading there only while that count is above zero.
 */
#include "vestrano/state/bag_reading.h"

#include "host/objects.h"
#include "vestrano/state/player_core_data.h"

namespace vestrano {

namespace {

struct SharedState {
    int depth = 0;
    std::shared_ptr<const BagReading> kept;
};

SharedState& shared() {
    static SharedState s;
    return s;
}

}  // namespace

BagReading::Shared::Shared() { ++shared().depth; }

BagReading::Shared::~Shared() {
    SharedState& s = shared();
    // Nested scopes only lower the count. A caller that still holds the pointer from current()
    // keeps that reading alive after the reset.
    if (--s.depth == 0) s.kept.reset();
}

BagReading BagReading::read() {
    BagReading out;
    const std::vector<std::int64_t> ids = PlayerCoreData::getVXObjectsID(host::OBJECT_TYPE_EQUIP);
    out.pieces_.reserve(ids.size());
    for (const std::int64_t id : ids) {
        const std::shared_ptr<host::EquipObject> piece = PlayerCoreData::getEquipById(id);
        // A listed id without an object is skipped, so pieces() can be shorter than the id list.
        if (!piece) continue;
        const BagPiece p{id, piece->GetTableID(), piece->GetOwnerID(), piece->GetGodID()};
        if (p.owner <= 0) {
            ++out.unworn_;
            if (p.godId <= 0) out.unwornPlain_ = true;
        }
        out.pieces_.push_back(p);
    }
    return out;
}

std::shared_ptr<const BagReading> BagReading::current() {
    SharedState& s = shared();
    if (s.depth == 0) return std::make_shared<const BagReading>(read());
    if (!s.kept) s.kept = std::make_shared<const BagReading>(read());
    return s.kept;
}

}  // namespace vestrano
