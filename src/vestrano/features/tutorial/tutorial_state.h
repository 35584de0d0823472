#pragma once
// The step machine's one state object and the moves its parts share (player_guide_data*.cpp).
// Only the machine's own sources include this header.
#include <cstdint>
#include <optional>

#include "vestrano/features/tutorial/tutorial.h"

namespace vestrano::guide {

struct State {
    static constexpr const char* kModulePath = PlayerGuideData::kModulePath;
    GuideTable table;
    std::optional<std::int64_t> curStepID = -1;
    bool finished = false;
    // The current step's scripted battle plays: a later check sequence does not start it again.
    bool battleStarted = false;
};

// The state, or nullptr before the module is loaded.
State* state();
// The current step, or nullptr when the machine is finished, not loaded or on no step record.
GuideStep* currentStep();
// Makes `id` the current step. Leaving a step ends its battle mark.
void moveTo(std::optional<std::int64_t> id);
// The `tutorial` request with the new step id; its reply stores the id on the player object.
void postStepReport(std::optional<std::int64_t> id);
// The condition test of the current step (no auto-skip).
bool conditionHolds();

// Shared readings of an entry's value.
[[nodiscard]] bool sameText(const GuideEntry& entry, const Json& value);
// Formation slots holding a hero id above 0 (0 without formation data).
[[nodiscard]] std::int64_t heroesInTroop();

}  // namespace vestrano::guide
