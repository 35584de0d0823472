#include "vestrano/features/challenges/patrol_main_panel.h"

#include "vestrano/features/challenges/patrol_screens.h"
#include "vestrano/runtime/module.h"

namespace vestrano {

void PatrolMainPanel::load() {
    ModuleState<PatrolMainPanel>::create();
}

const patrol::Tables& PatrolMainPanel::tables() {
    if (!tables_) tables_ = patrol::readTables();
    return *tables_;
}

PatrolMainPanel& PatrolMainPanel::instance() { return ModuleState<PatrolMainPanel>::instance(); }

std::int64_t PatrolMainPanel::selectedHero() const {
    const auto at = selectRoleId.find(selectCityId);
    return at == selectRoleId.end() ? 0 : at->second;
}

void PatrolMainPanel::openCity(int mode) { patrol::openCityScreen(mode); }
void PatrolMainPanel::openPicker() { patrol::openPickerScreen(); }
void PatrolMainPanel::openMates() { patrol::openMatesScreen(); }

void UpdatePatrolCity(int mode) { patrol::redrawCity(mode); }

}  // namespace vestrano
