/*
 * Opens the guild log on a scripted reply and reads back the rows of its list. Day headers and
 * entries share one list and one numbering from 1, so a row's position depends on how many days
 * stand above it. The reply has to be set before the screen is opened, and the list is read after
 * the clock has advanced.
 */
#include "vestrano/features/guild/guild_log_screen.h"

#include <gtest/gtest.h>

#include "host/typed_widget.h"
#include "vestrano/features/guild/guild_fixture.h"

namespace vestrano {
namespace guild_log_screen_test {

constexpr const char* kLog = "legion-log-panel-in-vst";

class LegionLogPanelScreen : public testing::GuildTest {
protected:
    void open(const Json& reply) {
        host_.server().reply("legion", "get_log", reply);
        requireModule(LegionLogPanel::kModulePath);
        LegionLogPanel::open();
        host_.advance(0.5);
        ASSERT_TRUE(present(kLog));
    }
    static Json log(const Json& entries) { return {{"code", 0}, {"data", {{"log", entries}}}}; }
    std::string line(int n, const char* label) { return text(kLog, "info_sv/#" + std::to_string(n) + "/" + label); }
    int lines() { return static_cast<int>(widget(kLog, "info_sv").getItems().size()); }
};

TEST_F(LegionLogPanelScreen, DaysHeadTheirEntriesNewestFirst) {
    // The first two times are one second apart across midnight, 23:59:59 on the 4th and 00:00:00
    // on the 5th, so they need separate headers. They are given oldest first to show that the
    // screen reverses them.
    open(log(Json::array({{{"time", 1767571199}, {"content", "Moss made Ash an Elder."}},
                          {{"time", 1767571200}, {"content", "The guild reached level 3."}},
                          {{"time", 1767661200}, {"content", "Hazel joined the guild."}}})));
    EXPECT_EQ(lastArgs("legion", "get_log"), Json::object());
    // Three entries on three days make three headers and three entry rows.
    ASSERT_EQ(lines(), 6);
    EXPECT_EQ(line(1, "date_tx"), "2026/01/06");
    EXPECT_EQ(line(2, "time_tx"), "01:00:00");
    EXPECT_EQ(line(2, "content_tx"), "Hazel joined the guild.");
    EXPECT_EQ(line(3, "date_tx"), "2026/01/05");
    EXPECT_EQ(line(4, "time_tx"), "00:00:00");
    EXPECT_EQ(line(5, "date_tx"), "2026/01/04");
    EXPECT_EQ(line(6, "content_tx"), "Moss made Ash an Elder.");
    // A header stands 36 high, an entry 30.
    EXPECT_EQ(widget(kLog, "info_sv/#1").getSize().height, 36);
    EXPECT_EQ(widget(kLog, "info_sv/#2").getSize().height, 30);
}

TEST_F(LegionLogPanelScreen, AnEmptyOrRefusedLogShowsNothing) {
    // An empty list, a refusal and a log that is no list all leave the screen open with no rows.
    for (const Json& reply : {log(Json::array()), Json{{"code", 2}, {"desc", "not a member"}}, log("none")}) {
        open(reply);
        EXPECT_EQ(lines(), 0) << reply;
        ASSERT_EQ(tap(kLog, "close_btn"), "");
        host_.advance(0.5);
        EXPECT_FALSE(present(kLog));
    }
}

TEST_F(LegionLogPanelScreen, EveryEntryOfALongLogCanBeScrolledTo) {
    Json entries = Json::array();
    // One entry an hour from 2026-01-01 00:00 UTC: 300 / 24 is 12.5, so the entries touch 13 days.
    for (int i = 0; i < 300; ++i) entries.push_back({{"time", 1767225600 + i * 3600}, {"content", "Entry " + std::to_string(i)}});
    open(log(entries));
    EXPECT_EQ(lines(), 300 + 13) << "300 entries over 13 days";
    auto view = host::ui::as<host::ui::ListView>(widget(kLog, "info_sv"));
    view.jumpToBottom();
    host_.advance(0.5);
    // Row 313 is the last of 300 entries and 13 headers, and holds the oldest entry.
    EXPECT_EQ(line(313, "content_tx"), "Entry 0");
    // The entries alone take 9000, and the headers must push the height beyond that.
    EXPECT_GT(view.getInnerContainerSize().height, 300 * 30) << "the list holds every line";
}

}  // namespace guild_log_screen_test
}  // namespace vestrano
