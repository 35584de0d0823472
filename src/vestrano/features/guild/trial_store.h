#pragma once
// The trial's store: the day's record, the guild's mercenaries, the mercenaries picked for the
// two sites, and the star awards of the last fight that had some, till the trial screen
// announces them. The trial's commands write it and its screens draw from it; it is made
// afresh whenever the trial's module is loaded.
#include <optional>

#include "vestrano/features/guild/trial_commands.h"
#include "vestrano/features/guild/trial_rules.h"

namespace vestrano {

class TrialStore {
public:
    static constexpr const char* kModulePath = kTrialModule;

    static void load();
    static void destroy();
    // Each raises when the trial's module is not loaded.
    static trial::TrialRecord& record();
    static trial::MercenaryTable& mercenaries();
    static trial::Picks& picks();
    static std::optional<AwardList>& pendingStarAward();

    trial::TrialRecord trial;
    trial::MercenaryTable table;
    trial::Picks pickSites;
    std::optional<AwardList> starAward;
};

}  // namespace vestrano
