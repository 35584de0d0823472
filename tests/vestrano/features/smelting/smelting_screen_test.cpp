/*
 * Runs the smelting screen in the headless host and checks what a player would see, what goes to
 * the server and what changes in the player's state. Tests put pieces in the bag first and open
 * the screen afterwards, because the screen gathers its candidates as it opens. Slots are then
 * filled by the auto button, by the picker's message or by a tutorial message, and the smelt
 * button turns them into a request. A server answer has to be queued before the tap or the
 * confirmation that sends the request. Time moves on only through advance, so a check on a reply
 * comes after one.
 */
#include <gtest/gtest.h>

#include "smelting_fixture.h"
#include "vestrano/features/tutorial/guide_table.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/state/object_enums.h"

namespace vestrano {
namespace ronglian_test {

using host::headless::BoxButton;
constexpr const char* kSmelt = SmeltingScreen::kScreenName;

class RonglianScreen : public testing::SmeltingTest {
protected:
    // The short advance lets the opening finish before the check. Candidates are taken at this
    // moment, so pieces and the player's level have to be set before the call.
    void openSmelting() {
        SmeltingScreen::open();
        host_.advance(0.1);
        ASSERT_TRUE(present(kSmelt));
    }
    // Slot i as "Lv.N icon" or "-" when it shows empty.
    std::string shown(int i) {
        // The slot is asked first, since an icon means something only in a filled one. The part
        // after the last slash is kept, so a texture path ending in "/helm_1.png" gives "Lv.1
        // helm_1.png" for a level 1 hat.
        const std::string name = "ronglian_" + std::to_string(i) + "_grid_img";
        if (slot(i) == "-") return "-";
        const std::string icon = widget(kSmelt, name + "/icon_img").getTexture();
        return slot(i) + " " + icon.substr(icon.rfind('/') + 1);
    }
    std::vector<std::string> shownSlots() {
        std::vector<std::string> out;
        for (int i = 1; i <= 6; ++i) out.push_back(shown(i));
        return out;
    }
    // An empty string from tap means that the control took it; otherwise the text lands in the
    // failure message. Half a second is enough for a queued reply to arrive and be applied before
    // the next check.
    void tapAndSettle(const std::string& path) {
        ASSERT_EQ(tap(kSmelt, path), "");
        host_.advance(0.5);
    }
    // The tutorial's current step. Tests start it at step 1 with a condition on a reported count,
    // so reading 2 proves that the screen reported the action with that count.
    static std::optional<std::int64_t> step() { return PlayerGuideData::getCurStepDataId(); }
};

// Ten pieces are put: 608, 609 and 610 are barred, which leaves seven for six slots, and the red
// 607 loses as the highest quality. The sample player's level therefore has to lie from 12 to 19,
// so that 606 may be taken and 608 may not.
TEST_F(RonglianScreen, AutoPickTakesTheSixWeakestSmeltablePiecesAndReportsThem) {
    // Quality before shown level before slot; worn, god and orange pieces above the level stay out.
    put(601, 3);            // purple weapon Lv10
    put(602, 7);            // purple hufu Lv10
    put(603, 4);            // blue armour Lv5
    put(604, 5);            // blue belt Lv5
    put(605, 1);            // green hat Lv1
    put(606, 11);           // orange, worn from level 12
    put(607, 9);            // red: the seventh
    put(608, 8);            // orange, worn from level 20
    put(609, 2, 1);         // worn
    put(610, 2, 0, 1);      // god piece
    // Step 1 ends when PutSmeltEquip is reported with 6, so a report for fewer pieces would leave
    // the tutorial where it is.
    testing::useGuide("1\t\t\t\tPutSmeltEquip,6\t2\t\t\t0\n", 1);
    openSmelting();
    EXPECT_TRUE(visible(kSmelt, "light_img")) << "candidates at open: the auto glow runs";
    EXPECT_EQ(shown(1), "-");
    // An empty slot wears this neutral frame; once filled, it takes the frame of its piece's
    // quality, as slot 2 shows below.
    EXPECT_EQ(widget(kSmelt, "ronglian_1_grid_img").getTexture(), "uires/ui_3rd/common/bg/gird_3.png");
    tapAndSettle("auto_btn");
    // In ids the order is 605, 604, 603, 602, 601, 606: green, two blue, two purple, orange.
    // Within one quality and level the equipment slot decides, which puts the belt before the
    // armour although the armour was put first.
    EXPECT_EQ(shownSlots(), (std::vector<std::string>{"Lv.1 helm_1.png", "Lv.5 belt_5.png", "Lv.5 armor_4.png",
                                                      "Lv.10 hufu_7.png", "Lv.10 staff_3.png", "Lv.25 saber_11.png"}));
    // Slot 2 holds the blue belt, and blue is quality 2.
    EXPECT_EQ(widget(kSmelt, "ronglian_2_grid_img").getTexture(), Equip::getFrameUrlByQuality(2));
    EXPECT_FALSE(visible(kSmelt, "light_img"));
    EXPECT_EQ(step(), std::optional<std::int64_t>(2)) << "PutSmeltEquip reported with 6";
}

// Nothing is put here, and the fixture has already removed the sample's spare pieces, so only worn
// ones remain. Both buttons must answer with a prompt, and the smelt button must send no request
// for six empty slots.
TEST_F(RonglianScreen, WithoutCandidatesTheAutoPickSaysSoAndTheGlowStaysOff) {
    openSmelting();
    EXPECT_FALSE(visible(kSmelt, "light_img"));
    tapAndSettle("auto_btn");
    EXPECT_EQ(lastPrompt(), "No equipment can be smelted.");
    EXPECT_EQ(lastLines().back().colour, COLOR_TYPE::RED);
    EXPECT_EQ(slots(), std::vector<std::string>(6, "-"));
    tapAndSettle("ronglian_btn");
    EXPECT_EQ(lastPrompt(), "Put equipment in the slots first.");
    EXPECT_TRUE(sent("equip", "smelt").empty());
}

TEST_F(RonglianScreen, ASmeltSendsTheHeldPiecesDeletesThemAndReportsWhatCame) {
    put(601, 1);
    put(602, 4);
    put(603, 5);
    put(604, 6);
    // The step wants 3 although four pieces go into the slots: 604 disappears before the smelt, so
    // a count of the filled slots would report 4 and fail.
    testing::useGuide("1\t\t\t\tSmeltEquip,3\t2\t\t\t0\n", 1);
    openSmelting();
    tapAndSettle("auto_btn");
    host::objects().DeleteVXObject(604, host::OBJECT_TYPE_EQUIP);  // gone before the tap: neither sent nor counted
    const std::int64_t points = PlayerCoreData::getRongLianValue();
    // Keys of "equip" are the new pieces' ids and "id" is their row in the equipment table. "bad"
    // is not a numeric id and "9003" holds no object; neither may stop 9001 and 9002 from being
    // taken.
    answer("equip", "smelt", R"({"code": 0, "data": {"awards": [["user", "smelt_value", 150], ["gem", 1, 2],
        ["material", 6, 3], ["user", "gold", 10]],
        "equip": {"9001": {"id": 2, "rid": 0}, "9002": {"id": 8, "rid": 0}, "bad": {"id": 1}, "9003": "x"}}})");
    // Sounds from opening the screen and from the auto pick are already in the list, so the search
    // below starts after them.
    const std::size_t sounds = host_.sound().events().size();
    ASSERT_EQ(tap(kSmelt, "ronglian_btn"), "");
    // The button still accepts this tap; it is the screen that ignores it while a request is out.
    // The single entry expected in the sent list proves it.
    ASSERT_EQ(tap(kSmelt, "ronglian_btn"), "");  // a second tap while the first is out sends nothing
    host_.advance(0.5);
    ASSERT_EQ(sent("equip", "smelt"), (std::vector<Json>{Json::parse(R"({"member": {"601": 601, "602": 602, "603": 603}})")}));
    for (std::int64_t id : {601, 602, 603}) EXPECT_FALSE(held(id)) << id;
    EXPECT_EQ(PlayerCoreData::getRongLianValue(), points + 150);
    EXPECT_TRUE(held(9001) && held(9002)) << "the bad records are left out, the good ones taken";
    EXPECT_EQ(linesHolding("smelt: equip 'bad' is not an equipment record"), 1);
    const auto lines = lastLines();
    ASSERT_EQ(lines.size(), 5u) << "smelt points, gem, material (gold gives none), then two pieces";
    EXPECT_EQ(lines[0].text, "Smelting points +150");
    EXPECT_EQ(lines[0].colour, COLOR_TYPE::GREEN);
    EXPECT_EQ(lines[1].text.rfind("Gained 2 x ", 0), 0u);
    EXPECT_EQ(lines[2].text.rfind("Gained 3 x ", 0), 0u);
    // The two gained pieces are sorted before comparing, so the test does not depend on the order
    // in which they are reported.
    std::vector<std::string> pieces{lines[3].text, lines[4].text};
    std::sort(pieces.begin(), pieces.end());
    EXPECT_EQ(pieces, (std::vector<std::string>{"You gained Lv.20 Moon Blade", "You gained Lv.5 Bronze Sword"}));
    EXPECT_EQ(slots(), std::vector<std::string>(6, "-"));
    EXPECT_EQ(widget(kSmelt, "ronglian_value_labelatlas").getStringValue(), std::to_string(points + 150));
    EXPECT_EQ(step(), std::optional<std::int64_t>(2)) << "SmeltEquip counted 3";
    bool sound = false;
    for (std::size_t i = sounds; i < host_.sound().events().size(); ++i)
        sound = sound || host_.sound().events()[i].name == "E_TAKE_ONE_CARD_EFFECT";
    EXPECT_TRUE(sound);
    // The smeltable gain became a candidate; the orange one above the level did not.
    tapAndSettle("auto_btn");
    EXPECT_EQ(shownSlots(), (std::vector<std::string>{"Lv.5 sword_2.png", "-", "-", "-", "-", "-"}));
}

