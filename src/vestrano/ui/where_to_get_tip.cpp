/*
 * Shows a tip about a hero piece and the hero it makes. showPieceRoadTips turns the award string
 * into a piece id, finds the piece's row in the material table held by the module state, and
 * follows that row to the hero's row. Only when both rows exist does it open PieceRoadScreen,
 * which copies their columns into the layout. The module's load() must have run first, since the
 * lookup uses its table.
 */
#include "vestrano/ui/where_to_get_tip.h"

#include <utility>

#include "vestrano/state/user_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/role.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

// What the screen needs, gathered before it opens. Both rows must be non-null, because onInit()
// dereferences them without a test.
struct PieceLook {
    RowPtr piece;
    RowPtr hero;
    std::string count;
};

// The hero's role.dat row. A card's data is that same row, so the hero is read straight from the
// table: the tip is also shown for heroes of whom the player holds no card yet.
RowPtr heroRow(std::int64_t heroId) { return Role::getDataById(static_cast<double>(heroId)); }

class PieceRoadScreen : public Screen<PieceRoadScreen, PieceRoadTips> {
public:
    static constexpr ScreenDecl kScreen{"piece-road-tips-vst", "panel/piece_road_tips.json", "piece_road_bg_img",
                                      "piece_road_img", ZUQ_SHOW::SMART, 0, ZUQ_HIDE::SMART_HIDE, false};
    explicit PieceRoadScreen(PieceLook look) : look_(std::move(look)) {}

private:
    void onInit() override {
        const std::string card = "piece_road_img/";
        for (const char* name : {"close_btn", "green_close_btn"}) {
            auto button = bind<host::ui::Button>(card + name);
            GameController::addButtonSound(button.widget(), BUTTON_SOUND_TYPE::CLOSE_EFFECT);
            onTap(button, [this] { close(); });
        }
        const Row& piece = *look_.piece;
        const Row& hero = *look_.hero;
        bind<host::ui::Label>(card + "info_1_tx")
            .setText(formatText(getLocalString("E_STR_PIECE_ROAD_INFO_1"),
                                {FormatArg(piece.get("MergeNum")), FormatArg(piece.get("Name"))}));
        // The frame picture is chosen by the Color column as text: a Color of 3 loads frame_3.png.
        // The icon's Url is a path below the icon folder.
        bind<host::ui::ImageView>(card + "photo_ico").loadTexture("uires/ui_3rd/common/bg/frame_" + piece.get("Color") + ".png");
        bind<host::ui::ImageView>(card + "photo_ico/award_ico").loadTexture("uires/ui_3rd/icon/" + piece.get("Url"));
        bind<host::ui::Label>(card + "photo_ico/number_tx").setText("X" + look_.count);

        // A row without a troop type counts as 0. That is outside the range tested below, so the
        // attack icon and its caption then stay as the layout has them.
        const auto soldier = hero.whole("Soldier").value_or(0);
        bind<host::ui::ImageView>(card + "name_bg_ico/type_ico").loadTexture(Role::getSoldierTypeIcoUrl(soldier));
        bind<host::ui::Label>(card + "name_bg_ico/card_name_label").setText(hero.get("Name"));
        bind<host::ui::Label>(card + "power_bg_ico/power_num_tx").setText(hero.get("FightForce"));
        const std::string info = card + "info_bg_img/";
        if (soldier >= 1 && soldier <= 5) {
            // Types 1 to 3 show the plain attack icon and name, 4 and 5 the magic ones. The number
            // beside them comes from the same Attack column in both cases.
            const bool magic = soldier > 3;
            bind<host::ui::ImageView>(info + "attack_ico")
                .loadTexture(magic ? "uires/ui_3rd/common/image/icon_mattack.png" : "uires/ui_3rd/common/image/icon_attack.png");
            bind<host::ui::Label>(info + "attack_tx").setText(getLocalString(magic ? "E_STR_ATTR_MAGIC_NAME" : "E_STR_ATTR_ATTACK_NAME"));
        }
        bind<host::ui::Label>(info + "attack_num_tx").setText(hero.get("Attack"));
        bind<host::ui::Label>(info + "mdefence_num_tx").setText(hero.get("MagicDefence"));
        bind<host::ui::Label>(info + "defence_num_tx").setText(hero.get("Defence"));
        bind<host::ui::Label>(info + "soldier_num_tx").setText(hero.get("Health"));
    }

    PieceLook look_;
};

}  // namespace

void PieceRoadTips::load() {
    ModuleState<PieceRoadTips>::create().materials = GameData::instance().getMapData("material.dat");
}

PieceRoadTips& PieceRoadTips::instance() { return ModuleState<PieceRoadTips>::instance(); }

void showPieceRoadTips(const std::string& awardStr) {
    const Award award = UserData::getAward(awardStr);
    const RowPtr piece = PieceRoadTips::instance().materials.find(award.id);
    if (!piece) {
        cclog("piece tip: no material row for id " + award.id);
        return;
    }
    // UseEffect of a piece row holds the id of the hero it makes. A missing, zero or negative
    // value skips the table lookup and ends in the log line below.
    const auto heroId = piece->whole("UseEffect").value_or(0);
    const RowPtr hero = heroId > 0 ? heroRow(heroId) : nullptr;
    if (!hero) {
        cclog("piece tip: no hero row for piece " + award.id);
        return;
    }
    // The count is kept as text and not taken from the parsed award, so it appears just as the
    // caller wrote it: "material.1003:5" gives "5", shown as "X5".
    const std::size_t colon = awardStr.find(':');
    PieceRoadScreen::open(PieceLook{piece, hero, awardStr.substr(colon + 1)});
}

}  // namespace vestrano
