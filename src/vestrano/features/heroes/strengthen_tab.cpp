/*
 * Shows what a hero's next strengthening step gives and costs, and sends the request when the
 * player can pay. Each redraw looks the hero up again, gets the step from strengthStep() and fills
 * the widgets, and it also stores whether stones and cards suffice. A tap on the button relies on
 * those stored flags but reads level and gold afresh. After the reply the result popup opens with
 * the old and new records, and messages tell the other hero screens to refresh.
 */
#include "vestrano/features/heroes/strengthen_tab.h"

#include <algorithm>
#include <array>
#include <string>

#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/role.h"
#include "vestrano/state/role_card.h"
#include "vestrano/features/heroes/strengthen_commands.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/features/campaign/campaign.h"
#include "vestrano/ui/item_tip.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/seams.h"
#include "vestrano/features/heroes/strengthen_result_popup.h"
#include "vestrano/runtime/amounts.h"

namespace vestrano {

namespace {

constexpr const char* kArrowUp = "<img src=\"uires/ui_3rd/common/image/arrow_up.png\"/>";
// The order fixes which entry of `stats_` belongs to which stat. Each key is also the start of a
// widget name: "attack" binds "attack_tx".
constexpr std::array<const char*, 4> kStatKeys{"attack", "defence", "mdefence", "health"};
constexpr double kCellGap = 150;  // between the centres of two cost cells

// A null row and an unreadable column both read as 0, so callers that must tell a missing step
// from a free one have to test the row itself.
std::int64_t cell(const RowPtr& row, const char* column) {
    return row ? clampedAmount(toNumber(row->get(column)).value_or(0)) : 0;
}

// The campaign is where stones are won: the hub and the hero list close, then the map opens
// unless it is open beneath them already.
void goForStones() {
    UiMan::sendMessage(UiMan::MSG::FORCE_OPEN_DUPLICATE);
    requireModule(DuplicateScene::kModulePath);
    if (!DuplicateScene::actObj()) DuplicateScene::showDuplicateScene();
}

struct CostCell {
    host::ui::ImageView root, icon;
    host::ui::Label name, num;
    double homeX = 0;
};

// The tab keeps no copy of the hero, only its id. update() is the one place that sets the reach
// flags, `stoneAward_` and `cardName_`, which the tap handlers read later.
class StrengthTab final : public HubTab {
public:
    StrengthTab(ScreenBase& hub, std::int64_t roleId)
        : HubTab(hub, RoleStrengthenPanel::kLayout, "failed to create RoleStrengthenPanel", roleId) {
        const std::string bg = "strengthen_bg_img/";
        maxLv_ = bind<host::ui::Label>(bg + "max_lv_tx");
        info_ = bind<host::ui::Node>(bg + "info_pl");
        const std::string after = bg + "info_pl/after_img/";
        attackIco_ = bind<host::ui::ImageView>(after + "attack_ico");
        for (std::size_t i = 0; i < stats_.size(); ++i)
            stats_[i] = bind<host::ui::RichText>(after + kStatKeys[i] + "_tx");
        godAttr_ = bind<host::ui::Label>(after + "god_attr_tx");
        gold_ = bind<host::ui::Label>(bg + "info_pl/gold_num_tx");
        needLv_ = bind<host::ui::Label>(bg + "info_pl/need_role_lv_tx");
        button_ = bind<host::ui::Button>(bg + "info_pl/strength_btn");
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            // The layout counts its cost cells from 1, so index 0 (stones) binds "item_1_img" and
            // index 1 (cards) binds "item_2_img".
            const std::string path = bg + "info_pl/item_" + std::to_string(i + 1) + "_img";
            CostCell& c = cells_[i];
            c.root = bind<host::ui::ImageView>(path);
            c.name = bind<host::ui::Label>(path + "/material_name_tx");
            c.num = bind<host::ui::Label>(path + "/num_tx");
            c.icon = bind<host::ui::ImageView>(path + "/material_ico");
        }
        onTap(button_, [this] { doStrengthen(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        // The text is read at the moment of the tap, so the tip follows the latest redraw. The
        // card cell has no tip.
        onTap(cells_[0].root, [this] { showTipsForAward(stoneAward_); });
        // Comes last because it writes to the widgets bound above.
        update();
    }

    void redraw() override { update(); }

private:
    void onRelease() override {
        roleID_ = 0;
        cclog("[RoleStrengthenPanel release]");
    }

    void update() {
        const std::optional<Role> hero = Role::findById(roleID_);
        if (!hero) {
            cclog("RoleStrengthenPanel: no hero " + std::to_string(roleID_));
            return;
        }
        const std::int64_t level = hero->getStrengthLevel();
        const bool atMax = level >= RoleStrengthenPanel::kMaxLevel;
        maxLv_.setVisible(atMax);
        info_.setVisible(!atMax);
        if (atMax) return;  // the flags keep the last step's values
        fillStats(*hero, level);
        const RowPtr row = hero->getData();
        // The step is named by the level it leads to: a hero at level 3 uses row 4. The return
        // above keeps this number at kMaxLevel or less.
        const StrengthStep step = strengthStep(hero->id, cell(row, "OriginId"), level + 1);
        isStoneReach_ = isCardReach_ = false;
        const bool levelShort = hero->getLevel() < step.roleLevel;
        if (!step.found) cclog("RoleStrengthenPanel: rolestrong.dat has no step " + std::to_string(level + 1));
        // A missing step reads its required level as 0, so `levelShort` alone would not hide the
        // button; `step.found` does.
        button_.setVisible(step.found && !levelShort);
        needLv_.setVisible(levelShort);
        if (levelShort)
            needLv_.setText(formatText(getLocalString("E_STR_NEXT_STRENGTN_NEED_ROLE_LV"), {step.roleLevel}));
        gold_.setText(toWordsNumber(double(step.gold)));
        // The number after the colon is the amount held, not the cost.
        stoneAward_ = "material." + std::to_string(PlayerCoreData::kPillMaterialId) + ":" + std::to_string(step.stonesHeld);
        fillCell(cells_[0], stoneAward_, step.stonesHeld, step.stones);
        // fillCell() returns the name even for a hidden cell, so `cardName_` is set whatever the
        // card cost.
        cardName_ = cardName(fillCell(cells_[1], "card." + std::to_string(step.cardId) + ":" + std::to_string(step.cardsHeld),
                                      step.cardsHeld, step.cards),
                             step.cardId);
        isStoneReach_ = step.stonesReach();
        isCardReach_ = step.cardsReach();
        // Must follow both fillCell() calls, since it places the cells by the visibility they set.
        placeCells();
    }

    void fillStats(const Role& hero, std::int64_t level) {
        const Json now = strengthRecord(hero);
        attackIco_.loadTexture(attackIcon(hero));
        for (std::size_t i = 0; i < stats_.size(); ++i) {
            // The gain is the difference between two strengthening layers: 45 at this level and 60
            // at the next show as 15. A lower next value shows as 0.
            const std::int64_t gain =
                std::max<std::int64_t>(0, hero.getStrengthStat(level + 1, kStatKeys[i]) - hero.getStrengthStat(level, kStatKeys[i]));
            // The first number is the hero's four-layer total, not just its strengthening part;
            // the arrow and the green gain follow it.
            stats_[i].setText(numberText(field(now, kStatKeys[i]).get<double>()) + kArrowUp +
                              GameController::formatString(numberText(double(gain)), "green"));
        }
        godAttr_.setText(formatText(getLocalString("E_STR_ACTIVE_GOD_EQUIP_ALL_STAR_DESC"), {level + 1}));
    }

    // Fills a cost cell from its award text; gives the award's name.
    static std::string fillCell(CostCell& c, const std::string& awardText, std::int64_t held, std::int64_t cost) {
        const Award award = UserData::getAward(awardText);
        // A cost of 0 hides the cell and leaves its old contents in place.
        c.root.setVisible(cost > 0);
        if (cost > 0) {
            c.name.setText(award.name);
            c.icon.loadTexture(award.icon);
            c.num.setText(toWordsNumber(double(held)) + "/" + toWordsNumber(double(cost)));
            // Holding exactly the cost is enough: 20/20 is green and 19/20 is red, in line with
            // stonesReach() and cardsReach().
            c.num.setColor(held < cost ? COLOR_TYPE::RED : COLOR_TYPE::GREEN);
        }
        return award.name;
    }

    // The card's name from the hero table when the award record has none (no card held).
    static std::string cardName(const std::string& fromAward, std::int64_t cardId) {
        if (!fromAward.empty()) return fromAward;
        const RowPtr row = Role::getDataById(double(cardId));
        return row ? row->get("Name") : std::string();
    }

    // One shown cell stands centred, two side by side centred as a pair.
    void placeCells() {
        const double centre = info_.getSize().width / 2;
        std::vector<CostCell*> shown;
        for (CostCell& c : cells_)
            if (c.root.isVisible()) shown.push_back(&c);
        for (std::size_t k = 0; k < shown.size(); ++k) {
            // With the centre at 200, one cell stands at 200, and two stand at 200 - 75 = 125 and
            // 200 + 75 = 275. With none shown, the loop does not run and the unsigned `size() - 1`
            // is never evaluated.
            const double x = centre + (double(k) - double(shown.size() - 1) / 2) * kCellGap;
            shown[k]->root.setPosition(x, shown[k]->root.getPosition().y);
        }
    }

    void doStrengthen() {
        // Looked up again because the hero may have gone since the last redraw.
        const std::optional<Role> hero = Role::findById(roleID_);
        if (!hero) return;
        const std::int64_t level = hero->getStrengthLevel();
        // Has to come before the flag tests: at the maximum level update() returns early and
        // leaves the flags as they were.
        if (level >= RoleStrengthenPanel::kMaxLevel) {
            GameController::showPrompts(getLocalString("E_STR_MAX_ROLE_STRENGTHEN_DESC"), COLOR_TYPE::RED);
            return;
        }
        // The stones and cards are judged as the last redraw found them.
        if (!isStoneReach_) {
            GameController::VipPromptTips(VIP_PROMPT_TYPE::STRENGTHEN, goForStones);
            return;
        }
        if (!isCardReach_) {
            GameController::showPrompts(formatText(getLocalString("E_STR_STRENGTH_CARD_NOT_ENOUGH"), {cardName_}),
                                        COLOR_TYPE::RED);
            return;
        }
        const RowPtr step = Role::getStrengthData(Json(level + 1));
        // Without this stop the gold cost of a missing row would read as 0 and the request would
        // go out.
        if (!step) {
            cclog("RoleStrengthenPanel: rolestrong.dat has no step " + std::to_string(level + 1) + "; nothing sent");
            return;
        }
        // Gold is compared with its current value, unlike the stones and cards, so gold gained
        // since the redraw counts at once.
        if (PlayerCoreData::getGoldValue() < cell(step, "StrGoldCost")) {
            GameController::VipPromptTips(VIP_PROMPT_TYPE::GOLD, guard([this] {
                requireModule(BuyGoldPanel::kModulePath);
                // The purchase only redraws the tab; the strengthening is not resumed, and the
                // player taps the button again.
                genBuyGoldPanel(guard([this] { update(); }));
            }));
            return;
        }
        const std::int64_t rid = hero->id;
        // The handler captures just the id and showResult() is static, so showing the result uses
        // no member of the tab.
        request(StrengthenHero(rid), {.redraw = [rid](const Strengthened& done) { showResult(rid, done); }});
    }

    static void showResult(std::int64_t rid, const Strengthened& done) {
        const std::optional<Role> hero = Role::findById(rid);
        if (!hero) return;
        requireModule(RoleStrengthResultPanel::kModulePath);
        // `done.before` was recorded while the reply was read, and the second record is computed
        // now, with the new level in the store. Their difference is what the popup shows.
        RoleStrengthResultPanel::show(done.before, strengthRecord(*hero), rid);
        UiMan::sendMessage(UiMan::MSG::ROLEBUILDING_UPDATEALL, Json{{"isDirty", true}});
        UiMan::sendMessage(UiMan::MSG::UPDTAE_ROLELISTITEM, Json{{"rid", rid}});
    }

    bool isStoneReach_ = false, isCardReach_ = false;
    std::string stoneAward_, cardName_;
    host::ui::Label maxLv_, godAttr_, gold_, needLv_;
    host::ui::Node info_;
    host::ui::ImageView attackIco_;
    std::array<host::ui::RichText, 4> stats_;
    host::ui::Button button_;
    std::array<CostCell, 2> cells_;
};

}  // namespace

// Gathers costs and holdings in one value without changing anything. With no row for the level,
// `found` is false and the costs are 0, so both reach tests pass; callers must check `found` as
// well.
StrengthStep strengthStep(std::int64_t rid, std::int64_t originId, std::int64_t level) {
    StrengthStep step;
    const RowPtr row = Role::getStrengthData(Json(level));
    step.found = row != nullptr;
    step.roleLevel = cell(row, "RoleLevel");
    step.gold = cell(row, "StrGoldCost");
    step.stones = cell(row, "StrStoneCost");
    // The test uses the hero's own id, not its origin: hero 5 pays no cards, and hero 6 pays the
    // row's StrCardCost.
    step.cards = rid < RoleStrengthenPanel::kFirstCardHero ? 0 : cell(row, "StrCardCost");
    step.stonesHeld = PlayerCoreData::getStrongDanCount();
    step.cardId = originId;
    // With no such card in the store, `cardsHeld` keeps its default of 0.
    if (const std::optional<RoleCard> card = RoleCard::findById(originId)) step.cardsHeld = card->getCount();
    return step;
}

void RoleStrengthenPanel::load() { ModuleState<RoleStrengthenPanel>::create(); }

std::unique_ptr<HubTab> RoleStrengthenPanel::create(ScreenBase& hub, std::int64_t roleId) {
    return std::make_unique<StrengthTab>(hub, roleId);
}

}  // namespace vestrano
