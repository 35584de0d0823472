/*
 * Checks how battle news held as JSON turns into worded lines and how those lines turn into cards
 * on the news panel. Some tests hand Json straight to NewsPanel::parse; the others put encoded
 * text in the host, open the panel with a tab tag, then tap or scroll and read the cards back. The
 * host's news is shared state that the panel consults again on later loads, so tests change it
 * between steps to see what a reload does. The host's clock is advanced after opening, tapping a
 * tab or scrolling, before the cards are read.
 */
#include "vestrano/features/chat/battle_news_screen.h"

#include <gtest/gtest.h>

#include "host/typed_widget.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/json.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace news_test {

using host::Json;
constexpr const char* kName = NewsPanel::kScreenName;
constexpr const char* kPanel = "message_bg_img/message_img/message_pl/";

// The replay id defaults to ten times the time, so a time of 9880 gives 98800 and a mix-up of the
// two fields shows in a comparison.
Json record(const char* type, std::int64_t time, const char* name, Json extra = Json::object()) {
    Json r = {{"type", type}, {"time", time}, {"name", name}, {"replay", time * 10}};
    // Copied last, so a field in extra replaces the default of the same name; the collapsing test
    // sets its own replay ids this way.
    for (auto it = extra.begin(); it != extra.end(); ++it) r[it.key()] = it.value();
    return r;
}

// A count other than one comes back as text such as "(0 lines)", so a failed comparison tells a
// dropped record from one with empty wording, and lines[0] is not read from an empty result.
std::string lineOf(const Json& r) {
    auto lines = NewsPanel::parse(Json{{"newsforvst", Json::array({r})}});
    return lines.size() == 1 ? lines[0].info : "(" + std::to_string(lines.size()) + " lines)";
}

class NewsPanelScreen : public testing::ScreenTest {
protected:
    // The host keeps news as text, so the panel has to decode it again; a test that needs
    // malformed text calls the host's setNews directly.
    void setNews(const Json& news) { host_.news().setNews(json::encode(news)); }
    void open(int tag) {
        genNewsPanel(tag);
        host_.advance(0.5);
    }
    host::ui::ListView list() { return host::ui::as<host::ui::ListView>(widget(kName, std::string(kPanel) + "news_sv")); }
    std::vector<std::string> cards() {
        std::vector<std::string> out;
        for (const host::Widget& card : list().getItems()) out.push_back(card.getChildByName("news_info_tx").getText());
        return out;
    }
    // Reaching the bottom is what makes the panel load its next batch, and the clock step lets
    // that happen before the cards are counted.
    void scrollToBottom() {
        list().scrollToBottom(0);
        host_.advance(0.5);
    }
    host::Widget tab(const char* button) { return widget(kName, std::string(kPanel) + "left_bg_img/" + button); }
    // Joins the names of the tab buttons that are both disabled and not bright. One marked tab
    // gives its plain name, none gives "", and two by mistake would give a joined name that
    // matches no expectation.
    std::string marked() {
        std::string out;
        for (const char* b : {"all_btn", "goldmine_btn", "arena_btn", "plunder_btn", "legion_battle_btn"})
            if (!tab(b).isEnabled() && !tab(b).isBright()) out += b;
        return out;
    }
};

