/*
 * Draws what one sweep gave: level, experience, gold and a row of at most four items that fade in
 * one after another. Opening stores the stage id and a copy of the record; onInit binds the
 * widgets and then hands that record to draw. The again button asks for another sweep of the
 * stored id, and its result goes through the same draw on the screen that is current when it
 * arrives. The stored record serves only the first drawing, so later results pass through without
 * replacing it.
 */
#include "vestrano/features/campaign/sweep_result_screen.h"

#include <array>
#include <optional>
#include <string>

#include "host/actions.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/material.h"
#include "vestrano/features/campaign/stage_challenge_screen.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

// The row is chosen by the number of items shown and the column by k, both counted from 1: with
// three shown, k = 3 reads kRows[2][2], which is 120. The zeros that fill up the shorter rows are
// never reached, because k may not exceed shown.
double duplicate::sweepItemX(std::size_t shown, std::size_t k) {
    static constexpr std::array<std::array<double, 4>, 4> kRows = {{
        {0, 0, 0, 0}, {-54, 54, 0, 0}, {-120, 0, 120, 0}, {-160, -54, 54, 160}}};
    // Both values are unsigned, so a 0 has to leave here; the subtraction below would wrap it to a
    // huge index.
    if (shown < 1 || shown > kRows.size() || k < 1 || k > shown) return 0;
    return kRows[shown - 1][k - 1];
}

namespace {

namespace act = host::actions;
namespace ui = host::ui;
using duplicate::SweepEntry;
using duplicate::SweepRecord;

constexpr std::size_t kItemSlots = 4;
constexpr double kItemY = -30;
constexpr double kFadeSeconds = 0.3;

class MopupScreen : public Screen<MopupScreen, MopupPanel> {
public:
    static constexpr ScreenDecl kScreen{MopupPanel::kScreenName, "panel/mopup_panel.json", "grey_bg_img", "grey_bg_img",
                                      ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::HIDE_NORMAL};

    MopupScreen(std::int64_t bid, SweepRecord record) : bid_(bid), record_(std::move(record)) {}

    // A sweep again done: its result replaces what shows.
    void draw(const SweepRecord& record) {
        // A level of 0 or less is shown as 1.
        lv_.setText(std::to_string(record.lv > 0 ? record.lv : 1));
        exp_.setText(std::to_string(record.exp));
        gold_.setText(std::to_string(record.gold));
        // Awards past the fourth are not drawn, and an empty list hides all four slots.
        const std::size_t shown = std::min(record.awards.size(), kItemSlots);
        for (std::size_t n = 0; n < kItemSlots; ++n) {
            Item& item = items_[n];
            // A new result can arrive while the last one is still fading in. Stopping the slot's
            // actions first keeps the old fade from running alongside the new one.
            item.root.stopAllActions();
            item.root.setVisible(n < shown);
            if (n >= shown) continue;
            fill(item, record.awards[n]);
            item.root.setPosition(duplicate::sweepItemX(shown, n + 1), kItemY);
            // The slot must start transparent, or it would stand in full view during its delay.
            // Slot n waits 0.3 * n seconds, so the fourth starts at 0.9 and is fully visible at
            // 1.2.
            item.root.setOpacity(0);
            item.root.runAction(act::Sequence({act::DelayTime(kFadeSeconds * static_cast<double>(n)), act::FadeIn(kFadeSeconds)}));
        }
    }

private:
    struct Item {
        ui::ImageView root;
        ui::ImageView frame;
        ui::ImageView icon;
        ui::Label corner;
    };

    void onInit() override {
        lv_ = bind<ui::Label>("lv_label");
        exp_ = bind<ui::Label>("exp_label");
        gold_ = bind<ui::Label>("gold_label");
        for (std::size_t n = 0; n < kItemSlots; ++n) {
            // Widget names count from 1 and the array from 0, so items_[0] is bound to
            // award_1_img.
            const std::string slot = "award_" + std::to_string(n + 1) + "_img";
            items_[n] = {bind<ui::ImageView>(slot), bind<ui::ImageView>(slot + "/grid_img"),
                         bind<ui::ImageView>(slot + "/icon_img"), bind<ui::Label>(slot + "/corner_label")};
        }
        // Has to follow the binding above, since draw writes to every label and slot.
        draw(record_);
        onTap(bind<ui::Button>("mopup_again_btn"), [this] { again(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        closeButton(bind<ui::Button>("close_btn"));
    }

    // A material shows its count; a piece of equipment none. What the store lacks keeps the
    // slot's pictures, with a line.
    static void fill(Item& item, const SweepEntry& entry) {
        // The text is set in both cases, so a slot that showed a material's count before is
        // cleared when equipment takes it.
        item.corner.setText(entry.type == "material" ? std::to_string(entry.num) : "");
        std::optional<std::pair<std::string, std::string>> pictures;
        if (entry.type == "material") {
            if (const auto m = Material::findById(entry.id)) pictures.emplace(m->getFrameUrl(), m->getResource());
        } else if (const auto e = Equip::findById(entry.id)) {
            pictures.emplace(e->getFrameUrl(), e->getResource());
        }
        if (!pictures) return cclog("sweep result: no " + entry.type + " " + std::to_string(entry.id) + " held");
        item.frame.loadTexture(pictures->first);
        item.icon.loadTexture(pictures->second);
    }

    void again() {
        // The callback keeps no pointer to this screen. It looks up the current one when the
        // result comes, and if the popup was closed meanwhile nothing is drawn.
        ChallengePanel::sweep(bid_, [](const SweepRecord& record) {
            if (auto s = MopupScreen::current()) s->draw(record);
        });
    }

    std::int64_t bid_;
    SweepRecord record_;  // the result it opens on
    ui::Label lv_, exp_, gold_;
    std::array<Item, kItemSlots> items_;
};

}  // namespace

void MopupPanel::load() { ModuleState<MopupPanel>::create(); }

void MopupPanel::open(std::int64_t bid, const duplicate::SweepRecord& record) { MopupScreen::open(bid, record); }

void MopupPanel::close() { MopupScreen::closeAll(); }

}  // namespace vestrano
