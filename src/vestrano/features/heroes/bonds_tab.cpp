/*
 * Draws the bonds screen from three pieces of shared state: the fielded heroes, the helper
 * formation and the selected position. redrawAll reads the first two again and then runs the four
 * draw steps, while a tap on another cell changes only the position and repeats the last two. The
 * widgets are bound once in onInit and refilled on each redraw. Two bond lists share one cell
 * template, and drawBonds shows the one that fits the selection. Changes to the helpers come back
 * through a message or through the take-off request, and both end in redrawAll.
 */
#include "vestrano/features/heroes/bonds_tab.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "host/actions.h"
#include "host/effects.h"
#include "host/host.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/role.h"
#include "vestrano/features/heroes/roster_commands.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/features/heroes/bond_texts.h"
#include "vestrano/features/heroes/helper_list.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

// The tag under which mark() hangs the selection effect on a cell, so that a later call can find
// it again and remove it.
constexpr int kSelectTag = 2015;
// One bond to a line, the first at the top of the list.
constexpr CellGrid kBondGrid{1, 0, 125, 0, 335, 3};

// One row of a bond list. The flag and the name are copied into the row because fillBond is static
// and cannot ask the screen what is selected.
struct Bond {
    Fate fate;
    bool helper = false;       // a bond the selected helper activates for another hero
    std::string selectedName;  // the selected hero's name
};

// The widgets of one fielded hero's cell, kept so that a redraw changes them without looking up
// their paths again.
struct FieldedCell {
    host::ui::ImageView cell, photo, point;
    host::ui::RichText name;
    host::ui::Label count;
};
// The widgets of one helper slot. `mark` and `light` are bound as optional, so they must be tested
// before use; the others are used without a test.
struct HelperCell {
    host::ui::ImageView cell, photo, lock, mark, light;
    host::ui::RichText name;
    host::ui::Label openLevel;
};

// The frame picture follows the hero's Quantity: a row with Quantity 4 gives frame_4.png.
std::string frameOf(const RowPtr& row) {
    return "uires/ui_3rd/common/bg/frame_" + (row ? row->get("Quantity") : std::string()) + ".png";
}

