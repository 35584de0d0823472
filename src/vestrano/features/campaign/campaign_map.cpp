/*
 * Runs the campaign map: a sideways scrolling world with chapter buttons, a stage row laid over
 * it, and a folding bar of function buttons. Set-up binds the widgets and subscribes to UI
 * messages; from then on taps, battle results and the tutorial all work through the same few
 * members. The highest open chapter decides which chapters can be entered, and the bar's open
 * state decides where its buttons stand and whether the arrow carries a new mark. The static
 * functions at the end reach the map through the current screen instance.
 */
#include "vestrano/features/heroes/heroes.h"
#include "vestrano/features/campaign/campaign_map.h"
#include "vestrano/features/bag/bag.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <string>

#include "host/actions.h"
#include "host/director.h"
#include "host/typed_widget.h"
#include "vestrano/features/city/city.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/state/battle_data.h"
#include "vestrano/state/campaign_data.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/fly_animation.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/module.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/features/dragon_balls/dragon_balls.h"
#include "vestrano/features/campaign/chapter_stage_row.h"
#include "vestrano/features/campaign/idle_reward_manager.h"
#include "vestrano/features/campaign/first_kill_drop_popup.h"
#include "vestrano/ui/screen.h"
#include "vestrano/features/shops/shops.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {

namespace duplicate {

// Gives each visible button the next free slot from the left and leaves hidden ones empty, so the
// bar has no gaps. Visible {1,0,1,1,0,1} becomes slots {0,-,1,2,-,3}.
std::array<std::optional<std::size_t>, DuplicateScene::kBarSlots> packBar(
    const std::array<bool, DuplicateScene::kBarSlots>& visible) {
    std::array<std::optional<std::size_t>, DuplicateScene::kBarSlots> slots{};
    std::size_t next = 0;
    for (std::size_t i = 0; i < visible.size(); ++i)
        if (visible[i]) slots[i] = next++;
    return slots;
}

// How far the strip travels between folded and open: each hidden button shortens the way by 110.
// With six slots and four visible buttons it is 800 - 220 = 580. The count must not exceed
// kBarSlots, because the subtraction is unsigned and would wrap.
double barSlide(std::size_t visibleButtons) {
    return 800.0 - 110.0 * static_cast<double>(DuplicateScene::kBarSlots - visibleButtons);
}

// The strip's x when open, for placing it without a slide. Four visible of six and a strip 800
// wide give 220 - 800 = -580, the same place a slide of 580 to the left reaches from 0. With no
// visible button the strip stays at 0.
double barOpenX(std::size_t visibleButtons, double stripWidth) {
    if (visibleButtons == 0) return 0;
    return 110.0 * static_cast<double>(DuplicateScene::kBarSlots - visibleButtons) - stripWidth;
}

}  // namespace duplicate

namespace {

namespace act = host::actions;

constexpr double kRise = 135;     // an open bar button stands this far above its slot

constexpr const char* kArrowFolded = "uires/ui_3rd/common/button/add_4_normal.png";
constexpr const char* kArrowOpen = "uires/ui_3rd/common/button/sub_4_normal.png";

struct BarButton {
    const char* name;
    // The type of UPDTAE_LB_FLAG after "show"/"hide" that marks it ("" for none).
    const char* flag;
    // Whether this button's mark also lights the arrow while the bar is folded.
    bool lightsArrow;
};
// The order is a contract: bar_, the list of tap actions in bindBar and the tutorial pointers in
// subscribeAll all use the same indexes, so moving a row here means moving it there too.
constexpr BarButton kBarButtons[DuplicateScene::kBarSlots] = {
    {"hero_btn", "HeroFlag", true},  {"bag_btn", "BagFlag", true},   {"dragon_btn", "DragonFlag", true},
    {"hook_btn", "HookFlag", false}, {"gift_btn", "GiftFlag", true}, {"yuanfen_btn", "", false},
};

// A button's new mark: two images, the light turning while shown.
struct NewMark {
    host::ui::ImageView icon;
    host::ui::ImageView light;
    [[nodiscard]] bool shown() const { return icon.isVisible() || light.isVisible(); }
    void show() {
        // Without this return, each repeated show would start one more endless rotation on the
        // light and make it turn faster.
        if (shown()) return;
        icon.setVisible(true);
        light.setVisible(true);
        // A quarter turn each half second, so a full turn takes two seconds until hide stops it.
        light.runAction(act::RepeatForever(act::RotateBy(0.5, 90)));
    }
    void hide() {
        light.stopAllActions();
        icon.setVisible(false);
        light.setVisible(false);
    }
};

class DuplicateMapScreen : public Screen<DuplicateMapScreen, DuplicateScene> {
public:
    static constexpr ScreenDecl kScreen{DuplicateScene::kScreenName, "panel/duplicate_main_panel.json",
                                      "duplicate_bg_img", "duplicate_bg_img", ZUQ_SHOW::NORMAL, 2,
                                      ZUQ_HIDE::HIDE_NORMAL};

