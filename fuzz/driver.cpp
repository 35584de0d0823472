// One libFuzzer target: the entry named by VESTRANO_FUZZ_TARGET (fuzz/CMakeLists.txt builds
// one binary per entry).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz_entries.h"

// FUZZ_WRITE_SEEDS=<folder>: writes the target's own seeds there (scripts/fuzz.sh does, before
// a run) and ends.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vestrano::fuzz::keepSystemAcrossInputs(true);  // the fuzzer's process holds no other system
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
