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

#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/value.h"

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

// A record on its way into a channel's new pool.
struct ChatEntry {
    std::string channel;
    ChatRecord record;
};
using ChatBatch = std::vector<ChatEntry>;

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
    // The two halves of addNewMsg: the records of the lists, in list order, and their filing.
    static ChatBatch readNewMsgs(const Json& data);
    static void addNewRecords(ChatBatch batch);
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

// ---- the commands of the chat (vestrano/runtime/command.h) ----

// One chat message of the player's, whichever the channel: the text (through the word filter
// before it goes), the loudspeaker it costs (0: none) and the player's own record, which
// enters the store with the server's time once the server took the message.
class ChatMessage {
public:
    ChatMessage(std::string channel, const std::string& text, std::int64_t paidWith);
    // {"name", "content"}, and the auth key for a world message (the host masks it in every dump).
    [[nodiscard]] Json args() const;
    // An empty text, one longer than DialogLimit, or no loudspeaker to pay with.
    [[nodiscard]] std::optional<Refusal> check() const;
    void apply() const;

private:
    std::string channel_;
    std::string text_;
    std::int64_t paidWith_;
    ChatRecord own_;
};

template <class Derived>
class ChatSend : public Command<Derived, NoResult> {
public:
    [[nodiscard]] std::optional<Refusal> check() const { return message_.check(); }
    [[nodiscard]] std::optional<NoResult> read(const Json&) const { return NoResult{}; }
    void apply(const NoResult&) const { message_.apply(); }

protected:
    explicit ChatSend(ChatMessage message) : Command<Derived, NoResult>(message.args()), message_(std::move(message)) {}

private:
    ChatMessage message_;
};

// Sends share one in-flight key: one message at a time, whatever the channel.
inline constexpr const char* kChatSendKey = "chat-send";
inline constexpr std::int64_t kSmallLoudspeaker = 38;  // a world message's price
inline constexpr std::int64_t kBigLoudspeaker = 39;    // a loudspeaker message's price

// im of message: a world message.
class WorldChat : public ChatSend<WorldChat> {
public:
    static constexpr CommandInfo kInfo{"im", "message", ChatController::kModulePath, kChatSendKey};
    explicit WorldChat(const std::string& text) : ChatSend(ChatMessage(CHAT_CHANNEL::WORLD, text, kSmallLoudspeaker)) {}
};

// legiontalk of message: a guild message.
class GuildChat : public ChatSend<GuildChat> {
public:
    static constexpr CommandInfo kInfo{"legiontalk", "message", ChatController::kModulePath, kChatSendKey};
    explicit GuildChat(const std::string& text) : ChatSend(ChatMessage(CHAT_CHANNEL::LEGION, text, 0)) {}
};

// headline of message: a loudspeaker message; the marquee shows it at once.
class LoudspeakerChat : public ChatSend<LoudspeakerChat> {
public:
    static constexpr CommandInfo kInfo{"headline", "message", ChatController::kModulePath, kChatSendKey};
    explicit LoudspeakerChat(const std::string& text)
        : ChatSend(ChatMessage(CHAT_CHANNEL::SPEAK, text, kBigLoudspeaker)) {}
};

// open_chat_bag of redbag: a guild red envelope the player opens. Its awards are granted and
// the envelope leaves the channel's listed records.
class RedBagOpen : public Command<RedBagOpen, AwardList> {
public:
    static constexpr CommandInfo kInfo{"open_chat_bag", "redbag", ChatController::kModulePath, "chat-red-bag"};
    RedBagOpen(std::int64_t id, std::string channel);
    [[nodiscard]] std::optional<AwardList> read(const Json& data) const;
    void apply(const AwardList& awards) const;

private:
    std::int64_t id_;
    std::string channel_;
};

}  // namespace vestrano
