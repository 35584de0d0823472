/*
 * Shows the player's VIP progress above a set of pages, one per level, and applies the reply of a
 * VIP pack purchase. onInit() builds the page view, gives CellPages the list of levels and leaves
 * it to call fillPage() when a page is first shown. The header is read again at each showing,
 * while a page's texts depend on its level and the tables alone. VipBoard holds the parts that
 * need no screen: page count, privilege lines and reply handling. genVipboard() needs load() to
 * have run.
 */
#include "vestrano/features/purchases/vip_board.h"

#include <algorithm>
#include <string>
#include <utility>

#include "host/window_manager.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/vip_profile.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/features/purchases/recharge_screen.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/screen.h"
#include "vestrano/features/purchases/vip_tips.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

constexpr const char* kPagesLayout = "panel/vip_pages.json";
constexpr const char* kPageLayout = "panel/vip_page.json";
constexpr const char* kContentLayout = "panel/vip_fuli_panel.json";

class VipBoardScreen : public Screen<VipBoardScreen, VipBoard> {
public:
    static constexpr ScreenDecl kScreen{VipBoard::kScreenName, "panel/vip_bg_panel.json", "vip_bg_img", "vip_bg_img"};

private:
    void onInit() override {
        const VipProgress p = vipProgress();
        const int pages = VipBoard::pageCount(p.level, p.maxLevel);
        auto frame = bind<host::ui::ImageView>("vip_bg_img/vip_frame_img");
        host::WidgetPtr view = host::windows().createWidgetByName(kPagesLayout);
        // Without the page view the board has no pages, so a layout that cannot be built stops the
        // opening here, before the null pointer is wrapped in a widget.
        if (!view) throw host::WidgetError(std::string("layout '") + kPagesLayout + "' cannot be built");
        auto pageView = host::ui::as<host::ui::PageView>(host::Widget(view));
        frame.addChild(pageView);
        // One page a VIP level; each page's content is made the first time it is shown.
        pages_ = CellPages<std::int64_t>(*this, pageView, CellSource::layout(kContentLayout),
                                         [this](Cell& cell, std::span<const std::int64_t> levels, std::size_t) {
                                             fillPage(cell, levels.front());
                                         },
                                         {.page = CellSource::layout(kPageLayout)});

        closeButton(bind<host::ui::Button>("close_btn"));
        onTap(bind<host::ui::Button>("buy_cash_btn"), [this] { toRecharge(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(bind<host::ui::Button>("left_arrows_btn"), [this] { turn(-1); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(bind<host::ui::Button>("right_arrows_btn"), [this] { turn(+1); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        bar_ = bind<host::ui::LoadingBar>("exp_bar");
        info_ = bind<host::ui::Label>("info_tx");
        percent_ = bind<host::ui::Label>("percent_tx");
        level_ = bind<host::ui::ImageView>("vip_lv_1_ico");
        next_ = bind<host::ui::ImageView>("vip_lv_2_ico");
        // Anchored at the middle of the left edge, so a wider number image grows to the right and
        // keeps its start.
        level_.setAnchorPoint({0, 0.5});
        next_.setAnchorPoint({0, 0.5});
        header();
        std::vector<std::int64_t> levels;
        for (int i = 1; i <= pages; ++i) levels.push_back(i);
        // Opens on the player's own level, as an index from 0: level 7 gives page index 6. Level 0
        // has no page, so the board opens on level 1.
        pages_.setRows(levels, static_cast<std::size_t>(std::max<std::int64_t>(p.level, 1) - 1));
    }

    // Cash may have been bought while the board was hidden, so the progress is read again whenever
    // it is shown.
    void onShow() override { header(); }

    void header() {
        const VipProgress p = vipProgress();
        bar_.setPercent(p.full() ? 100 : p.percent());
        info_.setText(p.full() ? getLocalString("LS_VIP_ALREADY_MAX")
                               : formatText(getLocalString("LS_PRO_CASH_APPEND"), {FormatArg(p.missing())}));
        percent_.setText(std::to_string(p.owned) + "/" + std::to_string(p.next));
        level_.loadTexture(vipNumberImage(p.level));
        next_.loadTexture(vipNumberImage(p.full() ? p.maxLevel : p.level + 1));
    }

    // One page to either side, round at the ends, built before it is scrolled to.
    void turn(int by) { pages_.turn(by, true); }

    // The page of VIP level `level`.
    void fillPage(const Cell& cell, std::int64_t level) {
        cell.bind<host::ui::Label>("vip_pay_cash_tx")
            .setText(formatText(getLocalString("E_STR_VIP_LEVEL_NEED_CASH_NUM"), {FormatArg(getCashAccForLevel(level))}));
        cell.bind<host::ui::ImageView>("vip_lv_ico").loadTexture(vipNumberImage(level));
        const std::vector<std::string> lines = VipBoard::privilegeLines(level);
        // The layout has a fixed set of 14 labels. With 3 lines, labels 1 to 3 show and 4 to 14
        // are hidden; a line past the fourteenth is not shown.
        for (int j = 1; j <= VipBoard::kPrivilegeLines; ++j) {
            auto line = cell.bind<host::ui::Label>("privilege_info_" + std::to_string(j) + "_tx");
            const bool has = static_cast<std::size_t>(j) <= lines.size();
            line.setVisible(has);
            if (has) line.setText(lines[static_cast<std::size_t>(j - 1)]);
        }
    }

    // Opened from the recharge screen, the board only steps aside; else it makes way for one.
    void toRecharge() {
        if (isRechargePanelPresent()) return UiMan::hide(sceneObject(), ZUQ_HIDE::SMART_HIDE);
        UiMan::hide(sceneObject(), ZUQ_HIDE::HIDE_NORMAL);
        RechargePanel::show();
    }

    CellPages<std::int64_t> pages_;
    host::ui::LoadingBar bar_;
    host::ui::Label info_, percent_;
    host::ui::ImageView level_, next_;
};

}  // namespace

void VipBoard::load() {
    ModuleState<VipBoard>::create();
    requireModules({VipTips::kModulePath});
}

VipBoard& VipBoard::instance() { return ModuleState<VipBoard>::instance(); }

int VipBoard::pageCount(std::int64_t vip, std::int64_t maxLevel) {
    // With 15 levels in the table, VIP 3 gets 6 pages and VIP 6 gets 15; with just 4 levels, VIP 3
    // gets 4. The clamp comes before the cast, so a huge or negative value still fits an int.
    const std::int64_t wanted = vip < 6 ? 6 : maxLevel;
    return static_cast<int>(std::clamp<std::int64_t>(std::min(wanted, maxLevel), 0, 1000));
}

std::vector<std::string> VipBoard::privilegeLines(std::int64_t level) {
    const std::string text = GameData::instance().GetTextForCfg(loadVipProfileString(level, "Description"));
    // A text for which split() returns nothing becomes a single line of its own.
    return strings::split(text, "*").value_or(std::vector<std::string>{text});
}

void VipBoard::onPackBought(const std::string& replyText, std::int64_t level, std::int64_t price,
                            const std::function<void()>& then) {
    const Reply reply = Message::readReply(replyText);
    // A refusal ends here: no awards, no mark, and `then` does not run.
    if (!reply.ok) return GameController::showMessageBox(getLocalString("LS_BOUGHT_ERROR"));
    if (reply.data.contains("awards")) {
        const std::optional<AwardList> awards = UserData::readAwards(reply.data["awards"]);
        // The whole list is read before anything is applied, so an unreadable one leaves the
        // awards, the cash and the bought mark as they were.
        if (!awards) return cclog("vip pack: awards cannot be read: nothing applied");
        UserData::applyAwards(*awards);
        GameController::showPrompts(getLocalString("LS_BOUGHT_DONE"), COLOR_TYPE::GREEN);
        // The price comes off the cash as a negative delta, 300 as -300, and only when the reply
        // carried awards.
        PlayerCoreData::addCashDelta(negSaturated(price));
    }
    // A reply without awards also gets here and marks the level.
    PlayerCoreData::markVipBoughtForLevel(level);
    if (then) then();
}

void genVipboard() {
    VipBoard::instance();  // raises when the module is not loaded, before anything is built
    VipBoardScreen::open();
}

}  // namespace vestrano
