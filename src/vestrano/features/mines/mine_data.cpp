/*
 * Keeps the player's own mine figures and the known pits in one module-held state, which replies
 * fill and which the game's screens and rules read. A login starts both parts afresh; later
 * replies are merged in, so a member a reply leaves out keeps its earlier value. Pits are reached
 * through one bounds-checked lookup that also fails before the first login, and the readers turn
 * that failure into 0, false or nullptr. Costs, yields and protection times are not stored here
 * but looked up by row position in the game tables on each call.
 */
#include "vestrano/features/mines/mine_data.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "vestrano/runtime/amounts.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/vip_profile.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {

namespace {

// Qualities from this one up share one pool of pits.
constexpr std::int64_t kPoolFrom = 5;

// The empty `pits` marks the time before a login was parsed; only parseLoginData fills it.
struct MineDataState {
    static constexpr const char* kModulePath = MineData::kModulePath;
    MineOwnData mine;
    std::optional<std::array<MineQuality, MineData::kQualities>> pits;
};

MineDataState& state() { return ModuleState<MineDataState>::instance(); }

bool validQuality(std::int64_t q) { return q >= 1 && q <= MineData::kQualities; }
bool validPit(std::int64_t p) { return p >= 1 && p <= MineQuality::kPits; }

// Mine replies give numbers or numeric texts, read by the one whole-number rule.
std::int64_t numberOf(const Json& object, const char* key, std::int64_t fallback = 0) {
    // A missing value and an unreadable one both end as the fallback. Where the old value has to
    // survive, parseGetData tests wholeNumber itself instead.
    return wholeNumber(field(object, key)).value_or(fallback);
}

// The way from a quality number to its record: quality 1 is index 0, quality 10 index 9. The
// pointer leads into the live state, so it must not be kept past a new login or destroy().
MineQuality* qualityOf(std::int64_t q) {
    auto& pits = state().pits;
    if (!pits || !validQuality(q)) return nullptr;
    return &(*pits)[static_cast<std::size_t>(q - 1)];
}

// The qualities a question about `q` covers: the whole pool for a pooled quality.
std::pair<std::int64_t, std::int64_t> areaOf(std::int64_t q) {
    // There is no upper check: 3 gives {3, 3}, 7 gives {5, 10}, and 12 also gives {5, 10}. A 0
    // gives {0, 0}, which qualityOf then turns down.
    if (q >= kPoolFrom) return {kPoolFrom, MineData::kQualities};
    return {q, q};
}

// The first pit of the area for which `test` holds; nullptr when none.
const MinePit* findInArea(std::int64_t q, const std::function<bool(const MinePit&)>& test) {
    const auto [from, to] = areaOf(q);
    // Lower qualities are searched first, and lower pits first within each, so that order decides
    // between several matches.
    for (std::int64_t i = from; i <= to; ++i) {
        const MineQuality* quality = qualityOf(i);
        if (!quality) continue;
        auto it = std::find_if(quality->players.begin(), quality->players.end(), test);
        if (it != quality->players.end()) return &*it;
    }
    return nullptr;
}

void ignored(const std::string& what) { cclog("MineData error: " + what + " is out of range, ignored"); }

// `occupying`: own quality, level and pit; an occupation outside the mine is logged and left out.
bool applyOccupying(MineOwnData& mine, const Json& occupying) {
    // A reply without an occupation leaves the earlier one standing; clearMyData is what removes
    // it.
    if (!occupying.is_object()) return false;
    // The fallback -1 lies outside both ranges, so a missing id or position is refused like a
    // wrong one.
    const std::int64_t q = numberOf(occupying, "id", -1);
    const std::int64_t p = numberOf(occupying, "pos", -1);
    if (!validQuality(q) || !validPit(p)) {
        ignored("occupied mine " + std::to_string(q) + "/" + std::to_string(p));
        return false;
    }
    mine.quality = q;
    // A missing level does not undo the occupation; it is only stored as -1.
    mine.lv = numberOf(occupying, "level", -1);
    mine.pos = p;
    return true;
}

void applyLefts(const Json& lefts) {
    if (!lefts.is_object()) return;
    // Keys are quality numbers as text, values the free pits: {"3": 7} sets quality 3 to 7. A
    // valid key with an unreadable value is passed over without a log line. Before a login every
    // key is logged, because qualityOf then finds nothing.
    for (auto it = lefts.begin(); it != lefts.end(); ++it) {
        auto q = wholeNumberOfText(it.key());
        MineQuality* quality = q ? qualityOf(*q) : nullptr;
        auto left = wholeNumber(*it);
        if (!quality) {
            ignored("free pits of quality " + it.key());
        } else if (left) {
            quality->left = *left;
        }
    }
}

// A number of a pit record that may be left out (0 then); present, it must be a number.
std::optional<std::int64_t> optionalNumber(const Json& m, const char* key) {
    const Json& value = field(m, key);
    // Null counts as a valid 0, while an unreadable value returns an empty optional, which makes
    // readPit drop the whole record.
    if (value.is_null()) return 0;
    return wholeNumber(value);
}

// One pit record of a page. A record that does not say, in numbers, who holds the pit and
// since when (or whose gold and level are not numbers) is taken as a free pit, and logged.
MinePit readPit(const Json& m, const std::string& where) {
    const auto owner = wholeNumber(field(m, "owner"));
    const auto timer = wholeNumber(field(m, "timer"));
    const auto output = optionalNumber(m, "output");
    const auto ownerLevel = optionalNumber(m, "owner_level");
    if (!owner || !timer || !output || !ownerLevel) {
        cclog("MineData error: pit " + where + " has missing or non-numeric fields, taken as free");
        // The default pit has start 0 and owner -1, so isHaveFreeMine counts it and the screen
        // draws it without a holder.
        return MinePit{};
    }
    // The values go in by position and must follow the member order of MinePit. The last four are
    // all integers, so swapping two of them would still compile.
    return MinePit{textOf(field(m, "headpic")), textOf(field(m, "name")), *output, *owner, *ownerLevel, *timer};
}

void applyPage(const Json& page, const Json& mines) {
    auto q = wholeNumber(page);
    MineQuality* quality = q ? qualityOf(*q) : nullptr;
    if (!quality) {
        ignored("page " + textOf(page));
        return;
    }
    if (!mines.is_object()) return;
    // A page holds its thirteen pits: other keys are left out, the first named in the log with
    // how many there were.
    std::size_t others = 0;
    std::string firstOther;
    // Only pits named in the reply are overwritten; a page holding just key "4" changes index 3
    // and leaves the other twelve as they were.
    for (auto it = mines.begin(); it != mines.end(); ++it) {
        auto p = wholeNumberOfText(it.key());
        if (!p || !validPit(*p)) {
            // The counter is compared before it grows, so only the first odd key is remembered.
            // With three such keys the log names one and speaks of 2 more.
            if (others++ == 0) firstOther = it.key();
            continue;
        }
        quality->players[static_cast<std::size_t>(*p) - 1] = readPit(*it, textOf(page) + "/" + it.key());
    }
    if (others == 1) ignored("pit " + firstOther);
    if (others > 1)
        cclog("MineData error: pit " + firstOther + " is out of range, ignored, with " + std::to_string(others - 1) +
              " more keys that are no pit");
}

// Row `n` (from 1) of a table, or its last row past the end; nullptr for an empty table.
RowPtr rowAt(const char* table, double n) {
    const Rows& rows = GameData::instance().getArrayData(table);
    if (rows.empty()) return nullptr;
    // The range is tested on the double before the cast, since casting an out-of-range double to
    // an integer is undefined. In a table of 10 rows, 3 gives index 2, while 12 and also 0 fall
    // through to the last row.
    if (n >= 1 && n <= static_cast<double>(rows.size())) return rows[static_cast<std::size_t>(clampedAmount(n)) - 1];
    return rows.back();
}

// An empty table or an unreadable cell counts as 0, which also makes a product such as
// getMaxIncome 0.
double cellAt(const char* table, double n, const char* column) {
    RowPtr row = rowAt(table, n);
    return row ? row->number(column).value_or(0) : 0;
}

}  // namespace

