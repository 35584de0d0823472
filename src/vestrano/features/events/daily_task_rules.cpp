/*
 * Turns the server's daily record and the task table into what the list and the chest bar show.
 * The record is parsed once, then every other function derives its answer from it without changing
 * it. A task's state comes from its progress against its target, and a chest's from two scores:
 * the points earned today and the last chest claimed.
 */
#include "vestrano/features/events/daily_task_rules.h"

#include <algorithm>

#include "vestrano/runtime/basic.h"

namespace vestrano::daily_task {

// A task without a numeric id and one the record does not list both count as progress 0.
std::int64_t Record::statusOf(std::optional<std::int64_t> id) const {
    if (!id) return 0;
    const auto it = stat.find(*id);
    return it == stat.end() ? 0 : it->second;
}

std::optional<Record> readRecord(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    // An absent or null score counts as 0, but one that is present and not a whole number rejects
    // the whole record.
    const std::optional<std::int64_t> today = wholeNumber(field(value, "today_score").is_null() ? Json(0) : field(value, "today_score"));
    const std::optional<std::int64_t> got = wholeNumber(field(value, "got_score").is_null() ? Json(0) : field(value, "got_score"));
    if (!today || !got) return std::nullopt;
    Record r{*today, *got, {}};
    const Json& stat = field(value, "task_stat");
    if (stat.is_object()) {
        for (auto it = stat.begin(); it != stat.end(); ++it) {
            // JSON object keys are text, so the id is parsed from the key. A bad entry is skipped
            // alone and the rest are kept.
            const std::optional<std::int64_t> id = wholeNumberOfText(it.key());
            const std::optional<std::int64_t> progress = wholeNumber(*it);
            if (!id || !progress) {
                cclog("DailyTaskPanel: task_stat '" + it.key() + "' holds " + textOf(*it) + ", not a progress; the task stands at 0");
                continue;
            }
            r.stat[*id] = *progress;
        }
    } else if (!stat.is_null() && !isEmptyValue(stat)) {
        cclog("DailyTaskPanel: task_stat is not a record; every task stands at 0");
    }
    return r;
}

// With a target of 3, status 2 is in progress, 3 is finished and -1 is claimed. A row without a
// Target has target 0, so it is finished from the start.
TaskState Task::state() const {
    if (status < 0) return TaskState::Claimed;
    if (status >= target) return TaskState::Finished;
    return TaskState::InProgress;
}

namespace {
std::int64_t wholeCell(const RowPtr& row, const char* column) {
    return row->whole(column).value_or(0);
}
}  // namespace

std::vector<Task> sortedTasks(const Rows& rows, const Record& record) {
    std::vector<Task> tasks;
    tasks.reserve(rows.size());
    for (const RowPtr& row : rows) {
        Task t;
        t.row = row;
        t.id = wholeNumberOfText(row->get("Id"));
        t.status = record.statusOf(t.id);
        t.target = wholeCell(row, "Target");
        t.score = wholeCell(row, "Score");
        tasks.push_back(std::move(t));
    }
    // The groups follow the declaration order of TaskState, so reordering that enum reorders the
    // list. Two rows without an id compare as equal, and the stable sort then keeps their table
    // order.
    std::stable_sort(tasks.begin(), tasks.end(), [](const Task& a, const Task& b) {
        const int ga = static_cast<int>(a.state()), gb = static_cast<int>(b.state());
        if (ga != gb) return ga < gb;
        if (a.id.has_value() != b.id.has_value()) return a.id.has_value();
        return a.id && b.id && *a.id < *b.id;
    });
    return tasks;
}

// "a##b#" gives "a" and "b"; an empty text gives an empty list.
std::vector<std::string> splitAwards(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('#', start);
        const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!part.empty()) out.push_back(part);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

bool reached(const Record& r, std::int64_t score) { return score <= r.todayScore; }
bool chestClaimed(const Record& r, std::int64_t score) { return score <= r.gotScore; }
// With gotScore 30 only the chest at 60 qualifies, and only from 60 points today. After the last
// chest at 150 the sum is 180, which no chest has. The saturated sum avoids overflow on an extreme
// score from the server.
bool claimable(const Record& r, std::int64_t score) {
    return addSaturated(r.gotScore, kChestStep) == score && reached(r, score);
}

// 75 points give 50 percent; points beyond 150 stay at 100.
double barPercent(const Record& r) {
    const double percent = static_cast<double>(r.todayScore) / static_cast<double>(kBarFull) * 100;
    return std::clamp(percent, 0.0, 100.0);
}

// Chest 3 uses box5 while closed and box6 once open.
std::string chestImage(int i, bool open) {
    return "uires/ui_3rd/common/function/daily_task/box" + std::to_string(open ? 2 * i : 2 * i - 1) + ".png";
}

}  // namespace vestrano::daily_task
