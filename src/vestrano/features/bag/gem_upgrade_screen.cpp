/*
 * Draws one gem with the price of its next level and the player's luck, and sends the upgrade
 * attempts. Opening draws the whole view once; a tap checks gold and then eaten gems against the
 * table row before it sends GemCostUpgrade. A success moves the view on to the new gem and redraws
 * everything, while a failure redraws just the costs and the luck. The current gem id is the state
 * that drawing, checks and requests share, so it has to change before anything is redrawn.
 */
#include "vestrano/features/bag/gem_upgrade_screen.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "host/city.h"
#include "host/typed_widget.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/features/equipment/equipment.h"
#include "vestrano/state/gem.h"
#include "vestrano/state/role.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

using M = UiMan::MSG;

constexpr host::Color kFailColour{253, 221, 82};
constexpr double kBarSeconds = 0.2;

// A missing row and a cell that is no number both read as 0, so the callers need no null check of
// their own.
double column(const RowPtr& row, const char* key) { return row ? row->number(key).value_or(0) : 0; }
std::int64_t wholeColumn(const RowPtr& row, const char* key) { return clampedAmount(column(row, key)); }
std::string gemName(std::int64_t gid) {
    RowPtr row = Gem::getGemDataByGid(gid);
    return row ? row->get("Name") : std::string();
}

