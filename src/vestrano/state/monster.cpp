/*
 * Reads single cells of the monster table by id and column, turning a missing value into an empty
 * text or 0 plus a log line. Module state keeps only the monster count; cells are looked up afresh
 * on each call.
 */
#include "vestrano/state/monster.h"

#include <optional>

#include "vestrano/state/game_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace {

constexpr const char* kTable = "monsters.dat";

struct MonsterState {
    static constexpr const char* kModulePath = MonsterModule::kModulePath;
    std::optional<std::int64_t> count;
};

std::optional<std::string> cell(double monsterId, const std::string& column) {
    RowPtr row = GameData::instance().getMapData(kTable).find(numberText(monsterId));
    if (row) {
        // Copied into a string of its own, so the result does not depend on row, which is let go
        // on return.
        if (auto text = row->find(column)) return std::string(*text);
    }
    return std::nullopt;
}

void logMissing(const std::string& column) { cclog(column + " does not exist"); }

}  // namespace

void MonsterModule::load() {
    ModuleState<MonsterState>::create();
    cclog("monster reloaded");
}
void MonsterModule::destroy() { ModuleState<MonsterState>::destroy(); }

std::string loadMonsterProfileString(double monsterId, const std::string& column) {
    auto text = cell(monsterId, column);
    if (!text) logMissing(column);
    return text.value_or("");
}

double loadMonsterProfileInt(double monsterId, const std::string& column) {
    auto text = cell(monsterId, column);
    // A missing cell and one such as "abc" end the same way: logged, then 0. A cell that holds 0
    // gives 0 without a log line.
    auto number = text ? toNumber(*text) : std::nullopt;
    if (!number) logMissing(column);
    return number.value_or(0);
}

std::int64_t getMonsterItemCount() {
    auto& count = ModuleState<MonsterState>::instance().count;
    if (!count) count = static_cast<std::int64_t>(GameData::instance().getMapData(kTable).size());
    return *count;
}

}  // namespace vestrano
