#include "vestrano/value.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vestrano {
namespace {

TEST(Values, FiguresBeyondAnyRangeAreNoNumber) {
    // A hex text too long for a double would read as infinity.
    EXPECT_EQ(toNumber("0x" + std::string(300, 'f')), std::nullopt);
    EXPECT_EQ(toNumber("0xff"), 255);

    // A whole-number field that does not fit reads as its default instead of wrapping.
    const Json reply = Json::parse(R"({"big": 1e300, "neg": -1e19, "ok": 12.9, "max": 9007199254740992})");
    EXPECT_EQ(intField(reply, "big", -1), -1);
    EXPECT_EQ(intField(reply, "neg", -1), -1);
    EXPECT_EQ(intField(reply, "ok", -1), 12);
    EXPECT_EQ(intField(reply, "max", -1), 9007199254740992);
}

TEST(Values, OneWholeNumberRuleForNumbersAndNumericTexts) {
    struct Case {
        const char* json;
        std::optional<std::int64_t> whole;
    } cases[] = {
        {"12", 12},
        {"12.9", 12},
        {"-12.9", -12},
        {R"("42")", 42},
        {R"(" 42 ")", 42},
        {R"("-7")", -7},
        {R"("0x1f")", 31},
        {R"("12.5")", 12},
        {"9007199254740992", kWholeNumberLimit},
        {"-9007199254740992", -kWholeNumberLimit},
        {"9007199254740993", std::nullopt},
        {"-9007199254740993", std::nullopt},
        {R"("9007199254740992")", kWholeNumberLimit},
        {R"("9007199254740993")", std::nullopt},
        {R"("99999999999999999999")", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"9.1e15", std::nullopt},
        {"9.0e15", 9000000000000000},
        {"1e300", std::nullopt},
        {R"("1e300")", std::nullopt},
        {R"("abc")", std::nullopt},
        {R"("")", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
        {"[1]", std::nullopt},
    };
    for (const auto& c : cases) {
        const Json v = Json::parse(c.json);
        EXPECT_EQ(wholeNumber(v), c.whole) << c.json;
        EXPECT_EQ(intField(Json{{"f", v}}, "f", -99), c.whole.value_or(-99)) << c.json;
        // A table's text field reads the same way (a row's "1e300" is no id, not a wrapped one).
        if (v.is_string()) {
            EXPECT_EQ(wholeNumberOfText(v.get<std::string>()), c.whole) << c.json;
        }
    }
}

TEST(Values, ArithmeticOnOutsideNumbersStopsAtTheEndsOfTheRange) {
    constexpr std::int64_t kMin = INT64_MIN, kMax = INT64_MAX;
    struct Case {
        std::int64_t a, b, sum, difference;
    } cases[] = {
        {1200, 340, 1540, 860},
        {-5, 7, 2, -12},
        {1200, kMin, kMin + 1200, kMax},  // an experience at the bottom of the range
        {kMin, 1, kMin + 1, kMin},        // a level there, one below it
        {kMax, 1, kMax, kMax - 1},
        {kMax, kMin, -1, kMax},
        {kMin, kMax, -1, kMin},
        {kMin, kMin, kMin, 0},
        {kMax, kMax, kMax, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(addSaturated(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(subSaturated(c.a, c.b), c.difference) << c.a << " - " << c.b;
    }
    EXPECT_EQ(negSaturated(kMin), kMax);
    EXPECT_EQ(negSaturated(kMax), kMin + 1);
    EXPECT_EQ(negSaturated(-39), 39);
}

}  // namespace
}  // namespace vestrano
