/*
 * Covers the item information screen for materials and gems: which buttons an item gets, and what
 * using or composing it sends, applies and reports. Pure choice functions are checked as tables,
 * then the open screen is driven by taps with scripted replies. An accepted reply updates the
 * player's counts and sends messages, and the screen refreshes from those messages or closes when
 * its item runs out. Checks that fail on the client stop the request, so those tests look at the
 * list of sent requests as well as the prompt.
 */
#include "vestrano/features/bag/item_info_screen.h"

#include <gtest/gtest.h>

#include <set>

#include "bag_screens_fixture.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/gem.h"
#include "vestrano/features/bag/gem_decompose_screen.h"
#include "vestrano/features/bag/gem_upgrade_screen.h"

namespace vestrano {
namespace item_info_panel_test {

using A = MaterialAction;
constexpr const char* kInfo = ItemInfoPanel::kScreenName;

class ItemInfoPanelScreen : public testing::BagScreensTest {
protected:
    // Asserts that the screen appeared, so a test expecting no screen has to call openItemInfo
    // itself.
    void open(std::int64_t id, const char* type = "material") {
        openItemInfo(id, type);
        host_.advance(0.1);
        ASSERT_TRUE(present(kInfo));
    }
    // Which of use, compose, sale, close, upgrade and decompose show.
    std::string buttons() {
        // Builds one digit per button in the listed order: "001000" means Sale alone, and "000011"
        // means Upgrade and Decompose.
        std::string out;
        for (const char* b : {"use_textbutton", "compose_textbutton", "sale_textbutton", "close_textbutton",
                              "upgrade_textbutton", "decompose_textbutton"})
            out += visible(kInfo, std::string("item_info_img/") + b) ? "1" : "0";
        return out;
    }
    // Writes into the row object it is given. The gem test relies on the screen reading that same
    // row, so a changed cell takes effect at the next fill.
    static void setCell(const RowPtr& row, const char* column, const std::string& value) { row->set(column, value); }
};

TEST_F(ItemInfoPanelScreen, TheButtonsFollowTheUseTypeAndTheSaleFlag) {
    struct Case {
        const char *useable, *useType, *sellable;
        A shown;
    };
    // The use type counts when useable is exactly "1"; "0", "2" and a blank all fall through to
    // the sale flag. A usable item whose type has no action here, such as "key", gets Close even
    // when it is sellable.
    const Case cases[] = {
        {"1", "xp", "0", A::Use},        {"1", "box", "1", A::Use},       {"1", "honor", "0", A::Use},
        {"1", "soul", "0", A::Use},      {"1", "slot", "0", A::Use},      {"1", "batchuse", "1", A::Use},
        {"1", "pill", "1", A::Compose},  {"1", "merge", "0", A::Compose}, {"1", "godequip", "0", A::Compose},
        {"1", "key", "1", A::Close},     {"1", "", "0", A::Close},        {"0", "xp", "1", A::Sale},
        {"", "box", "1", A::Sale},       {"0", "", "0", A::Close},        {"2", "xp", "1", A::Sale},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemInfoPanel::materialAction(c.useable, c.useType, c.sellable), c.shown) << c.useable << c.useType << c.sellable;
    // The arguments are the row's UpdateGem and ResolveGem cells. A "0" rules that action out, but
    // two zeros still give Decompose, so a gem is never left without a button.
    EXPECT_EQ(ItemInfoPanel::gemActions("0", "0"), GemActions::Decompose);
    EXPECT_EQ(ItemInfoPanel::gemActions("0", "5"), GemActions::Decompose);
    EXPECT_EQ(ItemInfoPanel::gemActions("2", "0"), GemActions::Upgrade);
    EXPECT_EQ(ItemInfoPanel::gemActions("", ""), GemActions::Both) << "a blank is not 0";
    EXPECT_EQ(ItemInfoPanel::gemActions("2", "5"), GemActions::Both);
}

TEST_F(ItemInfoPanelScreen, AMaterialShowsItsOneButtonAndItsPriceWhenSellable) {
    open(38);  // not usable, sellable for 20
    EXPECT_EQ(buttons(), "001000");
    EXPECT_EQ(text(kInfo, "item_info_img/price_label"), "20");
    EXPECT_TRUE(visible(kInfo, "item_info_img/price_label"));
    EXPECT_FALSE(visible(kInfo, "item_info_img/cannot_sale_label"));
    EXPECT_EQ(text(kInfo, "item_info_img/item_num_label"), "Owned: 3");
    // The first screen is closed before the second item opens, so the checks below read the
    // chest's own screen.
    ASSERT_EQ(tapOk(kInfo, "item_info_img/close_button"), "");
    open(84);  // a batch-use chest, sellable: Use with its price, no Sale
    EXPECT_EQ(buttons(), "100000");
    EXPECT_TRUE(visible(kInfo, "item_info_img/price_label"));
    // Here the tap must be refused, because a sellable item that can be used does not show Sale.
    EXPECT_NE(tapOk(kInfo, "item_info_img/sale_textbutton"), "") << "no Sale beside a use";
}

TEST_F(ItemInfoPanelScreen, AGemOffersUpgradeAndDecomposeByItsRowThroughTheGemScreens) {
    // The cells are set before opening, because the buttons are chosen when the screen fills.
    const RowPtr row = Gem::getGemDataByGid(1);
    setCell(row, "UpdateGem", "0");
    setCell(row, "ResolveGem", "0");
    open(1, "gem");
    EXPECT_EQ(buttons(), "000001");
    EXPECT_TRUE(visible(kInfo, "item_info_img/cannot_sale_label"));
    EXPECT_FALSE(visible(kInfo, "item_info_img/price_label"));
    const double centre = widget(kInfo, "item_info_img/decompose_textbutton").getPosition().x;
    EXPECT_DOUBLE_EQ(centre, 260) << "alone, centred";
    ASSERT_EQ(tapOk(kInfo, "item_info_img/decompose_textbutton"), "");
    EXPECT_TRUE(present(GemDecomposeScreen::kScreenName));
    // Closing the decompose screen leaves the information screen open beneath it, and the next
    // checks read that one.
    GemDecomposeScreen::close();
    host_.advance(0.5);
    setCell(row, "UpdateGem", "3");
    setCell(row, "ResolveGem", "");
    // Sent by hand, since editing the row announces nothing. The open screen hears the message for
    // its own gem and chooses its buttons again.
    UiMan::sendMessage(UiMan::MSG::UPDATE_ONE_ITEM, Json{{"id", 1}, {"type", "gem"}});
    EXPECT_EQ(buttons(), "000011");
    // With both shown, neither keeps the centre position; Upgrade goes on the left.
    EXPECT_LT(widget(kInfo, "item_info_img/upgrade_textbutton").getPosition().x,
              widget(kInfo, "item_info_img/decompose_textbutton").getPosition().x);
    ASSERT_EQ(tapOk(kInfo, "item_info_img/upgrade_textbutton"), "");
    EXPECT_TRUE(present(GemUpgradeScreen::kScreenName));
}

TEST_F(ItemInfoPanelScreen, ComposingChecksTheCountAndSendsTheTablesNumber) {
    open(88);  // pill shards: MergeNum 5, 12 held
    // Composing costs 5 of the 12 shards, leaving 7. The new count comes from the awards in the
    // reply.
    answer("inventory", "use", R"({"code": 0, "data": {"awards": [["material", 88, -5], ["material", 6, 1]]}})");
    ASSERT_EQ(tapOk(kInfo, "item_info_img/compose_textbutton"), "");
    ASSERT_EQ(sent("inventory", "use").size(), 1u);
    EXPECT_EQ(sent("inventory", "use")[0], (Json{{"id", 88}, {"num", 1}, {"rid", 0}})) << "a pill sends one";
    host_.advance(0.5);
    EXPECT_EQ(held(88), 7);
    EXPECT_EQ(text(kInfo, "item_info_img/item_num_label"), "Owned: 7") << "refilled from its own message";
    EXPECT_EQ(lastPrompt(), "You gained 1 Strengthening Pill");

    // One short of the 5 needed: the tap prompts, and the number of sent requests stays at 1.
    setHeld(88, 4);
    ASSERT_EQ(tapOk(kInfo, "item_info_img/compose_textbutton"), "");
    EXPECT_EQ(sent("inventory", "use").size(), 1u);
    EXPECT_EQ(lastPrompt(), "Not enough material.");
    ASSERT_EQ(tapOk(kInfo, "item_info_img/close_button"), "");

    open(1001);  // hero pieces: merge, MergeNum 10, 12 held
    answer("inventory", "use", R"({"code": 0, "data": {"awards": [["material", 1001, -10], ["card", 1, 1]]}})");
    ASSERT_EQ(tap(kInfo, "item_info_img/compose_textbutton"), "");
    // The clock has not moved since the first tap, so its request is still unanswered and this one
    // must be dropped.
    ASSERT_EQ(tap(kInfo, "item_info_img/compose_textbutton"), "") << "one use in flight";
    // One request for the pill and one for the merge; a third would mean the second tap got
    // through.
    ASSERT_EQ(sent("inventory", "use").size(), 2u);
    // A merge sends the table's MergeNum as text, where the pill above sends the number 1.
    EXPECT_EQ(sent("inventory", "use")[1]["num"], Json("10")) << "the table's text goes out as it stands";
    host_.advance(0.5);
    EXPECT_EQ(held(1001), 2);
}

TEST_F(ItemInfoPanelScreen, AUseAppliesItsAwardsReportsEachAndClosesWhenTheItemIsGone) {
    // One use is requested but the award takes both boxes, 2 - 2 = 0, which is why the screen
    // closes at the end.
    open(85);  // a lucky box, 2 held
    // A mix of good and bad entries. Gold and the gem give prompts; vip_exp and the card with
    // count 0 give none; "broken" and the one-element list are the two rejected.
    answer("inventory", "use", R"({"code": 0, "data": {"awards": [["material", 85, -2], ["user", "gold", 100],
        ["gem", 1, 2], ["user", "vip_exp", 3], ["card", 18, 0], "broken", ["equip"]]}})");
    const std::int64_t gold = PlayerCoreData::getGoldValue();
    // Dropping earlier messages leaves those caused by the use itself.
    heard_.clear();
    ASSERT_EQ(tapOk(kInfo, "item_info_img/use_textbutton"), "");
    host_.advance(0.5);
    EXPECT_EQ(sent("inventory", "use").back(), (Json{{"id", 85}, {"num", 1}, {"rid", 0}}));
    EXPECT_EQ(PlayerCoreData::getGoldValue(), gold + 100);
    EXPECT_EQ(Gem::findById(1)->getCount(), 6);
    EXPECT_EQ(linesHolding("is not an award triple; left out"), 2) << "bad entries are skipped alone";
    const auto texts = promptTexts();
    // Guards the iterator arithmetic below, which needs at least two texts.
    ASSERT_GE(texts.size(), 2u);
    const std::vector<std::string> last(texts.end() - 2, texts.end());
    // Compared as a set, so the order of the two prompts does not matter.
    EXPECT_EQ(std::set<std::string>(last.begin(), last.end()), (std::set<std::string>{"You gain 100 gold", "You gained 2 Ruby"}));
    EXPECT_EQ(heard_, (std::vector<std::string>{R"(updateOneItem {"id":85,"type":"material"})",
                                                R"(updateOneItem {"id":1,"type":"gem"})", R"(updateCardOne {"id":18})"}))
        << "a count of 0 adds no line but still tells the bag";
    EXPECT_FALSE(present(kInfo)) << "the box is used up";
}