    // Puts the stage row away before the screen closes; the close button and closeDuplicateScene
    // both come through here.
    void closeMap() {
        row_->hide();
        close();
    }

private:
    static constexpr const char* kBg = "duplicate_bg_img/";
    static constexpr const char* kBar = "duplicate_bg_img/function_bg_img/";

    // The order matters. updateAll needs the chapter buttons bound before it, while subscribeAll
    // may precede bindBar because its pointers look the buttons up later. The row is made last,
    // and closeMap, onShow and afterBattle use row_ without a null check, so none of them may run
    // before createRow has.
    void onInit() override {
        const host::Size window = host::director().getWinSize();
        placeMap(window);
        close_ = bind<host::ui::Button>(std::string(kBg) + "close_btn");
        onTap(close_, [this] { closeMap(); }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        bindGodRole();
        bindChapters();
        subscribeAll();
        updateAll();
        bindBar(window);
        createRow(window);
    }

    void onShow() override {
        if (row_->isVisible()) {
            row_->clearGuideSuppression();
            row_->updateGuidePos();
        }
        checkHero();
        checkBag();
        checkDragonBall();
        // The star counts are read anew on every show, but the highest open chapter they are
        // measured against changes only in updateAll, at set-up and after a first kill.
        updateChapterStar();
        onShowForPlayerGuide();
        checkStarFly();
    }

    void onHide() override {
        PlayerGuideData::reportHide(GuideUI::BATTLE);
        PlayerGuideData::updateCondition(GuideGoal::CloseInterface, Json(static_cast<int>(GuideUI::BATTLE)));
    }

    // The stage row stands over the whole map, placed from the backdrop's centre.
    void createRow(const host::Size& window) {
        auto backdrop = bind<host::ui::Node>("duplicate_bg_img");
        row_ = std::make_unique<ChapterSelectPanel>(*this);
        const host::Size around = backdrop.getSize();
        // Half of 960 by 640 is taken from the backdrop's centre, which centres a row of that
        // size: a backdrop of 1136 by 640 puts it at (88, 0).
        row_->placeIn(backdrop, {around.width / 2 - 480, around.height / 2 - 320}, kRowZ);
        row_->coverWindow(window);
    }

    // ---- building ----
    void placeMap(const host::Size& window) {
        auto world = bind<host::ui::ScrollView>(std::string(kBg) + "world_sv");
        world.setPosition(0, 0);
        world.setSize(window);
        world.setDirection(host::ScrollDirection::Horizontal);
        world.setClippingEnabled(true);
        map_ = bind<host::ui::Node>(std::string(kBg) + "world_sv/map_pl");
        const double height = map_.getSize().height;
        // Scales the map evenly so that its height fills the window, leaving only the width to
        // scroll: a map 640 high in a window 768 high gets 1.2. A height of zero keeps the
        // layout's scale and avoids a division by zero.
        if (height > 0) map_.setScale(window.height / height);
        auto closeBtn = bind<host::ui::Button>(std::string(kBg) + "close_btn");
        closeBtn.setPosition(window.width - 56, closeBtn.getPosition().y);
    }

    void bindGodRole() {
        godRole_ = bind<host::ui::Button>(std::string(kBar) + "god_role_btn");
        // The level is compared only here, at set-up. Later changes reach this button through
        // setButtonShown, when a show or hide message names it.
        godRole_.setVisible(static_cast<double>(PlayerCoreData::getPlayerLevel()) >=
                            getGlobalIntegerValue("GiveHeroOpenLv", 20));
        onTap(godRole_, [] { showGiveGodRole(GIVE_GOD_ROLE_ENTER_TYPE::DUPLICATE); });
    }

    void bindChapters() {
        for (int i = 1; i <= DuplicateScene::kChapters; ++i) {
            const std::string n = std::to_string(i);
            Chapter& c = chapters_[static_cast<std::size_t>(i - 1)];
            c.button = bind<host::ui::Button>("world_sv/map_pl/button_" + n);
            c.area = bind<host::ui::Node>("world_sv/map_pl/panel_" + n);
            c.stars = bind<host::ui::ImageView>("world_sv/map_pl/title_" + n + "_img/chapter_star_img");
            c.starText = bind<host::ui::Label>("world_sv/map_pl/title_" + n + "_img/chapter_star_num_tx");
            host::Widget area = c.area.widget();
            // The touch goes to the chapter's panel, not its button, so a chapter whose button is
            // hidden can still answer a tap. The chapter number is captured by value, giving each
            // listener its own.
            area.addTouchEventListener(guard<host::Widget, host::TouchEvent>(
                [this, i](const host::Widget&, host::TouchEvent event) { chapterTouch(i, event); }));
        }
    }

    void subscribeAll() {
        subscribe(UiMan::MSG::UPDATE_DUPLICATESCENE, [this](const Json& p) { afterBattle(p); });
        subscribe(UiMan::MSG::UPDTAE_LB_FLAG, [this](const Json& p) { updateFnBtnFlag(strField(p, "type")); });
        subscribe(UiMan::MSG::CHAPTERSELECT_CLOSE, [this](const Json&) { onRowClosed(); });
        subscribe(UiMan::MSG::DUPLICATE_SHOW_BTN, [this](const Json& p) { setButtonShown(strField(p, "name"), true); });
        subscribe(UiMan::MSG::DUPLICATE_HIDE_BTN, [this](const Json& p) { setButtonShown(strField(p, "name"), false); });
        // The tutorial's push and pull-back place the bar at once, without a slide, so the buttons
        // already stand at their final positions when the handler returns.
        subscribe(UiMan::MSG::PLAYERGUIDE_PUSH_DUPLICATE_FUNC, [this](const Json&) { setFuncBarStatus(1, true); });
        subscribe(UiMan::MSG::PLAYERGUIDE_PULLBACK_DUPLICATE_FUNC, [this](const Json&) { setFuncBarStatus(0, true); });
        // The tutorial's own tap on the bar's bag button.
        subscribe(UiMan::MSG::PLAYERGUIDE_DUPLICATE_BAG, [](const Json&) { openBag(BagPage::Equip); });
        // The pointer on the map's close button puts the stage row away first.
        pointer(UiMan::MSG::PLAYERGUIDE_DUPLICATE_CLOSEBTN, [this] {
            row_->hide();
            return close_.widget();
        });
        // Ties each tutorial message to the member it points at; BEAUTYBTN means the fourth bar
        // button, hook_btn. The lambdas below copy the member's address and not a reference to
        // this table, which is gone once the function returns.
        const std::pair<UiMan::Msg, host::ui::Button*> pointers[] = {
            {UiMan::MSG::PLAYERGUIDE_DUPLICATE_FUNCBTN, &arrow_},
            {UiMan::MSG::PLAYERGUIDE_DUPLICATE_HEROBTN, &bar_[0].button},
            {UiMan::MSG::PLAYERGUIDE_DUPLICATE_BAGBTN, &bar_[1].button},
            {UiMan::MSG::PLAYERGUIDE_DUPLICATE_BEAUTYBTN, &bar_[3].button},
            {UiMan::MSG::PLAYERGUIDE_DUPLICATE_GODROLEBTN, &godRole_},
            {UiMan::MSG::PLAYERGUIDE_DUPLICATE_DRAGONBTN, &bar_[2].button},
        };
        // Found when the message comes: some of the buttons are bound after this.
        for (const auto& [msg, button] : pointers) pointer(msg, [button = button] { return button->widget(); });
    }

    // ---- the tutorial ----

    void onShowForPlayerGuide() {
        const int map = static_cast<int>(GuideUI::BATTLE);
        PlayerGuideData::updateGoal(GuideGoal::OpenInterface, Json(map));
        PlayerGuideData::updateCondition(GuideGoal::OpenInterface, Json(map));
        using W = GuideWidget;
        // The first target follows what lies on top: the row's own close button while the row is
        // visible, otherwise the map's.
        const W first = row_->isVisible() ? W::CHAPTERSELECT_CLOSE : W::BATTLE_CLOSE;
        const W targets[] = {first, W::DUPLICATE_FUNC, W::DUPLICATE_HERO, W::DUPLICATE_BAG, W::DUPLICATE_BEAUTY,
                             W::DUPLICATE_HOOK, W::DUPLICATE_GODROLE, W::DUPLICATE_DRAGON};
        PlayerGuideData::runCheckSequence(targets);
    }

    // The row's close button: the tutorial hears of it only on a step that points into the row.
    void onRowClosed() {
        if (!PlayerGuideData::stepPointsAt(GuideWidget::DUPLICATE_FIRSTPOS) && !PlayerGuideData::stepPointsAt(GuideWidget::CHAPTERSELECT_CLOSE))
            return;
        PlayerGuideData::closePanel();
        PlayerGuideData::updateGoal(GuideGoal::CloseInterface, Json(static_cast<int>(GuideUI::CHAPTER_SELECT)));
        // Checks the map's targets again, now that the row's step has been reported as closed.
        onShowForPlayerGuide();
    }

    void bindBar(const host::Size& window) {
        frame_ = bind<host::ui::ImageView>("function_bg_img");
        grey_ = bind<host::ui::ImageView>("grey_bg_img");
        strip_ = bind<host::ui::ImageView>("function_bg_img/left_bg_img");
        arrow_ = bind<host::ui::Button>("function_bg_img/arrow_btn");
        arrowMark_ = {bind<host::ui::ImageView>("arrow_btn/new_ico"), bind<host::ui::ImageView>("arrow_btn/light_ico")};
        // Both layers are stretched to the window as nine-part images, which keeps their borders
        // unscaled. The frame then hangs from the bottom right corner and the grey layer is
        // centred.
        for (auto* layer : {&frame_, &grey_}) {
            layer->setScale9Enabled(true);
            layer->setSize(window);
        }
        frame_.setAnchorPoint({1, 0});
        frame_.setPosition(window.width, 0);
        grey_.setAnchorPoint({0.5, 0.5});
        grey_.setPosition(window.width / 2, window.height / 2);
        onTap(arrow_, [this] { setFuncBarStatus(barOpen_ ? 0 : 1, false); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        // A tap beside the open bar folds it; the grey layer is visible only while the bar is
        // open.
        onTap(grey_, [this] { setFuncBarStatus(0, false); });
        // One action per row of kBarButtons, in the same order, since the loop below joins them by
        // index.
        const std::function<void()> opens[DuplicateScene::kBarSlots] = {
            [] { openRoleListPanel(); },
            [] { openBag(BagPage::Equip); },
            [] {
                requireModule(DragonMainPanel::kModulePath);
                DragonMainPanel::open(DRAGON_ENTER_TYPE::DUPLICATE);
            },
            [] { duplicate::askIdleRewards(true); },
            [] { showGiftPacks(); },
            [] { openRoleYuanFenPanel(); },
        };
        for (std::size_t i = 0; i < bar_.size(); ++i) {
            const std::string name = kBarButtons[i].name;
            bar_[i].button = bind<host::ui::Button>("function_bg_img/" + name);
            bar_[i].mark = {bind<host::ui::ImageView>(name + "/new_ico"), bind<host::ui::ImageView>(name + "/light_ico")};
            // Keeps the layout position before anything moves the button. slotPoint computes every
            // later place from these values, so they must be read before the first call of
            // setFuncBarStatus.
            bar_[i].slot = bar_[i].button.getPosition();
            onTap(bar_[i].button, opens[i], BUTTON_SOUND_TYPE::CLICK_EFFECT);
        }
    }

    // ---- chapters ----
    void updateAll() {
        // Chapters open in sequence, so this one number is enough: at 3, buttons 1 to 3 show and
        // the later ones are hidden.
        curpage_ = DuplicateData::getCurMaxChapterId();
        for (int i = 1; i <= DuplicateScene::kChapters; ++i)
            chapters_[static_cast<std::size_t>(i - 1)].button.setVisible(i <= curpage_);
    }

    void updateChapterStar() {
        const auto stars = DuplicateData::getChapterStars(DuplicateScene::kChapters);
        for (int i = 1; i <= DuplicateScene::kChapters; ++i) {
            Chapter& c = chapters_[static_cast<std::size_t>(i - 1)];
            const bool open = i <= curpage_;
            c.stars.setVisible(open);
            c.starText.setVisible(open);
            // Chapters count from 1 and the list from 0. The entry is read for closed chapters
            // too, so the list must hold kChapters entries.
            const auto& [won, possible] = stars[static_cast<std::size_t>(i - 1)];
            if (open) c.starText.setText(numberText(won) + "/" + numberText(possible));
        }
    }

    void chapterTouch(int chapter, host::TouchEvent event) {
        host::ui::Button& button = chapters_[static_cast<std::size_t>(chapter - 1)].button;
        if (event == host::TouchEvent::Began) return button.setBrightStyle(host::BrightStyle::Highlight);
        if (event == host::TouchEvent::Moved) return;
        // Reached when the touch ends or is cancelled, so the highlight never stays behind; only a
        // real end goes on to open the chapter.
        button.setBrightStyle(host::BrightStyle::Normal);
        if (event != host::TouchEvent::Ended) return;
        // A chapter beyond the highest open one gives a prompt and leaves the row alone: with
        // curpage_ at 3, a tap on chapter 4 stops here.
        if (chapter > curpage_) return GameController::showPrompts(getLocalString("E_STR_NEED_PASS_PREVPOINT"));
        row_->show(chapter);
        PlayerGuideData::updateGoal(GuideGoal::OpenInterface, Json(static_cast<int>(GuideUI::CHAPTER_SELECT)));
        onShowForPlayerGuide();
    }

    // ---- the function bar ----
    [[nodiscard]] std::array<bool, DuplicateScene::kBarSlots> barVisible() const {
        std::array<bool, DuplicateScene::kBarSlots> visible{};
        for (std::size_t i = 0; i < bar_.size(); ++i) visible[i] = bar_[i].button.isVisible();
        return visible;
    }

    // Status 1 opens the bar and any other value folds it. barOpen_ is set first because both ways
    // of placing the bar read it as the new state. Calling it with the current state and updateNow
    // set simply lays the bar out again.
    void setFuncBarStatus(int status, bool updateNow) {
        barOpen_ = status == 1;
        const auto slots = duplicate::packBar(barVisible());
        const auto n = static_cast<std::size_t>(std::count_if(slots.begin(), slots.end(), [](auto s) { return s.has_value(); }));
        if (updateNow) {
            placeBarAtOnce(slots, n);
        } else {
            slideBar(slots, n);
        }
        // The arrow's mark depends on whether the bar is open, so it has to be worked out again
        // after each change.
        checkAllBtnFlag();
    }

    [[nodiscard]] host::Point slotPoint(std::size_t slot, bool raised) const {
        // The slot is a packed one, so the position may come from another button's layout place:
        // with bag_btn hidden, dragon_btn gets slot 1 and stands where bag_btn was drawn.
        const host::Point p = bar_[slot].slot;
        return {p.x, p.y + (raised ? kRise : 0)};
    }

    void placeBarAtOnce(const std::array<std::optional<std::size_t>, DuplicateScene::kBarSlots>& slots, std::size_t n) {
        for (std::size_t i = 0; i < bar_.size(); ++i) {
            // A hidden button has no slot and keeps its old position until it is shown and the bar
            // is packed again.
            if (!slots[i]) continue;
            const host::Point p = slotPoint(*slots[i], barOpen_);
            bar_[i].button.setPosition(p.x, p.y);
        }
        strip_.setPosition(barOpen_ ? duplicate::barOpenX(n, strip_.getSize().width) : 0, strip_.getPosition().y);
        arrow_.loadTextureNormal(barOpen_ ? kArrowOpen : kArrowFolded);
        grey_.setVisible(barOpen_);
    }

    void slideBar(const std::array<std::optional<std::size_t>, DuplicateScene::kBarSlots>& slots, std::size_t n) {
        // The same number serves as distance and, divided by 1000, as seconds, so the strip always
        // moves at 1000 units a second: 580 units take 0.58 s.
        const double d = duplicate::barSlide(n);
        // Taps are off until the strip arrives. Its move is relative, so a second tap halfway
        // would add another full distance from the wrong starting point.
        arrow_.setTouchEnabled(false);
        grey_.setTouchEnabled(false);
        if (barOpen_) grey_.setVisible(true);
        else grey_.setVisible(false);
        const char* picture = barOpen_ ? kArrowOpen : kArrowFolded;
        // The arrow swells for 0.2 s, changes its picture at its largest and shrinks back in
        // another 0.2 s.
        arrow_.runAction(act::Sequence({act::ScaleTo(0.2, 1.5), act::CallFunc(guard([this, picture] {
                                             arrow_.loadTextureNormal(picture);
                                         })),
                                         act::ScaleTo(0.2, 1)}));
        strip_.runAction(act::Sequence({act::MoveBy(d / 1000, {barOpen_ ? -d : d, 0}), act::CallFunc(guard([this] {
                                             arrow_.setTouchEnabled(true);
                                             grey_.setTouchEnabled(true);
                                         }))}));
        for (std::size_t i = 0; i < bar_.size(); ++i) {
            if (!slots[i]) continue;
            moveBarButton(bar_[i].button, *slots[i]);
        }
    }

    // The k-th visible button (k from 1) bounces up out of its slot, or drops back into it.
    void moveBarButton(host::ui::Button& button, std::size_t slot) {
        const double k = static_cast<double>(slot + 1);
        // barOpen_ already holds the new state, so its opposite gives the place the button leaves.
        // Stopping old actions and setting this start exactly is needed because the moves below
        // are relative and would otherwise carry over an unfinished offset.
        const host::Point start = slotPoint(slot, !barOpen_);
        button.stopAllActions();
        button.setPosition(start.x, start.y);
        if (barOpen_) {
            // The moves add up to 185 - 85 + 35 = 135, which is kRise, so the button overshoots,
            // dips and settles at the raised place. A change to one of them must be balanced in
            // the others. Later slots wait longer: 0.1 s for the first, 0.6 s for the sixth.
            button.runAction(act::Sequence({act::ScaleTo(0.15, 0.8, 1.2), act::DelayTime(0.1 * k),
                                             act::MoveBy(0.15, {0, 185}),
                                             act::Spawn({act::ScaleTo(0.1, 1.2, 0.8), act::MoveBy(0.1, {0, -85})}),
                                             act::Spawn({act::ScaleTo(0.05, 1, 1), act::MoveBy(0.05, {0, 35})})}));
            return;
        }
        // Folding runs in reverse order: with six slots the sixth button drops at once and the
        // first waits 0.5 s. Delays count slots and not visible buttons, so with four visible the
        // last one still waits 0.2 s.
        button.runAction(act::Sequence({act::DelayTime(0.1 * (DuplicateScene::kBarSlots - k)),
                                         act::ScaleTo(0.1, 0.8, 1.2), act::MoveBy(0.2, {0, -kRise}),
                                         act::ScaleTo(0.2, 1, 1)}));
    }

    void setButtonShown(const std::string& name, bool shown) {
        // This button stands outside the packed bar, so showing or hiding it needs no new layout.
        if (name == "god_role_btn") return godRole_.setVisible(shown);
        for (BarSlot& b : bar_) {
            if (b.button.getName() != name) continue;
            b.button.setVisible(shown);
            // Packs the bar again in its present state, at once, so that the others close the gap
            // or make room. A name that matches no button changes nothing.
            setFuncBarStatus(barOpen_ ? 1 : 0, true);
            return;
        }
    }

    // ---- new marks ----
    void updateFnBtnFlag(const std::string& type) {
        const bool show = type.rfind("show", 0) == 0;
        // Past this line the text has at least four characters, so cutting off the prefix is
        // valid: "showHeroFlag" leaves "HeroFlag" and marks hero_btn.
        if (!show && type.rfind("hide", 0) != 0) return;
        const std::string flag = type.substr(4);
        for (std::size_t i = 0; i < bar_.size(); ++i) {
            // The empty check keeps a bare "show" or "hide" from matching yuanfen_btn, whose own
            // flag is empty.
            if (flag.empty() || flag != kBarButtons[i].flag) continue;
            if (show) bar_[i].mark.show();
            else bar_[i].mark.hide();
            return checkAllBtnFlag();
        }
    }

    void checkAllBtnFlag() {
        bool lit = false;
        for (std::size_t i = 0; i < bar_.size(); ++i)
            lit = lit || (kBarButtons[i].lightsArrow && bar_[i].button.isVisible() && bar_[i].mark.icon.isVisible());
        // The arrow stands in for marks that the folded bar does not bring forward; once the bar
        // is open, the buttons show their own.
        if (lit && !barOpen_) arrowMark_.show();
        else arrowMark_.hide();
    }

    // ---- after a campaign battle ----
    void afterBattle(const Json& param) {
        // Only a first kill can open a chapter or bring the drop popup, while the row is updated
        // after every battle. A missing or unreadable first_kill_bid becomes 0, which
        // checkNeedShowDropItem ignores.
        const bool firstKill = field(param, "first_kill") == Json(true);
        if (firstKill) {
            updateAll();
            checkNeedShowDropItem(wholeNumber(field(param, "first_kill_bid")).value_or(0));
        }
        row_->update(firstKill);
    }

    void checkNeedShowDropItem(std::int64_t bid) {
        if (bid <= 0) return;
        // A stage without a row in this table has no drop to show, and the battle's handling goes
        // on without a popup.
        RowPtr drop = GameData::instance().findRow("successgoal.dat", std::to_string(bid));
        if (!drop) return;
        const auto itemId = drop->whole("ItemId").value_or(0);
        requireModule(DuplicateFirstKillDropPanel::kModulePath);
        DuplicateFirstKillDropPanel::show(drop, guard([this, itemId] { flyDrop(itemId); }));
    }

    void flyDrop(std::int64_t itemId) {
        // Opens the bar without a slide, because the flight's target is read from the hero button
        // just below; during a slide that would still be the folded place. This happens before the
        // item is looked up, so the bar opens even when no such material is found.
        if (!barOpen_) setFuncBarStatus(1, true);
        if (!PlayerCoreData::getMaterialById(itemId)) return;
        const host::ui::Button& hero = bar_[0].button;
        playCommonItemFlyAni("material", 1, 0.6, hero.widget().getParent().convertToWorldSpace(hero.getPosition()), {},
                             Json{{"id", itemId}, {"needShrink", true}});
    }

    void checkStarFly() {
        // While the button is hidden the gain is left uncleared, so the stars can still fly on a
        // later show.
        if (!godRole_.isVisible()) return;
        const auto gain = clampedInt(BattleData::getLastBattleGainStar());
        if (gain < 1) return;
        // The button's position is relative to its parent, so the parent converts it into the
        // world coordinates the animation is given.
        playCommonItemFlyAni("star", gain, 0.8, godRole_.widget().getParent().convertToWorldSpace(godRole_.getPosition()));
        // Clears the gain once it has been played; otherwise every return to the map would fly the
        // same stars again.
        BattleData::setLastBattleGainStar(0);
    }

    struct Chapter {
        host::ui::Button button;
        host::ui::Node area;
        host::ui::ImageView stars;
        host::ui::Label starText;
    };
    // Entry i always belongs to row i of kBarButtons, wherever packing has put the button on
    // screen.
    struct BarSlot {
        host::ui::Button button;
        NewMark mark;
        host::Point slot;  // the layout position: the bar's slot of this place
    };

    static constexpr int kRowZ = 20;

    host::ui::Node map_;
    host::ui::Button close_;
    // Owned by the screen and built with a reference to it, so it must not outlive the screen;
    // empty until createRow.
    std::unique_ptr<ChapterSelectPanel> row_;
    host::ui::Button godRole_;
    host::ui::ImageView frame_;
    host::ui::ImageView grey_;
    host::ui::ImageView strip_;
    host::ui::Button arrow_;
    NewMark arrowMark_;
    std::array<Chapter, DuplicateScene::kChapters> chapters_;
    std::array<BarSlot, DuplicateScene::kBarSlots> bar_;
    // The highest open chapter, counted from 1 and written only by updateAll.
    std::int64_t curpage_ = 1;
    // Written only by setFuncBarStatus; during a slide it already holds the state being moved to.
    bool barOpen_ = false;
};

}  // namespace

void DuplicateScene::load() { ModuleState<DuplicateScene>::create(); }

void DuplicateScene::showDuplicateScene() { DuplicateMapScreen::open(); }

void DuplicateScene::closeDuplicateScene() {
    // Does nothing when no map exists; otherwise it takes the same way as the close button, so the
    // row is hidden first.
    if (auto map = DuplicateMapScreen::current()) map->closeMap();
}

// Tells whether a map instance exists, without asking whether it is visible at the moment.
bool DuplicateScene::actObj() { return DuplicateMapScreen::current() != nullptr; }

}  // namespace vestrano
