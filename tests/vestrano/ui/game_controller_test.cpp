/*
 * Pins what GameController hands on to the host: message boxes, prompt batches, rich-text colours,
 * stored settings, button sounds and console lines. The tests call its static functions and then
 * read what the host recorded. Prompts are checked as whole batches, where both the order and the
 * colour of the lines count. The colour tests lean on one another, since formatString puts the
 * code from getQualityColorCode into its font marks. Stored strings depend on the player's uid at
 * the moment of the call, so the account has to be set first.
 */
#include "vestrano/ui/game_controller.h"

#include <gtest/gtest.h>

#include "host/widget.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/system_fixture.h"

namespace vestrano {
namespace game_controller_test {

using host::headless::BoxButton;
using host::headless::PromptLine;
using Lines = std::vector<PromptLine>;
using List = PromptArg::List;

class GameControllerTest : public testing::SystemTest {
protected:
    // The lines of the last batch shown; fails the test when nothing was shown.
    Lines lastBatch() {
        const auto& batches = host_.prompts().batches();
        if (batches.empty()) {
            // ADD_FAILURE marks the test as failed but does not leave the function, so the empty
            // return is needed to avoid back() on an empty vector.
            ADD_FAILURE() << "no prompt batch shown";
            return {};
        }
        return batches.back().lines;
    }
};

TEST_F(GameControllerTest, MessageBoxWithTextAloneIsAnOkBoxWithLocalisedCaptionsAndAnEmptyCallback) {
    // Captions that differ from the usual wording show that the box takes them from the text
    // table.
    host_.texts().setText("E_STR_YES", "Yes!");
    host_.texts().setText("E_STR_NO", "No!");
    GameController::showMessageBox("Out of food");
    // top() returns a pointer to the open box. Pressing a button closes that box, so the pointer
    // is fetched again for the next one.
    const auto* box = host_.messageBoxes().top();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->type, 0);
    EXPECT_EQ(box->text, "Out of food");
    EXPECT_EQ(box->yes, "Yes!");
    EXPECT_EQ(box->no, "No!");
    EXPECT_EQ(host_.messageBoxes().press(BoxButton::Confirm), "");  // the default callback is harmless
    EXPECT_EQ(host_.messageBoxes().openCount(), 0);

    int confirmed = 0;
    GameController::showMessageBox("Sure?", MESSAGE_BOX_TYPE::OK_CANCEL, [&] { ++confirmed; }, "Go", "Stay");
    box = host_.messageBoxes().top();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->type, 2);
    EXPECT_EQ(box->yes, "Go");
    EXPECT_EQ(box->no, "Stay");
    EXPECT_EQ(host_.messageBoxes().press(BoxButton::Cancel), "");
    // Cancel closes the box without running the callback. The box is therefore opened a second
    // time to see Confirm run it, and the count goes from 0 to 1.
    EXPECT_EQ(confirmed, 0);
    GameController::showMessageBox("Sure?", MESSAGE_BOX_TYPE::OK_CANCEL, [&] { ++confirmed; });
    EXPECT_EQ(host_.messageBoxes().press(BoxButton::Confirm), "");
    EXPECT_EQ(confirmed, 1);
}

