/*
 * Checks how claimed awards are told to the player: as lines of text shown in a prompt, and as a
 * cell with frame, icon and count. The lines are built first and passed on to the prompt, so their
 * wording is tested apart from their display. Names and colours come from the catalogue and the
 * sample player that the set-up loads.
 */
#include "vestrano/ui/claim_prompts.h"

#include <gtest/gtest.h>

#include "host/widget.h"
#include "vestrano/ui/award_cell.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace claim_prompts_test {

// The sample player: 5 small experience scrolls, the Bronze Sword 502 (quality 2) and the Iron Helm 501 (1).
class ClaimPrompts : public testing::ScreenTest {
protected:
    // The base set-up runs first, as the steps after it work on its host.
    void SetUp() override {
        ScreenTest::SetUp();
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
    }
};

TEST_F(ClaimPrompts, OneLinePerTripleThenOnePerNewPieceInItsQualityColour) {
    const AwardList awards = {{"user", "gold", 500}, {"material", "28", 2}, {"user", "xp", 0}};
    // Awards come before pieces, and the pieces keep the order of the given ids: 502, then 501,
    // with 9999 left out.
    EXPECT_EQ(claimPromptLines(awards, {502, 9999, 501}),
              (std::vector<std::string>{"You gained 500 Gold", "You gained 2 Small experience scroll", "You gained 0 Lord experience",
                                        "You gained <font color=\"#1BA6DA\">Bronze Sword</font>",
                                        "You gained <font color=\"#24ff00\">Iron Helm</font>"}))
        << "a triple of count 0 has its line; a piece the store lacks has none";
    EXPECT_TRUE(claimPromptLines({}, {}).empty());

    showClaimPrompts(claimPromptLines({{"user", "gold", 500}}));
    ASSERT_EQ(host_.prompts().shownTexts(), std::vector<std::string>{"You gained 500 Gold"});
    EXPECT_EQ(host_.prompts().batches().back().lines.back().colour, COLOR_TYPE::GREEN);
    // The one text still shown is from the call before, so an empty list adds no batch.
    showClaimPrompts({});
    EXPECT_EQ(host_.prompts().shownTexts().size(), 1u) << "no lines, no prompt";
}

TEST_F(ClaimPrompts, AnAwardCellShowsFrameIconAndCountAndItsTapOpensTheTip) {
    // All three widgets get the same name: the cell is filled through the handles it is given, not
    // by a search.
    const auto make = [](host::WidgetKind kind) { return host::Widget::create(kind, "w"); };
    host::WidgetPtr frame = make(host::WidgetKind::ImageView), icon = make(host::WidgetKind::ImageView),
                    count = make(host::WidgetKind::Label);
    AwardCellWidgets cell{host::ui::as<host::ui::ImageView>(host::Widget(frame)), host::ui::as<host::ui::ImageView>(host::Widget(icon)),
                          host::ui::as<host::ui::Label>(host::Widget(count))};
    const Award pill = UserData::getAward("material.28:3");
    fillAwardCell(cell, pill);
    EXPECT_EQ(cell.frame.getTexture(), pill.frameUrl);
    EXPECT_EQ(cell.icon.getTexture(), pill.icon);
    EXPECT_EQ(cell.count.getText(), "x3");
    EXPECT_TRUE(cell.frame.isTouchEnabled());
    // Fills the same cell again, so the empty text also shows that the earlier "x3" was cleared.
    fillAwardCell(cell, UserData::getAward("material.28:many"));
    EXPECT_EQ(cell.count.getText(), "") << "a count that is no number shows none";

    // The first call only makes the action; the second pair of brackets runs it, as a tap would.
    awardTipAction("material.28:3")();
    EXPECT_TRUE(present("material-tips-vst"));
}

}  // namespace claim_prompts_test
}  // namespace vestrano
