/*
 * Checks the equipment screen and the tabs it opens for gems, washing, feeding and inheritance.
 * The tests follow an item from the store to the screen, through a tap and a prepared reply, back
 * to the store and the redrawn screen. Much of the code is about lifetime: a tab has to be
 * released when it is left, when the screen closes, and even in the middle of its own success
 * steps. Where a release or redraw has no visible trace, the tests look for its line in the log.
 */
#include "vestrano/features/bag/equipment_info_screen.h"

#include <gtest/gtest.h>

#include "host/headless/objects.h"
#include "host/typed_widget.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/lifetime.h"
#include "vestrano/state/equip.h"
#include "vestrano/features/equipment/equipment_picker.h"
#include "vestrano/features/equipment/picker_row_pool.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace equip_info_panel_test {

using M = UiMan::MSG;
constexpr const char* kInfo = EquipmentInfoScreen::kScreenName;
constexpr const char* kPicker = EquipSelectPanel::kScreenName;

// The bag holds the orange Jade Belt 505 (one hole) and the Bronze Sword 502; it gets the
// four-star god Moon Blade 801 (four holes, a Ruby in hole 2) and the purple Ash Staff 802.
class EquipInfoPanelScreen : public testing::ScreenTest {
protected:
    // The base is given the screen's own module path, so SetUp() names no module itself.
    EquipInfoPanelScreen() : ScreenTest(EquipmentInfoScreen::kModulePath) {}
    void SetUp() override {
        ScreenTest::SetUp();
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
        host::headless::EquipState god;
        god.id = 801;
        god.tableId = 8;
        god.godId = 1;
        god.godStar = 4;
        // The list starts at index 0, so the 1 at index 1 is the Ruby of hole 2; a 0 is an empty
        // hole.
        god.gems = {0, 1, 0, 0};
        host_.objectStore().putEquip(god);
        host::headless::EquipState staff;
        staff.id = 802;
        staff.tableId = 3;
        host_.objectStore().putEquip(staff);
        // Name and payload are kept as one string, which lets a test compare order, number and
        // content of the messages at once.
        UiMan::registerMessage(M::UPDATE_EQUIP_BAG, spy_, [this](const std::string& name, const Json& p) {
            heard_.push_back(name + " " + p.dump());
        });
    }
    void open(std::int64_t id) {
        EquipmentInfoScreen::open(id);
        host_.advance(0.1);
        ASSERT_TRUE(present(kInfo));
    }
    void answer(const std::string& mod, const std::string& act, const std::string& reply) {
        host_.server().reply(mod, act, host::parseJsonText(reply));
    }
    std::size_t sent(const std::string& mod, const std::string& act) { return host_.messages().find(mod, act).size(); }
    // Gold can only be moved by a difference here, so the target is reached through the gap: with
    // 300 held and 1000 wanted, 700 is added.
    static void setGold(std::int64_t gold) { PlayerCoreData::addGoldDelta(gold - PlayerCoreData::getGoldValue()); }
    // The attribute view's texts, top to bottom.
    std::string attrs() {
        // Every child's text ends in "|", so a search cannot match across two neighbouring lines.
        // The star pictures show up in these texts by their file names.
        std::string out;
        host::Widget view = widget(kInfo, "attr_srcollview");
        for (const host::Widget& child : host::ui::as<host::ui::ScrollView>(view).getInnerContainer().widget().getChildren())
            out += child.getText() + "|";
        return out;
    }
    bool tabShown(const std::string& root) { return widget(kInfo, root).isVisible(); }

    Lifetime spy_;
    std::vector<std::string> heard_;
};

