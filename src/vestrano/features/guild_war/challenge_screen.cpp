#include "vestrano/features/guild_war/challenge_screen.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "vestrano/features/formation/formation.h"
#include "vestrano/features/guild_war/war_controller.h"
#include "vestrano/features/guild_war/war_record.h"
#include "vestrano/features/guild_war/war_screen.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/material.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/ui/game_controller.h"

namespace vestrano {

namespace {

namespace ui = host::ui;

constexpr const char* kDotOn = "uires/ui_3rd/common/button/page_1_selected.png";
constexpr const char* kDotOff = "uires/ui_3rd/common/button/page_1_unselected.png";
constexpr const char* kCardFrame = "uires/ui_3rd/common/bg/frame_";
constexpr const char* kIconDir = "uires/ui_3rd/icon/";
constexpr double POINT_INTERVAL = 30;
constexpr double kDotY = 16;
constexpr host::Size kDotSize{20, 20};
constexpr std::size_t kPerPage = LegionWarChallengePanel::kPerPage;
// A page's six places: the upper row left to right, then the lower.
constexpr std::array<host::Point, kPerPage> kPlaces = {host::Point{140, 220}, host::Point{407, 220}, host::Point{673, 220},
                                                       host::Point{140, 95},  host::Point{407, 95},  host::Point{673, 95}};

std::string iconOf(std::string url) {
    for (std::size_t at = url.find("_big"); at != std::string::npos; at = url.find("_big", at + 5)) url.replace(at, 4, "_icon");
    return kIconDir + url;
}

// The heroes of `infos`, a list or a record keyed "1".."n".
std::vector<Json> heroesOf(const Json& infos) {
    std::vector<Json> out;
    if (infos.is_array()) return std::vector<Json>(infos.begin(), infos.end());
    if (!infos.is_object()) return out;
    for (std::size_t n = 1;; ++n) {
        const Json& e = entry(infos, n);
        if (e.is_null()) break;
        out.push_back(e);
    }
    return out;
}

// A caption and its value, one blank between them.
std::string captioned(const std::string& caption, const std::string& value) {
    if (!caption.empty() && caption.back() == ' ') return caption + value;
    return caption + " " + value;
}

std::string green(const std::string& text) { return GameController::formatString(Json(text), Json("green")); }

class ChallengeScreen : public WarScreen<ChallengeScreen, LegionWarChallengePanel> {
public:
    static constexpr ScreenDecl kScreen =
        warScreenDecl(LegionWarChallengePanel::kScreenName, LegionWarChallengePanel::kLayout, "look_bg_img");

    explicit ChallengeScreen(Json data) : rolesData_(data.is_object() ? std::move(data) : Json::object()) {}

private:
    void onInit() override {
        const auto click = BUTTON_SOUND_TYPE::CLICK_EFFECT;
        closeButton(bind<ui::Button>("close_btn"));
        onTap(bind<ui::Button>("challenge_btn"), [this] { doChallenge(); }, click);
        onTap(bind<ui::Button>("embattle_btn"), [this] { doEmbattle(); }, click);
        onTap(bind<ui::Button>("left_btn"), [this] { doChangePage(-1); }, click);
        onTap(bind<ui::Button>("right_btn"), [this] { doChangePage(1); }, click);
        listBg_ = bind<ui::ImageView>("look_bg_img/role_list_bg_img");
        template_ = bind<ui::ImageView>("clone_img");
        template_.setVisible(false);
        info_ = bind<ui::Label>("player_info_tx");
        reward_ = bind<ui::RichText>("player_reward_tx");
        enemyForce_ = bind<ui::Label>("enemy_fight_force_tx");
        myForce_ = bind<ui::Label>("my_fight_force_tx");
        makePageView();
        initPage();
        setPageIndexPoint();
        updateInfo();
    }

    void onDestroy() override {
        for (ui::ImageView& dot : points_) dot.removeFromParent();
        points_.clear();
        rolesPv_.removeFromParent();
    }

