/*
 * Shows how the war ended: both guilds, their guard counts, a picture for the outcome and the
 * awards. The reply is kept for the screen's lifetime, because updateInfo draws from it and the
 * claim button reads its awards again. onInit binds the widgets first, then places the corner
 * buttons and fills the texts. Claiming closes the war's panels and asks for the war state anew.
 */
#include "vestrano/features/guild_war/result_screen.h"

#include <string>
#include <vector>

#include "host/director.h"
#include "vestrano/features/guild_war/war_controller.h"
#include "vestrano/features/guild_war/war_screen.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/user_data.h"
#include "vestrano/ui/game_controller.h"

namespace vestrano {

namespace {

namespace ui = host::ui;

const std::string kWar = "uires/ui_3rd/common/function/legion_war/";
constexpr const char* kBadgeIconDir = "uires/ui_3rd/icon/";
constexpr double kCornerGap = 10;

class ResultScreen : public WarScreen<ResultScreen, LegionWarResultPanel> {
public:
    static constexpr ScreenDecl kScreen = warScreenDecl(LegionWarResultPanel::kScreenName, LegionWarResultPanel::kLayout, "result_bg_img");

    // Data that is no object becomes an empty one, so the lookups below find nothing instead of
    // working on another JSON type.
    explicit ResultScreen(Json data) : resultData_(data.is_object() ? std::move(data) : Json::object()) {}

private:
    void onInit() override {
        const auto click = BUTTON_SOUND_TYPE::CLICK_EFFECT;
        auto claim = bind<ui::Button>("get_reward_btn");
        report_ = bind<ui::Button>("report_btn");
        shop_ = bind<ui::Button>("shop_btn");
        onTap(claim, [this] { doGetReward(); }, click);
        onTap(report_, [] { LegionWarController::sendGetReportPost(); }, click);
        onTap(shop_, [] { LegionWarController::sendGetShopPost(0, false); }, click);
        resultIco_ = bind<ui::ImageView>("result_ico");
        resultTx_ = bind<ui::Label>("result_tx");
        // Names and badges are added in pairs, so position i - 1 in both vectors belongs to guild
        // i.
        for (int i = 1; i <= 2; ++i) {
            names_.push_back(bind<ui::Label>("legion_name_" + std::to_string(i) + "_tx"));
            badges_.push_back(bind<ui::ImageView>("legion_badge_" + std::to_string(i) + "_img"));
        }
        // As many reward labels as the layout has.
        for (int i = 1;; ++i) {
            // The labels must be numbered without a gap: with 1, 2 and 4 in the layout, the loop
            // stops at 3 and label 4 is never used.
            auto label = bindOptional<ui::Label>("reward_" + std::to_string(i) + "_tx");
            if (!label) break;
            rewards_.push_back(label);
        }
        // Both calls need the bindings above: the corners use the two buttons' sizes, and
        // updateInfo uses the lengths of the label vectors as its limits.
        placeCorners();
        updateInfo();
    }

    // The report button in the window's bottom-left corner, the shop's in its bottom-right one,
    // whatever the window's size (both stand on the background, which covers the window).
    void placeCorners() {
        const host::Size win = host::director().getWinSize();
        const host::Size r = report_.getSize(), s = shop_.getSize();
        // With the anchor in the middle, a position means the button's centre, hence the half
        // sizes below. In a window 960 wide, buttons 100 wide get their centres at x = 60 and x =
        // 900.
        report_.setAnchorPoint({0.5, 0.5});
        shop_.setAnchorPoint({0.5, 0.5});
        report_.setPosition(kCornerGap + r.width / 2, kCornerGap + r.height / 2);
        shop_.setPosition(win.width - kCornerGap - s.width / 2, kCornerGap + s.height / 2);
    }

