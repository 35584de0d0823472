#include "host/headless/json_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <utility>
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

// Long objects (the login's thousands of pieces and heroes) take another path than a handful of
// keys: the same order, whether the keys are plain whole numbers of many lengths, in order as
// text but not as numbers, or mixed with keys that are not plain (signs, leading zeros,
// fractions, words).
TEST(ForEachEntry, LongObjectsInTheSameOrderAsShortOnes) {
    std::mt19937 rng(65);
    for (int mix : {0, 1}) {
        Json obj = Json::object();
        std::vector<std::pair<std::optional<double>, std::string>> expected;
        auto add = [&](const std::string& key, std::optional<double> number) {
            if (obj.contains(key)) return;
            obj[key] = int(expected.size());
            expected.emplace_back(number, key);
        };
        for (int i = 0; i < 3000; ++i) {
            const std::int64_t n = std::int64_t(rng() % 2000000);  // 1 to 7 digits
            add(std::to_string(n), double(n));
        }
        if (mix) {
            for (int i = 0; i < 40; ++i) {
                const int n = int(rng() % 500);
                add("-" + std::to_string(n + 1), -double(n + 1));
                add("0" + std::to_string(n), double(n));
                add(std::to_string(n) + ".5", n + 0.5);
                add("k" + std::to_string(n), std::nullopt);
            }
        }
        std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
            if (a.first && b.first && *a.first != *b.first) return *a.first < *b.first;
            if (a.first.has_value() != b.first.has_value()) return a.first.has_value();
            return a.second < b.second;
        });
        std::vector<std::string> want;
        for (const auto& [number, key] : expected) want.push_back(key + "=" + obj[key].dump());
        EXPECT_EQ(walk(obj), want) << "mixed keys: " << mix;
    }
}

}  // namespace