// The wear level is tested on both sides of its limit: at level 11 the orange piece worn from 12
// is passed over, at 12 it is taken. The red piece is a candidate both times.
TEST_F(RonglianScreen, OrangeAndRedAskFirstAndOrangeWaitsForItsWearLevel) {
    put(601, 11);  // orange, worn from level 12
    put(602, 9);   // red: any level
    player().level = 11;
    openSmelting();
    tapAndSettle("auto_btn");
    EXPECT_EQ(shownSlots(), (std::vector<std::string>{"Lv.30 halberd_9.png", "-", "-", "-", "-", "-"}));
    // The screen has to be gone before the level changes, so that the next opening gathers its
    // candidates for level 12.
    UiMan::hide(host_.windows().findShown(kSmelt));
    host_.advance(0.1);
    player().level = 12;
    openSmelting();
    tapAndSettle("auto_btn");
    EXPECT_EQ(slot(1), "Lv.25");
    EXPECT_EQ(slot(2), "Lv.30");
    const std::size_t before = boxes();
    tapAndSettle("ronglian_btn");
    ASSERT_EQ(boxes(), before + 1);
    EXPECT_EQ(lastBox(), "Orange or red equipment is among the pieces. Smelt them anyway?");
    // Cancelling sends nothing and leaves the slots filled, so the next tap on the smelt button
    // asks again.
    press(BoxButton::Cancel);
    host_.advance(0.5);
    EXPECT_TRUE(sent("equip", "smelt").empty());
    tapAndSettle("ronglian_btn");
    // The request leaves on Confirm and not on the tap before it, so there is still time to queue
    // the answer here.
    answer("equip", "smelt", R"({"code": 0, "data": {}})");
    press(BoxButton::Confirm);
    host_.advance(0.5);
    EXPECT_EQ(sent("equip", "smelt"), (std::vector<Json>{Json::parse(R"({"member": {"601": 601, "602": 602}})")}));
    EXPECT_FALSE(held(601) || held(602)) << "a reply without awards or equip still smelts";
}

