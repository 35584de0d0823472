#pragma once
// The red envelope draw: six prizes in six cells; each draw is answered with the awards won
// and the cell at which a chasing light stops, and one pop-up then names what was won. In the
// guild mode envelopes are opened with envelope items (one or ten), in the cash mode with
// cash (one, ten or twenty; the day's first single one is free). The module keeps the mode of
// the last opening, the envelope state of the last `get`, and the prizes and prices, read the
// first time a screen of this load needs them.
#include <array>
#include <cstdint>
#include <optional>

#include "vestrano/features/guild/red_envelope_commands.h"
#include "vestrano/features/guild/red_envelope_rules.h"
#include "vestrano/state/object_enums.h"

namespace vestrano {

class RedBagPanel {
public:
    static constexpr const char* kModulePath = kRedBagModule;
    static constexpr const char* kScreenName = "red-bag-vst";
    static constexpr const char* kLayout = "panel/red_bag_panel.json";
    // The cash mode's buttons: envelopes opened, and the global.dat key of their price.
    static constexpr std::array<std::int64_t, 3> kCashRounds{1, 10, 20};
    static constexpr std::array<const char*, 3> kPriceKeys{"CashRedGiftBag1", "CashRedGiftBag2", "CashRedGiftBag3"};

    static void load();  // with the envelopes' store (red_envelope_store.h)
    static void destroy();
    static RedBagPanel& instance();
    static EnvelopeState& envelopes();  // the store's
    // The mode's prizes and the cash prices (0 for a key global.dat lacks), read once per load.
    static const PrizeCells& prizes(RED_BAG_ENTER_TYPE mode);
    static std::int64_t price(std::size_t button);  // 0, 1, 2

    // Opens the screen of `mode` on the envelope state the store holds.
    static void show(RED_BAG_ENTER_TYPE mode);
    static void close();

    RED_BAG_ENTER_TYPE mode = RED_BAG_ENTER_TYPE::LEGION;
    std::optional<std::array<PrizeCells, 2>> prizeRows;
    std::optional<std::array<std::int64_t, 3>> prices;
};

// Keeps the mode, asks the server for the envelope state and opens the screen once it came.
void ShowRedBagPanel(RED_BAG_ENTER_TYPE mode);

}  // namespace vestrano
