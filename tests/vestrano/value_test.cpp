#include "vestrano/value.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vestrano