// Two halves with the same piece. A refused smelt must keep the piece, its slot and the points,
// which also leaves the slot ready for the second try. That one succeeds after the screen has
// closed: the state must follow the server, yet no gain line may appear.
TEST_F(RonglianScreen, AFailedSmeltChangesNothingAndALateOneAppliesWithoutDrawing) {
    put(601, 1);
    openSmelting();
    tapAndSettle("auto_btn");
    const std::int64_t points = PlayerCoreData::getRongLianValue();
    host_.server().fail("equip", "smelt", 3, "no");
    const std::size_t prompts = host_.prompts().batches().size();
    tapAndSettle("ronglian_btn");
    EXPECT_TRUE(held(601));
    EXPECT_EQ(slot(1), "Lv.1");
    EXPECT_EQ(PlayerCoreData::getRongLianValue(), points);

    answer("equip", "smelt", R"({"code": 0, "data": {"awards": [["user", "smelt_value", 40]]}})");
    ASSERT_EQ(tap(kSmelt, "ronglian_btn"), "");
    // Closed between the request and its reply, which arrives during the advance that follows.
    SmeltingScreen::close();
    host_.advance(0.5);
    EXPECT_FALSE(held(601)) << "the server smelted it";
    EXPECT_EQ(PlayerCoreData::getRongLianValue(), points + 40);
    EXPECT_GE(host_.prompts().batches().size(), prompts);
    for (const auto& batch : host_.prompts().batches())
        for (const auto& line : batch.lines) EXPECT_NE(line.text, "Smelting points +40") << "nothing drawn";
}

