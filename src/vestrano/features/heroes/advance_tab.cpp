/*
 * Fills the advance tab from the hero's current class row and the next one, and sends the advance
 * when its button is tapped. A single fill() serves both the first drawing and each redraw, so it
 * sets the visibility of the changing widgets on both of its paths. A tap looks the hero and the
 * rows up again, takes a stat record, and sends the request; the reply's redraw takes a second
 * record, opens the result show and then messages the other screens. The stat lines travel as
 * before/after pairs until lineText turns them into text.
 */
#include "vestrano/features/heroes/advance_tab.h"

#include <algorithm>
#include <array>
#include <string>

#include "host/host.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/module.h"
#include "vestrano/features/heroes/growth_commands.h"
#include "vestrano/state/stat_preview.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/features/heroes/growth_material.h"
#include "vestrano/features/heroes/where_to_get_screen.h"
#include "vestrano/features/heroes/advance_result_popup.h"
#include "vestrano/ui/item_tip.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/ui/pointer_screen.h"

namespace vestrano {

namespace {

using M = UiMan::MSG;
// The index order is shared by values_, the first four entries of lines in fill(), and the slots
// statRecord reads by number. Moving one label alone would print a stat under the wrong heading.
constexpr std::array<const char*, 4> kValueLabels{"attack_tx", "defence_tx", "mdefence_tx", "health_tx"};
const std::string kAt = "advance_bg_img/";

// A SubStep of 3 gives the path ending in stage_3.png. A null row does not fail here; it leaves
// the number out of the path.
std::string stageImage(const RowPtr& row) {
    return "uires/ui_3rd/common/bg/stage_" + (row ? row->get("SubStep") : std::string()) + ".png";
}
std::string classImage(const RowPtr& row) { return "uires/ui_3rd/icon/" + (row ? row->get("SoldierUrl") : std::string()); }
// A null row and a column without a whole number both come back as 0, so callers cannot tell a
// missing value from a real zero.
std::int64_t whole(const RowPtr& row, const char* column) {
    return row ? row->whole(column).value_or(0) : 0;
}

// The stat record the advance result compares: the four-layer preview and the class level.
Json statRecord(const Role& hero) {
    const StatPreview s = statPreview(hero);
    return {{"attack", s[0]}, {"defence", s[1]}, {"mdefence", s[2]}, {"health", s[3]},
            {"soldierLv", hero.getSoldier().level}};
}

// The tab keeps the hero's id rather than the hero, and finds the hero again for each fill and
// tap, so what it shows follows the current state.
class AdvanceTab final : public HubTab {
public:
    AdvanceTab(ScreenBase& hub, std::int64_t roleId)
        : HubTab(hub, RoleAdvancePanel::kLayout, "failed to create RoleAdvancePanel", roleId) {
        soldier1_ = bind<host::ui::ImageView>(kAt + "soldier_1_ico");
        stage1_ = bind<host::ui::ImageView>(kAt + "stage_1_ico");
        soldier2_ = bind<host::ui::ImageView>(kAt + "soldier_2_ico");
        stage2_ = bind<host::ui::ImageView>(kAt + "stage_2_ico");
        arrow_ = bind<host::ui::ImageView>(kAt + "arrow_ico");
        title_ = bind<host::ui::ImageView>(kAt + "upgrade_succ_ico");
        notice_ = bind<host::ui::Label>(kAt + "max_notice_tx");
        attackIco_ = bind<host::ui::ImageView>(kAt + "attr_img/attack_ico");
        for (std::size_t i = 0; i < kValueLabels.size(); ++i)
            values_[i] = bind<host::ui::Label>(kAt + "attr_img/" + kValueLabels[i]);
        grouth_ = bind<host::ui::Label>(kAt + "attr_img/grouth_tx");
        item_ = bind<host::ui::ImageView>(kAt + "item_img");
        itemNum_ = bind<host::ui::Label>(kAt + "item_img/num_tx");
        lvLimit_ = bind<host::ui::Label>(kAt + "lv_limit_tx");
        transfer_ = bind<host::ui::Button>(kAt + "transfer_btn");
        // Both positions are taken from the layout before fill() runs, because placeClass moves
        // soldier1_ and a later reading would be off. With the two pictures at 100 and 300, the
        // centre is 200.
        centreX_ = (soldier1_.getPosition().x + soldier2_.getPosition().x) / 2;
        leftX_ = soldier1_.getPosition().x;
        onTap(transfer_, [this] { onClickAdvanceBtn(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        // The handler reads materialId_ at the time of the tap, so it follows later fills.
        // Material 26 asks for the tip of "material.26:1"; an id of 0 makes the tap do nothing.
        onTap(item_, [this] {
            if (materialId_ > 0) showTipsForAward("material." + std::to_string(materialId_) + ":1");
        });
        pointer(M::PLAYERGUIDE_ROLEAD_DOADVANCEBTN, transfer_);
        fill();
    }

    void redraw() override { fill(); }

private:
    void onRelease() override {
        roleID_ = 0;
        cclog("[RoleAdvancePanel release]");
    }

    // Moves the current class's picture and badge together along x and leaves their heights as the
    // layout set them.
    void placeClass(double x) {
        soldier1_.setPosition(x, soldier1_.getPosition().y);
        stage1_.setPosition(x, stage1_.getPosition().y);
    }

    // Without a hero this returns before touching a widget, so the last drawn state stays.
    // Otherwise it chooses between two layouts: current and next class side by side, or the
    // current class alone in the centre.
    void fill() {
        const std::optional<Role> hero = Role::findById(roleID_);
        if (!hero) {
            cclog("RoleAdvancePanel: no hero " + std::to_string(roleID_));
            return;
        }
        const Soldier soldier = hero->getSoldier();
        const std::int64_t level = soldier.level;
        const RowPtr current = Role::getSoldierData(double(soldier.stype), double(level));
        const RowPtr heroRow = hero->getData();
        const RowPtr grouthRow = Role::getGrouthData(heroRow ? heroRow->get("Quantity") : "");
        soldier1_.loadTexture(classImage(current));
        stage1_.loadTexture(stageImage(current));
        // At level 14 the row of level 15 is looked up; at 15 there is no lookup and next stays
        // null.
        const RowPtr next = level < RoleAdvancePanel::MAX_SOLDIER_LEVEL
                                ? Role::getSoldierData(double(soldier.stype), double(level + 1))
                                : nullptr;
        if (level < RoleAdvancePanel::MAX_SOLDIER_LEVEL && !next)
            cclog("RoleAdvancePanel: soldier.dat has no level " + std::to_string(level + 1) + " of troop type " +
                  std::to_string(soldier.stype) + "; the advance is hidden");
        // From here on a null next decides the layout, so a level whose next row is absent is
        // drawn the same way as the top level.
        const bool advancing = next != nullptr;
        for (host::ui::Node n : {host::ui::Node(soldier2_), host::ui::Node(stage2_), host::ui::Node(arrow_),
                                 host::ui::Node(title_), host::ui::Node(item_)})
            n.setVisible(advancing);
        notice_.setVisible(!advancing);
        placeClass(advancing ? leftX_ : centreX_);

        std::array<RoleAdvancePanel::Line, 5> lines{};
        if (advancing) {
            soldier2_.loadTexture(classImage(next));
            stage2_.loadTexture(stageImage(next));
            const StatPreview before = statPreview(*hero);
            for (std::size_t i = 0; i < before.size(); ++i) {
                const std::string_view key = kPreviewStats[i].key;
                // The gain is the difference between two class levels, added to the full previewed
                // stat. With a preview of 500 and advance stats of 120 and 150, the line is {500,
                // 530}. A drop in the table counts as 0, so a line never shows a loss.
                const std::int64_t delta =
                    std::max<std::int64_t>(0, hero->getAdvanceStat(level + 1, key) - hero->getAdvanceStat(level, key));
                lines[i] = {double(before[i]), double(before[i] + delta)};
            }
            lines[4] = RoleAdvancePanel::growthCapLine(grouthRow, level);
            fillMaterial(*hero, next);
        } else {
            // fillMaterial is skipped on this path, so the widgets and the material id it would
            // set are reset here; otherwise a redraw after the last advance would keep the old
            // button and item.
            lvLimit_.setVisible(false);
            transfer_.setVisible(false);
            materialId_ = 0;
            const double cap = grouthRow ? grouthRow->number("Max" + std::to_string(level)).value_or(0) : 0;
            // Every after value is 0, which makes lineText print the plain number without a
            // difference.
            lines = {{{double(hero->getAttack()), 0}, {double(hero->getDefence()), 0}, {double(hero->getMDefence()), 0},
                      {double(hero->getSoldierHealth()), 0}, {cap, 0}}};
        }
        // Troop types from 4 up get the magic attack icon, types up to 3 the ordinary one.
        attackIco_.loadTexture(soldier.stype > 3 ? "uires/ui_3rd/common/image/icon_mattack.png"
                                                 : "uires/ui_3rd/common/image/icon_attack.png");
        // lines has five entries and values_ four; the fifth is the growth cap and goes to its own
        // label.
        for (std::size_t i = 0; i < values_.size(); ++i) values_[i].setText(RoleAdvancePanel::lineText(lines[i]));
        grouth_.setText(RoleAdvancePanel::lineText(lines[4]));
    }

    // Shows the cost as held over needed: 12 of 20 reads "12/20" in red, and 20 of 20 is already
    // green. A shortage does not hide the button, because its tap then offers the way to get more.
    void fillMaterial(const Role& hero, const RowPtr& next) {
        materialId_ = whole(next, "Material");
        const std::int64_t needed = whole(next, "MaterialNum");
        const std::int64_t held = materialView(materialId_).count;
        itemNum_.setText(std::to_string(held) + "/" + std::to_string(needed));
        itemNum_.setColor(held < needed ? COLOR_TYPE::RED : COLOR_TYPE::GREEN);
        const std::int64_t roleLevel = whole(next, "RoleLevel");
        // A hero exactly at the required level passes. The button and the level notice share this
        // flag, so one of them is visible and the other hidden.
        const bool tooLow = hero.getLevel() < roleLevel;
        transfer_.setVisible(!tooLow);
        lvLimit_.setVisible(tooLow);
        if (tooLow) {
            lvLimit_.setColor(COLOR_TYPE::RED);
            lvLimit_.setText(formatText(getLocalString("E_STR_ROLD_ADVANCE_LV"), {double(roleLevel)}));
        }
    }

    // Works out the next row and the cost afresh instead of using what fill() left behind. The
    // checks on the hero, the top level and the row come first, since the material test reads the
    // row.
    void onClickAdvanceBtn() {
        const std::optional<Role> hero = Role::findById(roleID_);
        if (!hero) return;
        const Soldier soldier = hero->getSoldier();
        if (soldier.level >= RoleAdvancePanel::MAX_SOLDIER_LEVEL) return;
        const RowPtr next = Role::getSoldierData(double(soldier.stype), double(soldier.level + 1));
        if (!next) return;
        if (materialView(whole(next, "Material")).count < whole(next, "MaterialNum")) {
            // The callback captures nothing, so it does not depend on the tab still being there
            // when the prompt is answered.
            GameController::VipPromptTips(VIP_PROMPT_TYPE::BINGFU_ROAD, [] {
                requireModule(WhereToGetScreen::kModulePath);
                WhereToGetScreen::open(RoleAdvancePanel::kRoadMaterial);
            });
            return;
        }
        doAdvance();
    }

    void doAdvance() {
        const std::int64_t rid = roleID_;
        const std::optional<Role> hero = Role::findById(rid);
        if (!hero) return;
        // Taken now: the reply's apply changes the hero before the redraw runs.
        Json before = statRecord(*hero);
        // The callback holds the id and the old record by value and does not capture the tab, so
        // it can run whether or not the tab still exists.
        request(UpgradeArmy(rid), {.redraw = [rid, before = std::move(before)](const ArmyAdvanced&) {
                    // The hero is looked up again to read the stats after the advance; the copy
                    // held by doAdvance still belongs to the time before it. If the hero is gone,
                    // the show is skipped but the messages below are still sent.
                    const std::optional<Role> advanced = Role::findById(rid);
                    if (advanced) {
                        requireModule(RoleAdvanceResultPanel::kModulePath);
                        RoleAdvanceResultPanel::show(before, statRecord(*advanced), rid);
                    }
                    UiMan::sendMessage(M::ROLEBUILDING_UPDATEALL, {{"isDirty", true}});
                    UiMan::sendMessage(M::ROLEMAIN_SWITCHFUNC, {{"func", "train"}});
                    UiMan::sendMessage(M::PLAYERGUIDE_GOAL_ADVANCE);
                }});
    }

    // 0 means that there is no material to show a tip for.
    std::int64_t materialId_ = 0;
    double leftX_ = 0, centreX_ = 0;
    host::ui::ImageView soldier1_, stage1_, soldier2_, stage2_, arrow_, title_, attackIco_, item_;
    host::ui::Label notice_, grouth_, itemNum_, lvLimit_;
    std::array<host::ui::Label, 4> values_;
    host::ui::Button transfer_;
};

}  // namespace

void RoleAdvancePanel::load() { ModuleState<RoleAdvancePanel>::create(); }

std::unique_ptr<HubTab> RoleAdvancePanel::create(ScreenBase& hub, std::int64_t roleId) {
    return std::make_unique<AdvanceTab>(hub, roleId);
}

// An after value of 0 marks a line without a comparison. {500, 530} formats 500 and 30, {500, 500}
// still uses the format with a difference of 0, and {500, 0} prints 500 alone.
std::string RoleAdvancePanel::lineText(const Line& line) {
    if (line.after > 0) return formatText(getLocalString("E_STR_ROLD_ADVANCE_ATTR"), {line.before, line.after - line.before});
    return numberText(line.before);
}

// Level 4 reads the columns Max4 and Max5: 80 and 90 give {80, 90}, and without Max5 the result is
// {80, 80}. A null row gives {0, 0}, which prints as a plain 0.
RoleAdvancePanel::Line RoleAdvancePanel::growthCapLine(const RowPtr& grouthRow, std::int64_t level) {
    const double cap = grouthRow ? grouthRow->number("Max" + std::to_string(level)).value_or(0) : 0;
    const std::optional<double> up = grouthRow ? grouthRow->number("Max" + std::to_string(level + 1)) : std::nullopt;
    return {cap, cap + (up ? *up - cap : 0)};
}

}  // namespace vestrano
