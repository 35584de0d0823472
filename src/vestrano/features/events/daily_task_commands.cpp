/*
 * Reads the replies of the daily-task requests and hands a claim's awards to the player. The task
 * claim and the chest claim share one reader and one applier, so both replies are handled alike;
 * the commands differ only in the argument they send.
 */
#include "vestrano/features/events/daily_task_commands.h"

#include <utility>

namespace vestrano::daily_task {

namespace {
std::optional<Claimed> readClaim(const Json& data) {
    ReplyFields f(data);
    Claimed out{f.read<std::optional<AwardList>>("awards", UserData::awardsReader, std::nullopt)};
    return f.done(std::move(out));
}
void applyClaim(const Claimed& claimed) {
    if (claimed.awards) UserData::applyAwards(*claimed.awards);
}
}  // namespace

// The read falls back to an empty Record, so the separate check is what turns an absent field into
// a failure.
std::optional<Record> GetDailyTask::read(const Json& data) const {
    ReplyFields f(data);
    Record r = f.read<Record>("daily_task", readRecord, Record{});
    if (!f.has("daily_task")) f.fail("daily_task", "is missing");
    return f.done(std::move(r));
}

GetTaskReward::GetTaskReward(std::int64_t id) : Command(Json{{"id", id}}) {}
std::optional<Claimed> GetTaskReward::read(const Json& data) const { return readClaim(data); }
void GetTaskReward::apply(const Claimed& claimed) const { applyClaim(claimed); }

GetBoxReward::GetBoxReward(std::int64_t score) : Command(Json{{"score", score}}) {}
std::optional<Claimed> GetBoxReward::read(const Json& data) const { return readClaim(data); }
void GetBoxReward::apply(const Claimed& claimed) const { applyClaim(claimed); }

}  // namespace vestrano::daily_task
