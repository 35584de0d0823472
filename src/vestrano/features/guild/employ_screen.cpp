/*
 * Draws the mercenary slots, the list a hero is posted from and the help, and sends the post and
 * pull-back requests. All slot data is read from `EmployStore` at the moment of drawing; a screen
 * keeps only widgets and the time last counted. A reply is applied to the store and the screen
 * then redraws from it, while a timer recounts time and gold each second. `EmployPanel::load` must
 * have run before a screen opens, since both the rates and the slots live in module state.
 */
#include "vestrano/runtime/amounts.h"
#include "vestrano/features/guild/employ_screen.h"

#include "vestrano/features/guild/employ_store.h"

#include <array>
#include <string>
#include <vector>

#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/role.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

constexpr const char* kFramePrefix = "uires/ui_3rd/common/bg/frame_";

// What a hero shows on a slot or a card; none for a hero the player does not own.
struct HeroLook {
    std::string icon, frame, typeIcon, name;
    std::int64_t level = 0;
};
// Looks the hero up anew at each call, so level and name are current. The quality text picks the
// frame as well as the name's format: "orange" gives `frame_orange.png` under the prefix.
std::optional<HeroLook> lookOf(std::int64_t rid) {
    const std::optional<Role> hero = Role::findById(rid);
    if (!hero) return std::nullopt;
    const RowPtr row = hero->getData();
    const std::string quality = row ? row->get("Quantity") : "";
    return HeroLook{hero->getResource(RESOURCE_TYPE::ICON), kFramePrefix + quality + ".png", hero->getSoldierTypeIco(),
                    GameController::formatString(hero->getName(), quality), hero->getLevel()};
}

// The widgets of one slot card.
struct SlotView {
    int pos = 0;
    host::ui::ImageView photo, icon, invite, kindIcon;
    host::ui::Label level, hint, gold, time;
    host::ui::Node panel;
    host::ui::RichText name;
    std::int64_t elapsed = 0;  // as last counted, for the pull-back
};

// The list and its cell filler are made once in `onInit`; `build` can then run again and again on
// them. `views_` and the timer belong to the current build.
class EmployScreen : public Screen<EmployScreen, EmployPanel> {
public:
    static constexpr ScreenDecl kScreen{EmployPanel::kScreenName, EmployPanel::kLayout, "employ_bg_img", "employ_img",
                                      ZUQ_SHOW::ZOOM_IN, 0, ZUQ_HIDE::SMART_HIDE};

    // The slots of the module's map drawn anew (after a post or a pull-back).
    void drawSlots() {
        for (SlotView& view : views_) drawSlot(view);
    }

