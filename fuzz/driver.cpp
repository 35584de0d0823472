// One libFuzzer target: the entry named by VESTRANO_FUZZ_TARGET (fuzz/CMakeLists.txt builds
// one binary per entry).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const vestrano::fuzz::Target* target = vestrano::fuzz::findTarget(VESTRANO_FUZZ_TARGET);
    target->run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
