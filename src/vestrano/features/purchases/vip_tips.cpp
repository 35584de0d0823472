/*
 * Makes the handler that opens a popup about one award, and the popup itself. genTouchMatTips
 * copies its arguments into a closure; running it checks the module state, then opens the screen,
 * whose onInit fills the widgets once from those copies. load must have created the module state
 * before the closure runs.
 */
#include "vestrano/features/purchases/vip_tips.h"

#include <string>
#include <utility>

#include "vestrano/state/benefits.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

class VipTipsScreen : public Screen<VipTipsScreen, VipTips> {
public:
    static constexpr ScreenDecl kScreen{VipTips::kScreenName, "panel/material_tips_panel.json", "material_tips_bg_img",
                                      "material_tips_img"};
    VipTipsScreen(Award award, std::int64_t vipLevel, std::int64_t n)
        : award_(std::move(award)), vipLevel_(vipLevel), n_(n) {}

private:
    void onInit() override {
        auto background = bind<host::ui::ImageView>("material_tips_bg_img");
        background.setTouchEnabled(true);
        onTap(background, [this] { close(); });
        // The close button is optional in the layout; a tap on the background closes the popup
        // either way.
        if (auto button = bindOptional<host::ui::Button>("close_btn")) closeButton(button);
        const BenefitTexts texts = getMatDescriptionForTime(vipLevel_, n_);
        bind<host::ui::ImageView>("award_ico").loadTexture(award_.icon);
        // An award without a count shows an empty label, while a count of 0 shows "0".
        bind<host::ui::Label>("award_num_tx").setText(award_.count ? std::to_string(*award_.count) : std::string());
        // The title goes into a rich-text widget, so its markup characters are escaped; the
        // description goes into a plain label as it is.
        bind<host::ui::RichText>("award_name_tx").setText(escapeRichText(texts.title));
        bind<host::ui::Label>("info_tx").setText(texts.description);
        // The layout is the item tips'; a pack's award has no gem line.
        if (auto gem = bindOptional<host::ui::Label>("gem_info_tx")) gem.setVisible(false);
    }

    Award award_;
    std::int64_t vipLevel_;
    std::int64_t n_;
};

}  // namespace

void VipTips::load() { ModuleState<VipTips>::create(); }

VipTips& VipTips::instance() { return ModuleState<VipTips>::instance(); }

std::function<void()> genTouchMatTips(const Award& award, std::int64_t vipLevel, std::int64_t n) {
    // Captured by value, so the opener may outlive the caller's award.
    return [award, vipLevel, n] {
        // Called only for its check: it raises when the module is not loaded, before any screen is
        // built.
        VipTips::instance();
        VipTipsScreen::open(award, vipLevel, n);
    };
}

}  // namespace vestrano
