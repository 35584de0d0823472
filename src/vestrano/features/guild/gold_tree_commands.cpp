/*
 * Turns the replies to the tree's two requests into plain records and writes them to
 * GoldTreeStore. Both reads share readShakes for the nested count and time, and a bad value there
 * fails the whole reply. Only the apply methods change the store.
 */
#include "vestrano/features/guild/gold_tree_commands.h"

#include <utility>

#include "vestrano/features/guild/gold_tree_store.h"

namespace vestrano {

namespace {

// `cash_tree`'s count and time; a record that is absent reads as a tree never shaken.
bool readShakes(ReplyFields& fields, const Json& data, std::int64_t& count, std::int64_t& lastTime) {
    const Json& tree = field(data, "cash_tree");
    // The outputs stay untouched here, so the caller's starting values stand: zeros for a fetch,
    // the stored count and time for a shake.
    if (tree.is_null()) return true;
    if (!tree.is_object()) {
        fields.fail("cash_tree", "is not a record");
        return false;
    }
    ReplyFields inner(tree);
    // Once the record is present, a missing number becomes 0 and does not keep the caller's value.
    count = inner.whole("count", 0);
    lastTime = inner.whole("last_time", 0);
    // Both callers ignore the returned flag, so an inner failure has to be recorded in the outer
    // fields, which done() is called on.
    if (!inner.ok()) fields.fail("cash_tree", "has a count or time that is no number");
    return inner.ok();
}

}  // namespace

GetCashTree::GetCashTree() : Command() {}

std::optional<GoldTreeRecord> GetCashTree::read(const Json& data) const {
    ReplyFields fields(data);
    GoldTreeRecord record;
    readShakes(fields, data, record.count, record.lastTime);
    record.remain = fields.whole("remain", 0);
    return fields.done(record);
}

void GetCashTree::apply(const GoldTreeRecord& record) const { GoldTreeStore::tree() = record; }

GetTreeReward::GetTreeReward() : Command() {}

std::optional<TreeShake> GetTreeReward::read(const Json& data) const {
    ReplyFields fields(data);
    TreeShake shake;
    // Reading a shake needs the store loaded, since its defaults come from there.
    const GoldTreeRecord& now = GoldTreeStore::tree();
    shake.count = now.count;
    shake.lastTime = now.lastTime;
    readShakes(fields, data, shake.count, shake.lastTime);
    shake.awards = fields.read<AwardList>("awards", UserData::readAwards, AwardList{});
    return fields.done(std::move(shake));
}

void GetTreeReward::apply(const TreeShake& shake) const {
    GoldTreeRecord& record = GoldTreeStore::tree();
    record.count = shake.count;
    record.lastTime = shake.lastTime;
    if (!shake.awards.empty()) UserData::applyAwards(shake.awards);
}

}  // namespace vestrano
