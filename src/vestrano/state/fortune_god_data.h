#pragma once
// The fortune-god event's reply data between screens. Starts empty at every start-up.
#include "vestrano/runtime/value.h"

namespace vestrano {

class GetGoldData {
public:
    static constexpr const char* kModulePath = "vestrano/data/get_gold_data";
    static void load();
    static void destroy();

    Json data = Json::object();

    static void setGetGoldData(const Json& data);
    static const Json& getGetGoldData();
};

}  // namespace vestrano
