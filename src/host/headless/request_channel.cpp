/*
 * Carries requests from the main channel and its extra channels through one send(), which fixes
 * the answer at once and leaves the callback for a later loop task. Two stores work together: the
 * records describe each request, while pending_ holds the callback and answer until delivery.
 * Scripted answers go through schedule() and deliver(), and finish() settles the outcome; held
 * ones wait for release(). A frame hook marks overdue requests as timed out but leaves them
 * pending, so a later answer can still reach the callback. Old records are trimmed, and those
 * still in flight move to a side map.
 */
#include "host/headless/request_channel.h"

#include <sstream>

#include "host/global_data.h"
#include "host/host.h"
#include "host/newest.h"
#include "host/player.h"
#include "host/recorder.h"

namespace host::headless {

namespace {
// Absorbs floating-point rounding when the clock is compared with a deadline that was computed as
// a sum.
constexpr double kDelayEpsilon = 1e-7;

// Builds the reply text for failures the manager raises itself: time-outs and unscripted requests.
std::string failureText(int code, const char* desc) { return host::Json{{"code", code}, {"desc", desc}}.dump(); }
}  // namespace

// A channel of its own (GetNewInst); its requests go through the same server and records.
class MessageMgr::Channel : public host::RequestChannel {
public:
    Channel(MessageMgr& mgr, int number) : mgr_(mgr), number_(number) {}
    void RequestPost2(const std::string& url, const std::string& act, const std::string& mod,
                      const std::string& argsJson, host::ReplyFn callback) override {
        mgr_.send(number_, RequestKind::Foreground, url, act, mod, argsJson, std::move(callback));
    }
    void RequestPostBackground2(const std::string& url, const std::string& act, const std::string& mod,
                                const std::string& argsJson, host::ReplyFn callback) override {
        mgr_.send(number_, RequestKind::Background, url, act, mod, argsJson, std::move(callback));
    }
    void RequestGetFeedBackScriptHandler(const std::string& text, host::ReplyFn callback) override {
        mgr_.send(number_, RequestKind::Feedback, "", "feedback", "feedback", host::Json{{"text", text}}.dump(),
                  std::move(callback));
    }

private:
    MessageMgr& mgr_;
    int number_;
};

MessageMgr::MessageMgr(host::Console& console, Loop& loop, Server& server, UserData& userData)
    : console_(console), loop_(loop), server_(server), userData_(userData) {
    // The second function tells the loop whether any request is still pending.
    hook_ = loop_.addFrameHook("request time-outs", [this](double) { checkTimeouts(); },
                               [this] { return !pending_.empty(); });
}

// The hook's functions capture this, so they must not outlive the manager.
MessageMgr::~MessageMgr() { loop_.removeFrameHook(hook_); }

void MessageMgr::RequestPost2(const std::string& url, const std::string& act, const std::string& mod,
                              const std::string& argsJson, host::ReplyFn callback) {
    send(0, RequestKind::Foreground, url, act, mod, argsJson, std::move(callback));
}

void MessageMgr::RequestPostBackground2(const std::string& url, const std::string& act, const std::string& mod,
                                        const std::string& argsJson, host::ReplyFn callback) {
    send(0, RequestKind::Background, url, act, mod, argsJson, std::move(callback));
}

void MessageMgr::RequestGetFeedBackScriptHandler(const std::string& text, host::ReplyFn callback) {
    send(0, RequestKind::Feedback, "", "feedback", "feedback", host::Json{{"text", text}}.dump(), std::move(callback));
}

host::RequestChannel& MessageMgr::GetNewInst(bool /*shared*/) {
    // Numbers start at 1 because 0 is the main channel. Each channel is allocated separately, so a
    // returned reference stays valid when the list grows, until the manager is destroyed.
    channels_.push_back(std::make_unique<Channel>(*this, static_cast<int>(channels_.size()) + 1));
    return *channels_.back();
}

std::string MessageMgr::label(const RequestRecord& r) { return r.module + "/" + r.action; }

int MessageMgr::send(int channel, RequestKind kind, const std::string& url, const std::string& act,
                     const std::string& mod, const std::string& argsJson, host::ReplyFn callback) {
    RequestRecord r;
    // Ids run without gaps from 1 and include dropped records; record() and request() compute
    // positions from them.
    r.id = static_cast<int>(total()) + 1;
    r.channel = channel;
    r.kind = kind;
    r.url = url;
    r.action = act;
    r.module = mod;
    r.argsText = argsJson;
    r.args = host::parseJsonText(argsJson);
    if (r.args.is_discarded()) {
        // Null marks arguments that did not parse; redactedArgs() then falls back to argsText.
        r.args = nullptr;
        console_.show("request " + label(r) + ": arguments are not JSON");
    }
    r.sentAt = loop_.now();
    const int id = r.id;
    records_.push_back(std::move(r));
    if (kind == RequestKind::Foreground) ++foregroundOut_;

    // The recorder gets the masked arguments, not the raw ones.
    if (auto* recorder = host::recorder()) recorder->request(id, kindName(kind), mod, act, redactedArgs(records_.back()));

    Pending p;
    p.callback = std::move(callback);
    p.deadline = loop_.now() + timeout_;
    // The answer is chosen when the request is sent, so later changes to the script or source do
    // not affect it. An empty result means unscripted.
    p.answer = answers_ ? answers_(records_.back()) : server_.take(mod, act, records_.back().args);
    const bool scripted = p.answer.has_value();
    // The answer's own latency wins over the channel's: with 0.5 on the channel and 2 on the
    // answer, the delay is 2.
    const double delay = scripted && p.answer->latency ? *p.answer->latency : latency_;
    records_.back().delay = delay;
    // The request must be pending before trimming and before any task is posted, since both look
    // it up here.
    pending_.emplace(id, std::move(p));
    keepNewest();

    if (!scripted) {
        console_.show("server: no reply scripted for action " + act + " of module " + mod);
        const auto& rec = record(id);
        // The failure is posted, not called, so send() returns before the callback runs. Holds do
        // not apply to unscripted requests.
        loop_.post([this, id] {
            auto it = pending_.find(id);
            if (it == pending_.end()) return;
            auto cb = std::move(it->second.callback);
            pending_.erase(it);
            finish(id, Outcome::Unscripted, failureText(kUnscriptedCode, "no reply scripted"), std::move(cb));
        }, "reply " + label(rec));
    } else if (hold_ || holdsPair(mod, act)) {
        // No delivery is scheduled; release() does that. The deadline is already set, so the
        // request can time out while held.
        record(id).held = true;
    } else {
        schedule(id, delay);
    }
    return id;
}

void MessageMgr::schedule(int id, double delay) {
    loop_.post([this, id] { deliver(id); }, "reply " + label(record(id)), delay);
}

void MessageMgr::deliver(int id) {
    auto it = pending_.find(id);
    // A request no longer pending has already been dealt with.
    if (it == pending_.end()) return;
    auto& r = record(id);
    Answer answer = std::move(*it->second.answer);
    auto cb = std::move(it->second.callback);
    // Erased before the callback runs, so the request cannot be delivered twice, and retire() can
    // forget its record.
    pending_.erase(it);
    // The server clock moves before the callback, which therefore sees the new time; a set is
    // applied before an advance.
    if (answer.setServerTime) userData_.setServerTime(*answer.setServerTime);
    if (answer.advanceServerTime) userData_.advanceServerTime(*answer.advanceServerTime);
    r.serverTimeSet = answer.setServerTime;
    r.serverTimeAdvance = answer.advanceServerTime;
    // Only a time-out can have set the outcome while the request was still pending. This path
    // bypasses finish(), so the outcome stays TimedOut and the foreground count is not lowered a
    // second time.
    if (r.outcome != Outcome::Pending) {
        // The server answered after the time-out: it has acted on the request, so the callback
        // is given its reply as well, once (the system decides what a late reply still does).
        r.lateReply = true;
        const std::string text = answer.text();
        console_.show("request " + label(r) + ": reply after its time-out, handed over");
        if (auto* recorder = host::recorder())
            recorder->reply(id, "late", text, loop_.now() - r.sentAt, r.serverTimeSet, r.serverTimeAdvance);
        retire(id);  // `r` may be gone from here on
        if (cb) cb(text);
        return;
    }
    const Outcome outcome = answer.kind == Answer::Kind::Reply     ? Outcome::Replied
                            : answer.kind == Answer::Kind::Failure ? Outcome::Failed
                                                                   : Outcome::Malformed;
    finish(id, outcome, answer.text(), std::move(cb));
}

// Settles a request: completes its record, tells the recorder and the listener, and calls back
// last, so the callback sees the final state and may send new requests. For a time-out the
// listener was already told once, when the deadline passed.
void MessageMgr::finish(int id, Outcome outcome, const std::string& text, host::ReplyFn callback) {
    auto& r = record(id);
    r.outcome = outcome;
    r.answeredAt = loop_.now();
    r.replyText = text;
    // Balances the increment in send(). A timed-out request is counted until this task runs, not
    // just until its deadline.
    if (r.kind == RequestKind::Foreground) --foregroundOut_;
    if (auto* recorder = host::recorder())
        recorder->reply(id, outcomeName(outcome), text, r.delay, r.serverTimeSet, r.serverTimeAdvance);
    if (settled_) settled_(id);
    retire(id);  // `r` may be gone from here on
    if (callback) callback(text);
}

RequestRecord& MessageMgr::record(int id) {
    const auto at = static_cast<std::size_t>(id - 1);
    // With 100 records dropped, id 101 is records_[0], while id 100 must be in the side map; at()
    // throws if it is not there.
    return at >= dropped_ ? records_[at - dropped_] : inFlight_.at(id);
}

void MessageMgr::keepNewest() {
    // Trimming waits until the list is twice the window and then cuts it to one window, so most
    // sends drop nothing.
    if (records_.size() < 2 * host::kLogWindow) return;
    while (records_.size() > host::kLogWindow) {
        RequestRecord& front = records_.front();
        // Moving the record out is fine because the front is popped next.
        if (front.held || pending_.count(front.id)) inFlight_.emplace(front.id, std::move(front));
        records_.pop_front();
        ++dropped_;
    }
}

void MessageMgr::retire(int id) {
    // Records still in the window are left for keepNewest(). A timed-out request whose answer is
    // outstanding is still pending, so its record survives for the late reply.
    if (static_cast<std::size_t>(id) > dropped_ || pending_.count(id)) return;
    auto it = inFlight_.find(id);
    if (it != inFlight_.end() && !it->second.held) inFlight_.erase(it);
}

void MessageMgr::checkTimeouts() {
    const double now = loop_.now();
    // Ids are collected first, so the listener called below does not run during the walk over
    // pending_.
    std::vector<int> expired;
    for (auto& [id, p] : pending_)
        // An unscripted request has its failure on the way already.
        if (p.answer && record(id).outcome == Outcome::Pending && p.deadline <= now + kDelayEpsilon) expired.push_back(id);
    for (int id : expired) {
        auto& r = record(id);
        r.outcome = Outcome::TimedOut;  // from now on its reply is late
        if (settled_) settled_(id);
        // The callback stays with the request: a reply that still comes is handed to it too.
        const host::ReplyFn cb = pending_.at(id).callback;
        console_.show("request " + label(r) + ": timed out");
        // The failure reaches the callback in a task of its own, not inside the frame hook.
        loop_.post([this, id, cb = std::move(cb)] {
            finish(id, Outcome::TimedOut, failureText(kTimeoutCode, "timeout"), cb);
        }, "reply " + label(r));
    }
}

bool MessageMgr::release(int id) {
    // The null check comes first because record() throws for an id whose record is gone.
    if (request(id) == nullptr || !record(id).held) return false;
    RequestRecord& r = record(id);
    // Must be cleared for retire() to forget the record after delivery.
    r.held = false;
    // Its answer is due now: a record of the session gives it back as late.
    r.delay = loop_.now() - r.sentAt;
    schedule(id, 0);
    return true;
}

int MessageMgr::releasePair(const std::string& module, const std::string& action) {
    // The pair goes first, so new requests for it are no longer held, unless setHoldReplies is on.
    heldPairs_.erase({module, action});
    int n = 0;
    // heldIds() returns a copy, so release() can clear flags during the loop.
    for (int id : heldIds()) {
        const RequestRecord* r = request(id);
        if (r != nullptr && r->module == module && r->action == action) n += release(id) ? 1 : 0;
    }
    return n;
}

int MessageMgr::releaseAll() {
    int n = 0;
    for (int id : heldIds()) n += release(id) ? 1 : 0;
    return n;
}

std::vector<int> MessageMgr::heldIds() const {
    std::vector<int> out;
    forEachRecord([&](const RequestRecord& r) {
        if (r.held) out.push_back(r.id);
    });
    return out;
}

// Looks in the window by position and then in the side map; null means an id never sent, or a
// request that has ended and been trimmed. The pointer lasts only while the record stays where it
// is, so do not keep it across later sends or deliveries.
const RequestRecord* MessageMgr::request(int id) const {
    if (id < 1 || static_cast<std::size_t>(id) > total()) return nullptr;
    if (static_cast<std::size_t>(id) > dropped_) return &records_[static_cast<std::size_t>(id) - 1 - dropped_];
    auto it = inFlight_.find(id);
    return it == inFlight_.end() ? nullptr : &it->second;
}

std::vector<const RequestRecord*> MessageMgr::find(const std::string& module, const std::string& action) const {
    std::vector<const RequestRecord*> out;
    forEachRecord([&](const RequestRecord& r) {
        if (r.module == module && r.action == action) out.push_back(&r);
    });
    return out;
}

const RequestRecord* MessageMgr::last(const std::string& module, const std::string& action) const {
    // Everything in the window is newer than the side map, so the window is searched first, each
    // from its newest end.
    for (auto it = records_.rbegin(); it != records_.rend(); ++it)
        if (it->module == module && it->action == action) return &*it;
    for (auto it = inFlight_.rbegin(); it != inFlight_.rend(); ++it)
        if (it->second.module == module && it->second.action == action) return &it->second;
    return nullptr;
}

bool MessageMgr::isSecret(const std::string& s) const {
    if (s.empty()) return false;
    // A text counts as secret when the console's masking would change it, so one that merely
    // contains a registered secret is masked whole.
    if (console_.redact(s) != s) return true;
    // The installed host's keys, also when nobody registered them with the console.
    if (host::installed()) {
        const auto& sv = host::services();
        if (sv.player != nullptr && s == sv.player->getAuthKey()) return true;
        if (sv.globalData != nullptr && s == sv.globalData->getOpenKey()) return true;
    }
    return false;
}

// Rebuilds the value recursively and leaves the original untouched. Fields with the listed names
// are masked whatever their type: {"key": 7, "n": 3} becomes {"key": "***", "n": 3}.
host::Json MessageMgr::redact(const host::Json& v) const {
    if (v.is_string()) return isSecret(v.get_ref<const std::string&>()) ? host::Json("***") : v;
    if (v.is_array()) {
        host::Json out = host::Json::array();
        for (const auto& e : v) out.push_back(redact(e));
        return out;
    }
    if (v.is_object()) {
        host::Json out = host::Json::object();
        for (auto& [k, e] : v.items())
            out[k] = (k == "key" || k == "code" || k == "cdkey") ? host::Json("***") : redact(e);
        return out;
    }
    return v;
}

host::Json MessageMgr::redactedArgs(const RequestRecord& r) const {
    // Unparsed arguments have no fields to mask by name, so the whole text is either masked or
    // shown.
    if (r.args.is_null()) return isSecret(r.argsText) ? host::Json("***") : host::Json(r.argsText);
    return redact(r.args);
}

// These names go to both the recorder and the dump, so a change affects both.
const char* MessageMgr::outcomeName(Outcome o) {
    switch (o) {
        case Outcome::Pending: return "pending";
        case Outcome::Replied: return "replied";
        case Outcome::Failed: return "failed";
        case Outcome::Malformed: return "malformed";
        case Outcome::TimedOut: return "timed out";
        case Outcome::Unscripted: return "unscripted";
    }
    return "?";
}

const char* MessageMgr::kindName(RequestKind k) {
    switch (k) {
        case RequestKind::Foreground: return "foreground";
        case RequestKind::Background: return "background";
        case RequestKind::Feedback: return "feedback";
    }
    return "?";
}

std::string MessageMgr::dump() const {
    std::ostringstream out;
    // Invalid UTF-8 in the arguments is replaced, as dumping it would otherwise throw.
    forEachRecord([&](const RequestRecord& r) {
        out << '#' << r.id << " ch" << r.channel << ' ' << kindName(r.kind) << ' ' << label(r) << ' '
            << redactedArgs(r).dump(-1, ' ', false, host::Json::error_handler_t::replace) << " sent " << r.sentAt
            << ' ' << outcomeName(r.outcome);
        // answeredAt starts at -1, so a request without an answer time prints none.
        if (r.answeredAt >= 0) out << " at " << r.answeredAt;
        if (r.held) out << " (held)";
        if (r.lateReply) out << " (late reply handed over)";
        out << '\n';
    });
    // A last pass over the whole text also covers modules and actions, which are printed unmasked
    // above.
    return console_.redact(out.str());
}

}  // namespace host::headless
