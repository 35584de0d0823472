/*
 * Shows what awakening a hero costs, sends the request, and leads the player through what follows.
 * awakeCost joins the hero, its awakening row and the material into one record, which both the
 * drawing and the button's check use. A reply that gives the hero a new id closes this popup and
 * opens the quality result; closing that opens the skill popup and tells the hub to exchange the
 * old id for the new one. Ids are passed along by value, because the popup is closed before the
 * later steps run.
 */
#include "vestrano/features/heroes/awakening_tab.h"

#include <array>
#include <optional>
#include <string>

#include "vestrano/state/game_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/material.h"
#include "vestrano/state/role.h"
#include "vestrano/features/heroes/strengthen_commands.h"
#include "vestrano/features/heroes/awakening_skill_popup.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/seams.h"
#include "vestrano/features/heroes/quality_result_popup.h"
#include "vestrano/runtime/amounts.h"

namespace vestrano {

namespace {

// Used as the stems of the label names; the order must match the values array in fill().
constexpr std::array<const char*, 4> kStatKeys{"attack", "defence", "mdefence", "health"};

// The row must not be null, as it is read without a test; awakeCost checks it first. Text that is
// not a number counts as 0.
std::int64_t rowWhole(const RowPtr& row, const char* column) {
    return clampedAmount(toNumber(row->get(column)).value_or(0));
}

// Once the player closes the result: the skill popup of the new hero, then the hub moves to it.
void afterResult(std::int64_t oldRid, std::int64_t newRid) {
    requireModule(RoleAwakeStudySkillPanel::kModulePath);
    RoleAwakeStudySkillPanel::show(newRid);
    UiMan::sendMessage(UiMan::MSG::ROLEBUILDING_EXCHANGEROLE, Json{{"origin_id", oldRid}, {"target_id", newRid}});
}

// Keeps the hero's id and works out the cost anew for drawing and for each tap, so the check does
// not rest on the numbers on screen.
class RoleAwakeScreen : public Screen<RoleAwakeScreen, RoleAwakePanel> {
public:
    static constexpr ScreenDecl kScreen{RoleAwakePanel::kScreenName, RoleAwakePanel::kLayout, "awake_bg_img",
                                      "awake_bg_img"};
    explicit RoleAwakeScreen(std::int64_t rid) : roleID_(rid) {}

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("close_btn"));
        onTap(bind<host::ui::Button>("awake_btn"), [this] { doAwake(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        const std::string attrs = "bottom_img/attr_bg_img/";
        icon_ = bind<host::ui::ImageView>(attrs + "attack_bg/ico");
        // The attack label sits one level deeper in the layout than the others:
        // attack_bg/attack_tx, but plain defence_tx.
        for (std::size_t i = 0; i < stats_.size(); ++i)
            stats_[i] = bind<host::ui::RichText>(attrs + (i == 0 ? "attack_bg/" : "") + kStatKeys[i] + "_tx");
        const std::string frame = "bottom_img/role_frame_bg_img/";
        name_ = bind<host::ui::Label>(frame + "name_tx");
        num_ = bind<host::ui::Label>(frame + "num_tx");
        photo_ = bind<host::ui::ImageView>(frame + "photo");
        fill();
    }

    void fill() {
        const std::optional<AwakeCost> cost = awakeCost(roleID_);
        if (!cost) return;
        // Dereferenced below without a test because awakeCost returns a record only after finding
        // this same hero.
        const std::optional<Role> hero = Role::findById(roleID_);
        icon_.loadTexture(attackIcon(*hero));
        const std::array<std::int64_t, 4> values{hero->getAttack(), hero->getDefence(), hero->getMDefence(),
                                                 hero->getSoldierHealth()};
        // The gain is shown as a fixed placeholder; no awakened value is worked out here.
        for (std::size_t i = 0; i < stats_.size(); ++i)
            stats_[i].setText(numberText(double(values[i])) + GameController::formatString("+????", "green"));
        name_.setText(cost->name);
        photo_.loadTexture(cost->icon);
        // Held first, then needed: 12 held of 30 reads "12/30" in red, and 30 of 30 is green.
        num_.setText(std::to_string(cost->held) + "/" + std::to_string(cost->need));
        num_.setColor(cost->held >= cost->need ? COLOR_TYPE::GREEN : COLOR_TYPE::RED);
    }

    void doAwake() {
        const std::optional<AwakeCost> cost = awakeCost(roleID_);
        if (!cost) return;
        // Holding exactly the need is enough. A shortage ends here with a prompt, and no request
        // is sent.
        if (cost->held < cost->need) {
            GameController::showPrompts(getLocalString("E_STR_MATERIAL_NOT_ENOUGH"), COLOR_TYPE::RED);
            return;
        }
        request(AwakenHero(roleID_), {.redraw = [this](const Awakened& done) { awakened(done); },
                                      .failed = [](const Reply& reply) {
                                          // The server's refusal is shown as its code.
                                          if (!reply.malformed && reply.code != 0)
                                              GameController::showMessageBox(numberText(reply.code));
                                      }});
    }

    void awakened(const Awakened& done) {
        // Awards are shown before the id check, so they appear even when the hero keeps its id.
        if (done.awards) GameController::showAwardsFlowText(*done.awards, COLOR_TYPE::GREEN);
        if (!done.rekeyed()) return;  // the popup stays as it was
        // Read only after rekeyed() has passed, and copied so that the callback below can hold
        // them by value.
        const std::int64_t oldRid = *done.oldRid, newRid = *done.newRid;
        const std::optional<Role> hero = Role::findById(newRid);
        // The old stats come with the reply, while the new ones are read from the hero under its
        // new id. If that hero is not found, the result receives an empty object.
        const Json after = hero ? attrRecord(*hero) : Json::object();
        close();
        requireModule(RoleQualityResultPanel::kModulePath);
        // The new id comes before the old one here, the opposite of afterResult's order. The
        // callback captures just the two ids, since this popup is closed by the time it runs.
        RoleQualityResultPanel::show(done.before, after, newRid, oldRid, [oldRid, newRid] { afterResult(oldRid, newRid); });
    }

    std::int64_t roleID_;
    host::ui::ImageView icon_, photo_;
    std::array<host::ui::RichText, 4> stats_;
    host::ui::Label name_, num_;
};

}  // namespace

// Follows the hero's OriginId into roleawake.dat and that row's MaterialId to the material. An
// absent hero, row or material is logged and gives nullopt, which callers must check before using
// the cost.
std::optional<AwakeCost> awakeCost(std::int64_t rid) {
    const std::optional<Role> hero = Role::findById(rid);
    if (!hero) {
        cclog("roleObj must be here !");
        return std::nullopt;
    }
    const RowPtr role = hero->getData();
    const RowPtr row = role ? GameData::instance().getMapData("roleawake.dat").find(role->get("OriginId")) : nullptr;
    if (!row) {
        cclog("awakeConf must be here !");
        return std::nullopt;
    }
    AwakeCost cost;
    cost.materialId = rowWhole(row, "MaterialId");
    // Two separate sources: the player's own record gives the count, and the table row gives the
    // looks. Either one is enough to go on.
    const std::optional<Material> material = Material::findById(cost.materialId);
    const RowPtr looks = Material::getDataById(cost.materialId);
    // The host drops a material whose count reached 0 (an awakening spends them all): with its
    // table row it is shown as none held.
    if (!material && !looks) {
        cclog("mObj must be here !");
        return std::nullopt;
    }
    cost.need = rowWhole(row, "MaterialNum");
    cost.skillNeed = rowWhole(row, "CostSkillId1");
    cost.held = material ? material->getCount() : 0;
    // Material 40 with 12 held asks for "material.40:12"; just the name and icon of the answer are
    // used.
    const Award award = UserData::getAward("material." + std::to_string(cost.materialId) + ":" + std::to_string(cost.held));
    cost.name = award.name;
    cost.icon = award.icon;
    if (cost.name.empty()) {  // a material the host has no record of: its table row
        // If looks is null, material is set, because the test above returned when both were
        // missing. That makes the second branch valid.
        cost.name = looks ? looks->get("Name") : material->getName();
        // Without a table row the icon from the award stays as it is.
        if (looks) cost.icon = "uires/ui_3rd/icon/" + looks->get("Url");
    }
    return cost;
}

void RoleAwakePanel::load() { ModuleState<RoleAwakePanel>::create(); }

void RoleAwakePanel::show(std::int64_t rid) { RoleAwakeScreen::open(rid); }

}  // namespace vestrano
