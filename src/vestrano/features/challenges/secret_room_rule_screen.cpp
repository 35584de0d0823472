/*
 * Shows the secret room's rules as one rich text inside a vertical scroll view. The whole screen
 * is set up once in onInit, and a tap on the background closes it just as the ok button does.
 */
#include "vestrano/features/challenges/secret_room_rule_screen.h"

#include <string>

#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

class SecretRoomRuleScreen : public Screen<SecretRoomRuleScreen, SecretRoomRulePanel> {
public:
    static constexpr ScreenDecl kScreen{SecretRoomRulePanel::kScreenName, "panel/secret_room_rule_panel.json",
                                      "rule_bg_img", "rule_bg_img"};

private:
    void onInit() override {
        auto bg = bind<host::ui::ImageView>("rule_bg_img");
        onTap(bg, [this] { close(); });
        closeButton(bind<host::ui::Button>("rule_bg_img/rule_frame_img/ok_btn"));
        auto view = bind<host::ui::ScrollView>("rule_bg_img/rule_frame_img/content_sv");
        view.setDirection(host::ScrollDirection::Vertical);
        view.setClippingEnabled(true);
        std::string text;
        // Joins the texts of E_STR_SECRET_ROOM_RULE_1_DESC to ..._7_DESC with a break between two,
        // none before the first. Each text is escaped by itself, so the <br/> added here stays
        // markup.
        for (int i = 1; i <= 7; ++i) {
            if (i > 1) text += "<br/>";
            text += escapeRichText(getLocalString("E_STR_SECRET_ROOM_RULE_" + std::to_string(i) + "_DESC"));
        }
        bind<host::ui::RichText>("rule_bg_img/rule_frame_img/content_sv/content_desc_tx").setText(text);
        view.jumpToTop();
    }
};

}  // namespace

void SecretRoomRulePanel::load() { ModuleState<SecretRoomRulePanel>::create(); }
SecretRoomRulePanel& SecretRoomRulePanel::instance() { return ModuleState<SecretRoomRulePanel>::instance(); }
void SecretRoomRulePanel::show() { SecretRoomRuleScreen::open(); }

}  // namespace vestrano
