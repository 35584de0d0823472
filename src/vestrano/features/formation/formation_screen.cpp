/*
 * Shows the player's team and the enemy line-up on one field, lets the player move heroes between
 * slots, and saves the team when he closes the screen or fights. EmBattlePanel::show() turns the
 * caller's text into a battle kind and opens the screen, which works on its own copy of the team,
 * team_. Drags, and changes reported by other lists, alter team_ and the unit widgets together;
 * updateAll() then redraws force, counts, slots and counters. save() sends the team, and after a
 * successful reply the screen closes and, for a fight, the caller's callback runs.
 */
#include "vestrano/features/guild/guild.h"
#include "vestrano/features/heroes/heroes.h"
#include "vestrano/features/formation/formation_screen.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/role.h"
#include "vestrano/state/role_card.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/features/campaign/campaign.h"
#include "vestrano/features/formation/formation.h"
#include "vestrano/ui/screen.h"
#include "vestrano/features/tavern/tavern.h"
#include "host/actions.h"
#include "host/city.h"

namespace vestrano {

namespace {

using namespace embattle;

// What an own unit shows: built from the player's hero, or in the trial from a hired hero's card.
struct UnitDescription {
    // The role.dat key: for hired hero 1003 it is 3, while hireId keeps 1003.
    std::int64_t heroKey = 0;
    int soldierType = 0;
    int soldierLevel = 0;
    std::string name;
    std::string quality;
    std::int64_t hireId = 0;  // 0: the player's own hero
};

enum class DragState { Idle, Moving };

// The tutorial's pointer targets of this screen, in the order its show hook asks for them.
constexpr GuideWidget kGuideTargets[] = {GuideWidget::EMBATTLE_ONEKEY, GuideWidget::EMBATTLE_CLOSE,
                                         GuideWidget::EMBATTLE_FIGHT, GuideWidget::EMBATTLE_FOURPOS};
// The enemy name on a unit's background (the headless unit is 120 by 120).
constexpr double kUnitNameX = 60;
constexpr double kUnitNameTop = 116;
constexpr double kUnitNameWidth = 112;
// The unit layer takes touches before the menus do.
constexpr int kMenuPriority = -128;


// One of two count strips. The second is bound without a level label, so level is to be set on the
// first only.
struct Notice {
    host::ui::ImageView bg;
    host::ui::Label cur, total, level;
};
struct CounterRow {
    host::ui::ImageView bg, both, left, right;
};
// Ties an own unit to the label of its order number. Enemy units have no entry.
struct UnitInfo {
    host::ui::Legion unit;
    host::ui::Label number;
};

// Between changes, a unit's slot index names the slot of team_ that holds its hero. unitOn()
// depends on this, so code that moves an id in team_ must also move the unit's index, as drop()
// and adjustLegion() do.
class EmBattleScreen : public Screen<EmBattleScreen, EmBattlePanel> {
public:
    static constexpr ScreenDecl kScreen{EmBattlePanel::kScreenName, EmBattlePanel::kLayout, "", "",
                                        ZUQ_SHOW::SMART, 0, ZUQ_HIDE::HIDE_NORMAL};
    EmBattleScreen(std::int64_t battleId, FromType from, std::function<void()> callBack, Json args)
        : battleId_(battleId), from_(from), callBack_(std::move(callBack)), args_(std::move(args)) {}

    // While off, units cannot be dragged. Slot taps and the second button turn the layer off
    // before they open another screen; onShow() turns it on again, and
    // EmBattlePanel::setLayerStatus() can do so from outside.
    void setLayerStatus(bool on) { layer_.setLayerTouchEnabled(on); }
    // A hero list or the trial's hire list changed the formation: follow it.
    void followStored() {
        // The trial's own team data can hold hired heroes. The main formation is stored without
        // them, so following it in the trial would drop them from the field.
        adjustLegion(from_ == FromType::ShiLian ? PlayerCoreData::getShiLianTeamData().heroes : storedTeam());
    }

private:
    // ---- building ----
    void onInit() override {
        // The order matters: slot positions come from the bound and placed panel, units need the
        // layer as their parent, putDownEnemy() counts team_ for the tutorial goal, and
        // updateAll() compares both sides.
        bindWidgets();
        place();
        for (auto& plus : plus_) {
            plus.setVisible(false);
            plus.runAction(fadeCycle(2.5, 0, 255));
        }
        makeLayer();
        putDownLegion();
        putDownEnemy();
        updateAll();
        guideTargets();
        subscribe(UiMan::MSG::EMBATTLE_ADD_ROLE, [this](const Json&) { followStored(); });
        cclog("[EmBattlePanel onInit]");
    }

