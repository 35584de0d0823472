#pragma once
// The wish record: what the dragon's summon brought, kept from the light reply until the next
// one replaces it, and shown by the wish sequence.
#include <cstdint>
#include <optional>
#include <string>

#include "vestrano/state/role.h"

namespace vestrano {

// A hero's four main attributes with its strength level and quality: what the hero result
// screen compares before and after a change.
struct AttrSnapshot {
    std::int64_t attack = 0, defence = 0, mdefence = 0, health = 0;
    std::int64_t godLv = 0;
    std::string quality;  // the Quantity (colour word) of its role.dat row
    bool operator==(const AttrSnapshot&) const = default;
};

// The hero's role.dat value plus its advance, growth and strength stats, per attribute.
AttrSnapshot attrSnapshot(const Role& hero);

struct WishRecord {
    std::optional<std::int64_t> gold;  // none when the reply brought none
    std::optional<AttrSnapshot> battr, aattr;
    std::int64_t roleId = 0;     // the hero's new id
    std::int64_t oldroldId = 0;  // its id before the change
    // The first wish credited the gold: showing the sequence again adds nothing.
    bool goldCredited = false;
};

// Opens the hero result screen on the record's hero change. It needs both snapshots and the
// new hero: without them it opens nothing, logs why (`who` names the caller) and gives false.
bool showHeroResult(const std::optional<WishRecord>& record, const char* who);

class DragonWishData {
public:
    static constexpr const char* kModulePath = "vestrano/panel/dragon/dragon_wish_data";
    static void load();

    // Keeps the record, replacing the one before.
    static void setData(const WishRecord& record);
    // The kept record, or none before the first light reply.
    static std::optional<WishRecord>& getData();

private:
    std::optional<WishRecord> record_;
};

}  // namespace vestrano
