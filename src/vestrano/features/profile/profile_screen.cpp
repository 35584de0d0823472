/*
 * Fills the profile pop-up from player, guild and hero state and wires its buttons. createPanel
 * opens PlayerTipsScreen, whose onInit binds the widgets and whose fill reads every value anew,
 * both there and in onShow. The level figures pass through levelShown, which takes the span from
 * getPlayerLevelUpExp and lets the host replace all three numbers at the maximum level. A rename
 * goes from the button through a price box to the name dialog, and no cash is taken on the way.
 */
#include "vestrano/features/profile/profile_screen.h"

#include <string>

#include "host/host.h"
#include "host/player.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/guild_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/features/profile/head_picker.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/role.h"
#include "vestrano/features/shops/shops.h"
#include "vestrano/features/profile/name_dialog.h"
#include "vestrano/ui/screen.h"
#include "vestrano/features/profile/settings_popup.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

// The name screen's mode for a rename from the profile.
constexpr int kRenameMode = 2;

// What the profile shows of the level: the level, the experience and the span it counts in.
struct LevelShown {
    std::int64_t level = 0;
    std::int64_t exp = 0;
    std::int64_t span = 0;
};

// Collects the numbers behind the level label, the experience text, the bar and the amount still
// needed. With 50 experience and a span of 200 fill() shows "50/200", a bar at 25 percent and 150
// needed.
LevelShown levelShown() {
    LevelShown s{PlayerCoreData::getPlayerLevel(), PlayerCoreData::getPlayerExp(), 0};
    // An experience no table can hold has no span to count in, like a level without a row.
    s.span = inWholeRange(s.exp) ? getPlayerLevelUpExp(s.level) : 0;
    host::PlayerCore& player = host::player();
    // The host is handed the level before it is asked about the maximum on the next line; keep
    // this order.
    player.JudegeIsReachMaxLevel(s.level, 0);
    // At the full maximum, experience and span become the same number, so fill() shows "n/n", a
    // full bar and nothing still needed, whatever the table gave.
    if (player.IsReachMaxLevelAndFullExp()) {
        s.level = player.getPlayerMaxLevel();
        s.exp = s.span = player.getPlayerMaxLevelExp();
    }
    return s;
}

class PlayerTipsScreen : public Screen<PlayerTipsScreen, PlayerTips> {
public:
    static constexpr ScreenDecl kScreen{"player-tips-vst", "panel/player_info_tips_panel.json", "player_info_main_img",
                                      "player_info_bg_img", ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::SMART_HIDE, false};

private:
    // The paths must match the names in the panel's JSON. All widgets are bound before fill() runs
    // at the end, because fill() writes to them.
    void onInit() override {
        server_ = bind<host::ui::Label>("server_name_tx");
        name_ = bind<host::ui::Label>("player_name_tx");
        level_ = bind<host::ui::Label>("lv_num_tx");
        head_ = bind<host::ui::ImageView>("player_ico");
        frame_ = bind<host::ui::ImageView>("photo_ico");
        league_ = bind<host::ui::Label>("league_name_tx");
        leagueLevel_ = bind<host::ui::Label>("league_lv_num_tx");
        playerId_ = bind<host::ui::Label>("player_id_num_tx");
        exp_ = bind<host::ui::Label>("exp_num_tx");
        bar_ = bind<host::ui::LoadingBar>("exp_bar_bg_ico/exp_bar");
        needed_ = bind<host::ui::Label>("exp_num_1_tx");
        closeButton(bind<host::ui::Button>("close_btn"));
        button("named_btn", [] { rename(); });
        button("head_btn", [] {
            // The module has to be loaded before its panel opens; the gift-code and settings
            // buttons keep the same order.
            requireModule(SelectHeadPanel::kModulePath);
            SelectHeadPanel::open();
        });
        button("bug_send_btn",
               [] { GameController::showPrompts(getLocalString("E_STR_CHAT_LEGION_CHAT_NOT_OPEN"), COLOR_TYPE::GREEN); });
        button("cdkey_btn", [] {
            requireModule(ExchangeCDKeyPanel::kModulePath);
            genExchangeCDKeyPanel();
        });
        button("setting_btn", [] {
            requireModule(SettingPanel::kModulePath);
            genSettingPanel();
        });
        fill();
    }

    // Name, head picture or guild may have changed while the pop-up was out of sight, so a new
    // show reads them again.
    void onShow() override { fill(); }

    void button(const char* name, std::function<void()> fn) {
        onTap(bind<host::ui::Button>(name), std::move(fn), BUTTON_SOUND_TYPE::CLICK_EFFECT);
    }

