/*
 * Feeds a chosen number of one experience item to one of the listed heroes and animates the level
 * bar. onInit() binds the widgets and fills the cells once; select() then moves the choice, and
 * updateLevel() and updateNum() redraw the hints and the quantity from the current stock. doUse()
 * takes the lock, checks the input and sends the request with the hero's level and percent from
 * before it. onUsed() compares these with the new state and either fills the bar directly or
 * starts a timer that calls barStep() until endBar() releases the lock. The static functions of
 * UseExpPanel hold the arithmetic and the hero order, apart from any widget.
 */
#include "vestrano/features/bag/experience_items_screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "host/actions.h"
#include "host/host.h"
#include "host/ui_services.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/material.h"
#include "vestrano/state/role.h"
#include "vestrano/features/bag/number_stepper.h"
#include "vestrano/ui/screen.h"
#include "vestrano/features/guild/guild.h"

namespace vestrano {

namespace {

void guildPrompt(const char* key, host::Color colour) {
    GameController::showPrompts(LegionConfig::getLegionLocalText(key), colour);
}

// One hero cell: its button and widgets, and the hero it shows (0: none).
struct HeroCell {
    host::ui::Button button;
    host::ui::ImageView placeholder, icon;
    host::ui::Label name, level;
    // Set once by fillHeroes() and not reordered after a use, so a cell keeps its hero even when
    // the levels gained would sort it elsewhere.
    std::int64_t rid = 0;
};

// Where the bar's animation stands: the level it shows, the level it ends on, the percent the
// next level starts from and the one it ends on.
struct BarRun {
    // `shown` is the next level barStep() will draw, and it climbs to `target`. Both percents run
    // from 0 to 100, while the hero's own value is a fraction and is multiplied by 100 on the way
    // in.
    std::int64_t shown = 0, target = 0;
    double from = 0, to = 0;
};

class UseExpScreen : public Screen<UseExpScreen, UseExpPanel> {
public:
    static constexpr ScreenDecl kScreen{UseExpPanel::kScreenName, "panel/use_exp_panel.json", "use_exp_bg_img",
                                      "use_exp_bg_img"};
    explicit UseExpScreen(std::int64_t itemId) : itemId_(itemId) {}

private:
    static constexpr const char* kPanel = "use_exp_img/";

    void onInit() override {
        const std::string p = kPanel;
        for (int i = 0; i < UseExpPanel::kHeroCells; ++i) {
            const std::string n = std::to_string(i + 1);
            HeroCell& cell = cells_[static_cast<std::size_t>(i)];
            cell.button = bind<host::ui::Button>(p + "role_card_" + n + "_btn");
            cell.placeholder = bind<host::ui::ImageView>(p + "no_role_card_" + n + "_img");
            cell.icon = bind<host::ui::ImageView>(p + "role_card_" + n + "_btn/role_ico");
            cell.name = bind<host::ui::Label>(p + "role_card_" + n + "_btn/role_name_tx");
            cell.level = bind<host::ui::Label>(p + "role_card_" + n + "_btn/lv_num_tx");
            onTap(cell.button, [this, i] { select(i); });
        }
        heroLevel_ = bind<host::ui::Label>(p + "selected_hero_lv_label");
        bar_ = bind<host::ui::LoadingBar>(p + "lv_loadingbar");
        hint_ = bind<host::ui::RichText>(p + "help_tips_label");
        itemCount_ = bind<host::ui::Label>(p + "item_count_label");
        minus_ = bind<host::ui::Button>(p + "left_btn");
        plus_ = bind<host::ui::Button>(p + "right_btn");
        use_ = bind<host::ui::Button>(p + "use_btn");
        box_ = quantityBox(bind<host::ui::ImageView>(p + "number_bg_ico").widget(), "panel/use_exp_panel.json");
        box_.setText("1");
        // Runs updateNum() on each event of the box, so typed text is brought back into range
        // whichever event reports it.
        box_.registerScriptEditBoxHandler(
            guard<host::EditBoxEvent, host::EditBox>([this](host::EditBoxEvent, host::EditBox) { updateNum(); }));
        // The stepper gets a callback instead of a number, because the stock shrinks with each use
        // while the screen stays open.
        stepper_ = NumberStepper(minus_, box_, plus_, [this] { return heldCount(); }, nullptr);
        bindStepper(minus_, -1);
        bindStepper(plus_, +1);
        onTap(use_, [this] { doUse(); });
        onTap(bind<host::ui::Button>(p + "close_button"), [this] { close(); });
        // The cells must be filled first: updateLevel() finds the chosen hero through the id
        // stored in its cell.
        fillHeroes();
        updateHeroButtons();
        updateLevel(true);
        updateNum();
    }

