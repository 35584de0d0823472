/*
 * Runs the hero hub: a pager of hero pictures, the shown hero's figures and six equipment slots on
 * the left, and one tab at a time over the background. The functions at the end open or address
 * the current screen, while taps and messages reach it through handlers it installs itself. Tab
 * changes go through switchFunc, which makes a tab on first use and keeps it in a pool; page turns
 * and refresh orders go through updateAll, which redraws the left side, the pooled tabs and the
 * buttons. Handlers share the equipment mode flag, the selected slot type and the selected tab
 * name. The pages must be filled before the current hero is asked for, because that lookup throws
 * without one.
 */
#include "vestrano/features/heroes/transfer_hero_list.h"
#include "vestrano/features/heroes/hero_hub_screen.h"

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/actions.h"
#include "host/audio.h"
#include "host/director.h"
#include "host/effects.h"
#include "host/host.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/error.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/features/heroes/awakening_tab.h"
#include "vestrano/features/heroes/awakening_skill_popup.h"
#include "vestrano/features/equipment/equipment.h"
#include "vestrano/features/heroes/set_tab.h"
#include "vestrano/features/heroes/advance_tab.h"
#include "vestrano/features/heroes/attributes_tab.h"
#include "vestrano/features/heroes/skill_tab.h"
#include "vestrano/features/heroes/pills_tab.h"
#include "vestrano/features/heroes/strengthen_tab.h"
#include "vestrano/features/heroes/level_up_screen.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/seams.h"
#include "vestrano/ui/pointer_screen.h"
#include "vestrano/runtime/amounts.h"

namespace vestrano {

namespace {

using F = ROLE_SUB_FUNC_NAME;

// The tutorial's widget ids the hub points at.
using W = GuideWidget;
[[nodiscard]] Json widgetId(GuideWidget id) { return Json(static_cast<int>(id)); }

constexpr const char* kButtons = "uires/ui_3rd/common/button/";
// Serves as the flare batch's own tag and as the second argument when the batch is added to the
// equipment panel. The flares inside the batch carry the slot tags 1 to 6.
constexpr int kBatchTag = 2015;
// The pager is made in code, so its size is set here and not by the layout. The picture template
// in initRolePage sits at (157, 122), about half of this size, so the two have to change together.
constexpr double kPageWidth = 315, kPageHeight = 245;

std::string button(const char* name) { return std::string(kButtons) + name; }

// The hub places its tabs and arrows by offsets from the centre of its background.
host::Point fromCentre(const host::ui::Node& background, double x, double y) {
    // With a background of 1000 by 600, the offset (-10, 20) gives (490, 320).
    const host::Size size = background.getSize();
    return {size.width / 2 + x, size.height / 2 + y};
}

// One equipment slot's widgets.
struct Slot {
    // The equipment type this frame stands for, filled in by bindWidgets. It is the key for
    // looking up the worn piece and is compared with selectEquipType_ to find the selected slot.
    std::string type;
    host::ui::ImageView frame, photo, add, status, point, light, mask;
    host::ui::Label lv, star;
};

class RoleBuildingScreen : public Screen<RoleBuildingScreen, RoleBuilding> {
public:
    static constexpr ScreenDecl kScreen{RoleBuilding::kScreenName, RoleBuilding::kLayout, "role_bg_img",
                                      "role_bg_img"};

    // Only stores the request. The hero and the tab take effect in onInit, once the widgets are
    // bound and the pages exist.
    RoleBuildingScreen(std::int64_t rid, std::string tab) : selectRoleId_(rid), selectFuncName_(std::move(tab)) {}

    void switchFunc(std::string_view funcName);
    [[nodiscard]] bool getRedPointVisible() const;

private:
    // ---- the opening ----
    void onInit() override;
    void onShow() override;
    void onHide() override { onHideForPlayerGuide(); }
    void onDestroy() override { release(); }

    void bindWidgets();
    void initRolePage();
    // Also true for a default-made pager, so it holds before initRolePage and again after release.
    // Handlers test it before they call getCurRoleObj, which would throw.
    [[nodiscard]] bool noHeroes() const { return !heroes_ || heroes_.rows().empty(); }
    void installArrows();
    void registerUIEvent();
    void release();

    // ---- the current hero ----
    [[nodiscard]] const Role& getCurRoleObj();
    [[nodiscard]] std::int64_t getCurEquipId();
    [[nodiscard]] bool atGrowthCap();

    // ---- refreshes ----
    void onPageChanged();
    void update(const Json& param);
    void updateAll(bool isRunNumber);
    void updateLeftRoleInfo(bool isRunNumber);
    void updateSlot(std::size_t i, const Role& hero);
    void updateAllFuncPanel();
    void updateRoleFuncBtnVis();
    void updateFuncBtnStatus();
    void updateAddBtnLight();
    void exchangeRole(const Json& param);

    // ---- taps ----
    void onClickSelectEquips(const std::string& eType);
    void onSuit();
    void onExchangeRole();
    void onAwake();
    void heroTab(std::string_view funcName);
    void scrollBy(int pages);

    // ---- tabs ----
    [[nodiscard]] std::unique_ptr<HubTab> createTab(std::string_view funcName, std::int64_t rid, std::int64_t equipId);

    // ---- tutorial ----
    void onShowForPlayerGuide();
    void onHideForPlayerGuide();
    void updateGoalForPlayerGuide(std::optional<GuideGoal> goal = std::nullopt, const Json& value = {});
    bool choosePointer(bool showHook);
    void pointerOn(const host::ui::Node& widget, const Json& param) const;

