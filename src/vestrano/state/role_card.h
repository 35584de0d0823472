#pragma once
// A hero card (hero pieces) the player holds: the host's card object joined with the hero's
// role.dat row. A card's id is its hero's id.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/color.h"
#include "host/objects.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/object_enums.h"

namespace vestrano {

class RoleCard {
public:
    static constexpr const char* kModulePath = "vestrano/object/role_card";
    static void load() {}  // wrappers only; nothing to create

    std::int64_t id = 0;
    std::shared_ptr<host::RoleCardObject> card;

    // None when the player holds no card of that hero.
    static std::optional<RoleCard> findById(std::int64_t id);
    // The same frames as Gem::getFrameUrlByColor.
    static std::string getFrameUrlByColor(std::string_view colour);

    void add(std::int64_t n) const { card->Add(n); }
    void dec(std::int64_t n) const { card->Dec(n); }
    [[nodiscard]] std::int64_t getCount() const { return card->GetCount(); }
    [[nodiscard]] std::string getName() const { return card->GetRoleName(); }

    // The first role.dat row whose Id is the card's id, or nullptr.
    [[nodiscard]] RowPtr getData() const;
    [[nodiscard]] std::string getResource(RESOURCE_TYPE kind) const;
    // The row-based operations read the row's Soldier and Quantity; without a row they log and
    // answer as for an empty field (force attack, white, GREEN, the gird_3 frame).
    [[nodiscard]] std::string getAttackName() const;
    [[nodiscard]] host::Color getNameColor() const;
    [[nodiscard]] host::Color getNameC3BColor() const;
    [[nodiscard]] std::string getFrameUrl() const;

private:
    [[nodiscard]] std::string field(const char* column) const;
};

}  // namespace vestrano
