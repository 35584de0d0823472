/*
 * Covers editing the guild bulletin: typed text is filtered and previewed in the label, then sent
 * with mod_notice. On success the shared LegionData takes the new notice, the editor closes and
 * legion_change_bulletin lets the my-guild screen redraw. A failed send keeps the editor open and
 * the old notice in place.
 */
#include "vestrano/features/guild/bulletin_editor.h"

#include <gtest/gtest.h>

#include "vestrano/features/guild/guild_fixture.h"

namespace vestrano {
namespace bulletin_editor_test {

using testing::kMyGuild;

constexpr const char* kEditor = "modify-bulletin-panel-in-vst";

class ModifyBulletinPanelScreen : public testing::GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        joinSampleGuild();
        listen(UiMan::MSG::LEGION_CHANGE_BULLETIN);
    }
    void open() {
        requireModule(ModifyBulletinPanel::kModulePath);
        ModifyBulletinPanel::open();
        // No clock step comes before this check: the editor must be there as soon as open returns.
        ASSERT_TRUE(present(kEditor));
    }
    // The edit box is looked up anew on each call, so no handle is kept from an earlier editor.
    host::EditBox box() { return host::EditBox(widget(kEditor, "editbox_img")); }
    void type(const std::string& text) { ASSERT_EQ(host_.uiSvr().type(box(), text), ""); }
    void send() { ASSERT_EQ(tap(kEditor, "ok_btn"), ""); }
};

TEST_F(ModifyBulletinPanelScreen, ItShowsTheBulletinPreviewsTheFilteredTextAndSendsIt) {
    openMyGuild();
    open();
    EXPECT_EQ(text(kEditor, "notice_label"), "Fight at nine");
    EXPECT_EQ(widget(kEditor, "notice_label").getTextAreaSize().width, 360);
    EXPECT_EQ(widget(kEditor, "notice_label").getTextAreaSize().height, 72);
    // The current bulletin appears in the label alone; the box starts empty.
    EXPECT_EQ(box().getText(), "");
    type("no scam here");
    // One filtered word replaces the entire text, not just the word itself.
    EXPECT_EQ(box().getText(), "***");
    EXPECT_EQ(text(kEditor, "notice_label"), "***");
    type("");
    EXPECT_EQ(text(kEditor, "notice_label"), "***") << "an empty box previews nothing";
    // Quotes and angle brackets must pass through preview, request and storage unchanged, neither
    // escaped nor read as markup.
    type("Meet at \"nine\" <b>sharp</b>");
    EXPECT_EQ(text(kEditor, "notice_label"), "Meet at \"nine\" <b>sharp</b>");
    host_.server().reply("legion", "mod_notice", {{"code", 0}, {"data", Json::object()}});
    send();
    EXPECT_EQ(lastArgs("legion", "mod_notice"), (Json{{"notice", "Meet at \"nine\" <b>sharp</b>"}}));
    host_.advance(0.5);
    EXPECT_EQ(LegionData::getData()["notice"], "Meet at \"nine\" <b>sharp</b>");
    EXPECT_FALSE(present(kEditor));
    EXPECT_EQ(heard("legion_change_bulletin"), 1);
    EXPECT_EQ(text(kMyGuild, "bulletin_bg_img/bulletin_tx"), "Meet at \"nine\" <b>sharp</b>") << "shown as written";
    EXPECT_EQ(sent("legion", "get"), 0u) << "without a new fetch";
}

TEST_F(ModifyBulletinPanelScreen, AnEmptyBoxClearsTheBulletin) {
    open();
    host_.server().reply("legion", "mod_notice", {{"code", 0}, {"data", Json::object()}});
    // Nothing has been typed, so the empty box is what gets sent, even though the label still
    // shows the old bulletin.
    send();
    EXPECT_EQ(lastArgs("legion", "mod_notice"), (Json{{"notice", ""}}));
    host_.advance(0.5);
    EXPECT_EQ(LegionData::getData()["notice"], "");
}

TEST_F(ModifyBulletinPanelScreen, TheLimitIsCheckedBeforeSendingAndTheServersRefusalsHaveTheirPrompts) {
    open();
    // At 61 characters the text is one over the limit and is stopped locally, so the request count
    // stays at 0.
    type(std::string(61, 'a'));
    send();
    EXPECT_EQ(lastPrompt(), "A bulletin has at most 60 characters.");
    EXPECT_TRUE(lastPromptRed());
    EXPECT_EQ(sent("legion", "mod_notice"), 0u);

    struct Case {
        int code;
        const char* prompt;  // null: none
    };
    // Code 101 shares its prompt with the local length check, 102 has its own, and 7 stands for a
    // code that shows none.
    const Case cases[] = {{101, "A bulletin has at most 60 characters."}, {102, "That bulletin cannot be used."}, {7, nullptr}};
    // Typed once for the three rounds: a refusal leaves the editor open, so the next send can
    // reuse the text.
    type(std::string(60, 'a'));  // the limit itself passes
    for (const Case& c : cases) {
        host_.server().fail("legion", "mod_notice", c.code, "refused");
        // Counted before sending, so that the round without a prompt can prove that none was
        // added.
        const std::size_t prompts = host_.prompts().batches().size();
        send();
        host_.advance(0.5);
        if (c.prompt) {
            EXPECT_EQ(lastPrompt(), c.prompt) << c.code;
            EXPECT_TRUE(lastPromptRed());
        } else {
            EXPECT_EQ(host_.prompts().batches().size(), prompts);
        }
        EXPECT_TRUE(present(kEditor)) << c.code;
        EXPECT_EQ(LegionData::getData()["notice"], "Fight at nine");
    }
    EXPECT_EQ(sent("legion", "mod_notice"), 3u);
    EXPECT_EQ(heard("legion_change_bulletin"), 0);
}

}  // namespace bulletin_editor_test
}  // namespace vestrano
