#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "host/console.h"
#include "host/entries.h"
#include "host/trap.h"

namespace host::headless {

// Traps errors at the outermost host call only: a guard inside a running guard lets errors
// pass to the outer one, so an error in a bus send ends the whole host call that led to it.
class Trap : public host::Trap {
public:
    Trap(host::Console& console, host::Entries& entries) : console_(console), entries_(entries) {}

    bool guard(std::string_view frame, const std::function<void()>& fn) override;
    [[nodiscard]] std::string trace() const override;
    // Errors trapped since the last clearErrors, those the window dropped included.
    [[nodiscard]] int errorCount() const override { return static_cast<int>(dropped_ + errors_.size()); }

    // The newest errors (at least host::kLogWindow), oldest first.
    [[nodiscard]] const std::vector<std::string>& errors() const { return errors_; }
    [[nodiscard]] std::size_t dropped() const { return dropped_; }
    void clearErrors() {
        errors_.clear();
        dropped_ = 0;
    }

private:
    void report(const std::string& message);

    host::Console& console_;
    host::Entries& entries_;
    // The labels of the guards running now: each lives as long as its guard's call.
    std::vector<std::string_view> frames_;
    std::vector<std::string> errors_;
    std::size_t dropped_ = 0;
    std::string lastTrace_;  // the chain of the call that failed, kept for the error handler
};

}  // namespace host::headless
