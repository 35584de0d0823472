#pragma once
// How each lasting state of a unit is drawn (local/debuffconf.dat), by the state's bit value.
// Built on first use, kept until `purge`.
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "vestrano/features/battle/battle_element.h"

namespace vestrano {

class DebuffDatabase {
public:
    static constexpr const char* kModulePath = "vestrano/battle/battledb/debuff_database";
    static constexpr const char* kTable = "local/debuffconf.dat";
    static void load();
    static void destroy();

    using ConfMap = std::unordered_map<std::int64_t, DebuffElement>;
    static const ConfMap& sharedDb();
    static void init();
    static void purge();

    // The row of that mask, or none.
    static const DebuffElement* getDebuff(std::int64_t mask);

    struct State {
        static constexpr const char* kModulePath = DebuffDatabase::kModulePath;
        std::optional<ConfMap> confMap;
    };
};

}  // namespace vestrano
