/*
 * Turns a colour word into a system colour by walking a small table, and keeps the writable
 * BATTLE_MODE switch in module state, so that its readers and writers share one instance.
 */
#include "vestrano/state/object_enums.h"

#include <utility>

#include "vestrano/runtime/module.h"

namespace vestrano {

namespace {
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Folds only A to Z, so the result does not depend on the locale.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}
}  // namespace

host::Color colorOfName(std::string_view name) {
    // A colour of COLOR_TYPE without an entry here is not found by name: "gray" gives white.
    static constexpr std::array<std::pair<std::string_view, host::Color>, 6> kColours{{
        {"red", COLOR_TYPE::RED},
        {"orange", COLOR_TYPE::ORANGE},
        {"purple", COLOR_TYPE::PURPLE},
        {"blue", COLOR_TYPE::BLUE},
        {"green", COLOR_TYPE::GREEN},
        {"white", COLOR_TYPE::WHITE},
    }};
    for (const auto& [word, colour] : kColours)
        if (equalsIgnoringCase(word, name)) return colour;
    return COLOR_TYPE::WHITE;
}

void BATTLE_MODE::load() { ModuleState<BATTLE_MODE>::create(); }
BATTLE_MODE& BATTLE_MODE::instance() { return ModuleState<BATTLE_MODE>::instance(); }
void BATTLE_MODE::destroy() { ModuleState<BATTLE_MODE>::destroy(); }

}  // namespace vestrano