    // Both the number editor and the bar's timer would otherwise go on working for a screen that
    // is no longer shown.
    void onHide() override {
        host::uiSvr().numEditor().stop();
        stopBar();
    }

    void bindStepper(host::ui::Button button, int direction) {
        onTap(button, [this, direction] { stepper_.once(direction); });
        host::Widget pressed = button.widget();
        pressed.addLongPressListener(guard<host::Widget, host::LongPressEvent>(
            [this, direction](host::Widget, host::LongPressEvent event) { stepper_.held(direction, event); }));
    }

    // 0 when the material isn't found, and never negative, so callers can use it directly as an
    // upper limit.
    [[nodiscard]] std::int64_t heldCount() const {
        const std::optional<Material> items = Material::findById(itemId_);
        return items ? std::max<std::int64_t>(items->getCount(), 0) : 0;
    }
    [[nodiscard]] std::string itemName() const {
        const RowPtr row = Material::getDataById(itemId_);
        return row ? row->get("Name") : "";
    }
    [[nodiscard]] std::optional<Role> selected() const {
        return Role::findById(cells_[static_cast<std::size_t>(selected_)].rid);
    }

    void fillHeroes() {
        const std::vector<std::int64_t> order = UseExpPanel::heroOrder();
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            HeroCell& cell = cells_[i];
            // With fewer heroes than cells the index check yields no hero, and the rest show their
            // placeholder with id 0. Three heroes fill cells 0 to 2 and leave 3 to 6 empty.
            const std::optional<Role> hero = i < order.size() ? Role::findById(order[i]) : std::nullopt;
            cell.rid = hero ? order[i] : 0;
            cell.button.setVisible(hero.has_value());
            cell.placeholder.setVisible(!hero);
            if (!hero) continue;
            cell.icon.loadTexture(hero->getResource(RESOURCE_TYPE::ICON));
            cell.name.setText(hero->getName());
            cell.name.setColor(hero->getNameColor());
            cell.level.setText(std::to_string(hero->getLevel()));
        }
    }

    void updateHeroButtons() {
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            const bool chosen = static_cast<int>(i) == selected_;
            cells_[i].button.setBrightStyle(chosen ? host::BrightStyle::Highlight : host::BrightStyle::Normal);
            // The chosen cell takes no touches, so tapping it again can't reset the quantity to 1.
            cells_[i].button.setTouchEnabled(!chosen);
        }
    }

    // The quantity starts again at 1 for the new hero, and updateNum() comes last to bring that 1
    // down to 0 when nothing is held.
    void select(int i) {
        selected_ = i;
        box_.setText("1");
        updateLevel(true);
        updateHeroButtons();
        updateNum();
    }

    // The level part; `withBar`: the level label and the bar too (not while a use redraws).
    void updateLevel(bool withBar) {
        const std::optional<Role> hero = selected();
        if (!hero) {
            heroLevel_.setText("");
            bar_.setPercent(0);
            hint_.setText("");
            // Without a hero the level, bar and hint are cleared, but the stock is still shown
            // since it belongs to the item.
            itemCount_.setText(formatText(getLocalString("E_STR_ITEM_COUNT"), {FormatArg(itemName()), FormatArg(heldCount())}));
            return;
        }
        if (withBar) {
            heroLevel_.setText(std::to_string(hero->getLevel()));
            bar_.setPercent(hero->getExpPercent() * 100);
        }
        const std::int64_t need = UseExpPanel::experienceNeeded(PlayerCoreData::getPlayerLevel(), hero->getExp());
        const RowPtr row = Material::getDataById(itemId_);
        const std::optional<std::int64_t> items = UseExpPanel::itemsNeeded(need, row ? row->get("UseEffect") : "");
        if (!items) cclog("useExpItem: material " + std::to_string(itemId_) + " gives no experience (UseEffect); no item is needed");
        // Covers both a hero who needs nothing more and an item that gives no experience: either
        // way there is no count to suggest.
        if (items.value_or(0) <= 0) {
            hint_.setText(escapeRichText(getLocalString("E_STR_TECH_NOT_EXCEED_LIMIT")));
        } else {
            // Names are escaped here because the hint is rich text, where a markup character in a
            // name would be read as a tag. The count below goes into a plain label and needs no
            // escaping.
            hint_.setText(formatText(getLocalString("E_STR_USE_EXP_INFO"),
                                     {FormatArg(*items), FormatArg(escapeRichText(itemName())),
                                      FormatArg(GameController::getQualityColorCode(hero->getQuality())),
                                      FormatArg(escapeRichText(hero->getName()))}));
        }
        itemCount_.setText(formatText(getLocalString("E_STR_ITEM_COUNT"), {FormatArg(itemName()), FormatArg(heldCount())}));
    }

