/*
 * Shows a battle's end with its awards, an animated title, a replay button and a return button.
 * BattleEndPanel::open checks that the module is loaded and then opens EndScreen, whose onInit
 * binds the widgets, takes the awards from the fight held in BattleData, and drives the title from
 * a ticker.
 */
#include "vestrano/features/battle/battle_over_screen.h"

#include <optional>

#include "vestrano/state/battle_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/features/battle/victory_screen.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

class EndScreen : public battle_result::ResultScreen<EndScreen, BattleEndPanel> {
public:
    static constexpr ScreenDecl kScreen{BattleEndPanel::kScreenName, "panel/battle_end_panel.json", "end_bg_img",
                                      "end_bg_img", ZUQ_SHOW::NORMAL};

private:
    void onInit() override {
        auto background = bind<host::ui::ImageView>("end_bg_img");
        closeButton(bind<host::ui::Button>("end_bg_img/return_btn"));
        onTap(bind<host::ui::Button>("end_bg_img/playback_btn"), [this] { playBack(); }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        // No score icons here: only the victory screen shows the guild dungeon's score.
        fillAwards(background, battle_result::readResultAwards(BattleData::getBattleData(), false));
        // The title must exist and be set up before the ticker starts, since each tick
        // dereferences title_.
        title_.emplace(background, battle_result::TitleEffect::kBattleOverTitle);
        title_->setUp();
        startTicker([this](int tick) { title_->step(tick); });
    }

    void playBack() {
        battle_result::replayBattle();
        close();
    }

    // Empty until onInit, because the title is built on the background widget bound there.
    std::optional<battle_result::TitleEffect> title_;
};

}  // namespace

void BattleEndPanel::load() { ModuleState<BattleEndPanel>::create(); }
void BattleEndPanel::destroy() { ModuleState<BattleEndPanel>::destroy(); }

void BattleEndPanel::open() {
    ModuleState<BattleEndPanel>::instance();  // raises when the module is not loaded
    EndScreen::open();
}

}  // namespace vestrano
