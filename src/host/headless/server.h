#pragma once
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/console.h"
#include "host/json.h"

namespace host::headless {

// One scripted answer of the stand-in server.
struct Answer {
    enum class Kind { Reply, Failure, Raw };
    Kind kind = Kind::Reply;
    host::Json body;         // Reply: the whole reply object, e.g. {"code":0,"data":{...}}
    int code = 0;            // Failure: {"code": code, "desc": desc}
    std::string desc;
    std::string raw;         // Raw: handed over as it stands (a malformed reply)
    // Answers only requests whose arguments hold every field of this object with an equal value.
    std::optional<host::Json> match;
    // Server clock moves made when the answer is delivered: set it, then move it on.
    std::optional<std::int64_t> setServerTime;
    std::optional<std::int64_t> advanceServerTime;
    std::optional<double> latency;  // seconds; the channel's latency when unset
    bool repeat = false;            // stays to answer every later request too
    // Stays, and answers only a request that no other answer of its pair (nor the module's
    // answerer) takes: the pack's standing answer, which a scenario's own answers come before.
    bool fallback = false;

    // The text the callback receives.
    [[nodiscard]] std::string text() const;
};

// Answers requests per (module, action), in sequence: each request takes the first answer of
// its pair that matches its arguments, and that answer is used up unless it repeats.
class Server {
public:
    // Whether the system sends requests of that module and action (its list of requests).
    using RequestCheck = std::function<bool(const std::string& module, const std::string& action)>;

    explicit Server(host::Console& console) : console_(console) {}

    // With a check set, scripting an answer for a pair the system never sends is a mistake of
    // the script: `add` and the calls on it raise std::invalid_argument, `loadFixtures` skips
    // the pair with a log line. A request of such a pair is logged and kept in `strayRequests`
    // (the system sent something its list does not hold). Empty: anything goes.
    void setRequestCheck(RequestCheck check) { check_ = std::move(check); }
    [[nodiscard]] bool knows(const std::string& module, const std::string& action) const {
        return !check_ || check_(module, action);
    }
    // "module/action" of each stray request, the newest host::kLogWindow of them.
    [[nodiscard]] const std::vector<std::string>& strayRequests() const { return stray_; }

    Answer& reply(const std::string& module, const std::string& action, host::Json body);
    Answer& fail(const std::string& module, const std::string& action, int code, std::string desc);
    Answer& malformed(const std::string& module, const std::string& action, std::string raw);
    Answer& add(const std::string& module, const std::string& action, Answer answer);

    // A module's answerer: asked for the answer to a request of that module when no scripted
    // answer of its pair is left (the guild the stand-in keeps); none from it leaves the request
    // unscripted. Null removes it.
    using Answerer = std::function<std::optional<Answer>(const std::string& action, const host::Json& args)>;
    void setAnswerer(const std::string& module, Answerer answerer);

    // Fixtures: {"<module>": {"<action>": [entry, ...]}}; see docs/server-fixtures.md. Problems
    // are logged and the faulty entry skipped; returns the number of answers added.
    int loadFixtures(const host::Json& fixtures);

    // Refusals kept aside by name, {"<module>": {"<action>": {"<name>": {"code", "desc"}}}}: none
    // answers a request until `refuseNext` asks for it. A later load replaces a name it repeats;
    // a faulty entry (no refusal: code 0, no integer code) is skipped with a log line. Returns
    // the number of refusals taken.
    int loadRefusals(const host::Json& refusals);
    // Queues the pair's named refusal before every answer of the pair, so the next request of it
    // is refused so (once). False when no refusal of that name is kept for the pair.
    bool refuseNext(const std::string& module, const std::string& action, const std::string& name);
    using RefusalTable = std::map<std::pair<std::string, std::string>, std::map<std::string, Answer>>;
    [[nodiscard]] const RefusalTable& refusals() const { return refusals_; }

    // The next answer given for the pair, whichever it is (a fixture's too), comes `seconds` late.
    void delayNext(const std::string& module, const std::string& action, double seconds);

    // The answer for one request, taken from its sequence; nothing when none is scripted.
    std::optional<Answer> take(const std::string& module, const std::string& action, const host::Json& args);
    [[nodiscard]] std::size_t remaining(const std::string& module, const std::string& action) const;
    // Whether an answer left for that pair is a reply of code 0 (a success the request applies).
    [[nodiscard]] bool answersWithSuccess(const std::string& module, const std::string& action) const;
    void clear() {
        scripts_.clear();
        delays_.clear();
    }
    // Drops every answer left for the pair (a test can then script its first request anew).
    void clear(const std::string& module, const std::string& action) { scripts_.erase({module, action}); }

    [[nodiscard]] static bool matches(const host::Json& matcher, const host::Json& args);

private:
    std::optional<Answer> parseEntry(const host::Json& entry, const std::string& where);

    host::Console& console_;
    RequestCheck check_;
    std::vector<std::string> stray_;
    std::map<std::pair<std::string, std::string>, std::list<Answer>> scripts_;
    std::map<std::pair<std::string, std::string>, std::list<double>> delays_;  // per pair, in order
    std::map<std::string, Answerer> answerers_;
    RefusalTable refusals_;
};

}  // namespace host::headless
