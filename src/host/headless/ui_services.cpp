/*
 * Three timed or simulated widget services run here on one virtual clock: a number editor that
 * steps a text box, edit boxes that replay typing, and labels that count down. The widgets hold
 * the visible text, while the service keeps side lists that match a widget to its handler and
 * timer by node identity. Those lists hold weak pointers, so an entry can outlive its widget until
 * a prune. Timer callbacks capture the service itself, so the destructors unschedule them. Script
 * handlers are copied before they are called, because a handler may change the very list or slot
 * it was found in.
 */
#include "host/headless/ui_services.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>

#include "host/headless/json_fields.h"
#include "host/newest.h"
#include "host/recorder.h"
#include "host/widget_node.h"

namespace host::headless {

namespace {
// Slack for clock times that are sums of fractions: with 2.00000005 s left the label shows 2,
// where a plain ceil would show 3.
constexpr double kEpsilon = 1e-7;

// The box's whole number; text that is not one counts as 0.
std::int64_t readNumber(const host::Widget& box) {
    const std::string text = box.getText();
    std::size_t b = text.find_first_not_of(" \t");
    std::size_t e = text.find_last_not_of(" \t");
    if (b == std::string::npos) return 0;
    std::int64_t n = 0;
    auto [ptr, ec] = std::from_chars(text.data() + b, text.data() + e + 1, n);
    // The whole trimmed text has to parse: " 12 " gives 12, while "12a", "+5" and a number too
    // large for 64 bits give 0.
    return (ec == std::errc() && ptr == text.data() + e + 1) ? n : 0;
}

void setButton(const host::Widget& button, bool on) {
    if (!button) return;
    host::Widget b = button;
    b.setEnabled(on);
    if (b.isKind(host::WidgetKind::Button)) b.setBright(on);
}

// The first `limit` characters of UTF-8 text.
std::string cutCharacters(const std::string& text, int limit) {
    // A limit of 0 or less means no limit, which is what `type` passes when the box has none.
    if (limit <= 0) return text;
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Bytes of the form 10xxxxxx continue a character and are not counted. The cut falls at
        // the first byte of the character after the limit: "añb" with limit 2 stops at byte 3 and
        // keeps "añ".
        if ((c & 0xC0) != 0x80 && count++ == limit) return text.substr(0, i);
    }
    return text;
}
}  // namespace

std::string countdownText(double secondsLeft) {
    // A time beyond any countdown (the system passes what a reply or a table gave) stops at 1e15 s.
    const auto whole = secondsLeft > kEpsilon ? static_cast<long long>(std::ceil(std::min(secondsLeft, 1e15) - kEpsilon)) : 0LL;
    char buf[32];
    // Hours do not roll over into days: 90061 s reads "25:01:01". The 1e15 cap keeps the hours to
    // 12 digits, so the text fits the buffer.
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    return buf;
}

// ---- number editor ----

NumEditor::~NumEditor() { stop(); }

bool NumEditor::step(const host::Widget& minus, const host::Widget& box, const host::Widget& plus, int direction,
                     std::int64_t bound) {
    if (!box) {
        console_.show("number editor: the box is gone");
        return false;
    }
    // A number already past the bound goes straight to it: 15 stepped up with a highest of 10
    // becomes 10, and 0 stepped down with a lowest of 1 becomes 1.
    const std::int64_t before = readNumber(box);
    // Compared before stepping: a typed number at the end of the range must not wrap round.
    const std::int64_t after = direction < 0 ? (before > bound ? before - 1 : bound)
                                             : (before < bound ? before + 1 : bound);
    host::Widget b = box;
    b.setText(std::to_string(after));
    // At the bound its button goes off; a step away from the other end turns that one back on.
    if (direction < 0) {
        setButton(minus, after > bound);
        if (after < before) setButton(plus, true);
    } else {
        setButton(plus, after < bound);
        if (after > before) setButton(minus, true);
    }
    // Reaching the bound still counts as a move. Held from 9 with a highest of 10, one tick writes
    // 10 and calls the handler; the next changes nothing and ends the hold.
    return after != before;
}

void NumEditor::numDecOnce(const host::Widget& minus, const host::Widget& box, const host::Widget& plus,
                           std::int64_t lowest) {
    step(minus, box, plus, -1, lowest);
}

void NumEditor::numAddOnce(const host::Widget& minus, const host::Widget& box, const host::Widget& plus,
                           std::int64_t highest) {
    step(minus, box, plus, +1, highest);
}

