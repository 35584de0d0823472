#pragma once
// The gold tree's requests, both of module `legion` with no arguments: the tree's record
// (`get_cash_tree`) and a shake (`get_tree_reward`). The record is the tree store's
// (`GoldTreeStore::tree()`, gold_tree_store.h); a shake's apply takes its count and time and grants its awards,
// even when the tree's screen has closed meanwhile. One shake in flight at a time.
#include <cstdint>
#include <optional>

#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"

namespace vestrano {

inline constexpr const char* kGoldTreeModule = "vestrano/panel/legion/goldtree_panel";

// What the tree's screen shows: shakes made today, the last shake (server seconds) and what
// the tree has left to give.
struct GoldTreeRecord {
    std::int64_t count = 0;
    std::int64_t lastTime = 0;
    std::int64_t remain = 0;
    bool operator==(const GoldTreeRecord&) const = default;
};

// get_cash_tree: `cash_tree` {`count`, `last_time`} and `remain`; the record becomes the store's.
class GetCashTree : public Command<GetCashTree, GoldTreeRecord> {
public:
    static constexpr CommandInfo kInfo{"get_cash_tree", "legion", kGoldTreeModule, "get_cash_tree"};
    GetCashTree();
    [[nodiscard]] std::optional<GoldTreeRecord> read(const Json& data) const;
    void apply(const GoldTreeRecord& record) const;
};

// get_tree_reward: the new `cash_tree` {`count`, `last_time`} and the `awards` won. The
// tree's `remain` stays as the last fetch gave it.
struct TreeShake {
    std::int64_t count = 0;
    std::int64_t lastTime = 0;
    AwardList awards;
};
class GetTreeReward : public Command<GetTreeReward, TreeShake> {
public:
    static constexpr CommandInfo kInfo{"get_tree_reward", "legion", kGoldTreeModule, "get_tree_reward", false, true};
    // The code of a refused shake the player is told about ("the tree cannot be shaken now").
    static constexpr int kRefusedCode = 121;
    GetTreeReward();
    [[nodiscard]] std::optional<TreeShake> read(const Json& data) const;
    void apply(const TreeShake& shake) const;
};

}  // namespace vestrano
