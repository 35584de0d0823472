/*
 * Reloads the preload data before each test, then checks the generated work list item by item and
 * the same set as text from the host entry. The items must be built anew on each call, because a
 * caller marks them finished in place.
 */
#include "vestrano/features/login/preload.h"

#include <gtest/gtest.h>

#include "vestrano/runtime/json.h"
#include "vestrano/system_fixture.h"

namespace vestrano {
namespace preload_test {

class PreloadTest : public testing::SystemTest {
protected:
    void SetUp() override { PreLoadData::load(); }
};

TEST_F(PreloadTest, EveryCallGivesFortyEightFreshItems) {
    Json work = genPreLoadDataMap();
    ASSERT_EQ(work.size(), 48u);
    std::map<std::string, int> perList;
    // Counts the items under their key while checking each one, so the totals must add up to the
    // size asserted above: 2 + 41 + 5 = 48.
    for (const Json& item : work) {
        ++perList[item["key"].get<std::string>()];
        EXPECT_EQ(item["finished"], false);
        EXPECT_EQ(item["loadtype"], item["key"] == "animation" ? 0 : 1) << item;
    }
    EXPECT_EQ(perList, (std::map<std::string, int>{{"animation", 2}, {"image", 41}, {"json", 5}}));
    EXPECT_EQ(work[0]["name"], "animation/effect/0.png");
    EXPECT_EQ(work[13]["name"], "animation/effect/13.png");
    EXPECT_EQ(work[33]["name"], "animation/effect/skills/power_top.png");
    EXPECT_EQ(work[40]["name"], "uires/ui_3rd/common/function/duplicate/bg_image.jpg");
    EXPECT_EQ(work[47]["name"], "animation/effect/skills/901_1_hit");
    // A finished mark on one list never reaches the next.
    work[0]["finished"] = true;
    EXPECT_EQ(genPreLoadDataMap()[0]["finished"], false);
}

TEST_F(PreloadTest, TheHostEntryGivesTheSetAsText) {
    // The entry answers with JSON text rather than an object, grouped by key, and its items carry
    // no key or finished mark.
    const Json set = json::decode(host_.callEntry("getPreLoadDataAPI").get<std::string>());
    EXPECT_EQ(set["json"][4], json::decode(R"({"url": "panel/dragon_wish_panel.json", "loadtype": 1})"));
    EXPECT_EQ(set["animation"][0]["loadtype"], 0);
    EXPECT_EQ(set["image"].size(), 41u);
}

}  // namespace
}  // namespace vestrano
