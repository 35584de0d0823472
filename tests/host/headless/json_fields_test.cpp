#include "host/headless/json_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace json_fields_test {

using host::Json;
using host::headless::forEachEntry;

std::vector<std::string> walk(const Json& v) {
    std::vector<std::string> out;
    forEachEntry(v, [&](const std::string& key, const Json& value) { out.push_back(key + "=" + value.dump()); });
    return out;
}

TEST(ForEachEntry, NumericKeysByValueFirstThenTextKeysAndListsFromOne) {
    const Json obj = {{"10", 1}, {"9", 2}, {"b", 3}, {"a", 4}, {"-1", 5}, {"2.5", 6}, {"1", 7}, {"01", 8}, {"", 9}};
    // Equal numbers ("01", "1") keep their text order.
    EXPECT_EQ(walk(obj), (std::vector<std::string>{"-1=5", "01=8", "1=7", "2.5=6", "9=2", "10=1", "=9", "a=4", "b=3"}));
    EXPECT_EQ(walk(Json::array({"x", "y"})), (std::vector<std::string>{"1=\"x\"", "2=\"y\""}));
    EXPECT_TRUE(walk(Json(3)).empty());
    EXPECT_TRUE(walk(Json::object()).empty());
}

}  // namespace
