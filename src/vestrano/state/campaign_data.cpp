/*
 * Answers campaign questions by joining the player's record, held in the module state, with the
 * game tables, asked of GameData on each call. A battle id is a row position in battles.dat
 * counted from 1, and reads of that table go through battleRows(), which also checks its Id
 * column. The setters change single members in place, while setDuplicateData() replaces the whole
 * record, so a reference to one of its members must not be kept across that call.
 */
#include "vestrano/state/campaign_data.h"

#include <algorithm>
#include <cmath>

#include "vestrano/runtime/amounts.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/guide_reports.h"
#include "vestrano/state/vip_profile.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/module.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {

namespace {

constexpr const char* kBattles = "battles.dat";

struct DuplicateDataState {
    static constexpr const char* kModulePath = DuplicateData::kModulePath;
    Json record = Json::object();
    std::int64_t lastChapterId = 1;
    // The first row of the table load whose Id column was checked: a purge and a new read
    // check again, a second read of the same load does not.
    std::weak_ptr<Row> checkedLoad;
};

DuplicateDataState& state() { return ModuleState<DuplicateDataState>::instance(); }

// A member record of the held record, made when absent (or not a record).
Json& member(const char* key) {
    Json& record = state().record;
    Json& m = record[key];
    // Indexing a missing key inserts null, which is replaced here too, so callers can index the
    // result by key straight away.
    if (!m.is_object()) m = Json::object();
    return m;
}

double numberOr0(const Json& value) { return jsonNumber(value).value_or(0); }

std::int64_t count(const char* key) { return intField(state().record, key); }

// Logs the first row whose Id is not its position in the file, once per table load.
void checkBattleIds(const Rows& rows) {
    if (rows.empty()) return;
    std::weak_ptr<Row>& checked = state().checkedLoad;
    // The pointer is weak so that this mark does not keep a purged table's row alive. It is also
    // expired before the first check, so a first read and a read after a purge both go on to the
    // loop.
    if (!checked.expired() && checked.lock() == rows.front()) return;
    // Set before the loop because the loop returns at the first mismatch; set after it, a table
    // with a misplaced row would be logged again on every read.
    checked = rows.front();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The comparison is between texts: the row at index 2 must say "3", and "03" would be
        // reported.
        const std::string expected = std::to_string(i + 1);
        if (rows[i]->get("Id") == expected) continue;
        cclog("DuplicateData error: battles.dat row " + expected + " has Id '" + std::string(rows[i]->get("Id")) +
              "'; battles are read by their row");
        return;
    }
}

// The stage table, read by position.
const Rows& battleRows() {
    const Rows& rows = GameData::instance().getArrayData(kBattles);
    checkBattleIds(rows);
    return rows;
}

}  // namespace

void DuplicateData::load() { ModuleState<DuplicateDataState>::create(); }
void DuplicateData::destroy() { ModuleState<DuplicateDataState>::destroy(); }

void DuplicateData::setDuplicateData(const std::string& jsonText) {
    Json decoded = json::decode(jsonText);
    if (!decoded.is_object()) {
        cclog("DuplicateData error: the campaign record is not a record, dropped");
        decoded = Json::object();
    }
    state().record = std::move(decoded);
    // The text's record has been moved into the state, so the progress is read back from there.
    // Without a numeric `process` the goal is given null, not 0.
    auto progress = jsonNumber(field(state().record, "process"));
    GuideReports::updateGoal(GuideGoal::BattleEnd, progress ? Json(*progress) : Json());
}

Json& DuplicateData::getDuplicateData() { return state().record; }

std::int64_t DuplicateData::getHungStartTime() {
    return wholeNumber(field(field(getDuplicateData(), "hung"), "start_time")).value_or(0);
}

std::int64_t DuplicateData::getProgress() {
    const std::int64_t progress = count("process");
    cclog("duplicate progress: " + std::to_string(progress));
    return progress;
}

void DuplicateData::setProgress(const Json& value) { state().record["process"] = numberOr0(value); }

POINT_PROGRESS DuplicateData::getBattlePointStatus(std::int64_t battleId) {
    // With a progress of 7, battles up to 7 are PASS, 8 is FIGHT and 9 onwards NOPASS. count() is
    // used because getProgress() would log a line for each battle asked about.
    const std::int64_t progress = count("process");
    if (battleId <= progress) return POINT_PROGRESS::PASS;
    if (battleId == progress + 1) return POINT_PROGRESS::FIGHT;
    return POINT_PROGRESS::NOPASS;
}

double DuplicateData::getBossStar(std::int64_t battleId) {
    return numberOr0(field(field(state().record, "star"), std::to_string(battleId)));
}

void DuplicateData::setBossStar(std::int64_t battleId, const Json& stars) {
    // Indexing inserts null for a battle without stars, which is how the test below knows that
    // nothing is stored. With 2 stored, a given 3 raises it to 3 and a given 1 leaves it at 2,
    // while a call without stars writes 0.
    Json& stored = member("star")[std::to_string(battleId)];
    const double given = numberOr0(stars);
    if (!stored.is_null() && !stars.is_null()) {
        if (given > numberOr0(stored)) stored = given;
        return;
    }
    stored = given;
}

double DuplicateData::getBossPointStarNum(std::int64_t battleId) { return getBossStar(battleId); }

std::int64_t DuplicateData::getBossUseTimes() { return count("counts"); }
void DuplicateData::setBossChallengeTimes(const Json& value) { state().record["counts"] = numberOr0(value); }

std::int64_t DuplicateData::getBossTotalTimes() {
    const double vipBosses = loadVipProfileInt(PlayerCoreData::getPlayerVIP(), "MaxDuplicateBoss");
    return clampedAmount(vipBosses + getGlobalIntegerValue("DuplicateBossFree", 0));
}

