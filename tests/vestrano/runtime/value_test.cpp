#include "vestrano/runtime/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace vestrano {
namespace value_test {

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

TEST(Values, PlainDigitsReadAsTheDecimalReaderReadsThem) {
    // Short runs of digits take a shorter road than the general reader: both must agree.
    for (const char* text : {"0", "7", "007", "-0", "+12", " 42\t", "123456789012345", "999999999999999",
                             "1234567890123456", "99999999999999999999", "-250", "12.5", "1e3", "0x1F"}) {
        std::string body(text);
        const auto expected = std::strtod(body.c_str(), nullptr);
        const std::optional<double> n = toNumber(text);
        ASSERT_TRUE(n.has_value()) << text;
        EXPECT_EQ(*n, body.find('x') != std::string::npos ? 31.0 : expected) << text;
        EXPECT_EQ(std::signbit(*n), std::signbit(expected)) << text;
    }
    for (const char* text : {"", "-", "+", "1 2", "12a", "--1", "1.2.3"}) EXPECT_EQ(toNumber(text), std::nullopt) << text;
}

TEST(Values, NumberTextPrintsLikeFourteenSignificantDigits) {
    // Whole numbers take a shorter road than the general format: both must print alike.
    for (double v : {0.0, -0.0, 1.0, -1.0, 5.0, 7.0, 1e13, 99999999999999.0, 1e14, -1e14, 123456789012345.0, 1e15,
                     -99999999999999.0, 0.07 * 100, 0.5, -2.5, 1e-5, 3.0000000000001, 9007199254740992.0}) {
        char expected[40];
        std::snprintf(expected, sizeof expected, "%.14g", v);
        EXPECT_EQ(numberText(v), expected) << expected;
    }
    EXPECT_EQ(numberText(-0.0), "-0");
    EXPECT_EQ(numberText(1e15), "1e+15");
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
    struct Product {
        std::int64_t a, b, product;
    } products[] = {
        {1200, 340, 408000}, {-5, 7, -35}, {kMax, 2, kMax}, {kMax, -2, kMin}, {-2, kMax, kMin},
        {kMin, -1, kMax},    {kMin, 2, kMin}, {kMin, kMin, kMax}, {0, kMin, 0},
    };
    for (const Product& p : products) EXPECT_EQ(mulSaturated(p.a, p.b), p.product) << p.a << " * " << p.b;
}

}  // namespace
}  // namespace vestrano
