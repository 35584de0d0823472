/*
 * Reads the fortune god's replies and keeps gold and record in step with them. The opening request
 * replaces the stored record; a collect and a box claim edit a copy of it and store that back, so
 * fields they don't name survive.
 */
#include "vestrano/features/events/fortune_god_commands.h"

#include <utility>

#include "vestrano/state/fortune_god_data.h"
#include "vestrano/state/player_core_data.h"

namespace vestrano::fortune_god {

namespace {
// Unlike the opening request, no default is given here: a collect must report all four values.
Record readRecord(ReplyFields& f) {
    Record r;
    r.goldInBox = f.whole("gold_in_box");
    r.totalCollects = f.whole("num_total_collect");
    r.todayCollects = f.whole("num_today_collect");
    r.lastCollect = f.whole("last_collect_date");
    return r;
}
}  // namespace

std::optional<RecordReply> GetFortuneGod::read(const Json& data) const {
    // A record without a field (no collect yet) reads it as 0; one of another kind is unreadable.
    ReplyFields f(data);
    // The numbers are dropped; the loop only lets ReplyFields judge the fields before the raw
    // reply is kept.
    for (const char* key : {"gold_in_box", "num_total_collect", "num_today_collect", "last_collect_date"}) (void)f.whole(key, 0);
    return f.done(RecordReply{data});
}

void GetFortuneGod::apply(const RecordReply& reply) const { GetGoldData::setGetGoldData(reply.data); }

std::optional<Collect> ReceiveFortuneGod::read(const Json& data) const {
    ReplyFields f(data);
    Collect c;
    c.gold = f.whole("gold");
    c.record = readRecord(f);
    return f.done(c);
}

void ReceiveFortuneGod::apply(const Collect& c) const {
    PlayerCoreData::addGoldDelta(c.gold);
    Json data = GetGoldData::getGetGoldData();
    if (!data.is_object()) data = Json::object();
    data["gold_in_box"] = c.record.goldInBox;
    data["num_total_collect"] = c.record.totalCollects;
    data["num_today_collect"] = c.record.todayCollects;
    data["last_collect_date"] = c.record.lastCollect;
    GetGoldData::setGetGoldData(data);
}

std::optional<BoxClaim> ReceiveTreasureBox::read(const Json& data) const {
    ReplyFields f(data);
    BoxClaim claim{f.whole("gold")};
    return f.done(claim);
}

void ReceiveTreasureBox::apply(const BoxClaim& claim) const {
    PlayerCoreData::addGoldDelta(claim.gold);
    Json data = GetGoldData::getGetGoldData();
    if (!data.is_object()) data = Json::object();
    // Only the box's gold and its count restart. The day's count and the last collect's time stay,
    // so opening the box neither shortens the cooldown nor gives back a collect.
    data["gold_in_box"] = 0;
    data["num_total_collect"] = 0;
    GetGoldData::setGetGoldData(data);
}

}  // namespace vestrano::fortune_god
