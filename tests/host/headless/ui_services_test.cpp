/*
 * Tests the host's user-interface helpers: the countdown label, the edit box that replaces an
 * image, the number editor behind plus and minus buttons, and the record of award tips. Countdowns
 * and held steps move only when the test advances the host's virtual time, so their results do not
 * depend on how fast the test runs. Two fixtures hold the host together with the widgets a test
 * needs. Ownership matters throughout: nodes live as long as a WidgetPtr or a parent holds them,
 * and several tests drop those holds deliberately to see what remains.
 */
#include "host/headless/headless_host.h"

#include <gtest/gtest.h>

namespace ui_services_test {

using host::EditBoxEvent;
using host::UICDLabel;
using host::Widget;
using host::WidgetKind;
using host::WidgetPtr;
using host::headless::HeadlessHost;

// A label on the top view, ready to carry a countdown.
struct CountdownFixture {
    // Declared first so that it is destroyed last, after the widgets that belong to it.
    HeadlessHost h;
    WidgetPtr labelOwner = Widget::create(WidgetKind::Label, "time_tx");
    // A second hold on the countdown besides its parent's. A test that wants the node dead must
    // reset this as well as remove it from the label.
    WidgetPtr cdOwner;
    UICDLabel cd;
    int fired = 0;

    CountdownFixture() {
        h.windows().AddToTopView(labelOwner);
        cdOwner = UICDLabel::create();
        cd = UICDLabel(cdOwner);
        Widget(labelOwner).addChild(cd);
        // The handler keeps the fixture's address, so a fixture must stay where it was built.
        cd.registerTimeoutHandler([this] { ++fired; });
    }
};

TEST(CountdownLabel, ShowsTheTimeLeftAndFiresOnceAtZero) {
    CountdownFixture f;
    f.cd.setFontSize(26);
    f.cd.setColor({50, 240, 50});
    f.cd.setTime(65);
    // The text is set by setTime itself, before a frame has run.
    EXPECT_EQ(f.cd.widget().getText(), "00:01:05");
    f.h.advance(1.5);
    // The display rounds up: 63.5 s left shows as 64 s, so it does not read zero while time
    // remains.
    EXPECT_EQ(f.cd.widget().getText(), "00:01:04");
    EXPECT_NEAR(f.cd.getTime(), 63.5, 1e-6);
    // Brings the total to 64.9 s, just short of the end; the next 0.2 s crosses it.
    f.h.advance(63.4);
    EXPECT_EQ(f.fired, 0);
    f.h.advance(0.2);
    EXPECT_EQ(f.fired, 1);
    EXPECT_EQ(f.cd.widget().getText(), "00:00:00");
    f.h.advance(5);
    EXPECT_EQ(f.fired, 1);

    f.cd.setTime(2);  // re-armed
    f.h.advance(2.1);
    EXPECT_EQ(f.fired, 2);
}

TEST(CountdownLabel, NeverFiresWhenStartedAtZeroOrLess) {
    // A start at or below zero counts as not started rather than as finished, so the handler stays
    // silent and the text is held at zero.
    for (double start : {0.0, -5.0}) {
        CountdownFixture f;
        f.cd.setTime(start);
        f.h.advance(3);
        EXPECT_EQ(f.fired, 0) << start;
        EXPECT_EQ(f.cd.widget().getText(), "00:00:00");
    }
}

TEST(CountdownLabel, RemovalStopsTheCount) {
    CountdownFixture f;
    f.cd.setTime(2);
    f.h.advance(1);
    f.cd.removeFromParent();  // the fixture still owns the node, so it lives on detached
    f.h.advance(5);
    EXPECT_EQ(f.fired, 0);
    EXPECT_TRUE(f.cd.alive());

    // A second fixture covers the other ending: here the node really dies while its timer is still
    // running.
    CountdownFixture g;
    g.cd.setTime(1);
    g.cdOwner.reset();
    Widget(g.labelOwner).removeAllChildren();  // the node dies with its parent's hold
    g.h.advance(2);
    EXPECT_EQ(g.fired, 0);
    EXPECT_EQ(g.h.trap().errorCount(), 0);
    // A quiet handler is not enough, since a leftover timer would keep running for a dead label.
    // Timers are therefore looked up by owner name.
    for (const auto& t : g.h.loop().liveTimers()) EXPECT_NE(t.owner, "countdown label") << "a dead label's timer ends";
}

TEST(EditBox, TakesTheImagesPlaceAndTypingFiresEveryEventInOrder) {
    HeadlessHost h;
    WidgetPtr panel = Widget::create(WidgetKind::Layout, "root");
    h.windows().AddToTopView(panel);
    WidgetPtr other = Widget::create(WidgetKind::Label, "other");
    Widget(panel).addChild(other, 9);
    WidgetPtr image = Widget::create(WidgetKind::ImageView, "name_img");
    Widget img(image);
    img.setPosition(10, 20);
    img.setSize({100, 30});
    // 5 is the drawing order and 7 the tag; the box must take over both. The label added before
    // has order 9 and must stay behind it in the list of children.
    Widget(panel).addChild(img, 5, 7);
    // Leaves the panel as the image's only owner, so the image dies when the box replaces it and
    // img turns false below.
    image.reset();

    host::EditBox box = h.uiSvr().replaceUIImageViewByCCEditBox(img);
    ASSERT_TRUE(box);
    EXPECT_FALSE(img) << "the image left its place";
    // The box also takes over the name, so code that looks the image up by name finds the box.
    Widget found = Widget(panel).getChildByName("name_img");
    EXPECT_TRUE(found.isKind(WidgetKind::EditBox));
    EXPECT_EQ(found.getPosition(), (host::Point{10, 20}));
    EXPECT_EQ(found.getSize().width, 100);
    EXPECT_EQ(found.getZOrder(), 5);
    EXPECT_EQ(found.getTag(), 7);
    // The box joins the panel after the label, so simply appending it would have put it last.
    EXPECT_EQ(Widget(panel).getChildren().back(), Widget(other)) << "drawing order by z is kept";

    box.setPlaceHolder("enter a name");
    box.setInputMode(host::EditInputMode::Decimal);
    box.setReturnType(host::EditReturnType::Done);
    box.setMaxLength(3);
    EXPECT_EQ(box.getPlaceHolder(), "enter a name");
    EXPECT_EQ(box.getInputMode(), host::EditInputMode::Decimal);
    EXPECT_EQ(box.getReturnType(), host::EditReturnType::Done);

    std::vector<std::pair<EditBoxEvent, std::string>> seen;
    // Reads the text at the moment of each event: still empty at began, already cut to the maximum
    // length at changed.
    box.registerScriptEditBoxHandler([&](EditBoxEvent e, host::EditBox b) { seen.emplace_back(e, b.getText()); });
    EXPECT_EQ(h.uiSvr().type(found, "h\xc3\xa9llo"), "");
    using P = std::pair<EditBoxEvent, std::string>;
    const std::string cut = "h\xc3\xa9l";  // three characters, four bytes
    // The whole text arrives as one change, not one for each letter.
    EXPECT_EQ(seen, (std::vector<P>{{EditBoxEvent::Began, ""}, {EditBoxEvent::Changed, cut},
                                    {EditBoxEvent::Ended, cut}, {EditBoxEvent::Return, cut}}));
    EXPECT_NE(h.uiSvr().type(Widget(other), "x"), "") << "only edit boxes take typing";
}

TEST(EditBox, AnImageWithoutParentGivesADeadBox) {
    HeadlessHost h;
    WidgetPtr lone = Widget::create(WidgetKind::ImageView, "lone_img");
    // Without a parent there is no place to take over. The call returns a box that tests false and
    // logs its own name.
    EXPECT_FALSE(h.uiSvr().replaceUIImageViewByCCEditBox(lone));
    EXPECT_TRUE(h.console().contains("replaceUIImageViewByCCEditBox"));
}

// The owners come before the handles because members are initialised in this order. The host comes
// first, so it already exists when getInst() is called.
struct EditorFixture {
    HeadlessHost h;
    WidgetPtr minusOwner = Widget::create(WidgetKind::Button, "minus_btn");
    WidgetPtr plusOwner = Widget::create(WidgetKind::Button, "plus_btn");
    WidgetPtr boxOwner = Widget::create(WidgetKind::Label, "num_tx");
    Widget minus{minusOwner};
    Widget plus{plusOwner};
    Widget box{boxOwner};
    host::CNumEditorAct& editor = host::CNumEditorAct::getInst();
};

TEST(NumberEditor, StepsOnceWithinTheBoundsAndKeepsTheButtonsState) {
    EditorFixture f;
    f.box.setText("2");
    // The last argument is the limit in the direction of the step: the lowest value for
    // numDecOnce, the highest for numAddOnce.
    f.editor.numDecOnce(f.minus, f.box, f.plus, 1);
    EXPECT_EQ(f.box.getText(), "1");
    // Reaching the limit disables the button that would go past it; a step the other way enables
    // it again.
    EXPECT_FALSE(f.minus.isEnabled());
    f.editor.numDecOnce(f.minus, f.box, f.plus, 1);
    EXPECT_EQ(f.box.getText(), "1") << "never below the lowest";
    f.editor.numAddOnce(f.minus, f.box, f.plus, 3);
    EXPECT_EQ(f.box.getText(), "2");
    EXPECT_TRUE(f.minus.isEnabled());
    EXPECT_TRUE(f.plus.isEnabled());
    f.editor.numAddOnce(f.minus, f.box, f.plus, 3);
    f.editor.numAddOnce(f.minus, f.box, f.plus, 3);
    EXPECT_EQ(f.box.getText(), "3");
    EXPECT_FALSE(f.plus.isEnabled());
    EXPECT_FALSE(f.plus.isBright());
}

TEST(NumberEditor, TypedNumbersAtTheEdgesOfTheRangeLandOnTheBound) {
    // The box holds what the player typed; a step from the far end of the range must not wrap.
    struct Case {
        const char* typed;
        bool add;
        std::int64_t bound;
        const char* shown;
    };
    // In the first two cases a plain step would overflow, so the value must be brought to the
    // bound instead: the smallest number less 1 gives 0. In the last two the step itself fits and
    // is simply taken.
    const Case cases[] = {
        {"-9223372036854775808", false, 0, "0"},
        {"9223372036854775807", true, 10, "10"},
        {"-9223372036854775808", true, 10, "-9223372036854775807"},
        {"9223372036854775807", false, 0, "9223372036854775806"},
    };
    for (const auto& c : cases) {
        EditorFixture f;
        f.box.setText(c.typed);
        if (c.add)
            f.editor.numAddOnce(f.minus, f.box, f.plus, c.bound);
        else
            f.editor.numDecOnce(f.minus, f.box, f.plus, c.bound);
        EXPECT_EQ(f.box.getText(), c.shown) << c.typed << (c.add ? " +1" : " -1");
    }
}

TEST(NumberEditor, HeldStepsRepeatWithTheHandlerUntilStopOrTheBound) {
    EditorFixture f;
    int adds = 0;
    int decs = 0;
    f.editor.registerScriptNumAddHandler([&] { ++adds; });
    f.editor.registerScriptNumDecHandler([&] { ++decs; });
    f.box.setText("1");
    f.editor.numAdd(f.minus, f.box, f.plus, 5);
    EXPECT_EQ(f.box.getText(), "1") << "the first held step comes an interval later";
    // Going from 1 to 5 takes four steps, and the second leaves time to spare, so the editor has
    // to stop by itself.
    f.h.advance(1.0);
    EXPECT_EQ(f.box.getText(), "5");
    EXPECT_EQ(adds, 4);
    EXPECT_FALSE(f.h.uiSvr().editor().repeating()) << "it stops at the bound";

    f.editor.numDec(f.minus, f.box, f.plus, 1);
    // Two and a half intervals give exactly two steps, 5 to 3, and stop() falls clearly between
    // two of them, so rounding of frame times cannot change the count.
    f.h.advance(2.5 * host::headless::kNumEditorInterval);
    f.editor.stop();
    f.h.advance(1.0);
    EXPECT_EQ(f.box.getText(), "3");
    EXPECT_EQ(decs, 2);
}

TEST(AwardTips, AreRecorded) {
    HeadlessHost h;
    h.uiSvr().showTipsForAward("item:1001:2");
    ASSERT_EQ(h.uiSvr().awardTips().size(), 1u);
    EXPECT_EQ(h.uiSvr().awardTips()[0].award, "item:1001:2");
}

}  // namespace