// Works from the record's own numbers, not from getBossTotalTimes(): free 3, buy 2 and counts 4
// leave 1. The result drops below 0 when counts exceeds free plus buy.
std::int64_t DuplicateData::getBossLeftTimes() { return count("free") + count("buy") - count("counts"); }
void DuplicateData::addBossBuyTime(std::int64_t n) { state().record["buy"] = count("buy") + n; }

std::int64_t DuplicateData::getSecondHook() { return intField(field(state().record, "hung"), "second_cash"); }
// Written through member(), so it also works while the record has no `hung` yet.
void DuplicateData::setSecondHook(const Json& value) { member("hung")["second_cash"] = numberOr0(value); }

// The battle to fight next, held at the table's last row: of 100 battles, a progress of 7 gives 8
// and a progress of 100 stays at 100. With an empty table and no progress it is 0, which has no
// row, so getCurMaxChapterId() falls back to chapter 1.
std::int64_t DuplicateData::getCurMaxBid() { return std::min(count("process") + 1, getMaxBattleId()); }

std::int64_t DuplicateData::getCurMaxChapterId() {
    RowPtr row = getBattleDataById(getCurMaxBid());
    if (!row) return 1;
    return row->whole("Battle").value_or(1);
}

std::int64_t DuplicateData::getCurHookBattleId() {
    // Walks down from the progress, so if battle 10 is a boss and 9 a minion, a progress of 10
    // gives 9. Ids past the end of the table have no row and are passed over.
    for (std::int64_t id = count("process"); id >= 1; --id) {
        RowPtr row = getBattleDataById(id);
        if (row && row->get("Type") == "minion") return id;
    }
    return 0;
}

std::int64_t DuplicateData::getOpenMopupVipLv() {
    // vip.dat holds one row a level from 0 up, without gaps, so a row's place is its level
    // whatever its first column is called (the sample pack names it "Vip", not "Level").
    const Rows& rows = GameData::instance().getArrayData("vip.dat");
    for (std::size_t level = 0; level < rows.size(); ++level) {
        if (rows[level]->number("OpenSweep").value_or(0) > 0) return static_cast<std::int64_t>(level);
    }
    // No level opens the sweep: the answer is one above the highest level, so 13 rows (levels 0 to
    // 12) give 13, which no level in the table reaches.
    return static_cast<std::int64_t>(rows.size());
}

Rows DuplicateData::getChapterDataByChapterID(std::int64_t chapterId) {
    Rows chapter;
    for (const RowPtr& row : battleRows()) {
        // A row whose Battle cell holds no number compares unequal to every chapter and is left
        // out.
        if (row->number("Battle") == static_cast<double>(chapterId)) chapter.push_back(row);
    }
    return chapter;
}

std::pair<double, double> DuplicateData::getChapterMaxStarAndGetStar(std::int64_t chapterId) {
    double won = 0;
    double possible = 0;
    const Rows& rows = battleRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]->number("Battle") != static_cast<double>(chapterId) || rows[i]->get("Type") != "boss") continue;
        possible += 3;
        // The row's position serves as the battle id, as in getBattleDataById(). Two boss battles
        // with 3 and 1 stars make 4 won of 6 possible.
        won += getBossStar(static_cast<std::int64_t>(i + 1));
    }
    return {won, possible};
}

std::vector<std::pair<double, double>> DuplicateData::getChapterStars(std::int64_t chapters) {
    // A negative count is raised to 0 first, since the cast to an unsigned size would turn it into
    // a huge one.
    std::vector<std::pair<double, double>> stars(static_cast<std::size_t>(std::max<std::int64_t>(chapters, 0)));
    const Rows& rows = battleRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double chapter = rows[i]->number("Battle").value_or(0);
        // These tests must come before the indexing below: chapter 0 would fall before the first
        // entry, one above the count would fall past the end, and 2.5 names no chapter.
        if (rows[i]->get("Type") != "boss" || chapter < 1 ||
            chapter != std::floor(chapter) || chapter > static_cast<double>(stars.size()))
            continue;
        // Bound by reference, so the additions go into the vector's entry. Chapter 1 is entry 0.
        auto& [won, possible] = stars[static_cast<std::size_t>(clampedAmount(chapter)) - 1];
        possible += 3;
        won += getBossStar(static_cast<std::int64_t>(i + 1));
    }
    return stars;
}

RowPtr DuplicateData::getBattleDataById(std::int64_t battleId) {
    const Rows& rows = battleRows();
    // Valid ids run from 1 to the row count, so the subtraction below cannot go under 0.
    if (battleId < 1 || battleId > static_cast<std::int64_t>(rows.size())) return nullptr;
    return rows[static_cast<std::size_t>(battleId - 1)];
}

std::optional<std::string> DuplicateData::getBattleDataById(std::int64_t battleId, const std::string& column) {
    RowPtr row = getBattleDataById(battleId);
    // No value means that the battle has no row; for a battle with one, the cell's text is
    // returned even when it is empty.
    if (!row) return std::nullopt;
    return row->get(column);
}

std::int64_t DuplicateData::getMaxBattleId() {
    return static_cast<std::int64_t>(battleRows().size());
}

const Rows& DuplicateData::getAllChapterData() { return GameData::instance().getArrayData("chapter.dat"); }

// Kept beside the record rather than in it, so a new record from setDuplicateData() leaves it
// alone.
void DuplicateData::saveLastChapterId(std::int64_t chapterId) { state().lastChapterId = chapterId; }
std::int64_t DuplicateData::getLastChapterId() { return state().lastChapterId; }

}  // namespace vestrano
