/*
 * Plays waiting chat records one after another as a scrolling line. loudSpeakPanel_checkNewMsg
 * takes a record from the store, showMessage fills the labels and starts the scroll, and the
 * scroll's last action hides the line and checks again, so the chain runs until both pools are
 * empty. load must come before createLoudSpeakPanel, which binds the widgets into the shared
 * module state.
 */
#include "vestrano/features/chat/loudspeaker.h"

#include <optional>
#include <string>

#include "host/actions.h"
#include "host/director.h"
#include "host/host.h"
#include "host/typed_widget.h"
#include "host/window_manager.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/features/chat/chat_channels.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/word_filter.h"
#include "vestrano/ui/widget_binder.h"

namespace vestrano {

namespace {

void endOfMessage() {
    if (!ModuleState<LoudSpeakPanel>::exists()) return;  // the module was torn down meanwhile
    host::ui::Node(LoudSpeakPanel::marquee()).setVisible(false);
    loudSpeakPanel_checkNewMsg();
}

void showMessage(LoudSpeakPanel::Parts p, const ChatRecord& record) {
    using namespace host::actions;
    // A new message may cut short a running one; left in place, the old sequence would move the
    // same label and its ending would hide the new message early.
    p.text.stopAllActions();
    p.name.setText(record.name);
    p.name.setColor(COLOR_TYPE::GREEN);
    // Labels show their text literally: a player's marks stay characters.
    p.text.setText(_getFilteredName(record.content));
    p.text.setColor(record.name.empty() ? COLOR_TYPE::RED : COLOR_TYPE::WHITE);

    const host::Point namePos = p.name.getPosition();
    const double windowY = p.window.getPosition().y;
    // The window begins right after the name: a name at x 20 that is 80 wide puts it at 20 + 80 +
    // 10 = 110.
    p.window.setPosition(namePos.x + p.name.getSize().width + LoudSpeakPanel::kNameGap, windowY);
    p.window.setClippingEnabled(true);

    // The time per pass is fixed, so longer texts scroll faster: in a window 400 wide, a text of
    // 200 covers 600 in 6 s, one of 800 covers 1200.
    const double start = p.window.getSize().width;
    const double y = p.text.getPosition().y;
    const host::Point end{-p.text.getSize().width, y};
    p.text.setPosition(start, y);
    p.text.runAction(Sequence({
        MoveTo(LoudSpeakPanel::kPassSeconds, end),
        DelayTime(LoudSpeakPanel::kPauseSeconds),
        Place({start, y}),
        MoveTo(LoudSpeakPanel::kPassSeconds, end),
        DelayTime(LoudSpeakPanel::kPauseSeconds),
        CallFunc([] { endOfMessage(); }),
    }));
    p.marquee.setVisible(true);
}

}  // namespace

void LoudSpeakPanel::load() {
    ModuleState<LoudSpeakPanel>::create();
    cclog("[LoudSpeakPanel installed]");
}

void LoudSpeakPanel::destroy() { ModuleState<LoudSpeakPanel>::destroy(); }

host::Widget LoudSpeakPanel::marquee() {
    if (!ModuleState<LoudSpeakPanel>::exists()) return {};
    return ModuleState<LoudSpeakPanel>::instance().parts.marquee.widget();
}

void createLoudSpeakPanel(const host::Widget& parent) {
    LoudSpeakPanel& self = ModuleState<LoudSpeakPanel>::instance();
    host::WidgetPtr made = host::windows().createWidgetByName(LoudSpeakPanel::kLayout);
    if (!made || !parent) return;  // the host logged a missing layout
    host::ui::Node marquee(made);
    const host::Size win = host::director().getWinSize();
    const host::Size size = marquee.getSize();
    marquee.setPosition((win.width - size.width) / 2 + LoudSpeakPanel::LOUD_SPEAKER_LEFT_ALIG,
                        win.height - size.height - LoudSpeakPanel::LOUD_SPEAKER_TOP_ALIG);
    const WidgetBinder parts(marquee.widget(), LoudSpeakPanel::kLayout);
    LoudSpeakPanel::Parts bound{marquee, parts.bind<host::ui::Label>("name_tx"),
                                parts.bind<host::ui::ScrollView>("content_sv"), parts.bind<host::ui::Label>("say_tx")};
    marquee.setVisible(false);
    host::Widget(parent).addChild(marquee.widget(), LoudSpeakPanel::kZOrder);
    self.parts = bound;
}

void loudSpeakPanel_checkNewMsg() {
    // Checked before the pools are touched, because taking a record removes it and without a
    // marquee the message would be lost.
    if (!LoudSpeakPanel::marquee().alive()) return;  // not created yet, or the main city's panel is gone
    // The order is the priority: a bulletin is taken only when no loudspeaker message waits.
    for (const char* pool : {CHAT_CHANNEL::SPEAK, CHAT_CHANNEL::BULLETIN}) {
        if (std::optional<ChatRecord> next = ChatController::takeOldestNewMsg(pool)) {
            showMessage(ModuleState<LoudSpeakPanel>::instance().parts, *next);
            return;
        }
    }
}

}  // namespace vestrano