    [[nodiscard]] const Json& args() const { return field(rolesData_, "args"); }

    void makePageView() {
        const host::WidgetPtr made = host::Widget::create(host::WidgetKind::PageView, "roles_pv");
        host::Widget view(made);
        view.setSize(listBg_.getSize());
        view.setAnchorPoint({0, 0});
        view.setPosition(0, 0);
        view.setTouchEnabled(true);
        host::Widget bg = listBg_.widget();
        bg.addChild(view);
        rolesPv_ = ui::as<ui::PageView>(view);
        view.addEventListener(guard<host::Widget, host::WidgetEvent>([this](host::Widget, host::WidgetEvent e) {
            if (e == host::WidgetEvent::PageTurning) setPageIndexPoint();
        }));
    }

    void initPage() {
        rolesPv_.removeAllPages();
        const std::vector<Json> heroes = heroesOf(field(rolesData_, "infos"));
        std::vector<host::Widget> pages;
        for (std::size_t k = 0; k < heroes.size(); ++k) {
            if (k / kPerPage >= pages.size()) {
                const host::WidgetPtr made = host::Widget::create(host::WidgetKind::Layout, "page_" + std::to_string(pages.size() + 1));
                host::Widget page(made);
                page.setSize(listBg_.getSize());
                page.setAnchorPoint({0, 0});
                pages.push_back(page);
                rolesPv_.addPage(ui::Node(page));
            }
            const host::WidgetPtr card = makeRoleItem(heroes[k]);
            host::Widget placed(card);
            placed.setPosition(kPlaces[k % kPerPage].x, kPlaces[k % kPerPage].y);
            pages.back().addChild(placed);
        }
    }

    // A shown copy of the card template; a hero without a row in its table is an empty card.
    host::WidgetPtr makeRoleItem(const Json& info) const {
        const host::WidgetPtr made = template_.widget().clone();
        const ui::Node card(made);
        host::Widget(made).setVisible(true);
        auto force = bind<ui::Label>(card, "fight_force_tx");
        auto name = bind<ui::Label>(card, "name_tx");
        auto frame = bind<ui::ImageView>(card, "frame_img");
        auto photo = bind<ui::ImageView>(card, "photo_img");
        const bool monster = intField(info, "monster") == 1;
        const char* table = monster ? "monsters.dat" : "role.dat";
        const RowPtr row = GameData::instance().findRow(table, textOf(field(info, "id")));
        if (!row) {
            cclog(std::string("legion war challenge: ") + table + " has no row " + textOf(field(info, "id")) + "; its card stays empty");
            name.setText("");
            force.setText("");
            photo.setVisible(false);
            return made;
        }
        frame.loadTexture(kCardFrame + row->get(monster ? "Quality" : "Quantity") + ".png");
        photo.loadTexture(iconOf(row->get(monster ? "URL" : "Url")));
        name.setText(row->get("Name"));
        const Json& value = field(info, "fight_force");
        force.setText(jsonNumber(value).value_or(0) == 0 ? std::string("????") : textOf(value));
        return made;
    }

    void setPageIndexPoint() {
        const int n = static_cast<int>(rolesPv_.getPages().size());
        const int current = std::clamp(rolesPv_.getCurPageIndex(), 0, std::max(n - 1, 0)) + 1;
        const double middle = listBg_.getSize().width / 2;
        host::Widget bg = listBg_.widget();
        for (int i = 1; i <= n; ++i) {
            if (static_cast<int>(points_.size()) < i) {
                const host::WidgetPtr made = host::Widget::create(host::WidgetKind::ImageView, "page_dot_" + std::to_string(i));
                host::Widget dot(made);
                dot.setSize(kDotSize);
                bg.addChild(dot, 5);
                points_.push_back(ui::as<ui::ImageView>(dot));
            }
            ui::ImageView& dot = points_[static_cast<std::size_t>(i - 1)];
            dot.setVisible(true);
            dot.loadTexture(i == current ? kDotOn : kDotOff);
            dot.setPosition(middle + (i - 1 - (n - 1) / 2.0) * POINT_INTERVAL, kDotY);
        }
    }