    void bindWidgets() {
        background_ = bind<host::ui::ImageView>("embattle_bg_img");
        info_ = bind<host::ui::Node>("info_pl");
        ownForce_ = bind<host::ui::Label>("info_pl/left_fight_force_tx");
        enemyForce_ = bind<host::ui::Label>("info_pl/right_fight_force_tx");
        legionPanel_ = bind<host::ui::Node>("legion_pl");
        for (int i = 0; i < kSlots; ++i) {
            const std::string n = std::to_string(i);
            ownSlots_[i] = bind<host::ui::ImageView>("legion_pl/item_left_" + n + "_ico");
            plus_[i] = bind<host::ui::ImageView>("legion_pl/add_left_" + n + "_icon");
            enemySlots_[i] = bind<host::ui::ImageView>("legion_pl/item_right_" + n + "_ico");
        }
        dropArea_ = bind<host::ui::ImageView>("legion_pl/alpha_rect_bg");
        for (int r = 0; r < 3; ++r) {
            const std::string base = "legion_pl/restrain_" + std::to_string(r + 1) + "_bg";
            rows_[r] = {bind<host::ui::ImageView>(base), bind<host::ui::ImageView>(base + "/arrow_img"),
                        bind<host::ui::ImageView>(base + "/arrow_left_img"),
                        bind<host::ui::ImageView>(base + "/arrow_right_img")};
        }
        notice_ = bind<host::ui::Node>("notice_pl");
        notice1_ = {bind<host::ui::ImageView>("notice_pl/notice_1_tx_bg"),
                    bind<host::ui::Label>("notice_pl/notice_1_tx_bg/cur_num_ta"),
                    bind<host::ui::Label>("notice_pl/notice_1_tx_bg/total_num_ta"),
                    bind<host::ui::Label>("notice_pl/notice_1_tx_bg/level_ta")};
        notice2_ = {bind<host::ui::ImageView>("notice_pl/notice_2_tx_bg"),
                    bind<host::ui::Label>("notice_pl/notice_2_tx_bg/cur_num_ta"),
                    bind<host::ui::Label>("notice_pl/notice_2_tx_bg/total_num_ta"), {}};
        close_ = bind<host::ui::Button>("close_btn");
        second_ = bind<host::ui::Button>("go_tavern_btn");
        fight_ = bind<host::ui::Button>("fight_btn");
        bind<host::ui::ImageView>("go_tavern_btn/go_tavern_tx_ico")
            .loadTexture(from_ == FromType::ShiLian ? EmBattlePanel::kTrialCaption : EmBattlePanel::kTavernCaption);
        onTap(close_, [this] { save(true); }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        onTap(second_, [this] { openSecond(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(fight_, [this] { doFight(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        for (int slot = 0; slot < kSlots; ++slot) onTap(ownSlots_[slot], [this, slot] { onClickLegionSite(slot); });
    }

    // Placement for the window: the background centred, the strip on top, the slot panel under
    // it, the buttons at the bottom either side of the centre.
    void place() {
        const host::Size win = host::director().getWinSize();
        const host::Size bg = background_.getSize();
        background_.setPosition((win.width - bg.width) / 2, (win.height - bg.height) / 2);
        const host::Size strip = info_.getSize();
        info_.setPosition((win.width - strip.width) / 2, win.height - strip.height);
        legionPanel_.setPosition((win.width - legionPanel_.getSize().width) / 2, (win.height - bg.height) / 2 + 119);
        notice_.setPosition(info_.getPosition().x, 25);
        close_.setPosition(win.width - close_.getSize().width / 2, win.height - close_.getSize().height / 2);
        // Each button stands half its width plus 200 from the centre: in a window 1000 wide,
        // buttons 100 wide get x 250 and 750.
        second_.setPosition((win.width - second_.getSize().width) / 2 - 200, 50);
        fight_.setPosition((win.width + fight_.getSize().width) / 2 + 200, 50);
    }

    void onShow() override {
        setLayerStatus(true);
        cclog("[EmBattlePanel onShow]");
    }
    void onHide() override { cclog("[EmBattlePanel onHide]"); }

    // ---- own units ----
    std::optional<UnitDescription> describe(std::int64_t id) const {
        // Only the trial reads a value above 1000 as a hired hero. His name and troop type come
        // from his card, his soldier level from args_ under the full value: 1003 uses card 3 and
        // the key "1003".
        if (from_ == FromType::ShiLian && isHired(id)) {
            const std::optional<RoleCard> card = RoleCard::findById(heroKeyOf(id));
            if (!card) return std::nullopt;
            const Json hire = field(args_, std::to_string(id));
            const RowPtr row = card->getData();
            return UnitDescription{heroKeyOf(id), row ? static_cast<int>(row->whole("Soldier").value_or(0)) : 0,
                                   static_cast<int>(intField(hire, "soldier_level", 0)), card->getName(),
                                   row ? row->get("Quantity") : "", id};
        }
        const std::optional<Role> role = Role::findById(id);
        if (!role) return std::nullopt;
        const Soldier soldier = role->getSoldier();
        const RowPtr row = role->getData();
        return UnitDescription{id, static_cast<int>(soldier.stype), static_cast<int>(soldier.level), role->getName(),
                               row ? row->get("Quantity") : "", 0};
    }

    void putDownLegion() {
        team_ = storedTeam();
        units_.clear();
        for (int slot = 0; slot < kSlots; ++slot)
            if (const auto d = describe(team_[slot])) addUnit(*d, slot);
    }

    host::ui::Legion addUnit(const UnitDescription& d, int slot) {
        host::ui::Legion unit = createLegion(d, slot);
        place(unit, slotPosition(slot));
        units_.push_back(unit);
        return unit;
    }

    // ---- the enemy ----
    void putDownEnemy() {
        // Without a line-up enemy_ stays all zero, so the counter rows are hidden, and the force
        // label keeps its layout text.
        enemy_ = Slots{};
        const std::optional<EnemyLineUp> lineUp = enemyLineUp(from_, battleId_, args_);
        if (!lineUp) return;
        enemy_ = lineUp->monsters;
        std::int64_t force = 0;
        for (int slot = 0; slot < kSlots; ++slot)
            if (const RowPtr monster = monsterRow(enemy_[slot])) force += addEnemyUnit(*monster, slot);
        // The trial shows the battle row's own force in place of the monsters' sum. A total of 0,
        // as when that row has none, appears as question marks.
        if (from_ == FromType::ShiLian) force = lineUp->rowFightForce.value_or(0);
        enemyForce_.setText(force > 0 ? std::to_string(force) : "?????");
        PlayerGuideData::updateGoal(GuideGoal::HeroInTroop, Json(assignedCount(team_)));
        constexpr GuideWidget kClose[] = {GuideWidget::EMBATTLE_CLOSE};
        PlayerGuideData::runCheckSequence(kClose);
    }

    // ---- fight and save ----
    void doFight() {
        // Only the campaign has checks first: short boss food stops the fight with a notice, and
        // the bag check is handed the save to run. Other kinds save at once.
        if (from_ == FromType::Duplicate) {
            if (duplicate::bossFoodShort(battleId_)) return duplicate::showFoodShort();
            return duplicate::withBagChecked(guard([this] { save(false); }));
        }
        save(false);
    }

    // `quit`: the close button (a success prompt, no fight); else Fight (the callback).
    void save(bool quit) {
        const bool trial = from_ == FromType::ShiLian;
        // In the trial {3, 1002, 0, ...} is sent whole but stored as {3, 0, 0, ...}. Outside it
        // the reduced team is both sent and stored.
        const Slots stored = withoutHired(team_);
        // An unchanged team needs no request: Fight runs the callback at once, and the close
        // button closes without the success prompt. The trial skips this test, because the stored
        // formation tells nothing about hired heroes.
        if (!trial && sameAsStored(stored)) {
            if (!quit && callBack_) callBack_();
            return close();
        }
        // Fight or close pressed again while the save is out sends nothing (the in-flight key);
        // a failed reply (logged by the reply reader) frees both again and leaves the screen
        // as it is, so the fight callback runs once.
        request(SaveTeam(trial ? team_ : stored, stored, trial), {.redraw = [this, quit](const NoResult&) { saved(quit); }});
    }

    void saved(bool quit) {
        // Copied first, so that it can run after close() without reading a member of the closed
        // screen.
        auto callBack = callBack_;
        if (quit) GameController::showPrompts(getLocalString("E_STR_EMBATTLE_SUCCESS"), COLOR_TYPE::GREEN);
        close();
        host::city().UpdateMainCity();
        if (!quit && callBack) callBack();
    }

    // ---- the unit layer and dragging ----
    void makeLayer() {
        host::WidgetPtr made = host::Widget::create(host::WidgetKind::TouchLayer, "legion_layer");
        root().addChild(host::ui::Node(host::Widget(made)), 99);
        layer_ = host::ui::as<host::ui::TouchLayer>(host::Widget(made));
        layer_.setPosition(0, 0);
        layer_.setCascadeOpacityEnabled(true);
        layer_.setCascadeColorEnabled(true);
        onLayerTouch(layer_, [this](host::TouchEvent event, host::Point p) { return touch(event, p); }, kMenuPriority);
    }

    // Began tells whether a visible own unit was hit. If none was, drag_ stays Idle and the later
    // events change nothing.
    bool touch(host::TouchEvent event, host::Point p) {
        switch (event) {
            case host::TouchEvent::Began: return touchBegan(p);
            case host::TouchEvent::Moved: touchMoved(p); return true;
            case host::TouchEvent::Ended: touchEnded(); return true;
            case host::TouchEvent::Canceled: cancelDrag(); return true;
        }
        return false;
    }

    bool touchBegan(host::Point p) {
        // Enemy units are not in units_, so they cannot be picked up. Where units overlap, the one
        // made first wins.
        for (host::ui::Legion& unit : units_) {
            if (!unit.isVisible()) continue;
            // The background rectangle is relative to the unit, so it is shifted by the unit's
            // position before the finger is tested against it.
            host::Rect r = unit.getBgRect();
            r.x += unit.getPosition().x;
            r.y += unit.getPosition().y;
            if (!contains(r, p)) continue;
            // A unit still flying to its slot is stopped here, or the flight would go on moving it
            // under the finger.
            unit.stopAllActions();
            unit.setZOrder(kDraggedZOrder);
            dragStart_ = unit.getPosition();
            touchStart_ = p;
            dragged_ = unit;
            drag_ = DragState::Moving;
            return true;
        }
        return false;
    }

    void touchMoved(host::Point p) {
        if (drag_ != DragState::Moving) return;
        // The unit keeps its distance from the finger: picked up at 300, 200 with the finger at
        // 310, 190, a move to 350, 260 puts it at 340, 270.
        dragged_.setPosition(dragStart_.x + p.x - touchStart_.x, dragStart_.y + p.y - touchStart_.y);
    }

    void touchEnded() {
        if (drag_ != DragState::Moving) return;
        // The unit's own position decides the drop, not the finger's. Outside the drop area it
        // returns to its slot and team_ stays as it was.
        const host::Point p = dragged_.getPosition();
        const int from = dragged_.getSlotIndex();
        if (contains(dropRect(), p)) drop(dragged_, from, nearestSlot(p, ownSlotPositions()));
        else flyToSite(dragged_, from);
        // Tested after the drop, since the drop may just have filled the slot the tutorial step
        // points at.
        if (PlayerGuideData::checkCondition() && guideSlotFilled())
            UiMan::sendMessage(UiMan::MSG::PLAYERGUIDE_CLOSE_PANEL, Json());
        endDrag();
    }

    // A cancelled touch puts the unit back where it came from.
    void cancelDrag() {
        if (drag_ != DragState::Moving) return;
        // The drag itself changes neither team_ nor the slot index, so flying back is enough.
        flyToSite(dragged_, dragged_.getSlotIndex());
        endDrag();
    }

    void endDrag() {
        drag_ = DragState::Idle;
        dragged_ = {};
    }

    // Dropped on another hero, the two change places: from 2 to 5, the unit on 5 gets index 2 and
    // the ids swap. On an empty slot the swap moves the 0 to the old slot. The other unit must be
    // looked up before this one takes its new index, or unitOn() could find the dragged unit
    // instead.
    void drop(host::ui::Legion unit, int from, int to) {
        if (to != from) {
            if (host::ui::Legion other = unitOn(to)) {
                other.setSlotIndex(from);
                flyToSite(other, from);
            }
            std::swap(team_[to], team_[from]);
        }
        unit.setSlotIndex(to);
        flyToSite(unit, to);
        updateAll();
    }

    void flyToSite(host::ui::Legion unit, int slot) {
        using namespace host::actions;
        // The redraw on landing gives the unit the drawing order of its slot again. A cancelled or
        // missed drag relies on it, as no other redraw follows there.
        unit.runAction(Sequence({MoveTo(0.1, slotPosition(slot)), CallFunc(guard([this] { updateAll(); }))}));
    }

    // ---- following a formation another screen changed ----
    // Every filled slot whose hero or card exists keeps (or flies in, or gets) exactly one
    // unit; every other unit goes, so none is left behind on a slot the team no longer names.
    void adjustLegion(const Slots& team) {
        // With units for hero 3 on slot 0 and hero 1 on slot 1, the team {1, 0, 5, ...} flies 1 to
        // slot 0, makes a unit for 5 on slot 2 and removes the unit of 3.
        std::vector<host::ui::Legion> kept;
        for (int slot = 0; slot < kSlots; ++slot) {
            const std::optional<UnitDescription> d = describe(team[slot]);
            if (!d) continue;
            host::ui::Legion unit = unitOf(d->heroKey, d->hireId);
            if (!unit) {
                unit = addUnit(*d, slot);
            } else if (unit.getSlotIndex() != slot) {
                unit.setSlotIndex(slot);
                flyToSite(unit, slot);
            }
            kept.push_back(unit);
        }
        // Removal waits until the whole team has been walked. Until then two units may share a
        // slot index, which is why the loop seeks units by hero and not by slot.
        removeUnitsBut(kept);
        team_ = team;
        updateAll();
    }

    void removeUnitsBut(const std::vector<host::ui::Legion>& kept) {
        const auto gone = [&kept](const host::ui::Legion& unit) {
            return std::find(kept.begin(), kept.end(), unit) == kept.end();
        };
        std::erase_if(infos_, [&gone](const UnitInfo& info) { return gone(info.unit); });
        // The predicate also takes the unit off the layer, which works because erase_if calls it
        // once for each element.
        std::erase_if(units_, [&gone](host::ui::Legion& unit) {
            if (!gone(unit)) return false;
            unit.removeFromParent();
            return true;
        });
    }

    host::ui::Legion unitOn(int slot) const {
        for (const host::ui::Legion& unit : units_)
            if (unit.getSlotIndex() == slot) return unit;
        return {};
    }
    // Both parts are needed: own hero 3 and hired hero 1003 share the key 3 and differ in the hire
    // id, 0 against 1003.
    host::ui::Legion unitOf(std::int64_t heroKey, std::int64_t hireId) const {
        for (const host::ui::Legion& unit : units_)
            if (unit.GetRoleId() == heroKey && unit.getEmployId() == hireId) return unit;
        return {};
    }

    // ---- displays ----
    void updateAll() {
        updateInfoPanel();
        updateNoticePanel();
        updateLegionPanel();
        updateSoldierRelationShip();
    }

    void updateInfoPanel() {
        std::int64_t force = 0;
        for (const std::int64_t id : team_)
            if (const auto role = Role::findById(id)) force += role->getFightForce();
        ownForce_.setText(std::to_string(force));
    }

    void updateNoticePanel() {
        const int cur = assignedCount(team_);
        // The trial allows two heroes more than the level does: a level maximum of 5 gives 7,
        // which already switches to the second strip.
        const int max = maxAssigned(PlayerCoreData::getPlayerLevel()) + (from_ == FromType::ShiLian ? 2 : 0);
        const bool wide = max >= 7;
        notice1_.bg.setVisible(!wide);
        notice2_.bg.setVisible(wide);
        Notice& shown = wide ? notice2_ : notice1_;
        shown.cur.setText(std::to_string(cur));
        shown.total.setText(std::to_string(max));
        if (!wide) shown.level.setText(std::to_string(nextLevelAbove(max)));
    }

    void updateLegionPanel() {
        const bool full = assignedCount(team_) >= maxAssigned(PlayerCoreData::getPlayerLevel());
        // Counts only filled slots that have a unit, so the order numbers have no gaps: slots 0, 1
        // and 4 filled give n 0, 1 and 2.
        int n = 0;
        for (int slot = 0; slot < kSlots; ++slot) {
            const bool filled = team_[slot] > 0;
            ownSlots_[slot].setTouchEnabled(filled || !full);
            plus_[slot].setVisible(!filled && !full);
            if (!filled) continue;
            if (host::ui::Legion unit = unitOn(slot)) {
                unit.setZOrder(zOrderOfSlot(slot));
                infoOf(unit).number.setText(getLocalString(orderNameKey(n)));
                ++n;
            }
        }
    }

    void updateSoldierRelationShip() {
        // A row runs through slots r, r + 3 and r + 6. With 1003 on slot 1 and 5 on slot 4, row 1
        // first asks for the troop type of role 3.
        const auto own = rowLeaderTypes(team_, [](std::int64_t id) {
            const RowPtr row = Role::getDataById(static_cast<double>(heroKeyOf(id)));
            return row ? static_cast<int>(row->whole("Soldier").value_or(0)) : 0;
        });
        const auto enemy = rowLeaderTypes(enemy_, [](std::int64_t id) {
            const RowPtr row = monsterRow(id);
            return row ? static_cast<int>(row->whole("Soldier").value_or(0)) : 0;
        });
        for (int r = 0; r < 3; ++r) showCounter(rows_[r], own[r], enemy[r]);
    }

    void showCounter(CounterRow& row, int own, int enemy) {
        // Type 0 stands for a row without a leader or a leader without data. That is an ordinary
        // case and is hidden without the log line used below for unknown types.
        if (own <= 0 || enemy <= 0) return row.bg.setVisible(false);
        const std::optional<Counter> counter = counterOf(own, enemy);
        if (!counter) {
            cclog("error : ourType or tarType is undefined !!! ");
            return row.bg.setVisible(false);
        }
        row.bg.setVisible(true);
        // Stays null for Counter::None: the background then shows without an arrow.
        host::ui::ImageView* shown = nullptr;
        if (*counter == Counter::Mutual) shown = &row.both;
        if (*counter == Counter::Own) shown = &row.right;
        if (*counter == Counter::Enemy) shown = &row.left;
        for (host::ui::ImageView* arrow : {&row.both, &row.left, &row.right}) {
            // updateAll() runs after each drop and landing, so an endless fade left running would
            // pile up with the new one.
            arrow->stopAllActions();
            arrow->setVisible(arrow == shown);
        }
        if (shown) shown->runAction(fadeCycle(1.5, 100, 255));
    }

    // ---- slot taps ----
    void onClickLegionSite(int slot) {
        cclog("site index = " + std::to_string(slot));
        if (team_[slot] > 0) return;
        // The layer takes touches ahead of the menus, so if left on it could catch touches meant
        // for the list.
        setLayerStatus(false);
        // The list edits a copy: a refused pick leaves this screen as it is, a taken one comes
        // back through EMBATTLE_ADD_ROLE.
        openExchangeRoleList(0, Json{{"team", formationRecord(team_)}, {"selectPos", slot}}, ExchangeRoleListPanel::EMBATTLE_ADD_ROLE);
    }

    // ---- units and geometry ----
    host::ui::Legion createLegion(const UnitDescription& d, int slot) {
        host::WidgetPtr made = host::Widget::createLegion(true);
        host::Widget(made).setName(d.hireId ? "hired_" + std::to_string(d.hireId) : "legion_" + std::to_string(d.heroKey));
        host::ui::Legion unit = host::ui::as<host::ui::Legion>(host::Widget(made));
        layer_.addChild(unit, zOrderOfSlot(slot));  // the layer owns it from here
        // This key and the hire id below are the pair unitOf() searches by.
        unit.updateRoleId(d.heroKey);
        unit.setEmployId(d.hireId);
        unit.SetSoliderType(d.soldierType);
        unit.InitSoldiers(d.soldierLevel, false);
        unit.SetGodType(0);
        unit.setSlotIndex(slot);
        unit.setScale(0.8);
        host::WidgetPtr infoMade = host::windows().createWidgetByName(EmBattlePanel::kInfoLayout);
        host::ui::Node info{host::Widget(infoMade)};
        info.setAnchorPoint({0, 1});
        info.setPosition(-105, 0);
        unit.GetLegionBG().addChild(info, 1000);
        bind<host::ui::RichText>(info, "name_tx").setText(GameController::formatString(d.name, d.quality));
        infos_.push_back({unit, bind<host::ui::Label>(info, "num_tx")});
        return unit;
    }

    // Returns the monster's fight force for the caller's sum. The unit goes on the layer but not
    // into units_: enemy slots use the same indexes 0 to 8, and unitOn() would otherwise mix up
    // the two sides.
    std::int64_t addEnemyUnit(const Row& monster, int slot) {
        host::WidgetPtr made = host::Widget::createLegion(true);
        host::Widget(made).setName("enemy_" + std::to_string(slot));
        host::ui::Legion unit = host::ui::as<host::ui::Legion>(host::Widget(made));
        layer_.addChild(unit, zOrderOfSlot(slot));
        const int god = static_cast<int>(monster.whole("God").value_or(0));
        unit.updateRoleId(monster.whole("Id").value_or(0));
        unit.SetSoliderType(static_cast<int>(monster.whole("Soldier").value_or(0)));
        unit.SetGodType(god);
        unit.InitSoldiers(static_cast<int>(monster.whole("SoldierLevel").value_or(0)), true);
        unit.setSlotIndex(slot);
        unit.setScale(god > 0 ? 1 : 0.8);
        place(unit, enemySlotPosition(slot));
        host::WidgetPtr nameMade = host::Widget::create(host::WidgetKind::Label, "enemy_name");
        host::ui::Label name = host::ui::as<host::ui::Label>(host::Widget(nameMade));
        unit.GetLegionBG().addChild(name, 1000);
        name.setFontName("./font/main.ttf");
        name.setFontSize(18);
        // Centred across the top of the unit, wrapping at its width: a narrower area would
        // stack the letters of a name one per line.
        name.setAnchorPoint({0.5, 1});
        name.setPosition(kUnitNameX, kUnitNameTop);
        name.setTextAreaSize({kUnitNameWidth, 0});
        name.setTextHorizontalAlignment(host::HAlign::Center);
        name.setColor(GameController::getCCColor(monster.get("Quality")));
        name.setText(monster.get("Name"));
        return monster.whole("FightForce").value_or(0);
    }

    // Null for an empty slot, without a look into the table, so callers must test the result.
    static RowPtr monsterRow(std::int64_t id) {
        return id > 0 ? GameData::instance().findRow("monsters.dat", std::to_string(id)) : nullptr;
    }

    // Slots are placed inside the panel but units on the layer at 0, 0, so the panel's position is
    // added: panel 100, 150 and slot 40, 60 give 140, 210. The result is right only once place()
    // has set the panel.
    host::Point slotPosition(int slot) const { return plus(legionPanel_.getPosition(), ownSlots_[slot].getPosition()); }
    host::Point enemySlotPosition(int slot) const {
        return plus(legionPanel_.getPosition(), enemySlots_[slot].getPosition());
    }
    std::array<host::Point, kSlots> ownSlotPositions() const {
        std::array<host::Point, kSlots> out{};
        for (int slot = 0; slot < kSlots; ++slot) out[slot] = slotPosition(slot);
        return out;
    }
    host::Rect dropRect() const {
        const host::Point corner = plus(legionPanel_.getPosition(), dropArea_.getPosition());
        return {corner.x, corner.y, dropArea_.getSize().width, dropArea_.getSize().height};
    }
    static void place(host::ui::Node node, host::Point p) { node.setPosition(p.x, p.y); }
    static host::Point plus(host::Point a, host::Point b) { return {a.x + b.x, a.y + b.y}; }
    static bool contains(const host::Rect& r, host::Point p) {
        return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
    }
    static host::ActionPtr fadeCycle(double seconds, int low, int high) {
        using namespace host::actions;
        // Never ends by itself, so a widget that gets a second cycle must have its actions stopped
        // first. One round takes twice the seconds given: 2.5 makes 5.
        return RepeatForever(Sequence({FadeTo(seconds, low), FadeTo(seconds, high)}));
    }

    // ---- tutorial ----
    // A guided screen, except that a step pointing at a slot already filled shows nothing.
    // The guide's "fourth" and "fifth" places are its own names for the slots its steps ask
    // the player to fill, in that order: the layout's item_left_5_ico and item_left_4_ico
    // (slots 5 and 4, the layout counting from 0), not the layout's fourth slot.
    void guideTargets() {
        guided(GuideUI::EMBATTLE, [this]() -> std::optional<std::vector<GuideWidget>> {
            if (!PlayerGuideData::checkCondition() || guideSlotFilled()) return std::nullopt;
            return std::vector<GuideWidget>(std::begin(kGuideTargets), std::end(kGuideTargets));
        });
        pointer(UiMan::MSG::PLAYERGUIDE_EMBATTLE_CLOSEBTN, close_);
        pointer(UiMan::MSG::PLAYERGUIDE_EMBATTLE_FIFTHBTN, ownSlots_[4]);
        pointer(UiMan::MSG::PLAYERGUIDE_EMBATTLE_FIGHTBTN, fight_);
        pointer(UiMan::MSG::PLAYERGUIDE_EMBATTLE_FOURTHBTN, ownSlots_[5]);
        // The tutorial's close message takes the same path as the close button, saving included.
        subscribe(UiMan::MSG::PLAYERGUIDE_EMBATTLE_CLOSE, [this](const Json&) { save(true); });
    }

    void openSecond() {
        setLayerStatus(false);
        if (from_ != FromType::ShiLian) return openTavern();
        // The edited team, hired heroes included, is stored as the trial's before the hire list
        // opens. Without this followStored(), which replaces team_ with that data, would lose the
        // changes made here.
        PlayerCoreData::saveShiLianTeamData(vestrano::Formation{team_});
        EmOpenShiLianPanel();
    }

    // createLegion() adds an entry for each own unit and removeUnitsBut() drops it with the unit,
    // so the shared empty entry answers only for a unit outside units_.
    UnitInfo& infoOf(const host::ui::Legion& unit) {
        for (UnitInfo& info : infos_)
            if (info.unit == unit) return info;
        static UnitInfo none;
        return none;
    }

    // The slot the step's pointer asks for (see guideMessage) holds a hero already.
    bool guideSlotFilled() const {
        // EMBATTLE_ONEKEY goes with slot 4 and EMBATTLE_FOURPOS with slot 5. Other steps give
        // false, so their pointers show whatever the team holds.
        return (PlayerGuideData::stepPointsAt(GuideWidget::EMBATTLE_ONEKEY) && team_[4] > 0) ||
               (PlayerGuideData::stepPointsAt(GuideWidget::EMBATTLE_FOURPOS) && team_[5] > 0);
    }


    std::int64_t battleId_;
    FromType from_;
    std::function<void()> callBack_;
    // Passed to enemyLineUp() and, in the trial, read for the soldier levels of hired heroes.
    Json args_;
    Slots team_{};
    Slots enemy_{};
    std::vector<host::ui::Legion> units_;  // own units, in the order they were made
    DragState drag_ = DragState::Idle;
    // Where the unit and the finger were when the drag began; touchMoved() measures from these,
    // not from the last move.
    host::Point dragStart_{}, touchStart_{};
    host::ui::Legion dragged_;
    std::vector<UnitInfo> infos_;

    host::ui::ImageView background_, dropArea_;
    host::ui::Node info_, legionPanel_, notice_;
    host::ui::Label ownForce_, enemyForce_;
    std::array<host::ui::ImageView, kSlots> ownSlots_, plus_, enemySlots_;
    std::array<CounterRow, 3> rows_;
    Notice notice1_, notice2_;
    host::ui::Button close_, second_, fight_;
    host::ui::TouchLayer layer_;
};

}  // namespace

void EmBattlePanel::load() { ModuleState<EmBattlePanel>::create(); }

// A text that names no kind is logged and opens nothing, and the callback is then never called.
void EmBattlePanel::show(std::int64_t battleId, const std::string& from, std::function<void()> callBack, const Json& args) {
    const std::optional<FromType> kind = fromTypeOf(from);
    if (!kind) return cclog("EmBattlePanel: no battle kind '" + from + "'");
    EmBattleScreen::open(battleId, *kind, std::move(callBack), args);
}

// Does nothing when the screen is not open.
void EmBattlePanel::setLayerStatus(bool on) {
    if (auto s = EmBattleScreen::current()) s->setLayerStatus(on);
}

}  // namespace vestrano
