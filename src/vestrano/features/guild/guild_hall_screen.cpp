/*
 * Builds the activity hall from the stored guild record and the entries computed for its level.
 * The panel class is the outside handle; the screen class behind it binds the list, fills one cell
 * per entry and wires the taps. The level is read while the screen initialises, so a level gained
 * while the hall is open shows at the next opening.
 */
#include "vestrano/features/guild/guild_hall_screen.h"

#include <vector>

#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/guild_data.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

class GuildHallScreen : public Screen<GuildHallScreen, LegionActivityHallPanel> {
public:
    static constexpr ScreenDecl kScreen{LegionActivityHallPanel::kScreenName, LegionActivityHallPanel::kLayout,
                                      "activity_bg_img", "bottom_bg_img", ZUQ_SHOW::SMART, 0,
                                      ZUQ_HIDE::ZOOM_OUT_FADE_OUT};

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("close_btn"));
        auto list = bind<host::ui::ListView>("activity_bg_img/bottom_sv");
        list.setDirection(host::ScrollDirection::Horizontal);
        list.setClippingEnabled(true);
        entries_ = CellList<HallEntry>(*this, list, {CellSource::layout(LegionActivityHallPanel::kEntryLayout)},
                                       [](Cell& cell, const HallEntry& entry, std::size_t) { fill(cell, entry); });
        // A record without a whole-number level counts as level 1, so entries that need no more
        // than that still open.
        const std::int64_t level = wholeNumber(field(LegionData::getData(), "lv")).value_or(1);
        entries_.setRows(hallEntries(level));
    }

    static void fill(Cell& cell, const HallEntry& entry) {
        host::Widget(cell.node().widget()).setName(entry.activity->key);
        auto button = cell.bind<host::ui::Button>("activity_btn");
        auto locked = cell.bind<host::ui::Label>("open_tx");
        button.loadTextureNormal(entry.activity->image);
        button.setGrey(!entry.open);
        // Grey is set apart from touch, and the tap handler below is attached to locked entries
        // too, so this is what keeps a locked activity from opening.
        button.setTouchEnabled(entry.open);
        locked.setVisible(!entry.open);
        // An entry whose level could not be read is locked as well and shows 0 here, since there
        // is no number to name.
        locked.setText(entry.open ? std::string()
                                  : formatText(getLocalString("E_STR_LEGION_ACTIVITY_OPEN"), {FormatArg(entry.level.value_or(0))}));
        cell.bind<host::ui::Label>("info_1_tx").setText(entry.desc1);
        cell.bind<host::ui::Label>("info_2_tx").setText(entry.desc2);
        // Captures the opener's function pointer by value, so the tap does not depend on `entry`,
        // a reference that is meant for this call.
        cell.onTap(button, [open = entry.activity->open] { open(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    }

    CellList<HallEntry> entries_;
};

}  // namespace

void LegionActivityHallPanel::load() { ModuleState<LegionActivityHallPanel>::create(); }
LegionActivityHallPanel& LegionActivityHallPanel::instance() { return ModuleState<LegionActivityHallPanel>::instance(); }

void LegionActivityHallPanel::show() {
    instance();
    GuildHallScreen::open();
}

void LegionActivityHallPanel::close() { GuildHallScreen::closeAll(); }

}  // namespace vestrano
