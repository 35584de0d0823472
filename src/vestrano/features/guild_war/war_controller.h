#pragma once
// The one way the guild war talks to the server and through which its screens open and
// refresh one another (war_commands.h holds the requests). It keeps no state of its own: a
// reply leaves what it brings in the war record, in the player's state, or in the screen it
// opens.
//
// A failed request (any non-zero code) shows an OK box, the code's own text for 100 to 108, the
// reply's `desc` for any other, and changes nothing. Replies apply whenever they come; what they
// draw goes only to screens that are alive. Requests that spend or claim (sign-up, supplies,
// fights, rewards, the shop) go one at a time.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "vestrano/features/guild_war/war_record.h"
#include "vestrano/features/guild_war/war_shop_goods.h"
#include "vestrano/runtime/screen_enums.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

class LegionWarController {
public:
    static constexpr const char* kModulePath = "vestrano/panel/legion_war/controller/legion_war_controller";
    // Loads the war record and the screen base with it.
    static void load();

    // ---- requests ----
    // get; then the rewards waiting (get_reward), else the sign-up, else the battlefield
    // (updated when `onlyUpdate` or when it is open, else opened).
    static void sendGetMainPost(bool onlyUpdate, bool withAnimation);
    static void sendGetEnemyMainPost(bool withAnimation);
    static void sendRegisterPost(const std::vector<std::int64_t>& uids);
    static void sendGetCityInfoPost(const WarGuildId& legionId, std::int64_t cityId);
    static void sendJoinCityPost(std::int64_t cityId);
    static void sendReinForceCityPost(std::int64_t cityId, std::function<void(const Json& defendBuf)> callBack = {});
    // `defendBuf`: the city's bonus as shown; at 100 or less the break is refused.
    static void sendBreakCityPost(const WarGuildId& legionId, std::int64_t cityId,
                                  std::function<void(const Json& defendBuf)> callBack = {},
                                  std::optional<double> defendBuf = std::nullopt);
    static void sendStrikePost(std::int64_t uid, std::int64_t cityId, const WarGuildId& legionId);
    static void sendAttackPost(std::int64_t uid, std::int64_t cityId, const WarGuildId& legionId);
    // The challenge's arguments; its `type` ("strike", "attack") is refused once used up.
    static void sendLookRolesPost(const Json& argsTab);
    static void sendGetRewardPost();
    static void sendGetReportPost();
    // A paid refresh (`cash` 1) costs `price` cash.
    static void sendGetShopPost(std::int64_t cash = 0, bool update = false, std::int64_t price = 0);
    // Refused while `haveHonor` does not cover `costHonor` as both are shown.
    static void sendShopBuyPost(const Json& id, double costHonor, std::int64_t costHeart, double haveHonor);

    // ---- screens ----
    static void showRegisterPanel();
    static void showDefenceListPanel();
    static void showBattleFieldPanel(bool onlyUpdate, bool withAnimation);
    static void showChallengePanel(const Json& data);
    static void showCityPanel(const Json& data, bool onlyUpdate);
    static void showRulePanel();
    static void showResultPanel(const Json& data);
    static void showReportPanel(const Json& data);
    static void showShopPanel(const Json& data, bool update);
    static void showShopGoodsPanel(const guild_war::WarGoodsRecord& goods);
    // Stops the battlefield's phase countdown (before a war battle); its next update starts it.
    static void hangUpWarFieldSchedule();
    // Closes the result, shop (with its confirmation), report, rules, challenge, city and
    // battlefield screens that are open, in that order, with HIDE_NORMAL.
    static void closeAllLegionWarPanel();

    // The text of a failed reply's box: the code's own for 100 to 108, else `desc`.
    static std::string failureText(double code, const std::string& desc);
};

}  // namespace vestrano
