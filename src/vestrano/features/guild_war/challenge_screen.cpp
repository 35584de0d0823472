/*
 * Shows the guard picked for a strike or an attack and sends the fight to the war controller. The
 * panel's static methods hand over to a ChallengeScreen, which keeps the opening data for its
 * whole life and reads the guard's details from `args` inside it. Opening binds the widgets, fills
 * the hero pages and writes the info lines once. The challenge button and the formation panel's
 * callback both end in doChallenge, which closes the screen before it sends anything. The reward
 * text needs no open screen, since it is worked out from the data alone.
 */
#include "vestrano/features/guild_war/challenge_screen.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "vestrano/features/formation/formation.h"
#include "vestrano/features/guild_war/war_controller.h"
#include "vestrano/features/guild_war/war_record.h"
#include "vestrano/features/guild_war/war_screen.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/material.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/hero_card_pages.h"

namespace vestrano {

namespace {

namespace ui = host::ui;

// The heroes of `infos`, a list or a record keyed "1".."n".
std::vector<Json> heroesOf(const Json& infos) {
    std::vector<Json> out;
    if (infos.is_array()) return std::vector<Json>(infos.begin(), infos.end());
    if (!infos.is_object()) return out;
    // Keys are tried in order and the first gap ends the list: with "1", "2" and "4" present, two
    // heroes come back. Walking the numbers also keeps "10" after "9", which text order would not.
    for (std::size_t n = 1;; ++n) {
        const Json& e = entry(infos, n);
        if (e.is_null()) break;
        out.push_back(e);
    }
    return out;
}

// A caption and its value, one blank between them.
std::string captioned(const std::string& caption, const std::string& value) {
    // The empty check must come first, as back() on an empty string is undefined. A caption that
    // already ends in a blank gets no second one: "Name: " and "Bo" give "Name: Bo", and so does
    // "Name:".
    if (!caption.empty() && caption.back() == ' ') return caption + value;
    return caption + " " + value;
}

std::string green(const std::string& text) { return GameController::formatString(Json(text), Json("green")); }

class ChallengeScreen : public WarScreen<ChallengeScreen, LegionWarChallengePanel> {
public:
    static constexpr ScreenDecl kScreen =
        warScreenDecl(LegionWarChallengePanel::kScreenName, LegionWarChallengePanel::kLayout, "look_bg_img");

    // Data that is not an object is replaced by an empty one, so later field lookups simply find
    // nothing.
    explicit ChallengeScreen(Json data) : rolesData_(data.is_object() ? std::move(data) : Json::object()) {}

private:
    void onInit() override {
        const auto click = BUTTON_SOUND_TYPE::CLICK_EFFECT;
        closeButton(bind<ui::Button>("close_btn"));
        onTap(bind<ui::Button>("challenge_btn"), [this] { doChallenge(); }, click);
        onTap(bind<ui::Button>("embattle_btn"), [this] { doEmbattle(); }, click);
        onTap(bind<ui::Button>("left_btn"), [this] { doChangePage(-1); }, click);
        onTap(bind<ui::Button>("right_btn"), [this] { doChangePage(1); }, click);
        listBg_ = bind<ui::ImageView>("look_bg_img/role_list_bg_img");
        template_ = bind<ui::ImageView>("clone_img");
        // The card in the layout serves only as the pattern handed to the pages, so it is hidden
        // itself.
        template_.setVisible(false);
        info_ = bind<ui::Label>("player_info_tx");
        reward_ = bind<ui::RichText>("player_reward_tx");
        enemyForce_ = bind<ui::Label>("enemy_fight_force_tx");
        myForce_ = bind<ui::Label>("my_fight_force_tx");
        // The pages need the list and the card pattern before fill() can draw heroes on them. The
        // dots are placed again at each page turn, and once by hand below, because the first page
        // comes up without a turn.
        pages_.make(listBg_, template_, {.dotY = 16, .dots = HeroCardPages::Dots::Centred},
                    guard<host::Widget, host::WidgetEvent>([this](host::Widget, host::WidgetEvent e) {
                        if (e == host::WidgetEvent::PageTurning) pages_.placeDots();
                    }));
        pages_.fill(heroesOf(field(rolesData_, "infos")), [this](const ui::Node& card, const Json& hero) { drawCard(card, hero); });
        pages_.placeDots();
        updateInfo();
    }

    void onDestroy() override { pages_.clear(); }

    // A reference into rolesData_, so it must not be used once the screen is gone.
    [[nodiscard]] const Json& args() const { return field(rolesData_, "args"); }

