#pragma once
// The victory screen ("BattleVictoryPanel"): the player's level, the gold and experience won,
// the award row and, for campaign and trial battles, the stars, under a short animated title;
// its buttons replay the fight or return to where it began. Everything it shows comes from the
// result record (BattleData) and the kind of the battle started last
// (GameController::lastBattleType). Both battle players open it: the system's through
// BattleManager::showResult, the host's through the entry showBattleVictoryAPI.
//
// The award row and the first part of the title are shared with the battle-over screen
// (battle_end_panel.h): `ResultAwards`, `TitleEffect` and `ResultScreen` below.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/typed_widget.h"
#include "vestrano/state/battle_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/runtime/screen_enums.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

class BattleVictoryPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/battle_result/battle_victory_panel";
    static constexpr const char* kScreenName = "BattleVictoryPanel";
    static void load();
    static void destroy();
    // Builds and shows the screen; `from` is the battle's origin as the battle player has it
    // (the screen takes every choice by battle kind from lastBattleType).
    static void show(int from);
};

namespace battle_result {

// One icon of the award row: the award string its tip opens and what it shows.
struct ResultAward {
    std::string awardStr;
    Award shown;
};

// What a result record gives the labels and the award row.
struct ResultAwards {
    std::int64_t gold = 0;
    std::int64_t xp = 0;
    std::vector<ResultAward> entries;
};

// Reads the record's `gold`, `xp`, `awards`, (with `withScore`) `score` and `equips`: the gold
// and experience triples add to the sums, "star" and "food" are dropped, every other triple and
// every equipment piece becomes an icon. A field of the wrong form, or a triple without a
// number count, is skipped with one log line; the rest shows.
ResultAwards readResultAwards(const Json& record, bool withScore);

// Where award slot `i` (from 1) of `n` stands, from the centre of the background: the row of
// 105-wide slots is centred on all n entries, 110 below the centre.
host::Point awardSlotOffset(std::size_t i, std::size_t n);

// The title effect's sprites, added to `background`: the halo at set-up, then per tick (1/60 s
// each, from 0) the title's fall, its flash, its bounce and the turning glow; the victory
// screen adds the stars. Holds weak handles only.
class TitleEffect {
public:
    static constexpr const char* kBattleOverTitle = "uires/ui_3rd/common/font/zhandoujieshu.png";
    static constexpr const char* kVictoryTitle = "uires/ui_3rd/common/function/battle_result/win_icon.png";

    TitleEffect(host::ui::Node background, std::string title);
    // The halo.
    void setUp();
    // What tick `tick` does to the title, the flash and the glow (ticks 0, 18, 20, 30, 38).
    void step(int tick);

private:
    [[nodiscard]] host::Point centreAbove() const;  // half the window across, 140 above its middle
    host::ui::Node background_;
    std::string title_;
    host::Widget sprite_, flash_, glow_;
};

// Slot `i` of `n` goes to its place in the row, turns visible at opacity 0 and fades in after
// 0.2 + 0.2 i s over 0.2 s.
void placeAwardSlot(host::ui::Node slot, std::size_t i, std::size_t n);
// The award tip of an icon (the tips module is loaded when first needed).
void openResultAwardTip(const std::string& awardStr);

// The shared parts of the victory and battle-over screens: the labels, the award row and the
// ticker of the title effect.
template <class Derived, class Module>
class ResultScreen : public Screen<Derived, Module> {
protected:
    using Base = Screen<Derived, Module>;

    // Labels "lv_tx", "gold_tx", "exp_tx" and the slots "item_1".. under `background`.
    void fillAwards(const host::ui::Node& background, const ResultAwards& awards) {
        this->template bind<host::ui::Label>("lv_tx").setText(std::to_string(PlayerCoreData::getPlayerLevel()));
        this->template bind<host::ui::Label>("gold_tx").setText(std::to_string(awards.gold));
        this->template bind<host::ui::Label>("exp_tx").setText(std::to_string(awards.xp));
        const std::size_t n = awards.entries.size();
        for (std::size_t i = 1; i <= n; ++i) {
            auto slot = this->template bindOptional<host::ui::ImageView>(background, "item_" + std::to_string(i));
            if (!slot) continue;  // more entries than the layout has slots
            fillSlot(slot, awards.entries[i - 1], i, n);
        }
    }

    // Starts the ticker: `onTick` gets 0, 1, 2, ... once per 1/60 s until the screen goes.
    void startTicker(std::function<void(int)> onTick) {
        this->every(1.0 / 60, [this, onTick = std::move(onTick)](double) { onTick(ticks_++); }, "battle result title");
    }

private:
    void fillSlot(host::ui::ImageView& slot, const ResultAward& entry, std::size_t i, std::size_t n) {
        slot.loadTexture(entry.shown.frameUrl);
        auto photo = this->template bind<host::ui::ImageView>(slot, "photo");
        photo.loadTexture(entry.shown.icon);
        auto name = this->template bind<host::ui::Label>(slot, "name_tx");
        name.setText(entry.shown.name);
        name.setColor(entry.shown.color);
        this->template bind<host::ui::Label>(slot, "num_tx").setText(std::to_string(entry.shown.count.value_or(0)));
        photo.setTouchEnabled(true);
        this->onTap(photo, [award = entry.awardStr] { openResultAwardTip(award); });
        if (entry.shown.count.value_or(0) < 0) {
            slot.setVisible(false);  // leaves its gap in the row
            return;
        }
        placeAwardSlot(slot, i, n);
    }

    int ticks_ = 0;
};

// The battle player in use: the system's own (FROM_VST set) or the host's.
bool ownBattlePlayer();
// Closes the battlefield of the player in use.
void closeBattleField();
// Replays the fight on the player in use.
void replayBattle();

}  // namespace battle_result

}  // namespace vestrano
