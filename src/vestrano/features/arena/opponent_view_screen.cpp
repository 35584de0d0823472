#include "vestrano/features/arena/opponent_view_screen.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "host/host.h"
#include "vestrano/features/arena/arena_rules.h"
#include "vestrano/features/arena/arena_manager.h"
#include "vestrano/features/formation/formation.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

namespace ui = host::ui;

constexpr const char* kDotOn = "uires/ui_3rd/common/button/page_1_selected.png";
constexpr const char* kDotOff = "uires/ui_3rd/common/button/page_1_unselected.png";
constexpr const char* kCardFrame = "uires/ui_3rd/common/bg/frame_";
constexpr const char* kHeadDir = "uires/ui_3rd/icon/";
constexpr double kDotStep = 30;
constexpr double kDotY = 20;
constexpr host::Size kDotSize{20, 20};
// The places of a page's six cards: two rows of three, the top row first.
constexpr std::array<host::Point, RankLookRolesPanel::kPerPage> kSlots = {
    host::Point{140, 220}, host::Point{407, 220}, host::Point{673, 220},
    host::Point{140, 95},  host::Point{407, 95},  host::Point{673, 95}};

std::string iconOf(std::string url) {
    for (std::size_t at = url.find("_big"); at != std::string::npos; at = url.find("_big", at + 5)) url.replace(at, 4, "_icon");
    return kHeadDir + url;
}

// What a hero card shows; none when the table has no row for the hero.
struct HeroLook {
    std::string frame, name, head;
};
std::optional<HeroLook> heroLook(const Json& info) {
    const std::string id = textOf(field(info, "id"));
    const bool monster = intField(info, "monster") == 1;
    const RowPtr row = GameData::instance().findRow(monster ? "monsters.dat" : "role.dat", id);
    if (!row) {
        cclog(std::string("arena: ") + (monster ? "monsters.dat" : "role.dat") + " has no row " + id + "; its card stays empty");
        return std::nullopt;
    }
    return HeroLook{kCardFrame + row->get(monster ? "Quality" : "Quantity") + ".png", row->get("Name"),
                    iconOf(row->get(monster ? "URL" : "Url"))};
}

// Page and slot (both from 0) of the k-th hero (from 0).
constexpr std::size_t pageOf(std::size_t k) { return k / RankLookRolesPanel::kPerPage; }
constexpr std::size_t slotOf(std::size_t k) { return k % RankLookRolesPanel::kPerPage; }

class RankLookRolesScreen : public Screen<RankLookRolesScreen, RankLookRolesPanel> {
public:
    static constexpr ScreenDecl kScreen{RankLookRolesPanel::kScreenName, RankLookRolesPanel::kLayout, "look_bg_img",
                                        "look_bg_img"};

    RankLookRolesScreen(Json data, std::int64_t uid) : data_(data.is_object() ? std::move(data) : Json::object()), uid_(uid) {}

    void doChallenge() {
        if (!canFight()) return;
        RankMgr::sendChallengeRequest(intField(data_, "rank"), uid_);
    }

private:
    void onInit() override {
        // The view's hide leaves the pointer to whatever screen comes next.
        guided(GuideUI::CHALLENGE, {GuideWidget::CHALLENGE_DORANK}, GuidedHide::KeepPointer);
        const auto click = BUTTON_SOUND_TYPE::CLICK_EFFECT;
        listBg_ = bind<ui::ImageView>("role_list_bg_img");
        template_ = bind<ui::ImageView>("clone_img");
        template_.setVisible(false);
        closeButton(bind<ui::Button>("close_btn"));
        challenge_ = bind<ui::Button>("challenge_btn");
        embattle_ = bind<ui::Button>("embattle_btn");
        onTap(challenge_, [this] { doChallenge(); }, click);
        onTap(embattle_, [this] { doEmbattle(); });
        onTap(bind<ui::Button>("left_btn"), [this] { doChangePage(0); }, click);
        onTap(bind<ui::Button>("right_btn"), [this] { doChangePage(1); }, click);
        info_ = bind<ui::Label>("player_info_tx");
        rank_ = bind<ui::Label>("player_rank_tx");
        reward_ = bind<ui::RichText>("player_rank_reward_tx");
        fightOnly_ = {bind<ui::Node>("enemy_fight_force_tx"), bind<ui::Node>("my_fight_force_tx"), challenge_, embattle_,
                      bind<ui::Node>("enemy_bg_image"), bind<ui::Node>("player_bg_image")};
        enemyForce_ = bind<ui::Label>("enemy_fight_force_tx");
        myForce_ = bind<ui::Label>("my_fight_force_tx");

        pointer(UiMan::MSG::PLAYERGUIDE_RANK_DORANKBTN, challenge_);
        subscribe(UiMan::MSG::PLAYERGUIDE_RANK_DORANK, [this](const Json&) { doChallenge(); });

        makePageView();
        initPage();
        setPageIndexPoint();
        update();
    }

    [[nodiscard]] bool canFight() const {
        const Json& flag = field(data_, "canFight");
        return flag.is_boolean() && flag.get<bool>();
    }

    void makePageView() {
        const host::WidgetPtr made = host::Widget::create(host::WidgetKind::PageView, "roles_pv");
        host::Widget view(made);
        view.setSize(listBg_.getSize());
        view.setAnchorPoint({0, 0});
        view.setPosition(0, 0);
        view.setTouchEnabled(true);
        host::Widget bg = listBg_.widget();
        bg.addChild(view);
        pages_ = ui::as<ui::PageView>(view);
        view.addEventListener(guard<host::Widget, host::WidgetEvent>([this](host::Widget, host::WidgetEvent e) {
            if (e == host::WidgetEvent::PageTurning) setPageIndexPoint();
        }));
    }

