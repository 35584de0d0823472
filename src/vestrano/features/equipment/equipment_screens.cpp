/*
 * Appends three entries to a screen table: the equipment picker, the inherit prompt and the gem
 * picker. Each entry's opener wraps its JSON arguments in ScreenArgs, calls loaded for the panel
 * and only then shows it. Entries go in at the end, so those already in the table keep their
 * places.
 */
#include "vestrano/features/equipment/equipment_screens.h"

#include "vestrano/features/equipment/equipment_picker.h"
#include "vestrano/features/equipment/gem_picker.h"
#include "vestrano/features/equipment/inherit_prompt.h"

namespace vestrano {

void addEquipmentScreens(std::vector<ScreenEntry>& table) {
    table.insert(table.end(), {
        {EquipSelectPanel::kScreenName, EquipSelectPanel::kModulePath,
         [](const Json& args) {
             const ScreenArgs arg(args);
             loaded<EquipSelectPanel>();
             // The fallback 0 for `from` is WEAR. No callback is passed, so a picker opened here
             // in another mode has no caller to hand its result to.
             EquipSelectPanel::show(arg["rid"].whole(0), arg["slot"].text(), arg["current"].whole(0),
                                    arg["selected"].wholes(), arg["from"].small(0));
         },
         Json{{"rid", 1}, {"slot", "weapon"}}, "EquipSelectPanelScreen"},
        {InheritMsgPanel::kScreenName, InheritMsgPanel::kModulePath,
         [](const Json& args) {
             const ScreenArgs arg(args);
             loaded<InheritMsgPanel>();
             InheritMsgPanel::open(arg["rid"].whole(0), arg["src"].whole(0),
                                   arg["dst"].whole(0), arg["price"].whole(0));
         },
         Json{{"rid", 2}, {"src", 503}, {"dst", 502}, {"price", 10000}}, "InheritMsgPanelScreen"},
        {GemSelectPanel::kScreenName, GemSelectPanel::kModulePath,
         [](const Json& args) {
             const ScreenArgs arg(args);
             loaded<GemSelectPanel>();
             GemSelectPanel::show(arg["eid"].whole(0), arg["pos"].small(1));
         },
         Json{{"eid", 504}, {"pos", 1}}, "GemSelectPanelScreen"},
    });
}

}  // namespace vestrano
