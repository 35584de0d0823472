/*
 * Builds three award pop-ups: one for a single award, a list with confirm and cancel, and a list
 * with one button to dismiss it. The gen functions pass their arguments to a screen's open, and
 * the screen keeps them as members because onInit and the later tap handlers read them. Both list
 * screens make their cells in the shared fillAwards, which parses award strings; the single pop-up
 * goes the other way and rebuilds a string from its Award when tips are asked for.
 */
#include "vestrano/panel/award_panel.h"

#include <utility>

#include "host/host.h"
#include "host/ui_services.h"
#include "host/window_manager.h"
#include "vestrano/helper/basic.h"
#include "vestrano/helper/game_controller.h"
#include "vestrano/module.h"
#include "vestrano/panel/screen.h"
#include "vestrano/panel/tips/item_tips.h"
#include "vestrano/requiring.h"

namespace vestrano {

namespace {

constexpr const char* kCellLayout = "panel/thousandfloor_award_panel.json";

// Puts an award back into the string form the tips take: type "item", id "12" and count 3 give
// "item.12:3". Without a count the colon stays with nothing after it, "item.12:".
std::string awardString(const Award& award) {
    return award.type + "." + award.id + ":" + (award.count ? std::to_string(*award.count) : std::string());
}

// A missing count gives an empty text, while a count of 0 still shows as "0".
std::string countText(const Award& award) { return award.count ? std::to_string(*award.count) : std::string(); }

class OneAwardScreen : public Screen<OneAwardScreen, AwardPanel> {
public:
    static constexpr ScreenDecl kScreen{"gain-one-res-panel", "panel/gain_res_panel.json", "gain_res_bg_img",
                                      "gain_res_img", ZUQ_SHOW::SMART, 0, ZUQ_HIDE::SMART_HIDE, false};
    OneAwardScreen(Award award, std::function<void()> callBack) : award_(std::move(award)), callBack_(std::move(callBack)) {}

private:
    void onInit() override {
        auto know = bind<host::ui::Button>("know_btn");
        auto frame = bind<host::ui::ImageView>("res_photo_ico");
        frame.loadTexture(award_.frameUrl);
        bind<host::ui::ImageView>("res_photo_ico/res_ico").loadTexture(award_.icon);
        bind<host::ui::Label>("res_photo_ico/res_num_tx").setText(countText(award_));
        bind<host::ui::Label>("desc_tx").setText(getLocalString("E_STR_CONGRATULATIONS_GAIN_DESC") + award_.name);
        frame.setTouchEnabled(true);
        onTap(frame, [this] {
            requireModule(ItemTips::kModulePath);
            showTipsForAward(awardString(award_));
        });
        GameController::addButtonSound(know.widget(), BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        onTap(know, [this] {
            close();
            if (callBack_) callBack_();
        });
    }

    Award award_;
    std::function<void()> callBack_;
};

// The list pop-ups: one cell per award string, left to right.
template <class Derived>
class AwardListScreen : public Screen<Derived, AwardPanel> {
protected:
    AwardListScreen(std::vector<std::string> awards, bool wordsCount) : awards_(std::move(awards)), words_(wordsCount) {}

    // Builds the cells anew from awards_ and returns the list, so that a caller can still move it
    // after the placing done at the end.
    host::ui::ListView fillAwards() {
        // The base class depends on Derived, so bind has to be reached through this-> and marked
        // as a template to be parsed as one.
        auto list = this->template bind<host::ui::ListView>("award_sv");
        list.setClippingEnabled(true);
        list.setDirection(host::ScrollDirection::Horizontal);
        list.removeAllItems();
        for (const std::string& str : awards_) {
            const Award award = UserData::getAward(str);
            host::WidgetPtr made = host::windows().createWidgetByName(kCellLayout);
            // A cell whose layout cannot be created is left out and the rest still appear; the
            // placing below goes by awards_.size(), so it counts the left-out ones too.
            if (!made) continue;
            host::ui::Node cell(made);
            host::Widget photo = cell.widget().requireChild("res_photo_ico");
            host::ui::ImageView icon(photo.requireChild("res_ico", host::WidgetKind::ImageView));
            icon.loadTexture(award.icon);
            icon.setTouchEnabled(true);
            icon.setAnchorPoint({0, 0});
            host::ui::Label name(cell.widget().requireChild("res_name_tx", host::WidgetKind::Label));
            name.setText(award.name);
            name.setColor(award.color);
            // The two forms treat a missing count differently: the words form turns it into 0
            // first, the plain form leaves the label empty.
            const std::string count = words_ ? toWordsNumber(static_cast<double>(award.count.value_or(0))) : countText(award);
            host::ui::Label(cell.widget().requireChild("res_num_tx", host::WidgetKind::Label)).setText(count);
            // The handler holds its own copy of the string, since str is only a reference into
            // awards_.
            this->onTap(icon, [str] { host::uiSvr().showTipsForAward(str); });
            list.pushBackCustomItem(cell);
        }
        list.refreshView();
        // One or two awards get a fixed place, x 140 for one and x 75 for two; with none, or three
        // or more, the position is not touched here.
        if (awards_.size() == 1) list.setPosition(140, 150);
        else if (awards_.size() == 2) list.setPosition(75, 150);
        return list;
    }