    // The box within 1 and what is held, and the buttons by where it stands.
    void updateNum() {
        const std::int64_t most = heldCount();
        // Blank or unreadable text counts as 0 and is raised to 1, then the stock caps it. Typing
        // 250 with 40 held gives 40 and turns plus off; with nothing held the result is 0, because
        // the cap comes after the minimum.
        std::int64_t n = std::max<std::int64_t>(typedWhole(box_.getText()).value_or(0), 1);
        n = std::min(n, most);
        box_.setText(std::to_string(n));
        bool minus = true, plus = true;
        // Both buttons are off when there is nothing to choose, with 0 held or exactly 1.
        // Otherwise the one at the end of the range goes off: with 5 held, minus at 1 and plus at
        // 5.
        if (n <= 0 || (n == 1 && most == 1)) minus = plus = false;
        else if (n == 1) minus = false;
        else if (n == most) plus = false;
        setEnabled(minus_, minus);
        setEnabled(plus_, plus);
    }

    static void setEnabled(host::ui::Button& button, bool on) {
        button.setEnabled(on);
        button.setBright(on);
    }

    // Works on the touch flag, apart from the enabled and bright states that updateNum() sets, so
    // updating the quantity during a use doesn't call for the lock to be released.
    void lock(bool on) {
        locked_ = on;
        for (host::ui::Button* b : {&minus_, &plus_, &use_}) b->setTouchEnabled(!on);
    }

    // Takes the lock before the checks, so each way out that sends nothing has to release it.
    // After a request is sent, the release falls to the failure handler, to onUsed() or to
    // endBar().
    void doUse() {
        if (locked_) return;
        lock(true);
        const std::optional<Role> hero = selected();
        if (!hero) return lock(false);
        // A hero may not pass the player's level, so one who is already there is turned away
        // before any item is spent.
        if (hero->getLevel() >= PlayerCoreData::getPlayerLevel()) {
            lock(false);
            return guildPrompt("E_STR_BEAUTY_ALREADY_MAX", COLOR_TYPE::GREEN);
        }
        const std::int64_t n = typedWhole(box_.getText()).value_or(0);
        if (n <= 0) {
            lock(false);
            return guildPrompt("E_STR_USE_EXP_EMPTY", COLOR_TYPE::RED);
        }
        // The stock is read again here, as it may have dropped since updateNum() last limited the
        // box.
        if (n > heldCount()) {
            lock(false);
            return guildPrompt("E_STR_USE_EXP_INPUT_ERROR", COLOR_TYPE::RED);
        }
        const std::int64_t rid = hero->id;
        // Level and percent are copied before the request because the reply handler can read only
        // the new ones from the hero. `target` and `to` are filled in by onUsed().
        const BarRun start{hero->getLevel(), 0, hero->getExpPercent() * 100, 0};
        const bool sent = request(FeedExpItems(itemId_, n, rid),
                                  {.redraw = [this, rid, start](const HeroFed&) { onUsed(rid, start); },
                                   .failed = [this](const Reply&) { lock(false); }});
        if (!sent) lock(false);
    }

    void onUsed(std::int64_t rid, BarRun run) {
        UiMan::sendMessage(UiMan::MSG::UPDATE_ONE_ITEM, Json{{"id", itemId_}, {"type", "material"}});
        const std::optional<Role> hero = Role::findById(rid);
        // If the hero can't be found any more, the run ends where it began and the bar stays put.
        run.target = hero ? hero->getLevel() : run.shown;
        run.to = hero ? hero->getExpPercent() * 100 : run.from;
        // Without a new level one fill is enough and the lock goes at once. With levels gained,
        // the timer takes over and the lock stays until endBar().
        if (run.shown >= run.target) {
            heroLevel_.setText(std::to_string(run.target));
            runBar(run.to, UseExpPanel::kBarSeconds);
            lock(false);
        } else {
            run_ = run;
            barTimer_ = every(UseExpPanel::kBarSeconds, [this](double) { barStep(); }, "useExpItem bar");
        }
        for (HeroCell& cell : cells_)
            if (cell.rid == rid && hero) cell.level.setText(std::to_string(hero->getLevel()));
        // Leaves the level label and bar alone, since jumping them to the final values would spoil
        // the animation just started.
        updateLevel(false);
        box_.setText("1");
        updateNum();
    }