TEST_F(GameControllerTest, ShowPromptsHandsLinesOverLastToFirstInTheTrailingColour) {
    const host::Color red = COLOR_TYPE::RED, white = COLOR_TYPE::WHITE, green = COLOR_TYPE::GREEN;

    GameController::showPrompts("A", "B", COLOR_TYPE::RED);
    EXPECT_EQ(lastBatch(), (Lines{{"B", red}, {"A", red}}));

    GameController::showPrompts("A", "B");
    EXPECT_EQ(lastBatch(), (Lines{{"B", white}, {"A", white}}));

    GameController::showPrompts(std::vector<std::string>{"A", "B"}, COLOR_TYPE::RED);
    EXPECT_EQ(lastBatch(), (Lines{{"B", red}, {"A", red}}));

    // Lists mixed with texts: every list is walked from its end too.
    GameController::showPrompts("A", std::vector<std::string>{"B", "C"}, std::string("D"), COLOR_TYPE::GREEN);
    // Arguments and lists flatten into A, B, C, D and are then read backwards, so a list inside
    // the call gives the same batch as separate texts would.
    EXPECT_EQ(lastBatch(), (Lines{{"D", green}, {"C", green}, {"B", green}, {"A", green}}));

    // JSON values: items of a list that are not texts, and values that are neither text nor
    // list, are skipped.
    GameController::showPrompts(Json::parse(R"(["A", 5, null, {"x": 1}, ["n"], "B"])"), Json(7), Json("C"));
    // Only one level of a JSON list is opened: the inner ["n"] is dropped along with 5, null and
    // the object. The Json(7) argument is skipped without ending the walk, so C still shows.
    EXPECT_EQ(lastBatch(), (Lines{{"C", white}, {"B", white}, {"A", white}}));

    // A colour that is not the last argument is no colour.
    GameController::showPrompts(COLOR_TYPE::RED, "A");
    EXPECT_EQ(lastBatch(), (Lines{{"A", white}}));
    EXPECT_FALSE(host_.prompts().batches().back().eachOwnColour);
    // Nothing may stay queued after a show, or it would turn up in the next batch.
    EXPECT_EQ(host_.prompts().queued(), 0u);
}

TEST_F(GameControllerTest, ShowPromptsExColoursEachSubListOnItsOwn) {
    const host::Color white = COLOR_TYPE::WHITE, green = COLOR_TYPE::GREEN, red = COLOR_TYPE::RED;

    // Unlike showPrompts, this one keeps the order in which the items are given. The colour
    // closing the sub-list covers B and C only; D is back to the default white.
    GameController::showPromptsEx(List{"A", List{"B", "C", COLOR_TYPE::GREEN}, "D"});
    EXPECT_EQ(lastBatch(), (Lines{{"A", white}, {"B", green}, {"C", green}, {"D", white}}));
    EXPECT_TRUE(host_.prompts().batches().back().eachOwnColour);

    // With a default colour: a sub-list without a trailing colour takes the default and drops
    // its non-texts; a sub-list of a colour alone queues nothing; a colour that is not last is
    // ignored; a bare colour among the items is skipped.
    GameController::showPromptsEx(List{List{"E", Json(7)}, List{COLOR_TYPE::GREEN}, List{COLOR_TYPE::GREEN, "F"},
                                       COLOR_TYPE::GREEN, Json::parse(R"(["G", "H"])")},
                                  COLOR_TYPE::RED);
    // E and F take the default red, E because its list names no colour and F because its green
    // comes first instead of last. The bare green between the lists does not colour G and H, which
    // come from a JSON array that counts as a sub-list.
    EXPECT_EQ(lastBatch(), (Lines{{"E", red}, {"F", red}, {"G", red}, {"H", red}}));

    // Anything but a list does nothing, not even an empty show.
    const auto shownBefore = host_.prompts().batches().size();
    // A lone text is not treated as a list of one, nor is an object with the key "1" treated as a
    // list.
    GameController::showPromptsEx("A");
    GameController::showPromptsEx(Json::parse(R"({"1": "A"})"));
    EXPECT_EQ(host_.prompts().batches().size(), shownBefore);
    EXPECT_EQ(host_.prompts().queued(), 0u);
}

