/*
 * Checks the screen that smelts all pieces of one quality at a time. The fixture fills the bag
 * before opening, with one piece for each reason to be counted or left out; a test then taps a
 * quality's button and compares the rows, the bag and the events heard. A successful reply removes
 * the smelted pieces, applies the gains and tells listeners, even if the window has closed, while
 * a failure does none of this.
 */
#include <gtest/gtest.h>

#include "smelting_fixture.h"
#include "vestrano/state/player_core_data.h"

namespace vestrano {
namespace batch_smelt_panel_test {

constexpr const char* kBatch = BatchSmeltingScreen::kScreenName;

class BatchSmeltPanelScreen : public testing::SmeltingTest {
protected:
    void SetUp() override {
        SmeltingTest::SetUp();
        put(801, 1);            // green
        put(802, 1, 2);         // green, worn
        put(803, 1, 0, 1);      // green god piece
        // The orange pair differs only in the level a piece needs: the player's level lets 804 go
        // and holds 805 back.
        put(804, 11);           // orange from level 12
        put(805, 8);            // orange from level 20
        put(806, 9);            // red
        BatchSmeltingScreen::open();
        host_.advance(0.1);
        ASSERT_TRUE(present(kBatch));
    }
    // Joins the count and the button's visibility, so "x0 -" also proves that a quality with
    // nothing to smelt offers no button.
    std::string row(const std::string& word) {
        return text(kBatch, word + "_num_label") + (visible(kBatch, word + "_button") ? " +" : " -");
    }
    void smelt(const std::string& word) {
        ASSERT_EQ(tap(kBatch, word + "_button"), "");
        host_.advance(0.5);
    }
};

TEST_F(BatchSmeltPanelScreen, CountsEachQualitysSmeltablePiecesAndSmeltsOneQualityWhole) {
    EXPECT_EQ(row("green"), "Green equipment x1 +") << "the worn and the god piece are not counted";
    EXPECT_EQ(row("blue"), "Blue equipment x0 -");
    EXPECT_EQ(row("orange"), "Orange equipment x1 +") << "the one above the level is not";
    // Green comes first and orange last.
    EXPECT_EQ(BatchSmeltingScreen::counts(), (std::array<std::int64_t, 4>{1, 0, 0, 1})) << "red is in no row";

    const std::int64_t points = PlayerCoreData::getRongLianValue();
    answer("equip", "smelt_all", R"({"code": 0, "args": {"qid": 1}, "data": {"awards": [["user", "smelt_value", 30],
        ["user", "gold", 5]], "equip": {"9101": {"id": 1, "rid": 0}, "-4": {"id": 1}}}})");
    // Drops what was heard before the tap, so the later comparison sees the smelting's own event
    // alone.
    heard_.clear();
    smelt("green");
    EXPECT_EQ(sent("equip", "smelt_all"), (std::vector<Json>{Json{{"qid", 1}}}));
    EXPECT_FALSE(held(801));
    EXPECT_TRUE(held(802) && held(803)) << "worn and god pieces survive";
    // 9101 is of the smelted quality itself. The old pieces have to go before the gains are added,
    // or a removal by quality would take it too.
    EXPECT_TRUE(held(9101)) << "a gained green piece stays";
    EXPECT_EQ(linesHolding("smelt_all: equip '-4' is not an equipment record"), 1) << "the bad record is logged, the rest applies";
    EXPECT_EQ(row("green"), "Green equipment x1 +");
    EXPECT_EQ(PlayerCoreData::getRongLianValue(), points + 30);
    EXPECT_EQ(heard_, std::vector<std::string>{"batch_smelt {}"});
    const auto lines = lastLines();
    // The 5 gold adds no line, and neither does the bad record.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Smelting points +30");
    EXPECT_EQ(lines[1].text, "You gained Lv.1 Iron Helm");
}

TEST_F(BatchSmeltPanelScreen, OrangeGoesWithoutAQuestionAndSparesWhatTheLevelHoldsBack) {
    answer("equip", "smelt_all", R"({"code": 0, "data": {"awards": [["user", "smelt_value", 90]]}})");
    const std::size_t boxes = host_.messageBoxes().boxes().size();
    smelt("orange");
    EXPECT_EQ(host_.messageBoxes().boxes().size(), boxes);
    EXPECT_FALSE(held(804));
    EXPECT_TRUE(held(805) && held(806)) << "above the level, and red";
    EXPECT_EQ(row("orange"), "Orange equipment x0 -");
}

TEST_F(BatchSmeltPanelScreen, AFailureDeletesNothingAndTellsNobody) {
    host_.server().fail("equip", "smelt_all", 2, "no");
    heard_.clear();
    smelt("green");
    EXPECT_TRUE(held(801));
    EXPECT_EQ(row("green"), "Green equipment x1 +");
    EXPECT_TRUE(heard_.empty());
}

TEST_F(BatchSmeltPanelScreen, AReplyAfterTheScreenClosedStillTellsTheSmeltingScreen) {
    host_.server().reply("equip", "smelt_all", host::parseJsonText(R"({"code": 0, "data": {}})")).latency = 2;
    heard_.clear();
    ASSERT_EQ(tap(kBatch, "green_button"), "");
    // Hidden while the request is out: the reply takes 2 seconds, and after half a second nothing
    // may have been told yet.
    UiMan::hide(host_.windows().findShown(kBatch));
    host_.advance(0.5);
    ASSERT_FALSE(present(kBatch));
    EXPECT_TRUE(heard_.empty());
    host_.advance(2);
    // The reply's data is empty, so on success the client itself works out which pieces to remove.
    EXPECT_FALSE(held(801));
    EXPECT_EQ(heard_, std::vector<std::string>{"batch_smelt {}"}) << "the smelting screen redraws its candidates";
}

}  // namespace batch_smelt_panel_test
}  // namespace vestrano
