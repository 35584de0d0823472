#include "vestrano/runtime/message.h"

#include <memory>

#include "host/global_data.h"
#include "host/host.h"
#include "vestrano/runtime/error.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/ui_manager.h"

namespace vestrano {

void Message::postOn(host::RequestChannel& channel, bool background, const std::string& act, const std::string& mod,
                     const std::string& argsJson, host::ReplyFn response, bool takesLate, const std::string& holdKey) {
    const std::string url = host::globalData().getGameServerUrl();
    // One answer, and after a time-out at most the late reply as a second. The state is shared:
    // a host may keep copies of the callback.
    enum class State { Waiting, TimedOut, Answered };
    struct Flight {
        State state = State::Waiting;
        std::uint64_t hold = 0;  // the key's hold from the time-out on; 0: none taken
    };
    const bool holds = takesLate && !holdKey.empty();
    auto answered = [flight = std::make_shared<Flight>(), takesLate, holds, holdKey, what = mod + "/" + act,
                     response = std::move(response)](const std::string& text) {
        if (flight->state == State::Answered) {
            cclog("reply of " + what + " after its answer, dropped");
            return;
        }
        if (flight->state == State::TimedOut) {
            flight->state = State::Answered;
            if (holds && flight->hold != 0 && !UiMan::endLateHold(holdKey, flight->hold)) {
                cclog("reply of " + what + " after its time-out, dropped: a login refresh since holds its effect");
                return;
            }
            cclog("reply of " + what + " after its time-out" + (takesLate ? ", applied" : ", dropped"));
            if (takesLate && response) response(text);
            return;
        }
        flight->state = isTimeOut(text) ? State::TimedOut : State::Answered;
        // The hold is taken before the sender hears of the time-out and lets its own key go, so
        // no second request of the kind can slip in between.
        if (holds && flight->state == State::TimedOut && UiMan::exists()) flight->hold = UiMan::holdLate(holdKey);
        if (response) response(text);
    };
    if (background) channel.RequestPostBackground2(url, act, mod, argsJson, std::move(answered));
    else channel.RequestPost2(url, act, mod, argsJson, std::move(answered));
}

bool Message::isTimeOut(std::string_view replyText) {
    try {
        const Json reply = json::decode(replyText);
        return reply.is_object() && field(reply, "code") == -1;
    } catch (const Error&) {
        return false;
    }
}

void Message::sendPost(const std::string& act, const std::string& mod, const std::string& argsJson,
                       host::ReplyFn response, bool takesLate, const std::string& holdKey) {
    postOn(host::messages(), false, act, mod, argsJson, std::move(response), takesLate, holdKey);
}

void Message::sendBackGroundPost(const std::string& act, const std::string& mod, const std::string& argsJson,
                                 host::ReplyFn response, bool takesLate, const std::string& holdKey) {
    postOn(host::messages(), true, act, mod, argsJson, std::move(response), takesLate, holdKey);
}

void Message::requestFeedBackPost(const std::string& content, host::ReplyFn response) {
    host::messages().RequestGetFeedBackScriptHandler(content, std::move(response));
}

namespace {
Reply malformed(const std::string& why) {
    cclog("request reply malformed : " + why);
    Reply r;
    r.malformed = true;
    return r;
}
}  // namespace

Reply Message::readReply(std::string_view replyText) {
    if (replyText.size() <= kReplyLogLimit) cclog(replyText);
    else cclog(std::string(replyText.substr(0, kReplyLogLimit)) + " ... (" + std::to_string(replyText.size()) + " bytes)");
    Json reply;
    std::size_t longest = 0;
    try {
        reply = json::decode(replyText, kReplyListLimit, &longest);
    } catch (const Error&) {
        return malformed("not JSON");
    }
    if (longest > kReplyListLimit)
        cclog("reply: a list of " + std::to_string(longest) + " entries, only the first " + std::to_string(kReplyListLimit) + " read");
    if (!reply.is_object()) return malformed("not a record");
    const Json& code = field(reply, "code");
    if (!code.is_number()) return malformed("no number code");
    const Json& data = field(reply, "data");
    // An empty list is the server's way of writing an empty record.
    const bool emptyList = data.is_array() && data.empty();
    if (!data.is_null() && !data.is_object() && !emptyList) return malformed("data is not a record");

    Reply r;
    r.code = code.get<double>();
    r.desc = strField(reply, "desc");
    r.serverTime = intField(reply, "serverTime", 0);
    // A refusal may say more in its data (what stock is left of goods sold out).
    if (data.is_object()) r.data = std::move(reply["data"]);
    if (r.code != 0) {
        cclog("request error : " + r.desc);
        return r;
    }
    if (const Json& args = field(reply, "args"); args.is_object()) r.args = args;
    r.ok = true;
    return r;
}

}  // namespace vestrano
