/*
 * Creates and destroys the patrol module's state and the patrol's store together, and passes the
 * screen openers and the city redraw on to free functions in the patrol namespace.
 */
#include "vestrano/features/challenges/patrol_main_panel.h"

#include "vestrano/features/challenges/patrol_screens.h"
#include "vestrano/runtime/module.h"

namespace vestrano {

void PatrolMainPanel::load() {
    ModuleState<PatrolMainPanel>::create();
    patrol::Store::load();
}

void PatrolMainPanel::destroy() {
    ModuleState<PatrolMainPanel>::destroy();
    patrol::Store::destroy();
}

patrol::Store& PatrolMainPanel::instance() { return patrol::Store::instance(); }

void PatrolMainPanel::openCity(int mode) { patrol::openCityScreen(mode); }
void PatrolMainPanel::openPicker() { patrol::openPickerScreen(); }
void PatrolMainPanel::openMates() { patrol::openMatesScreen(); }

void UpdatePatrolCity(int mode) { patrol::redrawCity(mode); }

}  // namespace vestrano
