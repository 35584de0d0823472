#pragma once
// The request channel to the game server and the one reader of its replies.
//
// A request returns at once; its reply function runs later with the reply's JSON text. The
// channel adds the server address (read at each call, so a changed address is used from the
// next request on) and neither orders, merges, times out nor retries requests.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "host/request.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

// A reply as every feature's reply function sees it.
struct Reply {
    bool ok = false;         // well formed with code 0: apply `data`
    bool malformed = false;  // not JSON, or `code` / `data` of the wrong kind
    double code = 0;         // as sent; features with codes of their own read it
    std::string desc;
    Json data = Json::object();  // an empty record when the reply has none (a refusal keeps its own)
    std::int64_t serverTime = 0;  // the server's clock the reply was stamped with, 0 without one
    Json args = Json::object();   // the request's arguments as the server echoes them; empty without

    // A reply the reader accepted, holding `data`.
    static Reply accepted(Json data) {
        Reply r;
        r.ok = true;
        r.data = std::move(data);
        return r;
    }
};

class Message {
public:
    static constexpr const char* kModulePath = "vestrano/helper/message";
    static void load() {}  // functions only; nothing to create

    // A request the player started (the host shows its waiting screen). `response` gets one
    // answer: the reply or the failure. After a time-out the host may hand over the server's
    // reply still (a late reply): with `takesLate` `response` gets it as a second answer (the
    // server has acted on it), else it is dropped with a log line. With `takesLate`, a
    // `holdKey` (the command's in-flight key) is held from the time-out until the late reply
    // (`UiMan::holdLate`); when the next login refresh frees it first, the late reply is dropped
    // with a log line: the refreshed data holds its effect already.
    static void sendPost(const std::string& act, const std::string& mod, const std::string& argsJson,
                         host::ReplyFn response, bool takesLate = false, const std::string& holdKey = "");
    // A request the player did not start (no waiting screen).
    static void sendBackGroundPost(const std::string& act, const std::string& mod, const std::string& argsJson,
                                   host::ReplyFn response, bool takesLate = false, const std::string& holdKey = "");
    // Either of the two on a channel of the caller's own (GetNewInst).
    static void postOn(host::RequestChannel& channel, bool background, const std::string& act, const std::string& mod,
                       const std::string& argsJson, host::ReplyFn response, bool takesLate = false,
                       const std::string& holdKey = "");
    // Whether `replyText` is the host's time-out failure (code -1).
    [[nodiscard]] static bool isTimeOut(std::string_view replyText);
    // A feedback text; no server address is added.
    static void requestFeedBackPost(const std::string& content, host::ReplyFn response);

    // Logs the raw reply, decodes it and judges it: a malformed reply is logged and fails; a
    // non-zero code logs "request error : " followed by `desc` and fails; code 0 gives `data`.
    // A reply function stops when `ok` is false, so the player state stays as it was.
    // Lists and records beyond kReplyListLimit entries keep their first ones, with one log line
    // (no screen holds near that many); the raw log line keeps the first kReplyLogLimit bytes.
    static constexpr std::size_t kReplyListLimit = 10000;
    static constexpr std::size_t kReplyLogLimit = 100000;
    static Reply readReply(std::string_view replyText);
};

}  // namespace vestrano
