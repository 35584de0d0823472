#pragma once
// A request the system sends, as one named command: one act of one server module.
//
// A command is a small type `Foo : Command<Foo, FooResult>` with
//   static constexpr CommandInfo kInfo{act, mod, owner module, in-flight key, background};
//   a constructor taking its arguments (encoded once, here, into the text that is sent);
//   optionally `std::optional<Refusal> check() const`, what the client tests before sending;
//   `std::optional<FooResult> read(const Json& data) const`, which reads everything the apply
//     needs from the reply's data and changes nothing (none: the reply cannot be read), or
//     `readReply(const Reply&)` for a command that also reads what stands beside the data;
//   `void apply(const FooResult&) const`, which changes the player's state and the stores.
// `settle(replyText)` runs the shared reply reader, then `read`, then `apply`: a reply that is
// malformed, refused (a non-zero code) or unreadable applies nothing, so no reply leaves state
// half-applied. Whoever sends the command chooses when, and what to redraw with the result.
//
// Every command is listed in the command table (runtime/command_table.h), which the reply
// table test walks.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "host/host.h"
#include "host/request.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/message.h"
#include "vestrano/runtime/lifetime.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

struct CommandInfo {
    const char* act;
    const char* mod;
    // The module path of the module that sends it: the one a sender, or a test, loads first.
    const char* owner;
    // Not empty: while a request of this key is out, a second one is not sent, so a second tap
    // cannot pay or claim twice. Commands that share a key go one at a time together.
    const char* inFlightKey = "";
    // The player did not start it: no waiting screen.
    bool background = false;
    // It moves money (a purchase): a reply after the time-out is applied when it comes (the
    // server has charged), and the in-flight key holds until then or the next login refresh.
    bool lateApplies = false;
};

// Why a command is not sent: the text key, and the text the player is shown (none: a
// refusal the player is not told about).
struct Refusal {
    std::string textKey;
    std::string text;
};
// The refusal of a text key, with its localised text.
Refusal refusal(const std::string& textKey);

// The result of a command whose reply carries nothing it reads.
struct NoResult {};

// A reply as its command took it.
template <class Result>
struct Settled {
    Reply reply;                   // what the shared reader made of the text
    std::optional<Result> result;  // what was applied; none when nothing was
    [[nodiscard]] bool applied() const { return result.has_value(); }
};

template <class Derived, class Result>
class Command {
public:
    using ResultType = Result;

    [[nodiscard]] static constexpr const CommandInfo& info() { return Derived::kInfo; }
    // The arguments as sent.
    [[nodiscard]] const std::string& argsText() const { return args_; }
    // Nothing stands in the way; commands with client-side conditions hide this.
    [[nodiscard]] std::optional<Refusal> check() const { return std::nullopt; }
    // Whether it goes without a waiting screen; a command sent either way (the idle claim the
    // player asks for, or the login's own) hides this.
    [[nodiscard]] bool background() const { return info().background; }

    // Reads and applies one reply; see the head of this file.
    Settled<Result> settle(std::string_view replyText) const { return settle(Message::readReply(replyText)); }
    // The same for a reply the shared reader has judged already.
    Settled<Result> settle(Reply reply) const {
        Settled<Result> s{std::move(reply), std::nullopt};
        if (!s.reply.ok) return s;
        std::optional<Result> read;
        if constexpr (requires(const Derived& d) { d.readReply(s.reply); }) read = self().readReply(s.reply);
        else read = self().read(s.reply.data);
        if (!read) {
            cclog(std::string("reply of ").append(info().mod).append("/").append(info().act).append(" cannot be read: nothing applied"));
            return s;
        }
        self().apply(*read);
        s.result = std::move(read);
        return s;
    }

protected:
    explicit Command(const Json& args = Json::object()) : args_(json::encode(args)) {}
    // Arguments written out by the command itself (an empty list the encoder would send as "{}").
    struct ArgsText {
        std::string text;
    };
    explicit Command(ArgsText args) : args_(std::move(args.text)) {}

private:
    [[nodiscard]] const Derived& self() const { return static_cast<const Derived&>(*this); }
    std::string args_;
};

