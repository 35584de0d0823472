/*
 * Opens the server list through the host entries and checks what its rows show, where they stand
 * and what a tap stores. SetUp feeds five server records to the host's user data, open() calls the
 * entry and advances the clock, and rows() reads the list's children in display order. A choice is
 * then followed into the key-value store, the global data and the player. White flag, last server
 * name and current server must be set before open(), since the entries are checked as they stand
 * after opening.
 */
#include "vestrano/features/login/server_list_screen.h"

#include <gtest/gtest.h>

#include "vestrano/runtime/basic.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace select_server_panel_test {

using host::Json;
constexpr const char* kList = SelectServerPanel::kScreenName;

// The address is derived from the id, so a stored "url4" proves that the record of server 4 was
// used. In the tests below status 0 is the state that disables an entry, and status 2 goes with
// the kNewImage icon.
Json server(int id, const std::string& name, int status) {
    return Json{{"serverID", id}, {"serverName", name}, {"serverUrl", "url" + std::to_string(id)}, {"status", status}};
}

class SelectServerPanelScreen : public testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The ids come in the order 3, 1, 5, 2, 4, so rows standing as A to E show that the panel
        // sorts by id and doesn't keep the order of the records.
        host_.userDataHost().setServerList(Json::array({server(3, "C", 1), server(1, "A", 0), server(5, "E", 1),
                                                        server(2, "B", 2), server(4, "D", 1)}));
    }
    void open() {
        host_.callEntry("loginMgr_showSelectServerPanel");
        host_.advance(0.1);
    }
    std::vector<host::Widget> rows() { return widget(kList, "qu_sv").getChildren(); }
};

TEST_F(SelectServerPanelScreen, EntriesStandInTwoColumnsByIdWithTheirState) {
    open();
    const std::vector<host::Widget> r = rows();
    ASSERT_EQ(r.size(), 5u);
    // Rows 63 px apart downwards from the first, which stands half a row below the content's top.
    const std::pair<double, double> at[] = {{122, 0}, {371, 0}, {122, -63}, {371, -63}, {122, -126}};
    const char* names[] = {"A", "B", "C", "D", "E"};
    // 31.5 is half of the 63 px row height. Positions count upwards, so the rows below the first
    // have negative offsets.
    const double top = widget(kList, "qu_sv").getInnerContainerSize().height - 31.5;
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].getPositionX(), at[i].first) << i;
        EXPECT_EQ(r[i].getPositionY(), top + at[i].second) << i;
        // Row 0 is left out because server A has status 0 and its name carries the "down" suffix,
        // which is checked after the loop.
        if (i != 0) {
            EXPECT_EQ(r[i].getChildByName("name_tx").getText(), names[i]);
        }
    }
    EXPECT_EQ(r[0].getChildByName("name_tx").getText(), "A" + getLocalString("E_STR_SERVER_DOWN"));
    EXPECT_FALSE(r[0].isEnabled());
    EXPECT_EQ(r[1].getChildByName("status_ico").getTexture(), SelectServerPanel::kNewImage);
    // No last server name has been stored in this test, so the entry for it stays hidden.
    EXPECT_FALSE(visible(kList, "last_select_item"));
}

