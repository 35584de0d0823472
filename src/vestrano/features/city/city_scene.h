#pragma once
// The ten buildings of the main city: what a tap on each does (its open level, the name some
// features need first, the tutorial report, the feature it opens), their greyed titles, their
// rotating markers and the routing of the status checks. The city scene
// (panel/mainscene/city_panel) carries the buttons; this module knows the rules.
#include <map>
#include <string>
#include <vector>

#include "host/typed_widget.h"
#include "host/widget.h"
#include "vestrano/runtime/ui_manager.h"

namespace vestrano {

// One building as the scene registers it.
struct CityBuilding {
    const char* widget;         // the button's name among the backdrop's children
    const char* tapLevelKey;    // global.dat key tested on a tap; null: the feature tests itself
    const char* titleLevelKey;  // global.dat key below which the title is grey; null: never grey
    int nameEntry;              // the name entry type when the feature needs a name; 0: none
    const char* guideKey;       // reported to the tutorial before opening; null: none
    void (*open)();             // the feature
    void (*tap)();              // the tap handler (and the host entry's body)
};

class City {
public:
    static constexpr const char* kModulePath = "vestrano/panel/mainscene/city";
    // Registers the host entries: the ten clicks, and the city scene's showCityScene,
    // updateMainCity and updatePlayerInfo (which load the scene's module on demand).
    static void load();
};

// The ten buildings, in the order the scene registers them.
const std::vector<CityBuilding>& cityBuildings();

// A building's button and the parts of it the city changes: its title ("title_ico") and its
// marker's badge ("new_ico") and light ("light_ico"), each of which a button may lack.
struct CityButton {
    host::ui::Button button;
    host::ui::ImageView title, badge, light;
};
// The buildings' button names to their buttons, as the scene binds them.
using CityButtons = std::map<std::string, CityButton>;

// ---- taps (the host entries onClickShop ... do the same) ----
void shopClick();
void smeltClick();
void mineClick();
void rankClick();
void activityClick();
void tavernClick();
void farmClick();
void towerClick();
void trainClick();
void legionClick();
// The campaign: no level test, reports "duplicate", opens the campaign map.
void onClickDuplicate();

// Greys the title of each building whose title level is above the player's.
void updateBuildsOpenStatus(const CityButtons& builds);

// A building's marker: its badge and a light turning by 90 degrees every 0.5 s. A marker
// already showing is left running; a button without both images does nothing.
void showLightEffect(const CityButton& button);
void hideLightEffect(const CityButton& button);

// The bus messages the city listens to: the markers' and the tutorial pointers'.
const std::vector<UiMan::Msg>& cityMarkerMessages();
// The tutorial pointer messages and the button each points at.
const std::vector<std::pair<UiMan::Msg, const char*>>& cityPointerMessages();
// A marker message's effect on the stored buttons; false when `msg` is no marker message.
bool routeMarkerMessage(const std::string& msg, const CityButtons& builds);

// Runs the status check of that name ("rank", "smelt", "bag" ...); any other name does nothing.
void cityCheckStatus(const std::string& name);

}  // namespace vestrano
