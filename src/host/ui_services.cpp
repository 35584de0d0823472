/*
 * Forwards edit box and countdown label calls to the weak node each handle wraps. Setters and
 * handler registrations first pass through a kind check that logs a refusal, while getters test
 * alive() and fall back to a default without logging. Placeholder, input mode, return type and
 * maximum length are kept as attributes on the node, so handles to the same node share them.
 * Countdown time and the handlers go to the UISvr service instead.
 */
#include "host/ui_services.h"

#include <climits>

#include "host/console.h"
#include "host/host.h"

namespace host {

namespace {
// True when `node` is of `kind`. Otherwise the caller must skip its operation, and `op` labels the
// log line, as in "setText: the widget is gone".
bool usable(const Widget& node, WidgetKind kind, std::string_view op) {
    if (node.isKind(kind)) return true;
    // services() is reached only once installed() holds; without a console the refusal is still
    // returned, just not logged.
    if (!installed() || services().console == nullptr) return false;
    // Appended piece by piece: a chain of temporaries here trips a false -Wstringop-overflow in
    // optimised GCC builds.
    std::string line(op);
    line += ": ";
    if (node) line.append("'").append(node.getName()).append("' is not a ").append(kindName(kind));
    else line += "the widget is gone";
    console().show(line);
    return false;
}

// Reads an attribute as an int, with 0 for whatever does not fit, which callers rely on as their
// default: Any, Default or no length limit.
int intAttribute(const Widget& node, const char* key) {
    Json v = node.getAttribute(key);
    // A layout's attribute: a number an int cannot hold is no number.
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= INT_MAX ? static_cast<int>(v.get<std::uint64_t>()) : 0;
    // The unsigned case comes first because is_number_integer() also accepts unsigned values, and
    // a huge one would wrap in the int64_t read below. A string, a null or a fraction such as 2.5
    // ends here as 0.
    if (!v.is_number_integer()) return 0;
    const auto n = v.get<std::int64_t>();
    // Range-checked before the cast: -5 is kept, -3000000000 becomes 0.
    return n >= INT_MIN && n <= INT_MAX ? static_cast<int>(n) : 0;
}
}  // namespace

// ---- edit box ----

void EditBox::setText(std::string text) {
    if (usable(node_, WidgetKind::EditBox, "setText")) node_.setText(std::move(text));
}
std::string EditBox::getText() const { return alive() ? node_.getText() : std::string(); }
void EditBox::setFontSize(double size) {
    if (usable(node_, WidgetKind::EditBox, "setFontSize")) node_.setFontSize(size);
}
void EditBox::setFontColor(Color colour) {
    if (usable(node_, WidgetKind::EditBox, "setFontColor")) node_.setColor(colour);
}
void EditBox::setPlaceHolder(std::string text) {
    if (usable(node_, WidgetKind::EditBox, "setPlaceHolder")) node_.setAttribute("placeholder", std::move(text));
}
std::string EditBox::getPlaceHolder() const {
    // The type check covers a placeholder that is not a string, on which get<std::string>() would
    // throw.
    Json v = alive() ? node_.getAttribute("placeholder") : Json();
    return v.is_string() ? v.get<std::string>() : std::string();
}
void EditBox::setHorizontalAlignment(HAlign align) {
    if (usable(node_, WidgetKind::EditBox, "setHorizontalAlignment")) node_.setTextHorizontalAlignment(align);
}
void EditBox::setInputMode(EditInputMode mode) {
    if (usable(node_, WidgetKind::EditBox, "setInputMode")) node_.setAttribute("inputMode", static_cast<int>(mode));
}
EditInputMode EditBox::getInputMode() const {
    return alive() ? static_cast<EditInputMode>(intAttribute(node_, "inputMode")) : EditInputMode::Any;
}
void EditBox::setReturnType(EditReturnType type) {
    if (usable(node_, WidgetKind::EditBox, "setReturnType")) node_.setAttribute("returnType", static_cast<int>(type));
}
EditReturnType EditBox::getReturnType() const {
    return alive() ? static_cast<EditReturnType>(intAttribute(node_, "returnType")) : EditReturnType::Default;
}
void EditBox::setMaxLength(int length) {
    if (usable(node_, WidgetKind::EditBox, "setMaxLength")) node_.setAttribute("maxLength", length);
}
int EditBox::getMaxLength() const { return alive() ? intAttribute(node_, "maxLength") : 0; }
// A refused registration drops the handler; it is not kept for later.
void EditBox::registerScriptEditBoxHandler(Handler handler) {
    if (usable(node_, WidgetKind::EditBox, "registerScriptEditBoxHandler"))
        uiSvr().setEditBoxHandler(node_, std::move(handler));
}

// ---- countdown label ----

WidgetPtr UICDLabel::create() { return uiSvr().createCountdownLabel(); }

void UICDLabel::setFontSize(double size) {
    if (usable(node_, WidgetKind::CountdownLabel, "setFontSize")) node_.setFontSize(size);
}
void UICDLabel::setFontColor(Color colour) {
    if (usable(node_, WidgetKind::CountdownLabel, "setFontColor")) node_.setColor(colour);
}
void UICDLabel::setTime(double seconds) {
    if (usable(node_, WidgetKind::CountdownLabel, "setTime")) uiSvr().setCountdownTime(node_, seconds);
}
// A dead label also reads 0, so check alive() to tell it from a finished count.
double UICDLabel::getTime() const { return alive() ? uiSvr().countdownTime(node_) : 0; }
void UICDLabel::registerTimeoutHandler(TimeoutHandler fn) {
    if (usable(node_, WidgetKind::CountdownLabel, "registerTimeoutHandler"))
        uiSvr().setCountdownHandler(node_, std::move(fn));
}

CNumEditorAct& CNumEditorAct::getInst() { return uiSvr().numEditor(); }

}  // namespace host
