#pragma once
// The red envelope draw's requests, all of module `redbag`: the envelope state (`get`), a draw
// paid with envelope items or cash (`open`) and the day's free envelope of the cash mode
// (`free_open`). One draw at a time: `open` and `free_open` share one in-flight key. A draw's
// apply grants its awards, takes its cash change and its new free mark when the reply comes,
// whether or not the envelope screen is still open, and a paid draw's reply after the time-out
// too (the server has charged).
#include <cstdint>
#include <optional>
#include <string>

#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"

namespace vestrano {

inline constexpr const char* kRedBagModule = "vestrano/panel/legion/red_bag_panel";
// The envelope item of the guild mode.
inline constexpr std::int64_t kRedEnvelopeItem = 7;
// The refusal of a cash draw the player cannot pay: the VIP prompt for cash is offered.
inline constexpr const char* kShortOfCash = "redbag:short_of_cash";

// get: `free_open`, 0 while the day's free envelope is still to be opened.
struct EnvelopeState {
    std::int64_t freeOpen = 0;
};
class EnvelopeGet : public Command<EnvelopeGet, EnvelopeState> {
public:
    static constexpr CommandInfo kInfo{"get", "redbag", kRedBagModule, "redbag_get"};
    EnvelopeGet();
    [[nodiscard]] std::optional<EnvelopeState> read(const Json& data) const;
    void apply(const EnvelopeState& state) const;
};

// What a draw won: the awards, the cell the light stops at (none when the reply gives no
// whole number), the new free mark and the signed cash change, when the reply carries them.
struct EnvelopeDraw {
    AwardList awards;
    std::optional<std::int64_t> pos;
    std::optional<std::int64_t> freeOpen;
    std::optional<std::int64_t> cash;
};

// open: `round` envelopes (1 or 10 with `type` "free" in the guild mode, 1, 10 or 20 with
// `type` "cash" in the cash mode). Refused before sending: a guild draw without an envelope
// item ("E_STR_RED_BAG_INFO_3"), a cash draw above the player's cash (`kShortOfCash`, no text).
class EnvelopeOpen : public Command<EnvelopeOpen, EnvelopeDraw> {
public:
    static constexpr CommandInfo kInfo{"open", "redbag", kRedBagModule, "redbag_open", false, true};
    EnvelopeOpen(std::int64_t round, std::string type, std::int64_t price = 0);
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<EnvelopeDraw> read(const Json& data) const;
    void apply(const EnvelopeDraw& draw) const;

private:
    std::string type_;
    std::int64_t price_;
};

// free_open: the day's free envelope of the cash mode, sent without a cash check.
class EnvelopeFreeOpen : public Command<EnvelopeFreeOpen, EnvelopeDraw> {
public:
    static constexpr CommandInfo kInfo{"free_open", "redbag", kRedBagModule, "redbag_open"};
    EnvelopeFreeOpen();
    [[nodiscard]] std::optional<EnvelopeDraw> read(const Json& data) const;
    void apply(const EnvelopeDraw& draw) const;
};

// The free mark of a reply: a number or numeric text, 0 for not yet used (a true/false
// counts as 1/0); none for anything else.
[[nodiscard]] std::optional<std::int64_t> freeMarkOf(const Json& value);

}  // namespace vestrano
