/*
 * Opens and closes a pop-up whose single bound control is its cancel button; the panel class is
 * the handle for callers and the screen class stays private here.
 */
#include "vestrano/features/guild/guild_mail_screen.h"

#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

class GuildMailScreen : public Screen<GuildMailScreen, LegionEmailPanel> {
public:
    static constexpr ScreenDecl kScreen{LegionEmailPanel::kScreenName, LegionEmailPanel::kLayout, "email_bg_img",
                                      "email_bg_img"};

private:
    // Another control added to the layout does nothing until it is bound here.
    void onInit() override { closeButton(bind<host::ui::Button>("cancel_btn")); }
};

}  // namespace

void LegionEmailPanel::load() { ModuleState<LegionEmailPanel>::create(); }
LegionEmailPanel& LegionEmailPanel::instance() { return ModuleState<LegionEmailPanel>::instance(); }

void LegionEmailPanel::open() {
    instance();
    GuildMailScreen::open();
}

void LegionEmailPanel::close() { GuildMailScreen::closeAll(); }

}  // namespace vestrano
