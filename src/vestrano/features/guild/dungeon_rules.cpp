/*
 * Turns the dungeon's tables and the player's guild dungeon record into answers for the screens:
 * what is cleared, what waits to be claimed, what a thing costs. Stage questions go through
 * StageIndex, while chests, milestones, goods and prices are fetched through rowAt, so their ids
 * are row places counted from 1. Nothing here changes the record; answers are worked out afresh on
 * each call, with the stage index kept between calls. Counters are added with saturation so that a
 * huge value cannot wrap round.
 */
#include "vestrano/features/guild/dungeon_rules.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "vestrano/runtime/amounts.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/shown_price.h"
#include "vestrano/runtime/value.h"
#include "vestrano/state/guild_data.h"
#include "vestrano/state/material.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/vip_profile.h"
#include "vestrano/ui/game_controller.h"

namespace vestrano::dungeon {

namespace {

std::int64_t cellWhole(const RowPtr& row, const char* column) { return wholeNumberOfText(row->get(column)).value_or(0); }

const Rows kNoRows;

// The row at place n (from 1) of a table, or null.
RowPtr rowAt(const char* table, std::int64_t place) {
    const Rows& rows = GameData::instance().getArrayData(table);
    // The bounds are checked on the signed value before the cast: ids come from the record, and a
    // 0 or negative one would turn into a huge index.
    if (place < 1 || place > static_cast<std::int64_t>(rows.size())) return nullptr;
    return rows[static_cast<std::size_t>(place - 1)];
}

// "kind.id:count" with a whole count.
bool isAwardText(const std::string& text) {
    // The first dot ends the kind and the last colon starts the count: material.12:5 passes, while
    // .12:5 has no kind and material.12 has no count.
    const auto dot = text.find('.');
    const auto colon = text.rfind(':');
    return dot != std::string::npos && colon != std::string::npos && dot < colon && dot > 0 &&
           wholeNumberOfText(text.substr(colon + 1)).has_value();
}

}  // namespace

StageIndex::StageIndex(const Rows& rows) {
    for (const RowPtr& row : rows) {
        const std::int64_t chapter = cellWhole(row, "Battle");
        Rows& stages = chapters_[chapter];
        // The size is taken before the row is added, so pos is the number of rows ahead of it in
        // its chapter: 0 for the first, 2 for the third. With a repeated Id the first row wins; a
        // row without a readable Id still counts towards its chapter but cannot be looked up.
        if (auto id = wholeNumberOfText(row->get("Id")))
            stages_.try_emplace(*id, Place{chapter, static_cast<std::int64_t>(stages.size()), row});
        stages.push_back(row);
    }
    chapterCount_ = rows.empty() ? 0 : cellWhole(rows.back(), "Battle");
}

const StageIndex& StageIndex::current() {
    static std::unique_ptr<StageIndex> index;
    static TableRead builtFrom;
    const Rows& rows = GameData::instance().getArrayData(kStages);
    const TableRead read = TableRead::of(rows);
    // A rebuild destroys the old index, so a reference from an earlier call must not be held
    // across a new read of the table.
    if (!index || !(read == builtFrom)) {
        index = std::make_unique<StageIndex>(rows);
        builtFrom = read;
    }
    return *index;
}

const Rows& StageIndex::stagesOf(std::int64_t chapter) const {
    auto it = chapters_.find(chapter);
    return it == chapters_.end() ? kNoRows : it->second;
}

std::int64_t StageIndex::lastIdOf(std::int64_t chapter) const {
    const Rows& rows = stagesOf(chapter);
    // The last row by position, not the largest Id: chapterCleared relies on the table listing a
    // chapter's stages in rising order.
    return rows.empty() ? 0 : cellWhole(rows.back(), "Id");
}

std::int64_t StageIndex::chapterOf(std::int64_t stage) const {
    auto it = stages_.find(stage);
    // Progress past the final stage has no row. With stages 1 to 9, progress 10 gives the last
    // chapter here and its full row count in clearedBefore, so the map shows that chapter at 100
    // percent.
    return it == stages_.end() ? chapterCount_ : it->second.chapter;
}

std::int64_t StageIndex::clearedBefore(std::int64_t stage) const {
    auto it = stages_.find(stage);
    if (it != stages_.end()) return it->second.pos;
    return static_cast<std::int64_t>(stagesOf(chapterOf(stage)).size());
}

RowPtr StageIndex::stage(std::int64_t id) const {
    auto it = stages_.find(id);
    return it == stages_.end() ? nullptr : it->second.row;
}

std::int64_t recordWhole(const Json& value) { return wholeNumber(value).value_or(0); }

bool chestClaimed(const Json& passGot, std::int64_t chapter) {
    if (!passGot.is_object()) return false;
    for (const auto& [key, value] : passGot.items())
        if (wholeNumberOfText(key) == chapter) return true;
    return false;
}

// A missing or unreadable mark is an empty optional, which is not equal to 0, so it counts as
// claimed.
bool unclaimed(const Json& got) { return wholeNumber(got) == 0; }

bool truth(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    return wholeNumber(value) == 1;
}

std::vector<ChapterView> mapChapters(const StageIndex& index, const LegionDuplicateData& record) {
    const std::int64_t current = index.chapterOf(record.progress);
    const std::int64_t cleared = index.clearedBefore(record.progress);
    std::vector<ChapterView> out;
    // The count comes from a table cell; a negative one cast unchecked would ask for an enormous
    // reservation.
    out.reserve(static_cast<std::size_t>(std::max<std::int64_t>(index.chapterCount(), 0)));
    for (std::int64_t n = 1; n <= index.chapterCount(); ++n) {
        ChapterView v;
        v.number = n;
        v.reached = n <= current;
        const auto stages = static_cast<std::int64_t>(index.stagesOf(n).size());
        if (n < current) {
            v.shown = true;
            v.percent = 100;
            v.count = std::to_string(stages) + "/" + std::to_string(stages);
        } else if (n == current) {
            v.shown = true;
            // If chapter 2 holds stages 4 to 9 and progress is 6, two of six rows stand before it:
            // 33.3 percent and 2/6. The test on stages avoids dividing by zero for a chapter
            // number without rows.
            v.percent = stages > 0 ? 100.0 * static_cast<double>(cleared) / static_cast<double>(stages) : 0;
            v.count = std::to_string(cleared) + "/" + std::to_string(stages);
        }
        v.light = chestWaits(index, record, n);
        out.push_back(std::move(v));
    }
    return out;
}

StageState stageState(std::int64_t id, std::int64_t progress) {
    if (id < progress) return StageState::Cleared;
    return id == progress ? StageState::Current : StageState::Locked;
}

bool chapterCleared(const StageIndex& index, std::int64_t chapter, std::int64_t progress) {
    // Progress names the stage being fought, so it has to pass the last Id: with a last Id of 3,
    // progress 3 is not cleared and 4 is. Without the empty test, a chapter without rows would
    // have last Id 0 and count as cleared at any positive progress.
    return !index.stagesOf(chapter).empty() && progress > index.lastIdOf(chapter);
}

bool chestWaits(const StageIndex& index, const LegionDuplicateData& record, std::int64_t chapter) {
    return chapterCleared(index, chapter, record.progress) && !chestClaimed(record.pass_got, chapter);
}

std::string bossIcon(const std::string& url) {
    std::string rest = url;
    // Each search starts from the front again, so a hero/ formed by joining the two sides of an
    // erased one goes too. hero/dragon_big.png becomes uires/ui_3rd/icon/hero/dragon_icon.png.
    for (std::size_t at = rest.find("hero/"); at != std::string::npos; at = rest.find("hero/")) rest.erase(at, 5);
    constexpr std::string_view kBig = "_big.png";
    if (rest.size() >= kBig.size() && rest.compare(rest.size() - kBig.size(), kBig.size(), kBig) == 0)
        rest.erase(rest.size() - kBig.size());
    return "uires/ui_3rd/icon/hero/" + rest + "_icon.png";
}

std::string bossUrl(const RowPtr& stage) {
    if (!stage) return "";
    const std::string boss = stage->get("Boss");
    RowPtr monster = GameData::instance().findRow("monsters.dat", boss);
    if (!monster) {
        cclog("guild dungeon: monsters.dat has no boss '" + boss + "' for stage " + stage->get("Id"));
        return "";
    }
    return monster->get("URL");
}

std::optional<std::int64_t> milestoneHurt(std::int64_t id) {
    RowPtr row = rowAt(kMilestones, id);
    if (!row) return std::nullopt;
    return wholeNumberOfText(row->get("Hurt"));
}

bool milestoneReached(const LegionDuplicateData& record, std::int64_t id) {
    const std::optional<std::int64_t> hurt = milestoneHurt(id);
    return hurt && recordWhole(record.hurt) >= *hurt;
}

bool milestoneWaits(const LegionDuplicateData& record) {
    for (const HurtReward& entry : record.hurt_got)
        if (unclaimed(entry.got) && milestoneReached(record, entry.id)) return true;
    return false;
}

std::vector<MilestoneRow> openMilestones(const LegionDuplicateData& record) {
    std::vector<MilestoneRow> out;
    const std::int64_t hurt = recordWhole(record.hurt);
    for (const HurtReward& entry : record.hurt_got) {
        if (!unclaimed(entry.got)) continue;
        RowPtr row = rowAt(kMilestones, entry.id);
        const std::optional<std::int64_t> mark = row ? wholeNumberOfText(row->get("Hurt")) : std::nullopt;
        if (!mark) {
            cclog("guild dungeon: " + std::string(kMilestones) + " has no milestone " + std::to_string(entry.id) + "; not listed");
            continue;
        }
        out.push_back({entry.id, *mark, row->get("Award1"), hurt >= *mark});
    }
    return out;
}

Attempts attempts(const LegionDuplicateData& record) {
    const std::int64_t limit = clampedAmount(getGlobalIntegerValue("LegionDuplicateDailyFightLimit", 0));
    // This stays signed until the end, so overuse of the daily limit is charged to the extra
    // attempts. With limit 5, count 7, pass_count 3 and cash_count 1, left is -2 and total 2;
    // clamping left first would give 4.
    const std::int64_t left = subSaturated(limit, recordWhole(record.count));
    const std::int64_t total = addSaturated(addSaturated(left, recordWhole(record.pass_count)), recordWhole(record.cash_count));
    return {std::max<std::int64_t>(left, 0), std::max<std::int64_t>(total, 0)};
}

bool purchasesUsedUp(const LegionDuplicateData& record, std::int64_t vip) {
    const double limit = loadVipProfileInt(vip, "BuyLegionDuplicateNum");
    return static_cast<double>(recordWhole(record.cash)) >= limit;
}

std::optional<std::int64_t> priceAt(const char* column, std::int64_t place) {
    RowPtr row = rowAt(kPrices, place);
    const std::string cell = row ? row->get(column) : "";
    if (cell.empty()) return std::nullopt;
    if (const std::optional<double> price = toNumber(cell)) return clampedAmount(*price);
    cclog(std::string(kPrices) + ": " + column + " of row " + std::to_string(place) + " is not a number: '" + cell + "'; no price");
    return std::nullopt;
}

std::optional<std::int64_t> attemptPrice(const LegionDuplicateData& record) {
    // cash counts the attempts already bought, so after two purchases the third row gives the next
    // price. Past the table's end there is none.
    return priceAt("CashLegionDuplicateFight", addSaturated(recordWhole(record.cash), 1));
}

std::vector<double> spreadCells(std::size_t n) {
    std::vector<double> xs;
    const double count = static_cast<double>(n);
    // n cells leave n + 1 equal gaps. Two cells: (460 - 198) / 3 = 87.33, with centres at -93.17
    // and 93.17. Four cells leave gaps of 12.8; five would make the gap negative, so kChestCells
    // and the widths have to fit together.
    const double gap = (kChestWidth - kChestCellWidth * count) / (count + 1);
    for (std::size_t j = 1; j <= n; ++j) {
        const double jj = static_cast<double>(j);
        xs.push_back(jj * gap + (2 * jj - 1) / 2 * kChestCellWidth - kChestWidth / 2);
    }
    return xs;
}

std::vector<ChestCell> chestCells(std::int64_t chapter) {
    std::vector<ChestCell> cells;
    RowPtr row = rowAt(kChests, chapter);
    if (!row) {
        cclog("guild dungeon: " + std::string(kChests) + " has no chest for chapter " + std::to_string(chapter));
        return cells;
    }
    for (int k = 1; k <= kChestCells && cells.size() < kChestCells; ++k) {
        const std::string value = row->get("Award" + std::to_string(k));
        // A 0 ends the awards: with an award in Award1 and 0 in Award2, the chest has two cells,
        // the second showing Count. Without a 0 among the four columns there is no attempts cell.
        if (toNumber(value) == 0.0) {
            ChestCell attemptsCell;
            attemptsCell.attempts = true;
            attemptsCell.count = cellWhole(row, "Count");
            cells.push_back(attemptsCell);
            break;
        }
        if (!isAwardText(value)) {
            cclog("guild dungeon: chest of chapter " + std::to_string(chapter) + ": Award" + std::to_string(k) + " '" + value +
                  "' is no award; its cell is left out");
            continue;
        }
        ChestCell cell;
        cell.award = value;
        cells.push_back(cell);
    }
    const std::vector<double> xs = spreadCells(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i].x = xs[i];
    return cells;
}

bool shopDiscount(std::int64_t hearts) {
    return static_cast<double>(hearts) >= getGlobalIntegerValue("LegionDuplicateShopDiscountHearts", 0);
}

std::int64_t discountedPrice(std::int64_t price, double factor) {
    // 100 * 0.29 lands just under 29 in floating point, and floor alone would make it 28;
    // shownValue goes first so that such an error does not cost a point.
    return clampedAmount(std::floor(shownValue(static_cast<double>(price) * factor)));
}

GoodRow goodRow(const DuplicateShopGoods& good) {
    GoodRow out;
    out.id = good.id;
    // Set before the row lookup, so it holds even for a good without a row, whose award stays
    // empty and whose prices stay 0.
    out.bought = !unclaimed(good.got);
    out.row = rowAt(kGoods, good.id);
    if (!out.row) {
        cclog("guild dungeon shop: " + std::string(kGoods) + " has no good " + std::to_string(good.id));
        return out;
    }
    out.award = out.row->get("Award1");
    out.price = cellWhole(out.row, "Price");
    out.hearts = cellWhole(out.row, "Hearts");
    out.levelLimit = cellWhole(out.row, "LegionLvLimit");
    return out;
}

ShopPrice goodPrice(const GoodRow& good, bool discount) {
    if (!discount) return {false, good.price, 0};
    return {true, discountedPrice(good.price, getGlobalIntegerValue("LegionDuplicateShopDiscount", 0)), good.hearts};
}

Award goodLook(const std::string& text) {
    Award award = UserData::getAward(text);
    if (award.type != "material" || !award.name.empty()) return award;
    // Reached for a material that getAward left without a name. This lookup goes by material id,
    // not by row place, and the award's count is left as it was.
    const RowPtr row = Material::getDataById(wholeNumberOfText(award.id).value_or(0));
    if (!row) return award;
    award.name = row->get("Name");
    award.icon = "uires/ui_3rd/icon/" + row->get("Url");
    award.color = GameController::getCCColor(row->get("Color"));
    award.frameUrl = Material::getFrameUrlByColor(row->get("Color"));
    return award;
}

std::optional<std::int64_t> refreshPrice(const LegionDuplicateShopData& shop) {
    return priceAt("LegionDuplicateShopRefresh", addSaturated(recordWhole(shop.count), 1));
}

std::int64_t guildLevel() { return wholeNumber(field(LegionData::getData(), "lv")).value_or(1); }

std::int64_t scoreOf(const AwardList& awards) {
    std::int64_t sum = 0;
    for (const AwardRecord& a : awards)
        if (a.id == "legion_duplicate_score") sum = addSaturated(sum, a.count);
    return sum;
}

}  // namespace vestrano::dungeon