    void updateInfo() {
        info_.setText(captioned(getLocalString("E_STR_PLAYER_NAME_DESC"), textOf(field(args(), "name"))));
        enemyForce_.setText(captioned(getLocalString("E_STR_ENEMY_FIGHT_FORCE_DESC"), textOf(field(args(), "fight_force"))));
        myForce_.setText(captioned(getLocalString("E_STR_MY_FIGHT_FORCE_DESC"), numberText(static_cast<double>(PlayerCoreData::getPlayerFightForce()))));
        reward_.setText(LegionWarChallengePanel::rewardPreview(rolesData_));
    }

    void doEmbattle() {
        requireModule(EmBattlePanel::kModulePath);
        EmBattlePanel::show(0, "legion_war", guard([this] { doChallenge(); }));
    }

    void doChangePage(int by) {
        const int n = static_cast<int>(rolesPv_.getPages().size());
        if (n == 0) return;
        rolesPv_.scrollToPage(std::clamp(rolesPv_.getCurPageIndex() + by, 0, n - 1));
    }

    // The fight goes once this screen has closed.
    void doChallenge() {
        const Json a = args();
        close();
        const std::string type = strField(a, "type");
        const std::int64_t uid = intField(a, "uid");
        const std::int64_t city = intField(a, "city_id");
        const Json& lid = field(a, "legion_id");
        const WarGuildId enemy = lid.is_string() ? WarGuildId(lid.get<std::string>()) : WarGuildId(wholeNumber(lid).value_or(-1));
        if (type == "strike") LegionWarController::sendStrikePost(uid, city, enemy);
        else if (type == "attack") LegionWarController::sendAttackPost(uid, city, enemy);
        else cclog("legion war challenge: no fight of type '" + type + "'");
    }

    Json rolesData_;
    ui::ImageView listBg_, template_;
    ui::Label info_, enemyForce_, myForce_;
    ui::RichText reward_;
    ui::PageView rolesPv_;
    std::vector<ui::ImageView> points_;
};

}  // namespace

void LegionWarChallengePanel::load() { ModuleState<LegionWarChallengePanel>::create(); }

void LegionWarChallengePanel::show(const Json& data) {
    ModuleState<LegionWarChallengePanel>::instance();  // raises when the module is not loaded
    ChallengeScreen::show(data);
}

bool LegionWarChallengePanel::isPanelOpening() { return ChallengeScreen::isPanelOpening(); }

void LegionWarChallengePanel::close(ZUQ_HIDE mode) { ChallengeScreen::closePanel(mode); }

std::string LegionWarChallengePanel::rewardPreview(const Json& data) {
    const std::optional<Material> supply = Material::findById(LegionWarData::MILITARY_MATRIAL_ID);
    if (!supply) return "";
    const std::string type = strField(field(data, "args"), "type");
    if (type == "strike")
        return escapeRichText(getLocalString("E_STR_STRIKE_REWARD_DESC") + " : " + supply->getName() + " * ") + green("1");
    if (type != "attack") return "";
    const std::int64_t level = field(data, "enemy_level").is_null() ? 1 : intField(data, "enemy_level", 1);
    const RowPtr row = GameData::instance().findRow("level.dat", std::to_string(level));
    if (!row) cclog("legion war challenge: level.dat has no row " + std::to_string(level) + "; the preview shows 0");
    const double gold = row ? row->number("BuyGold").value_or(0) * 5 : 0;
    const double honour = row ? row->number("LegionHonor").value_or(0) : 0;
    return escapeRichText(getLocalString("E_STR_ATTACK_REWARD_DESC") + " : " + getLocalString("E_STR_GOLD") + " * ") +
           green(numberText(gold)) + "  " + escapeRichText(getLocalString("E_STR_LEGION_HONOR") + " * ") + green(numberText(honour));
}

}  // namespace vestrano