void MineData::load() { ModuleState<MineDataState>::create(); }
void MineData::destroy() { ModuleState<MineDataState>::destroy(); }

void MineData::parseLoginData(const Json& login) {
    // Filling a new record and then moving it in drops everything an earlier login or reply had
    // left, such as an old occupation or plunderer.
    MineOwnData mine;
    mine.cashOccTimes = numberOf(login, "cash_occ");
    mine.freeOccTimes = numberOf(login, "occupied");
    applyOccupying(mine, field(login, "occupying"));
    state().mine = std::move(mine);
    // Replaces all ten qualities with default ones: 13 places left each and every pit free.
    // Pointers from getMineInfo or getMyMineInfo taken before this are no longer valid.
    state().pits.emplace();
}

void MineData::parseGetData(const Json& data) {
    MineOwnData& mine = state().mine;
    // The optional itself is tested, not the number, so a sent 0 does reset the count.
    if (auto n = wholeNumber(field(data, "cash_occ"))) mine.cashOccTimes = *n;
    if (auto n = wholeNumber(field(data, "occupied"))) mine.freeOccTimes = *n;
    applyLefts(field(data, "lefts"));
    // A page number and its pits are only useful together; when either is absent the other is
    // dropped.
    if (!field(data, "page").is_null() && !field(data, "mines").is_null()) applyPage(field(data, "page"), field(data, "mines"));
    applyOccupying(mine, field(data, "occupying"));
    if (auto n = wholeNumber(field(data, "gold"))) mine.income = *n;
    // Only null is held back, so a sent false replaces an earlier true.
    if (!field(data, "lost").is_null()) mine.lost = field(data, "lost");
    if (auto n = wholeNumber(field(data, "owner_level"))) mine.playerLv = *n;
    if (!field(data, "leave").is_null()) mine.despoilName = textOf(field(data, "leave"));
}

