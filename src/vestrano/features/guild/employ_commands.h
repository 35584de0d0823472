#pragma once
// The mercenary slots' requests, all of module `mercenary`: the slots (`get`), a post
// (`push_to`) and a pull-back (`pull_back`, which pays the gold earned as awards). A post or
// pull-back replaces the mercenary store of the user data with the reply's slots, so that a
// posted hero counts as hired everywhere at once, even when the screen closed meanwhile.
#include <cstdint>
#include <optional>

#include "vestrano/features/guild/employ_rules.h"
#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"

namespace vestrano {

inline constexpr const char* kEmployModule = "vestrano/panel/legion/employ_panel";

// The slots as a reply gave them, and as they are written back to the store.
struct EmploySlots {
    employ::SlotMap slots;
    Json raw;  // the reply's `my_role` as it came
};

// get: the slots; they become the mercenaries' store's (employ_store.h).
class MercenaryGet : public Command<MercenaryGet, EmploySlots> {
public:
    static constexpr CommandInfo kInfo{"get", "mercenary", kEmployModule, "mercenary.get"};
    MercenaryGet();
    [[nodiscard]] std::optional<EmploySlots> read(const Json& data) const;
    void apply(const EmploySlots& slots) const;
};

// push_to {pos, rid}: the hero posted in slot `pos`; the reply's slots replace the store.
class MercenaryPushTo : public Command<MercenaryPushTo, EmploySlots> {
public:
    static constexpr CommandInfo kInfo{"push_to", "mercenary", kEmployModule, "mercenary.push_to"};
    MercenaryPushTo(int pos, std::int64_t rid);
    [[nodiscard]] std::optional<EmploySlots> read(const Json& data) const;
    void apply(const EmploySlots& slots) const;
};

// pull_back {pos}: the hero of slot `pos` comes back with the gold it earned (`awards`).
// Refused before sending while the slot's time is 30 minutes or less.
struct PullBack {
    EmploySlots slots;
    AwardList awards;
};
class MercenaryPullBack : public Command<MercenaryPullBack, PullBack> {
public:
    static constexpr CommandInfo kInfo{"pull_back", "mercenary", kEmployModule, "mercenary.pull_back", false, true};
    static constexpr const char* kTooEarly = "E_STR_LACK_OF_TIME";
    // `elapsed`: the slot's time as last counted.
    MercenaryPullBack(int pos, std::int64_t elapsed);
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<PullBack> read(const Json& data) const;
    void apply(const PullBack& back) const;

private:
    std::int64_t elapsed_;
};

}  // namespace vestrano
