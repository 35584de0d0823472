// The field half of the battlefield: the screen's life and widgets, the two unit maps, the
// squares and what the units and the battle manager ask of them.
#include "vestrano/features/battle/battlefield_screen.h"

#include <cmath>

#include "host/actions.h"
#include "host/audio.h"
#include "host/director.h"
#include "host/effects.h"
#include "host/kv_store.h"
#include "vestrano/features/battle/battle_config.h"
#include "vestrano/features/battle/core_battle.h"
#include "vestrano/features/battle/battle_unit.h"
#include "vestrano/features/battle/decorate_name.h"
#include "vestrano/state/game_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/runtime/screen_enums.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

void SlayFieldPanel::load() { ModuleState<SlayFieldModule>::create(); }
void SlayFieldPanel::destroy() { ModuleState<SlayFieldModule>::destroy(); }

SlayFieldPanel::~SlayFieldPanel() { clearField(); }

// Works only while a shared pointer owns the screen, so it must not be called from the constructor
// or the destructor.
std::shared_ptr<SlayFieldPanel> SlayFieldPanel::self() {
    return std::static_pointer_cast<SlayFieldPanel>(shared_from_this());
}

// The lambda holds a bare pointer to the field. It is the guard around it that keeps a late timer
// or fade from calling into a closed screen.
std::function<void()> SlayFieldPanel::later(void (SlayFieldPanel::*fn)()) {
    return guard<>([this, fn] { (this->*fn)(); });
}

// The wait is an action on the root node, so anything that stops the root's actions also cancels a
// pending start or end of the battle.
void SlayFieldPanel::runLater(double seconds, void (SlayFieldPanel::*fn)()) {
    rootNode().runAction(host::actions::Sequence(
        {host::actions::DelayTime(seconds), host::actions::CallFunc(later(fn))}));
}

// ---- the screen's life ----

void SlayFieldPanel::onInit() {
    // The screen's speed changes are made on a unit time of its own, dropped when it closes.
    CoreBattle::duplicateUnitTime();
    host::sound().PlayGameBGM(host::Bgm::E_BATTLE_BGM);
    chooseSpeedMode();
    host::effects().UpdateUnitTimeForPreloaded();
    // Binding comes first, because placing the parts reads the sizes and positions of the bound
    // widgets.
    bindWidgets();
    placeParts();
    setUpControls();
}

void SlayFieldPanel::onShow() { host::sound().deactivateSndEffect(); }

void SlayFieldPanel::onDestroy() {
    host::effects().UpdateUnitTimeForPreloaded();
    // The units are purged while the widget tree still stands; the destructor's second call then
    // finds empty maps.
    clearField();
    tip_.reset();
    // The speed mode is stored under the key while this screen's own unit time is still in place;
    // popping it comes last, to pair with the duplicate made in onInit.
    host::kv().setIntegerForKey(kSpeedModeKey, CoreBattle::getBattlePlaySpeedMode());
    CoreBattle::popUnitTime();
}