void NumEditor::numDec(const host::Widget& minus, const host::Widget& box, const host::Widget& plus,
                       std::int64_t lowest) {
    repeat(minus, box, plus, -1, lowest);
}

void NumEditor::numAdd(const host::Widget& minus, const host::Widget& box, const host::Widget& plus,
                       std::int64_t highest) {
    repeat(minus, box, plus, +1, highest);
}

void NumEditor::repeat(const host::Widget& minus, const host::Widget& box, const host::Widget& plus, int direction,
                       std::int64_t bound) {
    // One timer serves both directions, so a new hold replaces the one still running.
    stop();
    timer_ = loop_.schedule(
        [this, minus, box, plus, direction, bound](double) {
            if (!box || !step(minus, box, plus, direction, bound)) {
                stop();  // the box is gone or the bound is reached
                return;
            }
            auto fn = direction < 0 ? decHandler_ : addHandler_;
            if (fn) fn();
        },
        kNumEditorInterval, false, "number editor");
}

void NumEditor::stop() {
    // An id of 0 means no timer, so stopping twice is harmless.
    if (timer_ != 0) loop_.unschedule(timer_);
    timer_ = 0;
}

// ---- UISvr ----

UISvr::UISvr(Loop& loop, host::Console& console, host::Trap& trap)
    : loop_(loop), console_(console), trap_(trap), numEditor_(loop, console) {}

UISvr::~UISvr() {
    for (auto& c : countdowns_)
        if (c.timer != 0) loop_.unschedule(c.timer);
}

host::EditBox UISvr::replaceUIImageViewByCCEditBox(const host::Widget& image) {
    host::Widget parent = image.getParent();
    if (!image || !parent) {
        console_.show("replaceUIImageViewByCCEditBox: the image is gone or has no parent");
        return {};
    }
    host::WidgetPtr owner = host::Widget::create(host::WidgetKind::EditBox, image.getName());
    host::Widget box(owner);
    box.setPosition(image.getPosition());
    box.setAnchorPoint(image.getAnchorPoint());
    box.setSize(image.getSize());
    box.setVisible(image.isVisible());
    box.setTouchEnabled(true);
    box.setAttribute("drawnAbovePanel", true);
    // The box keeps the image's picture as its frame, as a native edit box made from an image does.
    if (const std::string frame = image.getTexture(); !frame.empty()) box.setAttribute(kEditBoxFrame, frame);
    // The box takes over the image's name, tag and z-order, so lookups by name or tag find it in
    // the image's place.
    parent.addChild(box, image.getZOrder(), image.getTag());
    host::Widget(image).removeFromParent();
    prune();
    edits_.push_back({owner, nullptr});
    return host::EditBox(box);
}

void UISvr::showTipsForAward(std::string awardStr) {
    console_.show("award tips: " + awardStr);
    tips_.push_back({std::move(awardStr), loop_.now()});
    host::keepNewest(tips_);
}

host::WidgetPtr UISvr::createCountdownLabel() {
    host::WidgetPtr owner = host::Widget::create(host::WidgetKind::CountdownLabel);
    host::Widget(owner).setText(countdownText(0));
    // Dropping dead entries before each addition keeps the list from growing with every label ever
    // made.
    prune();
    countdowns_.push_back({owner, 0, false, 0, nullptr});
    return owner;
}

void UISvr::setEditBoxHandler(const host::Widget& box, host::EditBox::Handler handler) {
    if (EditState* e = editState(box)) e->handler = std::move(handler);
}

void UISvr::setCountdownTime(const host::Widget& label, double seconds) {
    Countdown* c = countdown(label);
    if (c == nullptr) return;
    // Setting a time again restarts the count, and the handler registered earlier stays.
    if (c->timer != 0) loop_.unschedule(c->timer);
    c->timer = 0;
    c->endsAt = loop_.now() + seconds;
    c->armed = seconds > kEpsilon;
    host::Widget(label).setText(countdownText(seconds));
    if (!c->armed) return;  // started at 0 or less: it never fires
    // A weak pointer, so the running timer does not keep the label alive.
    std::weak_ptr<host::WidgetNode> node = c->node;
    c->timer = loop_.schedule([this, node](double) { tickCountdown(node); }, 0, false, "countdown label");
}

