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

namespace vestrano {

namespace {

struct Parts {
    host::ui::Label name;
    host::ui::ScrollView window;
    host::ui::Label text;
};

std::optional<Parts> partsOf(const host::Widget& marquee) {
    Parts p{host::ui::as<host::ui::Label>(marquee.getChildByName("name_tx")),
            host::ui::as<host::ui::ScrollView>(marquee.getChildByName("content_sv")),
            host::ui::as<host::ui::Label>(marquee.getChildByName("say_tx"))};
    if (!p.name || !p.window || !p.text) return std::nullopt;
    return p;
}

void endOfMessage() {
    if (!ModuleState<LoudSpeakPanel>::exists()) return;  // the module was torn down meanwhile
    host::ui::Node(LoudSpeakPanel::marquee()).setVisible(false);
    loudSpeakPanel_checkNewMsg();
}

void showMessage(const host::Widget& marquee, const ChatRecord& record) {
    using namespace host::actions;
    std::optional<Parts> p = partsOf(marquee);
    if (!p) return;
    p->text.stopAllActions();
    p->name.setText(record.name);
    p->name.setColor(COLOR_TYPE::GREEN);
    // Labels show their text literally: a player's marks stay characters.
    p->text.setText(_getFilteredName(record.content));
    p->text.setColor(record.name.empty() ? COLOR_TYPE::RED : COLOR_TYPE::WHITE);

    const host::Point namePos = p->name.getPosition();
    const double windowY = p->window.getPosition().y;
    p->window.setPosition(namePos.x + p->name.getSize().width + LoudSpeakPanel::kNameGap, windowY);
    p->window.setClippingEnabled(true);

    const double start = p->window.getSize().width;
    const double y = p->text.getPosition().y;
    const host::Point end{-p->text.getSize().width, y};
    p->text.setPosition(start, y);
    p->text.runAction(Sequence({
        MoveTo(LoudSpeakPanel::kPassSeconds, end),
        DelayTime(LoudSpeakPanel::kPauseSeconds),
        Place({start, y}),
        MoveTo(LoudSpeakPanel::kPassSeconds, end),
        DelayTime(LoudSpeakPanel::kPauseSeconds),
        CallFunc([] { endOfMessage(); }),
    }));
    host::ui::Node(marquee).setVisible(true);
}

}  // namespace

void LoudSpeakPanel::load() {
    ModuleState<LoudSpeakPanel>::create();
    cclog("[LoudSpeakPanel installed]");
}

void LoudSpeakPanel::destroy() { ModuleState<LoudSpeakPanel>::destroy(); }

host::Widget LoudSpeakPanel::marquee() {
    if (!ModuleState<LoudSpeakPanel>::exists()) return {};
    return ModuleState<LoudSpeakPanel>::instance().widget;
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
    marquee.setVisible(false);
    host::Widget(parent).addChild(marquee.widget());
    self.widget = marquee.widget();
}

void loudSpeakPanel_checkNewMsg() {
    const host::Widget marquee = LoudSpeakPanel::marquee();
    if (!marquee.alive()) return;  // not created yet, or the main city's panel is gone
    for (const char* pool : {CHAT_CHANNEL::SPEAK, CHAT_CHANNEL::BULLETIN}) {
        if (std::optional<ChatRecord> next = ChatController::takeOldestNewMsg(pool)) {
            showMessage(marquee, *next);
            return;
        }
    }
}

}  // namespace vestrano
