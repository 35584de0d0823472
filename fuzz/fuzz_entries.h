#pragma once
// The entry points outside text reaches, each as one function of a whole input. The fuzz
// targets (fuzz/driver.cpp) and the regression replay (tests/fuzz/regressions_test.cpp) run
// the same functions. An entry lets through only what the system itself reports as the
// input's fault; anything else that escapes, or a broken invariant (abort), is a finding.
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

}  // namespace vestrano::fuzz
