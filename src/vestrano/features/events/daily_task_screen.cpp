/*
 * Fetches the day's record, opens the daily-task screen with it, and keeps the list and the chest
 * bar in step as awards are claimed. The screen owns a copy of the record: a successful claim
 * patches that copy and redraws only what changed, with no second fetch. Task points feed the bar,
 * so claiming a task can make a chest claimable. Chests are claimed through a separate popup,
 * which calls back into this screen to send the request.
 */
#include "vestrano/features/events/daily_task_screen.h"

#include <array>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/actions.h"
#include "vestrano/features/events/daily_task_commands.h"
#include "vestrano/features/events/daily_task_goto.h"
#include "vestrano/features/events/daily_task_reward_screen.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

using daily_task::Claimed;
using daily_task::Record;
using daily_task::Task;
using daily_task::TaskState;

constexpr host::Color kRewardTextColour{255, 255, 0};
constexpr double kRewardWidth = 340;

// The task's text, with its progress while it is not claimed: green once finished, red before.
std::string nameText(const Task& task) {
    // The description is escaped because it goes into a rich text widget, where its own characters
    // could otherwise be read as markup. The coloured progress is appended afterwards so that its
    // formatting survives.
    std::string text = escapeRichText(task.row->get("Desc"));
    if (task.state() == TaskState::Claimed) return text;
    const std::string progress = "(" + std::to_string(task.status) + "/" + std::to_string(task.target) + ")";
    return text + " " + GameController::formatString(progress, task.state() == TaskState::Finished ? "green" : "red");
}

std::string rewardText(const RowPtr& row) {
    std::string text = getLocalString("E_STR_REWARD_DESC") + "：";
    for (const std::string& part : daily_task::splitAwards(row->get("NewReward"))) {
        const Award award = UserData::getAward(part);
        // An award without a count still gets its "x", with no number after it.
        text += award.name + "x" + (award.count ? std::to_string(*award.count) : std::string()) + " ";
    }
    return text;
}

// The widgets of one chest: its image and the light that turns behind a chest waiting to be
// claimed.
struct ChestWidgets {
    host::ui::ImageView box, light;
};

// The open screen. Its record is the single source for both the list and the bar, so any change to
// it has to be followed by a redraw of the part that depends on it.
class DailyTaskScreen : public Screen<DailyTaskScreen, DailyTaskPanel> {
public:
    static constexpr ScreenDecl kScreen{DailyTaskPanel::kScreenName, "panel/daily_task_panel.json", "daily_task_bg_img",
                                      "daily_task_bg_img"};

