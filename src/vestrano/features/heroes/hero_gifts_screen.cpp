/*
 * Builds the gifts from givehero.dat, joins them with the server's star total and taken rows, and
 * shows the untaken ones as a list with one hero beside it. Opening runs from showGiveGodRole()
 * through the GodGet request to GiftScreen. The table is read once per screen, while initSv()
 * filters it anew by `state_` after each gift taken here or in the choice screen. `selected_`
 * names the gift beside the list, and the positions sent by the choice screen refer to it.
 */
#include "vestrano/features/heroes/hero_gifts_screen.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/host.h"
#include "vestrano/state/game_data.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/material.h"
#include "vestrano/state/role.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/features/campaign/campaign.h"
#include "vestrano/features/heroes/hero_gift_choice.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

constexpr const char* kFrameDir = "uires/ui_3rd/common/bg/frame_";
constexpr const char* kIconDir = "uires/ui_3rd/icon/";
constexpr GuideWidget kGuideTargets[] = {GuideWidget::GODROLE_FIRSTPOS};
constexpr const char* kBg = "god_bg_img/";
// One gift per row of the list, 242 apart, from the top.
constexpr CellGrid kGrid{1, 580, 242, 290, 379, 2};

// "material.<id>:<count>": the id and the count; none for any other text.
std::optional<std::pair<std::int64_t, std::int64_t>> readAward(const std::string& text) {
    constexpr std::string_view kKind = "material.";
    // A search that may only match at position 0, so it is a prefix test.
    if (text.rfind(kKind, 0) != 0) return std::nullopt;
    const std::size_t colon = text.find(':', kKind.size());
    if (colon == std::string::npos) return std::nullopt;
    // For "material.12:3" the prefix is 9 long and the colon stands at 11, so the id text is the 2
    // characters "12" and the count text is "3".
    const std::optional<std::int64_t> id = wholeNumberOfText(text.substr(kKind.size(), colon - kKind.size()));
    const std::optional<std::int64_t> count = wholeNumberOfText(text.substr(colon + 1));
    if (!id || !count) return std::nullopt;
    return std::make_pair(*id, *count);
}

// A row as an offered hero; none, with a log line, when its award or its rows are missing.
std::optional<GiftHero> readHero(const Row& row, std::int64_t id) {
    const std::string awardText = row.get("Award");
    const auto award = readAward(awardText);
    if (!award) {
        cclog("hero gifts: " + std::string(RoleGiveGodRolePanel::kTable) + " row " + std::to_string(id) + ": award '" + awardText +
              "' cannot be read; left out");
        return std::nullopt;
    }
    const RowPtr material = Material::getDataById(award->first);
    if (!material) {
        cclog("===mConf is nil=== " + std::to_string(award->first));
        return std::nullopt;
    }
    // The award names a material, not a hero; the hero's id is that material's UseEffect.
    const double heroId = material->number("UseEffect").value_or(0);
    const RowPtr hero = Role::getDataById(heroId);
    if (!hero) {
        cclog("===rConf is nil=== " + numberText(heroId) + "; hero gift row " + std::to_string(id) + " left out");
        return std::nullopt;
    }
    GiftHero out;
    out.id = id;
    out.material = award->first;
    out.count = award->second;
    // A missing requirement becomes 0, which gives a full bar and a gift open to any star total
    // from 0 up.
    out.requiredStar = row.number("GodRequiredStar").value_or(0);
    out.words = row.get("Words");
    out.icon = kIconDir + material->get("Url");
    out.name = hero->get("Name");
    // One text with two uses: the end of the frame picture's file name and the colour of the
    // hero's name.
    out.quality = hero->get("Quantity");
    out.soldier = hero->whole("Soldier").value_or(0);
    out.picture = kIconDir + hero->get("Url");
    return out;
}