// A list longer than the view grows its content and opens on its first rows; a short one keeps the
// view's height. Either way the first row lies inside what the view shows.
TEST_F(SelectServerPanelScreen, ListOpensOnItsFirstRowsWhateverItsLength) {
    // The lengths cover a single row, an odd count with a half-filled last row, and a list of 15
    // rows. (servers + 1) / 2 rounds up: 5 servers take 3 rows, or 189 px, and 30 take 945 px.
    for (const int servers : {1, 5, 30}) {
        Json list = Json::array();
        for (int id = 1; id <= servers; ++id) list.push_back(server(id, "S" + std::to_string(id), 1));
        host_.userDataHost().setServerList(list);
        open();
        host::Widget sv = widget(kList, "qu_sv");
        const double innerHeight = sv.getInnerContainerSize().height;
        EXPECT_EQ(innerHeight, std::max(sv.getSize().height, 63.0 * ((servers + 1) / 2))) << servers;
        // The container position is the offset of the content's bottom edge inside the view, so
        // adding the content height gives the top edge. It must meet the top of the view, or the
        // list would open scrolled away from its first rows.
        const double shownTop = innerHeight + sv.getInnerContainerPosition().y;
        EXPECT_DOUBLE_EQ(shownTop, sv.getSize().height) << servers;
        const double first = rows().front().getPositionY() + sv.getInnerContainerPosition().y;
        EXPECT_GT(first, 0) << servers;
        EXPECT_LT(first, sv.getSize().height) << servers;
        // For 30 servers the first row stands at 945 - 31.5 = 913.5 and the fifteenth 14 * 63 =
        // 882 lower, at 31.5.
        const double last = rows().back().getPositionY();
        EXPECT_GE(last, 27.5) << servers;  // the last row fits in the content, too
        // The panel is taken down before the next round, so that each length is checked on a newly
        // opened list.
        host_.callEntry("loginMgr_hideSelectServerPanel");
        host_.advance(0.1);
    }
}

TEST_F(SelectServerPanelScreen, WhiteListedAccountMayPickAServerInMaintenance) {
    // Same record as the disabled entry above: with the white flag set, server A loses its suffix
    // and its row takes the tap.
    host_.globalData().setWhiteFlag(1);
    open();
    EXPECT_EQ(rows()[0].getChildByName("name_tx").getText(), "A");
    EXPECT_EQ(host_.touch().tap(rows()[0]), "");
    EXPECT_EQ(host_.globalData().serverId(), 1);
}

TEST_F(SelectServerPanelScreen, ChoiceStoresTheIdAndTheBackgroundOnlyCloses) {
    open();
    // An empty text from tap() stands for a tap that went through, so these comparisons check the
    // tap itself as well as its effect.
    EXPECT_EQ(tap(kList, "select_bg_img"), "");
    host_.advance(0.1);
    EXPECT_FALSE(present(kList));
    EXPECT_FALSE(host::kv().hasKey("serverID"));

    open();
    // Row 3 is the fourth by id, server D with id 4. The id, address and name checked below come
    // from that one record.
    EXPECT_EQ(host_.touch().tap(rows()[3]), "");
    host_.advance(0.1);
    EXPECT_FALSE(present(kList));
    EXPECT_EQ(host::kv().getIntegerForKey("serverID"), 4);
    EXPECT_EQ(host_.globalData().gatewayUrl(), "url4");
    EXPECT_EQ(host_.player().getServerName(), "D");
    // Picking a server leaves the last server name unwritten.
    EXPECT_FALSE(host::kv().hasKey("lastServerName"));
}

TEST_F(SelectServerPanelScreen, LastServerEntryTakesTheCurrentServerState) {
    struct Case {
        const char* last;
        std::int64_t currentStatus;
        int white;
        bool enabled;
    };
    // The entry's state follows the player's current server and not the list's record, and here
    // the white flag does not open a server with status 0. "Gone" is enabled by its status 1
    // although the list has no such name.
    for (const Case& c : {Case{"C", 1, 0, true}, Case{"A", 0, 1, false}, Case{"Gone", 1, 0, true}}) {
        SCOPED_TRACE(c.last);
        host::kv().setStringForKey("lastServerName", c.last);
        host_.player().setServer(c.last, c.currentStatus);
        host_.globalData().setWhiteFlag(c.white);
        open();
        ASSERT_TRUE(visible(kList, "last_select_item"));
        EXPECT_EQ(widget(kList, "last_select_item").isEnabled(), c.enabled);
        if (c.enabled) {
            EXPECT_EQ(tap(kList, "last_select_item"), "");
            host_.advance(0.1);
        }
        host_.callEntry("loginMgr_hideSelectServerPanel");
        host_.advance(0.1);
    }
    // The 3 was stored by the first round, when "C" was tapped. "A" is never tapped, and the later
    // rounds leave the value as it was.
    EXPECT_EQ(host::kv().getIntegerForKey("serverID"), 3);  // "Gone" matched no record
    EXPECT_EQ(linesHolding("failed to get lastServerData"), 1);
}

}  // namespace
}  // namespace vestrano
