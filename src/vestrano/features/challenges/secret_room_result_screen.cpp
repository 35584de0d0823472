/*
 * Fetches the challenge record of an owner's secret room and lists it, one row per fight, with the
 * challenger on the left and the guard on the right. show() posts GetJoinList, and its handler
 * passes the entries to open(), which also serves callers that hold a record already. The screen
 * takes the entries over, builds its list in onInit and fills it in onShow. fillRow works from one
 * JoinEntry and looks the pictures and the guard's data up in the game tables.
 */
#include "vestrano/features/challenges/secret_room_result_screen.h"

#include <string>
#include <utility>

#include "vestrano/features/challenges/secret_room_commands.h"
#include "vestrano/features/challenges/secret_room_mgr.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

using namespace secret_room;

// Turns a picture's path from a table into its icon path: "hero_big.png" gives
// "uires/ui_3rd/icon/hero_icon.png". The search resumes at + 5 because "_icon" is one character
// longer than the "_big" it replaces.
std::string iconOf(std::string url) {
    for (std::size_t at = url.find("_big"); at != std::string::npos; at = url.find("_big", at + 5)) url.replace(at, 4, "_icon");
    return "uires/ui_3rd/icon/" + url;
}

class SecretRoomResultScreen : public Screen<SecretRoomResultScreen, SecretRoomLookResultPanel> {
public:
    static constexpr ScreenDecl kScreen{SecretRoomLookResultPanel::kScreenName, "panel/secret_room_result_panel.json",
                                      "bottom_bg_img", "bottom_img"};

    explicit SecretRoomResultScreen(std::vector<JoinEntry> entries) : entries_(std::move(entries)) {}

private:
    void onInit() override {
        const std::string b = "bottom_bg_img/bottom_img/";
        closeButton(bind<host::ui::Button>(b + "close_btn"));
        auto model = bind<host::ui::Node>(b + "item_pl");
        rows_ = CellList<JoinEntry>(*this, bind<host::ui::ScrollView>(b + "frame_bg"), {CellSource::clone(model)},
                                    [](Cell& cell, const JoinEntry& e, std::size_t) { fillRow(cell, e); });
    }
    // Filled on every show.
    void onShow() override { rows_.setRows(entries_); }

    struct Half {
        host::ui::Label name, level, force;
        host::ui::ImageView photo, win, failed;
    };
    static Half halfOf(Cell& cell, const std::string& side) {
        // These follow the order of Half's members. The three labels share one type, as do the
        // three images, so a swapped pair would still compile and fill the wrong widget.
        return {cell.bind<host::ui::Label>(side + "/name_tx"), cell.bind<host::ui::Label>(side + "/level_tx"),
                cell.bind<host::ui::Label>(side + "/fight_force_tx"), cell.bind<host::ui::ImageView>(side + "/photo_img"),
                cell.bind<host::ui::ImageView>(side + "/win_img"), cell.bind<host::ui::ImageView>(side + "/failed_img")};
    }

    // A row whose hero or guard rows are missing keeps that half as the layout has it.
    static void fillRow(Cell& cell, const JoinEntry& e) {
        host::ui::Node row = cell.node();
        row.setVisible(true);
        Half who = halfOf(cell, "left_player_item");
        // A headpic of 1000 or more is not looked up in role.dat; its photo stays as the layout
        // has it, and nothing is logged.
        if (e.headpic < 1000) {
            const Row* hero = GameData::instance().rowOf("role.dat", std::to_string(e.headpic));
            if (hero) who.photo.loadTexture(iconOf(hero->get("Url")));
            else cclog("roleConf must be here: role.dat has no hero " + std::to_string(e.headpic));
        }
        who.name.setText(e.name);  // a player's name, shown as written
        who.level.setText(std::to_string(e.lv));
        who.force.setText(std::to_string(e.fightForce));
        who.win.setVisible(e.won);
        who.failed.setVisible(!e.won);

        Half guardHalf = halfOf(cell, "right_player_item");
        guardHalf.win.setVisible(!e.won);
        guardHalf.failed.setVisible(e.won);
        // The guard is found through a chain: confId names the room.dat row, its Bid the
        // activitybattle.dat row, and that row's Boss the monsters.dat row. All three are found
        // before any text is set, so a break leaves the guard's name, level, force and photo
        // untouched, though its win and failed images are set by then.
        const RowPtr room = e.confId ? GameData::instance().findRow(kRooms, std::to_string(*e.confId)) : nullptr;
        if (!room) return cclog("roomConf must be here");
        const RowPtr battle = GameData::instance().findRow("activitybattle.dat", room->get("Bid"));
        if (!battle) return cclog("battleData must be here");
        const RowPtr boss = GameData::instance().findRow("monsters.dat", battle->get("Boss"));
        if (!boss) return cclog("bossConf must be here");
        guardHalf.name.setText(battle->get("Name"));
        guardHalf.force.setText(battle->get("FightForce"));
        guardHalf.level.setText(room->get("Lv"));
        guardHalf.photo.loadTexture(iconOf(boss->get("URL")));
    }

    std::vector<JoinEntry> entries_;
    CellList<JoinEntry> rows_;
};

}  // namespace

void SecretRoomLookResultPanel::load() { ModuleState<SecretRoomLookResultPanel>::create(); }
SecretRoomLookResultPanel& SecretRoomLookResultPanel::instance() { return ModuleState<SecretRoomLookResultPanel>::instance(); }

void SecretRoomLookResultPanel::show(std::int64_t owner) {
    instance();
    // Held by value in the handler, which does nothing if this load of the module is no longer
    // alive when the reply is settled.
    const LifeRef load = ModuleState<SecretRoomLookResultPanel>::loadRef();
    postRoomCommand<GetJoinList>(GetJoinList(owner), [load](const SettledOf<GetJoinList>& settled) {
        if (!load.alive()) return;
        if (settled.applied()) return open(*settled.result);
        if (!settled.reply.malformed && settled.reply.code == kRoomGone)
            GameController::showPrompts(getLocalString(codeTextKey(kRoomGone)), COLOR_TYPE::WHITE);
    });
}

void SecretRoomLookResultPanel::open(std::vector<JoinEntry> entries) { SecretRoomResultScreen::open(std::move(entries)); }

}  // namespace vestrano