    void initPage() {
        pages_.removeAllPages();
        const Json& infos = field(data_, "infos");
        if (!infos.is_array()) return;
        std::vector<host::Widget> pages;
        for (std::size_t k = 0; k < infos.size(); ++k) {
            if (pageOf(k) >= pages.size()) {
                const host::WidgetPtr made = host::Widget::create(host::WidgetKind::Layout, "page_" + std::to_string(pages.size() + 1));
                host::Widget page(made);
                page.setSize(listBg_.getSize());
                page.setAnchorPoint({0, 0});
                pages.push_back(page);
                pages_.addPage(ui::Node(page));
            }
            const host::WidgetPtr card = makeRoleItem(infos[k]);
            host::Widget placed(card);
            placed.setPosition(kSlots[slotOf(k)].x, kSlots[slotOf(k)].y);
            pages.back().addChild(placed);
        }
    }

    // A shown copy of the card template for one hero; empty (but placed) when the hero has no row.
    host::WidgetPtr makeRoleItem(const Json& info) const {
        const host::WidgetPtr made = template_.widget().clone();
        const ui::Node card(made);
        host::Widget(made).setVisible(true);
        auto force = bind<ui::Label>(card, "fight_force_tx");
        auto name = bind<ui::Label>(card, "name_tx");
        auto frame = bind<ui::ImageView>(card, "frame_img");
        auto photo = bind<ui::ImageView>(card, "photo_img");
        const std::optional<HeroLook> look = heroLook(info);
        if (!look) {
            name.setText("");
            force.setText("");
            photo.setVisible(false);
            return made;
        }
        frame.loadTexture(look->frame);
        photo.loadTexture(look->head);
        name.setText(look->name);
        const std::int64_t value = intField(info, "fight_force");
        force.setText(value == 0 ? std::string("????") : arena::shownNumber(value));
        return made;
    }

    void setPageIndexPoint() {
        const int n = static_cast<int>(pages_.getPages().size());
        const int current = std::clamp(pages_.getCurPageIndex(), 0, std::max(n - 1, 0)) + 1;
        const double half = listBg_.getSize().width / 2;
        host::Widget bg = listBg_.widget();
        for (int i = 1; i <= n; ++i) {
            if (static_cast<int>(dots_.size()) < i) {
                const host::WidgetPtr made = host::Widget::create(host::WidgetKind::ImageView, "page_dot_" + std::to_string(i));
                host::Widget dot(made);
                dot.setSize(kDotSize);
                bg.addChild(dot, 5);
                dots_.push_back(ui::as<ui::ImageView>(dot));
            }
            ui::ImageView& dot = dots_[static_cast<std::size_t>(i - 1)];
            dot.loadTexture(i == current ? kDotOn : kDotOff);
            // As the arena has always placed them: a little left of the middle.
            const double x = half - (static_cast<double>(n - 1) / 2) * (kDotStep + kDotSize.width) + (i - 1) * kDotStep;
            dot.setPosition(x, kDotY);
        }
    }

    void update() {
        info_.setText(getLocalString("E_STR_PLAYER_NAME_DESC") + strField(data_, "name"));
        const std::int64_t rank = intField(data_, "rank");
        rank_.setText(formatText(getLocalString("E_STR_DEFAULT_RANK_STR"), {rank}));
        enemyForce_.setText(getLocalString("E_STR_ENEMY_FIGHT_FORCE_DESC") + arena::shownNumber(intField(data_, "fightForce")));
        myForce_.setText(getLocalString("E_STR_MY_FIGHT_FORCE_DESC") + arena::shownNumber(PlayerCoreData::getPlayerFightForce()));
        reward_.setText(arena::rewardLine(rank));
        const bool fight = canFight();
        for (ui::Node& w : fightOnly_) w.setVisible(fight);
    }

    void doEmbattle() {
        requireModule(EmBattlePanel::kModulePath);
        EmBattlePanel::show(0, "rank", guard([this] { doChallenge(); }));
    }

    void doChangePage(int direction) {
        const int n = static_cast<int>(pages_.getPages().size());
        if (n == 0) return;
        const int at = pages_.getCurPageIndex() + (direction == 0 ? -1 : 1);
        pages_.scrollToPage(std::clamp(at, 0, n - 1));
    }

    void onDestroy() override {
        for (ui::ImageView& dot : dots_) dot.removeFromParent();
        dots_.clear();
        pages_.removeFromParent();
    }

    Json data_;
    std::int64_t uid_;
    ui::ImageView listBg_, template_;
    ui::Button challenge_, embattle_;
    ui::Label info_, rank_, enemyForce_, myForce_;
    ui::RichText reward_;
    std::array<ui::Node, 6> fightOnly_;
    ui::PageView pages_;
    std::vector<ui::ImageView> dots_;
};

}  // namespace

void RankLookRolesPanel::load() { ModuleState<RankLookRolesPanel>::create(); }

void RankLookRolesPanel::show(const Json& data, std::int64_t uid) { RankLookRolesScreen::open(data, uid); }

void RankLookRolesPanel::doClose() { RankLookRolesScreen::closeAll(); }

}  // namespace vestrano
