/*
 * Builds the four rule pages once from localized strings, then keeps the shown page, dots, arrow
 * markers and title in step with a single page number. Arrow and dot taps change only that number
 * and call switchPage, which redraws everything from it. Pages count from 1, so 1 is subtracted
 * wherever an array or the page view is indexed. The public functions forward to the screen class,
 * and load must have run before show.
 */
#include "vestrano/features/guild_war/rules_screen.h"

#include <array>
#include <string>

#include "vestrano/features/guild_war/war_screen.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/state/object_enums.h"

namespace vestrano {

namespace {

namespace ui = host::ui;

constexpr int kPages = LegionWarRulePanel::MAX_PAGE;
constexpr std::array<int, kPages> kLines = {9, 9, 10, 8};
// Same order as kLines. If the page count grows, both tables need a new entry: a missing one still
// compiles and becomes a null path here and 0 lines there.
constexpr std::array<const char*, kPages> kTitles = {
    "uires/ui_3rd/common/font/baomingruzhu.png", "uires/ui_3rd/common/font/zhanqianzhunbei_1.png",
    "uires/ui_3rd/common/font/zhandoujieduan_1.png", "uires/ui_3rd/common/font/zhanzhengjieguo.png"};
const std::string kDot = "uires/ui_3rd/common/function/legion_war/page_";
constexpr host::Size kPageSize{620, 250};
constexpr host::Point kPageAt{-310, -144};
constexpr int kPageOrder = 100;
constexpr int kFontSize = 20;

class RulesScreen : public WarScreen<RulesScreen, LegionWarRulePanel> {
public:
    static constexpr ScreenDecl kScreen = warScreenDecl(LegionWarRulePanel::kScreenName, LegionWarRulePanel::kLayout, "rule_bg_img");

private:
    void onInit() override {
        closeButton(bind<ui::Button>("close_btn"));
        onTap(bind<ui::Button>("left_btn"), [this] { doChangePage(-1); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(bind<ui::Button>("right_btn"), [this] { doChangePage(1); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        title_ = bind<ui::ImageView>("title_img");
        // The dots and markers must all be bound before initPage, because it ends in switchPage,
        // which touches each of them.
        for (int i = 1; i <= kPages; ++i) {
            const std::size_t at = static_cast<std::size_t>(i - 1);
            dots_[at] = bind<ui::Button>("dot_page_" + std::to_string(i) + "_btn");
            markers_[at] = bind<ui::ImageView>("arrow_" + std::to_string(i) + "_img");
            // Captures i by value, so each dot keeps its own page number after the loop has moved
            // on.
            onTap(dots_[at], [this, i] {
                selectPage_ = i;
                switchPage();
            });
        }
        initPage();
    }

    void onDestroy() override {
        selectPage_ = 1;
        // The check covers a screen destroyed before initPage gave contentPv_ its view.
        if (contentPv_) contentPv_.removeAllPages();
    }

    void initPage() {
        const host::WidgetPtr made = host::Widget::create(host::WidgetKind::PageView, "content_pv");
        host::Widget view(made);
        view.setSize(kPageSize);
        view.setTouchEnabled(false);  // only the arrows and the dots turn the pages
        view.setAnchorPoint({0, 0});
        view.setPosition(kPageAt.x, kPageAt.y);
        host::Widget(bind<ui::Node>("content_bg").widget()).addChild(view, kPageOrder);
        contentPv_ = ui::as<ui::PageView>(view);
        for (int p = 1; p <= kPages; ++p) {
            const host::WidgetPtr pageMade = host::Widget::create(host::WidgetKind::Layout, "rule_page_" + std::to_string(p));
            host::Widget page(pageMade);
            page.setSize(kPageSize);
            const host::WidgetPtr textMade = host::Widget::create(host::WidgetKind::RichText, "rule_" + std::to_string(p) + "_tx");
            host::Widget text(textMade);
            text.setFontSize(kFontSize);
            text.setTextAreaSize(kPageSize);
            // Anchored at the middle of its left edge and placed at half the page height (250 / 2
            // = 125), so the text area lines up with the page.
            text.setAnchorPoint({0, 0.5});
            text.setPosition(0, kPageSize.height / 2);
            text.setText(LegionWarRulePanel::pageText(p));
            page.addChild(text);
            contentPv_.addPage(ui::Node(page));
        }
        // Comes after the loop so that the page to scroll to already exists.
        switchPage();
    }

    // The arrows cycle through the four pages.
    void doChangePage(int by) {
        selectPage_ += by;
        // From page 1 the left arrow gives 0, which becomes 4; from page 4 the right arrow gives
        // 5, which becomes 1. This wraps correctly only for steps of one.
        if (selectPage_ < 1) selectPage_ = kPages;
        if (selectPage_ > kPages) selectPage_ = 1;
        switchPage();
    }

    // Expects selectPage_ within 1..4, since kTitles is indexed without a check. For page 3 it
    // scrolls to index 2, gives dot 3 the selected texture and shows only marker 3. The current
    // dot takes no touches, so the page already shown cannot be picked again.
    void switchPage() {
        contentPv_.scrollToPage(selectPage_ - 1);
        for (int i = 1; i <= kPages; ++i) {
            const std::size_t at = static_cast<std::size_t>(i - 1);
            const bool on = i == selectPage_;
            dots_[at].loadTextures(kDot + std::to_string(i) + (on ? "_select.png" : "_unselect.png"), "", "");
            dots_[at].setTouchEnabled(!on);
            markers_[at].setVisible(on);
        }
        title_.loadTexture(kTitles[static_cast<std::size_t>(selectPage_ - 1)]);
    }

    int selectPage_ = 1;
    ui::ImageView title_;
    std::array<ui::Button, kPages> dots_;
    std::array<ui::ImageView, kPages> markers_;
    ui::PageView contentPv_;
};

}  // namespace

void LegionWarRulePanel::load() { ModuleState<LegionWarRulePanel>::create(); }

void LegionWarRulePanel::show() {
    ModuleState<LegionWarRulePanel>::instance();  // raises when the module is not loaded
    RulesScreen::show();
}

bool LegionWarRulePanel::isPanelOpening() { return RulesScreen::isPanelOpening(); }

void LegionWarRulePanel::close(ZUQ_HIDE mode) { RulesScreen::closePanel(mode); }

std::string LegionWarRulePanel::pageText(int page) {
    // Keeps the kLines index in range; any other page gives an empty text.
    if (page < 1 || page > kPages) return "";
    std::string text;
    for (int j = 1; j <= kLines[static_cast<std::size_t>(page - 1)]; ++j) {
        if (j > 1) text += "<br/>";
        // Only the localized string is escaped, so its own characters cannot act as markup while
        // the line breaks added above still do.
        text += std::to_string(j) + "." +
                escapeRichText(getLocalString("E_STR_LEGION_WAR_RULE_" + std::to_string(page) + "_" + std::to_string(j)));
    }
    return text;
}

}  // namespace vestrano
