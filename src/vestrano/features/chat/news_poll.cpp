/*
 * Polls for news on a repeating timer and keeps the merged records newest first. A NewsPoll reply
 * is read into a batch, apply hands its two halves to the news list and the chat store, and
 * afterPoll then tells the chat list and the marquee to look. The timer, the request channel and
 * the list live in one module state, so load has to run before polling starts.
 */
#include "vestrano/features/chat/news_poll.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "host/global_data.h"
#include "host/host.h"
#include "host/request.h"
#include "vestrano/state/guild_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/features/chat/chat_channels.h"
#include "vestrano/features/chat/loudspeaker.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/message.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/module.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {

namespace {

struct NewsManagerState {
    static constexpr const char* kModulePath = NewsManager::kModulePath;
    host::RequestChannel* msgInst = nullptr;
    std::vector<NewsRecord> newsData;
    std::optional<host::TimerId> scheduleId;
};

NewsManagerState& state() { return ModuleState<NewsManagerState>::instance(); }

// Stops the timer a state started, so nothing of an old load keeps polling.
void stopTimerOf(NewsManagerState& s) {
    // The id is dropped even when no host is installed, so a second stop finds nothing to do.
    if (s.scheduleId && host::installed()) host::scheduler().unschedule(*s.scheduleId);
    s.scheduleId.reset();
}

// A missing or non-numeric value counts as 0, so a record without "succ" reads as a failed attack.
double number(const Json& element, const char* key) { return jsonNumber(field(element, key)).value_or(0); }
std::int64_t whole(const Json& element, const char* key) { return wholeNumber(field(element, key)).value_or(0); }

std::string text(const char* key) { return getLocalString(key); }
std::string text(const char* key, double amount) { return formatText(getLocalString(key), {amount}); }

// "succ" tells whether the attack worked, whoever made it: succ 1 with flag 0 means the player was
// plundered. Amounts lose their sign, so a defgold of -50 is worded as 50.
std::string mineSentence(const Json& e, const std::string& name) {
    const bool won = number(e, "succ") != 0;
    const bool defended = number(e, "flag") == 0;  // the other player attacked
    const double atkgold = std::abs(number(e, "atkgold"));
    const double defgold = std::abs(number(e, "defgold"));
    if (won && defended) return name + text("E_STR_PLUNDER_YOUR_GOLDMINE", defgold);
    if (won) return text("E_STR_YOU_PLUNDERED") + name + text("E_STR_SNATCHED_GOLD", atkgold);
    const double full = number(e, "full");
    if (defended && full == 0) return name + text("E_STR_KEEP_MINE_SUCCESS", defgold);
    if (defended && full == 1) return name + text("E_STR_KEEP_MINE_SUCCESS_AND_FULL");
    return text("E_STR_YOU_WANT_TO_PLUNDER") + name + text("E_STR_GRAB_MINE_FAILED", atkgold);
}

// With flag 0 the other player challenged: succ 0 and rank 0 gives a win with the ranking
// unchanged, succ 1 and rank 12 a defeat with the rank-down text for 12.
std::string rankSentence(const Json& e, const std::string& name) {
    const double flag = number(e, "flag");
    const double rank = number(e, "rank");
    // As attacker the player won when the attack won, as defender when it failed.
    const bool playerWon = number(e, "succ") == flag;
    std::string outcome;
    if (playerWon)
        outcome = rank == 0 ? text("E_STR_YOU_WIN_RANKING_UNCHANGED") : text("E_STR_YOU_WIN_RANK_UP", rank);
    else
        outcome = rank == 0 ? text("E_STR_YOU_DEFEATED_RANKING_UNCHANGED") : text("E_STR_YOU_DEFEATED_RANK_DOWN", rank);
    if (flag == 0) return name + text("E_STR_CHALLENGE_YOU") + outcome;
    return text("E_STR_YOU_CHALLENGE") + name + outcome;
}

// Returns a record for every element, a default one if it is not an object. Types other than
// "mine" and "rank" get no sentence in info.
NewsRecord newsOf(const Json& e) {
    NewsRecord r;
    if (!e.is_object()) return r;
    if (!field(e, "name").is_null()) r.name = textOf(field(e, "name"));
    if (!field(e, "type").is_null()) r.type = textOf(field(e, "type"));
    r.full = whole(e, "full");
    r.time = whole(e, "time");
    r.replay = whole(e, "replay");
    if (r.type == "mine") r.info = mineSentence(e, r.name);
    if (r.type == "rank") {
        r.succ = whole(e, "succ");
        r.info = rankSentence(e, r.name);
    }
    return r;
}

// What follows an applied poll: the chat list and the marquee look for new messages.
void afterPoll(const SettledOf<NewsPoll>& settled) {
    // Once a poll is applied its messages are already in the chat store, so both listeners below
    // can find them.
    if (!settled.applied()) return;
    UiMan::sendMessage(UiMan::MSG::CHAT_HAVE_NEW_MEEEAGE, Json::object());
    loudSpeakPanel_checkNewMsg();
}

}  // namespace

