/*
 * Keeps the one TrialStore in ModuleState and hands out references to its members, so the commands
 * that write and the screens that draw share the same objects between load() and destroy().
 */
#include "vestrano/features/guild/trial_store.h"

#include "vestrano/runtime/module.h"

namespace vestrano {

namespace {
TrialStore& trialStore() { return ModuleState<TrialStore>::instance(); }
}  // namespace

void TrialStore::load() { ModuleState<TrialStore>::create(); }
void TrialStore::destroy() { ModuleState<TrialStore>::destroy(); }
trial::TrialRecord& TrialStore::record() { return trialStore().trial; }
trial::MercenaryTable& TrialStore::mercenaries() { return trialStore().table; }
trial::Picks& TrialStore::picks() { return trialStore().pickSites; }
std::optional<AwardList>& TrialStore::pendingStarAward() { return trialStore().starAward; }

}  // namespace vestrano
