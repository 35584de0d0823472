#pragma once
// The gift packs: the packs of gift.dat the server reports for the player, claimable ones first,
// each claimed with one tap.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"

namespace vestrano {

// The claim state by pack id: above 0 claimable now.
using GiftState = std::map<std::int64_t, double>;

// One listed pack.
struct GiftRecord {
    std::int64_t id = 0;
    double claimable = 0;
    bool holdsEquip = false;
    std::string picture, name, contents;
    double showStep = 0;
};

class ExchangeGiftsPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/exchange_gifts_panel";
    static constexpr const char* kScreenName = "gift-main-panel";
    static constexpr const char* kTable = "gift.dat";
    static void load();
    static ExchangeGiftsPanel& instance();

    // Fetches the claim state, then opens the screen on it.
    static void show();
    // The screen on a state already fetched.
    static void open(const GiftState& state);
    // The packs of the state that gift.dat has, claimable first, then by ShowStep and id, both
    // descending.
    static std::vector<GiftRecord> records(const GiftState& state);
    // A claim state of a reply: an object keyed by pack id (or a list whose n-th entry is pack
    // n); a value that is not a number is not claimable. None for any other shape.
    static std::optional<GiftState> readState(const Json& state);
};

// get of gift: the claim state.
class GiftGet : public Command<GiftGet, GiftState> {
public:
    static constexpr CommandInfo kInfo{"get", "gift", ExchangeGiftsPanel::kModulePath, "gift.get"};
    GiftGet();
    [[nodiscard]] std::optional<GiftState> read(const Json& data) const;
    void apply(const GiftState&) const {}
};

// receive of gift: one pack's awards and equipment, and the new claim state.
struct GiftClaimed {
    GiftState state;
    AwardList awards;
    Json equip;                          // the records keyed by equipment id, as the server sent them
    std::vector<std::int64_t> equipIds;  // their ids, in the order sent
};
class GiftReceive : public Command<GiftReceive, GiftClaimed> {
public:
    static constexpr CommandInfo kInfo{"receive", "gift", ExchangeGiftsPanel::kModulePath, "gift.receive"};
    explicit GiftReceive(std::int64_t id);
    [[nodiscard]] std::optional<GiftClaimed> read(const Json& data) const;
    void apply(const GiftClaimed& claimed) const;
};

}  // namespace vestrano
