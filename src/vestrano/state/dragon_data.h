#pragma once
// The dragon balls lit, read by the dragon-ball attribute layer. Survives a second start-up.
#include <cstdint>

#include "vestrano/runtime/value.h"

namespace vestrano {

class DragonData {
public:
    static constexpr const char* kModulePath = "vestrano/data/dragon_data";
    // Made only when absent: a reload keeps the contents.
    static void load();
    static void destroy();

    std::int64_t light_num = 1;

    static DragonData& getData();
    // light_num from the member of that name, 0 when absent. Anything but a record is logged
    // and changes nothing.
    static void setData(const Json& data);
};

}  // namespace vestrano
