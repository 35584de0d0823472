/*
 * Keeps the chat records of the running game in two maps of pools, new and old, keyed by channel
 * and held in one module state, so load() comes before any call that touches a pool. A reply is
 * first read into a batch of channel and record pairs and then filed into the new pools. From
 * there a channel's records move to its old pool together or are taken out one at a time. Sorting
 * happens when a pool is fetched or cut, so code that adds records need not mind their order. The
 * commands at the end work on the same pools.
 */
#include "vestrano/features/chat/chat_channels.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "host/host.h"
#include "host/texts.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/features/chat/loudspeaker.h"
#include "vestrano/state/material.h"
#include "vestrano/state/word_filter.h"
#include "vestrano/runtime/error.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/runtime/amounts.h"

namespace vestrano {

namespace {

using Pools = std::map<std::string, ChatPoolPtr, std::less<>>;

// Both maps hold shared pointers, so a channel's pool can be replaced while a caller still walks
// the one it was given.
struct ChatControllerState {
    static constexpr const char* kModulePath = ChatController::kModulePath;
    Pools newMsgPool;
    Pools oldMsgPool;
};

ChatControllerState& state() { return ModuleState<ChatControllerState>::instance(); }

// Makes the pool at the channel's first use, so callers get a real pool even for a channel that
// has had no message. The reference goes stale once the channel's pointer is replaced and nobody
// else holds the pool.
ChatPool& poolOf(Pools& pools, const std::string& channel) {
    auto& pool = pools[channel];
    if (!pool) pool = std::make_shared<ChatPool>();
    return *pool;
}

// The stable sort leaves records of equal time in the order they were added: times 5, 3, 3 become
// the first 3, the second 3, then 5. The check before it spares a sort when the pool is already in
// order.
void sortByTime(ChatPool& pool) {
    auto earlier = [](const ChatRecord& a, const ChatRecord& b) { return a.sortTime() < b.sortTime(); };
    if (!std::is_sorted(pool.begin(), pool.end(), earlier)) std::stable_sort(pool.begin(), pool.end(), earlier);
}

// Sorts the pool and lets only its `keep` newest records stay.
void keepNewest(ChatPool& pool, std::size_t keep) {
    sortByTime(pool);
    // The oldest records stand in front after the sort, so the surplus is cut there: with 103
    // records and a keep of 100 the first three go. Among equal times the record added earlier
    // goes first.
    if (pool.size() > keep) pool.erase(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(pool.size() - keep));
}

// A field that gives no whole number reads as 0, which for `uid` is the mark of a system bulletin.
std::int64_t wholeField(const Json& element, const char* key) { return wholeNumber(field(element, key)).value_or(0); }

using ElementFn = std::function<void(const std::string& key, const Json& element)>;

// An element that is not a record carries no message: it is logged and dropped.
void visit(const std::string& key, const Json& element, const ElementFn& fn) {
    if (element.is_object()) return fn(key, element);
    cclog("ChatController: a chat element that is not a record is dropped");
}

// A list longer than a pool keeps is read only for its kPoolLimit newest elements (a later one
// first among equal times, as the pools keep them), with one log line; they are read in the
// list's order.
void visitNewest(std::vector<std::pair<std::string, const Json*>>& elements, const ElementFn& fn) {
    if (elements.size() > ChatController::kPoolLimit) {
        cclog("ChatController: a chat list of " + std::to_string(elements.size()) + " elements, the newest " +
              std::to_string(ChatController::kPoolLimit) + " read");
        // Pairs each element's time with its place in the list. An element without a time counts
        // as 0 and so is among the first to be left out.
        std::vector<std::pair<std::int64_t, std::size_t>> byTime;
        byTime.reserve(elements.size());
        for (std::size_t i = 0; i < elements.size(); ++i)
            byTime.emplace_back(wholeNumber(field(*elements[i].second, "time")).value_or(0), i);
        std::stable_sort(byTime.begin(), byTime.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::size_t> kept;
        // With 103 elements and a limit of 100 the loop starts at 3 and takes the sorted places 3
        // to 102.
        for (std::size_t i = byTime.size() - ChatController::kPoolLimit; i < byTime.size(); ++i) kept.push_back(byTime[i].second);
        // Back from time order to list order. Records of equal time later keep the order in which
        // they are read, so that order matters.
        std::sort(kept.begin(), kept.end());
        std::vector<std::pair<std::string, const Json*>> newest;
        for (std::size_t i : kept) newest.push_back(std::move(elements[i]));
        elements = std::move(newest);
    }
    for (const auto& [key, element] : elements) visit(key, *element, fn);
}

// The elements of a reply list with their keys: an array by position from "1", a record by its
// keys in ascending order (numeric keys by value). Anything else has no elements.
void forEachElement(const Json& list, const ElementFn& fn) {
    // Holds pointers into `list`, not copies; they stay good because the list outlives this call
    // and is not changed by it.
    std::vector<std::pair<std::string, const Json*>> elements;
    if (list.is_array()) {
        for (std::size_t i = 0; i < list.size(); ++i) elements.emplace_back(std::to_string(i + 1), &list[i]);
        return visitNewest(elements, fn);
    }
    if (!list.is_object()) return;
    std::vector<std::string> keys;
    for (auto it = list.begin(); it != list.end(); ++it) keys.push_back(it.key());
    auto numeric = [](const std::string& k) { return toNumber(k); };
    // Keys "10", "2" and "abc" come out as "2", "10", "abc"; compared as text, "10" would stand
    // before "2".
    std::stable_sort(keys.begin(), keys.end(), [&](const std::string& a, const std::string& b) {
        const auto na = numeric(a);
        const auto nb = numeric(b);
        if (na && nb) return *na < *nb;
        // One numeric key and one that is not: the numeric one goes first. Without this rule a
        // mixed set of keys would have no consistent order, which the sort requires.
        if (na || nb) return na.has_value();
        return a < b;
    });
    for (const auto& k : keys) elements.emplace_back(k, &list.at(k));
    visitNewest(elements, fn);
}

// The fields every element of every list gives the same way.
ChatRecord recordOf(const Json& element) {
    ChatRecord r;
    r.uid = wholeField(element, "uid");
    r.name = textOf(field(element, "name"));
    r.content = textOf(field(element, "content"));
    r.time = wholeNumber(field(element, "time"));
    r.level = wholeField(element, "level");
    r.vip = wholeField(element, "vip");
    r.headpic = ChatController::headIconOf(field(element, "headpic"));
    return r;
}

void readIms(ChatBatch& batch, const Json& list) {
    // The record's `type` stays unset here, so a world record can't pass for a guild event later.
    forEachElement(list, [&](const std::string&, const Json& e) { batch.push_back({CHAT_CHANNEL::WORLD, recordOf(e)}); });
}

void readHeadlines(ChatBatch& batch, const Json& list) {
    forEachElement(list, [&](const std::string&, const Json& e) {
        ChatRecord r = recordOf(e);
        // A record with a sender keeps its content as received; one with uid 0 goes on to
        // formatStringForMsg.
        if (r.uid != 0) return batch.push_back({CHAT_CHANNEL::SPEAK, std::move(r)});
        r.content = formatStringForMsg(r.content);
        batch.push_back({CHAT_CHANNEL::BULLETIN, std::move(r)});
    });
}

void readLegionTalks(ChatBatch& batch, const Json& list) {
    forEachElement(list, [&](const std::string&, const Json& e) {
        ChatRecord r = recordOf(e);
        r.type = textOf(field(e, "type"));
        // The text of this kind is built from the sender's name and replaces whatever content the
        // element had.
        if (*r.type == "cash_tree")
            r.content = formatText(getLocalString("E_STR_CHAT_MSG_SHAKE_GOLD_TREE_DESC"), {r.name});
        batch.push_back({CHAT_CHANNEL::LEGION, std::move(r)});
    });
}

void readLegionEvents(ChatBatch& batch, const Json& events) {
    forEachElement(events, [&](const std::string& key, const Json& e) {
        ChatRecord r = recordOf(e);
        // The event's id is its key in the list, not a field: {"7001": {...}} gives id 7001. A key
        // that is no whole number gives 0.
        r.id = wholeNumber(Json(key)).value_or(0);
        r.type = textOf(field(e, "type"));
        // An event's text depends on its kind alone, so received content is dropped; a kind other
        // than the two below stays without text.
        r.content.clear();
        if (*r.type == "red_bag") r.content = getLocalString("E_STR_RED_BAG_CHAT");
        if (*r.type == "room")
            r.content = getLocalString("E_STR_CHAT_MSG_SECRET_ROOM_" + textOf(field(e, "flag")) + "_DESC");
        batch.push_back({CHAT_CHANNEL::LEGION, std::move(r)});
    });
}

// The (kind, id) of the once-listed guild events a pool holds.
std::set<std::pair<std::string, std::int64_t>> onceEventsOf(const ChatPool& pool) {
    std::set<std::pair<std::string, std::int64_t>> out;
    for (const auto& r : pool)
        if (r.isOnceEvent()) out.emplace(*r.type, r.id);
    return out;
}

}  // namespace

void ChatController::load() { ModuleState<ChatControllerState>::create(); }
void ChatController::destroy() { ModuleState<ChatControllerState>::destroy(); }

// Touches no pool. The order of the four calls decides ties: a guild talk and a guild event of the
// same time end up with the talk first, because the pools are sorted stably.
ChatBatch ChatController::readNewMsgs(const Json& data) {
    ChatBatch batch;
    readIms(batch, field(data, "ims"));
    readHeadlines(batch, field(data, "headlines"));
    readLegionTalks(batch, field(data, "legiontalks"));
    readLegionEvents(batch, field(data, "legionmsg"));
    return batch;
}

// Files all the records first and then sorts and cuts each touched channel once, so a pool may
// exceed its limit for the length of this call.
void ChatController::addNewRecords(ChatBatch batch) {
    std::set<std::string> touched;
    for (ChatEntry& entry : batch) {
        poolOf(state().newMsgPool, entry.channel).push_back(std::move(entry.record));
        touched.insert(entry.channel);
    }
    for (const auto& channel : touched) keepNewest(poolOf(state().newMsgPool, channel), kPoolLimit);
}

void ChatController::addNewMsg(const Json& data) { addNewRecords(readNewMsgs(data)); }

void ChatController::addOldMsg(const std::string& channel, ChatRecord record) {
    auto& pool = poolOf(state().oldMsgPool, channel);
    pool.push_back(std::move(record));
    // Below the limit the pool may stay unsorted here; getOldMsgPool sorts it before handing it
    // out.
    if (pool.size() > kPoolLimit) keepNewest(pool, kPoolLimit);
}

ChatPoolPtr ChatController::getNewMsgPool(const std::string& channel) {
    // Also makes a missing pool, so the lookup on the next line can't return a null pointer.
    sortByTime(poolOf(state().newMsgPool, channel));
    return state().newMsgPool[channel];
}

ChatPoolPtr ChatController::getOldMsgPool(const std::string& channel) {
    sortByTime(poolOf(state().oldMsgPool, channel));
    return state().oldMsgPool[channel];
}

void ChatController::clearNewMsgPool(const std::string& channel) {
    auto& pools = state().newMsgPool;
    // Puts a fresh pool in place instead of emptying the present one, which a caller may still
    // hold. A channel without a pool is left without one.
    if (auto it = pools.find(channel); it != pools.end()) it->second = std::make_shared<ChatPool>();
}

std::optional<ChatRecord> ChatController::takeOldestNewMsg(const std::string& channel) {
    auto pool = getNewMsgPool(channel);
    if (pool->empty()) return std::nullopt;
    ChatRecord oldest = std::move(pool->front());
    pool->pop_front();
    return oldest;
}

void ChatController::keepNewestOldMsgs(const std::string& channel, std::size_t keep) {
    keepNewest(poolOf(state().oldMsgPool, channel), keep);
}

// Works on the store's own pools. Each new record is checked against the once-listed events, added
// to the old pool and handed back for display.
std::vector<ChatRecord> ChatController::moveNewToOld(const std::string& channel) {
    auto& old = *getOldMsgPool(channel);
    const auto fresh = getNewMsgPool(channel);
    auto listed = onceEventsOf(old);
    std::vector<ChatRecord> moved;
    for (auto& r : *fresh) {
        // `listed` grows with the loop, so repeats within the new pool are caught too: of two
        // "red_bag" events with id 7001 the first is moved and the second skipped.
        if (r.isOnceEvent() && !listed.emplace(*r.type, r.id).second) continue;
        // Copied first and moved second; the other way round the old pool would get an emptied
        // record.
        old.push_back(r);
        moved.push_back(std::move(r));
    }
    clearNewMsgPool(channel);
    // With 95 old and 10 moved records the five oldest leave the pool. Any of the moved ones among
    // them are still in the returned list.
    if (old.size() > kPoolLimit) keepNewest(old, kPoolLimit);
    return moved;
}

// Moves nothing, so it has to be asked before moveNewToOld empties the guild's new pool.
bool ChatController::hasUnreadLegionMsg(std::int64_t ownUid) {
    const auto listed = onceEventsOf(*getOldMsgPool(CHAT_CHANNEL::LEGION));
    const auto fresh = getNewMsgPool(CHAT_CHANNEL::LEGION);
    return std::any_of(fresh->begin(), fresh->end(), [&](const ChatRecord& r) {
        return r.uid != ownUid && !(r.isOnceEvent() && listed.count({*r.type, r.id}));
    });
}

bool ChatController::removeOldMsg(const std::string& channel, const std::string& type, std::int64_t id) {
    auto& pool = poolOf(state().oldMsgPool, channel);
    for (auto it = pool.rbegin(); it != pool.rend(); ++it) {
        if (it->type == type && it->id == id) {
            // A reverse iterator's base() points one place past its element, so the iterator is
            // advanced once to erase the match itself.
            pool.erase(std::next(it).base());
            return true;
        }
    }
    return false;
}

std::string ChatController::headIconOf(const Json& heroId) {
    if (heroId.is_null()) return "";
    RowPtr row;
    // An unreadable table costs the icon, not the message it belongs to.
    try {
        row = GameData::instance().getMapData("role.dat").find(textOf(heroId));
    } catch (const Error&) {
        cclog("ChatController: role.dat cannot be read, no head icon");
        return "";
    }
    if (!row) return "";
    std::string url = row->get("Url");
    // "hero_big.png" becomes "hero_icon.png". The search goes on five characters further, past the
    // "_icon" just written.
    for (auto pos = url.find("_big"); pos != std::string::npos; pos = url.find("_big", pos + 5)) url.replace(pos, 4, "_icon");
    return "uires/ui_3rd/icon/" + url;
}

// ---- the commands of the chat ----

ChatMessage::ChatMessage(std::string channel, const std::string& text, std::int64_t paidWith)
    : channel_(std::move(channel)), text_(_getFilteredName(text)), paidWith_(paidWith) {
    // The player's own record is built from the filtered text, the same text args() sends, so the
    // list shows what went out. Its time stays unset until apply().
    own_.uid = PlayerCoreData::getUID();
    own_.name = PlayerCoreData::getPlayerName();
    own_.content = text_;
    own_.level = PlayerCoreData::getPlayerLevel();
    own_.vip = PlayerCoreData::getPlayerVIP();
    own_.headpic = ChatController::headIconOf(Json(PlayerCoreData::getPlayerHeadPic().id));
    if (channel_ == CHAT_CHANNEL::LEGION) own_.type = "talk";
}

Json ChatMessage::args() const {
    Json args{{"name", own_.name}, {"content", text_}};
    if (paidWith_ == kSmallLoudspeaker) args["key"] = PlayerCoreData::getAuthKey();
    return args;
}

// The first reason that applies is returned: empty, then too long, then unpaid. The purchase offer
// on the screen is thus reached with a text that could otherwise be sent.
std::optional<Refusal> ChatMessage::check() const {
    const auto limit = clampedAmount(getGlobalIntegerValue("DialogLimit", 0));
    if (text_.empty()) return refusal("E_STR_CHATINPUTISEMPTY");
    if (host::texts().getNameLen(text_) > limit)
        return Refusal{"E_STR_CHAT_LEGION_CHAT_NOT_30_WORD",
                       formatText(getLocalString("E_STR_CHAT_LEGION_CHAT_NOT_30_WORD"), {FormatArg(limit)})};
    if (paidWith_ != 0 && PlayerCoreData::getMaterialCount(paidWith_) < 1)
        return refusal(paidWith_ == kSmallLoudspeaker ? "E_STR_CHAT_NOT_ENOUGH_XIAO" : "E_STR_CHAT_NOT_ENOUGH_DA");
    return std::nullopt;
}

void ChatMessage::apply() const {
    if (paidWith_ != 0)
        if (auto m = Material::findById(paidWith_)) m->dec(1);
    // Works on a copy, since the method is const, and stamps it with the server's time so that it
    // sorts properly among the polled records.
    ChatRecord own = own_;
    own.time = UserData::getServerTime();
    // The record must be in the new pool before the marquee is told to look for it.
    ChatController::addNewRecords({{channel_, std::move(own)}});
    // The player's own loudspeaker message starts the marquee at once.
    if (channel_ == CHAT_CHANNEL::SPEAK) loudSpeakPanel_checkNewMsg();
}

RedBagOpen::RedBagOpen(std::int64_t id, std::string channel)
    : Command(Json{{"id", id}}), id_(id), channel_(std::move(channel)) {}

std::optional<AwardList> RedBagOpen::read(const Json& data) const {
    ReplyFields fields(data);
    AwardList awards = fields.read<AwardList>("awards", UserData::readAwards, {});
    return fields.done(std::move(awards));
}

void RedBagOpen::apply(const AwardList& awards) const {
    UserData::applyAwards(awards);
    // Without this the envelope would come back with its button at the next rebuild of the list.
    // The result is ignored, as the record may already have been cut from the pool.
    ChatController::removeOldMsg(channel_, "red_bag", id_);
}

}  // namespace vestrano