    void runBar(double percent, double seconds) {
        // Stops a fill still under way, so two actions don't pull the bar towards different
        // percents.
        bar_.stopAllActions();
        bar_.runAction(host::actions::ProgressTo(seconds, percent));
    }

    // One tick of the bar: a level passed fills quickly, the last one slowly, then the new
    // level fills to its experience.
    void barStep() {
        // Going from level 10 at 40% to level 12 at 25% takes three ticks. The first shows 10 and
        // fills from 40 to 100 in 0.05 seconds, the second shows 11 and fills from 0 to 100 in
        // 0.3, the third shows 12, fills from 0 to 25 and ends the run.
        BarRun& r = run_;
        if (r.shown > r.target) return endBar();
        if (r.shown == r.target) {
            heroLevel_.setText(std::to_string(r.target));
            bar_.setPercent(0);
            runBar(r.to, UseExpPanel::kBarSeconds);
            return endBar();
        }
        heroLevel_.setText(std::to_string(r.shown));
        bar_.setPercent(r.from);
        runBar(100, r.shown < r.target - 1 ? UseExpPanel::kBarPassSeconds : UseExpPanel::kBarSeconds);
        // Only the first level starts part way; each later one fills from empty.
        r.from = 0;
        ++r.shown;
    }

    void stopBar() {
        // The id is zeroed as the timer is stopped, so a second call, such as onHide() after
        // endBar(), does nothing.
        if (barTimer_ != 0) stopTimer(std::exchange(barTimer_, 0));
    }

    void endBar() {
        stopBar();
        lock(false);
    }

    std::int64_t itemId_;
    std::array<HeroCell, UseExpPanel::kHeroCells> cells_;
    int selected_ = 0;
    host::ui::Label heroLevel_, itemCount_;
    host::ui::LoadingBar bar_;
    host::ui::RichText hint_;
    host::ui::Button minus_, plus_, use_;
    host::EditBox box_;
    NumberStepper stepper_;
    bool locked_ = false;
    BarRun run_;
    host::TimerId barTimer_ = 0;
};

}  // namespace

void UseExpPanel::load() { ModuleState<UseExpPanel>::create(); }
UseExpPanel& UseExpPanel::instance() { return ModuleState<UseExpPanel>::instance(); }

// With an Xp of 5000 in the row for level 29, a player at level 30 and a hero at 4200, the answer
// is 800. A hero at 5200 gives 0, not -200.
std::int64_t UseExpPanel::experienceNeeded(std::int64_t playerLevel, std::int64_t heroExp) {
    const RowPtr row = Role::getRoleLevelData(playerLevel - 1);
    const std::int64_t cap = row ? clampedAmount(row->number("Xp").value_or(0)) : 0;
    return std::max<std::int64_t>(subSaturated(cap, heroExp), 0);
}

std::optional<std::int64_t> UseExpPanel::itemsNeeded(std::int64_t experience, const std::string& useEffect) {
    const std::optional<double> each = toNumber(useEffect);
    if (!each || *each <= 0) return std::nullopt;
    // Rounding down would leave the hero short: 800 experience at 300 an item is 2.67, so 3 items.
    // A need of 0 gives 0 items, which is distinct from no value.
    return clampedAmount(std::ceil(static_cast<double>(experience) / *each));
}

std::vector<std::int64_t> UseExpPanel::heroOrder() {
    struct Entry {
        std::int64_t rid, level;
        int quality;
    };
    std::vector<Entry> heroes;
    // Ids without a hero behind them are skipped, so the result can be shorter than the player's
    // list.
    for (const std::int64_t rid : PlayerCoreData::getVXObjectsID(host::OBJECT_TYPE_ROLE))
        if (const std::optional<Role> hero = Role::findById(rid)) heroes.push_back({rid, hero->getLevel(), hero->getQuality()});
    // Level decides first and quality breaks ties; the stable sort leaves heroes equal in both in
    // the order the player's list gave them.
    std::stable_sort(heroes.begin(), heroes.end(), [](const Entry& a, const Entry& b) {
        return a.level != b.level ? a.level > b.level : a.quality > b.quality;
    });
    std::vector<std::int64_t> order;
    for (const Entry& e : heroes) order.push_back(e.rid);
    return order;
}

void openUseExpPanel(std::int64_t itemId) {
    // Called for its check alone: it requires the module to be loaded before a screen is opened.
    UseExpPanel::instance();
    if (!Material::getDataById(itemId)) {
        cclog("useExpItem: no material row for " + std::to_string(itemId) + "; nothing opened");
        return;
    }
    UseExpScreen::open(itemId);
}

}  // namespace vestrano
