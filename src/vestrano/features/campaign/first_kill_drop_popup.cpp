/*
 * Announces one dropped item in a popup that a tap on its background closes. The caller's row and
 * callback are handed to the screen, which keeps both while it is open. On init it wires the tap,
 * writes the announcement from the drop row, then looks the item up in material.dat for its frame,
 * name and picture.
 */
#include "vestrano/features/campaign/first_kill_drop_popup.h"

#include <string>

#include "host/actions.h"
#include "host/typed_widget.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

namespace act = host::actions;

class FirstKillDropScreen : public Screen<FirstKillDropScreen, DuplicateFirstKillDropPanel> {
public:
    static constexpr ScreenDecl kScreen{DuplicateFirstKillDropPanel::kScreenName,
                                      "panel/duplicate_first_kill_panel.json", "backround_bg", "backround_bg",
                                      ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::SMART_HIDE, false};
    FirstKillDropScreen(RowPtr drop, std::function<void()> callback)
        : drop_(std::move(drop)), callback_(std::move(callback)) {}

private:
    void onInit() override {
        // Bound first, so the tap closes the popup whatever the rows below hold.
        onTap(bind<host::ui::ImageView>("backround_bg"), [this] {
            // The popup closes before the callback runs, so what the callback starts is not played
            // underneath it.
            close();
            if (callback_) callback_();
        });
        auto notice = bind<host::ui::RichText>("notice_desc_tx");
        auto frame = bind<host::ui::ImageView>("item_frame_img");
        auto name = bind<host::ui::RichText>("item_name_tx");
        auto photo = bind<host::ui::ImageView>("item_photo_img");
        auto hint = bind<host::ui::Label>("desc_1_tx");
        notice.setText(GameController::formatString(drop_->get("ShowWords"), drop_->get("ShowWordsColor")));
        const Row* material = GameData::instance().rowOf("material.dat", drop_->get("ItemId"));
        // Without a material row the popup stays open with its announcement alone: no item frame,
        // name or picture is set and neither animation starts. The tap still works.
        if (!material) {
            cclog("materialConf must be here !! ");
            return;
        }
        frame.loadTexture("uires/ui_3rd/common/bg/frame_" + material->get("Color") + ".png");
        name.setText(GameController::formatString(material->get("Name"), material->get("Color")));
        photo.loadTexture("uires/ui_3rd/icon/" + material->get("Url"));
        // One round is two pulses of 0.6 seconds each and a rest of 2 seconds, so it repeats every
        // 3.2 seconds.
        frame.runAction(act::RepeatForever(act::Sequence(
            {act::ScaleTo(0.3, 1.2), act::ScaleTo(0.3, 1), act::ScaleTo(0.3, 1.2), act::ScaleTo(0.3, 1),
             act::DelayTime(2)})));
        hint.runAction(act::RepeatForever(act::Sequence({act::FadeOut(1), act::FadeIn(1)})));
    }

    RowPtr drop_;
    std::function<void()> callback_;
};

}  // namespace

void DuplicateFirstKillDropPanel::load() { ModuleState<DuplicateFirstKillDropPanel>::create(); }

void DuplicateFirstKillDropPanel::show(const RowPtr& dropData, std::function<void()> callback) {
    // Without a row nothing opens and the callback is not run, so a caller must not count on it to
    // continue its flow.
    if (!dropData) return;
    FirstKillDropScreen::open(dropData, std::move(callback));
}

}  // namespace vestrano