// The gift screen: the untaken gifts, one cell each, and the hero of the chosen gift beside them.
class GiftScreen : public Screen<GiftScreen, RoleGiveGodRolePanel> {
public:
    static constexpr ScreenDecl kScreen{RoleGiveGodRolePanel::kScreenName, "panel/give_god_role_panel.json", "god_bg_img",
                                      "god_bg_img"};
    GiftScreen(GIVE_GOD_ROLE_ENTER_TYPE enterType, GodState state) : enterType_(enterType), state_(std::move(state)) {}

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>(std::string(kBg) + "close_btn"));
        onTap(bind<host::ui::Button>(std::string(kBg) + "go_battle_btn"), [this] { doGoBattle(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        photo_ = bind<host::ui::ImageView>("left_bg_img/role_photo_img");
        soldier_ = bind<host::ui::ImageView>("left_bg_img/soldier_type_ico");
        name_ = bind<host::ui::Label>("left_bg_img/role_name_tx");
        talk_ = bind<host::ui::Label>("left_bg_img/talk_label");
        talk_.setTextAreaSize({130, 100});
        auto view = bind<host::ui::ScrollView>(std::string(kBg) + "list_sv");
        view.setClippingEnabled(true);
        auto model = bind<host::ui::ImageView>("item_bg");
        // The layout's own item is only the pattern that the cells are cloned from, so it stays
        // hidden.
        model.setVisible(false);
        CellList<GiftGroup>::Options grid;
        grid.grid = kGrid;
        cells_ = CellList<GiftGroup>(*this, view, {CellSource::clone(model)},
                                     [this](Cell& cell, const GiftGroup& group, std::size_t) { makeItem(cell, group); }, grid);
        guided(GuideUI::GODROLE, {std::begin(kGuideTargets), std::end(kGuideTargets)});
        // Loaded after `cells_` is set up and before initSv(), which filters these groups into the
        // cells.
        tableData_ = RoleGiveGodRolePanel::loadData();
        initSv();
        // Sent by the choice screen once its gift is taken. A reply whose `god` cannot be read
        // leaves the state and the list as they were.
        subscribe(UiMan::MSG::GAIN_GOD_HERO, [this](const Json& data) {
            if (std::optional<GodState> state = RoleGiveGodRolePanel::readState(field(data, "god"))) {
                state_ = std::move(*state);
                initSv();
            }
        });
        subscribe(UiMan::MSG::SWITCH_GOD_HERO, [this](const Json& p) { updateSelectStatus(intField(p, "pos", 1)); });
        pointer(UiMan::MSG::PLAYERGUIDE_GODROLE_FIRSTPOSBTN, [this] { return firstItem(); });
    }

    // The widget the tutorial points at: the first cell, or an empty widget when the list has
    // none.
    [[nodiscard]] host::Widget firstItem() const {
        if (cells_.size() == 0) return {};
        return bindOptional<host::ui::Node>(std::string(kBg) + "list_sv/#1").widget();
    }

    // Every untaken gift anew; the first is the one beside the list. Once all are taken the
    // list is empty and the hero beside it stays as it was.
    void initSv() {
        // Cleared first, so that with no gift left a later SWITCH_GOD_HERO finds nothing selected
        // and changes nothing.
        selected_.reset();
        std::vector<GiftGroup> open;
        for (const GiftGroup& group : tableData_)
            if (!state_.isTaken(group)) open.push_back(group);
        cells_.setRows(open);
        cells_.jumpToStart();
        if (open.empty()) return;
        selected_ = open.front();
        updateSelectStatus(1);
    }

    void makeItem(Cell& cell, const GiftGroup& group) {
        for (std::size_t k = 0; k < 2; ++k) {
            const std::string frameName = "role_frame_" + std::to_string(k + 1) + "_bg";
            auto frame = cell.bind<host::ui::ImageView>(frameName);
            // A one-hero gift hides its second frame; the rest of the loop body would index past
            // `heroes`.
            frame.setVisible(k < group.heroes.size());
            if (k >= group.heroes.size()) continue;
            const GiftHero& hero = group.heroes[k];
            frame.loadTexture(kFrameDir + hero.quality + ".png");
            cell.bind<host::ui::ImageView>(frameName + "/photo_ico").loadTexture(hero.icon);
            cell.bind<host::ui::Label>(frameName + "/corner_label").setText(std::string("x").append(std::to_string(hero.count)));
            auto name = cell.bind<host::ui::Label>(frameName + "/name_label");
            name.setText(hero.name);
            name.setColor(GameController::getCCColor(hero.quality));
            frame.setTouchEnabled(true);
            // The group is captured by value, so the tap does not depend on the row it was made
            // from. The tap selects the group before the position, because updateSelectStatus()
            // looks the position up in `selected_`.
            cell.onTap(frame, [this, group, pos = static_cast<int>(k) + 1] {
                selected_ = group;
                updateSelectStatus(pos);
            });
        }
        // The requirement of the gift's last offered hero: with rows asking 30 and 50 stars the
        // bar, the tip and the button all go by 50.
        const double required = group.requiredStar();
        cell.bind<host::ui::Label>("star_bar_bg/star_per_tx").setText(numberText(state_.star) + "/" + numberText(required));
        cell.bind<host::ui::LoadingBar>("star_bar_bg/star_bar").setPercent(RoleGiveGodRolePanel::starPercent(state_.star, required));
        cell.bind<host::ui::Label>("tips_label").setText(formatText(getLocalString("E_STR_GOD_ROLE_TIPS"), {FormatArg(required)}));
        auto get = cell.bind<host::ui::Button>("get_btn");
        get.setVisible(state_.star >= required);
        cell.onTap(get, [this, group] { take(group); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    }

    // The group has one or two heroes here, as loadData() drops the empty ones. One hero is
    // requested at once; two go to the choice screen.
    void take(const GiftGroup& group) {
        if (group.heroes.size() == 1) return getReward(group.heroes.front().id);
        // Must come before the choice opens: its messages carry a position only, so the hero
        // beside the list would otherwise come from another gift.
        selected_ = group;
        updateSelectStatus(1);
        SelectGodRolePanel::show(group);
    }

    // The hero at `pos` (from 1) of the chosen gift beside the list.
    void updateSelectStatus(std::int64_t pos) {
        // Positions may come from a message, so one outside the gift's heroes is ignored and the
        // hero shown before stays.
        if (!selected_ || pos < 1 || pos > static_cast<std::int64_t>(selected_->heroes.size())) return;
        const GiftHero& hero = selected_->heroes[static_cast<std::size_t>(pos - 1)];
        photo_.loadTexture(hero.picture);
        name_.setText(hero.name);
        name_.setColor(GameController::getCCColor(hero.quality));
        soldier_.loadTexture(Role::getSoldierTypeIcoUrl(hero.soldier));
        talk_.setText(hero.words);
    }

    // The path of a one-hero gift. The awards are only displayed here, since GetGodRole::apply()
    // enters them for the player, and no GAIN_GOD_HERO is needed because this screen updates its
    // own list.
    void getReward(std::int64_t id) {
        request(GetGodRole(id), {.redraw = [this](const GodTaken& taken) {
                    PlayerGuideData::updateGoal(GuideGoal::GainGodHero, Json(1));
                    PlayerGuideData::reportShow(GuideUI::GODROLE, kGuideTargets);
                    // The new state has to be in place before initSv(), which would otherwise list
                    // the gift just taken again.
                    state_ = taken.state;
                    if (!taken.awards.empty()) GameController::showAwardsFlowText(taken.awards, COLOR_TYPE::GREEN);
                    initSv();
                }});
    }

    // From the city the campaign map opens first; from the map it lies beneath already.
    void doGoBattle() {
        if (enterType_ == GIVE_GOD_ROLE_ENTER_TYPE::CITY) {
            requireModule(DuplicateScene::kModulePath);
            DuplicateScene::showDuplicateScene();
        }
        close();
    }

    GIVE_GOD_ROLE_ENTER_TYPE enterType_;
    GodState state_;
    // Every offered gift, taken ones included; initSv() picks the open ones.
    std::vector<GiftGroup> tableData_;
    // A copy of the gift beside the list, none before the first fill and once all gifts are taken.
    std::optional<GiftGroup> selected_;
    host::ui::ImageView photo_, soldier_;
    host::ui::Label name_, talk_;
    CellList<GiftGroup> cells_;
};

}  // namespace

// One taken row takes the whole gift: with ids 7 and 8 and only 8 taken the result is true. Rows
// left out of `heroes` count as well.
bool GodState::isTaken(const GiftGroup& group) const {
    return std::any_of(group.ids.begin(), group.ids.end(), [this](std::int64_t id) { return taken.contains(id); });
}

void RoleGiveGodRolePanel::load() { ModuleState<RoleGiveGodRolePanel>::create(); }

RoleGiveGodRolePanel& RoleGiveGodRolePanel::instance() { return ModuleState<RoleGiveGodRolePanel>::instance(); }

void RoleGiveGodRolePanel::show(GIVE_GOD_ROLE_ENTER_TYPE enterType) {
    instance();  // raises when the module is not loaded, before anything is sent
    sendCommand(GodGet(), ModuleState<RoleGiveGodRolePanel>::loadRef(), [enterType](const SettledOf<GodGet>& settled) {
        // The result is read only when the command was applied; otherwise no screen opens.
        if (settled.applied()) open(enterType, *settled.result);
    });
}

void RoleGiveGodRolePanel::open(GIVE_GOD_ROLE_ENTER_TYPE enterType, const GodState& state) { GiftScreen::open(enterType, state); }

void showGiveGodRole(GIVE_GOD_ROLE_ENTER_TYPE enterType) {
    // Has to precede show(), which raises when the module is not loaded.
    requireModule(RoleGiveGodRolePanel::kModulePath);
    RoleGiveGodRolePanel::show(enterType);
}

std::vector<GiftGroup> RoleGiveGodRolePanel::loadData() {
    std::vector<GiftGroup> groups;
    // Maps a RewardType to its group's index. An index stays good when `groups` grows and moves
    // its elements, which a pointer would not.
    std::map<std::string, std::size_t> byKey;
    for (const RowPtr& row : GameData::instance().getArrayData(kTable)) {
        const std::string key = row->get("RewardType");
        const std::int64_t id = row->whole("Id").value_or(0);
        // groups.size() is the index that a new key's group gets from the push_back that follows;
        // a known key keeps its earlier index.
        auto [it, fresh] = byKey.try_emplace(key, groups.size());
        if (fresh) groups.push_back(GiftGroup{key, {}, {}});
        GiftGroup& group = groups[it->second];
        // Entered before the limit and the reading below, so that a third or an unreadable row
        // still marks the gift as taken.
        group.ids.push_back(id);
        // The limit counts readable heroes, not rows: if the first of three rows cannot be read,
        // the second and third are offered.
        if (group.heroes.size() >= 2) continue;
        if (std::optional<GiftHero> hero = readHero(*row, id)) group.heroes.push_back(std::move(*hero));
    }
    // Only after the loop, because removing a group earlier would shift the indexes held in
    // `byKey`.
    std::erase_if(groups, [](const GiftGroup& g) { return g.heroes.empty(); });
    return groups;
}

double RoleGiveGodRolePanel::starPercent(double star, double required) {
    // The test for 0 or less also keeps the division below from a zero divisor. 30 stars of 40
    // give 75, and a negative total gives 0.
    if (required <= 0 || star >= required) return 100;
    return std::max(0.0, star / required * 100);
}

std::optional<GodState> RoleGiveGodRolePanel::readState(const Json& god) {
    if (!god.is_object() || !field(god, "star").is_number()) return std::nullopt;
    GodState out;
    out.star = field(god, "star").get<double>();
    const Json& got = field(god, "got_god");
    // Only the number 1 marks a row as taken; any other value leaves it open without failing the
    // reply.
    const auto mark = [&out](std::int64_t id, const Json& value) {
        if (value.is_number() && value.get<double>() == 1) out.taken.insert(id);
    };
    if (got.is_array()) {
        // A list holds the rows by place, the first being row 1: [1, 0, 1] gives the taken rows 1
        // and 3.
        for (std::size_t i = 0; i < got.size(); ++i) mark(static_cast<std::int64_t>(i) + 1, got[i]);
    } else if (got.is_object()) {
        // An object names the rows by key: {"12": 1} gives row 12. A key that is no whole number
        // is skipped.
        for (auto it = got.begin(); it != got.end(); ++it)
            if (const std::optional<std::int64_t> id = wholeNumberOfText(it.key())) mark(*id, it.value());
    } else if (!got.is_null()) {
        return std::nullopt;
    }
    return out;
}

}  // namespace vestrano
