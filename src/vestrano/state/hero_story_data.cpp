/*
 * Keeps the campaign in one module state: chapters in table order, each holding its battles, plus
 * a map from battle id to its two positions. init builds that skeleton from the tables, and
 * parseData then lays the server's record over it, writing only into chapters and battles that
 * init has placed, so init must come first. A record is applied in steps that lean on each other:
 * progress, then attempts, then chests. The queries about the current battle go by curBid and the
 * table rows, not by the built chapters.
 */
#include "vestrano/state/hero_story_data.h"

#include <algorithm>

#include "vestrano/state/store_fields.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/runtime/amounts.h"

namespace vestrano {

namespace {

RoleStoryData& state() { return ModuleState<RoleStoryData>::instance(); }

std::int64_t freeTries() { return clampedAmount(getGlobalIntegerValue("RoleStoryFree", 0)); }

// The chapter of a battle by its rolestorybattles.dat row; none without a row.
std::optional<std::int64_t> chapterOfBattle(std::int64_t battleId) {
    // No row and a row without a chapter differ: the first gives nullopt, the second 0, and
    // getCurPassingBid takes only the first as the end.
    RowPtr row = GameData::instance().getMapData("rolestorybattles.dat").find(std::to_string(battleId));
    if (!row) return std::nullopt;
    return row->whole("Battle").value_or(0);
}

// Members of a record keyed by id texts; keys that are not numbers are logged and skipped.
template <class Fn>
void forEachIdMember(const Json& record, const char* what, Fn fn) {
    if (!record.is_object()) return;
    for (const auto& [key, value] : record.items()) {
        auto id = wholeNumberOfText(key);
        if (!id) {
            std::string line = "RoleStoryData:parseData: ";  // appended: joined with + GCC 12 warns of bogus bounds
            cclog(line.append(what).append(" key is not an id: ").append(key));
            continue;
        }
        fn(*id, value);
    }
}

}  // namespace

void RoleStoryData::load() { ModuleState<RoleStoryData>::create(); }
void RoleStoryData::destroy() { ModuleState<RoleStoryData>::destroy(); }
std::vector<StoryChapter>& RoleStoryData::getData() { return state().userdata; }

StoryChapter* RoleStoryData::chapter(std::int64_t chapterId) {
    auto& chapters = state().userdata;
    // Ids start at 1 and the vector at 0: with 5 chapters, id 5 gives index 4, while 0 and 6 give
    // null. The pointer goes stale when init rebuilds the vector.
    if (chapterId < 1 || chapterId > std::int64_t(chapters.size())) return nullptr;
    return &chapters[std::size_t(chapterId - 1)];
}

StoryBattle* RoleStoryData::battle(std::int64_t battleId) {
    RoleStoryData& s = state();
    auto it = s.where_.find(battleId);
    if (it == s.where_.end()) return nullptr;
    return &s.userdata[it->second.first].battles[it->second.second];
}

void RoleStoryData::init() {
    RoleStoryData& s = state();
    const std::int64_t tries = freeTries();
    s.userdata.clear();
    s.where_.clear();
    for (const RowPtr& row : GameData::instance().getArrayData("rolestory.dat")) {
        StoryChapter& c = s.userdata.emplace_back();
        c.dat = row;
    }
    for (const RowPtr& row : GameData::instance().getArrayData("rolestorybattles.dat")) {
        auto chapterId = row->whole("Battle");
        auto battleId = row->whole("Id");
        StoryChapter* c = chapterId ? chapter(*chapterId) : nullptr;
        if (!c || !battleId) continue;
        // battles.size() is read before the push below, so it is the index the new entry gets. A
        // repeated battle id is still pushed, but where_ keeps its first place.
        s.where_.try_emplace(*battleId, static_cast<std::size_t>(*chapterId - 1), c->battles.size());
        c->battles.push_back({row, false, tries});
    }
    for (StoryChapter& c : s.userdata)
        if (!c.battles.empty()) c.maxProgress = std::int64_t(c.battles.size());
}

void RoleStoryData::parseData(const Json& data) {
    if (!isRecordOrLog(data, "RoleStoryData:parseData")) return;
    RoleStoryData& s = state();
    const std::int64_t tries = freeTries();
    s.curBid = wholeField(data, "process");
    std::int64_t current = 0;
    if (s.curBid > 0) {
        auto c = chapterOfBattle(s.curBid);
        if (!c) cclog("RoleStoryData:parseData: no story battle " + std::to_string(s.curBid));
        current = c.value_or(0);
    }
    // With current at 3, chapters 1 and 2 are passed in full, 3 is counted battle by battle and
    // later ones are cleared. With current at 0 (no progress, or a battle without a row) all
    // chapters are cleared.
    for (std::int64_t i = 1; i <= std::int64_t(s.userdata.size()); ++i) {
        StoryChapter& c = s.userdata[std::size_t(i - 1)];
        if (i < current) {
            for (StoryBattle& b : c.battles) b.passed = true;
            c.curProgress = c.maxProgress.value_or(0);
        } else if (i == current) {
            std::int64_t passed = 0;
            for (StoryBattle& b : c.battles) {
                // With curBid 12, battles 11, 12 and 13 give two passed and a progress of 2. This
                // needs the ids within a chapter to rise in playing order.
                b.passed = b.dat->number("Id").value_or(0) <= double(s.curBid);
                passed += b.passed ? 1 : 0;
            }
            c.curProgress = passed;
        } else {
            // Ahead of the progress: nothing passed, whatever an earlier record said.
            for (StoryBattle& b : c.battles) b.passed = false;
            c.curProgress = 0;
        }
    }
    // The record lists the stages used today: every other stage has its free attempts.
    for (StoryChapter& c : s.userdata)
        for (StoryBattle& b : c.battles) b.leftTimes = tries;
    // Has to follow the refill above, which would overwrite it. With 3 free tries, 2 used leaves
    // 1, and 5 used leaves 0, not -2.
    forEachIdMember(field(data, "stat"), "stat", [&](std::int64_t bid, const Json& used) {
        if (StoryBattle* b = battle(bid)) b->leftTimes = std::max<std::int64_t>(tries - wholeOf(used), 0);
    });
    // Chapters that the record leaves out keep the chest state they had.
    forEachIdMember(field(data, "role_reward"), "role_reward", [&](std::int64_t cid, const Json& box) {
        if (StoryChapter* c = chapter(cid)) c->openBox = wholeOf(box);
    });
    // Needs both the new progress and the chest states from above: a complete chapter still at 0
    // becomes claimable, while one at 2 stays claimed.
    for (StoryChapter& c : s.userdata)
        if (c.maxProgress && c.curProgress == *c.maxProgress && c.openBox == 0) c.openBox = 1;
    if (data.contains("buy_count")) s.buyTimes = wholeField(data, "buy_count");
}

std::int64_t RoleStoryData::getCurPassedBid() { return state().curBid; }

std::int64_t RoleStoryData::getCurPassedCid() {
    const std::int64_t bid = state().curBid;
    if (bid <= 0) return 0;
    return chapterOfBattle(bid).value_or(0);
}

std::int64_t RoleStoryData::getCurPassingBid() {
    // Battle ids have to follow each other without gaps, across chapters too: with curBid 12 only
    // id 13 is tried, and no row for 13 reads as the end.
    const std::int64_t next = state().curBid + 1;
    return chapterOfBattle(next) ? next : -1;
}

std::int64_t RoleStoryData::getCurPassingCid() { return chapterOfBattle(state().curBid + 1).value_or(-1); }

std::int64_t RoleStoryData::getLeftTimes(std::int64_t battleId) {
    StoryBattle* b = battle(battleId);
    return b ? b->leftTimes : 0;
}

void RoleStoryData::setLeftTimes(std::int64_t battleId, std::int64_t tries) {
    if (StoryBattle* b = battle(battleId)) b->leftTimes = tries;
}

void RoleStoryData::setBoxStatus(std::int64_t chapterId, std::int64_t boxState) {
    StoryChapter* c = chapter(chapterId);
    if (!c) {
        cclog("RoleStoryData:setBoxStatus: no chapter " + std::to_string(chapterId));
        return;
    }
    c->openBox = boxState;
}

std::int64_t RoleStoryData::getBuyTimes() { return state().buyTimes; }
void RoleStoryData::setBuyTimes(std::int64_t count) { state().buyTimes = count; }

}  // namespace vestrano
