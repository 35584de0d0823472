/*
 * Builds the step report and applies its reply. The id is kept in the command, because the reply
 * carries nothing to read it from.
 */
#include "vestrano/features/tutorial/tutorial_commands.h"

#include "vestrano/state/player_core_data.h"
#include "vestrano/features/tutorial/tutorial_state.h"
#include "vestrano/runtime/module.h"

namespace vestrano {

namespace {
// Without a step the object stays empty, which differs from sending a null step.
Json stepArgs(std::optional<std::int64_t> step) {
    Json args = Json::object();
    if (step) args["step"] = *step;
    return args;
}
}  // namespace

TutorialStep::TutorialStep(std::optional<std::int64_t> step) : Command(stepArgs(step)), step_(step) {}

void TutorialStep::apply(const NoResult&) const {
    if (step_) PlayerCoreData::setGuideStepID(*step_);
}

namespace guide {
void postStepReport(std::optional<std::int64_t> id) { sendCommand(TutorialStep(id), ModuleState<State>::loadRef()); }
}  // namespace guide

}  // namespace vestrano