// Follows the slots through changes that come from other screens: the picker fills them, a batch
// smelt takes a piece out of them, and a forge message adds a candidate for the auto button.
TEST_F(RonglianScreen, PickerAndForgeMessagesAndABatchSmeltKeepTheSlotsInPlace) {
    put(601, 1);  // green
    put(602, 5);  // blue belt
    put(603, 7);  // purple hufu
    testing::useGuide("1\t\t\t\tPutSmeltEquip,3\t2\t\t\t0\n", 1);
    openSmelting();
    // The picker's choice comes in the order of choosing and is shown weakest first.
    UiMan::sendMessage(UiMan::MSG::UPDTAE_RONGLIANITEM, Json{{"ids", Json::array({603, 601, 602})}});
    host_.advance(0.1);
    EXPECT_EQ(slots(), (std::vector<std::string>{"Lv.1", "Lv.5", "Lv.10", "-", "-", "-"}));
    EXPECT_EQ(step(), std::optional<std::int64_t>(2));

    // A batch smelt of the greens empties slot 1 only; nothing moves up.
    answer("equip", "smelt_all", R"({"code": 0, "args": {"qid": 1}, "data": {"awards": [["user", "smelt_value", 5]]}})");
    BatchSmeltingScreen::open();
    host_.advance(0.1);
    // Of the three pieces only 601 is green. Its slot must become empty while the blue and purple
    // pieces stay in slots 2 and 3.
    ASSERT_EQ(tap(BatchSmeltingScreen::kScreenName, "green_button"), "");
    host_.advance(0.5);
    BatchSmeltingScreen::close();
    host_.advance(0.1);
    EXPECT_EQ(slots(), (std::vector<std::string>{"-", "Lv.5", "Lv.10", "-", "-", "-"}));
    answer("equip", "smelt", R"({"code": 0, "data": {}})");
    tapAndSettle("ronglian_btn");
    EXPECT_EQ(sent("equip", "smelt").back(), Json::parse(R"({"member": {"602": 602, "603": 603}})"));

    // A forged piece is a candidate at once; one that came in otherwise waits for the next opening.
    put(9005, 2);
    // The level 1 piece is weaker than 9005 and would take slot 1 if it were a candidate. Finding
    // "Lv.5" alone shows that only the announced piece was added.
    put(9006, 1);
    UiMan::sendMessage(UiMan::MSG::EXCHANGE_RONGLIANEQUIP, Json::array({"9005"}));
    host_.advance(0.1);
    tapAndSettle("auto_btn");
    EXPECT_EQ(slots(), (std::vector<std::string>{"Lv.5", "-", "-", "-", "-", "-"}));
}

// Level 39 hides the batch button and its glow, level 40 shows them. The loop also counts live
// subscriptions: opening adds at least ten, opening again while shown adds none, and closing must
// bring the count back to where it began, or handlers would pile up with every visit.
TEST_F(RonglianScreen, TheBatchButtonOpensAtItsLevelAndASecondOpeningSubscribesNothingMore) {
    for (const auto& [level, shownBatch] : {std::pair{39, false}, {40, true}}) {
        SCOPED_TRACE(level);
        player().level = level;
        const std::size_t before = UiMan::liveSubscriptions();
        openSmelting();
        EXPECT_EQ(visible(kSmelt, "batch_btn"), shownBatch);
        EXPECT_EQ(visible(kSmelt, "yellow_light_img"), shownBatch);
        const std::size_t once = UiMan::liveSubscriptions();
        EXPECT_GE(once, before + 10);
        SmeltingScreen::open();
        host_.advance(0.1);
        EXPECT_EQ(UiMan::liveSubscriptions(), once);
        tapAndSettle("close_btn");
        host_.advance(0.1);
        EXPECT_FALSE(present(kSmelt));
        EXPECT_EQ(UiMan::liveSubscriptions(), before);
    }
}

// The three messages stand in for the auto, smelt and close buttons. Their order matters, since
// the smelt needs the slot that the auto pick filled.
TEST_F(RonglianScreen, TheTutorialsActionMessagesWorkTheControls) {
    put(601, 1);
    openSmelting();
    UiMan::sendMessage(UiMan::MSG::PLAYERGUIDE_RONGLIAN_AUTO);
    host_.advance(0.1);
    EXPECT_EQ(slot(1), "Lv.1");
    answer("equip", "smelt", R"({"code": 0, "data": {}})");
    UiMan::sendMessage(UiMan::MSG::PLAYERGUIDE_RONGLIAN_RONGLIAN);
    host_.advance(0.5);
    EXPECT_FALSE(held(601));
    UiMan::sendMessage(UiMan::MSG::PLAYERGUIDE_RONGLIAN_CLOSE);
    host_.advance(0.1);
    EXPECT_FALSE(present(kSmelt));
}

}  // namespace ronglian_test
}  // namespace vestrano