    // The opening's fields (closed values when the hub is released).
    host::ui::ImageView roleBg_;
    host::ui::Node left_, equipPl_, advance_;
    host::ui::Button close_, suit_, exchangeRole_, awake_, more_, exchangeSkill_, strength_, train_, up_;
    host::ui::ImageView trainIco_, soldierTypeIco_;
    host::ui::Label fightForce_, grouth_, level_, expPer_;
    host::ui::RichText roleName_;
    host::ui::LoadingBar expBar_;
    std::array<Slot, 6> slots_;
    host::ui::PageView rolesPv_;
    host::ui::ImageView leftArrow_, rightArrow_;
    // The pager: one page a hero, the hero's picture on it.
    CellPages<Role> heroes_;
    // The page that onPageChanged handled last, kept to tell a real turn from a repeated report.
    // The hero on show is read from the pager, not from this index.
    int selectPageIndex_ = 0;
    // The hero the hub was opened for. It picks the opening page and the first state of the swap
    // button and does not follow page turns, so use getCurRoleObj for the hero on show.
    std::int64_t selectRoleId_ = 0;
    std::string selectFuncName_;
    // The slot type tapped last, empty until one is chosen. It keeps its value when the hub goes
    // back to hero mode, so it has to be read together with isEquipFuncNow_ to know whether a slot
    // is selected now.
    std::string selectEquipType_;
    // True while the equipment tabs are in use, false while a hero tab is. It decides whether the
    // slot masks or the hero buttons mark the selection, and whether a page turn may swap training
    // and advancement.
    bool isEquipFuncNow_ = false;
    // Tabs made so far, by tab name. A tab stays here hidden after a switch and is shown again
    // without being made anew, so refreshes have to reach hidden tabs too.
    std::map<std::string, std::unique_ptr<HubTab>, std::less<>> funcPanelPool_;
    // The weakest wearer for each slot key. updateSlot reads it for the red points, so it has to
    // be rebuilt before the slots are redrawn.
    role_hub::WearerTable equipGSTab_;
    // False until the first onShow has subscribed the messages and built the arrows, then true
    // until release. Without it a second show would subscribe again and add a second pair of
    // arrows.
    bool isFirstShow_ = false;
    // A refresh is owed: set by a message that asks for no immediate update, paid by the next
    // onShow, and cleared at the end of updateAll.
    bool isDirty_ = false;
    host::Widget addLight_;
    host::Widget batch_;
};

// ======== opening ========

void RoleBuildingScreen::onInit() {
    // The order matters from here on: the glow needs the bound level-up button, the pager needs
    // the left panel, and everything after the check for heroes needs a filled pager.
    bindWidgets();
    // The level-up glow, set by each evaluation; the first comes with the opening switch.
    host::WidgetPtr glow = host::effects().createUIEffect();
    host::EffectNode effect{host::Widget(glow)};
    effect.Show("add_light", 0);
    addLight_ = host::Widget(glow);
    addLight_.setAnchorPoint({0.5, 0.5});
    const host::Size upSize = up_.getSize();
    // Centres the glow on the button through its middle anchor: on a button of 60 by 40 it sits at
    // (30, 20).
    addLight_.setPosition(upSize.width / 2, upSize.height / 2);
    addLight_.setVisible(false);
    host::Widget upWidget = up_.widget();
    upWidget.addChild(addLight_, 100);

    initRolePage();
    if (noHeroes()) {
        // Before a login there is nobody to show: the hub stays empty.
        cclog("RoleBuilding: the player has no heroes to show");
        return;
    }
    // Has to come before updateLeftRoleInfo, whose slots look up their red points in this table.
    equipGSTab_ = role_hub::makeEquipsGSTab(Role::getRolesWithSort());
    updateLeftRoleInfo(false);
    // The awaken and swap buttons stand as the first hero shown asks, before any refresh.
    updateRoleFuncBtnVis();
    // Opening straight on this tab needs a slot selected first, because switchFunc passes the
    // selected slot's piece to the tab it makes. The first slot whose piece has a god id above 0
    // wins, and the hat slot is kept when there is none.
    if (selectFuncName_ == F::EQUIPSWALLOW) {
        isEquipFuncNow_ = true;
        selectEquipType_ = std::string(EQUIP_TYPE::HAT);
        const Role& hero = getCurRoleObj();
        for (const Slot& slot : slots_) {
            const std::optional<Equip> piece = Equip::findById(hero.getEquipIdByType(slot.type));
            if (piece && piece->getGodID() > 0) {
                selectEquipType_ = slot.type;
                break;
            }
        }
    }
    switchFunc(selectFuncName_);
    isFirstShow_ = false;
    isDirty_ = false;
}

void RoleBuildingScreen::bindWidgets() {
    roleBg_ = bind<host::ui::ImageView>("role_bg_img");
    close_ = bind<host::ui::Button>("close_btn");
    closeButton(close_);
    left_ = bind<host::ui::Node>("left_img");
    suit_ = bind<host::ui::Button>("left_img/suit_btn");
    exchangeRole_ = bind<host::ui::Button>("left_img/exchange_role_btn");
    awake_ = bind<host::ui::Button>("left_img/awake_btn");
    more_ = bind<host::ui::Button>("left_img/more_btn");
    exchangeSkill_ = bind<host::ui::Button>("left_img/exchange_skill_btn");
    strength_ = bind<host::ui::Button>("left_img/strength_btn");
    train_ = bind<host::ui::Button>("left_img/train_btn");
    trainIco_ = bind<host::ui::ImageView>("left_img/train_btn/train_ico");
    advance_ = bind<host::ui::Node>("left_img/advance_btn");
    fightForce_ = bind<host::ui::Label>("left_img/fight_force_tx");
    grouth_ = bind<host::ui::Label>("left_img/grouth_tx");
    level_ = bind<host::ui::Label>("left_img/level_tx");
    soldierTypeIco_ = bind<host::ui::ImageView>("left_img/soldier_type_ico");
    roleName_ = bind<host::ui::RichText>("left_img/role_name_tx");
    expBar_ = bind<host::ui::LoadingBar>("left_img/exp_bar_bg/exp_bar");
    expPer_ = bind<host::ui::Label>("left_img/exp_bar_bg/exp_per_tx");
    up_ = bind<host::ui::Button>("left_img/exp_bar_bg/up_btn");
    equipPl_ = bind<host::ui::Node>("left_img/equip_pl");

    const auto click = BUTTON_SOUND_TYPE::CLICK_EFFECT;
    onTap(suit_, [this] { onSuit(); }, click);
    // No page exists yet, so this goes by the hero asked for. updateRoleFuncBtnVis sets it again
    // from the hero really shown.
    exchangeRole_.setVisible(selectRoleId_ > 5);
    onTap(exchangeRole_, [this] { onExchangeRole(); }, click);
    awake_.setVisible(false);
    onTap(awake_, [this] { onAwake(); }, click);
    onTap(more_, [this] { heroTab(F::MOREATTR); }, click);
    onTap(exchangeSkill_, [this] { heroTab(F::EXCHANGESKILL); }, click);
    onTap(strength_, [this] { heroTab(F::ROLESTRENGTH); }, click);
    onTap(train_, [this] {
        // One button serves two tabs: a hero whose growth has reached its maximum goes to
        // advancement, any other to training. The check for heroes comes first because atGrowthCap
        // reads the current hero.
        if (!noHeroes()) heroTab(atGrowthCap() ? F::ADVANCE : F::TRAIN);
    }, click);
    // The level-up button acts on the hero shown when it is tapped.
    onTap(up_, [this] {
        if (noHeroes()) return;
        requireModule(RoleUpdatePanel::kModulePath);
        ShowRoleUpdatePanel(getCurRoleObj().id, 0, guard([this] { updateAll(false); }));
    }, click);

    // Slot order comes from this list: entry 0 belongs to frame_1_img and entry 5 to frame_6_img.
    // The list has to hold at least as many types as there are slots, since it is indexed without
    // a check.
    const std::vector<std::string> types = GameController::makeOneEquipTypeTab();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        s.type = types[i];
        const std::string frame = "left_img/equip_pl/frame_" + std::to_string(i + 1) + "_img";
        s.frame = bind<host::ui::ImageView>(frame);
        s.photo = bind<host::ui::ImageView>(frame + "/photo_ico");
        s.lv = bind<host::ui::Label>(frame + "/lv_tx");
        s.add = bind<host::ui::ImageView>(frame + "/add_btn");
        s.status = bind<host::ui::ImageView>(frame + "/status_ico");
        s.point = bind<host::ui::ImageView>(frame + "/point_ico");
        s.light = bind<host::ui::ImageView>(frame + "/light_ico");
        s.star = bind<host::ui::Label>(frame + "/star_tx");
        s.mask = bind<host::ui::ImageView>(frame + "/mask_ico");
        // The handler keeps the index and reads the type when tapped. The second and fourth slots
        // also report a tutorial goal, after the selection is done, so the next pointer is chosen
        // for the tab that is then open.
        onTap(s.frame, [this, i] {
            onClickSelectEquips(slots_[i].type);
            if (i == 1) updateGoalForPlayerGuide(GuideGoal::Point, widgetId(W::ROLEMAIN_FIRSTEQUIP));
            if (i == 3) updateGoalForPlayerGuide(GuideGoal::Point, widgetId(W::ROLEMAIN_SECEQUIP));
        });
    }
}

void RoleBuildingScreen::initRolePage() {
    host::WidgetPtr made = host::Widget::create(host::WidgetKind::PageView, "roles_pv");
    host::Widget pv(made);
    pv.setSize({kPageWidth, kPageHeight});
    pv.setAnchorPoint({0, 0});
    pv.setPosition(-250, 0);
    pv.setTouchEnabled(true);
    host::Widget leftWidget = left_.widget();
    leftWidget.addChild(pv, 100);
    rolesPv_ = host::ui::as<host::ui::PageView>(pv);
    // The picture's template, made here: its own size whatever its file gives, scaled and centred.
    host::WidgetPtr templMade = host::Widget::create(host::WidgetKind::ImageView, "role_img");
    host::Widget templ(templMade);
    templ.setSize({300, 330});
    templ.setScale(0.7);
    templ.setAnchorPoint({0.5, 0.5});
    templ.setPosition(157, 122);
    templ.setVisible(false);
    leftWidget.addChild(templ);
    // The pager clones the hidden template and fills each page from one hero, hence
    // heroes.front(). The page around the picture gets the hero's id as its action tag. A turned
    // page comes back through onPageChanged.
    heroes_ = CellPages<Role>(*this, rolesPv_, CellSource::clone(host::ui::Node(templ)),
                              [](Cell& cell, std::span<const Role> heroes, std::size_t) {
                                  host::ui::as<host::ui::ImageView>(cell.node().widget()).loadTexture(heroes.front().getResource(RESOURCE_TYPE::BIG));
                                  host::Widget(cell.node().widget()).getParent().setActionTag(heroes.front().id);
                              },
                              {.eager = true, .turned = [this](std::size_t) { onPageChanged(); }});
    const std::vector<Role> heroes = role_hub::pageOrder(role_hub::ownedHeroes());
    // Page 0 stays the choice when the requested hero is not among the owned ones.
    std::size_t show = 0;
    for (std::size_t k = 0; k < heroes.size(); ++k)
        if (heroes[k].id == selectRoleId_) {
            show = k;
            break;
        }
    heroes_.setRows(heroes, show);
}

void RoleBuildingScreen::onShow() {
    // Pays a refresh that was put off. It runs before the tutorial step below, so the pointer is
    // chosen on a hub that is up to date.
    if (isDirty_) updateAll(false);
    if (!isFirstShow_) {
        registerUIEvent();
        installArrows();
        isFirstShow_ = true;
    }
    onShowForPlayerGuide();
}

void RoleBuildingScreen::registerUIEvent() {
    using M = UiMan::MSG;
    subscribe(M::FORCE_OPEN_DUPLICATE, [this](const Json&) { close(); });
    subscribe(M::ROLEBUILDING_UPDATEALL, [this](const Json& p) { update(p); });
    subscribe(M::ROLEBUILDING_EXCHANGEROLE, [this](const Json& p) { exchangeRole(p); });
    subscribe(M::ROLEBUILDING_GOBACK, [this](const Json&) { switchFunc(F::EQUIPDETAIL); });
    // The name comes from the message unchecked; switchFunc logs a name that is no tab and leaves
    // the hub as it is.
    subscribe(M::ROLEMAIN_SWITCHFUNC, [this](const Json& p) { switchFunc(textOf(field(p, "func"))); });
    const std::pair<UiMan::Msg, host::ui::Node> pointers[] = {
        {M::PLAYERGUIDE_ROLEMAIN_FIRSTBTN, slots_[1].frame},
        {M::PLAYERGUIDE_ROLEMAIN_SECEQUIPBTN, slots_[3].frame},
        {M::PLAYERGUIDE_ROLEMAIN_BRINGUPBTN, train_},
        {M::PLAYERGUIDE_ROLEMAIN_ADVANCEBTN, advance_},
        {M::PLAYERGUIDE_ROLEMAIN_CLOSEBTN, close_},
        {M::PLAYERGUIDE_ROLEMAIN_STRENGTHENBTN, strength_},
        {M::PLAYERGUIDE_ROLEMAIN_EXCHANGEBTN, exchangeRole_},
    };
    // Each handler takes its own copy of the widget handle, because the array is gone when this
    // method returns.
    for (const auto& [msg, widget] : pointers)
        subscribe(msg, [this, widget = widget](const Json& p) { pointerOn(widget, p); });
    // The ten-times button is the training tab's own.
    subscribe(M::PLAYERGUIDE_ROLEBU_BRINGUPTENBTN, [this](const Json& p) {
        // Looked up when the message arrives, not when it is subscribed: the training tab joins
        // the pool only once it has been opened.
        auto it = funcPanelPool_.find(F::TRAIN);
        host::Widget ten;
        if (it != funcPanelPool_.end()) ten = it->second->panel().widget().getChildByName("ten_train_btn");
        if (ten) pointerOn(host::ui::Node(ten), p);
        else cclog("RoleBuilding: no ten_train_btn to point at");
    });
    subscribe(M::PLAYERGUIDE_GOAL_EQUIPSTR, [this](const Json&) { updateGoalForPlayerGuide(GuideGoal::EquipStr, 1); });
    subscribe(M::PLAYERGUIDE_GOAL_EQUIPWASH, [this](const Json&) { updateGoalForPlayerGuide(GuideGoal::EquipWash, 1); });
    subscribe(M::PLAYERGUIDE_GOAL_GROWTH, [this](const Json& p) { updateGoalForPlayerGuide(GuideGoal::Growth, field(p, "num")); });
    subscribe(M::PLAYERGUIDE_GOAL_ADVANCE, [this](const Json&) { updateGoalForPlayerGuide(GuideGoal::SoldierUpStep, 1); });
    cclog("[RegisterUIEvent in RoleBuilding]");
}

void RoleBuildingScreen::installArrows() {
    const double halfWidth = host::director().getWinSize().width / 2;
    // Tag 1 is the left arrow and tag 2 the right one. Both use one texture, mirrored for the
    // right.
    const auto make = [&](int tag, const char* name) {
        host::WidgetPtr made = host::Widget::create(host::WidgetKind::ImageView, name);
        host::Widget arrow(made);
        arrow.loadTexture(button("arrow_3_normal.png"));
        arrow.setSize({48, 80});
        arrow.setAnchorPoint({0.5, 0.5});
        arrow.setTag(tag);
        arrow.setTouchEnabled(true);
        const double width = arrow.getSize().width;
        // The arrow swings outwards by half its width and back: 48 wide, the left one moves by -24
        // and the right one by 24.
        const double bob = tag == 1 ? -width / 2 : width / 2;
        arrow.setFlipX(tag == 2);
        // Puts the arrow's centre one arrow width inside the window's edge. With a window 960 wide
        // and an arrow 48 wide, the left one stands at -432 from the background's centre and the
        // right one at 432.
        const host::Point at = fromCentre(roleBg_, tag == 1 ? width - halfWidth : halfWidth - width, 0);
        arrow.setPosition(at.x, at.y);
        host::Widget bg = roleBg_.widget();
        bg.addChild(arrow, 9999);
        arrow.runAction(host::actions::RepeatForever(host::actions::Sequence(
            {host::actions::MoveBy(1, {bob, 0}), host::actions::MoveBy(1, {-bob, 0})})));
        arrow.addTouchEventListener(guard<host::Widget, host::TouchEvent>([this, tag](host::Widget w, host::TouchEvent e) {
            if (e == host::TouchEvent::Began) w.setAmbient({0.2, 0.2, 0.2});
            // A cancelled touch gets its normal colour back too, otherwise the arrow would stay
            // dark, but only a touch that ends on it turns the page. The click sounds even when
            // scrollBy finds no page on that side.
            if (e == host::TouchEvent::Ended || e == host::TouchEvent::Canceled) w.setAmbient({});
            if (e != host::TouchEvent::Ended) return;
            scrollBy(tag == 1 ? -1 : 1);
            host::sound().PlayGameSound(host::GameSound::E_CHICK_EFFECT);
        }));
        return host::ui::as<host::ui::ImageView>(arrow);
    };
    leftArrow_ = make(1, "left_arrow_img");
    rightArrow_ = make(2, "right_arrow_img");
}

void RoleBuildingScreen::scrollBy(int pages) {
    const int target = rolesPv_.getCurPageIndex() + pages;
    // The pages do not wrap around: with three pages, going right from index 2 gives 3 and is
    // ignored.
    if (target < 0 || target >= static_cast<int>(heroes_.pages())) return;
    heroes_.showPage(static_cast<std::size_t>(target));
}

void RoleBuildingScreen::release() {
    cclog("[UnregisterUIEvent In RoleBuilding]");
    // Each tab is released while it still exists; clearing the pool then destroys it.
    for (auto& [name, tab] : funcPanelPool_) tab->release();
    funcPanelPool_.clear();
    // The arrows are made by the first onShow, so a hub that was never shown has none, and the
    // test skips those empty handles.
    for (host::ui::Node n : {host::ui::Node(leftArrow_.widget()), host::ui::Node(rightArrow_.widget()),
                             host::ui::Node(rolesPv_.widget())})
        if (n) n.removeAllChildren();
    // An empty pager makes noHeroes() true, so handlers that test it return early from now on.
    heroes_ = CellPages<Role>();
    equipGSTab_.clear();
    selectPageIndex_ = 0;
    selectRoleId_ = 0;
    selectFuncName_.clear();
    selectEquipType_.clear();
    isEquipFuncNow_ = false;
    isFirstShow_ = isDirty_ = false;
}

// ======== the current hero ========

const Role& RoleBuildingScreen::getCurRoleObj() {
    // The live page index decides, so the answer is right even before onPageChanged has run. The
    // reference points into the pager's rows; fetch it again after the rows are replaced. A
    // missing pager, an empty list or an index outside the rows throws.
    const int page = rolesPv_ ? rolesPv_.getCurPageIndex() : 0;
    if (noHeroes() || page < 0 || page >= static_cast<int>(heroes_.rows().size())) throw Error("failed to get rObj ... ");
    return heroes_.rows()[static_cast<std::size_t>(page)];
}

std::int64_t RoleBuildingScreen::getCurEquipId() {
    // 0 means that no slot has been chosen yet. The mode is not looked at, so in hero mode the
    // piece of the slot chosen last is still returned.
    if (selectEquipType_.empty()) return 0;
    return getCurRoleObj().getEquipIdByType(selectEquipType_);
}

bool RoleBuildingScreen::atGrowthCap() {
    const Role& hero = getCurRoleObj();
    return hero.getGrowth() >= hero.getGrouthMax();
}

// ======== refreshes ========

void RoleBuildingScreen::onPageChanged() {
    const int page = rolesPv_.getCurPageIndex();
    // A report for the page already handled is dropped, which saves a full refresh.
    if (page == selectPageIndex_) return;
    selectPageIndex_ = page;
    if (!isEquipFuncNow_) {
        // Training and advancement exclude each other by the hero's growth, so a turn to a hero on
        // the other side of the cap swaps the tab. Turning from a hero at 80 of 80 to one at 50 of
        // 80 asks for training. The swap comes before updateAll so that a newly made tab is
        // refreshed along with the others.
        if (selectFuncName_ == F::ADVANCE && !atGrowthCap()) switchFunc(F::TRAIN);
        else if (selectFuncName_ == F::TRAIN && atGrowthCap()) switchFunc(F::ADVANCE);
    }
    updateAll(false);
}

void RoleBuildingScreen::update(const Json& param) {
    const role_hub::UpdateOrder order = role_hub::readUpdate(param);
    // The mark is stored first because updateAll clears it. An order for an immediate refresh
    // therefore ends with nothing owed, while one that only marks waits for the next onShow.
    isDirty_ = order.dirty;
    if (order.now) updateAll(order.runNumber);
}

void RoleBuildingScreen::updateAll(bool isRunNumber) {
    if (noHeroes()) return;
    // Worn pieces may have changed for any hero, and the weakest wearer depends on all those
    // weighed, so the table is built anew before the slots read it.
    equipGSTab_ = role_hub::makeEquipsGSTab(Role::getRolesWithSort());
    updateLeftRoleInfo(isRunNumber);
    updateAllFuncPanel();
    updateRoleFuncBtnVis();
    updateFuncBtnStatus();
    updateAddBtnLight();
    isDirty_ = false;
    cclog("[--RoleBuilding:updateAll--]");
}

void RoleBuildingScreen::updateLeftRoleInfo(bool isRunNumber) {
    const Role& hero = getCurRoleObj();
    const std::int64_t force = hero.getFightForce();
    // Ends a scaling still under way, so that a second refresh does not run two of them on the
    // label at once.
    fightForce_.stopAllActions();
    if (isRunNumber) {
        // The roll starts from the number the label shows, or from 0 when its text is not a
        // number. With 1200 on the label and a force of 1500 it runs from 1200 to 1500 while the
        // label swells to 1.4 and shrinks back.
        const std::int64_t from = clampedAmount(toNumber(fightForce_.getText()).value_or(0));
        host::Widget label = fightForce_.widget();
        label.runNumber(from, force, 1.0);
        fightForce_.runAction(host::actions::Sequence({host::actions::ScaleTo(0.6, 1.4), host::actions::ScaleTo(0.6, 1.0)}));
    } else {
        fightForce_.setText(numberText(double(force)));
    }
    grouth_.setText(numberText(hero.getGrowth()));
    level_.setText(numberText(double(hero.getLevel())));
    soldierTypeIco_.loadTexture(hero.getSoldierTypeIco());
    RowPtr row = hero.getData();
    std::string name = GameController::formatString(hero.getName(), row ? Json(row->get("Quantity")) : Json());
    // A strengthened hero gets its level behind the name: level 3 adds a red "+3", level 0 adds
    // nothing.
    if (hero.getStrengthLevel() > 0)
        name += GameController::formatString("+" + std::to_string(hero.getStrengthLevel()), "red");
    roleName_.setText(name);
    const double percent = expBarPercent(hero.getExpPercent());
    expBar_.setPercent(percent);
    expPer_.setText(formatText("%.1f%%", {percent}));

    // Made once, on the first call, and kept for later refreshes. It has to exist before the loop
    // below, because updateSlot adds flares to it and removes them.
    if (!batch_) {
        host::WidgetPtr made = host::effects().createParticleBatch("particles/icon_flare/icon_flare.png");
        batch_ = host::Widget(made);
        batch_.setTag(kBatchTag);
        batch_.setPosition(0, 0);
        host::Widget pl = equipPl_.widget();
        pl.addChild(batch_, kBatchTag);
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) updateSlot(i, hero);
}

void RoleBuildingScreen::updateSlot(std::size_t i, const Role& hero) {
    Slot& s = slots_[i];
    // The flare's tag within the batch, 1 for the first slot up to 6 for the last. It tells
    // whether the slot already has a flare.
    const int tag = static_cast<int>(i + 1);
    // Every refresh that finds the point due starts an endless turn, so the former one is stopped
    // first; otherwise they would add up and the light would turn faster each time.
    s.light.stopAllActions();
    const std::int64_t wornId = hero.getEquipIdByType(s.type);
    const std::optional<Equip> worn = wornId > 0 ? Equip::findById(wornId) : std::nullopt;
    if (wornId > 0 && !worn) {
        cclog("RoleBuilding: hero " + std::to_string(hero.id) + " wears " + std::to_string(wornId) + " in " + s.type +
              ", which is not in the store; the slot stays as it was");
        return;
    }
    const std::int64_t bestId = Equip::GetBestEquipIDFromBag(s.type, hero.id);
    const std::optional<Equip> candidate = bestId > 0 ? Equip::findById(bestId) : std::nullopt;
    // An empty slot clears what a former piece or a former hero left behind, the flare included,
    // and shows the add sign only when the bag offers a piece for this hero.
    if (!worn) {
        s.lv.setText("");
        s.photo.setVisible(false);
        s.point.setVisible(false);
        s.light.setVisible(false);
        s.star.setVisible(false);
        s.status.setVisible(true);
        batch_.removeChildByTag(tag);
        s.frame.loadTexture("uires/ui_3rd/common/bg/grid_" + s.type + ".png");
        s.add.setVisible(candidate.has_value());
        if (candidate) s.add.loadTexture("uires/ui_3rd/common/image/add_ico_2.png");
        s.status.loadTexture(candidate ? "uires/ui_3rd/common/image/equip_1.png" : "uires/ui_3rd/common/image/equip_2.png");
        return;
    }
    s.add.setVisible(false);
    s.status.setVisible(false);
    s.photo.setVisible(true);
    s.photo.loadTexture(worn->getResource());
    s.lv.setText("Lv" + std::to_string(worn->getLevel()));
    s.frame.loadTexture(worn->getFrameUrl());
    // Without a candidate the weight stays absent, which is not the same as a weight of 0, and the
    // rule gets no piece to compare with.
    const std::optional<double> candidateWeight =
        candidate ? std::optional<double>(candidate->getCosplayWeight()) : std::nullopt;
    // The key comes from slotKey and not from the bare type, because the table keeps magic and
    // physical weapons apart. If this hero is the weakest wearer at 120 and the bag's piece weighs
    // 150, the point shows; at 110 it does not.
    const bool due = role_hub::redPointDue(equipGSTab_, role_hub::slotKey(s.type, hero), hero.id,
                                           worn->getCosplayWeight(), candidateWeight);
    s.point.setVisible(due);
    s.light.setVisible(due);
    if (due) s.light.runAction(host::actions::RepeatForever(host::actions::RotateBy(0.5, 90)));
    if (worn->getGodID() > 0) {
        // A flare already there is left alone, so a refresh does not restart it or put a second
        // one on top.
        if (!batch_.getChildByTag(tag)) {
            host::WidgetPtr made = host::effects().createParticle("particles/icon_flare/icon_flare.plist");
            host::EffectNode flare{host::Widget(made)};
            flare.setPositionType(host::ParticlePositionType::Relative);
            // Two columns, three rows. Tag 4 gives row 2 and column 2, so x = 47 + 103 = 150 and y
            // = 257 - 104 = 153; tag 5 gives row 3 and column 1, so (47, 49).
            const int row = (tag + 1) / 2, column = tag - 2 * (row - 1);
            host::Widget w = flare.widget();
            w.setTag(tag);
            w.setPosition(47 + 103 * (column - 1), 257 - 104 * (row - 1));
            batch_.addChild(w);
        }
        const std::int64_t stars = worn->getGodStar();
        s.star.setVisible(true);
        // The number appears from two stars on; with one star the label is shown but empty.
        s.star.setText(stars > 1 ? std::to_string(stars) : "");
    } else {
        s.star.setVisible(false);
        batch_.removeChildByTag(tag);
    }
}

void RoleBuildingScreen::updateAllFuncPanel() {
    const std::int64_t rid = getCurRoleObj().id;
    const std::int64_t equipId = getCurEquipId();
    // Hidden tabs are told as well: switchFunc shows a pooled tab without refreshing it, so one
    // left out here would come up with the former hero or piece.
    for (auto& [name, tab] : funcPanelPool_) tab->updateByRoleId(rid, equipId);
}

void RoleBuildingScreen::updateRoleFuncBtnVis() {
    const Role& hero = getCurRoleObj();
    // Ids up to 5 are the lead's, and the lead cannot be swapped out.
    exchangeRole_.setVisible(hero.id > 5);
    bool awakable = false;
    if (hero.getLevel() >= getGlobalIntegerValue("RoleAwakeOpenLevel", 60)) {
        RowPtr row = hero.getData();
        const std::string origin = row ? row->get("OriginId") : "";
        // Reaching the level is not enough: the hero's OriginId also needs a row in the awakening
        // table, otherwise the button stays hidden.
        awakable = GameData::instance().getMapData("roleawake.dat").find(origin) != nullptr;
    }
    awake_.setVisible(awakable);
}

void RoleBuildingScreen::updateFuncBtnStatus() {
    for (const Slot& s : slots_) {
        host::ui::ImageView mask = s.mask;
        // A fade still running is stopped before the opposite one starts, so the two do not pull
        // at the same mask. The opacity tests below skip masks that are already where they should
        // be.
        mask.stopAllActions();
        const bool lit = isEquipFuncNow_ && s.type == selectEquipType_;
        // In equipment mode each slot but the selected one is covered. In hero mode the covers
        // fade from all of them.
        if (isEquipFuncNow_ && !lit) {
            if (mask.getOpacity() < 255) mask.runAction(host::actions::FadeIn(0.2));
        } else if (mask.getOpacity() > 0) {
            mask.runAction(host::actions::FadeOut(0.2));
        }
    }
    const auto press = [](host::ui::Button b, bool pushed, const char* normal, const char* pushedTexture) {
        // The button of the open tab takes no touches, so a tap cannot select it again. In
        // equipment mode none of them counts as pushed and all can be tapped.
        b.setTouchEnabled(!pushed);
        b.loadTextureNormal(button(pushed ? pushedTexture : normal));
    };
    const bool hero = !isEquipFuncNow_;
    press(more_, hero && selectFuncName_ == F::MOREATTR, "green_14_normal.png", "green_14_pushed.png");
    press(exchangeSkill_, hero && selectFuncName_ == F::EXCHANGESKILL, "orange_13_normal.png", "orange_13_pushed.png");
    press(strength_, hero && selectFuncName_ == F::ROLESTRENGTH, "orange_13_normal.png", "orange_13_pushed.png");
    trainIco_.loadTexture(atGrowthCap() ? "uires/ui_3rd/common/font/role_advance.png"
                                        : "uires/ui_3rd/common/font/role_train.png");
    // The button stands for both tabs it can open, so it looks pushed on either.
    press(train_, hero && (selectFuncName_ == F::TRAIN || selectFuncName_ == F::ADVANCE), "orange_13_normal.png",
          "orange_13_pushed.png");
}

void RoleBuildingScreen::updateAddBtnLight() {
    // The glow depends on the open tab as well as on the hero, so both switchFunc and updateAll
    // evaluate it.
    addLight_.setVisible(role_hub::glowVisible(role_hub::glowInputs(getCurRoleObj(), selectFuncName_ == F::ROLESTRENGTH)));
}

void RoleBuildingScreen::exchangeRole(const Json& param) {
    const std::vector<Role> heroes = Role::getRolesWithSort();
    if (heroes.size() != heroes_.rows().size()) {
        // A hero was fielded or dismissed while the hub was open: the pages are made again.
        cclog("RoleBuilding: " + std::to_string(heroes.size()) + " heroes for " + std::to_string(heroes_.rows().size()) +
              " pages; the pager is built again");
        heroes_.setRows(heroes, role_hub::exchangePage(heroes, param));
    } else {
        // With an unchanged count the pages stay and only their heroes are replaced, row by row.
        for (std::size_t k = 0; k < heroes.size(); ++k) heroes_.changeRow(k, heroes[k]);
    }
    if (noHeroes()) return;
    // The page is looked up in the same list that filled the rows, so the index fits the pager.
    heroes_.showPage(role_hub::exchangePage(heroes, param));
    equipGSTab_ = role_hub::makeEquipsGSTab(heroes);
    updateLeftRoleInfo(false);
    auto it = funcPanelPool_.find(selectFuncName_);
    if (it != funcPanelPool_.end()) it->second->updateByRoleId(getCurRoleObj().id, getCurEquipId());
}

// ======== taps ========

void RoleBuildingScreen::onClickSelectEquips(const std::string& eType) {
    if (noHeroes()) return;
    const Role& hero = getCurRoleObj();
    // An empty slot opens the choice of a piece but does not end the tap: the slot is still
    // selected below.
    if (hero.getEquipIdByType(eType) <= 0) {
        requireModule(EquipSelectPanel::kModulePath);
        EquipSelectPanel::show(hero.id, eType);
    }
    // A second tap on the selected slot changes nothing and makes no sound.
    if (isEquipFuncNow_ && selectEquipType_ == eType) return;
    selectEquipType_ = eType;
    // In equipment mode the open tab stays and only moves to the other slot, so someone on the
    // gems tab remains there. Coming from hero mode, the details tab opens. The type is stored
    // beforehand because switchFunc reads the piece through it.
    if (isEquipFuncNow_) {
        updateFuncBtnStatus();
    } else {
        isEquipFuncNow_ = true;
        switchFunc(F::EQUIPDETAIL);
    }
    host::sound().PlayGameSound(host::GameSound::E_CHICK_EFFECT);
    // Hands the newly selected piece to the tabs already in the pool, which switchFunc does not
    // do.
    updateAllFuncPanel();
    cclog("[ selectEquipType = " + eType + " ]");
}

void RoleBuildingScreen::onSuit() {
    if (noHeroes()) return;
    const double open = getGlobalIntegerValue("SuitLevel", 0);
    // With an opening level of 30, a player of level 29 gets the prompt and a player of level 30
    // gets in.
    if (open > double(PlayerCoreData::getPlayerLevel())) {
        GameController::showPrompts(formatText(getLocalString("E_STR_GO_OPEN"), {open}), COLOR_TYPE::RED);
        return;
    }
    requireModule(SuitPanel::kModulePath);
    SuitPanel::show(getCurRoleObj().id, 3);
}

void RoleBuildingScreen::onExchangeRole() {
    if (noHeroes()) return;
    const std::int64_t rid = getCurRoleObj().id;
    // A hired hero cannot be swapped, so the tap ends in a prompt and the list is not opened.
    if (PlayerCoreData::isHire(double(rid))) {
        GameController::showPrompts(getLocalString("E_STR_ROLE_ALREADY_HIRE_DESC"), COLOR_TYPE::RED);
        return;
    }
    openExchangeRoleList(rid, Json(), ExchangeRoleListPanel::EXCHANGE_ROLE);
}

void RoleBuildingScreen::onAwake() {
    if (noHeroes()) return;
    const Role& hero = getCurRoleObj();
    // A hero with a god level above 0 goes to the skill popup, one at 0 to the awakening itself.
    if (hero.getGodLevel() > 0) {
        requireModule(RoleAwakeStudySkillPanel::kModulePath);
        RoleAwakeStudySkillPanel::show(hero.id);
    } else {
        requireModule(RoleAwakePanel::kModulePath);
        RoleAwakePanel::show(hero.id);
    }
}

void RoleBuildingScreen::heroTab(std::string_view funcName) {
    // A refused training switch leaves hero mode set all the same.
    isEquipFuncNow_ = false;
    switchFunc(funcName);
}

// ======== tabs ========

std::unique_ptr<HubTab> RoleBuildingScreen::createTab(std::string_view funcName, std::int64_t rid,
                                                     std::int64_t equipId) {
    // Hero tabs are made from the hero's id alone; the equipment tabs further down need the worn
    // piece too. Each module is required before its tab is made. A new tab name needs an entry
    // here and in isRoleSubFunc, or switchFunc will not open it.
    if (funcName == F::MOREATTR) {
        requireModule(RoleMoreAttrPanel::kModulePath);
        return RoleMoreAttrPanel::create(*this, rid);
    }
    if (funcName == F::EXCHANGESKILL) {
        requireModule(RoleSkillPanel::kModulePath);
        return RoleSkillPanel::create(*this, rid);
    }
    if (funcName == F::TRAIN) {
        requireModule(RoleTrainPanel::kModulePath);
        return RoleTrainPanel::create(*this, rid);
    }
    if (funcName == F::ADVANCE) {
        requireModule(RoleAdvancePanel::kModulePath);
        return RoleAdvancePanel::create(*this, rid);
    }
    if (funcName == F::ROLESTRENGTH) {
        requireModule(RoleStrengthenPanel::kModulePath);
        return RoleStrengthenPanel::create(*this, rid);
    }
    using EquipTab = std::unique_ptr<HubTab> (*)(ScreenBase&, std::int64_t, std::int64_t);
    static constexpr std::pair<std::string_view, std::pair<const char*, EquipTab>> kEquipTabs[] = {
        {F::EQUIPDETAIL, {EquipDetailsPanel::kModulePath, EquipDetailsPanel::create}},
        {F::EQUIPGEMS, {EquipGemsPanel::kModulePath, EquipGemsPanel::create}},
        {F::EQUIPWASH, {EquipWashPanel::kModulePath, EquipWashPanel::create}},
        {F::EQUIPSTRENG, {EquipStrengthPanel::kModulePath, EquipStrengthPanel::create}},
        {F::EQUIPSWALLOW, {EquipGodSwallowPanel::kModulePath, EquipGodSwallowPanel::create}},
        {F::EQUIPINHERIT, {EquipGodInheritPanel::kModulePath, EquipGodInheritPanel::createInHub}},
    };
    for (const auto& [name, tab] : kEquipTabs)
        if (funcName == name) {
            requireModule(tab.first);
            // These makers take the piece first and the hero second, the reverse of createTab's
            // own order. Both are plain integers, so the compiler would not notice a mix-up.
            return tab.second(*this, equipId, rid);
        }
    cclog("RoleBuilding: no tab is made for '" + std::string(funcName) + "'");
    return nullptr;
}

void RoleBuildingScreen::switchFunc(std::string_view funcName) {
    if (noHeroes()) return;
    if (!isRoleSubFunc(funcName)) {
        cclog("RoleBuilding: no tab '" + std::string(funcName) + "'");
        return;
    }
    // Both are read from the page on show now, so a new tab starts with the current hero and
    // piece.
    const std::int64_t equipId = getCurEquipId();
    const std::int64_t rid = getCurRoleObj().id;
    const double level = double(PlayerCoreData::getPlayerLevel());
    if (funcName == F::TRAIN) {
        const double open = getGlobalIntegerValue("FosterOpenLevel", 0);
        // A refusal returns before the pool or the selected name is touched, so the open tab
        // stays. With an opening level of 20, level 19 is refused and level 20 passes.
        if (open > level) {
            GameController::showPrompts(formatText(getLocalString("E_STR_TRAIN_LIMIT"), {open}), COLOR_TYPE::RED);
            return;
        }
    }
    auto it = funcPanelPool_.find(funcName);
    if (it == funcPanelPool_.end()) {
        std::unique_ptr<HubTab> tab = createTab(funcName, rid, equipId);
        if (!tab) return;
        // Moving the pointer into the pool does not move the tab itself, so this reference stays
        // valid for the placing below.
        HubTab& made = *tab;
        it = funcPanelPool_.emplace(std::string(funcName), std::move(tab)).first;
        // These goals are reported only when the tab is made, not each time it is shown again.
        if (funcName == F::TRAIN) updateGoalForPlayerGuide(GuideGoal::Point, widgetId(W::ROLEMAIN_BRINGUP));
        if (funcName == F::ADVANCE) updateGoalForPlayerGuide(GuideGoal::Point, widgetId(W::ROLEMAIN_ADVANCE));
        made.placeIn(roleBg_, fromCentre(roleBg_, RoleBuilding::kTabX, RoleBuilding::kTabY), RoleBuilding::kTabZ);
    }
    // The selected tab is the only one left visible, whatever was open before.
    for (auto& [name, tab] : funcPanelPool_) {
        host::ui::Node panel = tab->panel();
        panel.setVisible(name == funcName);
    }
    // On the opening call funcName is a view of this very member. The copy is finished before the
    // assignment, and funcName must not be read after it.
    selectFuncName_ = std::string(funcName);
    updateFuncBtnStatus();
    updateAddBtnLight();
    // Chooses the pointer again without a new goal, now that selectFuncName_ holds the new tab,
    // whose own widgets are tried first.
    updateGoalForPlayerGuide();
}

bool RoleBuildingScreen::getRedPointVisible() const {
    // Answers from the point as last drawn by updateSlot, without weighing anything again. It is
    // false when no slot matches the selection.
    for (const Slot& s : slots_)
        if (s.type == selectEquipType_) return s.point.isVisible();
    return false;
}

// ======== tutorial ========

void RoleBuildingScreen::onShowForPlayerGuide() {
    PlayerGuideData::updateGoal(GuideGoal::OpenInterface, RoleBuilding::kGuideInterface);
    choosePointer(true);
}

void RoleBuildingScreen::onHideForPlayerGuide() {
    UiMan::sendMessage(UiMan::MSG::PLAYERGUIDE_CLOSE_PANEL);
    PlayerGuideData::updateGoal(GuideGoal::CloseInterface, RoleBuilding::kGuideInterface);
}

void RoleBuildingScreen::updateGoalForPlayerGuide(std::optional<GuideGoal> goal, const Json& value) {
    if (goal) PlayerGuideData::updateGoal(*goal, value);
    // When no widget of the hub fits the tutorial step, a pointer left from an earlier step is
    // closed.
    if (!choosePointer(false)) UiMan::sendMessage(UiMan::MSG::PLAYERGUIDE_CLOSE_PANEL);
}

// True when a pointer was asked for, or the step's actions are not done (nothing to close).
bool RoleBuildingScreen::choosePointer(bool showHook) {
    // The step's actions are run as soon as its condition holds, and the check that follows then
    // sees their result.
    if (PlayerGuideData::checkCondition()) PlayerGuideData::doActions();
    if (!PlayerGuideData::checkActions()) return true;
    std::vector<GuideWidget> ids;
    // The open tab's own widgets are put in front of the hub's, and the first one the step points
    // at wins.
    if (selectFuncName_ == F::TRAIN) ids = {W::ROLEMAIN_BRINGUPTEN};
    else if (selectFuncName_ == F::ADVANCE) ids = {W::ROLEMAIN_DOADVANCE};
    else if (selectFuncName_ == F::EQUIPDETAIL) ids = {W::ROLEMAIN_STRENGTHEN, W::ROLEMAIN_XILIAN};
    else if (selectFuncName_ == F::EQUIPSTRENG) ids = {W::STRENGTHEN_DO, W::STRENGTHEN_CLOSE};
    else if (selectFuncName_ == F::EQUIPWASH) ids = {W::XILIAN_DO, W::XILIAN_CLOSE};
    else if (selectFuncName_ == F::EQUIPGEMS) ids = {W::GEM_FIRST, W::GEM_CLOSE};
    for (GuideWidget id : {W::ROLEMAIN_FIRSTEQUIP, W::ROLEMAIN_SECEQUIP, W::ROLEMAIN_STRENGTHEN, W::ROLEMAIN_XILIAN, W::ROLEMAIN_CLOSE,
                   W::ROLEMAIN_BRINGUP, W::ROLEMAIN_ADVANCE})
        ids.push_back(id);
    // The swap button is tried only when the hub is shown, and last of all.
    if (showHook) ids.push_back(W::ROLEMAIN_EXCHANGE);
    for (GuideWidget id : ids)
        if (PlayerGuideData::stepPointsAt(id)) {
            PlayerGuideData::showPanel(widgetId(id));
            return true;
        }
    // The show hook sends nothing when nothing matches.
    return showHook;
}

void RoleBuildingScreen::pointerOn(const host::ui::Node& widget, const Json& param) const {
    openGuidePointer(widget.widget(), param);
}

}  // namespace

void RoleBuilding::load() { ModuleState<RoleBuilding>::create(); }

void RoleBuilding::show(std::int64_t rid, std::string_view subPanelType) {
    // Without a tab name the hub opens on the attribute tab. The name is copied into a string
    // because the screen keeps it beyond this call.
    RoleBuildingScreen::open(rid, std::string(subPanelType.empty() ? F::MOREATTR : subPanelType));
}

void RoleBuilding::switchFunc(std::string_view funcName) {
    // Does nothing when no hub is open; the request is not kept for a later one.
    if (auto hub = RoleBuildingScreen::current()) hub->switchFunc(funcName);
}

bool RoleBuilding::getRedPointVisible() {
    const auto hub = RoleBuildingScreen::current();
    // False when no hub is open.
    return hub && hub->getRedPointVisible();
}

}  // namespace vestrano
