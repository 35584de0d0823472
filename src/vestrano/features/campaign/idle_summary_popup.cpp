/*
 * Shows the summary lines as two lists cut from one vector. Each showing splits the vector again,
 * and hiding gathers the lines that fly up as a prompt, so the vector has to stay whole until the
 * popup is destroyed. The backdrop, the close button and the OK button all end in the same closing
 * step.
 */
#include "vestrano/features/campaign/idle_summary_popup.h"

#include <algorithm>
#include <utility>

#include "host/city.h"
#include "host/host.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

class HookRewardScreen : public Screen<HookRewardScreen, HookRewardPanel> {
public:
    static constexpr ScreenDecl kScreen{HookRewardPanel::kScreenName, "panel/hook_reward_panel.json", "hook_bg_img",
                                      "hook_bg_img", ZUQ_SHOW::SMART, 0, ZUQ_HIDE::SMART_HIDE, false};

    HookRewardScreen(std::vector<std::string> lines, bool isUp) : lines_(std::move(lines)), isUp_(isUp) {}

private:
    void onInit() override {
        auto backdrop = bind<host::ui::ImageView>("hook_bg_img");
        // An image view takes no touches by default, so the tap handler below needs this.
        backdrop.setTouchEnabled(true);
        onTap(backdrop, [this] { closePopup(); });
        onTap(bind<host::ui::Button>("hook_bg_img/close_btn"), [this] { closePopup(); }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        const auto ok = bind<host::ui::Button>("hook_bg_img/ok_btn");
        onTap(ok, [this] { closePopup(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        pointer(UiMan::MSG::PLAYERGUIDE_HOOKREWARD_OKBTN, ok);
        header_ = lineList("hook_bg_img/award_sv", "hook_bg_img/tx_label");
        rewards_ = lineList("hook_bg_img/award_bg_img/info_sv", "hook_bg_img/award_bg_img/info_tx");
    }

    CellList<std::string> lineList(const char* view, const char* templ) {
        auto list = bind<host::ui::ListView>(view);
        list.setDirection(host::ScrollDirection::Vertical);
        list.setClippingEnabled(true);
        auto model = bind<host::ui::RichText>(templ);
        model.setVisible(false);
        return CellList<std::string>(*this, list, {CellSource::clone(model)},
                                     [](Cell& cell, const std::string& line, std::size_t) {
                                         // The cloned template is itself the rich text, so the
                                         // cell's root is cast instead of a child being looked up.
                                         auto text = host::ui::as<host::ui::RichText>(host::Widget(cell.node().widget()));
                                         text.setText(line);
                                         // The clone comes from a template that was hidden above,
                                         // so it has to be made visible here.
                                         text.setVisible(true);
                                     });
    }

    void closePopup() {
        host::city().UpdateMainCity();
        close();
    }

    void onShow() override {
        // The lists are filled before the guide checks its targets.
        refresh();
        static constexpr GuideWidget kTargets[] = {GuideWidget::HOOKREWARD_OK};
        PlayerGuideData::runCheckSequence(kTargets);
    }

    void refresh() {
        // The cut never goes past the end of the lines. Five lines split into 2 and 3, or into 3
        // and 2 when `isUp_` is set; a single line goes to the header and leaves the rewards
        // empty.
        const std::size_t head = std::min(lines_.size(), std::size_t{isUp_ ? 3u : 2u});
        header_.setRows(std::vector<std::string>(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(head)));
        rewards_.setRows(std::vector<std::string>(lines_.begin() + static_cast<std::ptrdiff_t>(head), lines_.end()));
        // `onHide` appends to this list, so without the clearing a popup shown twice would fly its
        // lines twice.
        toFly_.clear();
    }

    // Every line from the third on flies, whatever the header's length: an extra-fights line too.
    void onHide() override {
        // The start is fixed at index 2: five lines give three flying ones even when the header
        // holds three. With two lines or fewer nothing is gathered and no prompt is made.
        for (std::size_t i = 2; i < lines_.size(); ++i) toFly_.push_back(lines_[i]);
        if (!toFly_.empty()) GameController::FlyPrompt(toFly_);
        PlayerGuideData::closePanel();
    }

    void onDestroy() override { lines_.clear(); }

    std::vector<std::string> lines_;
    bool isUp_;
    std::vector<std::string> toFly_;
    CellList<std::string> header_;
    CellList<std::string> rewards_;
};

}  // namespace

void HookRewardPanel::load() { ModuleState<HookRewardPanel>::create(); }

void HookRewardPanel::show(std::vector<std::string> lines, bool isUp) { HookRewardScreen::open(std::move(lines), isUp); }

}  // namespace vestrano
