/*
 * Appends the campaign's commands to the shared command table, the idle rewards first and then the
 * stage fight and sweep. Each row pairs a function that builds the command with sample arguments
 * and a JSON text holding a sample answer to it. The two belong together: StageFight(13) stands
 * beside an answer whose process is 13, so a changed argument or answer field has to be followed
 * in its partner.
 */
#include "vestrano/features/campaign/campaign_command_rows.h"

#include "vestrano/features/campaign/idle_rewards.h"
#include "vestrano/features/campaign/stage_commands.h"

namespace vestrano {

void addCampaignCommands(std::vector<CommandEntry>& table) {
    // Inserting at the end leaves the rows of other features as they are. Nothing looks for
    // duplicates, so a second call on the same table would append the same five rows again.
    table.insert(table.end(), {
        // ---- the idle rewards ----
        commandRow<duplicate::ClaimIdleRewards>([] { return duplicate::ClaimIdleRewards(true); },
                                                R"({"code": 0, "data": {"awards": [["user", "gold", 6000]], "xp": 2400,
                                                    "level": 0, "total_turn": 150, "start_time": 1767243600,
                                                    "equip_awards": {"recvEquips": [{"eid": 9101, "id": 1}],
                                                                     "sellEquips": [2]}}})"),
        commandRow<duplicate::AskIdleRewards>([] { return duplicate::AskIdleRewards(); }, R"({"code": 0, "data": {"have": 1}})"),
        commandRow<duplicate::BuyInstantIdle>([] { return duplicate::BuyInstantIdle(); },
                                              R"({"code": 0, "data": {"cash": -20, "xp": 1200, "level": 0,
                                                  "awards": [["user", "gold", 3000]]}})"),
        // ---- the campaign's fights and sweeps ----
        commandRow<duplicate::StageFight>([] { return duplicate::StageFight(13); },
                                          R"({"code": 0, "data": {"process": 13, "level": 12, "xp": 60, "star": 0,
                                              "awards": [["user", "gold", 230]], "first_kill": 1,
                                              "battle": {"success": 1, "rounds": []}, "be_strong": {}}})"),
        commandRow<duplicate::StageSweep>([] { return duplicate::StageSweep(10); },
                                          R"({"code": 0, "data": {"level": 12, "rounds_award": [{"awards": [["user", "gold", 200],
                                              ["material", 6, 1]], "xp": 40}]}})"),
    });
}

}  // namespace vestrano