void SlayFieldPanel::bindWidgets() {
    bg_ = bind<host::ui::ImageView>("batlle_bg_img");
    head_ = bind<host::ui::Node>("user_name_pl");
    leftName_ = bind<host::ui::Label>("user_name_pl/name_left_tx");
    rightName_ = bind<host::ui::Label>("user_name_pl/name_right_tx");
    leftHead_ = bind<host::ui::ImageView>("user_name_pl/head_left_img");
    rightHead_ = bind<host::ui::ImageView>("user_name_pl/head_right_img");
    leftBar_ = bind<host::ui::LoadingBar>("user_name_pl/haemal_strand_left_bar");
    rightBar_ = bind<host::ui::LoadingBar>("user_name_pl/haemal_strand_right_bar");
    leftBar_.setPercent(100);
    rightBar_.setPercent(100);
    roundTx_ = bind<host::ui::Label>("rounds_pl/round_tx");
    for (int i = 0; i < 3; ++i) stars_[i] = bind<host::ui::ImageView>("rounds_pl/star_" + std::to_string(i + 1) + "_ico");
    grid_ = bind<host::ui::Node>("grid_pl");
    grid_.setZOrder(2);
    for (int cell = 0; cell < 9; ++cell) {
        leftSquareImgs_[cell] = bind<host::ui::ImageView>("grid_pl/squares_left_" + std::to_string(cell) + "_ico");
        rightSquareImgs_[cell] = bind<host::ui::ImageView>("grid_pl/squares_right_" + std::to_string(cell) + "_ico");
    }
    strip_ = bind<host::ui::ImageView>("btn_img");
    playBtn_ = bind<host::ui::Button>("btn_img/play_btn");
    effectBtn_ = bind<host::ui::Button>("btn_img/display_btn");
    skipBtn_ = bind<host::ui::Button>("btn_img/jump_btn");
    onTap(playBtn_, [this] { onClickPlaySpeed(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    onTap(effectBtn_, [this] { onClickEffectOn(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    onTap(skipBtn_, [this] { onClickIgnore(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    bindSplash();
    bindDialog();
    // The units' container is made in code and hung on the background, so unit positions are in
    // the background's coordinates and the units shake along with it.
    host::WidgetPtr holder = host::Widget::create(host::WidgetKind::NodeContainer, "node_container");
    nodeContainer = host::Widget(holder);
    host::Widget background = bg_.widget();
    background.addChild(nodeContainer, 999);
}

void SlayFieldPanel::bindSplash() {
    const host::Size win = host::director().getWinSize();
    white_ = bind<host::ui::ImageView>("white_img");
    white_.setScale9Enabled(true);
    white_.setSize(win);
    white_.setAnchorPoint({0, 0});
    black_ = bind<host::ui::ImageView>("black_img");
    black_.setScale9Enabled(true);
    black_.setSize(win);
    // Anchored at the middle of its left edge and placed at half the window's height, the black
    // screen covers the window exactly.
    black_.setAnchorPoint({0, 0.5});
    black_.setPosition(0, win.height / 2);
    skillBg_ = bind<host::ui::ImageView>("skill_name_bg_img");
    skillName_ = bind<host::ui::Label>("skill_name_bg_img/skill_name_label");
    skillName_.setTextAreaSize({60, 300});
    for (int i = 0; i < 3; ++i) roles_[i] = bind<host::ui::ImageView>("black_img/role_" + std::to_string(i + 1) + "_img");
}

void SlayFieldPanel::bindDialog() {
    const host::Size win = host::director().getWinSize();
    dialog_ = bind<host::ui::ImageView>("dialog_screen_img");
    dialog_.setVisible(false);
    dialog_.setScale9Enabled(true);
    // The dialogue screen is stretched over the whole window, so a tap anywhere on it moves the
    // playback on, not just one on the text.
    dialog_.setSize(win);
    auto dialogBg = bind<host::ui::ImageView>("dialog_screen_img/dialog_bg_img");
    dialogBg.setScale9Enabled(true);
    dialogBg.setSize(win);
    dialogLabel_ = bind<host::ui::Label>("dialog_screen_img/dialog_label");
    dialogLabel_.setTextAreaSize({520, 100});
    dialogRole_ = bind<host::ui::ImageView>("dialog_screen_img/role_img");
    talkName_ = bind<host::ui::Label>("dialog_screen_img/talk_name_label");
    arrow_ = bind<host::ui::ImageView>("dialog_screen_img/down_arrow_img");
    auto contentBg = bind<host::ui::ImageView>("dialog_screen_img/content_bg_img");
    contentBg.setScale9Enabled(true);
    contentBg.setSize({win.width, 154});
    contentBg.setAnchorPoint({0, 0});
    contentBg.setPosition(0, 0);
    bind<host::ui::ImageView>("dialog_screen_img/name_bg_img").setPosition(win.width / 2, 152);
    onTap(dialog_, [this] { onDialogTap(); });
}

// The background centred in the window, the names strip at the window's top and the grid at the
// background's bottom; the squares are read from the grid once placed.
void SlayFieldPanel::placeParts() {
    const host::Size win = host::director().getWinSize();
    const host::Size bg = bg_.getSize();
    bg_.setAnchorPoint({0, 0});
    // A background larger than the window gets a negative offset and is cropped equally on both
    // sides: 1136 high in a window of 960 gives y = -88.
    bg_.setPosition((win.width - bg.width) / 2, (win.height - bg.height) / 2);
    const host::Size strip = head_.getSize();
    // The strip is placed in the background's coordinates. With a background of 1136, a window of
    // 960 and a strip of 100, the window's top lies at 88 + 960 = 1048, so the strip goes to 948.
    // This holds for a background at least as high as the window.
    head_.setPosition(std::abs(bg.width - strip.width) / 2,
                      std::abs(win.height - bg.height) / 2 + win.height - strip.height);
    const host::Size grid = grid_.getSize();
    grid_.setPosition(std::abs(bg.width - grid.width) / 2, 0);
    // Read only after the grid has been moved, because getPositionByIndex adds it to the squares'
    // own positions.
    gridPlace = grid_.getPosition();
    leftSquares.clear();
    rightSquares.clear();
    for (int cell = 0; cell < 9; ++cell) {
        leftSquares.push_back(leftSquareImgs_[cell].getPosition());
        rightSquares.push_back(rightSquareImgs_[cell].getPosition());
    }
    // The first left square stands for all eighteen: both sides use its width for the attack fix.
    squareWidth = leftSquareImgs_[0].getSize().width;
}

// ---- the field ----

void SlayFieldPanel::placeUnit(int cell, const SBattleTeam& team, bool left) {
    auto unit = BattleLegion::create();
    unit->init(left);
    auto roleId = std::int64_t(team.roleID);
    DecorateLegion::decorateLegionWithName(*unit, left, roleId);
    unit->roleId = roleId;
    unit->unitStatus.heroHealth = team.roleHealth;
    unit->unitStatus.power = team.power;
    unit->soldierType = int(PlayerCoreData::getSoldierTypeByID(team.roleID));
    // Ids above 1000 take their god type from the player data; for the rest the report's own level
    // counts.
    unit->godType = int(team.roleID > 1000 ? PlayerCoreData::getSoldierGodByID(team.roleID) : team.godLevel);
    unit->legionPos = cell;
    unit->teamData = team;
    unit->initSoldiers(std::int64_t(team.soldierLev), !left);
    host::Widget node = unit->rootNode();
    node.setPosition(getPositionByIndex(cell, left, false));
    // Units with a god type stand at full size, the others at four fifths.
    node.setScale(unit->godType > 0 ? 1 : 0.8);
    DecorateLegion::decorateLegionWithHealth(*unit, left, roleId);
    container().addChild(node, BattleManager::calcZOrderByPosIndex(cell));
    // This replaces whatever was filed under the cell without purging it, so the field has to be
    // cleared before a team is set up again, as playAgain does.
    side(left)[cell] = unit;
    if (team.power >= BattleConfig::ANGER_BOILING_POINT) unit->putOnAnger();
    // A unit that starts hidden is still on the map. A later record with visible 1 finds it there
    // and fades it in.
    node.setVisible(team.visible == 1);
}

void SlayFieldPanel::initiateField(const std::map<int, SBattleTeam>& team, bool left) {
    for (const auto& [cell, member] : team) {
        // A grid has nine squares only; a member with any other cell is left out of the battle
        // rather than drawn at the origin.
        if (cell < 0 || cell > 8) continue;
        placeUnit(cell, member, left);
    }
}

void SlayFieldPanel::clearField() {
    for (auto* units : {&home, &away})
        for (auto& [cell, unit] : *units) unit->purge();
    // Units pushed out of the maps still have their nodes on the field, so they are purged with
    // the rest.
    for (auto& unit : orphans) unit->purge();
    home.clear();
    away.clear();
    orphans.clear();
    // The screen's destructor clears the field again after its tree is gone: nothing is left to remove.
    if (nodeContainer.alive()) nodeContainer.removeAllChildren();
}

// Gives the origin for an index outside the grid, and for every index until placeParts has read
// the squares. With a square at x 100, the grid at x 20 and a width of 80, the plain x is 120; the
// attack fix makes it 200 on the left side and 40 on the right.
host::Point SlayFieldPanel::getPositionByIndex(int index, bool left, bool attackFix) const {
    const auto& squares = left ? leftSquares : rightSquares;
    if (index < 0 || index >= int(squares.size())) return {0, 0};
    host::Point p{squares[index].x + gridPlace.x, squares[index].y + gridPlace.y};
    if (attackFix) p.x += left ? squareWidth : -squareWidth;
    return p;
}

host::Point SlayFieldPanel::getPositionByPos(bool left, int cell) const {
    if (cell < 0 || cell > 8) return {0, 0};
    return getPositionByIndex(cell, left, false);
}

// The offset counts through the turn's targets and is not a cell: with targets 4 and 7, offset 1
// gives the place of cell 7.
host::Point SlayFieldPanel::getTargetPosition(bool left, int offset) const {
    const auto& targets = currentTurn.defPosVec;
    if (offset < 0 || offset >= int(targets.size())) return {0, 0};
    return getPositionByIndex(targets[offset], left, false);
}

// Zero is also a real cell, so a caller that must tell the two apart should check the offset
// against getDefenderCount first.
int SlayFieldPanel::getTargetPosIndex(int offset) const {
    const auto& targets = currentTurn.defPosVec;
    return offset < 0 || offset >= int(targets.size()) ? 0 : targets[offset];
}

// Every target carries the same flag, that of the turn, and a cell listed twice appears once.
std::map<std::string, bool> SlayFieldPanel::getCurTurnDefPos() const {
    std::map<std::string, bool> out;
    for (int cell : currentTurn.defPosVec) out[std::to_string(cell)] = currentTurn.isSelf;
    return out;
}

// The pointer is borrowed from the map and must not be kept beyond clearField. Null means that no
// unit is filed under the cell.
BattleLegion* SlayFieldPanel::getLegionByPos(bool left, int cell) const {
    const auto& units = side(left);
    auto it = units.find(cell);
    return it == units.end() ? nullptr : it->second.get();
}

BattleLegion* SlayFieldPanel::getLegionByRid(bool left, double heroId) const {
    // Goes in cell order, so if two units of a side share a hero id the one on the lower cell is
    // found.
    for (const auto& [cell, unit] : side(left))
        if (double(unit->roleId) == heroId) return unit.get();
    return nullptr;
}

bool SlayFieldPanel::isRoleDeadByRid(bool left, double heroId) const {
    const BattleLegion* unit = getLegionByRid(left, heroId);
    // A hero who is not on the map, pushed out ones included, counts as dead.
    return unit == nullptr || unit->isDead;
}

double SlayFieldPanel::getRoleLastAngerByPos(bool left, int cell) const {
    const BattleLegion* unit = getLegionByPos(left, cell);
    return unit == nullptr ? 0 : unit->getLastPowerPoint();
}

void SlayFieldPanel::updateEffectVisibility(bool visible) {
    for (auto* units : {&home, &away})
        for (auto& [cell, unit] : *units) {
            unit->setAngerVisible(visible);
            unit->setShieldVisible(visible);
        }
}

// ---- read-outs ----

double SlayFieldPanel::barPercent(double now, double total) { return total > 0 ? now / total * 100 : 0; }

// With limits 5 and 8, round 5 shows 3 stars and limit 5, round 6 shows 2 and 8, round 9 shows 1
// and 15, and round 16 shows none and 15. A limit is still met in its own round, as only a greater
// round costs the star.
SlayFieldPanel::RoundCounter SlayFieldPanel::roundCounter(int shownRound, double star3, double star2) {
    constexpr double kLastLimit = 15;
    RoundCounter c;
    if (!(star3 > 0 && star2 > 0)) return c;
    for (double limit : {star3, star2, kLastLimit})
        if (shownRound > limit) --c.stars;
    c.limit = c.stars == 3 ? star3 : c.stars == 2 ? star2 : kLastLimit;
    return c;
}

std::string SlayFieldPanel::backgroundFor(int from, double battleId) {
    if (from == int(BATTLE_TYPE::RANK)) return kArenaBackground;
    if (from == int(BATTLE_TYPE::PLAYERGUIDE)) return kTutorialBackground;
    const char* table = nullptr;
    if (from == int(BATTLE_TYPE::DUPLICATE)) table = "battles.dat";
    else if (from == int(BATTLE_TYPE::PROTECT) || from == int(BATTLE_TYPE::SHILIAN) ||
             from == int(BATTLE_TYPE::SECRETROOM))
        table = "activitybattle.dat";
    // Written as a negation so that a battle id that is not a number is turned away too.
    if (table == nullptr || !(battleId > 0)) return {};
    RowPtr row = GameData::instance().findRow(table, numberText(battleId));
    return row ? row->get("Background") : std::string{};
}

void SlayFieldPanel::runBar(const host::ui::LoadingBar& bar, double now, double total) {
    host::ui::LoadingBar b = bar;
    // The last run towards an older value is stopped first, otherwise both would move the bar at
    // the same time.
    b.stopAllActions();
    b.runAction(host::actions::ProgressTo(1.0, barPercent(now, total)));
}

// Takes the unit's new health for the tip and the change for its side's bar. With a total of 1000
// and 800 left, a change of -200 leaves 600 and the bar runs to 60 percent. playAttack sets the
// running sums from the units before it starts them, so the changes of one step build on that.
void SlayFieldPanel::updateHealth(double health, double change, bool left, std::int64_t roleId, int cell) {
    if (change != 0) {
        double& now = left ? homeNow : awayNow;
        now += change;
        runBar(left ? leftBar_ : rightBar_, now, left ? homeHealth : awayHealth);
    }
    // The tip is updated even when the change is 0, but only while its node is still on the root
    // and it shows this very unit.
    if (tip_ && rootNode().getChildByTag(kTipTag) && tip_->match(left, roleId, cell)) tip_->updateHealth(health, true);
}

void SlayFieldPanel::updatePower(double power, bool left, std::int64_t roleId, int cell) {
    if (tip_ && rootNode().getChildByTag(kTipTag) && tip_->match(left, roleId, cell)) tip_->updatePower(power, true);
}

void SlayFieldPanel::updateRoundNum(bool reset) {
    // On reset the stored round is still that of the last playback, or -1 before the first, so it
    // is not used.
    int shown = reset ? 1 : currentRoundDebug;
    double battleId = report ? report->battleId : 0;
    double star3 = 0, star2 = 0;
    const char* table = nullptr;
    if (fromPlace == int(BATTLE_TYPE::DUPLICATE)) table = "battles.dat";
    else if (fromPlace == int(BATTLE_TYPE::PROTECT) || fromPlace == int(BATTLE_TYPE::SHILIAN) ||
             fromPlace == int(BATTLE_TYPE::SECRETROOM))
        table = "activitybattle.dat";
    // Battles from other places leave both thresholds at 0, which makes the counter show a limit
    // of 15 with all stars held.
    if (battleId > 0 && table != nullptr) {
        if (RowPtr row = GameData::instance().findRow(table, numberText(battleId))) {
            star3 = toNumber(row->get("Star3")).value_or(0);
            star2 = toNumber(row->get("Star2")).value_or(0);
        }
    }
    RoundCounter counter = roundCounter(shown, star3, star2);
    roundTx_.setText(numberText(shown) + "/" + numberText(counter.limit));
    // Without a battle id the stars stay as the layout has them.
    if (battleId <= 0) return;
    for (int i = 0; i < 3; ++i) {
        stars_[i].setVisible(true);
        // Lit stars fill from the first: with 2 held, the first two get star_1 and the third
        // star_2.
        stars_[i].loadTexture(i < counter.stars ? "uires/ui_3rd/common/image/star_1.png"
                                                : "uires/ui_3rd/common/image/star_2.png");
    }
}

void SlayFieldPanel::updateLegionPosition(BattleLegion& unit, bool left, int newPos) {
    auto& units = side(left);
    auto it = units.find(unit.legionPos);
    // The cell may by now belong to another unit, if this one was pushed out earlier. Then only
    // its own number changes and the map is left alone, or the rightful holder would be lost.
    if (it == units.end() || it->second.get() != &unit) {
        unit.legionPos = newPos;
        return;
    }
    // Keeps the unit alive across the erase, as the map may hold the last reference to it.
    auto held = it->second;
    // Erasing comes before the look at the new cell, so a move to the same cell does not find the
    // unit itself and file it among the orphans. When a unit goes from cell 1 to cell 4 and
    // another stands there, the other becomes an orphan and cell 4 answers with the newcomer.
    units.erase(it);
    // A unit filed under the new cell leaves the map (it stays on the field until it is cleared).
    if (auto there = units.find(newPos); there != units.end()) orphans.push_back(there->second);
    units[newPos] = held;
    unit.legionPos = newPos;
}

}  // namespace vestrano
