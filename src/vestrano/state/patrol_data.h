#pragma once
// The patrol points. Survives a second start-up.
#include <cstdint>
#include <vector>

#include "host/actions.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

struct PatrolPoint {
    std::int64_t status = -1;
    std::int64_t rId = -1;  // the hero on patrol
    Json events = Json::array();
    // Prepared for the patrol screen: one second to the origin.
    host::ActionPtr move = host::actions::MoveTo(1, {0, 0});
};

class PatrolData {
public:
    static constexpr const char* kModulePath = "vestrano/data/patrol_data";
    // Made only when absent: a reload keeps the points.
    static void load();
    static void destroy();

    std::vector<PatrolPoint> point_data;

    // Start-up's call. Adds the one patrol point only while the list is empty, so the points
    // kept over a reload do not grow by one at every start-up.
    static void init();
    static std::vector<PatrolPoint>& getData();
    // Does nothing.
    static void setData(const Json& data);
};

}  // namespace vestrano
