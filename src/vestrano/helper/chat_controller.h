#pragma once
// The chat messages of the running game, channel by channel, between their arrival (the news
// poll's replies, the player's own messages) and their display. Each channel has a pool of new
// records (not shown yet) and a pool of old ones (shown in the chat list). The chat screen moves
// records from new to old; the loudspeaker marquee takes its records out of the new pools
// "loudspeak" and "worldbulletin". Every pool keeps a bounded window of its newest records.
// Nothing is kept across runs.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vestrano/value.h"

namespace vestrano {

// The channel keys the store files under (the chat screen uses the same).
struct CHAT_CHANNEL {
    static constexpr const char* WORLD = "world";
    static constexpr const char* LEGION = "legion";
    static constexpr const char* SPEAK = "loudspeak";
    static constexpr const char* BULLETIN = "worldbulletin";
};

struct ChatRecord {
    std::int64_t id = 0;  // a guild event's key in `legionmsg`, else 0
    std::int64_t uid = 0;  // 0: a system bulletin
    std::string name;
    std::string content;  // plain text as written or built; escape it before it goes into rich text
    std::optional<std::int64_t> time;  // server seconds; none when the element had no time
    std::int64_t level = 0;
    std::int64_t vip = 0;
    std::string headpic;  // the icon path of the sender's head hero, "" without one
    // None for world and loudspeaker records (kind 0); the element's kind for guild records
    // ("talk", "cash_tree", "red_bag", "room"; "" for a guild event without one).
    std::optional<std::string> type;

    // The time records are ordered by: a record without a time counts as 0.
    [[nodiscard]] std::int64_t sortTime() const { return time.value_or(0); }
    // Whether this is a guild event the chat screen lists once ("red_bag" or "room").
    [[nodiscard]] bool isOnceEvent() const { return type && (*type == "red_bag" || *type == "room"); }
};

using ChatPool = std::deque<ChatRecord>;
using ChatPoolPtr = std::shared_ptr<ChatPool>;

class ChatController {
public:
    static constexpr const char* kModulePath = "vestrano/helper/chat_controller";
    // The newest records every pool keeps; older ones leave the store when more arrive.
    static constexpr std::size_t kPoolLimit = 100;
    static void load();
    static void destroy();

    // Files the lists of a poll reply (or of the player's own message) into the new pools:
    // `ims` to "world", `headlines` to "loudspeak" (a sender) or "worldbulletin" (uid 0, its
    // content expanded as a system message), `legiontalks` and the guild events of `legionmsg`
    // to "legion". Each list is optional; lists may be arrays or records keyed "1".."n".
    static void addNewMsg(const Json& data);
    static void addOldMsg(const std::string& channel, ChatRecord record);

    // The channel's pool sorted by time, oldest first (a channel never used gets an empty
    // pool). The pool itself, not a copy: callers may take records out of it.
    static ChatPoolPtr getNewMsgPool(const std::string& channel);
    static ChatPoolPtr getOldMsgPool(const std::string& channel);
    // Gives the channel a new empty new pool; whoever holds the old one keeps its records.
    static void clearNewMsgPool(const std::string& channel);

    // ---- what the chat list and the marquee do with the pools ----

    // Takes the oldest record out of the channel's new pool; none when it is empty.
    static std::optional<ChatRecord> takeOldestNewMsg(const std::string& channel);
    // Cuts the channel's old pool to its `keep` newest records; the older ones leave the store.
    static void keepNewestOldMsgs(const std::string& channel, std::size_t keep);
    // Moves the channel's new records into its old pool, oldest first, and empties the new
    // pool. A "red_bag" or "room" event whose kind and id the old pool already holds is dropped.
    // Gives the records that were moved, oldest first.
    static std::vector<ChatRecord> moveNewToOld(const std::string& channel);
    // Whether the guild channel's new pool holds a record of someone other than `ownUid` that
    // is not a "red_bag" or "room" event the guild old pool already holds.
    static bool hasUnreadLegionMsg(std::int64_t ownUid);
    // Removes the newest record of that kind and id from the channel's old pool (a claimed red
    // envelope); false when there is none.
    static bool removeOldMsg(const std::string& channel, const std::string& type, std::int64_t id);

    // The icon path of a head hero id as `role.dat` gives it: its `Url` with "_big" made
    // "_icon", under "uires/ui_3rd/icon/"; "" for an absent id or an id without a row.
    static std::string headIconOf(const Json& heroId);
};

}  // namespace vestrano
