#pragma once
// The request channel to the game server. A request returns at once; its callback runs on a
// later tick with the reply's JSON text, once: the server's reply, a failure or a time-out
// (code -1). After a time-out the callback runs once more if the server's reply still comes (a
// late reply: the server has acted on the request). Failures arrive as decodable replies with a
// non-zero "code" and a "desc".
#include <functional>
#include <string>

namespace host {

using ReplyFn = std::function<void(const std::string& replyText)>;

class RequestChannel {
public:
    virtual ~RequestChannel() = default;
    // Foreground: the waiting screen shows while it is out.
    virtual void RequestPost2(const std::string& url, const std::string& act, const std::string& mod,
                              const std::string& argsJson, ReplyFn callback) = 0;
    // Background: no waiting screen.
    virtual void RequestPostBackground2(const std::string& url, const std::string& act,
                                        const std::string& mod, const std::string& argsJson,
                                        ReplyFn callback) = 0;
    virtual void RequestGetFeedBackScriptHandler(const std::string& text, ReplyFn callback) = 0;
};

// CMessageMgr: the main channel, and a second one of its own (the news poll).
class MessageMgr : public RequestChannel {
public:
    virtual RequestChannel& GetNewInst(bool shared) = 0;
};

}  // namespace host
