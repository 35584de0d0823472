#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/console.h"
#include "host/json.h"
#include "host/headless/loop.h"
#include "host/headless/server.h"
#include "host/headless/user_data.h"
#include "host/request.h"

namespace host::headless {

enum class RequestKind { Foreground, Background, Feedback };

enum class Outcome {
    Pending,     // no callback yet
    Replied,     // the server's reply
    Failed,      // a scripted failure
    Malformed,   // a scripted raw text
    TimedOut,    // no answer in time: failure {"code": -1, "desc": "timeout"}
    Unscripted,  // nothing scripted: failure {"code": -2, "desc": "no reply scripted"}
};

// One request as it was sent. `argsText` and `args` are raw and may hold secrets: read them in
// code, never print them; `MessageMgr::redactedArgs` and `dump` are the printable forms.
struct RequestRecord {
    int id = 0;
    int channel = 0;  // 0: the main channel; 1, 2 ...: channels made by GetNewInst
    RequestKind kind = RequestKind::Foreground;
    std::string url;
    std::string action;
    std::string module;
    std::string argsText;
    host::Json args;  // parsed arguments; null when the text is not JSON
    double sentAt = 0;
    Outcome outcome = Outcome::Pending;
    double answeredAt = -1;
    std::string replyText;  // what the callback was given
    bool held = false;      // waiting for `release`
    bool lateReply = false;  // its reply came after its time-out and was handed over too
    double delay = 0;       // seconds from sending until its answer was due (a held one: until released)
    // The server-clock moves its answer made when delivered.
    std::optional<std::int64_t> serverTimeSet, serverTimeAdvance;
};

// The request channels on the virtual clock, answered by the stand-in server.
//
// A request returns at once. Its callback runs exactly once on a later tick, under the trap
// with the frame "reply <module>/<action>": the scripted answer after the latency (the
// channel's, or the answer's own), a failure on the next tick when nothing is scripted, or a
// failure when the time-out passes first; a reply that comes after its time-out is dropped
// and logged. Answers with equal latency come in send order; held answers come when released.
class MessageMgr : public host::MessageMgr {
public:
    static constexpr int kTimeoutCode = -1;
    static constexpr int kUnscriptedCode = -2;

    MessageMgr(host::Console& console, Loop& loop, Server& server, UserData& userData);
    ~MessageMgr() override;
    MessageMgr(const MessageMgr&) = delete;
    MessageMgr& operator=(const MessageMgr&) = delete;

    void RequestPost2(const std::string& url, const std::string& act, const std::string& mod,
                      const std::string& argsJson, host::ReplyFn callback) override;
    void RequestPostBackground2(const std::string& url, const std::string& act, const std::string& mod,
                                const std::string& argsJson, host::ReplyFn callback) override;
    void RequestGetFeedBackScriptHandler(const std::string& text, host::ReplyFn callback) override;
    // Every call makes a new channel of its own; `shared` is not used.
    host::RequestChannel& GetNewInst(bool shared) override;

    // Sends one request on `channel` (what the channels' calls come down to).
    int send(int channel, RequestKind kind, const std::string& url, const std::string& act,
             const std::string& mod, const std::string& argsJson, host::ReplyFn callback);

    // Where answers come from instead of the stand-in server (a replay's record); nothing from
    // it is a request nobody answered. An empty function gives the server back.
    using AnswerSource = std::function<std::optional<Answer>(const RequestRecord& request)>;
    void setAnswerSource(AnswerSource source) { answers_ = std::move(source); }

    // 0 (the default): the next tick.
    void setLatency(double seconds) { latency_ = seconds < 0 ? 0 : seconds; }
    [[nodiscard]] double latency() const { return latency_; }
    // Virtual seconds from sending to the time-out failure (10 by default); 0 or less is ignored.
    void setTimeout(double seconds) {
        if (seconds > 0) timeout_ = seconds;
    }
    [[nodiscard]] double timeout() const { return timeout_; }