    std::vector<std::string> awards_;
    bool words_;
};

class ShowAwardsScreen : public AwardListScreen<ShowAwardsScreen> {
public:
    static constexpr ScreenDecl kScreen{"show-award-panel", "panel/show_award_panel.json", "gain_res_bg_img",
                                      "gain_res_img", ZUQ_SHOW::SMART, 0, ZUQ_HIDE::SMART_HIDE, false};
    ShowAwardsScreen(std::vector<std::string> awards, std::string confirm, std::string cancel, std::string info,
                     bool onlyConfirm, std::function<void()> callBack)
        : AwardListScreen(std::move(awards), false), confirm_(std::move(confirm)), cancel_(std::move(cancel)),
          info_(std::move(info)), onlyConfirm_(onlyConfirm), callBack_(std::move(callBack)) {}

private:
    void onInit() override {
        auto confirm = bind<host::ui::Button>("gain_res_img/confirm_btn");
        auto cancel = bind<host::ui::Button>("gain_res_img/cancel_btn");
        auto info = bind<host::ui::Label>("gain_res_img/info_tx");
        confirm.setTitleText(confirm_);
        cancel.setTitleText(cancel_);
        for (const auto& b : {confirm, cancel}) GameController::addButtonSound(b.widget(), BUTTON_SOUND_TYPE::CLICK_EFFECT);
        // Confirm alone runs the callback, if there is one, and does so before closing; cancel and
        // a tap on the background only close.
        onTap(confirm, [this] {
            if (callBack_) callBack_();
            close();
        });
        onTap(cancel, [this] { close(); });
        onTap(bind<host::ui::ImageView>("gain_res_bg_img"), [this] { close(); });
        info.setText(info_);
        auto list = fillAwards();
        // The confirm-only form hides the info text and disables cancel without hiding it; a tap
        // on the background still closes. The move to 51, 170 has to come after fillAwards, which
        // would otherwise put a list of one or two awards at its own position.
        if (onlyConfirm_) {
            info.setVisible(false);
            cancel.setTouchEnabled(false);
            cancel.setBright(false);
            list.setPosition(51, 170);
        }
    }

    std::string confirm_, cancel_, info_;
    bool onlyConfirm_;
    std::function<void()> callBack_;
};

class TotalAwardsScreen : public AwardListScreen<TotalAwardsScreen> {
public:
    static constexpr ScreenDecl kScreen{"show-award-total-panel", "panel/thousandfloor_res_panel.json",
                                      "gain_res_bg_img", "gain_res_img", ZUQ_SHOW::SMART, 0,
                                      ZUQ_HIDE::SMART_HIDE, false};
    TotalAwardsScreen(std::vector<std::string> awards, std::string info)
        : AwardListScreen(std::move(awards), true), info_(std::move(info)) {}

private:
    void onInit() override {
        auto know = bind<host::ui::Button>("gain_res_img/know_btn");
        GameController::addButtonSound(know.widget(), BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(know, [this] { close(); });
        bind<host::ui::Label>("gain_res_img/info_tx").setText(info_);
        // The returned list is not needed here: the position fillAwards leaves it at stands.
        fillAwards();
    }

    std::string info_;
};

}  // namespace

void AwardPanel::load() { ModuleState<AwardPanel>::create(); }

void genOneAwardPanel(const Award& award, std::function<void()> callBack) {
    OneAwardScreen::open(award, std::move(callBack));
}

void genShowAwardsPanel(const std::vector<std::string>& awards, const std::string& btnName1,
                        const std::string& btnName2, const std::string& infoTx, bool onlyConfirm,
                        std::function<void()> callBack) {
    ShowAwardsScreen::open(awards, btnName1, btnName2, infoTx, onlyConfirm, std::move(callBack));
}

void genShowTotalAwardsPanel(const std::vector<std::string>& awards, const std::string& infoTx) {
    TotalAwardsScreen::open(awards, infoTx);
}

}  // namespace vestrano
