/*
 * Shows one hero card with its table values and lets the player turn a copy into soul or call the
 * hero up. The opener finds the hero's table row and hands it to the screen, which fills the fixed
 * values once and redraws only the soul and the copy count after an action. Both actions send a
 * request and end in the same follow-up, which announces the card and closes the screen once no
 * copy is left. The rules for calling up, formation size and free slot, are static functions that
 * need no open screen.
 */
#include "vestrano/features/bag/card_info_screen.h"

#include <string>

#include "host/host.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/state/game_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/role.h"
#include "vestrano/state/role_card.h"
#include "vestrano/features/heroes/heroes.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

// What a soldier type shows: its badge, the attack icon and the attack's name.
struct SoldierLook {
    const char* badge;
    const char* attackIcon;
    // A key for getLocalString, not the text itself.
    const char* attackName;
};
constexpr const char* kForceIcon = "uires/ui_3rd/common/image/icon_attack.png";
constexpr const char* kMagicIcon = "uires/ui_3rd/common/image/icon_mattack.png";
// Ordered by the table's Soldier number, which starts at 1, so type n is at index n - 1. The first
// three types attack with force and the last two with magic.
constexpr SoldierLook kSoldiers[] = {
    {"uires/ui_3rd/common/image/dao.png", kForceIcon, "E_STR_ATTR_ATTACK_NAME"},
    {"uires/ui_3rd/common/image/qiang.png", kForceIcon, "E_STR_ATTR_ATTACK_NAME"},
    {"uires/ui_3rd/common/image/qibing.png", kForceIcon, "E_STR_ATTR_ATTACK_NAME"},
    {"uires/ui_3rd/common/image/mou.png", kMagicIcon, "E_STR_ATTR_MAGIC_NAME"},
    {"uires/ui_3rd/common/image/hong.png", kMagicIcon, "E_STR_ATTR_MAGIC_NAME"},
};

std::int64_t heldCards(std::int64_t id) {
    const std::optional<RoleCard> card = RoleCard::findById(id);
    return card ? card->getCount() : 0;
}

void prompt(const char* key, host::Color colour, const std::vector<FormatArg>& args = {}) {
    GameController::showPrompts(formatText(getLocalString(key), args), colour);
}

class CardInfoScreen : public Screen<CardInfoScreen, CardInfoPanel> {
public:
    static constexpr ScreenDecl kScreen{CardInfoPanel::kScreenName, "panel/card_info_panel.json", "card_info_bg_img",
                                      "card_info_bg_img"};
    // The row must not be null, because fillTable dereferences it unchecked; openCardInfo makes
    // sure of that.
    CardInfoScreen(std::int64_t cardId, CARD_TIPS_ENTER_TYPE enterType, RowPtr row)
        : cardId_(cardId), enterType_(enterType), row_(std::move(row)) {}

private:
    static constexpr const char* kPanel = "card_info_img/";

    template <class T>
    T w(const char* name) const {
        return bind<T>(std::string(kPanel) + name);
    }