TEST_F(EquipInfoPanelScreen, APlainItemCanBeSoldAndAGodItemFedOrPassedOn) {
    struct Case {
        std::int64_t id;
        bool god;
        int holes;
        const char* name;
    } cases[] = {{505, false, 1, "Lv.15 Jade Belt"}, {801, true, 4, "Lv.20 Moon Blade"}};
    // The two cases are opposites: sale is offered for the plain belt only, feeding and
    // inheritance for the god blade only.
    for (const Case& c : cases) {
        open(c.id);
        EXPECT_EQ(visible(kInfo, "sell_btn"), !c.god) << c.id;
        EXPECT_EQ(visible(kInfo, "swallow_btn"), c.god) << c.id;
        EXPECT_EQ(visible(kInfo, "inherit_btn"), c.god) << c.id;
        for (int hole = 1; hole <= 4; ++hole)
            EXPECT_EQ(visible(kInfo, "gem_bg" + std::to_string(hole) + "_image"), hole <= c.holes) << c.id << hole;
        EXPECT_NE(text(kInfo, "equip_name_label").find(c.name), std::string::npos) << c.id;
        // The child tagged 2015 sits on the icon of a god item and is absent from a plain one.
        EXPECT_EQ(bool(widget(kInfo, "equip_icon_image").getChildByTag(2015)), c.god) << c.id;
        // The screen has to be gone before the next case opens it for another item.
        EquipmentInfoScreen::close();
        host_.advance(0.5);
        EXPECT_FALSE(present(kInfo));
    }
}

TEST_F(EquipInfoPanelScreen, TheGodBlockShowsItsStarsAndTheStatsTakenByTheStarAlone) {
    open(801);
    const std::string shown = attrs();
    // Counts the star pictures in the text, each search starting one character past the last hit.
    // Four filled and six empty ones make a row of ten.
    std::size_t filled = 0, empty = 0;
    for (std::size_t at = shown.find("star_1.png"); at != std::string::npos; at = shown.find("star_1.png", at + 1)) ++filled;
    for (std::size_t at = shown.find("star_2.png"); at != std::string::npos; at = shown.find("star_2.png", at + 1)) ++empty;
    EXPECT_EQ(filled, 4u);
    EXPECT_EQ(empty, 6u);
    // Four stars give 8%; the feeding test below reaches five and reads 10%.
    EXPECT_NE(shown.find("Critical damage +8%"), std::string::npos) << shown;
    // Hole 2 holds a Ruby; the bag's Onyx is of a kind the blade lacks: the empty holes offer it,
    // until the bag holds Rubies only.
    EXPECT_EQ(text(kInfo, "gem_bg2_image/corner_label"), "Lv1");
    EXPECT_TRUE(visible(kInfo, "gem_bg2_image/corner_label"));
    EXPECT_FALSE(visible(kInfo, "gem_bg1_image/corner_label"));
    EXPECT_TRUE(visible(kInfo, "gem_bg1_image/gem_icon_image"));
    EXPECT_EQ(widget(kInfo, "gem_bg1_image/gem_icon_image").getTexture(), "uires/ui_3rd/common/image/add_ico_4.png");
    // 601 is the Onyx. With its count at 0 only Rubies are left, a kind the blade already has, and
    // the message makes the screen look at the bag again.
    host_.objectStore().setCount(host::OBJECT_TYPE_GEM, 601, 0);
    UiMan::sendMessage(M::UPDATE_ONE_EQUIP, Json{{"id", 801}});
    EXPECT_FALSE(visible(kInfo, "gem_bg1_image/gem_icon_image"));
    // The words before " : " are taken from the label itself, so only the number 780 is checked,
    // whatever the caption. A label without the separator fails, since the whole text would then
    // be expected with " : 780" after it.
    EXPECT_EQ(text(kInfo, "equip_gs_label"), text(kInfo, "equip_gs_label").substr(0, text(kInfo, "equip_gs_label").find(" : ")) + " : 780");
}

