/*
 * Runs the guild's applicant list against canned server replies. Opening the panel requests the
 * list and draws one card per applicant; a tap on a card sends an approval or a rejection with
 * that applicant's uid, and the reply brings the list to redraw. An approval that carries a member
 * also changes the shared LegionData, and the legion_update_members message lets other screens
 * follow. Replies are queued before the action that asks for them, and the clock is then advanced
 * so that they arrive.
 */
#include "vestrano/features/guild/applicants_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/guild/guild_fixture.h"

namespace vestrano {
namespace applicants_screen_test {

constexpr const char* kApply = "apply-legion-panel-in-vst";
constexpr const char* kDefaultIcon = "uires/ui_3rd/icon/legion/badge_default.png";

class ApplyLegionPanelScreen : public testing::GuildTest {
protected:
    // The sample guild must be joined before a panel opens, as the panel shows its 5 of 25
    // members. Listening starts here so that heard counts messages from the beginning of the test.
    void SetUp() override {
        GuildTest::SetUp();
        joinSampleGuild();
        listen(UiMan::MSG::LEGION_UPDATE_MEMBERS);
    }
    // The list is inserted as given, so a case can also pass an array or plain text in place of
    // the keyed object.
    static Json applicants(const Json& list) { return {{"code", 0}, {"data", {{"applicant_list", list}}}}; }
    // The keys are the applicants' uids as text, while requests send them as numbers. Icon 77 is
    // chosen because it has no picture row.
    static Json three() {
        return {{"30001", {{"icon", 2}, {"level", 27}, {"name", "Reed"}}},
                {"30002", {{"icon", 77}, {"level", 31}, {"name", "Sorrel"}}},
                {"30003", {{"icon", 5}, {"level", 40}, {"name", "Tansy"}}}};
    }
    // The reply has to be queued first, because opening the panel sends the request.
    void open(const Json& reply) {
        host_.server().reply("legion", "applicant_list", reply);
        requireModule(ApplyLegionPanel::kModulePath);
        ApplyLegionPanel::open();
        host_.advance(0.5);
        ASSERT_TRUE(present(kApply));
    }
    // Card numbers start at 1, in the order drawn.
    std::string card(int n, const char* path) { return "player_sv/#" + std::to_string(n) + "/" + path; }
    int cards() { return widget(kApply, "player_sv").getInnerContainer().getChildrenCount(); }
    void tapCard(int n, const char* button) { ASSERT_EQ(tap(kApply, card(n, button)), ""); }
};

TEST_F(ApplyLegionPanelScreen, TheApplicantsStandAsTheyComeWithTheirBadgeNameAndLevel) {
    open(applicants(three()));
    EXPECT_EQ(lastArgs("legion", "applicant_list"), Json::object());
    ASSERT_EQ(cards(), 3);
    EXPECT_EQ(text(kApply, card(1, "player_name_tx")), "Reed");
    EXPECT_EQ(text(kApply, card(1, "lv_num_tx")), "27");
    EXPECT_EQ(widget(kApply, card(1, "people_ico")).getTexture(), "uires/ui_3rd/icon/legion/badge_2.png");
    EXPECT_EQ(widget(kApply, card(2, "people_ico")).getTexture(), kDefaultIcon) << "no icon.dat row: the card's own picture";
    EXPECT_EQ(text(kApply, card(3, "player_name_tx")), "Tansy");
    EXPECT_EQ(text(kApply, "member_num_tx"), "5/25");
    // Cards stand 86 apart from the top.
    EXPECT_EQ(widget(kApply, "player_sv/#1").getPosition().y - widget(kApply, "player_sv/#2").getPosition().y, 86);
}

TEST_F(ApplyLegionPanelScreen, NoApplicantsOrARefusedListShowNoCardsAndTheCount) {
    // These cover an empty object, an empty array, a refusal without data and a list of the wrong
    // type; each must end in the same empty panel.
    const Json empties[] = {applicants(Json::object()), applicants(Json::array()),
                            Json{{"code", 3}, {"desc", "not allowed"}}, applicants("none")};
    for (const Json& reply : empties) {
        open(reply);
        EXPECT_EQ(cards(), 0) << reply;
        EXPECT_EQ(text(kApply, "member_num_tx"), "5/25") << reply;
        // The panel is closed and given time to go, so that the next round opens it afresh with
        // its own reply.
        ApplyLegionPanel::close();
        host_.advance(0.5);
    }
}

TEST_F(ApplyLegionPanelScreen, AnApprovalAddsTheMemberRedrawsAndTellsTheOtherScreens) {
    open(applicants(three()));
    // The reply writes 30003 before 30002, yet Sorrel, who is 30002, is expected on the first card
    // afterwards.
    host_.server().reply("legion", "approve",
                         {{"code", 0},
                          {"data", {{"applicant_list", {{"30003", three()["30003"]}, {"30002", three()["30002"]}}},
                                    {"member", member("Reed", 3900, {{"level", 27}})}}}});
    tapCard(1, "accept_btn");
    EXPECT_EQ(lastArgs("legion", "approve"), (Json{{"uid", 30001}}));
    host_.advance(0.5);
    EXPECT_EQ(cards(), 2);
    EXPECT_EQ(text(kApply, card(1, "player_name_tx")), "Sorrel");
    EXPECT_EQ(text(kApply, "member_num_tx"), "6/25");
    EXPECT_EQ(LegionData::getData()["list"]["30001"]["place"], 7);
    EXPECT_EQ(heard("legion_update_members"), 1);

    // A reply without the member redraws and tells, but adds nobody.
    host_.server().reply("legion", "approve", applicants(Json::object()));
    // Card 1 is Sorrel by now. With no member in the reply the count stays at 6, but the message
    // still goes out a second time.
    tapCard(1, "accept_btn");
    host_.advance(0.5);
    EXPECT_EQ(cards(), 0);
    EXPECT_EQ(text(kApply, "member_num_tx"), "6/25");
    EXPECT_EQ(heard("legion_update_members"), 2);
}

TEST_F(ApplyLegionPanelScreen, ARefusalChangesNothingAndARejectionOnlyRedraws) {
    open(applicants(three()));
    // This is a copy, so comparing it later reveals any change to the guild's data.
    const Json before = LegionData::getData();
    host_.server().fail("legion", "approve", 10, "full");
    tapCard(2, "accept_btn");
    host_.advance(0.5);
    EXPECT_EQ(cards(), 3);
    EXPECT_EQ(LegionData::getData(), before);
    // The refusal with code 10 is silent: no prompt appears, and the three cards stay in place for
    // the rejection that follows.
    EXPECT_TRUE(host_.prompts().shownTexts().empty());
    EXPECT_EQ(heard("legion_update_members"), 0);

    host_.server().reply("legion", "reject", applicants({{"30001", three()["30001"]}}));
    tapCard(3, "reject_btn");
    EXPECT_EQ(lastArgs("legion", "reject"), (Json{{"uid", 30003}}));
    host_.advance(0.5);
    EXPECT_EQ(cards(), 1);
    EXPECT_EQ(LegionData::getData(), before);
    // A rejection leaves the membership as it was, so other screens have nothing to follow.
    EXPECT_EQ(heard("legion_update_members"), 0);
}

TEST_F(ApplyLegionPanelScreen, OneAnswerPerApplicantIsOutButAnotherApplicantMayGo) {
    open(applicants(three()));
    host_.server().reply("legion", "approve", applicants(Json::object())).repeat = true;
    host_.server().reply("legion", "reject", applicants(Json::object())).repeat = true;
    // The clock does not move between these taps, so the first approval is still unanswered. It
    // blocks both buttons of card 1, while card 2 can still send: one approval and one rejection
    // leave.
    tapCard(1, "accept_btn");
    tapCard(1, "reject_btn");
    tapCard(1, "accept_btn");
    tapCard(2, "reject_btn");
    EXPECT_EQ(sent("legion", "approve"), 1u);
    EXPECT_EQ(sent("legion", "reject"), 1u);
    EXPECT_EQ(lastArgs("legion", "reject"), (Json{{"uid", 30002}}));
    // Lets the outstanding replies arrive before the fixture is torn down.
    host_.advance(0.5);
}

TEST_F(ApplyLegionPanelScreen, AnApprovalAnsweredAfterTheScreenClosedStillJoinsAndTells) {
    // The my-guild screen is opened first so that a listener remains once the applicants panel has
    // closed.
    openMyGuild();
    open(applicants(three()));
    host_.server().reply("legion", "approve",
                         {{"code", 0}, {"data", {{"applicant_list", Json::object()}, {"member", member("Reed", 3900)}}}});
    tapCard(1, "accept_btn");
    // Closing before the clock advances makes the reply arrive without its panel. The member must
    // still be added, taking num from 5 to 6.
    ApplyLegionPanel::close();
    host_.advance(0.5);
    EXPECT_EQ(LegionData::getData()["num"], 6);
    EXPECT_EQ(heard("legion_update_members"), 1);
    EXPECT_EQ(text(testing::kMyGuild, "member_bg_img/member_sv/#6/name_tx"), "Reed") << "the my-guild screen redrew";
}

}  // namespace applicants_screen_test
}  // namespace vestrano
