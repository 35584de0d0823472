/*
 * Lists up to four unclaimed star milestones of a tower record and lets the player claim the ready
 * ones. The screen works on its own copy of the record: milestones() picks and orders them,
 * fillItem draws them into fixed rows, and a tap sends a TowerClaim. The claim itself tells the
 * tower screen over the bus, while this screen strikes the milestone from its own copy and marks
 * the row in place.
 */
#include "vestrano/features/tower/tower_reward_screen.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "vestrano/state/game_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/equip.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

using Milestone = TowerBuildingRewardPanel::Milestone;

// The widgets of one row. Of `claim`, `done` and `notYet` exactly one is visible; setDone keeps
// that rule.
struct Item {
    host::ui::ImageView root, frame, icon, done;
    host::ui::Label count, name, need, notYet;
    host::ui::Button claim;
};

class RewardScreen : public Screen<RewardScreen, TowerBuildingRewardPanel> {
public:
    static constexpr ScreenDecl kScreen{TowerBuildingRewardPanel::kScreenName, "panel/tower_reward_panel.json",
                                      "award_bg_img", "award_bg_img", ZUQ_SHOW::SMART, 0, ZUQ_HIDE::ZOOM_OUT_FADE_OUT};

    explicit RewardScreen(tower::TowerRecord record) : record_(std::move(record)) {}

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("close_btn"));
        bind<host::ui::Label>("top_num_tx").setText(getLocalString("E_STR_HISTORY_TOP_DESC") + ": " + std::to_string(record_.history));
        bind<host::ui::Label>("cur_num_tx").setText(getLocalString("E_STR_CURRENT_DESC") + ": " + std::to_string(record_.total));
        // Rows count from 0 here and from 1 in the layout: items_[0] is "item_1_img".
        for (int i = 0; i < TowerBuildingRewardPanel::kItems; ++i) items_[i] = bindItem(i + 1);
        updateList();
    }

    Item bindItem(int i) {
        const std::string p = "item_" + std::to_string(i) + "_img";
        // The order must follow the member order of Item, as the fields are filled by position.
        return {bind<host::ui::ImageView>(p),
                bind<host::ui::ImageView>(p + "/award_img"),
                bind<host::ui::ImageView>(p + "/award_img/photo_img"),
                bind<host::ui::ImageView>(p + "/finish_img"),
                bind<host::ui::Label>(p + "/award_img/num_tx"),
                bind<host::ui::Label>(p + "/name_tx"),
                bind<host::ui::Label>(p + "/get_num_tx"),
                bind<host::ui::Label>(p + "/un_finish_tx"),
                bind<host::ui::Button>(p + "/get_btn")};
    }

    // Called once, at opening. With two milestones the last two rows are hidden; beyond four, the
    // rest wait for a later opening.
    void updateList() {
        const std::vector<Milestone> list = TowerBuildingRewardPanel::milestones(record_);
        for (std::size_t i = 0; i < items_.size(); ++i) {
            items_[i].root.setVisible(i < list.size());
            if (i < list.size()) fillItem(items_[i], list[i]);
        }
    }

    void fillItem(Item& item, const Milestone& m) {
        const Award award = UserData::getAward(m.reward);
        item.frame.loadTexture(award.frameUrl);
        item.icon.loadTexture(award.icon);
        item.count.setText(std::to_string(award.count.value_or(0)));
        // The id goes through Json so that wholeNumber can judge it; if it is no whole number, the
        // level stays blank instead of being looked up.
        const std::optional<std::int64_t> tableId = wholeNumber(Json(award.id));
        const std::string level = tableId ? Equip::getDataById(*tableId, "ShowLv").value_or("") : "";
        item.name.setText(award.name + " Lv" + level);
        item.name.setColor(award.color);
        item.need.setText(getLocalString("E_STR_DAODA_DESC") + "\xEF\xBC\x9A" + std::to_string(m.needStars));
        setDone(item, m.ready, false);
        // The id is copied because the milestone belongs to a list that is gone when updateList
        // returns. The row may be held by reference, since it lives in items_ as long as the
        // screen.
        onTap(item.claim, [this, &item, id = m.id] { claim(item, id); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    }

    static void setDone(Item& item, bool ready, bool claimed) {
        // Ready and unclaimed shows the button, claimed shows the finish mark whatever `ready`
        // says, and the rest show the "not yet" label.
        item.claim.setVisible(ready && !claimed);
        item.done.setVisible(claimed);
        item.notYet.setVisible(!ready && !claimed);
    }

    void claim(Item& item, std::int64_t id) {
        request(tower::TowerClaim(record_, id), {.redraw = [this, &item, id](const tower::ClaimOutcome& out) {
                    // Each claim copies record_ and later sends that copy to the tower screen.
                    // Left in here, this milestone would come back there with the next claim.
                    record_.award.erase(id);
                    showGains(out);
                    // The row stays in its place with the finish mark; the list is not refilled.
                    setDone(item, false, true);
                }});
    }

    static void showGains(const tower::ClaimOutcome& out) {
        const std::vector<std::string> lines = GameController::equipGainLines(out.ids);
        // When no equipment was accepted there is nothing to tell, so no empty prompt appears.
        if (!lines.empty()) GameController::showPromptsEx(PromptArg(lines), COLOR_TYPE::GREEN);
    }

    tower::TowerRecord record_;
    std::array<Item, TowerBuildingRewardPanel::kItems> items_;
};

}  // namespace

void TowerBuildingRewardPanel::load() { ModuleState<TowerBuildingRewardPanel>::create(); }

TowerBuildingRewardPanel& TowerBuildingRewardPanel::instance() { return ModuleState<TowerBuildingRewardPanel>::instance(); }

void TowerBuildingRewardPanel::show(const tower::TowerRecord& record) {
    // Called for its check alone: it raises when the module has not been loaded, before a screen
    // is opened.
    instance();
    RewardScreen::open(record);
}

std::vector<Milestone> TowerBuildingRewardPanel::milestones(const tower::TowerRecord& record) {
    std::vector<Milestone> out;
    for (const auto& [id, flag] : record.award) {
        RowPtr row = GameData::instance().findRow("towergoal.dat", std::to_string(id));
        // Milestones unknown to the table are skipped, as they have neither a star count nor a
        // reward to show.
        if (!row) continue;
        out.push_back({id, row->whole("NeedStars").value_or(0), row->get("NewReward"), flag == 1});
    }
    // Equal star counts stay in id order, because the map is walked by id and the sort is stable.
    std::stable_sort(out.begin(), out.end(), [](const Milestone& a, const Milestone& b) { return a.needStars < b.needStars; });
    return out;
}

}  // namespace vestrano