// The gem id moves on with each success that names a new gem; the item, the hole and the hero stay
// as they were at opening.
class GemUpgradeView : public Screen<GemUpgradeView, GemUpgradeScreen> {
public:
    static constexpr ScreenDecl kScreen{GemUpgradeScreen::kScreenName, GemUpgradeScreen::kLayout, "grey_bg_img",
                                      "grey_bg_img"};
    GemUpgradeView(std::int64_t gid, std::int64_t eid, int pos, std::int64_t rid)
        : gid_(gid), eid_(eid), pos_(pos), rid_(rid) {}

private:
    void onInit() override {
        max_ = bind<host::ui::Label>("info_bg_img/max_label");
        costName_ = bind<host::ui::Label>("info_bg_img/cost_name_label");
        costGold_ = bind<host::ui::Label>("info_bg_img/cost_gold_label");
        costGem_ = bind<host::ui::Label>("info_bg_img/cost_gem_label");
        name_ = bind<host::ui::Label>("info_bg_img/gem_name_label");
        exp_ = bind<host::ui::ImageView>("info_bg_img/exp_bg_img");
        bar_ = bind<host::ui::LoadingBar>("info_bg_img/exp_bg_img/exp_bar");
        luck_ = bind<host::ui::Label>("info_bg_img/exp_bg_img/lucky_value_label");
        grid_ = bind<host::ui::ImageView>("info_bg_img/grid_img");
        icon_ = bind<host::ui::ImageView>("info_bg_img/grid_img/icon_img");
        upgrade_ = bind<host::ui::Button>("upgrade_btn");
        onTap(upgrade_, [this] { doUpgrade(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        closeButton(bind<host::ui::Button>("close_btn"));
        drawView(false);
    }

    [[nodiscard]] RowPtr row() const { return Gem::getGemDataByGid(gid_); }

    void drawView(bool animate) {
        RowPtr r = row();
        if (!r) cclog("GemUpgradeScreen: gem " + std::to_string(gid_) + " has no gem.dat row");
        grid_.loadTexture(gemFrameOf(r));
        icon_.loadTexture(gemIconOf(r));
        name_.setText(r ? r->get("Name") : "");
        name_.setColor(GameController::getCCColor(r ? r->get("Color") : ""));
        // UpdateGem 0 means there is no next level. A missing row reads as 0 too, so it gets the
        // same display: no costs and a disabled button.
        const bool top = wholeColumn(r, "UpdateGem") == 0;
        max_.setVisible(top);
        // The eaten-gem label is left out of this list because its visibility also depends on
        // UpdateEatGem; drawCosts decides that below the top level.
        for (host::ui::Node n : {host::ui::Node(costName_.widget()), host::ui::Node(costGold_.widget()),
                                 host::ui::Node(exp_.widget())})
            n.setVisible(!top);
        upgrade_.setEnabled(!top);
        upgrade_.setBright(!top);
        if (top) return costGem_.setVisible(false);
        drawCosts(r, animate);
    }

    void drawGoldLine(const RowPtr& r) {
        const std::int64_t price = wholeColumn(r, "UpdateGoldCost");
        const std::int64_t gold = PlayerCoreData::getGoldValue();
        costGold_.setText(formatText(getLocalString("E_STR_GOLD_GEM_UPGRADE"), {price, gold}));
        // Gold equal to the price is enough, 500 of 500 being green. doUpgrade refuses on the same
        // terms, so colour and check agree.
        costGold_.setColor(gold >= price ? COLOR_TYPE::GREEN : COLOR_TYPE::RED);
    }

    // The gold line, the eaten-gem line and the luck of the gem now on the screen.
    void drawCosts(const RowPtr& r, bool animate) {
        drawGoldLine(r);
        const std::int64_t eat = wholeColumn(r, "UpdateEatGem");
        // An UpdateEatGem of 0 means the attempt eats no gems, and the line is hidden.
        costGem_.setVisible(eat != 0);
        if (eat != 0) {
            const std::int64_t need = wholeColumn(r, "UpdateEatGemNum");
            const std::int64_t owned = eatenGemsOwned(eat, gid_, eid_);
            costGem_.setText(formatText(getLocalString("E_STR_MATERIAL_GEM_UPGRADE"),
                                        {gemName(eat) + "x" + std::to_string(need), owned}));
            costGem_.setColor(owned >= need ? COLOR_TYPE::GREEN : COLOR_TYPE::RED);
        }
        const double luck = PlayerCoreData::getGemLuckyValue();
        luck_.setText(getLocalString("E_STR_LUCKY_VALUE") + numberText(luck) + "/" + (r ? r->get("MaxLuck") : ""));
        // The label shows the luck as it is, but the bar takes a capped share: luck 30 of 120 sets
        // the bar to 25.
        const double target = luckPercent(luck, column(r, "MaxLuck"));
        if (animate) moveBar(target);
        else bar_.setPercent(target);
    }

    // The bar slides to its new share in 0.2 s.
    void moveBar(double target) {
        // A second attempt can come while the bar still slides. Without this stop two timers would
        // pull the bar towards different targets.
        if (barTimer_) stopTimer(*barTimer_);
        // Starting from where the bar stands now, and not from the last target, keeps an
        // interrupted slide from jumping.
        const double from = bar_.getPercent();
        // Held through a pointer because the lambda's captures are const; each tick adds to the
        // same total.
        auto elapsed = std::make_shared<double>(0);
        barTimer_ = every(1.0 / 60, [this, from, target, elapsed](double dt) {
            *elapsed += dt;
            // The cap makes a late tick end on the target and not past it. From 20 to 60, 0.05 s
            // gives t = 0.25 and a bar at 30; 0.25 s gives t = 1 and 60.
            const double t = std::min(*elapsed / kBarSeconds, 1.0);
            bar_.setPercent(from + (target - from) * t);
            if (t >= 1.0) {
                // The timer is stopped before the reset, which drops the id needed to stop it.
                stopTimer(*barTimer_);
                barTimer_.reset();
            }
        }, "gem-upgrade-bar");
    }

    // Gold is checked before gems, so a player short of both is first offered gold. Nothing is
    // sent until both checks pass.
    void doUpgrade() {
        RowPtr r = row();
        if (!r || wholeColumn(r, "UpdateGem") == 0) return;
        if (wholeColumn(r, "UpdateGoldCost") > PlayerCoreData::getGoldValue()) {
            // After each purchase only the gold line is drawn again.
            auto redraw = guard<>([this] { drawGoldLine(row()); });
            GameController::VipPromptTips(VIP_PROMPT_TYPE::GOLD, [redraw] { genBuyGoldPanel(redraw); });
            return;
        }
        const std::int64_t eat = wholeColumn(r, "UpdateEatGem");
        // The count is the one drawCosts shows, so a green line passes here: 3 needed and 3 owned
        // is enough.
        if (eat > 0 && wholeColumn(r, "UpdateEatGemNum") > eatenGemsOwned(eat, gid_, eid_)) {
            GameController::showPrompts(getLocalString("E_STR_MATERIAL_NOT_ENOUGH"), COLOR_TYPE::RED);
            return;
        }
        // Kept apart from gid_, which succeeded() may replace; the bus message must still name the
        // gem the request was made for.
        const std::int64_t named = gid_;
        request(GemCostUpgrade(named, eid_, pos_, rid_),
                {.redraw = [this, named](const GemUpgraded& up) { upgraded(named, up); },
                 .applied = [](const auto&) { host::city().UpdateMainCity(); }});
    }

    void upgraded(std::int64_t named, const GemUpgraded& up) {
        if (up.success) succeeded(up);
        else failed(up);
        // Sent after a success and a failure alike, once the view has been redrawn.
        UiMan::sendMessage(M::UPDATE_ONE_ITEM, Json{{"id", named}, {"type", "gem"}});
    }

    // The id changes first, since both the message and the redraw read it. After that a loose gem
    // gets a plain prompt, a gem in an item also announces the item, and one on a known hero also
    // refreshes the heroes and shows the attribute change.
    void succeeded(const GemUpgraded& up) {
        if (up.newGem) gid_ = *up.newGem;
        else cclog("GemUpgradeScreen: a success without a new gem; gem " + std::to_string(gid_) + " stays on the screen");
        const std::string message =
            formatText(getLocalString("E_STR_GEM_UPGRADE_SUCCESS"), {gemName(gid_) + "x" + std::to_string(up.newCount)});
        drawView(true);
        if (eid_ <= 0) return GameController::showPrompts(message, COLOR_TYPE::GREEN);
        UiMan::sendMessage(M::UPDATE_ONE_EQUIP, Json{{"id", eid_}});
        if (rid_ <= 0) return GameController::showPrompts(message, COLOR_TYPE::GREEN);
        UiMan::sendMessage(M::ROLEBUILDING_UPDATEALL, Json{{"isDirty", true}, {"forceUpdate", true}});
        // The attributes from before the attempt come with the reply, and those after it are read
        // now. A hero that is not found passes false for the soldier flag.
        const std::optional<Role> hero = Role::findById(rid_);
        GameController::showAttrFlowText(up.attrsBefore, attrFlowRecord(rid_), hero && hero->getSoldier().stype > 3,
                                         {message});
    }

    void failed(const GemUpgraded& up) {
        GameController::showPrompts(formatText(getLocalString("E_STR_GEM_UPGRADE_FAIL"), {up.luckGained()}), kFailColour);
        // The gem is the same after a failure, so its name, icon and frame need no redraw.
        drawCosts(row(), true);
    }

    std::int64_t gid_;
    std::int64_t eid_;
    int pos_;
    std::int64_t rid_;
    host::ui::Label max_, costName_, costGold_, costGem_, name_, luck_;
    host::ui::ImageView exp_, grid_, icon_;
    host::ui::LoadingBar bar_;
    host::ui::Button upgrade_;
    // Empty while no slide is running.
    std::optional<host::TimerId> barTimer_;
};

}  // namespace

double luckPercent(double luck, double maxLuck) {
    // Written as a negation so that NaN ends here as well as 0 and negative values, before the
    // division.
    if (!(maxLuck > 0)) return 0;
    // Luck 150 of 120 would be 125 and becomes 100; negative luck becomes 0.
    return std::clamp(luck * 100 / maxLuck, 0.0, 100.0);
}

// With 3 in the bag, a loose gem that eats its own kind may count 2, as it cannot eat itself. The
// same gem set in an item may count all 3.
std::int64_t eatenGemsOwned(std::int64_t eatGid, std::int64_t gid, std::int64_t eid) {
    return gemsHeld(eatGid) - (eatGid == gid && eid <= 0 ? 1 : 0);
}

void GemUpgradeScreen::load() { ModuleState<GemUpgradeScreen>::create(); }

void GemUpgradeScreen::open(std::int64_t gid, std::int64_t eid, int pos, std::int64_t rid) {
    ModuleState<GemUpgradeScreen>::instance();  // raises when the module is not loaded
    // A negative item id becomes 0 and its hole is dropped, so a loose gem has one form throughout
    // the view and in the request. The hero id passes unchanged, which is why succeeded() tests
    // for 0 or less.
    GemUpgradeView::open(gid, std::max<std::int64_t>(eid, 0), eid > 0 ? pos : 0, rid);
}

void GemUpgradeScreen::close() {
    if (auto s = GemUpgradeView::current()) s->close();
}

}  // namespace vestrano
