#pragma once
// The guild dungeon's rules, apart from any screen: the stage table indexed by chapter, what
// the dungeon record makes of each chapter and stage, the attempts and their price, a
// chapter's chest, the damage milestones and the dungeon shop's prices.
//
// The stage table (legionduplicatebattles.dat) is indexed in one pass per read of the table:
// the chapters' stage rows, their last ids and each stage's chapter and place. Every question
// of the map, the chapter and the challenge screens is answered from that index.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "vestrano/state/game_data.h"
#include "vestrano/state/guild_dungeon_data.h"
#include "vestrano/state/guild_dungeon_shop_data.h"
#include "vestrano/state/user_data.h"

namespace vestrano::dungeon {

inline constexpr const char* kStages = "legionduplicatebattles.dat";
inline constexpr const char* kChests = "legionduplicatepassreward.dat";
inline constexpr const char* kMilestones = "legionduplicatehurtreward.dat";
inline constexpr const char* kGoods = "legionduplicateshop.dat";
inline constexpr const char* kPrices = "buy.dat";

// ---- the stage table ----
class StageIndex {
public:
    // The index of the table as it is read now (built again after the table was read again).
    static const StageIndex& current();
    // The index of these rows (the benchmarks and tests build their own).
    explicit StageIndex(const Rows& rows);

