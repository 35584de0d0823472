/*
 * Opens the scene with all three frames and compares the overlay's child names, in order, with
 * left-bottom, right-bottom, currency. FrameTest loads the host and closes it down around the
 * case.
 */
#include "vestrano/features/city/frame_host.h"

#include <gtest/gtest.h>

#include "vestrano/features/city/currency_frame.h"
#include "vestrano/features/city/frame_fixture.h"
#include "vestrano/features/city/left_bottom_frame.h"
#include "vestrano/features/city/right_bottom_frame.h"

namespace vestrano {
namespace frame_host_test {

class FrameHostTest : public testing::FrameTest {};

TEST_F(FrameHostTest, TheCitySceneCarriesTheFramesInTheCitysOrder) {
    // Counted before a scene opens, so the single line stems from loading in SetUp.
    EXPECT_EQ(linesHolding("installer loaded"), 1) << "the plug-in group ends with its line";
    openHost("mainscene-frames");
    host::Widget overlay = w("city_pl");
    std::vector<std::string> names;
    for (const host::Widget& c : overlay.getChildren()) names.push_back(c.getName());
    // The currency frame draws above the others (z 10).
    EXPECT_EQ(names, (std::vector<std::string>{LeftBottomFrame::kFrameName, RightBottomFrame::kFrameName,
                                               CurrencyFrame::kFrameName}));
}

}  // namespace
}  // namespace vestrano