// Forgets the occupation and its outcome but keeps both occupation counts, playerLv and the pit
// records. Income becomes a set 0, not the empty value it starts with.
void MineData::clearMyData() {
    MineOwnData& mine = state().mine;
    mine.quality = mine.lv = mine.pos = -1;
    mine.lost = false;
    mine.income = 0;
    mine.despoilName.clear();
}

const MineOwnData& MineData::getMyData() { return state().mine; }

// Returns copies, so the result stays usable after clearMyData.
MineIncome MineData::getIncome() {
    const MineOwnData& mine = state().mine;
    return {mine.lost, mine.income.value_or(0), mine.despoilName};
}

// The VIP level's allowance less the occupations already used: 5 allowed and 2 used leave 3.
std::int64_t MineData::getLeftTimes() {
    const double free = loadVipProfileInt(PlayerCoreData::getPlayerVIP(), "OccupyMineFree");
    return subSaturated(clampedAmount(free), state().mine.freeOccTimes);
}
std::int64_t MineData::getCashTimes() {
    const double cash = loadVipProfileInt(PlayerCoreData::getPlayerVIP(), "OccupyMineCash");
    return subSaturated(clampedAmount(cash), state().mine.cashOccTimes);
}
std::int64_t MineData::getUseCashTimes() { return state().mine.cashOccTimes; }
// The change is added to the used count, so +1 lowers getLeftTimes by one. The count stops at 0: 1
// used with a change of -3 gives 0.
void MineData::addLeftTimes(std::int64_t change) {
    auto& n = state().mine.freeOccTimes;
    n = std::max<std::int64_t>(0, n + change);
}
void MineData::addCashTimes(std::int64_t change) {
    auto& n = state().mine.cashOccTimes;
    n = std::max<std::int64_t>(0, n + change);
}
std::int64_t MineData::getQuality() { return state().mine.quality; }
std::int64_t MineData::getPos() { return state().mine.pos; }

// Both the starting -1 and a 0 mean that no level is known, and the player's own level stands in.
std::int64_t MineData::getOccupyPlayerLv() {
    const std::int64_t lv = state().mine.playerLv;
    return lv > 0 ? lv : PlayerCoreData::getPlayerLevel();
}

// Right after a login quality 3 gives 13, while any quality from 5 to 10 gives 6 x 13 = 78.
std::int64_t MineData::getLeftPlaceNum(std::int64_t quality) {
    const auto [from, to] = areaOf(quality);
    std::int64_t left = 0;
    for (std::int64_t q = from; q <= to; ++q)
        if (const MineQuality* mq = qualityOf(q)) left += mq->left;
    return left;
}

// Changes the one quality named, yet the change shows for the whole pool: -1 on quality 6 also
// lowers getLeftPlaceNum(9) by one.
void MineData::addLeftPlaceNum(std::int64_t quality, std::int64_t change) {
    if (MineQuality* mq = qualityOf(quality)) mq->left += change;
}

// For a pooled quality the player's pit may lie in another quality of the pool. 0 means that no
// such pit is known.
std::int64_t MineData::getStartTime(std::int64_t quality) {
    const std::int64_t uid = PlayerCoreData::getUID();
    const MinePit* pit = findInArea(quality, [uid](const MinePit& p) { return p.start > 0 && p.ownerId == uid; });
    return pit ? pit->start : 0;
}

bool MineData::isHaveFreeMine(std::int64_t quality) {
    // Freedom is judged by the start time, not by the owner. Before a login no pit is found and
    // the answer is false.
    return findInArea(quality, [](const MinePit& p) { return p.start == 0; }) != nullptr;
}

// Looks in the named quality alone, not in its pool. Free pits carry owner -1 by default, so
// asking for -1 can return a free pit.
const MinePit* MineData::getMyMineInfo(std::int64_t ownerId, std::int64_t quality, std::int64_t /*pit*/) {
    const MineQuality* mq = qualityOf(quality);
    if (!mq) return nullptr;
    auto it = std::find_if(mq->players.begin(), mq->players.end(),
                           [ownerId](const MinePit& p) { return p.ownerId == ownerId; });
    return it == mq->players.end() ? nullptr : &*it;
}

const MinePit* MineData::getMineInfo(std::int64_t quality, std::int64_t pit) {
    const MineQuality* mq = qualityOf(quality);
    if (!mq || !validPit(pit)) return nullptr;
    return &mq->players[static_cast<std::size_t>(pit - 1)];
}

// A missing argument gives 0. With an OutputPerHour of 1000 and a factor of 1.5 the result is
// 1500.
double MineData::getMaxIncome(std::optional<double> playerLevel, std::optional<double> quality) {
    if (!playerLevel || !quality) return 0;
    return cellAt("mine.dat", *quality, "OutputPerHour") * cellAt("level.dat", *playerLevel, "MineOutputFactor");
}

// The pit bar uses this figure as the percentage of a holder's gold that a plunder takes.
double MineData::getCost(double quality) { return cellAt("mine.dat", quality, "Cost"); }
double MineData::getProtectTime(double quality) { return cellAt("mine.dat", quality, "ProtectTime"); }

}  // namespace vestrano