double UISvr::countdownTime(const host::Widget& label) const {
    const Countdown* c = countdown(label);
    if (c == nullptr || !c->armed) return 0;
    return std::max(0.0, c->endsAt - loop_.now());
}

void UISvr::setCountdownHandler(const host::Widget& label, host::UICDLabel::TimeoutHandler fn) {
    if (Countdown* c = countdown(label)) c->handler = std::move(fn);
}

void UISvr::tickCountdown(const std::weak_ptr<host::WidgetNode>& node) {
    host::Widget label(node.lock());
    if (!label) {
        prune();  // the label died: its timer goes with it
        return;
    }
    Countdown* c = countdown(label);
    // A label that is not yet attached when its first tick comes also loses its count; attaching
    // it later does not resume it, and its handler does not run.
    if (c == nullptr || !label.isRunning()) {
        // Removed from its parent, or gone: the count stops for good.
        if (c != nullptr) {
            loop_.unschedule(c->timer);
            c->timer = 0;
            c->armed = false;
        }
        return;
    }
    // Worked out from the fixed end time, so uneven ticks add no drift.
    const double left = c->endsAt - loop_.now();
    label.setText(countdownText(left));
    if (left > kEpsilon) return;
    // Disarmed before the handler runs, so that a handler which sets a new time keeps it. The
    // handler may also create labels, which can move the list's entries, so `c` is not used after
    // the call.
    loop_.unschedule(c->timer);
    c->timer = 0;
    c->armed = false;
    auto fn = c->handler;
    if (fn) fn();  // the timer's call is already a host call under the trap
}

std::string UISvr::type(const host::Widget& box, const std::string& text) {
    if (!box.isKind(host::WidgetKind::EditBox)) return "not an edit box";
    if (!box.isVisible()) return "the edit box is not visible";
    const auto recorded = host::recordInput("type", box, {{"text", text}});
    fireEdit(box, host::EditBoxEvent::Began);
    // The "began" handler may have destroyed the box. Later events need no such check, as
    // `fireEdit` does nothing for a dead one.
    if (!box) return "";
    Json maxLength = box.getAttribute("maxLength");
    // A layout's limit an int cannot hold is no limit.
    const auto limit = maxLength.is_number_integer() ? asInt(maxLength) : std::nullopt;
    // The text is in place before "changed" fires, so that handler already reads the new value.
    host::Widget(box).setText(cutCharacters(text, limit && *limit >= INT_MIN && *limit <= INT_MAX ? int(*limit) : 0));
    fireEdit(box, host::EditBoxEvent::Changed);
    fireEdit(box, host::EditBoxEvent::Ended);
    fireEdit(box, host::EditBoxEvent::Return);
    return "";
}

void UISvr::fireEdit(const host::Widget& box, host::EditBoxEvent event) {
    EditState* e = editState(box);
    if (e == nullptr || !e->handler) return;
    auto fn = e->handler;
    // Indexed by the event's value, so the names must stay in the order of the enum.
    static constexpr const char* kNames[] = {"began", "changed", "ended", "return"};
    trap_.guard(std::string("edit box ") + box.getName() + " " + kNames[static_cast<int>(event)],
                [&] { fn(event, host::EditBox(box)); });
}

UISvr::EditState* UISvr::editState(const host::Widget& box) {
    auto node = host::WidgetAccess::node(box);
    if (!node) return nullptr;
    // The returned pointer holds only until the list next grows or is pruned.
    for (auto& e : edits_)
        if (e.node.lock() == node) return &e;
    console_.show("edit box: '" + box.getName() + "' was not made by the host");
    return nullptr;
}

UISvr::Countdown* UISvr::countdown(const host::Widget& label) {
    return const_cast<Countdown*>(static_cast<const UISvr*>(this)->countdown(label));
}

const UISvr::Countdown* UISvr::countdown(const host::Widget& label) const {
    auto node = host::WidgetAccess::node(label);
    if (!node) return nullptr;
    for (auto& c : countdowns_)
        if (c.node.lock() == node) return &c;
    return nullptr;
}

void UISvr::prune() {
    std::erase_if(edits_, [](const EditState& e) { return e.node.expired(); });
    // Timers go first, since erasing an entry loses the only record of its id.
    for (auto& c : countdowns_)
        if (c.node.expired() && c.timer != 0) loop_.unschedule(c.timer);
    std::erase_if(countdowns_, [](const Countdown& c) { return c.node.expired(); });
}

}  // namespace host::headless
