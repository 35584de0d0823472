#pragma once
// The protect mode between screens: protect battles won. Survives a second start-up.
#include <cstdint>

#include "vestrano/runtime/value.h"

namespace vestrano {

class ProtectData {
public:
    static constexpr const char* kModulePath = "vestrano/data/protect_data";
    // Made only when absent: a reload keeps the contents.
    static void load();
    static void destroy();

    std::int64_t count = 0;  // the protect screens hold it at 5 at most

    static ProtectData& getData();
    // Logs the received count, then takes it as a number (0 when absent). Anything but a
    // record is logged and changes nothing.
    static void setData(const Json& data);
};

}  // namespace vestrano