    // While on, answers of new requests wait for `release`; they still time out.
    void setHoldReplies(bool hold) { hold_ = hold; }
    // The same for the requests of one module and action only, until `releasePair`.
    void holdPair(const std::string& module, const std::string& action) { heldPairs_.insert({module, action}); }
    [[nodiscard]] bool holdsPair(const std::string& module, const std::string& action) const {
        return heldPairs_.count({module, action}) > 0;
    }
    // Ends the hold of the pair and releases its held answers in send order; returns how many.
    int releasePair(const std::string& module, const std::string& action);
    // The held answer of request `id` comes on the next tick; false when it is not held.
    bool release(int id);
    // Releases every held answer in send order; returns how many.
    int releaseAll();
    [[nodiscard]] std::vector<int> heldIds() const;

    // The waiting screen shows while a foreground request is out.
    [[nodiscard]] int foregroundOut() const { return foregroundOut_; }
    [[nodiscard]] bool waiting() const { return foregroundOut_ > 0; }
    // Whether the waiting screen swallows taps (on in the simulator, off in tests).
    void setWaitingBlocksTaps(bool on) { waitingBlocksTaps_ = on; }
    [[nodiscard]] bool waitingBlocksTaps() const { return waitingBlocksTaps_; }
    [[nodiscard]] bool tapsBlocked() const { return waitingBlocksTaps_ && waiting(); }

    // The newest requests (at least host::kLogWindow), in send order: request `id` stands at
    // `id - 1 - dropped()`. Older requests still in flight (pending, held, or waiting for a late
    // reply) are kept aside until they end, and `request`, `find`, `last`, `heldIds` and `dump`
    // see them too.
    [[nodiscard]] const std::deque<RequestRecord>& requests() const { return records_; }
    [[nodiscard]] std::size_t dropped() const { return dropped_; }
    // Requests sent over the whole run.
    [[nodiscard]] std::size_t total() const { return dropped_ + records_.size(); }
    [[nodiscard]] const RequestRecord* request(int id) const;
    // Called with a request's id each time its outcome is set (a reply, a failure, a time-out),
    // so a watcher need not scan every request still out.
    void onSettled(std::function<void(int id)> listener) { settled_ = std::move(listener); }
    // Requests of one module and action, in send order.
    [[nodiscard]] std::vector<const RequestRecord*> find(const std::string& module, const std::string& action) const;
    [[nodiscard]] const RequestRecord* last(const std::string& module, const std::string& action) const;

    // The arguments with the auth key, the open key and gift codes masked: fields named "key",
    // "code" or "cdkey", and any text holding a secret registered with the console.
    [[nodiscard]] host::Json redactedArgs(const RequestRecord& r) const;
    // One printable line per request.
    [[nodiscard]] std::string dump() const;
    [[nodiscard]] static const char* outcomeName(Outcome o);
    [[nodiscard]] static const char* kindName(RequestKind k);

private:
    class Channel;
    struct Pending {
        host::ReplyFn callback;
        std::optional<Answer> answer;
        double deadline = 0;
    };

    // A request's record; `id` is one still in flight or within the window.
    RequestRecord& record(int id);
    // Drops the oldest records once the window is full; those still in flight move aside.
    void keepNewest();
    // Forgets a request's record kept aside once the request has ended.
    void retire(int id);
    // Every record the manager holds in send order: those kept aside, then the window.
    template <class Fn>
    void forEachRecord(Fn&& fn) const {
        for (const auto& [id, r] : inFlight_) fn(r);
        for (const auto& r : records_) fn(r);
    }
    void schedule(int id, double delay);
    void deliver(int id);
    void finish(int id, Outcome outcome, const std::string& text, host::ReplyFn callback);
    void checkTimeouts();
    [[nodiscard]] host::Json redact(const host::Json& v) const;
    [[nodiscard]] bool isSecret(const std::string& s) const;
    [[nodiscard]] static std::string label(const RequestRecord& r);

    host::Console& console_;
    Loop& loop_;
    Server& server_;
    UserData& userData_;
    int hook_ = 0;
    double latency_ = 0;
    double timeout_ = 10;
    bool hold_ = false;
    std::set<std::pair<std::string, std::string>> heldPairs_;
    bool waitingBlocksTaps_ = false;
    int foregroundOut_ = 0;
    std::deque<RequestRecord> records_;
    std::size_t dropped_ = 0;                   // records dropped from the window's front
    std::map<int, RequestRecord> inFlight_;     // dropped ones whose request has not ended
    std::map<int, Pending> pending_;
    std::vector<std::unique_ptr<Channel>> channels_;
    std::function<void(int)> settled_;
    AnswerSource answers_;
};

}  // namespace host::headless
