/*
 * Lets a player edit the guild's badge, join rule and lowest joining level, and sends the three in
 * one request. The screen starts from the guild record, then keeps its own copy of the choices:
 * the badge id as a number, the other two as page numbers of a Choice. Arrow taps and the picker's
 * message change only that copy, and confirm() turns it back into the values to send. Pages and
 * values are tied by position, so a join rule is its page number and a level is its page number
 * plus openLevel().
 */
#include "vestrano/features/guild/guild_settings_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "host/widget.h"
#include "vestrano/features/guild/badge_picker.h"
#include "vestrano/features/guild/guild_manage_commands.h"
#include "vestrano/features/guild/guild_rules.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/guild_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

constexpr double kChoiceFontSize = 20;
// The index is both the page and the rule number sent to the server, so the order matters. If
// kJoinRules grew without a text added here, the last entries would be null pointers.
constexpr const char* kJoinRuleTexts[LegionSettingPanel::kJoinRules] = {"LEGION_ALL_JOIN", "LEGION_NEED_AGREE_JOIN",
                                                                        "LEGION_NO_JOIN"};

// One page for each level from the open level to the top one, both included: an open level of 24
// gives 100 - 24 + 1 = 77 pages.
int levelPages() { return static_cast<int>(std::max<std::int64_t>(1, LegionSettingPanel::kTopLevel - LegionSettingPanel::openLevel() + 1)); }

// A page view that cannot be swiped, filling `holder`, one centred label a page, moved only by
// its arrows (no wrap-around).
class Choice {
public:
    // A default Choice has no pages, so turn() returns before it touches the unset view. The
    // screen's members are in this state until onInit() replaces them.
    Choice() = default;
    Choice(host::ui::Node holder, const std::vector<std::string>& texts, int page) {
        const host::Size size = holder.getSize();
        const host::WidgetPtr made = host::Widget::create(host::WidgetKind::PageView, "choice_pv");
        host::Widget view(made);
        view.setSize(size);
        // Swiping would move the view without changing page_, and confirm() reads page_; with
        // touch off, turn() is the only way to another page.
        view.setTouchEnabled(false);
        holder.addChild(host::ui::Node(view));
        view_ = host::ui::as<host::ui::PageView>(view);
        for (const std::string& text : texts) {
            const host::WidgetPtr pageMade = host::Widget::create(host::WidgetKind::Layout, "choice_page");
            host::Widget pageWidget(pageMade);
            pageWidget.setSize(size);
            const host::WidgetPtr labelMade = host::Widget::create(host::WidgetKind::Label, "choice_tx");
            host::Widget label(labelMade);
            label.setFontSize(kChoiceFontSize);
            label.setText(text);
            label.setPosition(size.width / 2, size.height / 2);
            pageWidget.addChild(label);
            view_.addPage(host::ui::Node(pageWidget));
        }
        pages_ = static_cast<int>(texts.size());
        // The inner max keeps the upper bound at 0 for an empty list, since std::clamp needs a low
        // bound no greater than the high one. With 3 pages, a start page of 5 becomes 2.
        page_ = std::clamp(page, 0, std::max(0, pages_ - 1));
        view_.scrollToPage(page_);
    }
    void turn(int by) {
        const int to = page_ + by;
        // A step past either end is ignored: on page 0 the left arrow asks for -1 and nothing
        // moves.
        if (to < 0 || to >= pages_) return;
        page_ = to;
        view_.scrollToPage(page_);
    }
    [[nodiscard]] int page() const { return page_; }

private:
    host::ui::PageView view_;
    int pages_ = 0;
    int page_ = 0;
};