TEST_F(EquipInfoPanelScreen, AnOrangeItemAsksBeforeItIsSoldAPurpleOneSellsAtOnce) {
    open(802);
    answer("inventory", "sell", R"({"code": 0, "data": {"awards": [["user", "gold", 800]]}})");
    const std::int64_t gold = PlayerCoreData::getGoldValue();
    // No time passes between the two taps, so the second comes before the reply and must not send
    // another sale.
    ASSERT_EQ(tap(kInfo, "sell_btn"), "");
    ASSERT_EQ(tap(kInfo, "sell_btn"), "");
    EXPECT_EQ(sent("inventory", "sell"), 1u) << "sold at once, and only once";
    EXPECT_EQ(host_.messages().last("inventory", "sell")->args, (Json{{"type", "equip"}, {"id", 802}, {"num", 1}}));
    EXPECT_TRUE(Equip::findById(802)) << "the item leaves only with the reply";
    host_.advance(0.5);
    EXPECT_FALSE(Equip::findById(802));
    EXPECT_EQ(PlayerCoreData::getGoldValue(), gold + 800);
    EXPECT_FALSE(present(kInfo));
    // Exactly one bag message for the sale, which also shows that the second tap left no trace.
    EXPECT_EQ(heard_, (std::vector<std::string>{"updateEquipBag {}"}));
    // The orange belt: the confirmation first; a refusal keeps the item and the screen.
    open(505);
    // This tap only raises the box. The request count stays at 1, which is the earlier sale of the
    // staff.
    ASSERT_EQ(tap(kInfo, "sell_btn"), "");
    ASSERT_NE(host_.messageBoxes().top(), nullptr);
    EXPECT_EQ(host_.messageBoxes().top()->text, "Sell this equipment?");
    EXPECT_EQ(sent("inventory", "sell"), 1u);
    // A non-zero code is a refusal. The confirmed request does go out, making two, but the belt,
    // the screen and the number of messages stay as they were.
    answer("inventory", "sell", R"({"code": 4, "desc": "no"})");
    ASSERT_EQ(host_.messageBoxes().press(host::headless::BoxButton::Confirm), "");
    host_.advance(0.5);
    EXPECT_EQ(sent("inventory", "sell"), 2u);
    EXPECT_TRUE(Equip::findById(505));
    EXPECT_TRUE(present(kInfo));
    EXPECT_EQ(heard_.size(), 1u);
}

TEST_F(EquipInfoPanelScreen, TabsOpenOneAtATimeAndLeaveNothingBehind) {
    open(801);
    // Taken with the screen open and no tab, as the level to return to. The spy's own subscription
    // is part of it.
    const std::size_t subscriptions = UiMan::liveSubscriptions();
    // Three rounds make a leak add up: one subscription left behind each time would show as one,
    // two and then three too many.
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(tap(kInfo, "gem_bg1_image"), "");
        EXPECT_TRUE(visible(kInfo, "func_bg_img"));
        ASSERT_TRUE(tabShown("equip_gems_img")) << round;
        ASSERT_EQ(tap(kInfo, "equip_gems_img/return_btn"), "");
        EXPECT_FALSE(visible(kInfo, "func_bg_img"));
        EXPECT_EQ(UiMan::liveSubscriptions(), subscriptions) << "the gems tab's tutorial subscriptions end with it";
    }
    // This tab is left open on purpose, so that closing the screen further down has a tab to
    // release.
    ASSERT_EQ(tap(kInfo, "wash_btn"), "");
    EXPECT_TRUE(tabShown("equip_wash_img"));
    // Another item's change draws nothing; this item's redraws the screen and the tab.
    UiMan::sendMessage(M::UPDATE_ONE_EQUIP, Json{{"id", 505}});
    // The log is the witness here: a message for 505 must not start a redraw while 801 is shown.
    EXPECT_FALSE(linesHolding("updateByRoleId self.equipID"));
    UiMan::sendMessage(M::UPDATE_ONE_EQUIP, Json{{"id", 801}});
    EXPECT_TRUE(linesHolding("updateByRoleId self.equipID = 801"));
    EquipmentInfoScreen::close();
    host_.advance(0.5);
    // The tab was never left by its own button, so this line can only come from the closing of the
    // screen.
    EXPECT_TRUE(linesHolding("[EquipWashPanel release]")) << "closing the screen releases its open tab";
}

