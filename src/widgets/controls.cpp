/*
 * Reads and writes the properties of buttons, images and loading bars, which are kept in the
 * shared WidgetNode behind a Widget handle. Each method passes its own name, the kinds it accepts
 * and a wording for them to a checking helper. If that yields no node, a setter does nothing and a
 * getter returns a fixed default. Since the values live in the node, handles to the same node see
 * each other's changes.
 */
#include "widgets/widget.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "widgets/internal.h"

namespace host {

using namespace widget_detail;

// ---- Button ----

namespace {
constexpr KindSet kButton{WidgetKind::Button};
}

void Widget::loadTextures(std::string normal, std::string pressed, std::string disabled) {
    if (auto n = typed(node_, "loadTextures", kButton, "a button")) {
        // All three paths are replaced together, so an empty argument overwrites the picture that
        // was there. The single setters below change one path and keep the other two.
        ButtonTextures& t = n->button.edit();
        t.normal = std::move(normal);
        t.pressed = std::move(pressed);
        t.disabled = std::move(disabled);
    }
}
void Widget::loadTextureNormal(std::string path) {
    if (auto n = typed(node_, "loadTextureNormal", kButton, "a button")) n->button.edit().normal = std::move(path);
}
void Widget::loadTexturePressed(std::string path) {
    if (auto n = typed(node_, "loadTexturePressed", kButton, "a button")) n->button.edit().pressed = std::move(path);
}
void Widget::loadTextureDisabled(std::string path) {
    if (auto n = typed(node_, "loadTextureDisabled", kButton, "a button")) n->button.edit().disabled = std::move(path);
}
std::string Widget::getTextureNormal() const {
    auto n = typed(node_, "getTextureNormal", kButton, "a button");
    // Getters go through get() and setters through edit(). An empty result can also mean that
    // there was no button to read.
    return n ? n->button.get().normal.str() : std::string();
}
std::string Widget::getTexturePressed() const {
    auto n = typed(node_, "getTexturePressed", kButton, "a button");
    return n ? n->button.get().pressed.str() : std::string();
}
std::string Widget::getTextureDisabled() const {
    auto n = typed(node_, "getTextureDisabled", kButton, "a button");
    return n ? n->button.get().disabled.str() : std::string();
}
void Widget::setBright(bool on) {
    // The bright flag and the bright style are separate fields; setting one leaves the other as it
    // was.
    if (auto n = typed(node_, "setBright", kButton, "a button")) n->bright = on;
}
bool Widget::isBright() const {
    // The last argument is the value returned when there is no button to read.
    return fieldOf<bool>(node_, "isBright", kButton, "a button", &WidgetNode::bright, false);
}
void Widget::setBrightStyle(BrightStyle style) {
    if (auto n = typed(node_, "setBrightStyle", kButton, "a button")) n->brightStyle = style;
}
BrightStyle Widget::getBrightStyle() const {
    return fieldOf<BrightStyle>(node_, "getBrightStyle", kButton, "a button",
                  &WidgetNode::brightStyle, BrightStyle::Normal);
}
void Widget::selectEffect(int mode) {
    if (auto n = typed(node_, "selectEffect", kButton, "a button")) n->selectEffectMode = mode;
}
int Widget::getSelectEffect() const {
    return fieldOf<int>(node_, "getSelectEffect", kButton, "a button", &WidgetNode::selectEffectMode, 0);
}
void Widget::setTitleText(std::string text) {
    if (auto n = typed(node_, "setTitleText", kButton, "a button")) {
        n->words.edit().text = std::move(text);
        // The version rises on each call, even when the same text is set again, so a changed
        // number means that the title was set, not that it differs. A path that wrote the text
        // without this step would go unnoticed by code comparing versions.
        ++n->textVersion;
    }
}
std::string Widget::getTitleText() const {
    return wordOf<std::string>(node_, "getTitleText", kButton, "a button", &TextFields::text, std::string());
}

// ---- images ----

void Widget::loadTexture(std::string path) {
    if (auto n = typed(node_, "loadTexture", kTextureKinds, "an image")) n->texture = std::move(path);
}
std::string Widget::getTexture() const {
    // The getter lists its kinds itself, so a change to kTextureKinds, which the setter uses, does
    // not reach it.
    auto n = typed(node_, "getTexture", {WidgetKind::ImageView, WidgetKind::Sprite, WidgetKind::LoadingBar,
                                         WidgetKind::LabelAtlas},
                   "an image");
    return n ? n->texture.str() : std::string();
}
void Widget::setScale9Enabled(bool on) {
    if (auto n = typed(node_, "setScale9Enabled", kScale9Kinds, "an image or button")) n->scale9 = on;
}
bool Widget::isScale9Enabled() const {
    return fieldOf<bool>(node_, "isScale9Enabled", kScale9Kinds, "an image or button", &WidgetNode::scale9, false);
}
void Widget::setCapInsets(Rect insets) {
    // The insets are stored whether or not scale9 is on, so the two can be set in either order.
    if (auto n = typed(node_, "setCapInsets", kScale9Kinds, "an image or button")) n->capInsets = insets;
}
Rect Widget::getCapInsets() const {
    return fieldOf<Rect>(node_, "getCapInsets", kScale9Kinds, "an image or button", &WidgetNode::capInsets, Rect{});
}

// ---- LoadingBar ----

void Widget::setPercent(double percent) {
    // The value is kept as given, without limits: after setPercent(150), getPercent() returns 150
    // while getDrawnPercent() returns 100.
    if (auto n = typed(node_, "setPercent", {WidgetKind::LoadingBar}, "a loading bar")) n->percent = percent;
}
double Widget::getPercent() const {
    auto n = typed(node_, "getPercent", {WidgetKind::LoadingBar}, "a loading bar");
    return n ? n->percent : 0.0;
}
double Widget::getDrawnPercent() const {
    auto n = typed(node_, "getDrawnPercent", {WidgetKind::LoadingBar}, "a loading bar");
    // NaN needs its own test because std::clamp would pass it through, all comparisons with NaN
    // being false. Otherwise -5 gives 0 and 150 gives 100.
    if (!n || std::isnan(n->percent)) return 0.0;
    return std::clamp(n->percent, 0.0, 100.0);
}
void Widget::setBarDirection(BarDirection direction) {
    if (auto n = typed(node_, "setBarDirection", {WidgetKind::LoadingBar}, "a loading bar"))
        n->barDirection = direction;
}
BarDirection Widget::getBarDirection() const {
    auto n = typed(node_, "getBarDirection", {WidgetKind::LoadingBar}, "a loading bar");
    return n ? n->barDirection : BarDirection::Left;
}

}  // namespace host