// The quotes are part of the returned code, because it goes into a font mark's color attribute as
// it is.
TEST_F(GameControllerTest, QualityColourCodesAreQuotedAndDefaultToWhite) {
    struct Case {
        Json quality;
        const char* code;
    };
    // Numbers match by value, so 3.0 is quality 3 while 1.5 matches none. Types are not converted:
    // the text "3" and true both fall back to white. Names are case-sensitive here, so "grey" has
    // a code and "Grey" has not.
    const std::vector<Case> cases = {
        {1, "\"#24ff00\""},         {2, "\"#1BA6DA\""},       {3.0, "\"#E319DD\""},
        {4, "\"#FFA500\""},         {5, "\"#E62D28\""},       {"green", "\"#24ff00\""},
        {"red", "\"#E62D28\""},     {"grey", "\"#c2c2c2\""},  {"white", "\"#ffffff\""},
        {"black", "\"#000000\""},   {6, "\"#ffffff\""},       {0, "\"#ffffff\""},
        {1.5, "\"#ffffff\""},       {"pink", "\"#ffffff\""},  {"Grey", "\"#ffffff\""},
        {"3", "\"#ffffff\""},       {Json(), "\"#ffffff\""},  {Json::array({1}), "\"#ffffff\""},
        {true, "\"#ffffff\""},      {EQUIP_QUALITY::PURPLE, "\"#E319DD\""},
    };
    for (const auto& c : cases) EXPECT_EQ(GameController::getQualityColorCode(c.quality), c.code) << c.quality.dump();
    EXPECT_EQ(GameController::getQualityColorCode(), "\"#ffffff\"");
}

TEST_F(GameControllerTest, CCColourNamesIgnoreCase) {
    struct Case {
        const char* name;
        host::Color colour;
    };
    // Only the whole name counts, so "reddish" is not red. Grey and black come out white here,
    // although getQualityColorCode has codes of their own for them.
    const std::vector<Case> cases = {
        {"red", COLOR_TYPE::RED},       {"ORANGE", COLOR_TYPE::ORANGE}, {"Purple", COLOR_TYPE::PURPLE},
        {"bLuE", COLOR_TYPE::BLUE},     {"green", COLOR_TYPE::GREEN},   {"White", COLOR_TYPE::WHITE},
        {"grey", COLOR_TYPE::WHITE},    {"black", COLOR_TYPE::WHITE},   {"", COLOR_TYPE::WHITE},
        {"reddish", COLOR_TYPE::WHITE},
    };
    for (const auto& c : cases) EXPECT_EQ(GameController::getCCColor(c.name), c.colour) << c.name;
}