TEST_F(EquipInfoPanelScreen, AFeedFromTheBagEmptiesTheSelectionAndKeepsTheScreen) {
    // The food is a god item too, and the automatic choice below picks it.
    host::headless::EquipState food;
    food.id = 803;
    food.tableId = 1;
    food.godId = 2;
    host_.objectStore().putEquip(food);
    // Plenty of gold, so that the cost cannot be what stops the feeding.
    setGold(100000);
    open(801);
    ASSERT_EQ(tap(kInfo, "swallow_btn"), "");
    ASSERT_EQ(tap(kInfo, "info_bg_img/auto_select_btn"), "");
    // The helm picture in the first frame shows that 803 was chosen.
    EXPECT_EQ(widget(kInfo, "equip_frame_1/photo_ico").getTexture(), "uires/ui_3rd/icon/equip/helm_1.png");
    // The reply names only the new star and not the item eaten. The removal of 803 therefore
    // follows from the selection made on this side.
    answer("equip", "god_eat", R"({"code": 0, "data": {"star": 5}})");
    ASSERT_EQ(tap(kInfo, "info_bg_img/swallow_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(Equip::findById(803));
    EXPECT_TRUE(present(kInfo));
    EXPECT_TRUE(tabShown("equip_god_swallow_img"));
    // The frame is back to its "click to select" picture, so the eaten item cannot be fed a second
    // time.
    EXPECT_EQ(widget(kInfo, "equip_frame_1/photo_ico").getTexture(), "uires/ui_3rd/common/image/click_select.png");
    EXPECT_NE(attrs().find("Critical damage +10%"), std::string::npos) << "the screen redrew with five stars";
}

// The inheritance tab sends UPDATE_EQUIP_BAG in its own success steps; the screen releases
// the tab in answer, and the steps go on with what they kept: the screen closes.
TEST_F(EquipInfoPanelScreen, AnInheritanceBegunHereReleasesTheTabInsideItsStepsAndClosesTheScreen) {
    setGold(100000);
    open(801);
    ASSERT_EQ(tap(kInfo, "inherit_btn"), "");
    // The picker comes up only after the clock moves, hence the advance before its row is looked
    // up.
    ASSERT_EQ(tap(kInfo, "info_bg_img/target_equip_frame"), "");
    host_.advance(0.1);
    ASSERT_TRUE(present(kPicker));
    // The row is found through the pool by equipment id, so the test does not depend on the order
    // of the list.
    ASSERT_EQ(host_.touch().tap(SelectItemPool::instance().rowOf(502).getChildByName("item_img")), "");
    host_.advance(0.5);
    answer("equip", "god_inherit", R"({"code": 0, "data": {"gold": -10000}})");
    ASSERT_EQ(tap(kInfo, "info_bg_img/inherit_btn"), "");
    host_.advance(0.5);
    // The god moves over whole: the sword has the blade's four stars, and the blade is left with
    // god 0, which is a plain item.
    EXPECT_EQ(Equip::findById(502)->getGodStar(), 4);
    EXPECT_EQ(Equip::findById(801)->getGodID(), 0);
    EXPECT_TRUE(linesHolding("[EquipGodInheritPanel release]"));
    // The tab is released by the bag message inside its own steps, and the closing screen must not
    // release it again.
    EXPECT_EQ(linesHolding("[EquipGodInheritPanel release]"), 1) << "released once";
    EXPECT_FALSE(present(kInfo));
    EXPECT_FALSE(present(kPicker)) << "the bag's road opens no picker";
    // Only the first message is compared. Its payload is null here, where a sale sends an empty
    // object.
    EXPECT_EQ(heard_.front(), "updateEquipBag null");
}

TEST_F(EquipInfoPanelScreen, APickerAnswerAfterItsTabWasLeftDoesNothing) {
    open(801);
    ASSERT_EQ(tap(kInfo, "inherit_btn"), "");
    ASSERT_EQ(tap(kInfo, "info_bg_img/target_equip_frame"), "");
    host_.advance(0.1);
    ASSERT_TRUE(present(kPicker));
    // The message makes the tab leave but does not close the picker, so a row can still be tapped
    // with nobody waiting for the choice.
    UiMan::sendMessage(M::ROLEBUILDING_GOBACK);  // the tab leaves while the picker is up
    ASSERT_EQ(host_.touch().tap(SelectItemPool::instance().rowOf(502).getChildByName("item_img")), "");
    host_.advance(0.5);
    // A choice that reached the tab would have written this line.
    EXPECT_FALSE(linesHolding("selectEquipID ="));
    EXPECT_TRUE(present(kInfo));
    // The backing of the tabs stays hidden: the late answer has not brought the tab back.
    EXPECT_FALSE(visible(kInfo, "func_bg_img"));
}

}  // namespace equip_info_panel_test
}  // namespace vestrano