    // The chapters: the Battle of the last row (0 for an empty table).
    [[nodiscard]] std::int64_t chapterCount() const { return chapterCount_; }
    // The rows of chapter n, in row order (none for a chapter without rows).
    [[nodiscard]] const Rows& stagesOf(std::int64_t chapter) const;
    // The Id of chapter n's last row; 0 without rows.
    [[nodiscard]] std::int64_t lastIdOf(std::int64_t chapter) const;
    // The chapter of stage p; the last chapter when no row has the Id p.
    [[nodiscard]] std::int64_t chapterOf(std::int64_t stage) const;
    // How many rows of p's chapter stand before p; the chapter's row count when p is in none.
    [[nodiscard]] std::int64_t clearedBefore(std::int64_t stage) const;
    // The row of stage p, or null.
    [[nodiscard]] RowPtr stage(std::int64_t id) const;

private:
    struct Place {
        std::int64_t chapter = 0;
        std::int64_t pos = 0;
        RowPtr row;
    };
    std::int64_t chapterCount_ = 0;
    std::unordered_map<std::int64_t, Rows> chapters_;
    std::unordered_map<std::int64_t, Place> stages_;
};

// A whole number of the record (a number or a numeric text); 0 for anything else.
[[nodiscard]] std::int64_t recordWhole(const Json& value);
// pass_got holds chapter n: a key that reads as the number n, whatever its value.
[[nodiscard]] bool chestClaimed(const Json& passGot, std::int64_t chapter);
// A claim mark of 0 (a number or a numeric text): not claimed yet.
[[nodiscard]] bool unclaimed(const Json& got);
// A truth the server may send as true, 1 or "1".
[[nodiscard]] bool truth(const Json& value);

// ---- the map ----
struct ChapterView {
    std::int64_t number = 0;
    bool reached = false;       // at most the current chapter: a tap opens it
    bool shown = false;         // its button and bar are shown
    double percent = 0;         // the bar
    std::string count;          // "p/s"
    bool light = false;         // cleared, its chest unclaimed
};
[[nodiscard]] std::vector<ChapterView> mapChapters(const StageIndex& index, const LegionDuplicateData& record);

// ---- a chapter's stage cards ----
enum class StageState { Cleared, Current, Locked };
[[nodiscard]] StageState stageState(std::int64_t id, std::int64_t progress);
// Cleared: progress above the chapter's last Id (a chapter without rows is never cleared).
[[nodiscard]] bool chapterCleared(const StageIndex& index, std::int64_t chapter, std::int64_t progress);
// Cleared and its chest not claimed.
[[nodiscard]] bool chestWaits(const StageIndex& index, const LegionDuplicateData& record, std::int64_t chapter);
// The boss's small icon: the monster's URL without "hero/" and a final "_big.png", under the
// hero icons, with "_icon.png".
[[nodiscard]] std::string bossIcon(const std::string& url);
// The monsters.dat URL of a stage's boss ("" without one, logged).
[[nodiscard]] std::string bossUrl(const RowPtr& stage);

// ---- damage milestones ----
// The Hurt of milestone id (the row at that place); none without a row or a number.
[[nodiscard]] std::optional<std::int64_t> milestoneHurt(std::int64_t id);
[[nodiscard]] bool milestoneReached(const LegionDuplicateData& record, std::int64_t id);
// A reached milestone waits to be claimed.
[[nodiscard]] bool milestoneWaits(const LegionDuplicateData& record);
struct MilestoneRow {
    std::int64_t id = 0;
    std::int64_t hurt = 0;     // the milestone
    std::string award;         // Award1
    bool reached = false;
};
// The unclaimed milestones in id order, reached or not; one without a row is left out (logged).
[[nodiscard]] std::vector<MilestoneRow> openMilestones(const LegionDuplicateData& record);

// ---- attempts ----
struct Attempts {
    std::int64_t free = 0;
    std::int64_t total = 0;
};
// The day's limit L (LegionDuplicateDailyFightLimit, 0 when unset) against the record.
[[nodiscard]] Attempts attempts(const LegionDuplicateData& record);
// The VIP limit of bought attempts is reached: purchases at or above it.
[[nodiscard]] bool purchasesUsedUp(const LegionDuplicateData& record, std::int64_t vip);
// A buy.dat price by row place (1 the first row); none for no row, an empty cell, or (logged)
// a cell that is no number.
[[nodiscard]] std::optional<std::int64_t> priceAt(const char* column, std::int64_t place);
// The price of the next bought attempt.
[[nodiscard]] std::optional<std::int64_t> attemptPrice(const LegionDuplicateData& record);

// ---- the chapter chest ----
struct ChestCell {
    bool attempts = false;   // the extra-attempts cell
    std::string award;       // the award string of an award cell
    std::int64_t count = 0;  // the attempts cell's count
    double x = 0;            // centre, from the pop-up's centre
};
inline constexpr double kChestWidth = 460;
inline constexpr double kChestCellWidth = 99;
inline constexpr int kChestCells = 4;
// The chest of chapter n: its award cells up to the first 0, then the attempts cell, at most
// four, spread over the chest's width. An award text that is no award is skipped (logged).
[[nodiscard]] std::vector<ChestCell> chestCells(std::int64_t chapter);
// The centres of n cells spread over the chest's width.
[[nodiscard]] std::vector<double> spreadCells(std::size_t n);

// ---- the shop ----
struct ShopPrice {
    bool discount = false;
    std::int64_t score = 0;   // the score price
    std::int64_t hearts = 0;  // paid on top at the discount
};
// The player buys at the discount: hearts at least LegionDuplicateShopDiscountHearts.
[[nodiscard]] bool shopDiscount(std::int64_t hearts);
// Price × factor at the digits a label shows, its fraction dropped.
[[nodiscard]] std::int64_t discountedPrice(std::int64_t price, double factor);
struct GoodRow {
    std::int64_t id = 0;
    bool bought = false;
    RowPtr row;  // null without a row (logged)
    std::string award;
    std::int64_t price = 0, hearts = 0, levelLimit = 0;
};
// The good of a store entry.
[[nodiscard]] GoodRow goodRow(const DuplicateShopGoods& good);
[[nodiscard]] ShopPrice goodPrice(const GoodRow& good, bool discount);
// The look of an award of the dungeon's tables; a material the player holds none of takes its name, icon, colour
// and frame from material.dat.
[[nodiscard]] Award goodLook(const std::string& award);
// The price of the next paid refresh.
[[nodiscard]] std::optional<std::int64_t> refreshPrice(const LegionDuplicateShopData& shop);
// The guild's level as the guild record holds it (1 when absent).
[[nodiscard]] std::int64_t guildLevel();

// The score awards of a list added up ("legion_duplicate_score").
[[nodiscard]] std::int64_t scoreOf(const AwardList& awards);

}  // namespace vestrano::dungeon