    // A second opening while this one stands: every card is made again from the new slots.
    void rebuild() {
        // `build` overwrites `ticker_` with a new timer; were the old one not stopped first, its
        // id would be lost and it would go on ticking beside the new one.
        stopTicking();
        build();
    }

private:
    void onInit() override {
        onTap(bind<host::ui::Button>("employ_img/help_btn"), [] { EmployPanel::showHelp(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(bind<host::ui::Button>("employ_img/close_btn"), [this] { stopTicking(); close(); },
              BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        list_ = bind<host::ui::ScrollView>("employ_img/card_sv");
        list_.setDirection(host::ScrollDirection::Vertical);
        list_.setClippingEnabled(true);
        auto model = bind<host::ui::ImageView>("employ_img/card_bg_img/card_clone_img");
        // The model only serves to be cloned; `fillSlot` makes each clone visible again.
        model.setVisible(false);
        CellList<int>::Options placed;
        // One column at half the list's width, starting half a step below its height: a list 400
        // high starts at 400 - 65 = 335.
        placed.grid = CellGrid{1, 0, EmployPanel::kSlotStep, list_.getSize().width / 2,
                               list_.getSize().height - EmployPanel::kSlotStep / 2, 3};
        cards_ = CellList<int>(*this, list_, {CellSource::clone(model)},
                               [this](Cell& cell, int pos, std::size_t) { fillSlot(cell, pos); }, placed);
        build();
    }
    // Covers the ways out that do not pass the close button, such as `EmployPanel::close`.
    void onDestroy() override { stopTicking(); }

    void build() {
        // Must come before `setRows`: `fillSlot` looks a slot up in `views_` by number and would
        // otherwise find the views of the former cards.
        views_.clear();
        // The number of cards is settled here, so a change of VIP level shows only after the next
        // build.
        const int count = employ::slotCount(PlayerCoreData::getPlayerVIP());
        std::vector<int> rows;
        for (int pos = 1; pos <= count; ++pos) rows.push_back(pos);
        views_.reserve(rows.size());
        cards_.setRows(rows);  // each slot is drawn as its card is filled
        cards_.jumpToStart();
        ticker_ = every(1, [this](double) { tick(); }, "mercenary time");
    }

    void stopTicking() {
        // An id of 0 means no timer runs, which lets the close button and `onDestroy` both call
        // this.
        if (ticker_ != 0) stopTimer(ticker_);
        ticker_ = 0;
    }

    void fillSlot(Cell& cell, int pos) {
        SlotView view;
        view.pos = pos;
        host::ui::Node(cell.node()).setVisible(true);
        view.photo = cell.bind<host::ui::ImageView>("photo_ico");
        view.icon = cell.bind<host::ui::ImageView>("photo_ico/role_ico");
        view.level = cell.bind<host::ui::Label>("photo_ico/role_ico/lv_tx");
        view.invite = cell.bind<host::ui::ImageView>("photo_ico/push_txt_ico");
        view.hint = cell.bind<host::ui::Label>("info_tx");
        view.panel = cell.bind<host::ui::Node>("role_pl");
        view.kindIcon = cell.bind<host::ui::ImageView>("role_pl/type_bg_ico/type_ico");
        view.name = cell.bind<host::ui::RichText>("role_pl/name_tx");
        view.gold = cell.bind<host::ui::Label>("role_pl/gole_num_tx");
        view.time = cell.bind<host::ui::Label>("role_pl/time_tx");
        view.hint.setText(getLocalString("E_STR_EMPLOY_ADD_INFO"));
        // Set on occupied slots as well; `drawSlot` switches the photo's touch off there, and
        // hides the panel with the pull-back button on empty ones.
        cell.onTap(view.photo, [pos] { EmployPanel::showHeroList(pos); });
        cell.onTap(cell.bind<host::ui::Button>("role_pl/push_btn"), [this, pos] { pullBack(pos); },
                   BUTTON_SOUND_TYPE::CLICK_EFFECT);
        // A card may be filled more than once for the same slot. Its view is then replaced in
        // place, so that `views_` holds one entry a slot and `tick` does not write to former
        // widgets.
        SlotView* kept = find(pos);
        if (kept) *kept = view;
        else views_.push_back(view);
        drawSlot(kept ? *kept : views_.back());
    }

    // Null for a slot whose card has not been filled. The pointer leads into `views_`, so use it
    // at once and do not keep it across a build.
    SlotView* find(int pos) {
        for (SlotView& view : views_)
            if (view.pos == pos) return &view;
        return nullptr;
    }

    // Sets each widget for both cases, because the same card goes from empty to occupied and back
    // without being made again.
    void drawSlot(SlotView& view) {
        const auto held = EmployPanel::slots().find(view.pos);
        const bool occupied = held != EmployPanel::slots().end();
        view.panel.setVisible(occupied);
        view.invite.setVisible(!occupied);
        view.hint.setVisible(!occupied);
        view.photo.setTouchEnabled(!occupied);
        if (!occupied) {
            view.photo.loadTexture(EmployPanel::kEmptyFrame);
            view.icon.setVisible(false);
            // Clears the time of the hero who left, so it cannot count for the next one.
            view.elapsed = 0;
            return;
        }
        const std::optional<HeroLook> look = lookOf(held->second.rid);
        if (!look) cclog("mercenary: slot " + std::to_string(view.pos) + " holds hero " + std::to_string(held->second.rid) +
                         ", who is not the player's; shown without a hero");
        // A hero the player does not own gets the empty frame but keeps the panel, so the slot can
        // still be pulled back.
        view.photo.loadTexture(look ? look->frame : EmployPanel::kEmptyFrame);
        view.icon.setVisible(look.has_value());
        if (look) {
            view.icon.loadTexture(look->icon);
            view.level.setText(std::to_string(look->level));
            view.kindIcon.loadTexture(look->typeIcon);
        }
        view.name.setText(look ? look->name : std::string());
        // Comes after the look, and also sets `view.elapsed`, on which the pull-back's time check
        // rests.
        count(view, true);
    }

    // The slot's time and gold at the server's time now; `first`: the build (a missing rate is
    // logged once there, not at every tick).
    void count(SlotView& view, bool first) {
        const auto held = EmployPanel::slots().find(view.pos);
        // `tick` runs over empty slots too; they have nothing to count.
        if (held == EmployPanel::slots().end()) return;
        const std::optional<Role> hero = Role::findById(held->second.rid);
        // The rate follows the hero's level now, not the one at posting. After a level-up the
        // whole time is shown at the new rate.
        std::optional<double> cost = hero ? EmployPanel::instance().costs.at(hero->getLevel()) : std::nullopt;
        if (hero && !cost && first)
            cclog("mercenary: rolelevel.dat has no RoleEmployCost for level " + std::to_string(hero->getLevel()) + "; gold 0");
        employ::Earnings e = employ::earnings(UserData::getServerTime(), held->second.time, cost.value_or(0));
        if (!cost) e.gold = 0;
        view.elapsed = e.elapsed;
        view.gold.setText(std::to_string(e.gold));
        view.time.setText(formatText(getLocalString("E_STR_EMPLOY_TIME"), {FormatArg(e.hours), FormatArg(e.minutes)}));
    }

    void tick() {
        for (SlotView& view : views_) count(view, false);
    }

    void pullBack(int pos) {
        SlotView* view = find(pos);
        // The slot may have been emptied since the card was drawn, so the store is asked again
        // before sending.
        if (!view || !EmployPanel::slots().contains(pos)) return;
        // `view->elapsed` dates from the last count and can lag the server's time by about a
        // second, so the check may refuse a moment longer than needed. `drawSlots` then reads the
        // map that `MercenaryPullBack::apply` stored.
        request(MercenaryPullBack(pos, view->elapsed), {.redraw = [this](const PullBack& back) {
                                                            GameController::showAwardsFlowText(back.awards, COLOR_TYPE::GREEN);
                                                            drawSlots();
                                                        }});
    }

    host::ui::ScrollView list_;
    CellList<int> cards_;
    std::vector<SlotView> views_;
    host::TimerId ticker_ = 0;
};

// Serves one slot, fixed when it opens. Its rows are made once, so the posted marks are those of
// the store at that moment.
class HeroListScreen : public Screen<HeroListScreen, EmployPanel> {
public:
    static constexpr ScreenDecl kScreen{EmployPanel::kListScreenName, EmployPanel::kListLayout, "select_employ_bg_img",
                                      "select_employ_img", ZUQ_SHOW::ZOOM_IN, 0, ZUQ_HIDE::SMART_HIDE};
    explicit HeroListScreen(int pos) : pos_(pos) {}

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("select_employ_img/close_btn"));
        auto list = bind<host::ui::ScrollView>("select_employ_img/list_sv");
        list.setDirection(host::ScrollDirection::Vertical);
        list.setClippingEnabled(true);
        list.setTouchEnabled(true);
        const host::Size size = list.getSize();
        CellList<employ::HeroChoice>::Options placed;
        // Two cards a row; the last figure is the rows that fit plus one. A height of 390 gives
        // 390 / 130 + 1 = 4, with the first row at 390 - 130 = 260.
        placed.grid = CellGrid{2, EmployPanel::kHeroCellWidth, EmployPanel::kHeroRowHeight, 0,
                               size.height - EmployPanel::kHeroRowHeight,
                               clampedInt(size.height / EmployPanel::kHeroRowHeight) + 1};
        cards_ = CellList<employ::HeroChoice>(*this, list, {CellSource::layout(EmployPanel::kCardLayout)},
                                              [this](Cell& cell, const employ::HeroChoice& hero, std::size_t) { fill(cell, hero); },
                                              placed);
        std::vector<std::int64_t> ids;
        for (const Role& hero : Role::getRolesWithSort()) ids.push_back(hero.id);
        // `heroChoices` keeps the order it is given, so the sort of `getRolesWithSort` is the
        // order on screen.
        cards_.setRows(employ::heroChoices(ids, EmployPanel::slots()));
        cards_.jumpToStart();
    }

    void fill(Cell& cell, const employ::HeroChoice& hero) {
        const std::optional<HeroLook> look = lookOf(hero.rid);
        if (look) {
            cell.bind<host::ui::ImageView>("card_img/photo_ico").loadTexture(look->frame);
            cell.bind<host::ui::ImageView>("card_img/photo_ico/role_ico").loadTexture(look->icon);
            cell.bind<host::ui::Label>("card_img/photo_ico/role_ico/lv_tx").setText(std::to_string(look->level));
            cell.bind<host::ui::RichText>("card_img/name_bg_img/name_tx").setText(look->name);
            cell.bind<host::ui::ImageView>("card_img/type_bg_img/type_img").loadTexture(look->typeIcon);
        }
        auto post = cell.bind<host::ui::Button>("card_img/push_btn");
        // The button and the posted sign exclude each other, so a hero in a slot cannot be posted
        // from here a second time.
        post.setVisible(!hero.posted);
        post.setTouchEnabled(!hero.posted);
        cell.bind<host::ui::ImageView>("card_img/employ_txt_ico").setVisible(hero.posted);
        // `rid` is copied into the handler, as `hero` is only a reference lent for this call.
        cell.onTap(post, [this, rid = hero.rid] { push(rid); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    }

    // A refusal keeps the list open.
    void push(std::int64_t rid) {
        request(MercenaryPushTo(pos_, rid), {.redraw = [this](const EmploySlots&) {
                                                 close();
                                                 // The mercenary screen is looked up once the reply
                                                 // is in, since it may have closed while the request
                                                 // ran.
                                                 if (auto main = EmployScreen::current()) main->drawSlots();
                                             }});
    }

    int pos_;
    CellList<employ::HeroChoice> cards_;
};

class EmployHelpScreen : public Screen<EmployHelpScreen, EmployPanel> {
public:
    static constexpr ScreenDecl kScreen{EmployPanel::kHelpScreenName, EmployPanel::kHelpLayout, "employ_help_bg_img",
                                      "employ_help_img", ZUQ_SHOW::ZOOM_IN, 0, ZUQ_HIDE::SMART_HIDE};

private:
    void onInit() override {
        const std::string main = "employ_help_img/main_bg_img/";
        for (int n = 1; n <= 5; ++n) {
            // The number picks both widget and text: 2 puts `E_STR_EMPLOY_INFO_2` into
            // `info_2_tx`.
            const std::string i = std::to_string(n);
            bind<host::ui::Label>(main + "info_img/info_" + i + "_tx").setText(getLocalString("E_STR_EMPLOY_INFO_" + i));
        }
        closeButton(bind<host::ui::Button>(main + "close_btn"));
        onTap(bind<host::ui::Button>(main + "ok_btn"), [this] { close(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    }
};

}  // namespace

void EmployPanel::load() {
    auto& state = ModuleState<EmployPanel>::create();
    // The rates are read once a load and serve every count until the module is loaded again.
    state.costs = employ::EmployCosts::fromTable();
    EmployStore::load();
}
void EmployPanel::destroy() {
    ModuleState<EmployPanel>::destroy();
    EmployStore::destroy();
}
EmployPanel& EmployPanel::instance() { return ModuleState<EmployPanel>::instance(); }
employ::SlotMap& EmployPanel::slots() { return EmployStore::slots(); }

void EmployPanel::show() {
    // An open screen is rebuilt in place, which keeps a second one with its own timer from being
    // stacked on it.
    if (const auto open = EmployScreen::current()) open->rebuild();
    else EmployScreen::open();
}

void EmployPanel::showHeroList(int pos) { HeroListScreen::open(pos); }
void EmployPanel::showHelp() { EmployHelpScreen::open(); }

void EmployPanel::close() {
    // The two screens that open over the slots go first, the slots' own last.
    HeroListScreen::closeAll();
    EmployHelpScreen::closeAll();
    EmployScreen::closeAll();
}

void openEmployPanel() {
    // Must come first: `MercenaryGet::apply` writes to `EmployStore::slots`, which raises while
    // the module is not loaded.
    requireModule(EmployPanel::kModulePath);
    sendCommand(MercenaryGet(), ModuleState<EmployPanel>::loadRef(), [](const SettledOf<MercenaryGet>& settled) {
        // Once applied, the store holds the reply's slots, and `show` draws from there.
        if (settled.applied()) EmployPanel::show();
    });
}

}  // namespace vestrano
