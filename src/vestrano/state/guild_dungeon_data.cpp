/*
 * Stores the guild dungeon state from a reply and answers questions about battles, chapters and
 * monster health from the game tables. The two halves are separate: the table questions work from
 * the id the caller passes and do not read the stored progress. Battles come from
 * legionduplicatebattles.dat, whose row order decides what counts as a chapter's last battle and
 * as the last chapter. Each cell of a battle names a monster, whose health is then read from
 * monsters.dat.
 */
#include "vestrano/state/guild_dungeon_data.h"

#include "vestrano/state/guild_dungeon_shop_data.h"
#include "vestrano/state/store_fields.h"
#include "vestrano/runtime/module.h"

namespace vestrano {

namespace {

const Rows& battles() { return GameData::instance().getArrayData("legionduplicatebattles.dat"); }

std::int64_t whole(const RowPtr& row, const char* column) { return wholeNumberOfText(row->get(column)).value_or(0); }

RowPtr battleRow(std::int64_t battleId) {
    // A linear scan that takes the first match; a row whose Id is not a number equals no battle
    // and is passed over.
    for (const RowPtr& row : battles())
        if (row->number("Id") == double(battleId)) return row;
    return nullptr;
}

// Health of the monster a cell names: only a number above 0 is a monster id.
double cellHealth(const Row& battle, int cell) {
    const std::string text = battle.get("Pos" + std::to_string(cell));
    auto monster = toNumber(text);
    if (!monster || *monster <= 0) return 0;
    // The cell's own text is the lookup key; the number parsed above only tells whether the cell
    // is occupied.
    RowPtr row = GameData::instance().getMapData("monsters.dat").find(text);
    return row ? row->number("Health").value_or(0) : 0;
}

}  // namespace

void LegionDuplicateData::load() { ModuleState<LegionDuplicateData>::create(); }
void LegionDuplicateData::destroy() { ModuleState<LegionDuplicateData>::destroy(); }
LegionDuplicateData& LegionDuplicateData::getLegionDuplicateData() { return ModuleState<LegionDuplicateData>::instance(); }

void LegionDuplicateData::setLegionDuplicateData(const Json& data) {
    const Json& dungeon = field(data, "legion_duplicate");
    // Checked before the first write, so a rejected reply cannot leave the state half updated.
    if (!isRecordOrLog(dungeon, "LegionDuplicateData: legion_duplicate")) return;
    LegionDuplicateData& s = getLegionDuplicateData();
    s.count = field(dungeon, "count");
    s.hurt = field(dungeon, "hurt");
    s.pass_count = field(dungeon, "pass_count");
    s.pass_got = field(dungeon, "pass_got");
    s.cash = field(dungeon, "cash");
    s.cash_count = field(dungeon, "cash_count");
    // The list is rebuilt, since appending to the old one would repeat rewards on the second
    // reply.
    s.hurt_got.clear();
    for (auto& [id, got] : idMembersById(field(dungeon, "hurt_got"), "legion_duplicate.hurt_got"))
        s.hurt_got.push_back({id, std::move(got)});
    // The progress sits beside the legion_duplicate record in the reply, not inside it.
    s.progress = wholeField(data, "progress");
}

const Json& LegionDuplicateData::getPassgot() { return getLegionDuplicateData().pass_got; }
void LegionDuplicateData::setPassgot(const Json& passGot) { getLegionDuplicateData().pass_got = passGot; }
std::size_t LegionDuplicateData::getPassGotNum() {
    const Json& got = getPassgot();
    // Only an object or an array is counted; a bare number or text gives 0.
    return got.is_object() || got.is_array() ? got.size() : 0;
}

Rows LegionDuplicateData::getChapterData(std::int64_t chapterId) {
    Rows out;
    for (const RowPtr& row : battles())
        if (row->number("Battle") == double(chapterId)) out.push_back(row);
    return out;
}

std::int64_t LegionDuplicateData::getChapterMaxId(std::int64_t chapterId) {
    Rows rows = getChapterData(chapterId);
    // The last row holds the highest id only while the file lists a chapter's battles in ascending
    // order.
    return rows.empty() ? 0 : whole(rows.back(), "Id");
}

std::int64_t LegionDuplicateData::getMaxChapterId() {
    const Rows& rows = battles();
    return rows.empty() ? 0 : whole(rows.back(), "Battle");
}

std::int64_t LegionDuplicateData::getProgressInChapterId(std::int64_t battleId) {
    RowPtr row = battleRow(battleId);
    return row ? whole(row, "Battle") : getMaxChapterId();
}

std::int64_t LegionDuplicateData::getProgressPos(std::int64_t battleId) {
    const Rows rows = getChapterData(getProgressInChapterId(battleId));
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->number("Id") == double(battleId)) return std::int64_t(i);
    // Say the last chapter has Ids 4, 5 and 6. Battle 5 gives 1. Battle 7 has no row, so it falls
    // back to that chapter, matches nothing and gives 3, one past the last index.
    return std::int64_t(rows.size());
}

double LegionDuplicateData::getDefTotalBlood(std::int64_t battleId) {
    RowPtr row = battleRow(battleId);
    if (!row) return 0;
    double total = 0;
    // Adds the columns Pos0 to Pos8: with health 100 in Pos0, 250 in Pos4 and the rest empty, the
    // total is 350.
    for (int cell = 0; cell <= 8; ++cell) total += cellHealth(*row, cell);
    return total;
}

double LegionDuplicateData::getDefBlood(std::int64_t battleId, int cell) {
    RowPtr row = battleRow(battleId);
    return row && cell >= 0 && cell <= 8 ? cellHealth(*row, cell) : 0;
}

}  // namespace vestrano
