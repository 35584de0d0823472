#pragma once
// The one periodic link to the game server outside the screens: every 30 s, on a request
// channel of its own, the poll asks for what happened to the player (gold-mine raids, arena
// challenges) and for new chat traffic. Each reply fills the news list kept here and the chat
// store, then tells the chat list (bus message CHAT_HAVE_NEW_MEEEAGE) and the loudspeaker
// marquee to look for new messages.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/scheduler.h"
#include "vestrano/runtime/command.h"
#include "vestrano/features/chat/chat_channels.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

struct NewsRecord {
    std::string name = "xxx";  // the other player
    std::int64_t full = 0;     // 1 when the defended mine was full
    std::string type = "undefine";  // "mine", "rank" or what the server sent
    std::int64_t time = 0;     // server seconds
    std::int64_t replay = 0;   // the battle replay's id
    std::int64_t succ = 0;     // kept for "rank" only
    std::optional<std::string> info;  // the sentence, for "mine" and "rank"
};

class NewsManager {
public:
    static constexpr const char* kModulePath = "vestrano/helper/news_mgr";
    static constexpr double kInterval = 30;
    // The newest records the news list keeps; older ones leave it when more arrive.
    static constexpr std::size_t kNewsLimit = 200;
    static void load();
    static void destroy();

    // Starts the 30 s poll and asks at once for everything.
    static void launchNews();
    // Replaces a running timer by a new one that asks for what is new every 30 s.
    static void startNewsSchedule();
    static void stopNewsSchedule();
    // Sends one poll: {"all": 1 or 0, "legion": 1 when the player is in a guild, else 0}.
    static void requestNews(bool isAll);
    // Turns `messages` of a reply into news records and adds them to the list, newest first.
    static void parseNewsData(const Json& data, bool isAll);
    // Its two halves: the records of `messages`, in list order, and their entry into the list.
    static std::vector<NewsRecord> readNews(const Json& data);
    static void addNews(std::vector<NewsRecord> records);

    // The news list, newest first.
    static const std::vector<NewsRecord>& getNewsData();
    static std::optional<host::TimerId> scheduleId();
};

// get of message: one poll, on the poll's own channel. Its reply holds the news (`messages`)
// and the new chat traffic (chat elements that are not records are logged and dropped).
struct NewsBatch {
    std::vector<NewsRecord> news;
    ChatBatch chat;
};
class NewsPoll : public Command<NewsPoll, NewsBatch> {
public:
    static constexpr CommandInfo kInfo{"get", "message", NewsManager::kModulePath};
    // {"all": 1 or 0, "legion": 1 when the player is in a guild, else 0}.
    explicit NewsPoll(bool isAll);
    [[nodiscard]] std::optional<NewsBatch> read(const Json& data) const;
    void apply(const NewsBatch& batch) const;
};

}  // namespace vestrano
