#pragma once
// The solo gauntlet (one-ride mode) between screens. Survives a second start-up.
#include <cstdint>

#include "vestrano/runtime/value.h"

namespace vestrano {

class OneRideData {
public:
    static constexpr const char* kModulePath = "vestrano/data/one_ride_data";
    // Made only when absent: a reload keeps the contents.
    static void load();
    static void destroy();

    std::int64_t progress = 0;
    std::int64_t teamId = 0;
    std::int64_t fightForce = 0;
    std::int64_t num = 0;
    std::int64_t free_times = 0;
    std::int64_t food_times = 0;

    static OneRideData& getData();
    // Each field from the member of the same name (a number or a numeric text), 0 when absent.
    // Anything but a record is logged and changes nothing.
    static void setData(const Json& data);
    // The progress as a number, 0 when absent or not a number.
    static void setProgress(const Json& progress);
};

}  // namespace vestrano