    void drawCard(const ui::Node& card, const Json& hero) const {
        HeroCardWidgets widgets{bind<ui::Label>(card, "fight_force_tx"), bind<ui::Label>(card, "name_tx"),
                                bind<ui::ImageView>(card, "frame_img"), bind<ui::ImageView>(card, "photo_img")};
        const Json& value = field(hero, "fight_force");
        drawHeroCard(widgets, heroCardLook(hero, "legion war challenge"),
                     jsonNumber(value).value_or(0) == 0 ? std::string("????") : textOf(value));
    }

    void updateInfo() {
        info_.setText(captioned(getLocalString("E_STR_PLAYER_NAME_DESC"), textOf(field(args(), "name"))));
        enemyForce_.setText(captioned(getLocalString("E_STR_ENEMY_FIGHT_FORCE_DESC"), textOf(field(args(), "fight_force"))));
        myForce_.setText(captioned(getLocalString("E_STR_MY_FIGHT_FORCE_DESC"), numberText(static_cast<double>(PlayerCoreData::getPlayerFightForce()))));
        reward_.setText(LegionWarChallengePanel::rewardPreview(rolesData_));
    }

    void doEmbattle() {
        requireModule(EmBattlePanel::kModulePath);
        // The formation panel gets doChallenge as its callback, so the fight can start from there
        // without another tap on the challenge button.
        EmBattlePanel::show(0, "legion_war", guard([this] { doChallenge(); }));
    }

    void doChangePage(int by) { pages_.turn(by); }

    // The fight goes once this screen has closed.
    void doChallenge() {
        // A copy, not a reference: everything below is read after close(), when the screen's own
        // data may no longer be relied on.
        const Json a = args();
        close();
        const std::string type = strField(a, "type");
        const std::int64_t uid = intField(a, "uid");
        const std::int64_t city = intField(a, "city_id");
        const Json& lid = field(a, "legion_id");
        // A text id is passed on as text and a number as a number; anything else becomes -1.
        const WarGuildId enemy = lid.is_string() ? WarGuildId(lid.get<std::string>()) : WarGuildId(wholeNumber(lid).value_or(-1));
        if (type == "strike") LegionWarController::sendStrikePost(uid, city, enemy);
        else if (type == "attack") LegionWarController::sendAttackPost(uid, city, enemy);
        else cclog("legion war challenge: no fight of type '" + type + "'");
    }

    Json rolesData_;
    ui::ImageView listBg_, template_;
    ui::Label info_, enemyForce_, myForce_;
    ui::RichText reward_;
    HeroCardPages pages_;
};

}  // namespace

void LegionWarChallengePanel::load() { ModuleState<LegionWarChallengePanel>::create(); }

void LegionWarChallengePanel::show(const Json& data) {
    ModuleState<LegionWarChallengePanel>::instance();  // raises when the module is not loaded
    ChallengeScreen::show(data);
}

bool LegionWarChallengePanel::isPanelOpening() { return ChallengeScreen::isPanelOpening(); }

void LegionWarChallengePanel::close(ZUQ_HIDE mode) { ChallengeScreen::closePanel(mode); }

std::string LegionWarChallengePanel::rewardPreview(const Json& data) {
    // The supply is looked up before the type, so without that material the preview is empty for
    // an attack too.
    const std::optional<Material> supply = Material::findById(LegionWarData::MILITARY_MATRIAL_ID);
    if (!supply) return "";
    const std::string type = strField(field(data, "args"), "type");
    if (type == "strike")
        return escapeRichText(getLocalString("E_STR_STRIKE_REWARD_DESC") + " : " + supply->getName() + " * ") + green("1");
    if (type != "attack") return "";
    // A missing level counts as 1, which still gives a row to look up.
    const std::int64_t level = field(data, "enemy_level").is_null() ? 1 : intField(data, "enemy_level", 1);
    const Row* row = GameData::instance().rowOf("level.dat", std::to_string(level));
    if (!row) cclog("legion war challenge: level.dat has no row " + std::to_string(level) + "; the preview shows 0");
    // Gold is five times the row's BuyGold, while honour is taken as it stands: BuyGold 200 and
    // LegionHonor 30 show 1000 and 30. A missing row or column gives 0.
    const double gold = row ? row->number("BuyGold").value_or(0) * 5 : 0;
    const double honour = row ? row->number("LegionHonor").value_or(0) : 0;
    // Only the captions are escaped. The green parts are joined as they are, because escaping them
    // would show their colour markup as plain text.
    return escapeRichText(getLocalString("E_STR_ATTACK_REWARD_DESC") + " : " + getLocalString("E_STR_GOLD") + " * ") +
           green(numberText(gold)) + "  " + escapeRichText(getLocalString("E_STR_LEGION_HONOR") + " * ") + green(numberText(honour));
}

}  // namespace vestrano
