/*
 * Runs the screen shown after a lost battle: the falling title, the return and replay buttons, and
 * shortcuts to places where the player can grow stronger. Each show matches the keys of the last
 * advice with strong.dat rows and fills the buttons in order, with ways_ holding the target at the
 * same index for the tap to read. Each button's handler hides the screen, and the music that
 * follows is chosen when the screen is destroyed. BattleFailedPanel::load must come before show,
 * as it creates the module and reads strong.dat.
 */
#include "vestrano/features/heroes/heroes.h"
#include "vestrano/features/battle/defeat_screen.h"

#include <string>
#include <vector>

#include "host/actions.h"
#include "host/audio.h"
#include "host/city.h"
#include "host/director.h"
#include "host/host.h"
#include "vestrano/state/battle_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/error.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/role.h"
#include "vestrano/features/arena/arena.h"
#include "vestrano/features/shops/shops.h"
#include "vestrano/features/battle/victory_screen.h"
#include "vestrano/ui/screen.h"
#include "vestrano/features/tower/tower.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/features/tavern/tavern.h"
#include "vestrano/features/challenges/challenges.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {

namespace {

// One frame at 60 a second, in seconds: 5 ticks last 1/12 s and 20 ticks 1/3 s.
constexpr double kTick = 1.0 / 60;

// A shortcut the advice gave this show: where it leads and for which hero.
struct StrongWay {
    std::string linkType;
    // The value stored under the row's key in the advice; 0 when that isn't a whole number.
    std::int64_t rid = 0;
};

// The growth pages open on the hero; a hero the player does not own opens the hero list.
void openGrowthPage(std::int64_t rid) {
    const std::optional<Role> hero = Role::findById(rid);
    if (!hero) {
        cclog("BattleFailedPanel: advice for hero " + std::to_string(rid) + ", whom the player does not own");
        openRoleListPanel();
        return;
    }
    requireModule(RoleBuilding::kModulePath);
    // Growth 99 of 100 opens TRAIN, 100 of 100 opens ADVANCE.
    RoleBuilding::show(rid, hero->getGrowth() >= hero->getGrouthMax() ? ROLE_SUB_FUNC_NAME::ADVANCE
                                                                       : ROLE_SUB_FUNC_NAME::TRAIN);
}

void openHubPage(std::int64_t rid, std::string_view page) {
    requireModule(RoleBuilding::kModulePath);
    RoleBuilding::show(rid, page);
}

// The heroes that can help, a JSON text of a list or a record keyed "1".."n": its first entry.
bool someoneCanHelp() {
    Json helpers;
    try {
        // The text is decoded at each call, and text that can't be decoded counts as nobody, which
        // sends the player to the tavern.
        helpers = json::decode(PlayerCoreData::getAllCanHelpRolesId());
    } catch (const Error& e) {
        cclog(std::string("BattleFailedPanel: the heroes that can help are not JSON: ") + e.what());
        return false;
    }
    if (helpers.is_array()) return !helpers.empty();
    // Only key "1" is looked at: {"1": 7} counts as someone, {"2": 7} as nobody.
    return !field(helpers, "1").is_null();
}

// One log line when the advice is there but not a record.
const Json* adviceRecord() {
    const Json& advice = GameController::getLastBeStrongData();
    // Having no advice is an ordinary case and returns without a log line.
    if (isEmptyValue(advice)) return nullptr;
    if (!advice.is_object()) {
        cclog("BattleFailedPanel: the advice is not a record, no shortcuts: " + textOf(advice));
        return nullptr;
    }
    return &advice;
}

class FailedScreen : public Screen<FailedScreen, BattleFailedPanel> {
public:
    static constexpr ScreenDecl kScreen{BattleFailedPanel::kScreenName, "panel/battle_failed_panel.json",
                                      "failed_bg_img", "failed_bg_img", ZUQ_SHOW::NORMAL};

private:
    void onInit() override {
        onTap(bind<host::ui::Button>("failed_bg_img/return_btn"), [this] { doReturn(); }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        onTap(bind<host::ui::Button>("failed_bg_img/playback_btn"), [this] { playBack(); },
              BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        // Buttons are numbered from 1 without a gap, and the first missing number ends the search:
        // with 1, 2 and 4 in the layout, only 1 and 2 are bound.
        for (std::size_t n = 1;; ++n) {
            auto button = bindOptional<host::ui::Button>("strong_way_" + std::to_string(n) + "_btn");
            if (!button) break;
            buttons_.push_back({button, bind<host::ui::ImageView>(button, "photo_img"),
                                bind<host::ui::ImageView>(button, "desc_img")});
            // The index is captured by value, as n goes on changing: button 1 keeps 0. What it
            // leads to is looked up at the tap, because ways_ is refilled at each show.
            onTap(button, [this, i = n - 1] { takeWay(i); });
        }
        // The title is animated from onInit, so a later onShow doesn't drop it in again.
        update();
    }

    void onShow() override {
        // The failure sound plays at the first show only; later ones just refresh the shortcuts.
        if (isInit_) {
            host::sound().StopGameBGM();
            host::sound().PlayGameSound(host::GameSound::E_BATTLE_FAILURE);
            isInit_ = false;
        }
        updateStrongPanel();
    }

    // The music of what follows is set as the screen goes, not as it hides.
    void onDestroy() override {
        // isPlayBack_ must be set before the screen is destroyed, or a replay would start with the
        // city music.
        host::sound().PlayGameBGM(isPlayBack_ ? host::Bgm::E_BATTLE_BGM : host::Bgm::E_CITY_BGM);
        cclog("[ BattleFailedPanel release ]");
        BattleData::clearBattleData();
    }

    // The title: "shi" drops in from the top, "bai" five ticks later; settled after 20 ticks.
    void update() {
        dropIn(bind<host::ui::ImageView>("shi_ico"), -60, 0);
        dropIn(bind<host::ui::ImageView>("bai_ico"), 60, 5);
    }

    // Places are taken from the centre of the image's parent (the background over the window).
    static void dropIn(host::ui::ImageView image, double x, int waitTicks) {
        using namespace host::actions;
        const double h = host::director().getWinSize().height;
        const host::Size box = image.getParent().getSize();
        const host::Point centre{box.width / 2, box.height / 2};
        // Starts half a window height above the centre: with a height of 640, at centre.y + 320.
        image.setPosition(centre.x + x, centre.y + h / 2);
        // Hidden from the start, so an image that still waits for its turn isn't seen hanging at
        // the top.
        image.setOpacity(0);
        // After the wait come three steps of 5 ticks: fall to 120 above the centre while fading in
        // and flattening, stretch tall, then return to normal size. With a wait of 5 ticks this
        // makes 5 + 15 = 20.
        image.runAction(Sequence({DelayTime(waitTicks * kTick),
                                  Spawn({MoveTo(5 * kTick, {centre.x + x, centre.y + 120}), FadeIn(5 * kTick),
                                         ScaleTo(5 * kTick, 1.1, 0.8)}),
                                  ScaleTo(5 * kTick, 0.98, 1.23), ScaleTo(5 * kTick, 1, 1)}));
    }

    // Every show lays the shortcuts out again from the first button.
    void updateStrongPanel() {
        // Cleared and hidden before the advice is read, so a show without advice keeps no shortcut
        // of the one before.
        ways_.clear();
        for (Way& b : buttons_) b.button.setVisible(false);
        const Json* advice = adviceRecord();
        if (!advice) return;
        const std::int64_t level = PlayerCoreData::getPlayerLevel();
        for (const auto& item : advice->items()) {
            if (ways_.size() >= buttons_.size()) break;  // no more buttons in the layout
            const RowPtr row = BattleFailedPanel::instance().strongConf.find(item.key());
            // A skipped entry leaves no gap, because the next button is picked by ways_.size(): if
            // the second of three entries is skipped, the third takes the second button.
            if (!row) continue;
            const std::optional<double> openLevel = row->number("OpenLevel");
            if (!openLevel) {
                cclog("BattleFailedPanel: strong.dat row " + item.key() + " has no number OpenLevel, skipped");
                continue;
            }
            // The opening level itself is enough: OpenLevel 20 is skipped at level 19 and shown at
            // level 20.
            if (*openLevel > static_cast<double>(level)) continue;
            // The button must be picked before the push, which raises ways_.size() by one; this
            // keeps buttons_[i] and ways_[i] a pair.
            showWay(buttons_[ways_.size()], *row);
            ways_.push_back({row->get("LinkType"), wholeNumber(item.value()).value_or(0)});
        }
    }

    struct Way {
        host::ui::Button button;
        host::ui::ImageView photo, desc;
    };

    static void showWay(Way& b, const Row& row) {
        b.photo.loadTexture(row.get("Pic"));
        b.desc.loadTexture(row.get("StrongName"));
        b.button.setVisible(true);
        b.button.setTouchEnabled(true);
        // Set to 0 at each show so that the one-second fade starts from nothing even on a button
        // shown before.
        b.button.setOpacity(0);
        b.button.runAction(host::actions::FadeIn(1));
    }

    void takeWay(std::size_t i) {
        if (i >= ways_.size()) return;
        // Copied before the hide, so the steps after it need nothing from the screen, even if
        // hiding destroys it.
        const StrongWay way = ways_[i];
        UiMan::hide(sceneObject(), ZUQ_HIDE::SMART_HIDE);
        battle_result::closeBattleField();
        BattleFailedPanel::goToTargetPanel(way.linkType, way.rid);
    }

    void doReturn() {
        UiMan::hide(sceneObject(), ZUQ_HIDE::SMART_HIDE);
        battle_result::closeBattleField();
        host::city().UpdateMainCity();
        // Empty when no battle type is known; an empty optional equals neither type, so nothing
        // more is opened or sent.
        const std::optional<int> kind = GameController::lastBattleType();
        if (kind == static_cast<int>(BATTLE_TYPE::SECRETROOM)) SecretRoomMgr::enter();
        else if (kind == static_cast<int>(BATTLE_TYPE::LEGIONWAR))
            UiMan::sendMessage(UiMan::MSG::LEGION_WAR_UPDATE_FIELD, Json::object());
    }

    void playBack() {
        // Set before the hide, since onDestroy reads it to choose the battle music.
        isPlayBack_ = true;
        battle_result::replayBattle();
        UiMan::hide(sceneObject(), ZUQ_HIDE::SMART_HIDE);
    }

    bool isInit_ = true;
    bool isPlayBack_ = false;
    std::vector<Way> buttons_;
    std::vector<StrongWay> ways_;  // what the shown buttons lead to, by button
};

}  // namespace

void BattleFailedPanel::load() {
    BattleFailedPanel& self = ModuleState<BattleFailedPanel>::create();
    // Read once at load; each show looks its rows up in this same table.
    self.strongConf = GameData::instance().getMapData("strong.dat");
}
void BattleFailedPanel::destroy() { ModuleState<BattleFailedPanel>::destroy(); }
BattleFailedPanel& BattleFailedPanel::instance() { return ModuleState<BattleFailedPanel>::instance(); }

void BattleFailedPanel::show() {
    instance();  // raises when the module is not loaded
    FailedScreen::open();
}

// Link types are compared exactly, case included. The hero id matters only to the strengthen,
// growth, advance and swallow links; the others ignore it. An unknown type opens nothing and
// leaves a log line.
void BattleFailedPanel::goToTargetPanel(const std::string& linkType, std::int64_t rid) {
    if (linkType == "Tavern") openTavern();
    else if (linkType == "Shop") openShop();
    else if (linkType == "Tower") {
        requireModule(TowerBuildingMainPanel::kModulePath);
        TowerBuildingMainPanel::show();
    }
    else if (linkType == "GodEquipExchange") openHonourShop();
    else if (linkType == "RoleTrain") TrainingSeatsScreen::open();
    else if (linkType == "RoleStrengthen") openHubPage(rid, ROLE_SUB_FUNC_NAME::ROLESTRENGTH);
    else if (linkType == "RoleGrouth" || linkType == "RoleAdvance") openGrowthPage(rid);
    else if (linkType == "GodSwallow") openHubPage(rid, ROLE_SUB_FUNC_NAME::EQUIPSWALLOW);
    else if (linkType == "RoleAssignedNum") someoneCanHelp() ? openRoleListPanel() : openTavern();
    else cclog("BattleFailedPanel: no screen for the link type '" + linkType + "'");
}

}  // namespace vestrano