// Amounts appear without their sign: defgold -30 reads "kept 30 gold". The flag alone doesn't
// settle who attacked: a failed mine record with flag 0 is a defence for full 0 or 1, but for full
// 2 it is worded as the player's own attempt. Rank 0 reads as unchanged, and an unknown type still
// yields a line, with empty text.
TEST_F(NewsPanelScreen, EachKindTellsItsOutcome) {
    struct Case {
        Json record;
        std::string line;
    };
    // The rank-up wording comes from the string table and sits between the name and the number
    // with no space added, so the expected line is put together the same way.
    const std::string taken = getLocalString("E_STR_YOU_WIN_RANK_UP");
    const Case cases[] = {
        {record("mine", 1, "Ann", {{"succ", 0}, {"flag", 0}, {"full", 0}, {"defgold", -30}}),
         "Ann attacked your gold mine and failed; you kept 30 gold"},
        {record("mine", 1, "Ann", {{"succ", 0}, {"flag", 0}, {"full", 1}, {"defgold", 30}}),
         "Ann attacked your full gold mine and failed"},
        {record("mine", 1, "Ann", {{"succ", 0}, {"flag", 1}, {"atkgold", -12}}),
         "You tried to plunder Ann and failed, losing 12 gold"},
        {record("mine", 1, "Ann", {{"succ", 0}, {"flag", 0}, {"full", 2}, {"atkgold", 12}}),
         "You tried to plunder Ann and failed, losing 12 gold"},
        {record("mine", 1, "Ann", {{"succ", 1}, {"flag", 0}, {"defgold", -250}}),
         "Ann plundered your gold mine and took 250 gold"},
        {record("mine", 1, "Ann", {{"succ", 1}, {"flag", 1}, {"atkgold", 80}}), "You plundered Ann and took 80 gold"},
        {record("rank", 1, "Bo", {{"succ", 0}, {"flag", 0}, {"rank", 0}}),
         "Bo challenged you in the arena: you won, your rank is unchanged"},
        {record("rank", 1, "Bo", {{"succ", 1}, {"flag", 1}, {"rank", 12}}), "You challenged Bo" + taken + "12"},
        {record("rank", 1, "Bo", {{"succ", 1}, {"flag", 0}, {"rank", 0}}),
         "Bo challenged you in the arena: you lost, your rank is unchanged"},
        {record("rank", 1, "Bo", {{"succ", 0}, {"flag", 1}, {"rank", 4}}), "You challenged Boyou lost and fell 4 places"},
        {record("fragment", 1, "Cy", {{"fid", 38}}),
         formatText(getLocalString("E_STR_GRAB_FRAGMENT"), {FormatArg("Cy"), FormatArg(PlayerCoreData::getMaterialName(38))})},
        {record("chest", 1, "Cy"), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(lineOf(c.record), c.line) << c.record.dump();
}

// Guild records are arrays read by position: time, name, outcome, move cost, sent home. Outcome 1
// is a broken defence and 0 a held one; 2 has no wording, yet its line stays in the result. Here
// the records sit in an object under keys, while the next test passes them as a list, and both
// forms are read.
TEST_F(NewsPanelScreen, GuildBattlesAreWordedByDefeatAndSendingHome) {
    const Json news = {{"legionbattlenews",
                        {{"a", Json::array({"300", "Dax", 1, 7, 0})},
                         {"b", Json::array({200, "Dax", 1, 7, 1})},
                         {"c", Json::array({100, "Dax", 0, 7, 0})},
                         {"d", Json::array({50, "Dax", 0, 7, 1})},
                         {"e", Json::array({10, "Dax", 2, 7, 0})}}}};
    const auto lines = NewsPanel::parse(news);
    ASSERT_EQ(lines.size(), 5U);
    EXPECT_EQ(lines[0].dwTime, 300);  // a time given as text
    EXPECT_EQ(lines[0].info, "Dax broke your guild defence (move cost 7)");
    EXPECT_EQ(lines[1].info, "Dax broke your guild defence and sent you home (move cost 7)");
    EXPECT_EQ(lines[2].info, "Your guild defence held against Dax (move cost 7)");
    EXPECT_EQ(lines[3].info, "Your guild defence held against Dax and sent them home (move cost 7)");
    EXPECT_EQ(lines[4].info, "");
    for (const NewsLine& l : lines) {
        EXPECT_EQ(l.strType, "legionbattle");
        EXPECT_FALSE(l.isReplay);
    }
}

TEST_F(NewsPanelScreen, AdjacentRepeatsCollapseToTheLastAndAllIsNewestFirst) {
    // With time 90 this record would head the list, so its absence from the four lines shows that
    // a record without a name is dropped.
    Json nameless = record("rank", 90, "x");
    nameless.erase("name");
    const Json news = {{"newsforvst", Json::array({record("rank", 50, "Eve", {{"replay", 1}}),
                                                     record("rank", 50, "Eve", {{"replay", 2}}),
                                                     record("rank", 50, "Eve", {{"replay", 3}}),
                                                     record("mine", 60, "Fay"), record("rank", 50, "Eve", {{"replay", 4}}),
                                                     nameless})},
                       {"legionbattlenews", Json::array({Json::array({55, "Gus", 1, 2, 0})})}};
    // Repeats collapse in the order given, before sorting: replays 1, 2 and 3 shrink to 3, while 4
    // stays because Fay stood between them. Sorting first would bring the two remaining Eve
    // records together and merge them. At equal times the given order holds, so 3 comes before 4.
    const auto lines = NewsPanel::parse(news);
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[0].strType, "mine");
    EXPECT_EQ(lines[1].strType, "legionbattle");
    EXPECT_EQ(lines[2].dwReplay, 3);  // the last of the run of three
    EXPECT_EQ(lines[3].dwReplay, 4);  // equal but not adjacent: listed again
    EXPECT_TRUE(lines[2].isReplay);
}

// Ten records make two loads of five. The mine records have times 101 to 107 and the rank ones 1
// to 3, so M7 comes first and R1 last.
TEST_F(NewsPanelScreen, CardsComeFiveAtATimeAndTabsFilter) {
    Json records = Json::array();
    for (int i = 1; i <= 7; ++i) records.push_back(record("mine", 100 + i, ("M" + std::to_string(i)).c_str(), {{"succ", 1}, {"flag", 1}}));
    for (int i = 1; i <= 3; ++i) records.push_back(record("rank", i, ("R" + std::to_string(i)).c_str()));
    setNews({{"newsforvst", records}});
    open(0);
    EXPECT_EQ(marked(), "all_btn");
    ASSERT_EQ(cards().size(), 5U);
    EXPECT_EQ(cards()[0], "You plundered M7 and took 0 gold");
    scrollToBottom();
    EXPECT_EQ(cards().size(), 10U);

    ASSERT_EQ(tap(kName, std::string(kPanel) + "left_bg_img/arena_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(marked(), "arena_btn");
    ASSERT_EQ(cards().size(), 3U);
    EXPECT_EQ(cards()[2].substr(0, 2), "R1");
    // The arena tab has three records, fewer than one load, so another scroll must add nothing.
    scrollToBottom();
    EXPECT_EQ(cards().size(), 3U);
}

TEST_F(NewsPanelScreen, CardShowsTimeAndReplaysItsFight) {
    // A fixed server time makes the age on the card predictable: the fight lies 120 before it.
    host_.userDataHost().setServerTime(10000);
    setNews({{"newsforvst", Json::array({record("rank", 10000 - 120, "Hal")})},
             {"legionbattlenews", Json::array({Json::array({9000, "Ivo", 1, 2, 0})})}});
    open(0);
    const auto items = list().getItems();
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[0].getChildByName("time_tx").getText(), GameController::timeFormat(10000, 10000 - 120));
    EXPECT_FALSE(items[0].getChildByName("rob_btn").isVisible());
    EXPECT_TRUE(items[0].getChildByName("replay_btn").isVisible());
    EXPECT_FALSE(items[1].getChildByName("replay_btn").isVisible());
    ASSERT_EQ(host_.touch().tap(items[0].getChildByName("replay_btn")), "");
    // Calling back() on an empty list is undefined, so the test stops here if the tap started
    // nothing.
    ASSERT_FALSE(host_.battle().calls().empty());
    EXPECT_EQ(host_.battle().calls().back().op, "doReplay");
    EXPECT_EQ(host_.battle().calls().back().args, (Json::array({"rank", (10000 - 120) * 10})));
}

// A tab tapped while the news is missing or unreadable moves the mark but leaves the list
// uncleared.
TEST_F(NewsPanelScreen, WithoutNewsTheListStaysAsItWasAndTabsStillMark) {
    open(1);
    EXPECT_TRUE(cards().empty());
    EXPECT_EQ(marked(), "goldmine_btn");

    setNews({{"newsforvst", Json::array({record("mine", 5, "Jo")})}});
    tap(kName, std::string(kPanel) + "left_bg_img/all_btn");
    host_.advance(0.5);
    // This mine card is the marker for the steps below: it belongs on neither the arena nor the
    // plunder tab, so finding it there shows the list was left untouched.
    ASSERT_EQ(cards().size(), 1U);
    host_.news().clearNews();
    tap(kName, std::string(kPanel) + "left_bg_img/arena_btn");
    host_.advance(0.5);
    EXPECT_EQ(marked(), "arena_btn");
    EXPECT_EQ(cards().size(), 1U);
    host_.news().setNews("{not json");
    tap(kName, std::string(kPanel) + "left_bg_img/plunder_btn");
    host_.advance(0.5);
    EXPECT_EQ(cards().size(), 1U);
}

// Tag 9 belongs to no tab, so no filter applies and no button is marked.
TEST_F(NewsPanelScreen, ATagOutsideTheTabsListsEveryKindAndMarksNone) {
    setNews({{"newsforvst", Json::array({record("mine", 5, "Jo"), record("rank", 4, "Ko"), record("fragment", 3, "Lu")})}});
    open(9);
    EXPECT_EQ(cards().size(), 3U);
    EXPECT_EQ(marked(), "");
}

TEST_F(NewsPanelScreen, AReloadReusesTheCardsItTookOff) {
    setNews({{"newsforvst", Json::array({record("mine", 5, "Jo"), record("rank", 4, "Ko")})}});
    open(0);
    // These handles outlive the reload and are compared with the new card by identity; which of
    // the two old cards is reused is left open.
    const auto before = list().getItems();
    tap(kName, std::string(kPanel) + "left_bg_img/goldmine_btn");
    host_.advance(0.5);
    const auto after = list().getItems();
    ASSERT_EQ(after.size(), 1U);
    EXPECT_TRUE(after[0] == before[0] || after[0] == before[1]);
}

TEST_F(NewsPanelScreen, EachCardReadsTheNewsAsTheHostHoldsItThen) {
    Json six = Json::array();
    for (int t = 6; t >= 1; --t) six.push_back(record("mine", t, ("N" + std::to_string(t)).c_str()));
    setNews({{"newsforvst", six}});
    open(0);
    ASSERT_EQ(cards().size(), 5U);
    // The host now holds three records: the next load counts in that list and finds nothing past 5.
    setNews({{"newsforvst", Json::array({six[3], six[4], six[5]})}});
    scrollToBottom();
    EXPECT_EQ(cards().size(), 5U);
    // The empty load didn't end loading or move the position: with six records back, the next
    // scroll continues after the fifth and adds N1.
    setNews({{"newsforvst", six}});
    scrollToBottom();
    ASSERT_EQ(cards().size(), 6U);
    EXPECT_EQ(cards()[5].substr(0, 2), "N1");
}

}  // namespace
}  // namespace vestrano
