/*
 * Lays a text out in a scroll area and closes on OK. genUpdateNoticePanel logs the text and opens
 * the screen with it; the screen keeps its own copy, which onInit reads once to size the label and
 * the scroll content. A later change of text therefore needs a new screen.
 */
#include "vestrano/features/login/update_notice_screen.h"

#include <algorithm>

#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

class UpdateNoticeScreen : public Screen<UpdateNoticeScreen, UpdateNoticePanel> {
public:
    static constexpr ScreenDecl kScreen{UpdateNoticePanel::kScreenName, "panel/update_notice.json", "notice_bg_img",
                                      "notice_img", ZUQ_SHOW::SMART, 0, ZUQ_HIDE::SMART_HIDE, false};

    explicit UpdateNoticeScreen(std::string content) : content_(std::move(content)) {}

private:
    void onInit() override {
        onTap(bind<host::ui::Button>("ok_btn"), [this] { close(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        auto view = bind<host::ui::ScrollView>("content_sv");
        view.setClippingEnabled(true);

        host::WidgetPtr owned = host::Widget::create(host::WidgetKind::Label);  // until it has a parent
        auto label = host::ui::as<host::ui::Label>(host::Widget(owned));
        label.setFontSize(UpdateNoticePanel::kFontSize);
        // The width is fixed and height 0 sets no limit, so the height measured below follows from
        // the wrapped text.
        label.setTextAreaSize({UpdateNoticePanel::kTextWidth, 0});
        label.setText(content_);
        label.setAnchorPoint({0, 0});
        // Measured only after font size, width and text are set, since each of them changes the
        // result.
        const host::Size text = label.getSize();
        const host::Size viewSize = view.getSize();
        // The text hangs from the top of the content, which is at least the view's height, so
        // a text taller than the view scrolls into sight.
        const double contentHeight = std::max(text.height, viewSize.height);
        view.setInnerContainerSize({std::max(text.width, viewSize.width), contentHeight});

        host::WidgetPtr holder = host::Widget::create(host::WidgetKind::Layout);
        host::ui::Node block{host::Widget(holder)};
        // The block has exactly the label's size, so the label, anchored at its lower left corner,
        // fills it.
        block.setSize(text);
        block.setAnchorPoint({0, 1});
        // With the anchor at the top left, y is the block's upper edge. In a view 300 high, a text
        // of 100 spans 200 to 300; a text of 700 makes the content 700 high and spans 0 to 700.
        block.setPosition(0, contentHeight);
        block.addChild(label);
        view.addChild(block);
        view.jumpToTop();
    }

    std::string content_;
};

}  // namespace

void UpdateNoticePanel::load() { ModuleState<UpdateNoticePanel>::create(); }

void genUpdateNoticePanel(const std::string& content) {
    cclog(content);
    UpdateNoticeScreen::open(content);
}

}  // namespace vestrano