    void fill() {
        server_.setText(PlayerCoreData::getServerName());
        name_.setText(PlayerCoreData::getPlayerName());
        // A player without a chosen head picture gives an empty texture path here.
        head_.loadTexture(PlayerCoreData::getPlayerHead().value_or(""));
        frame_.loadTexture(leadHeroFrameUrl());
        // One snapshot feeds the level, the experience, the bar and the needed amount, so the four
        // agree with each other.
        const LevelShown s = levelShown();
        level_.setText(formatText("%d%s", {FormatArg(s.level), FormatArg(getLocalString("level"))}));
        exp_.setText(formatText("%d/%d", {FormatArg(s.exp), FormatArg(s.span)}));
        // A level without a span (no row in level.dat) counts as complete: a full bar and
        // nothing still needed, instead of a division by zero.
        bar_.setPercent(s.span == 0 ? 100.0 : static_cast<double>(s.exp) / static_cast<double>(s.span) * 100.0);
        needed_.setText(formatText("%d", {FormatArg(s.span == 0 ? 0 : subSaturated(s.span, s.exp))}));
        playerId_.setText(PlayerCoreData::getOpenID());
        const GuildSummary guild = LegionData::getSummary();
        league_.setText(guild.name);
        // A guild level of 0 or less leaves the label blank instead of showing "0".
        leagueLevel_.setText(guild.level > 0 ? std::to_string(guild.level) : "");
    }

    // The price is only shown and checked here; the name screen's reply carries the charge.
    static void rename() {
        // A player who has no name yet skips the price box and goes straight to the dialog.
        if (PlayerCoreData::getPlayerName().empty()) return openInputPlayerName(kRenameMode);
        const std::int64_t cash = PlayerCoreData::getCashValue();
        const double price = getGlobalIntegerValue("SetNameCash", 0);
        // Cash and price are copied into the callback, so OK compares the figures read when the
        // box was built.
        GameController::showMessageBox(
            formatText(getLocalString("E_STR_RENAMED_INFO"), {FormatArg(price)}), MESSAGE_BOX_TYPE::OK_CANCEL,
            [cash, price] {
                // Equal amounts pass: at a price of 100, cash of 99 is refused and cash of 100
                // opens the dialog.
                if (static_cast<double>(cash) < price)
                    return GameController::showPrompts(getLocalString("E_STR_CASH_NOT_ENOUGH"), COLOR_TYPE::RED);
                openInputPlayerName(kRenameMode);
            });
    }

    host::ui::Label server_, name_, level_, league_, leagueLevel_, playerId_, exp_, needed_;
    host::ui::ImageView head_, frame_;
    host::ui::LoadingBar bar_;
};

}  // namespace

// Creates the module state that instance() returns, so it has to run before createPanel().
void PlayerTips::load() { ModuleState<PlayerTips>::create(); }

PlayerTips& PlayerTips::instance() { return ModuleState<PlayerTips>::instance(); }

void PlayerTips::createPanel() {
    instance();  // raises when the module is not loaded, before anything is built
    PlayerTipsScreen::open();
}

void PlayerTips::closePanel() {
    // With no current screen nothing happens. The hide mode is passed explicitly and differs from
    // the SMART_HIDE declared in kScreen.
    if (auto s = PlayerTipsScreen::current()) UiMan::hide(s->sceneObject(), ZUQ_HIDE::HIDE_NORMAL);
}

// Reads the whole table without stopping at a match, since a later row for the same level replaces
// an earlier one. With Xp 300 at level 9 and 500 at level 10, the span of level 10 is 200. For the
// lowest level no row precedes it, so its own Xp is the span.
std::int64_t getPlayerLevelUpExp(std::int64_t level) {
    // Levels are compared as doubles below, where very large neighbouring whole numbers can become
    // equal, so the range test has to come first.
    if (!inWholeRange(level)) return 0;
    double xp = 0, previous = 0;
    for (const RowPtr& row : GameData::instance().getArrayData(PlayerTips::kLevelTable)) {
        const std::optional<double> rowLevel = row->number("Level");
        if (!rowLevel) continue;
        if (*rowLevel == static_cast<double>(level)) xp = row->number("Xp").value_or(0);
        if (*rowLevel == static_cast<double>(level - 1)) previous = row->number("Xp").value_or(0);
    }
    return clampedAmount(xp - previous);
}

// The first match ends the search, so the order from getRolesWithSort decides. With ids 12, 3, 1
// in that order, hero 3 is taken, and a Quantity of "4" gives the path ending in "frame_4.png".
std::string leadHeroFrameUrl() {
    for (const Role& hero : Role::getRolesWithSort()) {
        if (hero.id > 5) continue;
        RowPtr row = Role::getDataById(static_cast<double>(hero.id));
        return "uires/ui_3rd/common/bg/frame_" + (row ? row->get("Quantity") : std::string()) + ".png";
    }
    cclog("player tips: no lead hero, no frame");
    return "";
}

}  // namespace vestrano
