/*
 * Widget properties, actions, listeners and attributes are read and written here through the node
 * behind the handle. Each call first resolves node_ with live, or with typed where only some kinds
 * qualify, and without a node it does nothing or returns a fixed fallback. Most plain fields get
 * their accessors from two macros, while values that need a range or touch several fields have
 * methods written out. Actions and touch layer changes are passed on to the runtime, which can be
 * null and is tested before use.
 */
#include "widgets/widget.h"

#include <algorithm>
#include <utility>

#include "widgets/internal.h"

namespace host {

using namespace widget_detail;

// ---- every kind ----

#define VST_SETTER(method, type, field)                                   \
    void Widget::method(type value) {                                      \
        if (auto n = live(node_, #method)) n->field = value;               \
    }
// The fallback is an ordinary value of the type, so a caller cannot tell a missing node from a
// real setting: getScale gives 0 and isVisible gives false in that case.
#define VST_GETTER(method, type, field, fallback)                         \
    type Widget::method() const {                                          \
        auto n = live(node_, #method);                                     \
        return n ? n->field : fallback;                                    \
    }

// These setters store the value unchanged and notify nobody, so a field that needs a range or a
// notice must not be set through the macro. That is why opacity and the layer touch fields have
// just a getter in this table. getScale reads scaleX alone: after setScale(2, 3) it returns 2.
VST_SETTER(setVisible, bool, visible)
VST_GETTER(isVisible, bool, visible, false)
VST_SETTER(setTouchEnabled, bool, touchEnabled)
VST_GETTER(isTouchEnabled, bool, touchEnabled, false)
VST_SETTER(setEnabled, bool, enabled)
VST_GETTER(isEnabled, bool, enabled, false)
VST_SETTER(setPosition, Point, position)
VST_SETTER(setPositionX, double, position.x)
VST_SETTER(setPositionY, double, position.y)
VST_GETTER(getPosition, Point, position, Point{})
VST_SETTER(setAnchorPoint, Point, anchor)
VST_GETTER(getAnchorPoint, Point, anchor, Point{})
VST_SETTER(setScaleX, double, scaleX)
VST_SETTER(setScaleY, double, scaleY)
VST_GETTER(getScale, double, scaleX, 0.0)
VST_GETTER(getScaleX, double, scaleX, 0.0)
VST_GETTER(getScaleY, double, scaleY, 0.0)
VST_SETTER(setRotation, double, rotation)
VST_GETTER(getRotation, double, rotation, 0.0)
VST_SETTER(setSkewX, double, skewX)
VST_SETTER(setSkewY, double, skewY)
VST_GETTER(getSkewX, double, skewX, 0.0)
VST_GETTER(getSkewY, double, skewY, 0.0)
VST_SETTER(setFlipX, bool, flipX)
VST_SETTER(setFlipY, bool, flipY)
VST_GETTER(isFlipX, bool, flipX, false)
VST_GETTER(isFlipY, bool, flipY, false)
VST_GETTER(getOpacity, int, opacity, 0)
VST_SETTER(setColor, Color3, color)
VST_GETTER(getColor, Color3, color, Color3{})
VST_SETTER(setCascadeColorEnabled, bool, cascadeColor)
VST_SETTER(setCascadeOpacityEnabled, bool, cascadeOpacity)
VST_GETTER(isCascadeColorEnabled, bool, cascadeColor, false)
VST_GETTER(isCascadeOpacityEnabled, bool, cascadeOpacity, false)
VST_SETTER(setGrey, bool, grey)
VST_GETTER(isGrey, bool, grey, false)
VST_SETTER(setAmbient, Ambient, ambient)
VST_GETTER(getAmbient, Ambient, ambient, Ambient{})
VST_SETTER(setBlendFunc, BlendFunc, blend)
VST_GETTER(getBlendFunc, BlendFunc, blend, BlendFunc{})
VST_SETTER(setButtonSound, int, buttonSound)
VST_GETTER(getButtonSound, int, buttonSound, 0)
VST_GETTER(getTouchPriority, int, touchPriority, 0)
VST_GETTER(isSwallowTouches, bool, swallowTouches, false)
VST_GETTER(isLayerTouchEnabled, bool, layerTouchEnabled, false)

#undef VST_SETTER
#undef VST_GETTER

void Widget::setScale(double s) { setScale(s, s); }

// One lookup covers both axes, so they change together or not at all.
void Widget::setScale(double sx, double sy) {
    if (auto n = live(node_, "setScale")) {
        n->scaleX = sx;
        n->scaleY = sy;
    }
}

void Widget::setOpacity(int opacity) {
    // Out-of-range values are pulled in rather than refused: 300 is stored as 255 and -5 as 0.
    if (auto n = live(node_, "setOpacity")) n->opacity = std::clamp(opacity, 0, 255);
}

// ---- actions ----

ActionId Widget::runAction(const ActionPtr& action) {
    // 0 is the result of each path that stops before the runtime, so callers can read it as no
    // action started.
    auto n = live(node_, "runAction");
    if (!n) return 0;
    if (!action) {
        log("widget: runAction without an action on " + label(*n));
        return 0;
    }
    if (runtime() == nullptr) {
        log("widget: runAction: no action runner installed");
        return 0;
    }
    return runtime()->runAction(*this, action);
}

void Widget::stopAllActions() {
    // Without a runtime this does nothing and logs nothing about it, unlike runAction.
    if (live(node_, "stopAllActions") && runtime() != nullptr) runtime()->stopAllActions(*this);
}

void Widget::stopAction(ActionId id) {
    if (live(node_, "stopAction") && runtime() != nullptr) runtime()->stopAction(*this, id);
}

int Widget::getNumberOfRunningActions() const {
    // 0 covers a missing node and a missing runtime as well as a widget with nothing running.
    if (!live(node_, "getNumberOfRunningActions") || runtime() == nullptr) return 0;
    return runtime()->runningActions(*this);
}

// ---- callbacks ----

void Widget::addTouchEventListener(TouchListener listener) {
    // Assignment replaces the earlier listener, so a widget has one per slot and they do not add
    // up.
    if (auto n = live(node_, "addTouchEventListener")) n->input().onTouch = std::move(listener);
}
void Widget::addClickEventListener(ClickListener listener) {
    if (auto n = live(node_, "addClickEventListener")) n->input().onClick = std::move(listener);
}
void Widget::addLongPressListener(LongPressListener listener) {
    if (auto n = live(node_, "addLongPressListener")) n->input().onLongPress = std::move(listener);
}
void Widget::addEventListener(EventListener listener) {
    // Scroll, list and page views share this one slot; the listener has to tell their events apart
    // itself.
    if (auto n = typed(node_, "addEventListener", kInnerKinds, "a scroll, list or page view"))
        n->input().onEvent = std::move(listener);
}
bool Widget::hasTouchListener() const {
    auto n = live(node_, "hasTouchListener");
    // inputIfAny can give null for a node without input data, so it is tested before the slot is
    // read. The other queries and the touch positions below follow the same pattern.
    return n && n->inputIfAny() && n->inputIfAny()->onTouch;
}
bool Widget::hasClickListener() const {
    auto n = live(node_, "hasClickListener");
    return n && n->inputIfAny() && n->inputIfAny()->onClick;
}
bool Widget::hasLongPressListener() const {
    auto n = live(node_, "hasLongPressListener");
    return n && n->inputIfAny() && n->inputIfAny()->onLongPress;
}

Point Widget::getTouchBeganPosition() const {
    auto n = live(node_, "getTouchBeganPosition");
    // Point{} also stands for no input data, so it does not prove that a touch happened there.
    return n && n->inputIfAny() ? n->inputIfAny()->touchBegan : Point{};
}
Point Widget::getTouchMovePosition() const {
    auto n = live(node_, "getTouchMovePosition");
    return n && n->inputIfAny() ? n->inputIfAny()->touchMove : Point{};
}
Point Widget::getTouchEndPosition() const {
    auto n = live(node_, "getTouchEndPosition");
    return n && n->inputIfAny() ? n->inputIfAny()->touchEnd : Point{};
}
// ---- touch layer ----

void Widget::setLayerTouchHandler(LayerTouchHandler handler, int priority, bool swallow) {
    if (auto n = typed(node_, "setLayerTouchHandler", kLayerKinds, "a touch layer")) {
        n->input().onLayerTouch = std::move(handler);
        n->touchPriority = priority;
        n->swallowTouches = swallow;
        // Setting a handler also switches the layer on, even after setLayerTouchEnabled(false).
        // The runtime is told last, once handler, priority, swallowing and the switch are all in
        // place.
        n->layerTouchEnabled = true;
        if (runtime() != nullptr) runtime()->touchLayerChanged(*this);
    }
}
void Widget::setLayerTouchEnabled(bool on) {
    if (auto n = typed(node_, "setLayerTouchEnabled", kLayerKinds, "a touch layer")) {
        n->layerTouchEnabled = on;
        // Sent on each call, even when the value did not change.
        if (runtime() != nullptr) runtime()->touchLayerChanged(*this);
    }
}


void Widget::setAttribute(const std::string& key, Json value) {
    if (auto n = live(node_, "setAttribute")) n->attributes[key] = std::move(value);
}
Json Widget::getAttribute(const std::string& key) const {
    auto n = live(node_, "getAttribute");
    if (!n) return nullptr;
    auto it = n->attributes.find(key);
    // A missing key and a missing node both give null, so a key stored with a null value cannot be
    // told from an absent one.
    return it == n->attributes.end() ? Json() : *it;
}
Json Widget::getAttributes() const {
    auto n = live(node_, "getAttributes");
    // Callers get an object in every case, an empty one if need be, and can iterate it without
    // testing for null.
    return n && n->attributes.is_object() ? n->attributes : Json::object();
}

}  // namespace host
