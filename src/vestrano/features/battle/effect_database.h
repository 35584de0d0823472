#pragma once
// The battle effect table (fightEffect.dat): per troop kind and skill, the effects on the
// attacker, its feet, each target and under each target, the floating skill text and the skill
// animations. "NA" in a name column means no such element. Built on first use, kept until
// `purge`.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "host/widget.h"
#include "vestrano/features/battle/battle_element.h"

namespace vestrano {

class BattleEffectDatabase {
public:
    static constexpr const char* kModulePath = "vestrano/battle/battledb/effect_database";
    static constexpr const char* kTable = "fightEffect.dat";
    static void load();
    static void destroy();

    using ConfMap = std::unordered_map<std::int64_t, EffectElement>;
    static const ConfMap& sharedDb();
    static void init();
    static void purge();

    // Soldier * 256 + Skill.
    static std::int64_t effectKey(std::int64_t soldierType, std::int64_t skillId) { return soldierType * 256 + skillId; }
    static const EffectElement* find(std::int64_t soldierType, std::int64_t skillId);

    static std::optional<HitElement> getEffectSelf(std::int64_t soldierType, std::int64_t skillId);
    // The hit element even when its effect is "NA".
    static std::optional<HitElement> getHit(std::int64_t soldierType, std::int64_t skillId);
    static std::optional<HitElement> getFoot(std::int64_t soldierType, std::int64_t skillId);
    static std::optional<HitElement> getOpFoot(std::int64_t soldierType, std::int64_t skillId);
    static std::optional<std::string> getText(std::int64_t soldierType, std::int64_t skillId);
    static std::optional<std::string> getBuffActivator(std::int64_t soldierType, std::int64_t skillId);
    static host::Point getBuffActivatorOffset(std::int64_t soldierType, std::int64_t skillId);
    static std::optional<std::string> getOpBuffActivator(std::int64_t soldierType, std::int64_t skillId);
    static host::Point getOpBuffActivatorOffset(std::int64_t soldierType, std::int64_t skillId);
    // Units.
    static double getBuffActivatorDelay(std::int64_t soldierType, std::int64_t skillId);

    struct State {
        static constexpr const char* kModulePath = BattleEffectDatabase::kModulePath;
        std::optional<ConfMap> confMap;
    };
};

}  // namespace vestrano
