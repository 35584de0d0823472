/*
 * Fills the popup once, when it opens. The count of lit balls picks one table row, whose AllStat
 * text is split by position into number texts, and each of the four label pairs takes the text at
 * its own index. Nothing is summed here, because a row's AllStat already covers the balls before
 * it.
 */
#include "vestrano/features/dragon_balls/attribute_gain_overlay.h"

#include <array>
#include <string>

#include "vestrano/state/dragon_data.h"
#include "vestrano/runtime/module.h"
#include "vestrano/features/dragon_balls/dragon_balls.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace {

// The popup's rows in the order the table's totals list their entries.
constexpr std::array<const char*, 4> kRows{"attack", "health", "defence", "mdefence"};

class PropertyAddScreen : public Screen<PropertyAddScreen, PropertyAddPanel> {
public:
    static constexpr ScreenDecl kScreen{PropertyAddPanel::kScreenName, "panel/property_add_panel.json", "grey_bg_img",
                                        "grey_bg_img"};

private:
    void onInit() override {
        const std::vector<dragon::Ball> balls = dragon::balls();
        const std::int64_t lit = DragonData::getData().light_num;
        // The count doubles as a 1-based row number, so 0 lit balls or a count past the table's
        // end leaves the totals empty and no name label is shown.
        const bool anyLit = lit >= 1 && lit <= static_cast<std::int64_t>(balls.size());
        const std::vector<std::string> totals =
            anyLit ? dragon::totalsByPosition(balls[static_cast<std::size_t>(lit - 1)].allStat) : std::vector<std::string>{};
        for (std::size_t i = 0; i < kRows.size(); ++i) {
            auto name = bind<host::ui::Label>(std::string(kRows[i]) + "_name_label");
            auto value = bind<host::ui::Label>(std::string(kRows[i]) + "_label");
            // For "attack:50,health:0" the texts are "50" and "0": attack shows "+50", health is
            // hidden for its zero, and the last two rows are hidden because the list has ended.
            const bool shown = i < totals.size() && toNumber(totals[i]).value_or(0) > 0;
            name.setVisible(shown);
            if (shown) value.setText("+" + totals[i]);
        }
        closeButton(bind<host::ui::Button>("confirm_btn"));
        closeButton(bind<host::ui::Button>("close_btn"));
    }
};

}  // namespace

void PropertyAddPanel::load() { ModuleState<PropertyAddPanel>::create(); }

void PropertyAddPanel::open() { PropertyAddScreen::open(); }

}  // namespace vestrano