TEST_F(ItemInfoPanelScreen, ASlotItemNeedsItsKeyAndAFailedUseChangesNothing) {
    open(86);  // a casket opened by one bronze key (87)
    // The key count changes after the screen is open, so the check has to read it at the tap.
    setHeld(87, 0);
    ASSERT_EQ(tapOk(kInfo, "item_info_img/use_textbutton"), "");
    EXPECT_TRUE(sent("inventory", "use").empty());
    EXPECT_EQ(lastPrompt(), "Not enough Bronze key");
    setHeld(87, 1);
    // An error reply must consume neither the casket nor the key, and the screen stays open for
    // another try.
    host_.server().fail("inventory", "use", 7, "busy");
    ASSERT_EQ(tapOk(kInfo, "item_info_img/use_textbutton"), "");
    host_.advance(0.5);
    EXPECT_EQ(sent("inventory", "use").size(), 1u);
    EXPECT_EQ(held(86), 1);
    EXPECT_EQ(held(87), 1);
    EXPECT_TRUE(present(kInfo));
}

TEST_F(ItemInfoPanelScreen, AGodPieceComposedListsOnlyTheNewEquipment) {
    open(89);  // three god forge scrolls
    // With room for a single piece the equipment bag counts as full, and the tap must stop before
    // anything is sent.
    PlayerCoreData::setEquipMaxSize(1);
    ASSERT_EQ(tapOk(kInfo, "item_info_img/compose_textbutton"), "");
    EXPECT_EQ(lastPrompt(), "The equipment bag is full");
    EXPECT_TRUE(sent("inventory", "use").empty());
    PlayerCoreData::setEquipMaxSize(100);
    // The key 777 becomes the new equipment's id. The "x" entry is malformed and must not stop the
    // good one from being added.
    answer("inventory", "use", R"({"code": 0, "data": {"awards": [["material", 89, -3]],
        "equip": {"777": {"id": 8, "rid": 0, "god_id": 1}, "x": 5}}})");
    heard_.clear();
    ASSERT_EQ(tapOk(kInfo, "item_info_img/compose_textbutton"), "");
    host_.advance(0.5);
    EXPECT_EQ(sent("inventory", "use").back()["num"], Json("3"));
    ASSERT_TRUE(Equip::findById(777).has_value());
    const auto& batch = host_.prompts().batches().back();
    // One line: the three scrolls spent and the malformed entry add none.
    ASSERT_EQ(batch.lines.size(), 1u);
    EXPECT_EQ(batch.lines[0].text, "You gained Lv." + std::to_string(Equip::findById(777)->getLevel()) + " " +
                                       Equip::findById(777)->getName());
    EXPECT_EQ(batch.lines[0].colour, COLOR_TYPE::RED) << "a god piece";
    // The scrolls are announced first, then the equipment bag once as a whole.
    EXPECT_EQ(heard_, (std::vector<std::string>{R"(updateOneItem {"id":89,"type":"material"})", "updateEquipBag {}"}));
    EXPECT_FALSE(present(kInfo));
}

TEST_F(ItemInfoPanelScreen, AnIdWithoutItsRowOpensNothing) {
    openItemInfo(5555, "material");
    // Item 38 exists as a material, so it is the type that makes this call fail. Each call logs
    // its own line.
    openItemInfo(38, "card");
    host_.advance(0.1);
    EXPECT_FALSE(present(kInfo));
    EXPECT_EQ(linesHolding("nothing opened"), 2);
}

}  // namespace
}  // namespace vestrano