void NewsManager::load() {
    // The timer's id is kept only in the old state, so it must be stopped before create() sets up
    // a new one.
    if (ModuleState<NewsManagerState>::exists()) stopTimerOf(state());
    auto& s = ModuleState<NewsManagerState>::create();
    s.msgInst = &host::messages().GetNewInst(false);
}

void NewsManager::destroy() {
    if (ModuleState<NewsManagerState>::exists()) stopTimerOf(state());
    ModuleState<NewsManagerState>::destroy();
}

// The full request goes out at once instead of waiting for the first interval; the timer's later
// requests pass false.
void NewsManager::launchNews() {
    startNewsSchedule();
    requestNews(true);
}

void NewsManager::startNewsSchedule() {
    // Keeps at most one timer running, however often the schedule is started.
    stopNewsSchedule();
    state().scheduleId =
        host::scheduler().schedule([](double) { requestNews(false); }, kInterval, false, "news poll");
}

void NewsManager::stopNewsSchedule() { stopTimerOf(state()); }

void NewsManager::requestNews(bool isAll) {
    // A reply that comes after the module was loaded again or torn down has nobody to go to.
    sendCommand(NewsPoll(isAll), ModuleState<NewsManagerState>::loadRef(), afterPoll, state().msgInst);
}

void NewsManager::parseNewsData(const Json& data, bool /*isAll*/) { addNews(readNews(data)); }

std::vector<NewsRecord> NewsManager::readNews(const Json& data) {
    std::vector<NewsRecord> out;
    const Json& messages = field(data, "messages");
    // An object is accepted like an array: its values are read and its keys ignored. Anything
    // else, null included, gives an empty list.
    if (messages.is_array() || messages.is_object())
        for (const auto& e : messages) out.push_back(newsOf(e));
    return out;
}

// Merges, sorts, then cuts, so the oldest records drop out. The sort is stable and arrivals are
// appended, so on equal times the held record stays first: held 9, 5 and new 7, 5 become 9, 7, 5
// (held), 5 (new), and a limit of 3 would drop the new 5.
void NewsManager::addNews(std::vector<NewsRecord> records) {
    auto& news = state().newsData;
    news.insert(news.end(), std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()));
    std::stable_sort(news.begin(), news.end(), [](const NewsRecord& a, const NewsRecord& b) { return a.time > b.time; });
    if (news.size() > kNewsLimit) news.resize(kNewsLimit);
}

// Guild membership is looked up as each command is built, so a poll carries the state at sending.
NewsPoll::NewsPoll(bool isAll)
    : Command(Json{{"all", isAll ? 1 : 0}, {"legion", LegionData::inGuild() ? 1 : 0}}) {}

// Always yields a batch; a reply without messages gives an empty news list, not a failure.
std::optional<NewsBatch> NewsPoll::read(const Json& data) const {
    return NewsBatch{NewsManager::readNews(data), ChatController::readNewMsgs(data)};
}

void NewsPoll::apply(const NewsBatch& batch) const {
    NewsManager::addNews(batch.news);
    ChatController::addNewRecords(batch.chat);
}

// Refers to the live list, which the next addNews reorders and may reallocate, so don't keep
// references into it across a poll.
const std::vector<NewsRecord>& NewsManager::getNewsData() { return state().newsData; }
std::optional<host::TimerId> NewsManager::scheduleId() { return state().scheduleId; }

}  // namespace vestrano
