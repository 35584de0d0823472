#pragma once
// The entry points outside text reaches, each as one function of a whole input. The fuzz
// targets (fuzz/driver.cpp) and the regression replay (tests/fuzz/regressions_test.cpp) run
// the same functions. An entry lets through only what the system itself reports as the
// input's fault; anything else that escapes, or a broken invariant (abort), is a finding.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vestrano::fuzz {

struct Target {
    const char* name;
    void (*run)(std::string_view input);
    // Inputs to start from that come from the system itself rather than from files; may be null.
    std::vector<std::string> (*seeds)() = nullptr;
};

// Every target, by the name its folder of seeds and regression inputs has.
const std::vector<Target>& targets();
// The target of that name; nullptr when none.
const Target* findTarget(std::string_view name);

// The source tree, for the shipped asset pack the login and path targets run on.
void setSourceDir(std::string dir);

// A fuzzer process keeps one booted system across the inputs of the targets that run on the
// sample pack, and brings it back to the state each input starts from; by default (the
// regression replay, beside other tests' systems) every input boots its own and ends it.
// Turning it off ends the kept systems.
void keepSystemAcrossInputs(bool keep);

// Work an entry does alike for every input (a boot, bringing a kept system back, the state
// check after a reply) is kept out of what the fuzzer learns of the input: `watch` runs the
// work so that the fuzzer's coverage of the input stays as it was before the work (the driver
// sets one that puts its coverage counters back). By default the work just runs.
void setUnobservedRunner(void (*watch)(const std::function<void()>& work));

}  // namespace vestrano::fuzz