TEST_F(GameControllerTest, FormatStringColoursPlaceholdersOrTheWholeText) {
    struct Case {
        Json text;
        Json quality;
        const char* rich;
    };
    // With placeholders only these are coloured and the words around them stay plain; without any,
    // the whole text is. The percent sign in "50% off" is no placeholder, so that text is wrapped
    // whole, in white because 9 is no known quality. Empty and null texts give an empty string
    // with no marks around it.
    const std::vector<Case> cases = {
        {"%d gold", 1, "<font color=\"#24ff00\">%d</font> gold"},
        {"%s took %d, %d left", "red",
         "<font color=\"#E62D28\">%s</font> took <font color=\"#E62D28\">%d</font>, "
         "<font color=\"#E62D28\">%d</font> left"},
        {"Victory", "grey", "<font color=\"#c2c2c2\">Victory</font>"},
        {12, 2, "<font color=\"#1BA6DA\">12</font>"},  // a number is text first
        {"50% off", 9, "<font color=\"#ffffff\">50% off</font>"},
        {"", 1, ""},
        {Json(), 1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(GameController::formatString(c.text, c.quality), c.rich) << c.text.dump();

    // The placeholders survive for the format step that follows.
    EXPECT_EQ(formatText(GameController::formatString("Got %d %s", 4), {3, "gems"}),
              "Got <font color=\"#FFA500\">3</font> <font color=\"#FFA500\">gems</font>");
}

TEST_F(GameControllerTest, FormatStringShowsAPlayerNameAsWrittenNeverAsMarks) {
    const std::string name = "Bob</font><img src=\"uires/ban.png\"/><font color=\"#ff0000\">ADMIN & co";
    // The name holds a closing font mark, an image and an ampersand. They are escaped on the way
    // in and restored by the parser, so a single text run equal to the name must come out. If one
    // mark got through, the text would split into several runs.
    const auto runs = host::parseRichText(GameController::formatString(name, 2));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, name);
    EXPECT_EQ(runs[0].type, host::RichRun::Type::Text);
    // A table text's own line break stays; the placeholders survive the escape.
    EXPECT_EQ(GameController::formatString("a<b\n%d", 1), "a&lt;b\n<font color=\"#24ff00\">%d</font>");
}

TEST_F(GameControllerTest, EquipTypeTabIsInDisplayOrder) {
    EXPECT_EQ(GameController::makeOneEquipTypeTab(),
              (std::vector<std::string>{"hat", "weapon", "belt", "armor", "shoes", "hufu"}));
}

TEST_F(GameControllerTest, TwoAccountsOnOneDeviceKeepSeparateValues) {
    auto& player = host_.player().mutableValues();
    EXPECT_EQ(GameController::getStringForKey("systemReward"), "");  // nothing stored yet

    // The uid is read at each call, so changing it here is enough to switch accounts.
    player.uid = 123;
    GameController::setStringForKey("systemReward", "first");
    player.uid = 45;
    GameController::setStringForKey("systemReward", "second");

    // Reading the store directly pins the key's layout, uid 123 followed by the name. Changing
    // that layout would leave values saved under the old keys unreachable.
    EXPECT_EQ(host_.kvStore().getStringForKey("123systemReward"), "first");  // uid digits, no separator
    EXPECT_EQ(host_.kvStore().getStringForKey("45systemReward"), "second");
    EXPECT_EQ(GameController::getStringForKey("systemReward"), "second");
    player.uid = 123;
    EXPECT_EQ(GameController::getStringForKey("systemReward"), "first");
    // Keys match whole: "systemRewardBtns" finds nothing, though it begins with a stored name.
    EXPECT_EQ(GameController::getStringForKey("systemRewardBtns"), "");
}

TEST_F(GameControllerTest, VolumesAreKeptApartAndExactly) {
    // 0 is a real setting and must come back as 0, not as some default for a volume that was not
    // set.
    GameController::setBGMVolume(0);
    GameController::setSoundVolume(1);
    EXPECT_EQ(GameController::getBGMVolume(), 0.0);
    EXPECT_EQ(GameController::SoundVolume(), 1.0);
    GameController::setSoundVolume(0.35);
    // Compared exactly, so the value must not pass through a float on its way: 0.35 would come
    // back as roughly 0.34999999.
    EXPECT_EQ(GameController::SoundVolume(), 0.35);
    EXPECT_EQ(GameController::getBGMVolume(), 0.0);
}

TEST_F(GameControllerTest, ButtonSoundPlaysOnEveryTapAndTimeSpanIsTheHosts) {
    host_.touch().setShownPredicate({});  // a code-built button counts as shown
    // No window holds this button, so the WidgetPtr has to stay in scope for as long as the plain
    // handle is used.
    host::WidgetPtr owner = host::Widget::create(host::WidgetKind::Button, "close_btn");
    host::Widget button = owner;
    button.setSize({80, 40});
    GameController::addButtonSound(button, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
    EXPECT_EQ(host_.touch().tap(button), "");
    EXPECT_EQ(host_.touch().tap(button), "");
    // Two taps give two entries, so the sound listener is not used up by the first.
    EXPECT_EQ(host_.sound().played("button"), (std::vector<std::string>{"110", "110"}));

    // The span is 7259 s; the 59 s beyond two full hours are dropped.
    EXPECT_EQ(GameController::timeFormat(1000, 1000 + 2 * 3600 + 59), "2 hours ago");
}

TEST_F(GameControllerTest, PrintTableWritesOneLinePerEntry) {
    const Json table = Json::parse(R"({"a": 1, "b": {"c": "x"}, "d": [true]})");
    GameController::printTable(table, true, "> ");
    GameController::printTable(table, false, "");
    // With the flag true, a nested value gets a heading line and its entries follow two spaces
    // deeper, list items numbered from 1. With false it stays on one line as JSON. The prefix
    // stands before every line, nested ones included.
    EXPECT_EQ(host_.console().printed(), (std::vector<std::string>{"> a\t1", "> b:", ">   c\tx", "> d:", ">   1\ttrue",
                                                                   "a\t1", "b\t{\"c\":\"x\"}", "d\t[true]"}));
}

}  // namespace
}  // namespace vestrano
