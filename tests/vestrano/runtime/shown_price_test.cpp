/*
 * Checks that purses and prices are compared and subtracted as the figures their labels show, not
 * as raw binary doubles.
 */
#include "vestrano/runtime/shown_price.h"

#include <gtest/gtest.h>

#include <limits>

namespace vestrano {
namespace shown_price_test {

TEST(ShownPrice, PurseAndPriceAreComparedAsTheirLabelsShowThem) {
    struct Case {
        double purse, price;
        bool covers;
    };
    const Case cases[] = {
        {266.4, 333 * 0.8, true},    // 266.40000000000003 in binary, shown 266.4
        {266, 266.4, false},
        {266.39999999, 266.4, false},
        {800, 800, true},
        {799, 800, false},
        {0, 0, true},
        {1e15, 1e15 + 1, true},      // beyond 14 digits both show 1e+15
        {std::numeric_limits<double>::quiet_NaN(), 1, false},
    };
    for (const Case& c : cases) EXPECT_EQ(coversPrice(c.purse, c.price), c.covers) << c.purse << " for " << c.price;
}

TEST(ShownPrice, WhatIsLeftIsTheDifferenceOfTheShownFigures) {
    // EXPECT_EQ compares doubles exactly, so the results must themselves be rounded: 0.1 + 0.2 is
    // 0.30000000000000004 in binary and has to come back as the double nearest 0.3.
    EXPECT_EQ(leftAfterPrice(1000, 333 * 0.8), 733.6);
    EXPECT_EQ(leftAfterPrice(266.4, 333 * 0.8), 0);
    EXPECT_EQ(shownValue(0.1 + 0.2), 0.3);
}

}  // namespace shown_price_test
}  // namespace vestrano
