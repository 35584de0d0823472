/*
 * Checks the sign-up screen: who gets past the apply button, what happens when the screen is shown
 * twice, and how screens are hidden. The apply test stores a guild of a given size, fetches a
 * state with a given post, taps and then looks for a prompt or for the guard list. The hide tests
 * read the mode from the window host's event log, since a closed screen looks the same whichever
 * mode hid it.
 */
#include <gtest/gtest.h>

#include "guild_war_fixture.h"

namespace vestrano::testing {
namespace {

class LegionWarRegisterPanelScreen : public GuildWarTest {};

// The right is tested before the size; ten members may sign up.
TEST_F(LegionWarRegisterPanelScreen, OnlyALeaderOrOfficerOfTenOrMoreGoesOnToTheGuards) {
    struct Case {
        std::int64_t post;
        int members;
        const char* prompt;  // "" goes on
    };
    // Post 4 with 5 members breaks both rules and must get the prompt about the right. Nine
    // members is one short, ten just enough.
    const Case cases[] = {
        {4, 5, "Only the leader and the officers may sign the guild up."},
        {-1, 12, "Only the leader and the officers may sign the guild up."},
        {3, 9, "A guild needs at least 10 members to sign up."},
        {1, 10, ""},
        {2, 12, ""},
    };
    for (const Case& c : cases) {
        LegionData::setData(guildRecord(c.members));
        replyGet(war("regist", 0, {{"position", c.post}}));
        LegionWarController::sendGetMainPost(false, false);
        host_.advance(0.5);
        ASSERT_TRUE(present(kSignUp));
        // Prompts of earlier cases stay in the list, so a case that goes on compares the count
        // before and after the tap instead of expecting an empty list.
        const std::size_t prompts = host_.prompts().shownTexts().size();
        ASSERT_EQ(tap(kSignUp, "apply_btn"), "");
        host_.advance(0.5);
        if (*c.prompt) {
            EXPECT_EQ(lastPrompt(), c.prompt) << c.post << "/" << c.members;
            EXPECT_TRUE(present(kSignUp));
            EXPECT_FALSE(present(kGuards));
            // Each branch closes the screen it left open, or the next case would find it still
            // there.
            LegionWarRegisterPanel::close();
        } else {
            EXPECT_EQ(host_.prompts().shownTexts().size(), prompts);
            EXPECT_FALSE(present(kSignUp));
            EXPECT_TRUE(present(kGuards));
            LegionWarDefenceListPanel::close();
        }
        host_.advance(0.5);
    }
    // Going on to the guard list sends no sign-up yet.
    EXPECT_EQ(sent("register"), 0u);
}

TEST_F(LegionWarRegisterPanelScreen, ShownAgainTheNewestCopyLives) {
    LegionWarController::showRegisterPanel();
    EXPECT_TRUE(LegionWarRegisterPanel::isPanelOpening());
    LegionWarController::showRegisterPanel();
    host_.advance(0.5);
    int copies = 0;
    // Counting by name catches a second copy left in the window list, which a plain presence check
    // would miss.
    for (const auto& obj : host_.windows().shown()) copies += obj.name() == kSignUp ? 1 : 0;
    EXPECT_EQ(copies, 1);
    LegionWarRegisterPanel::close();
    EXPECT_FALSE(LegionWarRegisterPanel::isPanelOpening());
}

}  // namespace
}  // namespace vestrano::testing

namespace vestrano::testing {
namespace {

// The hide mode of the last hiding of `screen`.
int lastHideMode(host::headless::HeadlessHost& host, const std::string& screen) {
    // Stays -1 when the screen was never hidden. The loop has no early exit, so a later hiding
    // overwrites an earlier one.
    int mode = -1;
    for (const auto& e : host.windows().events())
        if (e.kind == host::headless::ScreenEvent::Kind::Hidden && e.name == screen) mode = e.mode;
    return mode;
}

TEST_F(LegionWarRegisterPanelScreen, TheCloseButtonHidesSmartlyAndCloseAllNormally) {
    LegionWarController::showRegisterPanel();
    ASSERT_EQ(tap(kSignUp, "close_btn"), "");
    EXPECT_EQ(lastHideMode(host_, kSignUp), static_cast<int>(ZUQ_HIDE::SMART_HIDE));
    host_.advance(0.5);
    // The state is stored directly, so the battlefield can be shown without a get.
    LegionWarData::setWarData(war("guard"));
    LegionWarController::showBattleFieldPanel(false, false);
    ASSERT_TRUE(present(kField));
    LegionWarController::closeAllLegionWarPanel();
    EXPECT_EQ(lastHideMode(host_, kField), static_cast<int>(ZUQ_HIDE::HIDE_NORMAL));
    // Once closed, the route opens it again rather than updating nothing.
    LegionWarController::showBattleFieldPanel(false, false);
    EXPECT_TRUE(LegionWarBattleFieldPanel::isPanelOpening());
}

}  // namespace
}  // namespace vestrano::testing
