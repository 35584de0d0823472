/*
 * Adds five rows to the screen table, three that open EmployPanel's screens and two that open
 * ShiLianPanel's. Each row pairs a screen name and module path with an opener, sample arguments
 * and the name of a screen class. An opener requires the module, passes its arguments through the
 * matching command's read into the panel's static state where the screen needs data, and then
 * shows the screen. The samples therefore have the shape of a server reply's data.
 */
#include "vestrano/features/guild/employ_trial_screens.h"

#include "vestrano/features/guild/employ_screen.h"
#include "vestrano/features/guild/trial_screen.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/state/user_data.h"

namespace vestrano {

namespace {

// The slots as a reply gives them.
void sampleSlots(const Json& args) {
    // Arguments that are no object, null included, are read as an empty record. When the read
    // gives nothing, the slots stay as they were.
    if (auto slots = MercenaryGet().read(args.is_object() ? args : Json::object())) EmployPanel::slots() = slots->slots;
}

// The guild's mercenaries as a list reply gives them.
void takeMercenaries(const Json& args) {
    // Unlike the slots, which are assigned, this list is merged into what the panel already holds.
    if (auto list = MercenaryListGet().read(args.is_object() ? args : Json::object())) ShiLianPanel::mercenaries().merge(*list);
}

// A slot the sample player's Strategist holds, posted an hour before the sample clock.
const Json kSlots = Json{{"my_role", {{"1", {{"rid", 3}, {"time", 1767240000}}}}}};
// The third mercenary is also listed under `used`, so the sample covers both a used one and two
// that are not.
const Json kMercenaries = Json{{"mercenary_info",
                                {{"20018", {{"fight_force", 6400}, {"level", 28}, {"owner", "Moss"}, {"soldier_level", 2}}},
                                 {"30004", {{"fight_force", 5100}, {"level", 25}, {"owner", "Fern"}, {"soldier_level", 1}}},
                                 {"40018", {{"fight_force", 4800}, {"level", 22}, {"owner", "Ash"}, {"soldier_level", 1}}}}},
                               {"used", Json::array({"40018"})}};

}  // namespace

void addEmployTrialScreens(std::vector<ScreenEntry>& table) {
    table.push_back({EmployPanel::kScreenName, EmployPanel::kModulePath,
                     [](const Json& args) {
                         // The module is required before the panel's state is touched; the other
                         // openers keep this order.
                         requireModule(EmployPanel::kModulePath);
                         sampleSlots(args);
                         EmployPanel::show();
                     },
                     kSlots, "EmployPanelScreen"});
    table.push_back({EmployPanel::kListScreenName, EmployPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(EmployPanel::kModulePath);
                         sampleSlots(args);
                         EmployPanel::showHeroList(1);
                     },
                     kSlots, "EmployPanelScreen"});
    table.push_back({EmployPanel::kHelpScreenName, EmployPanel::kModulePath,
                     [](const Json&) {
                         // Help takes no data: the arguments are ignored, the sample is null and
                         // the slots keep their values.
                         requireModule(EmployPanel::kModulePath);
                         EmployPanel::showHelp();
                     },
                     nullptr, "EmployPanelScreen"});
    table.push_back({ShiLianPanel::kScreenName, ShiLianPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(ShiLianPanel::kModulePath);
                         // The record is replaced only when the read succeeds; otherwise the
                         // screen is shown on the record already held.
                         if (auto record = TrialGet().read(args.is_object() ? args : Json::object())) ShiLianPanel::record() = *record;
                         ShiLianPanel::show();
                     },
                     Json{{"count", 3}, {"monster", {{"1", 401}, {"2", 402}, {"3", 401}, {"4", 402}, {"5", 401}}}}, "ShiLianPanelScreen"});
    table.push_back({ShiLianPanel::kPickerScreenName, ShiLianPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(ShiLianPanel::kModulePath);
                         // This fills only the mercenaries. The trial record is left as it was.
                         takeMercenaries(args);
                         ShiLianPanel::showPicker();
                     },
                     kMercenaries, "ShiLianPanelScreen"});
}

}  // namespace vestrano
