/*
 * Builds three pop-ups on a common Screen base, each opened by one of the free functions at the
 * end, which hand their arguments to the screen's constructor. A screen stores these in members,
 * and onInit() binds the widgets, fills them and sets the taps. The two list pop-ups share
 * AwardListScreen, whose fillAwards() makes one cell per award string and leaves the placing of
 * the list open to change by the caller.
 */
#include "vestrano/ui/award_popup.h"

#include <utility>

#include "host/host.h"
#include "host/ui_services.h"
#include "host/window_manager.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/screen.h"
#include "vestrano/ui/item_tip.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

constexpr const char* kCellLayout = "panel/thousandfloor_award_panel.json";

// Rebuilds the string form of an award for the tip: type "item", id "12" and count 3 give
// "item.12:3". Without a count the colon stays and the string ends there, "item.12:".
std::string awardString(const Award& award) {
    return award.type + "." + award.id + ":" + (award.count ? std::to_string(*award.count) : std::string());
}

std::string countText(const Award& award) { return award.count ? std::to_string(*award.count) : std::string(); }

// Keeps its own award and callback, because the taps that use them come after genOneAwardPanel has
// returned.
class OneAwardScreen : public Screen<OneAwardScreen, AwardPanel> {
public:
    static constexpr ScreenDecl kScreen{"gain-one-res-panel", "panel/gain_res_panel.json", "gain_res_bg_img",
                                      "gain_res_img", ZUQ_SHOW::SMART, 0, ZUQ_HIDE::SMART_HIDE, false};
    OneAwardScreen(Award award, std::function<void()> callBack) : award_(std::move(award)), callBack_(std::move(callBack)) {}

private:
    void onInit() override {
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
        // The callback runs after the close; the base keeps this screen for the whole tap,
        // however the host destroys it.
        onTap(bind<host::ui::Button>("know_btn"), [this] {
            close();
            // The callback is optional; calling an empty std::function would throw.
            if (callBack_) callBack_();
        }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
    }

    Award award_;
    std::function<void()> callBack_;
};

// The list pop-ups: one cell per award string, left to right.
template <class Derived>
class AwardListScreen : public Screen<Derived, AwardPanel> {
protected:
    // The flag chooses how the cells write their counts: true goes through toWordsNumber, false
    // gives plain digits.
    AwardListScreen(std::vector<std::string> awards, bool wordsCount) : awards_(std::move(awards)), words_(wordsCount) {}

    // Called from the derived screen's onInit(). It returns the list so that a screen can still
    // move it after the default placing.
    host::ui::ListView fillAwards() {
        auto list = this->template bind<host::ui::ListView>("award_sv");
        list.setClippingEnabled(true);
        list.setDirection(host::ScrollDirection::Horizontal);
        // The fill function uses this screen's members, and cells_ holds the list object for as
        // long as the screen lives.
        cells_ = CellList<std::string>(*this, list, {CellSource::layout(kCellLayout)},
                                       [this](Cell& cell, const std::string& str, std::size_t) { fillCell(cell, str); });
        cells_.setRows(awards_);
        // One or two cells leave the row partly empty, so the list starts further right: x is 140
        // for one award and 75 for two. With other counts it stays where the layout put it.
        if (awards_.size() == 1) list.setPosition(140, 150);
        else if (awards_.size() == 2) list.setPosition(75, 150);
        return list;
    }

private:
    void fillCell(Cell& cell, const std::string& str) const {
        const Award award = UserData::getAward(str);
        auto icon = cell.bind<host::ui::ImageView>("res_photo_ico/res_ico");
        icon.loadTexture(award.icon);
        icon.setTouchEnabled(true);
        // The anchor is the lower left corner, so the icon extends up and to the right of its
        // position.
        icon.setAnchorPoint({0, 0});
        auto name = cell.bind<host::ui::Label>("res_name_tx");
        name.setText(award.name);
        name.setColor(award.color);
        // A missing count differs by mode: in words it is taken as 0, in digits it leaves the
        // label empty.
        const std::string count = words_ ? toWordsNumber(static_cast<double>(award.count.value_or(0))) : countText(award);
        cell.bind<host::ui::Label>("res_num_tx").setText(count);
        // The string is captured by copy, since the tap comes after the fill that was lent the
        // reference has ended. Setting it through the cell ties the tap to this fill of the cell.
        cell.onTap(icon, [str] { host::uiSvr().showTipsForAward(str); });
    }

    std::vector<std::string> awards_;
    bool words_;
    CellList<std::string> cells_;
};

// The preview with two buttons. Its cells show plain counts, as the false passed to the base says.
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
        onTap(confirm, [this] {
            // Runs while this pop-up is still open; OneAwardScreen does it the other way round and
            // closes first.
            if (callBack_) callBack_();
            close();
        }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(cancel, [this] { close(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        // A tap on the background ends like cancel: the pop-up closes and callBack_ is not run.
        onTap(bind<host::ui::ImageView>("gain_res_bg_img"), [this] { close(); });
        info.setText(info_);
        auto list = fillAwards();
        // Has to follow fillAwards(), which sets a position of its own for one or two awards; the
        // position set here replaces it whatever the count.
        if (onlyConfirm_) {
            info.setVisible(false);
            // The button is not hidden: it loses its taps and takes the dimmed look.
            cancel.setTouchEnabled(false);
            cancel.setBright(false);
            list.setPosition(51, 170);
        }
    }

    std::string confirm_, cancel_, info_;
    bool onlyConfirm_;
    std::function<void()> callBack_;
};

// The overview variant passes true to the base, so large counts go through toWordsNumber, and it
// has no callback to run.
class TotalAwardsScreen : public AwardListScreen<TotalAwardsScreen> {
public:
    static constexpr ScreenDecl kScreen{"show-award-total-panel", "panel/thousandfloor_res_panel.json",
                                      "gain_res_bg_img", "gain_res_img", ZUQ_SHOW::SMART, 0,
                                      ZUQ_HIDE::SMART_HIDE, false};
    TotalAwardsScreen(std::vector<std::string> awards, std::string info)
        : AwardListScreen(std::move(awards), true), info_(std::move(info)) {}

private:
    void onInit() override {
        onTap(bind<host::ui::Button>("gain_res_img/know_btn"), [this] { close(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        bind<host::ui::Label>("gain_res_img/info_tx").setText(info_);
        // The returned list is not needed, as the default placing stays.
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
