#pragma once
// The totals popup: the attack, health, defence and magic defence that the lit dragon balls
// add to every hero. It sends nothing and changes nothing.
namespace vestrano {

class PropertyAddPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/dragon/property_add_panel";
    static constexpr const char* kScreenName = "property-add-panel-in-vst";
    static void load();
    static void open();
};

}  // namespace vestrano
