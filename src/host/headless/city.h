#pragma once
// The headless main-city refresh. OpenMainCity builds the city on the next tick (the engine
// swaps scenes between frames): the system's showCityScene runs once however many opens came
// in the same frame, and the city counts as built when it ran without error. UpdateMainCity
// calls the built city's updateMainCity at once, and does nothing before a city is built.
#include <vector>

#include "host/city.h"
#include "host/console.h"
#include "host/entries.h"
#include "host/trap.h"
#include "host/headless/loop.h"

namespace host::headless {

class MainCity final : public host::MainCity {
public:
    MainCity(host::Console& console, host::Entries& entries, host::Trap& trap, Loop& loop)
        : console_(console), entries_(entries), trap_(trap), loop_(loop) {}

    void OpenMainCity() override;
    void UpdateMainCity() override;
    void UpdateMainCityFunctionOpened() override { functionOpenedTimes_.push_back(loop_.now()); }

    [[nodiscard]] bool built() const { return built_; }
    [[nodiscard]] int builds() const { return builds_; }
    [[nodiscard]] int updates() const { return updates_; }
    [[nodiscard]] const std::vector<double>& functionOpenedTimes() const { return functionOpenedTimes_; }

private:
    bool call(const char* name);

    host::Console& console_;
    host::Entries& entries_;
    host::Trap& trap_;
    Loop& loop_;
    bool pending_ = false;
    bool built_ = false;
    int builds_ = 0;
    int updates_ = 0;
    std::vector<double> functionOpenedTimes_;
};

}  // namespace host::headless