class RoleYuanFenScreen : public Screen<RoleYuanFenScreen, RoleYuanFenPanel> {
public:
    static constexpr ScreenDecl kScreen{RoleYuanFenPanel::kScreenName, RoleYuanFenPanel::kLayout, "yuanfen_bg_img",
                                      "yuanfen_bg_img"};

private:
    // Everything the draw steps touch must be bound before the redrawAll at the end, since that
    // call uses the cells, both lists and the two buttons.
    void onInit() override {
        const std::string bg = "yuanfen_bg_img/";
        closeButton(bind<host::ui::Button>(bg + "close_btn"));
        exchange_ = bind<host::ui::Button>(bg + "exchange_btn");
        takeOff_ = bind<host::ui::Button>(bg + "take_off_btn");
        onTap(exchange_, [this] { exchangeHelper(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(takeOff_, [this] { takeOffHelper(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        // Cells are counted from 1, as in the layout's names, while the arrays start at 0: cell 1
        // is item_1_img and lies in fielded_[0].
        for (int i = 1; i <= RoleYuanFenPanel::kFielded; ++i) bindFielded(i);
        lockPl_ = bind<host::ui::Node>(bg + "lock_pl");
        lockLevel_ = bind<host::ui::Label>(bg + "lock_pl/open_lv_tx");
        helperPl_ = bind<host::ui::Node>(bg + "helper_pl");
        for (int n = 1; n <= kHelperSlots; ++n) bindHelper(n);
        const host::ui::Node templ = bind<host::ui::Node>("clone_item_img");
        // Side 0 is the panel for a fielded hero's bonds and side 1 the panel for a helper's;
        // drawBonds picks between them by the same numbers.
        for (int side = 0; side < 2; ++side) {
            const std::string left = bg + "left_" + std::to_string(side + 1) + "_img";
            left_[side] = bind<host::ui::ImageView>(left);
            title_[side] = bind<host::ui::Label>(left + "/role_yuanfen_tx");
            auto view = bind<host::ui::ScrollView>(left + "/yuanfen_sv");
            view.setClippingEnabled(true);
            CellList<Bond>::Options options;
            options.grid = kBondGrid;
            bonds_[side] = CellList<Bond>(*this, view, {CellSource::clone(templ)},
                                          [](Cell& cell, const Bond& bond, std::size_t) { fillBond(cell, bond); }, options);
        }
        // The selection is kept here. As it is a position, a selected slot that has received
        // another helper shows the new helper's bonds after the redraw.
        subscribe(UiMan::MSG::EXCHANGE_HELPER_ROLE, [this](const Json&) { redrawAll(); });
        redrawAll();
    }

    void bindFielded(int i) {
        const std::string cell = "yuanfen_bg_img/online_pl/item_" + std::to_string(i) + "_img";
        FieldedCell& c = fielded_[static_cast<std::size_t>(i - 1)];
        c.cell = bind<host::ui::ImageView>(cell);
        c.name = bind<host::ui::RichText>(cell + "/name_tx");
        c.photo = bind<host::ui::ImageView>(cell + "/photo_img");
        c.point = bind<host::ui::ImageView>(cell + "/point_ico");
        c.count = bind<host::ui::Label>(cell + "/point_ico/active_num_tx");
        onTap(c.cell, [this, i] { select(i); });
    }

    void bindHelper(int n) {
        const std::string cell = "yuanfen_bg_img/helper_pl/item_" + std::to_string(n) + "_img";
        HelperCell& c = helpers_[static_cast<std::size_t>(n - 1)];
        c.cell = bind<host::ui::ImageView>(cell);
        c.name = bind<host::ui::RichText>(cell + "/name_tx");
        c.photo = bind<host::ui::ImageView>(cell + "/photo_img");
        c.lock = bind<host::ui::ImageView>(cell + "/lock_img");
        c.openLevel = bind<host::ui::Label>(cell + "/lock_img/open_lv_tx");
        c.mark = bindOptional<host::ui::ImageView>(cell + "/new_point_ico");
        c.light = bindOptional<host::ui::ImageView>(cell + "/light_ico");
        // Locked slots get the handler too; drawHelpers keeps them from reacting by turning their
        // touch off.
        onTap(c.cell, [this, n] { tapHelper(n); });
    }

    // ---- drawing ----
    void redrawAll() {
        // Both sources are read before any drawing, because the steps below work from heroes_ and
        // team_ and must agree on who stands where.
        heroes_ = Role::getRolesWithSort();
        // The list can be longer than the row of cells. Cutting it to seven keeps the first ones
        // in the sorted order.
        if (heroes_.size() > RoleYuanFenPanel::kFielded) heroes_.resize(RoleYuanFenPanel::kFielded);
        team_ = PlayerCoreData::getHelperTeamData().value_or(Formation{});
        drawFielded();
        drawHelpers();
        drawSelection();
        drawBonds();
    }

    // Cells without a hero are hidden and lose their touch, so select() cannot be reached through
    // them. With five heroes, cells 6 and 7 go.
    void drawFielded() {
        for (std::size_t i = 0; i < fielded_.size(); ++i) {
            FieldedCell& c = fielded_[i];
            const bool shown = i < heroes_.size();
            c.cell.setVisible(shown);
            c.cell.setTouchEnabled(shown);
            if (!shown) continue;
            const Role& hero = heroes_[i];
            c.cell.loadTexture(hero.getFrameUrl());
            const RowPtr row = hero.getData();
            c.name.setText(GameController::formatString(hero.getName(), row ? row->get("Quantity") : ""));
            c.photo.loadTexture(hero.getResource(RESOURCE_TYPE::ICON));
            // Only active bonds are counted. At 0 the whole point icon is hidden, and the number
            // with it, as the label is its child.
            int active = 0;
            for (const Fate& f : Role::getFateData(hero.id)) active += f.active ? 1 : 0;
            c.point.setVisible(active > 0);
            c.count.setText(std::to_string(active));
        }
    }

    // The section opens at the level of slot 1. Below that level only the lock panel and its
    // number are drawn, and the slots are left untouched.
    void drawHelpers() {
        const std::int64_t level = PlayerCoreData::getPlayerLevel();
        const std::int64_t sectionLevel = PlayerCoreData::getFateNumOpenLv(1);
        const bool open = level >= sectionLevel;
        lockPl_.setVisible(!open);
        helperPl_.setVisible(open);
        if (!open) {
            lockLevel_.setText(std::to_string(sectionLevel));
            return;
        }
        // Worked out once for the whole pass, since it goes through the helper candidates. The
        // flag is then used up by the first open empty slot that has both mark widgets, so at most
        // one slot lights up.
        bool markDue = newHelperDue();
        for (int n = 1; n <= kHelperSlots; ++n) {
            HelperCell& c = helpers_[static_cast<std::size_t>(n - 1)];
            // Cleared before the slot's state is known: a slot that was lit may now be filled, and
            // starting the light again would add a second endless rotation to the first.
            stopLight(c);
            // The formation is indexed by the slot number itself, unlike helpers_, which starts at
            // 0: slot 3 is heroes[3] but helpers_[2].
            const std::int64_t rid = team_.heroes[static_cast<std::size_t>(n)];
            // A filled slot is drawn as open whatever the player's level, as the level test comes
            // only after this branch.
            if (rid > 0) {
                const RowPtr row = Role::getDataById(double(rid));
                c.cell.setTouchEnabled(true);
                c.lock.setVisible(false);
                c.name.setVisible(true);
                c.photo.setVisible(true);
                c.cell.loadTexture(frameOf(row));
                c.name.setText(GameController::formatString(row ? row->get("Name") : "", row ? row->get("Quantity") : ""));
                c.photo.loadTexture(Role::getResourceByIdAndResType(rid, RESOURCE_TYPE::ICON));
                continue;
            }
            c.cell.loadTexture("uires/ui_3rd/common/bg/gird_3.png");
            const std::int64_t slotLevel = PlayerCoreData::getFateNumOpenLv(n);
            // A slot that opens at level 30 is locked at 29 and open at 30. The locked one shows
            // the level it needs in place of name and photo.
            if (level < slotLevel) {
                c.cell.setTouchEnabled(false);
                c.lock.setVisible(true);
                c.openLevel.setText(std::to_string(slotLevel));
                c.name.setVisible(false);
                c.photo.setVisible(false);
                continue;
            }
            c.lock.setVisible(false);
            c.name.setVisible(false);
            c.photo.setVisible(true);
            c.photo.loadTexture("uires/ui_3rd/common/image/add_ico_3.png");
            // Touch has to be turned on again, because an earlier redraw may have locked this
            // slot. A tap on it leads to the helper list.
            c.cell.setTouchEnabled(true);
            if (markDue && c.mark && c.light) {
                startLight(c);
                markDue = false;
            }
        }
    }

    static void stopLight(HelperCell& c) {
        if (c.light) {
            c.light.stopAllActions();
            c.light.setVisible(false);
        }
        if (c.mark) c.mark.setVisible(false);
    }
    static void startLight(HelperCell& c) {
        c.mark.setVisible(true);
        c.light.setVisible(true);
        // A quarter turn every half second, so a full turn takes two seconds. It runs until
        // stopLight stops it.
        c.light.runAction(host::actions::RepeatForever(host::actions::RotateBy(0.5, 90)));
    }

    // Goes over every cell and not just the new one, so the mark also leaves the cell selected
    // before. Position 13 marks helper slot 3 and shows the two helper buttons; position 2 hides
    // them.
    void drawSelection() {
        for (int i = 1; i <= RoleYuanFenPanel::kFielded; ++i)
            mark(fielded_[static_cast<std::size_t>(i - 1)].cell, selectIdx_ == i);
        for (int n = 1; n <= kHelperSlots; ++n)
            mark(helpers_[static_cast<std::size_t>(n - 1)].cell, selectIdx_ == RoleYuanFenPanel::kHelperBase + n);
        const bool helperSelected = helperSlot() > 0;
        exchange_.setVisible(helperSelected);
        takeOff_.setVisible(helperSelected);
    }

    // Can be repeated freely: a cell that already carries the effect keeps that one, and a cell
    // without it is left alone when `on` is false.
    static void mark(const host::ui::ImageView& cell, bool on) {
        host::Widget w = cell.widget();
        host::Widget had = w.getChildByTag(kSelectTag);
        if (!on) {
            if (had) w.removeChildByTag(kSelectTag);
            return;
        }
        if (had) return;
        host::WidgetPtr made = host::effects().createUIEffect();
        host::EffectNode effect{host::Widget(made)};
        effect.Show("red_light", 1);
        host::Widget e = effect.widget();
        e.setScale(0.8);
        const host::Size size = cell.getSize();
        // Half the cell's width and height put the effect in the middle of the cell.
        e.setPosition(size.width / 2, size.height / 2);
        w.addChild(e, 3, kSelectTag);
    }

    // The helper slot selected, 0 while a fielded hero is.
    [[nodiscard]] int helperSlot() const {
        // Position 13 gives 13 - 10 = slot 3, while 1 to 7 give 0.
        return selectIdx_ > RoleYuanFenPanel::kHelperBase ? selectIdx_ - RoleYuanFenPanel::kHelperBase : 0;
    }

    // Turns the position into a hero id and fills the matching side. A helper is asked for the
    // bonds it activates for others, a fielded hero for its own.
    void drawBonds() {
        const int slot = helperSlot();
        std::int64_t rid = 0;
        if (slot > 0) rid = team_.heroes[static_cast<std::size_t>(slot)];
        else if (selectIdx_ >= 1 && static_cast<std::size_t>(selectIdx_) <= heroes_.size())
            rid = heroes_[static_cast<std::size_t>(selectIdx_ - 1)].id;
        const int side = slot > 0 ? 1 : 0;
        left_[side].setVisible(true);
        left_[1 - side].setVisible(false);
        // No hero stands at this position, for instance position 1 when nobody is fielded. The
        // list is emptied so that rows of an earlier hero do not stay on show.
        if (rid <= 0) {
            cclog("[chooseRid must be more than 0]");
            bonds_[side].setRows(std::vector<Bond>{});
            return;
        }
        const RowPtr row = Role::getDataById(double(rid));
        const std::string name = row ? row->get("Name") : "";
        title_[side].setText(name + getLocalString(slot > 0 ? "E_STR_ACTIVE_OTHER_YUAN_FEN" : "E_STR_YUAN_FEN"));
        std::vector<Bond> list;
        for (const Fate& f : slot > 0 ? Role::getAsHelpFateData(rid) : Role::getFateData(rid)) list.push_back({f, slot > 0, name});
        bonds_[side].setRows(list);
    }

    // Cells are reused clones, so both states of each widget are written here; setting grey only
    // for inactive bonds would leave it on a cell that later shows an active one.
    static void fillBond(Cell& cell, const Bond& bond) {
        // A helper's bond names the hero it helps; a fielded hero's names the partner's origin.
        const RowPtr partner = Role::getDataById(double(bond.fate.fateRid));
        const std::string partnerName = partner ? partner->get("Name") : "";
        auto frame = cell.bind<host::ui::ImageView>("frame_img");
        auto photo = cell.bind<host::ui::ImageView>("photo_ico");
        auto nameBg = cell.bind<host::ui::ImageView>("name_bg_img");
        frame.loadTexture(frameOf(partner));
        photo.loadTexture(Role::getResourceByIdAndResType(bond.fate.fateRid, RESOURCE_TYPE::ICON));
        // Only the first bonus of a bond is shown. A bond without any falls back to a default
        // FateStat, as front() on an empty list is not allowed.
        const FateStat bonus = bond.fate.stat.empty() ? FateStat{} : bond.fate.stat.front();
        std::string text;
        if (bond.helper) {
            // Names and descriptions are escaped because the finished text is shown as rich text,
            // where their characters could be read as markup.
            text = escapeRichText(partnerName) + " " + escapeRichText(bonus.desc) + getLocalString("E_STR_IMPROVE_DESC") +
                   bondValueText(bonus.value);
        } else {
            text = formatText(getLocalString("E_STR_YUAN_FEN_ATTR_DESC"),
                              {escapeRichText(partnerName), escapeRichText(bond.selectedName) + " " + escapeRichText(bonus.desc)}) +
                   bondValueText(bonus.value);
            // The inactive note is added for a fielded hero's bonds only; a helper's inactive bond
            // is just greyed.
            if (!bond.fate.active) text += "（" + getLocalString("E_STR_INACTIVE") + "）";
        }
        const bool active = bond.fate.active;
        frame.setGrey(!active);
        photo.setGrey(!active);
        nameBg.setGrey(!active);
        cell.bind<host::ui::RichText>("attr_ta").setText(GameController::formatString(text, active ? "white" : "grey"));
        cell.bind<host::ui::RichText>("name_tx")
            .setText(GameController::formatString(partnerName, active ? Json(partner ? partner->get("Quantity") : "") : Json("grey")));
    }

    // ---- acting ----
    void select(int index) {
        // A tap on the cell already selected changes nothing. Otherwise the heroes and helpers
        // stay as read, so only the marks and the bond list are drawn again.
        if (index == selectIdx_) return;
        selectIdx_ = index;
        drawSelection();
        drawBonds();
    }

    // A filled slot is selected as 10 + n, so slot 2 becomes position 12. An empty one cannot be
    // selected and opens the helper list for that slot.
    void tapHelper(int n) {
        if (team_.heroes[static_cast<std::size_t>(n)] > 0) return select(RoleYuanFenPanel::kHelperBase + n);
        openHelperList(n);
    }

    static void openHelperList(int n) {
        requireModule(RoleHelperListPanel::kModulePath);
        RoleHelperListPanel::show(n);
    }

    // Both act on the selected helper slot only; with a fielded hero selected they are hidden.
    void exchangeHelper() const {
        if (const int slot = helperSlot(); slot > 0) openHelperList(slot);
    }

    void takeOffHelper() {
        const int slot = helperSlot();
        if (slot <= 0) return;
        request(MoveHelper(slot), {.redraw = [this](const std::optional<AwardList>& awards) {
                    if (awards) GameController::showAwardsFlowText(*awards);
                    // The slot has just lost its helper, so the selection goes back to the first
                    // fielded hero. This must come before redrawAll, which draws from the
                    // position.
                    selectIdx_ = 1;
                    redrawAll();
                }});
    }

    host::ui::Button exchange_, takeOff_;
    std::array<FieldedCell, RoleYuanFenPanel::kFielded> fielded_;
    std::array<HelperCell, kHelperSlots> helpers_;
    host::ui::Node lockPl_, helperPl_;
    host::ui::Label lockLevel_;
    std::array<host::ui::ImageView, 2> left_;
    std::array<host::ui::Label, 2> title_;
    std::array<CellList<Bond>, 2> bonds_;
    std::vector<Role> heroes_;
    // Slot n is heroes[n]; an id of 0 or less means the slot is empty.
    Formation team_;
    // 1 to 7 or 10 + n, starting at the first fielded hero.
    int selectIdx_ = 1;
};

}  // namespace

// One candidate with an active bond is enough, so the search ends at the first. Without candidates
// the answer is false.
bool newHelperDue() {
    for (const HelperCandidate& c : helperCandidates())
        if (c.active > 0) return true;
    return false;
}

// Creates the module state that show() insists on, so it has to run first.
void RoleYuanFenPanel::load() { ModuleState<RoleYuanFenPanel>::create(); }

void RoleYuanFenPanel::show() {
    ModuleState<RoleYuanFenPanel>::instance();  // raises when the module is not loaded
    RoleYuanFenScreen::open();
}

// The module is required before show(), which raises without it.
void openRoleYuanFenPanel() {
    requireModule(RoleYuanFenPanel::kModulePath);
    RoleYuanFenPanel::show();
}

}  // namespace vestrano