// The choices live here until confirm(); the guild record itself is never written by this screen,
// which is why closing it is enough to drop them.
class SettingsScreen : public Screen<SettingsScreen, LegionSettingPanel> {
public:
    static constexpr ScreenDecl kScreen{LegionSettingPanel::kScreenName, LegionSettingPanel::kLayout, "legion_setting_bg_img",
                                      "legion_setting_bg_img"};

private:
    void onInit() override {
        const Json& record = LegionData::getData();
        // This id is sent back unchanged when no other badge is picked. An icon that is no whole
        // number gives -1.
        badge_ = wholeNumber(field(record, "icon")).value_or(-1);
        logo_ = bind<host::ui::ImageView>("legion_logo_ico");
        if (const std::optional<std::string> image = badgeImage(badge_)) logo_.loadTexture(*image);

        std::vector<std::string> rules;
        for (const char* key : kJoinRuleTexts) rules.push_back(getLocalString(key));
        joinRule_ = Choice(bind<host::ui::Node>("info_bg_ico"), rules, LegionSettingPanel::joinRulePage(field(record, "type")));
        std::vector<std::string> levels;
        const std::int64_t open = LegionSettingPanel::openLevel();
        const int pages = levelPages();
        levels.reserve(static_cast<std::size_t>(pages));
        // The text of page i is the level open + i, the same sum confirm() uses to get the level
        // back from the page.
        for (int i = 0; i < pages; ++i) levels.push_back(std::to_string(open + i));
        level_ = Choice(bind<host::ui::Node>("lv_bg_ico"), levels, LegionSettingPanel::levelPage(field(record, "need")));

        const auto arrow = [this](const char* name, Choice& choice, int by) {
            // The Choice is captured by reference, so the arrows turn the member that confirm()
            // reads and not a copy. The handlers must therefore not outlive the screen.
            onTap(bind<host::ui::Button>(name), [&choice, by] { choice.turn(by); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        };
        arrow("left_1_btn", joinRule_, -1);
        arrow("right_1_btn", joinRule_, +1);
        arrow("left_2_btn", level_, -1);
        arrow("right_2_btn", level_, +1);
        onTap(bind<host::ui::Button>("revise_btn"), [] {
            requireModule(IconSelectPanel::kModulePath);
            IconSelectPanel::open(Json(1));
        }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(bind<host::ui::Button>("ok_btn"), [this] { confirm(); }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        closeButton(bind<host::ui::Button>("close_btn"));
        // The picker is opened without a callback, and its choice arrives as this message. The
        // handler checks the use type, since the message may carry a choice that is not meant for
        // the guild.
        subscribe(UiMan::MSG::ICON_SELECT, [this](const Json& param) { badgeChosen(param); });
    }

    // Only a guild badge (use type 1) with an icon.dat row is taken; it is sent with the next
    // confirmation.
    void badgeChosen(const Json& param) {
        const std::optional<ChosenBadge> chosen = chosenBadge(param);
        // A choice that is no guild badge changes neither the id nor the picture, so the two stay
        // in step.
        if (!chosen) return;
        badge_ = chosen->id;
        logo_.loadTexture(chosen->image);
    }

    void confirm() {
        // With an open level of 24, page 6 is sent as level 30. The `redraw` handler uses this
        // screen, while `applied` captures nothing; its message makes the my-guild screen draw the
        // badge again.
        request(LegionSetting(badge_, joinRule_.page(), level_.page() + LegionSettingPanel::openLevel()),
                {.redraw = [this](const NoResult&) { close(); },
                 .applied = [](const NoResult&) { UiMan::sendMessage(UiMan::MSG::LEGION_CHANGE_SETTING, Json::object()); }});
    }

    std::int64_t badge_ = -1;
    host::ui::ImageView logo_;
    Choice joinRule_, level_;
};

}  // namespace

void LegionSettingPanel::load() { ModuleState<LegionSettingPanel>::create(); }
LegionSettingPanel& LegionSettingPanel::instance() { return ModuleState<LegionSettingPanel>::instance(); }

void LegionSettingPanel::open() {
    instance();
    SettingsScreen::open();
}

void LegionSettingPanel::close() { SettingsScreen::closeAll(); }

std::int64_t LegionSettingPanel::openLevel() {
    const double level = getGlobalIntegerValue("LegionOpenLevel", kDefaultOpenLevel);
    // Written as a negated range test so that a NaN, for which both comparisons are false, also
    // takes the fallback. A configured 120 is logged and becomes 24; 0 and 100 are accepted.
    if (!(level >= 0 && level <= kTopLevel)) {
        cclog("guild settings: LegionOpenLevel " + numberText(level) + " lies outside 0..100; the levels start at 24");
        return clampedAmount(kDefaultOpenLevel);
    }
    return clampedAmount(level);
}

int LegionSettingPanel::joinRulePage(const Json& type) {
    const std::optional<std::int64_t> rule = wholeNumber(type);
    // A `type` of 3, a text or a missing one falls through to page 0. Confirming without a turn of
    // the arrows then sends rule 0.
    if (rule && *rule >= 0 && *rule < kJoinRules) return static_cast<int>(*rule);
    cclog("guild settings: the join rule " + json::encode(type) + " is none of 0, 1, 2; shown as open");
    return 0;
}

int LegionSettingPanel::levelPage(const Json& need) {
    const std::optional<std::int64_t> level = wholeNumber(need);
    if (!level) return 0;
    // With an open level of 24, a need of 30 gives page 6 and a need of 100 gives page 76, the
    // last one. A need of 10 gives -14 and so page 0, without a log line.
    const std::int64_t page = *level - openLevel();
    return page >= 0 && page < levelPages() ? static_cast<int>(page) : 0;
}

}  // namespace vestrano