    void updateInfo() {
        const Json& report = field(resultData_, "report");
        std::size_t guilds = 0;
        // Entries are counted from 1 and the first null one ends the loop. A guild beyond the
        // bound labels is logged and passed over, so the vectors are not indexed past their end.
        for (std::size_t i = 1; !entry(report, i).is_null(); ++i) {
            const Json& guild = entry(report, i);
            if (i > names_.size()) {
                cclog("legion war result: guild " + std::to_string(i) + " of the report has no place; not shown");
                continue;
            }
            ++guilds;
            names_[i - 1].setText(strField(guild, "name"));
            // An icon id without a row in icon.dat leaves the badge as the layout has it.
            if (const Row* row = GameData::instance().rowOf("icon.dat", textOf(field(guild, "icon"))))
                badges_[i - 1].loadTexture(kBadgeIconDir + row->get("Url"));
        }
        if (guilds < names_.size()) cclog("legion war result: the report names " + std::to_string(guilds) + " guild(s)");
        // Reads entries 1 and 2 directly, giving "24 — 18" for guard counts of 24 and 18.
        resultTx_.setText(textOf(field(entry(report, 1), "guarder")) + " \u2014 " + textOf(field(entry(report, 2), "guarder")));
        // A difference that is missing or no number counts as 0 and so shows the middle picture,
        // the one for an even result.
        const double diff = jsonNumber(field(resultData_, "guard_diff")).value_or(0);
        resultIco_.loadTexture(kWar + (diff > 0 ? "sheli.png" : diff == 0 ? "pingju.png" : "shibai.png"));
        const Json& awards = field(resultData_, "awards");
        if (awards.is_null()) return;
        for (std::size_t i = 1; !entry(awards, i).is_null(); ++i) {
            if (i > rewards_.size()) {
                cclog("legion war result: award " + std::to_string(i) + " has no label; not shown");
                continue;
            }
            // Award i goes to label i - 1; labels beyond the last award keep the layout's text.
            rewards_[i - 1].setText(LegionWarResultPanel::awardLine(entry(awards, i)));
        }
    }

    // The awards shown come from the reply already held. If they are missing or cannot be read,
    // the flowing text is left out, but the panels still close and the state is still requested.
    void doGetReward() {
        const Json& list = field(resultData_, "awards");
        if (!list.is_null()) {
            if (const std::optional<AwardList> awards = UserData::readAwards(list))
                GameController::showAwardsFlowText(*awards, COLOR_TYPE::GREEN);
        }
        // Closing comes before the request, so this tap cannot close a screen that the reply
        // opens. Neither call reads a member of this screen, which matters because it is among the
        // panels being closed.
        LegionWarController::closeAllLegionWarPanel();
        LegionWarController::sendGetMainPost(false, false);
    }

    Json resultData_;
    ui::Button report_, shop_;
    ui::ImageView resultIco_;
    ui::Label resultTx_;
    std::vector<ui::Label> names_, rewards_;
    std::vector<ui::ImageView> badges_;
};

}  // namespace

void LegionWarResultPanel::load() { ModuleState<LegionWarResultPanel>::create(); }

void LegionWarResultPanel::show(const Json& data) {
    ModuleState<LegionWarResultPanel>::instance();  // raises when the module is not loaded
    ResultScreen::show(data);
}

bool LegionWarResultPanel::isPanelOpening() { return ResultScreen::isPanelOpening(); }

void LegionWarResultPanel::close(ZUQ_HIDE mode) { ResultScreen::closePanel(mode); }

// An award is a triple of kind, id and count, read from position 1: ["user", "gold", 2000] gives
// the local word for gold followed by " * 2000". Guild honour is accepted under two spellings of
// its id. Any other pair of kind and id gives the fixed text at the end, without its count.
std::string LegionWarResultPanel::awardLine(const Json& award) {
    const std::string kind = textOf(entry(award, 1));
    const std::string id = textOf(entry(award, 2));
    const std::string count = textOf(entry(award, 3));
    if (kind == "user" && id == "gold") return getLocalString("E_STR_GOLD") + " * " + count;
    if (kind == "user" && (id == "legion_honor" || id == "legionHonor")) return getLocalString("E_STR_LEGION_HONOR") + " * " + count;
    return "unknown reward";
}

}  // namespace vestrano
