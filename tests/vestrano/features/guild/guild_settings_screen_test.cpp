/*
 * Drives the guild settings screen by touch: the badge, the join rule and the lowest level asked,
 * the last two chosen with arrow buttons that turn pages. Choices stay on the screen until the ok
 * button sends them in one request. The record changes, the screen closes and the change message
 * goes out only after the server accepts. A refusal leaves the screen and its choices for another
 * try, and closing drops them.
 */
#include "vestrano/features/guild/guild_settings_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/guild/guild_fixture.h"

namespace vestrano {
namespace guild_settings_screen_test {

using testing::kMyGuild;

constexpr const char* kSettings = "legion-setting-panel-in-vst";

class LegionSettingPanelScreen : public testing::GuildTest {
protected:
    // The listener is registered before a test acts, so heard() counts each settings message the
    // test causes.
    void SetUp() override {
        GuildTest::SetUp();
        joinSampleGuild();  // badge 3, approval (1), level 20
        listen(UiMan::MSG::LEGION_CHANGE_SETTING);
    }
    void open() {
        requireModule(LegionSettingPanel::kModulePath);
        LegionSettingPanel::open();
        ASSERT_TRUE(present(kSettings));
    }
    // The text of the page a selector shows.
    std::string shown(const char* holder) {
        const host::Widget view = widget(kSettings, std::string(holder) + "/choice_pv");
        const auto pages = view.getPages();
        const int at = view.getCurPageIndex();
        // An index outside the pages gives a readable text for the failure instead of an access
        // out of bounds.
        if (at < 0 || at >= static_cast<int>(pages.size())) return "(none)";
        return host_.touch().find(pages[static_cast<std::size_t>(at)], "choice_tx").getText();
    }
    int pages(const char* holder) { return static_cast<int>(widget(kSettings, std::string(holder) + "/choice_pv").getPages().size()); }
    // tap() returns an empty text when the touch worked, so a failed press shows its reason.
    void press(const char* button, int times = 1) {
        for (int i = 0; i < times; ++i) ASSERT_EQ(tap(kSettings, button), "") << button;
    }
    // The reply must be queued before the press. Its data is empty, so whatever the record holds
    // afterwards comes from the values sent, not from the server. The half second lets the reply
    // arrive and the screen close.
    Json confirm() {
        host_.server().reply("legion", "setting", {{"code", 0}, {"data", Json::object()}});
        press("ok_btn");
        host_.advance(0.5);
        return lastArgs("legion", "setting");
    }
};

TEST_F(LegionSettingPanelScreen, ItOpensOnTheGuildsSettingsAndSendsThemUnchanged) {
    open();
    EXPECT_EQ(widget(kSettings, "legion_logo_ico").getTexture(), "uires/ui_3rd/icon/legion/badge_3.png");
    EXPECT_EQ(shown("info_bg_ico"), "Joining needs approval");
    EXPECT_EQ(pages("info_bg_ico"), 3);
    // Both ends count: 100 - 25 + 1 = 76 pages.
    EXPECT_EQ(pages("lv_bg_ico"), 76) << "from the pack's open level 25 to 100";
    EXPECT_FALSE(widget(kSettings, "info_bg_ico/choice_pv").isTouchEnabled()) << "the pages cannot be swiped";
    EXPECT_EQ(shown("lv_bg_ico"), "25") << "a level below the open level shows the first page";
    // The guild's level 20 has no page, so confirming an untouched screen sends the 25 it shows,
    // and the record takes that too.
    EXPECT_EQ(confirm(), (Json{{"icon", 3}, {"type", 1}, {"level_limit", 25}}));
    EXPECT_EQ(LegionData::getData()["need"], 25);
    EXPECT_FALSE(present(kSettings));
    EXPECT_EQ(heard("legion_change_setting"), 1);
}

TEST_F(LegionSettingPanelScreen, TheArrowsStopAtEitherEnd) {
    LegionData::getData()["type"] = 2;
    LegionData::getData()["need"] = 99;
    open();
    EXPECT_EQ(shown("info_bg_ico"), "Closed to new members");
    press("right_1_btn");
    EXPECT_EQ(shown("info_bg_ico"), "Closed to new members");
    // One press more than needed: from rule 2 to 1 to 0, where the third press has no effect.
    press("left_1_btn", 3);
    EXPECT_EQ(shown("info_bg_ico"), "Anyone may join");
    EXPECT_EQ(shown("lv_bg_ico"), "99");
    press("right_2_btn", 3);
    EXPECT_EQ(shown("lv_bg_ico"), "100");
    // Only 75 presses lie between 100 and 25. The single press right then gives 26, so the five
    // surplus ones were not stored up.
    press("left_2_btn", 80);
    EXPECT_EQ(shown("lv_bg_ico"), "25");
    press("right_2_btn");
    EXPECT_EQ(confirm(), (Json{{"icon", 3}, {"type", 0}, {"level_limit", 26}}));
    EXPECT_EQ(LegionData::getData()["type"], 0);
}

TEST_F(LegionSettingPanelScreen, AnOddJoinRuleShowsTheFirstPageAndTheLevelsStartAt24WithoutTheGlobalSetting) {
    LegionData::getData()["type"] = "approval";
    LegionData::getData()["need"] = 0;
    // The table no longer holds the open level, so the pages run from 24 to 100, which makes 77,
    // and a need of 0 lands on the first.
    overlay("global.dat", "globals\nId\tKey\tValue\tNote\n1\tSomethingElse\t3\t\n");
    open();
    EXPECT_EQ(shown("info_bg_ico"), "Anyone may join");
    EXPECT_EQ(linesHolding("the join rule \"approval\" is none of 0, 1, 2"), 1);
    EXPECT_EQ(pages("lv_bg_ico"), 77);
    EXPECT_EQ(shown("lv_bg_ico"), "24");
    EXPECT_EQ(confirm()["level_limit"], 24);
}

TEST_F(LegionSettingPanelScreen, OnlyAGuildBadgeWithARowIsTakenAndClosingDropsIt) {
    open();
    struct Case {
        Json param;
        const char* logo;
    };
    // The cases build on each other. Badge 5 is taken; then a choice for another use and an id
    // without a row leave its picture standing; then 6 is taken, showing that both fields may be
    // text or number.
    const Case cases[] = {
        {{{"id", 5}, {"useType", "1"}}, "uires/ui_3rd/icon/legion/badge_4.png"},
        {{{"id", 4}, {"useType", "2"}}, "uires/ui_3rd/icon/legion/badge_4.png"},
        {{{"id", 99}, {"useType", "1"}}, "uires/ui_3rd/icon/legion/badge_4.png"},
        {{{"id", "6"}, {"useType", 1}}, "uires/ui_3rd/icon/legion/badge_5.png"},
    };
    for (const Case& c : cases) {
        UiMan::sendMessage(UiMan::MSG::ICON_SELECT, c.param);
        EXPECT_EQ(widget(kSettings, "legion_logo_ico").getTexture(), c.logo) << c.param.dump();
    }
    // Closing without the ok button sends nothing, so the record keeps badge 3 although 6 was on
    // show.
    press("close_btn");
    host_.advance(0.5);
    EXPECT_EQ(sent("legion", "setting"), 0u);
    EXPECT_EQ(LegionData::getData()["icon"], 3);

    // The picker, opened from the screen, hands its choice to the next confirmation.
    open();
    press("revise_btn");
    host_.advance(0.5);
    ASSERT_TRUE(present(testing::kPicker));
    ASSERT_EQ(tap(testing::kPicker, "select_sv/#9"), "");
    host_.advance(0.5);
    EXPECT_EQ(confirm()["icon"], 9);
    EXPECT_EQ(LegionData::getData()["icon"], 9);
}

TEST_F(LegionSettingPanelScreen, ARefusalKeepsTheScreenAndTheMyGuildScreenRedrawsOnlyItsBadge) {
    openMyGuild();
    open();
    host_.server().fail("legion", "setting", 3, "post 7 holds no management rights");
    press("right_1_btn");
    press("ok_btn");
    // Pressed while the first request is still unanswered, so it must not send a second one.
    press("ok_btn");
    EXPECT_EQ(sent("legion", "setting"), 1u) << "one at a time";
    host_.advance(0.5);
    EXPECT_TRUE(present(kSettings));
    EXPECT_EQ(LegionData::getData()["type"], 1);
    EXPECT_EQ(heard("legion_change_setting"), 0);
    // The rule moved to 2 before the refusal is still selected. The retry sends it together with
    // the new badge, which also shows that the refusal freed the button again.
    UiMan::sendMessage(UiMan::MSG::ICON_SELECT, {{"id", 5}, {"useType", 1}});
    EXPECT_EQ(confirm(), (Json{{"icon", 5}, {"type", 2}, {"level_limit", 25}}));
    EXPECT_EQ(widget(kMyGuild, "top_bg_img/legion_logo_ico").getTexture(), "uires/ui_3rd/icon/legion/badge_4.png");
}

}  // namespace guild_settings_screen_test
}  // namespace vestrano
