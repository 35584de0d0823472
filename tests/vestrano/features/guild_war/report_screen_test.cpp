/*
 * Checks the war report from both ends: the rows built straight from a record, and the screen that
 * draws such rows. The first test hands JSON to warReportRows and reads back order and figures.
 * The second queues a get_record reply, sends the request and reads the widgets once the host
 * clock has moved on. List items are addressed as #1, #2 and so on, by place after sorting.
 */
#include <gtest/gtest.h>

#include "guild_war_fixture.h"
#include "vestrano/features/guild_war/war_report_rows.h"

namespace vestrano::testing {
namespace {

const std::string kReportPics = "uires/ui_3rd/common/function/legion_war/";

TEST(WarReportRows, StrongestFirstWithMissingFiguresAsMinusOne) {
    // Numbers come as integers or as text, and pairs as arrays or as objects keyed 1 and 2. The
    // text "900" sorts above 500, so powers compare as numbers.
    const Json record = {{"1", {{"name", "Low"}, {"fight_force", 100}}},
                         {"2", {{"name", "High"}, {"fight_force", "900"}, {"spy", {4}}, {"defend", {2, 3}}}},
                         {"3", {{"fight_force", "lots"}}},
                         {"4", 7},
                         {"5", {{"name", "Mid"}, {"fight_force", 500}, {"spy", {{"1", 1}, {"2", 2}}}}}};
    const auto rows = guild_war::warReportRows(record);
    ASSERT_EQ(rows.size(), 4u) << "an entry that is no record is dropped";
    EXPECT_EQ(rows[0].name, "High");
    EXPECT_EQ(rows[1].name, "Mid");
    EXPECT_EQ(rows[2].name, "Low");
    EXPECT_EQ(rows[3].name, "no name") << "a power that is no number sorts last";
    // A pair with one figure keeps it in the first place: the array holding 4 gives 4/-1.
    EXPECT_EQ(rows[0].strike, "4/-1");
    EXPECT_EQ(rows[0].defence, "2/3");
    EXPECT_EQ(rows[1].strike, "1/2");
    EXPECT_EQ(rows[2].strike, "-1/-1");
    EXPECT_TRUE(guild_war::warReportRows(Json::object()).empty());
}

class LegionWarReportPanelScreen : public GuildWarTest {};

TEST_F(LegionWarReportPanelScreen, RowsShowTargetsAndOutcomes) {
    // The replies arrive unsorted, so Moss with 6100 must overtake Wanderer with 5200. Outcome 0
    // draws the failed mark, the text "1" the win mark, and 3 hides the icon.
    host_.server().reply("legionwar", "get_record", {{"code", 0}, {"data", {{"record", {
        {"10086", {{"name", "Wanderer"}, {"fight_force", 5200}, {"fight", Json::array({{{"Brand", 0}}, {{"Cinder", "1"}}})}}},
        {"20001", {{"name", "Moss"}, {"fight_force", 6100}, {"fight", Json::array({{{"Brand", 3}}})}}},
        {"20003", {{"name", "Fern"}, {"fight_force", 100}}}}}}}});
    LegionWarController::sendGetReportPost();
    host_.advance(0.5);
    ASSERT_TRUE(present(kReport));
    const std::string list = "report_bg_img/list_sv/";
    EXPECT_EQ(text(kReport, list + "#1/name_tx"), "Moss");
    EXPECT_EQ(text(kReport, list + "#1/attack_1_tx"), "Brand");
    EXPECT_FALSE(visible(kReport, list + "#1/result_1_ico")) << "an outcome of another value shows no mark";
    EXPECT_EQ(text(kReport, list + "#2/name_tx"), "Wanderer");
    EXPECT_EQ(widget(kReport, list + "#2/result_1_ico").getTexture(), kReportPics + "failed_ico.png");
    EXPECT_EQ(widget(kReport, list + "#2/result_2_ico").getTexture(), kReportPics + "win_ico.png");
    EXPECT_TRUE(visible(kReport, list + "#2/result_2_ico"));
    EXPECT_EQ(text(kReport, list + "#3/attack_1_tx"), "");
    EXPECT_FALSE(visible(kReport, list + "#3/result_2_ico"));
    EXPECT_EQ(text(kReport, list + "#3/strike_tx"), "-1/-1");
}

}  // namespace
}  // namespace vestrano::testing
