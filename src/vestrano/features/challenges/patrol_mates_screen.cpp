// The guild mates' list: each mate with the cities and riots of their area, and a way there.
#include <string>

#include "vestrano/features/challenges/patrol_main_panel.h"
#include "vestrano/features/challenges/patrol_screens.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/state/role.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace patrol_mates {

// Reads its data from the shared patrol store when it opens, not from arguments, so the store must
// already hold the player's record and the mates by then. Each mate becomes one cell, which fill()
// writes.
class MatesScreen : public Screen<MatesScreen, PatrolMainPanel> {
public:
    static constexpr ScreenDecl kScreen{PatrolMainPanel::kMatesScreenName, "panel/patrol_friend_list_panel.json",
                                      "friend_list_bg_img", "friend_list_img"};

private:
    void onInit() override {
        const std::string f = "friend_list_img/";
        closeButton(bind<host::ui::Button>(f + "close_btn"));
        const patrol::Store& s = PatrolMainPanel::instance();
        // The label gets what is left of the daily limit, not the number made: suppressionsLeft
        // turns the record's count into the remainder, which stops at 0.
        bind<host::ui::Label>(f + "info_tx")
            .setText(formatText(getLocalString("E_STR_PATROL_HELP_FRIEND"), {FormatArg(patrol::suppressionsLeft(s.own.count))}));
        auto list = bind<host::ui::ListView>(f + "main_img/list_sv");
        list.setClippingEnabled(true);
        // The row callback captures this because the goto button set up in fill() has to close the
        // screen.
        mates_ = CellList<patrol::Mate>(*this, list, {CellSource::layout("panel/patrol_friend_list_cell.json")},
                                        [this](Cell& cell, const patrol::Mate& mate, std::size_t) { fill(cell, mate); });
        mates_.setRows(s.members);
    }

    void fill(Cell& cell, const patrol::Mate& mate) {
        const std::string c = "friend_card_img/";
        cell.bind<host::ui::ImageView>(c + "photo_ico/headpic_ico")
            .loadTexture(Role::getResourceByIdAndResType(mate.headpic, RESOURCE_TYPE::ICON));
        cell.bind<host::ui::Label>(c + "name_bg_ico/name_tx").setText(mate.name);
        cell.bind<host::ui::Label>(c + "lv_bg_ico/lv_tx").setText(formatText(getLocalString("E_STR_PATROL_FRIEND_LEVEL"), {FormatArg(mate.level)}));
        cell.bind<host::ui::Label>(c + "info_bg_ico/info_1_tx")
            .setText(formatText(getLocalString("E_STR_PATROL_FRIEND_HASCITY"), {FormatArg(mate.city)}));
        cell.bind<host::ui::Label>(c + "info_bg_ico/info_2_tx")
            .setText(formatText(getLocalString("E_STR_PATROL_FRIEND_MESSCITY"), {FormatArg(mate.mess)}));
        // The uid is copied into the handler because mate is only a reference to a row passed for
        // this call, while the tap comes later. The visit is requested first, then the list
        // closes.
        cell.onTap(cell.bind<host::ui::Button>(c + "goto_btn"), [this, uid = mate.uid] {
            patrol::visitMate(uid);
            close();
        }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    }

    CellList<patrol::Mate> mates_;
};

}  // namespace patrol_mates

namespace patrol {

void openMatesScreen() { patrol_mates::MatesScreen::open(); }

void showMates() {
    // The reply's vector is ignored here, as the screen takes its rows from the store. The handler
    // runs when the reply arrives, and by then the player may have left the map, so the list opens
    // only if the map is still up.
    post(GetMates(), [](const std::vector<Mate>&) {
        if (mapOpen()) openMatesScreen();
    });
}

}  // namespace patrol

}  // namespace vestrano
