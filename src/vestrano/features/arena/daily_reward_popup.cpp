/*
 * Shows the daily rank reward: the player's rank or rank band, its awards, and either a countdown
 * or the button to claim. The screen draws everything in one pass when it opens, from the record
 * in RankData. Whether the reward was already got decides three things together: which rank
 * counts, how it is worded, and which of countdown and button is visible. The panel's static
 * functions turn that record into a rank and a band row into award texts, which the screen then
 * draws slot by slot.
 */
#include "vestrano/features/arena/daily_reward_popup.h"

#include <optional>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/typed_widget.h"
#include "host/ui_services.h"
#include "vestrano/features/arena/arena_manager.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/arena_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/item_tip.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

namespace ui = host::ui;

// Widget paths are made by plain joining, so the trailing slash is needed: "award_bg_img/" and
// "close_btn" give "award_bg_img/close_btn".
constexpr const char* kRewardPanel = "award_bg_img/";
constexpr const char* kRewardRanking = "ranking_img/";

// Holds the widgets whose visibility changes later. `countdown_` stays empty until a countdown is
// needed.
class RankRewardScreen : public Screen<RankRewardScreen, RankGetRewardPanel> {
public:
    static constexpr ScreenDecl kScreen{RankGetRewardPanel::kScreenName, RankGetRewardPanel::kLayout, "rank_award_bg_img",
                                        "rank_award_bg_img"};

private:
    void onInit() override {
        auto background = bind<ui::ImageView>("rank_award_bg_img");
        background.setTouchEnabled(true);
        onTap(background, [this] { close(); });
        closeButton(bind<ui::Button>(std::string(kRewardPanel) + "close_btn"));
        onTap(bind<ui::Button>(std::string(kRewardPanel) + "get_award_btn"), [this] {
            // The pop-up closes before the request goes out. The call after it is static and uses
            // nothing of this screen, which matters once the screen is closed.
            close();
            RankMgr::sendGetRewardRequest();
        }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        update();
    }

    void update() {
        const std::string r = std::string(kRewardPanel) + kRewardRanking;
        auto rankDesc = bind<ui::Label>(r + "rank_desc_tx");
        cdDesc_ = bind<ui::Label>(r + "cdtime_desc_tx");
        cdTime_ = bind<ui::Label>(r + "cdtime_tx");
        claim_ = bind<ui::Button>(r + "get_award_btn");
        // The countdown is drawn as a child on top of this label, so the label's own text must be
        // empty or both would show.
        cdTime_.setText("");

        const RankMyData& me = RankData::getMyData();
        const std::int64_t rank = RankGetRewardPanel::shownRank();
        // Without a matching band the row is null: the miss is logged, bandAwards returns nothing,
        // every slot is hidden, and the rank text below uses the plain rank.
        const RowPtr band = RankData::getRewardsDataByRank(static_cast<double>(rank));
        if (!band) cclog("daily reward: no rankreward.dat band holds rank " + std::to_string(rank) + "; no rewards shown");
        const std::vector<std::string> awards = RankGetRewardPanel::bandAwards(band);
        for (int i = 0; i < RankGetRewardPanel::kSlots; ++i) {
            // Slots are numbered from 1 in the layout, so i = 0 is "award_bg_1_ico". With two
            // awards, the slots from the third on are hidden.
            const std::string slot = std::string(kRewardPanel) + "award_bg_" + std::to_string(i + 1) + "_ico";
            auto holder = bind<ui::ImageView>(slot);
            const bool shown = static_cast<std::size_t>(i) < awards.size();
            holder.setVisible(shown);
            if (!shown) continue;
            const Award award = UserData::getAward(awards[static_cast<std::size_t>(i)]);
            auto icon = bind<ui::ImageView>(slot + "/award_ico");
            icon.loadTexture(award.icon);
            icon.setTouchEnabled(true);
            // The award text is captured by copy, because `awards` is gone once update returns and
            // the tap comes later.
            onTap(icon, [text = awards[static_cast<std::size_t>(i)]] {
                requireModule(ItemTips::kModulePath);
                showTipsForAward(text);
            });
            bind<ui::Label>(slot + "/award_num_tx").setText(award.count ? numberText(static_cast<double>(*award.count)) : "");
        }

        const std::string one = getLocalString("E_STR_RANK_NUMBER_DESC");
        if (me.gotReward) {
            // With the reward got, the whole band is named: ends 11 and 20 give the "number to
            // number" text, ends 5 and 5 a single number. If either end is missing, the player's
            // rank is shown.
            const std::optional<double> up = band ? band->number("UpSection") : std::nullopt;
            const std::optional<double> down = band ? band->number("DownSection") : std::nullopt;
            if (!up || !down) rankDesc.setText(formatText(one, {FormatArg(rank)}));
            else if (*up == *down) rankDesc.setText(formatText(one, {FormatArg(*up)}));
            else rankDesc.setText(formatText(getLocalString("E_STR_RANK_NUMBER_TO_NUMBER_DESC"), {FormatArg(*up), FormatArg(*down)}));
        } else {
            // An unclaimed reward belongs to the last rank, the same one shownRank used to choose
            // the awards above.
            rankDesc.setText(getLocalString("E_STR_LAST_RANK_DESC") + formatText(one, {FormatArg(me.lastRank)}));
        }

        if (me.gotReward) {
            if (!countdown_) makeCountdown();
            countdown_.setTime(static_cast<double>(RankData::getRewardTime()));
            cdTime_.setVisible(true);
            cdDesc_.setVisible(true);
            claim_.setVisible(false);
        } else {
            cdTime_.setVisible(false);
            cdDesc_.setVisible(false);
            claim_.setVisible(true);
        }
    }

    // Its end swaps the countdown for the claim button; the record stays as it is.
    void makeCountdown() {
        // The node hangs under the time label, so hiding that label hides the countdown too.
        const host::WidgetPtr node = host::UICDLabel::create();
        host::Widget holder = cdTime_.widget();
        holder.addChild(node, 1);
        countdown_ = host::UICDLabel(node);
        countdown_.setFontSize(30);
        countdown_.setFontColor(COLOR_TYPE::GREEN);
        host::Widget label = countdown_.widget();
        label.setSize({160, 36});
        label.setTextHorizontalAlignment(host::HAlign::Center);
        label.setTextVerticalAlignment(host::VAlign::Center);
        // Centred on the label's point (0, 0), the 160 by 36 box reaches 80 to each side and 18 up
        // and down.
        label.setAnchorPoint({0.5, 0.5});
        label.setPosition(0, 0);
        countdown_.registerTimeoutHandler(guard([this] {
            cdTime_.setVisible(false);
            cdDesc_.setVisible(false);
            claim_.setVisible(true);
        }));
    }

    void onDestroy() override {
        // The check is needed because no countdown was made if the reward was still unclaimed.
        if (countdown_) countdown_.widget().removeFromParent();
    }

    ui::Label cdDesc_, cdTime_;
    ui::Button claim_;
    host::UICDLabel countdown_;
};

}  // namespace

void RankGetRewardPanel::load() { ModuleState<RankGetRewardPanel>::create(); }

void RankGetRewardPanel::show() { RankRewardScreen::open(); }

// Picks the rank whose rewards count. With last rank 61 and new rank 57, it gives 61 until the
// reward is got and 57 afterwards.
std::int64_t RankGetRewardPanel::shownRank() {
    const RankMyData& me = RankData::getMyData();
    return me.gotReward ? me.newRank : me.lastRank;
}

// The order here is the order of the slots, and a missing column leaves no gap: without
// CashReward, the soul award moves to the first slot. A CashReward of 500 becomes "user.cash:500".
std::vector<std::string> RankGetRewardPanel::bandAwards(const RowPtr& band) {
    std::vector<std::string> out;
    if (!band) return out;
    if (band->has("CashReward")) out.push_back("user.cash:" + band->get("CashReward"));
    if (band->has("SoulReward")) out.push_back("user.soul:" + band->get("SoulReward"));
    if (band->has("RankexpReward")) out.push_back("rank.xp:" + band->get("RankexpReward"));
    return out;
}

}  // namespace vestrano
