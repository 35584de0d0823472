#include "vestrano/ui/help_popup.h"

#include "vestrano/state/game_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

class HelpScreen : public Screen<HelpScreen, HelpPanel> {
public:
    static constexpr ScreenDecl kScreen{"help-panel-in-vst", "panel/help_panel.json", "grey_bg_img", "grey_bg_img"};

    explicit HelpScreen(std::string content) : content_(std::move(content)) {}

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("close_btn"));
        auto view = bind<host::ui::ScrollView>("content_sv");
        auto label = bind<host::ui::Label>("content_sv/content_label");
        view.setClippingEnabled(true);
        view.setDirection(host::ScrollDirection::Vertical);
        // The label moves to the front of the view's content: a copy goes in first, then the
        // original leaves, so the node is never without an owner in between.
        host::WidgetPtr moved = label.widget().clone();
        label.removeFromParent();
        auto text = host::ui::as<host::ui::Label>(host::Widget(moved));
        text.setTextAreaSize({720, 400});
        text.setText(content_);
        text.setAnchorPoint({0, 1});
        view.getInnerContainer().insertChildFirst(text);
        view.jumpToTop();
    }

    std::string content_;
};

}  // namespace

void HelpPanel::load() { ModuleState<HelpPanel>::create(); }
HelpPanel& HelpPanel::instance() { return ModuleState<HelpPanel>::instance(); }

void HelpPanel::show(const std::string& key) {
    instance();  // raises when the module is not loaded, before anything is built
    RowPtr row = GameData::instance().getMapData(kTable).find(key);
    if (!row) {
        cclog("help panel: no help text for key " + key);
        return;
    }
    HelpScreen::open(row->get("Content"));
}

void HelpPanel::close() { HelpScreen::closeAll(); }

}  // namespace vestrano