// Reads the fields of a reply's data for a command's `read`. Each reader gives the field's
// value; the first field that cannot be read is logged, and from then on `ok()` is false (the
// readers go on with defaults, so a `read` can be written straight down and judged once).
class ReplyFields {
public:
    explicit ReplyFields(const Json& data) : data_(data) {}

    [[nodiscard]] bool has(std::string_view key) const { return !field(data_, key).is_null(); }
    // A whole number the reply must hold.
    std::int64_t whole(std::string_view key);
    // One the reply may leave out (`fallback` then); present, it must be a whole number.
    std::int64_t whole(std::string_view key, std::int64_t fallback);
    // One the reply may leave out (none then); present, it must be a whole number.
    std::optional<std::int64_t> optionalWhole(std::string_view key) {
        if (!has(key)) return std::nullopt;
        return whole(key);
    }
    // A text (a number counts as its text) the reply must hold.
    std::string text(std::string_view key);
    // One the reply may leave out.
    std::string text(std::string_view key, std::string_view fallback);
    // A value read by `reader` (none: unreadable); when the reply leaves the field out,
    // `absent` is taken.
    template <class T, class Reader>
    T read(std::string_view key, Reader reader, T absent) {
        const Json& value = field(data_, key);
        if (value.is_null()) return absent;
        std::optional<T> got = reader(value);
        if (!got) {
            fail(key, "cannot be read");
            return absent;
        }
        return std::move(*got);
    }
    // Notes a problem the command found itself.
    void fail(std::string_view key, std::string_view why);

    [[nodiscard]] bool ok() const { return ok_; }
    // `value` when every field could be read, else none.
    template <class T>
    [[nodiscard]] std::optional<T> done(T value) const {
        if (!ok_) return std::nullopt;
        return std::optional<T>(std::move(value));
    }

private:
    const Json& data_;
    bool ok_ = true;
};

template <class Cmd>
using SettledOf = Settled<typename Cmd::ResultType>;

// The life of the system that is up now (from start-up to teardown); ended when none is.
[[nodiscard]] LifeRef systemLife();

// Sends `cmd` through `Message`, on the main channel or on `channel`. When the reply comes
// and `life` is still alive, the command settles it and `done` (if any) runs with the outcome;
// once `life` has ended the reply is dropped with a log line (the state it was sent for is
// gone), except a purchase's (`lateApplies`: the server has charged), which the command still
// settles, in time or late, while the system it was sent in is up; `done` does not run. A
// command its check refuses is not sent, whoever sends it: the refusal is logged and
// `done` runs at once with nothing applied (a reply that is not ok, code 0), so what the sender
// holds for the reply (an in-flight key) is let go. Senders that tell the player why ask the
// check themselves first.
template <class Cmd>
void sendCommand(Cmd cmd, LifeRef life, std::function<void(const SettledOf<Cmd>&)> done = {},
                 host::RequestChannel* channel = nullptr) {
    const CommandInfo& info = Cmd::info();
    if (const std::optional<Refusal> no = cmd.check()) {
        cclog(std::string("request ") + info.mod + "/" + info.act + " refused before sending (" + no->textKey + ")");
        if (done && life.alive()) done(SettledOf<Cmd>{Reply{}, std::nullopt});
        return;
    }
    const std::string args = cmd.argsText();
    const bool background = cmd.background();
    auto reply = [cmd = std::make_shared<const Cmd>(std::move(cmd)), life = std::move(life), system = systemLife(),
                  done = std::move(done)](const std::string& text) {
        if (!life.alive()) {
            const std::string what = std::string("reply of ") + Cmd::info().mod + "/" + Cmd::info().act;
            if (Cmd::info().lateApplies && system.alive()) {
                if (cmd->settle(text).applied()) cclog(what + " applied, its sender gone");
                return;
            }
            cclog(what + " dropped: the state it was sent for is gone");
            return;
        }
        const SettledOf<Cmd> settled = cmd->settle(text);
        if (done) done(settled);
    };
    Message::postOn(channel != nullptr ? *channel : host::messages(), background, info.act, info.mod, args,
                    std::move(reply), info.lateApplies, info.inFlightKey);
}

}  // namespace vestrano
