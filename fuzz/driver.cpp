// One libFuzzer target: the entry named by VESTRANO_FUZZ_TARGET (fuzz/CMakeLists.txt builds
// one binary per entry).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_entries.h"

// The fuzzer's coverage counters: one byte per instrumented edge of the whole program, in one
// section the linker bounds with these two symbols (weak: absent without the instrumentation).
extern "C" {
extern std::uint8_t __start___sancov_cntrs[] __attribute__((weak));
extern std::uint8_t __stop___sancov_cntrs[] __attribute__((weak));
}

namespace {

// Runs work that is alike for every input and puts the counters back as they were before it:
// the fuzzer then counts only what the input itself reached, and spends nothing per run on the
// thousands of edges a boot or a login passes. Nested work restores once, at the outermost.
void runUnobserved(const std::function<void()>& work) {
    static std::vector<std::uint8_t> saved;
    static int depth = 0;
    std::uint8_t* const begin = __start___sancov_cntrs;
    std::uint8_t* const end = __stop___sancov_cntrs;
    if (begin == nullptr || end <= begin || depth > 0) return work();
    saved.assign(begin, end);
    struct Restore {
        std::uint8_t* begin;
        ~Restore() {
            std::copy(saved.begin(), saved.end(), begin);
            --depth;
        }
    } restore{begin};
    ++depth;
    work();
}

}  // namespace

// FUZZ_WRITE_SEEDS=<folder>: writes the target's own seeds there (scripts/fuzz.sh does, before
// a run) and ends.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vestrano::fuzz::keepSystemAcrossInputs(true);  // the fuzzer's process holds no other system
    vestrano::fuzz::setUnobservedRunner(runUnobserved);
    const char* folder = std::getenv("FUZZ_WRITE_SEEDS");
    if (folder == nullptr) return 0;
    const vestrano::fuzz::Target* target = vestrano::fuzz::findTarget(VESTRANO_FUZZ_TARGET);
    if (target->seeds != nullptr) {
        int n = 0;
        for (const std::string& seed : target->seeds())
            std::ofstream(std::string(folder) + "/seed-" + std::to_string(++n), std::ios::binary) << seed;
    }
    std::exit(0);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const vestrano::fuzz::Target* target = vestrano::fuzz::findTarget(VESTRANO_FUZZ_TARGET);
    target->run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
