#pragma once
// A hero's troop class: its troop type and the class level that advancing raises. A value
// record: changing one changes nothing on the hero it was read from.
#include <cstdint>
#include <optional>
#include <string>

#include "vestrano/state/game_data.h"

namespace vestrano {

struct Soldier {
    static constexpr const char* kModulePath = "vestrano/object/soldier";
    static void load() {}  // a record type only; nothing to create

    std::int64_t stype = 0;  // ROLE_TYPE: below 4 the hero attacks with force, else with strategy
    std::int64_t level = 0;

    // A field not given takes its default.
    static Soldier create(std::optional<std::int64_t> stype = std::nullopt,
                          std::optional<std::int64_t> level = std::nullopt);

    // The first soldier.dat row whose Soldier and Level equal the record's fields, or nullptr.
    [[nodiscard]] RowPtr getData() const;
    // "uires/ui_2nd/image/" and the row's SoldierUrl; the empty text without a row.
    [[nodiscard]] std::string getResource() const;
    // The row's SoldierName; the empty text without a row.
    [[nodiscard]] std::string getName() const;
};

}  // namespace vestrano