    explicit DailyTaskScreen(Record record) : record_(std::move(record)) {}

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("daily_task_bg_img/close_btn"));
        auto list = bind<host::ui::ListView>("daily_task_bg_img/item_sv");
        list.setClippingEnabled(true);
        tasks_ = CellList<Task>(*this, list, {CellSource::clone(bind<host::ui::Node>("clone_item"))},
                                [this](Cell& cell, const Task& task, std::size_t) { fillRow(cell, task); });
        bar_ = bind<host::ui::LoadingBar>("bar_bg/bar");
        // Chests are numbered from 1 in the layout and in the rules, but stored from 0. Each tap
        // handler captures its score by value, because the loop variable is gone when the tap
        // comes.
        for (int i = 1; i <= daily_task::kChests; ++i) {
            const std::string box = "box_" + std::to_string(i);
            ChestWidgets& c = chests_[static_cast<std::size_t>(i - 1)];
            c.box = bind<host::ui::ImageView>(box);
            c.light = bind<host::ui::ImageView>(box + "_light_img");
            c.box.setTouchEnabled(true);
            onTap(c.box, [this, score = daily_task::chestScore(i)] { onClickBox(score); });
        }
        // Both updates need the widgets bound above, so they come last.
        updateBox();
        updateSv();
    }

    // Sorts the tasks anew and rebuilds the id index along with the rows; the two must change
    // together, or a claim would patch the wrong row. A task without a numeric id is left out of
    // the index, and for a repeated id the first row wins.
    void updateSv() {
        std::vector<Task> rows = daily_task::sortedTasks(GameData::instance().getArrayData(daily_task::kTaskTable), record_);
        rowOf_.clear();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].id) rowOf_.emplace(*rows[i].id, i);
        tasks_.setRows(rows);
        tasks_.jumpToStart();
    }

    void fillRow(Cell& cell, const Task& task) {
        cell.bind<host::ui::ImageView>("photo_img").loadTexture(task.row->get("NameIcon"));
        cell.bind<host::ui::Label>("score_num_tx").setText(formatText(getLocalString("E_STR_ACIVE"), {FormatArg(task.score)}));
        cell.bind<host::ui::RichText>("name_tx").setText(nameText(task));
        auto reward = cell.bind<host::ui::Label>("reward_desc_tx");
        reward.setText(rewardText(task.row));
        reward.setColor(kRewardTextColour);
        reward.setTextAreaSize({kRewardWidth, 0});
        auto go = cell.bind<host::ui::Button>("goto_btn");
        auto get = cell.bind<host::ui::Button>("get_reward_btn");
        // The three states exclude one another, so exactly one of the go-to button, the claim
        // button and the claimed mark shows. All three are set on each fill, because a row is
        // filled again after its claim.
        const TaskState state = task.state();
        go.setVisible(state == TaskState::InProgress);
        get.setVisible(state == TaskState::Finished);
        cell.bind<host::ui::Node>("already_get_img").setVisible(state == TaskState::Claimed);
        // The handlers hold their own copy of the task, since the reference passed in belongs to
        // the list.
        cell.onTap(go, [this, task] { goTo(task); }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        cell.onTap(get, [this, task] { claim(task); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    }

    // Sends the claim and, when it succeeds, marks the task claimed in the record, adds its points
    // and redraws its row and the bar. With 50 points, a task worth 10 brings the total to 60 and
    // lights the second chest. The row keeps its place in the list; claimed tasks sink to the end
    // only when the screen is next opened.
    void claim(const Task& task) {
        if (!task.id) {
            cclog("DailyTaskPanel: the task '" + task.row->get("Id") + "' has no numeric id: nothing to claim");
            return;
        }
        // The id and the score are copied into the callback, which runs after this call has
        // returned.
        request(daily_task::GetTaskReward(*task.id), {.redraw = [this, id = *task.id, score = task.score](const Claimed& got) {
                    if (got.awards) GameController::showAwardsFlowText(*got.awards, COLOR_TYPE::GREEN);
                    record_.stat[id] = daily_task::kClaimed;
                    record_.todayScore = addSaturated(record_.todayScore, score);
                    const auto at = rowOf_.find(id);
                    if (at != rowOf_.end()) {
                        // The row is copied, marked and handed back through changeRow, so only
                        // that cell needs a new fill.
                        Task claimed = tasks_.rows()[at->second];
                        claimed.status = daily_task::kClaimed;
                        tasks_.changeRow(at->second, std::move(claimed));
                    }
                    updateBox();
                }});
    }

    void goTo(const Task& task) {
        // A row without a Level counts as level 0. A player below the level gets a prompt and the
        // screen stays open.
        const auto level = task.row->whole("Level").value_or(0);
        if (PlayerCoreData::getPlayerLevel() < level) {
            GameController::showPrompts(formatText(getLocalString("E_STR_TRAIN_LIMIT"), {FormatArg(level)}), COLOR_TYPE::RED);
            return;
        }
        close();
        daily_task::goToTarget(task.row->get("Action"));
    }

    // Redraws the bar and all the chests from the record. It runs at opening and after each claim,
    // so it must give the same result however often it is called.
    void updateBox() {
        using namespace host::actions;
        bar_.setPercent(daily_task::barPercent(record_));
        for (int i = 1; i <= daily_task::kChests; ++i) {
            ChestWidgets& c = chests_[static_cast<std::size_t>(i - 1)];
            const std::int64_t score = daily_task::chestScore(i);
            const bool reached = daily_task::reached(record_, score);
            const bool claimed = daily_task::chestClaimed(record_, score);
            // Stopping the old action first keeps rotations from piling up on a light that was
            // already turning.
            c.light.stopAllActions();
            c.box.loadTexture(daily_task::chestImage(i, reached && claimed));
            c.box.setGrey(!reached);
            // The glow marks each reached, unclaimed chest, not just the next in order. With 90
            // points and nothing claimed, the chests at 30, 60 and 90 all glow, yet only the one
            // at 30 can be claimed.
            const bool glow = reached && !claimed;
            c.light.setVisible(glow);
            // One full turn per second, repeated until the next update stops it.
            if (glow) c.light.runAction(RepeatForever(RotateBy(1, 360)));
        }
    }

    // Any chest can be tapped, even one not reached, to see its awards. Whether it can be claimed
    // is worked out at the tap, so it reflects claims made since the screen opened.
    void onClickBox(std::int64_t score) {
        requireModule(DailyTaskRewardPanel::kModulePath);
        DailyTaskRewardPanel::show(score, daily_task::claimable(record_, score), guard([this, score] { claimBox(score); }));
    }

    void claimBox(std::int64_t score) {
        request(daily_task::GetBoxReward(score), {.redraw = [this, score](const Claimed& got) {
                    if (got.awards) GameController::showAwardsFlowText(*got.awards, COLOR_TYPE::GREEN);
                    // Moving the last claimed score forward opens this chest and makes the next
                    // one the candidate: after 60, it is the chest at 90.
                    record_.gotScore = score;
                    updateBox();
                }});
    }

    Record record_;
    CellList<Task> tasks_;
    // Valid only for the rows last given to the list.
    std::unordered_map<std::int64_t, std::size_t> rowOf_;  // a task's row in the list, by id
    host::ui::LoadingBar bar_;
    std::array<ChestWidgets, daily_task::kChests> chests_;
};

}  // namespace

void DailyTaskPanel::load() { ModuleState<DailyTaskPanel>::create(); }
DailyTaskPanel& DailyTaskPanel::instance() { return ModuleState<DailyTaskPanel>::instance(); }

// Asks the server for the record and opens the screen once the reply is applied. While one request
// is pending, further calls return without sending another.
void DailyTaskPanel::show() {
    instance();  // raises when the module is not loaded, before anything is sent
    const char* key = daily_task::GetDailyTask::kInfo.inFlightKey;
    if (!UiMan::markInFlight(kModulePath, key)) return;
    const LifeRef load = ModuleState<DailyTaskPanel>::loadRef();
    sendCommand(daily_task::GetDailyTask(), UiMan::systemRef(), [key, load](const SettledOf<daily_task::GetDailyTask>& settled) {
        // The mark is cleared before the outcome is looked at, so a failed request does not block
        // the next attempt. The screen opens only if the module load that sent the request is
        // still alive.
        UiMan::clearInFlight(kModulePath, key);
        if (settled.applied() && load.alive()) open(*settled.result);
    });
}

void DailyTaskPanel::open(const Record& record) { DailyTaskScreen::open(record); }

}  // namespace vestrano
