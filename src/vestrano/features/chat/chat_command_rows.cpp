/*
 * Appends a table row for each chat command and for the news poll, pairing a function that builds
 * a sample command with a sample reply in the form that command reads.
 */
#include "vestrano/features/chat/chat_command_rows.h"

#include "vestrano/features/chat/chat_channels.h"
#include "vestrano/features/chat/news_poll.h"

namespace vestrano {

void addChatCommands(std::vector<CommandEntry>& table) {
    // The three sends have empty data because their read() ignores the reply. The poll's reply
    // holds one element for each list that readNewMsgs takes: its headline has uid 0 and so
    // becomes a "worldbulletin" record, while the guild event's key "7001" becomes its id, the
    // same id the RedBagOpen row uses. A change to the fields a command reads needs the same
    // change in its sample here.
    table.insert(table.end(), {
        // ---- chat ----
        commandRow<WorldChat>([] { return WorldChat("Anyone up for the tower?"); }, R"({"code": 0, "data": {}})"),
        commandRow<GuildChat>([] { return GuildChat("Dungeon at nine"); }, R"({"code": 0, "data": {}})"),
        commandRow<LoudspeakerChat>([] { return LoudspeakerChat("Recruiting!"); }, R"({"code": 0, "data": {}})"),
        commandRow<RedBagOpen>([] { return RedBagOpen(7001, CHAT_CHANNEL::LEGION); },
                               R"({"code": 0, "data": {"awards": [["user", "gold", 100], ["material", 6, 1]]}})"),
        // ---- news ----
        commandRow<NewsPoll>([] { return NewsPoll(true); },
                             R"({"code": 0, "data": {
                                 "messages": [{"type": "mine", "name": "Ironfist", "succ": 1, "flag": 0, "atkgold": 300,
                                               "defgold": -300, "full": 0, "time": 1767243000, "replay": 501}],
                                 "ims": [{"uid": 20001, "name": "Ironfist", "content": "Tower?", "time": 1767243400,
                                          "level": 18, "vip": 2, "headpic": 1}],
                                 "headlines": [{"uid": 0, "name": "", "content": "The season ends", "time": 1767243450}],
                                 "legiontalks": [{"uid": 20003, "name": "Moss", "content": "At nine", "time": 1767243520,
                                                  "level": 15, "type": "talk", "headpic": 3}],
                                 "legionmsg": {"7001": {"uid": 20004, "name": "Thorn", "time": 1767243560, "level": 30,
                                                        "type": "red_bag"}}}})"),
    });
}

}  // namespace vestrano