    void onInit() override {
        soul_ = w<host::ui::Label>("current_jianghun_label");
        count_ = w<host::ui::Label>("card_num_label");
        w<host::ui::Label>("one_jianghun_name_label").setText(getLocalString("E_STR_DECOMPOSE_INFO"));
        // Decides what the main button is: from the bag it decomposes and the copy count shows,
        // from anywhere else it closes the screen and the count is hidden. Icon and action hang on
        // the same flag so that they cannot disagree.
        const bool fromBag = enterType_ == CARD_TIPS_ENTER_TYPE::BAG;
        count_.setVisible(fromBag);
        w<host::ui::ImageView>("decompose_textbutton/decompose_ico")
            .loadTexture(fromBag ? "uires/ui_3rd/common/font/fenjie.png" : "uires/ui_3rd/common/font/guanbi.png");
        onTap(w<host::ui::Button>("decompose_textbutton"), [this, fromBag] { fromBag ? doDecompose() : close(); },
              BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(w<host::ui::Button>("callup_textbutton"), [this] { doCallup(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        closeButton(w<host::ui::Button>("close_button"));
        fillTable();
        fill();
    }

    // The hero's table values, which no action changes.
    void fillTable() {
        const Row& row = *row_;
        w<host::ui::Label>("one_jianghun_label").setText(row.get("RoleToSoul"));
        w<host::ui::ImageView>("card_grid_image").loadTexture(RoleCard::getFrameUrlByColor(row.get("Quantity")));
        w<host::ui::ImageView>("card_icon_image").loadTexture(Role::getResourceByIdAndResType(cardId_, RESOURCE_TYPE::ICON));
        // Missing or unreadable text becomes 0, which is outside the valid types and takes the
        // branch without a soldier look.
        const std::int64_t soldier = wholeNumberOfText(row.get("Soldier")).value_or(0);
        auto badge = w<host::ui::ImageView>("card_profession_image");
        // The range check guards the array access: type 4 reads index 3, a magic attacker, while 6
        // would read past the end. Outside the range the attack icon and name are left as the
        // layout has them.
        if (soldier >= 1 && soldier <= 5) {
            const SoldierLook& look = kSoldiers[soldier - 1];
            badge.loadTexture(look.badge);
            w<host::ui::ImageView>("attack_icon_image").loadTexture(look.attackIcon);
            w<host::ui::Label>("attack_tx").setText(getLocalString(look.attackName));
        } else {
            badge.loadTexture("");
        }
        w<host::ui::Label>("card_name_label").setText(row.get("Name"));
        w<host::ui::Label>("card_power_label").setText(row.get("FightForce"));
        w<host::ui::Label>("attack_num_label").setText(row.get("Attack"));
        w<host::ui::Label>("defence_num_label").setText(row.get("Defence"));
        w<host::ui::Label>("mdefence_num_label").setText(row.get("MagicDefence"));
        // Despite its name this widget is bound as a label and shows the hero's Health.
        w<host::ui::Label>("soldier_num_image").setText(row.get("Health"));
    }

    void fill() {
        soul_.setText(toWordsNumber(static_cast<double>(PlayerCoreData::getSoulValue())));
        count_.setText(std::string("x").append(std::to_string(heldCards(cardId_))));
    }

    // After an action: the card announced, the screen closed once none is left.
    void afterCardTaken() {
        // Sent before the count is tested, so the bag also hears about the last copy, when this
        // screen closes.
        UiMan::sendMessage(UiMan::MSG::UPDATE_ONE_CARD, Json{{"id", cardId_}});
        if (heldCards(cardId_) <= 0) close();
        else fill();
    }

    void doDecompose() {
        request(KillRoleCard(cardId_), {.redraw = [this](const CardsDecomposed& done) {
                    // The soul shown is the amount in the request's result, not the table's
                    // RoleToSoul.
                    prompt("E_STR_GET_SOUL", COLOR_TYPE::GREEN, {FormatArg(done.soul)});
                    afterCardTaken();
                }});
    }

    void doCallup() {
        // The checks run from the hero to the team: a hero already in the team is refused first,
        // whatever room there is, and only then is the size compared.
        if (PlayerCoreData::isAssignRole(Json(cardId_))) return prompt("E_STR_ROLE_ALREADY_REGISTERED", COLOR_TYPE::RED);
        const std::optional<std::int64_t> size = CardInfoPanel::formationSize(PlayerCoreData::getPlayerLevel());
        if (!size) cclog("cardInfo: no level.dat row at the player's level; the formation counts as full");
        // An unknown size refuses the call-up instead of allowing it. With a size of 4, three
        // fighters let the request through and four do not.
        if (!size || PlayerCoreData::getCurFightersCount() >= *size) return prompt("E_STR_ROLE_SIEZ_LIMIT", COLOR_TYPE::RED);
        // Works on a copy of the team, so the player's own data is not changed by preparing the
        // request.
        const Formation team = CardInfoPanel::placed(PlayerCoreData::getTeamData(), cardId_);
        request(UseRoleCard(cardId_, team), {.redraw = [this](const CardFielded&) {
                    afterCardTaken();
                    prompt("E_STR_BS_GET_ROLE_SUCCESS", COLOR_TYPE::GREEN);
                }});
    }

    std::int64_t cardId_;
    CARD_TIPS_ENTER_TYPE enterType_;
    RowPtr row_;
    host::ui::Label soul_, count_;
};

}  // namespace

void CardInfoPanel::load() { ModuleState<CardInfoPanel>::create(); }
CardInfoPanel& CardInfoPanel::instance() { return ModuleState<CardInfoPanel>::instance(); }

// Level 1 is the first row of level.dat, at index 0. A level below 1 or beyond the last row, or a
// row without RoleNum, gives no value, which the caller must tell apart from a size of zero.
std::optional<std::int64_t> CardInfoPanel::formationSize(std::int64_t playerLevel) {
    const Rows& levels = GameData::instance().getArrayData("level.dat");
    if (playerLevel < 1 || static_cast<std::size_t>(playerLevel) > levels.size()) return std::nullopt;
    const std::optional<double> size = levels[static_cast<std::size_t>(playerLevel - 1)]->number("RoleNum");
    if (!size) return std::nullopt;
    return clampedAmount(*size);
}

// Puts the hero into the first slot that is zero or negative and stops there: slots 12, 0, 7, 0
// with hero 18 become 12, 18, 7, 0. A team without a free slot comes back unchanged, so the caller
// checks for room first.
Formation CardInfoPanel::placed(Formation team, std::int64_t rid) {
    for (std::int64_t& slot : team.heroes)
        if (slot <= 0) {
            slot = rid;
            break;
        }
    return team;
}

void openCardInfo(std::int64_t cardId, CARD_TIPS_ENTER_TYPE enterType) {
    CardInfoPanel::instance();
    // The row is fetched before the screen exists, so an unknown id leaves only a log line and no
    // half-filled panel.
    RowPtr row = Role::getDataById(static_cast<double>(cardId));
    if (!row) {
        cclog("cardInfo: no role.dat row for " + std::to_string(cardId) + "; nothing opened");
        return;
    }
    CardInfoScreen::open(cardId, enterType, std::move(row));
}

}  // namespace vestrano
