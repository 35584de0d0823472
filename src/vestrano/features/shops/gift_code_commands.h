#pragma once
// The gift-code screen: the player types a code, the host checks and splits it, the server
// grants its awards once.
#include <optional>
#include <string>

#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"

namespace vestrano {

class ExchangeCDKeyPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/exchange_cdkey";
    static constexpr const char* kScreenName = "cdkey-vst";
    static void load();
    static ExchangeCDKeyPanel& instance();
};

// The fields of the host's answer for a typed code ("status|reward|id|key") that are sent; none
// when the answer has fewer than four fields or its status is not 0.
struct CDKeyTicket {
    std::string reward, id, key;
};
std::optional<CDKeyTicket> readCDKeyAnswer(const std::string& answer);

// exchange_cdkey of user: the awards of a code, or word that it was used already.
struct CDKeyGrant {
    bool got = false;
    AwardList awards;
};
class ExchangeCDKey : public Command<ExchangeCDKey, CDKeyGrant> {
public:
    static constexpr CommandInfo kInfo{"exchange_cdkey", "user", ExchangeCDKeyPanel::kModulePath, "user.exchange_cdkey", false, true};
    // Registers the ticket's key as a secret: no log line shows it.
    explicit ExchangeCDKey(const CDKeyTicket& ticket);
    [[nodiscard]] std::optional<CDKeyGrant> read(const Json& data) const;
    void apply(const CDKeyGrant& grant) const;
};

}  // namespace vestrano
