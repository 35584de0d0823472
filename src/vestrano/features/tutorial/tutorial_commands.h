#pragma once
// The tutorial's one request (vestrano/runtime/command.h): each move to another step is reported.
#include <cstdint>
#include <optional>

#include "vestrano/runtime/command.h"
#include "vestrano/features/tutorial/tutorial.h"

namespace vestrano {

// tutorial of user: the step the machine moved to ({} when it moved to no step). A reply with
// code 0 stores the same id on the player object; nothing else is read from it, and a failure
// is not retried: the next step report brings the server up to date. No in-flight key: two
// quick advances report both steps.
class TutorialStep : public Command<TutorialStep, NoResult> {
public:
    static constexpr CommandInfo kInfo{"tutorial", "user", PlayerGuideData::kModulePath};
    explicit TutorialStep(std::optional<std::int64_t> step);
    [[nodiscard]] std::optional<NoResult> read(const Json&) const { return NoResult{}; }
    void apply(const NoResult&) const;

private:
    std::optional<std::int64_t> step_;
};

}  // namespace vestrano
