/*
 * Sends icons across the screen by giving each one a chain of timed host actions that the host
 * then runs alone. Both animations first turn window points into the space of the node that holds
 * the icons. The end of the work hangs on the last icon's chain: its final step cleans up and then
 * calls the caller's function or the shared hook. The functions return as soon as the chains are
 * started, long before anything lands.
 */
#include "vestrano/ui/fly_animation.h"

#include <utility>
#include <vector>

#include "host/actions.h"
#include "host/device.h"
#include "host/host.h"
#include "host/window_manager.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/state/guide_reports.h"
#include "vestrano/state/material.h"
#include "vestrano/runtime/seams.h"
#include "vestrano/ui/widget_binder.h"

namespace vestrano {

// The hook is made at the first call, so whoever installs it and whoever calls it may come in
// either order at start-up.
Hook<void(const std::string& frameName)>& FlyAni::collected() {
    static Hook<void(const std::string& frameName)> hook;
    return hook;
}

namespace {

namespace act = host::actions;

// The icon of one flying item; null when it cannot be made.
host::WidgetPtr makeItemIcon(const std::string& itemType, const Json& args) {
    if (itemType == "star") {
        host::WidgetPtr star = host::Widget::create(host::WidgetKind::ImageView, "fly_star");
        host::Widget(star).loadTexture(FlyAni::kStarImage);
        return star;
    }
    // A material without an id gives null here; an id that is no whole number is looked up as 0.
    if (itemType != "material" || !args.is_object() || !args.contains("id")) return nullptr;
    auto item = Material::findById(wholeNumber(args["id"]).value_or(0));
    if (!item) return nullptr;
    host::WidgetPtr framePtr = host::Widget::create(host::WidgetKind::ImageView, "fly_material");
    host::Widget frame(framePtr);
    frame.loadTexture(item->getFrameUrl());
    frame.setAnchorPoint({0.5, 0.5});
    host::WidgetPtr iconPtr = host::Widget::create(host::WidgetKind::ImageView, "fly_material_icon");
    host::Widget icon(iconPtr);
    icon.loadTexture(item->getResource());
    icon.setAnchorPoint({0.5, 0.5});
    // Half the frame's size is its middle, counted from the frame's corner, and the centred anchor
    // puts the icon's own middle there.
    icon.setPosition(frame.getSize().width / 2, frame.getSize().height / 2);
    frame.addChild(icon);
    return framePtr;
}

struct Area {
    double left, bottom, width, height;
};
// With two draws of 0.5 a food icon lands at 200 + 0.5 * 300 = 350 and -350 + 0.5 * 200 = -250, in
// the container's space.
constexpr Area kFoodArea{200, -350, 300, 200};
constexpr Area kOtherArea{150, -310, 300, 150};

}  // namespace

void playCommonItemFlyAni(const std::string& itemType, int itemCount, double itemflyTime, host::Point targetWPos,
                          std::function<void()> callBack, const Json& args) {
    // The default `args` is no object and has no fields to ask for, so that is checked first.
    const bool shrink = args.is_object() && args.value("needShrink", false) == true;
    for (int i = 1; i <= itemCount; ++i) {
        host::WidgetPtr iconPtr = makeItemIcon(itemType, args);
        if (!iconPtr) return;
        host::Widget icon(iconPtr);
        host::windows().AddToTopView(icon);
        const host::Point target = host::windows().getTopView().convertToNodeSpace(targetWPos);
        // All icons are made at once at the same spot, so those waiting their turn must stay
        // unseen until their fade-in.
        icon.setOpacity(0);
        host::ActionPtr flight = act::MoveTo(itemflyTime, target);
        if (shrink) flight = act::Spawn({flight, act::ScaleTo(itemflyTime, 0.5)});
        const bool last = i == itemCount;
        // For three icons and a flight of 1 s, the third waits 0.4 s, then takes 0.1 + 1 + 0.1 s
        // and is gone at 1.6 s. With a count of 0 there is no last icon and `callBack` does not
        // run.
        icon.runAction(act::Sequence({act::DelayTime((i - 1) * 0.2), act::FadeIn(0.1), flight, act::FadeOut(0.1),
                                      act::CallFunc([icon, last, callBack]() mutable {
                                          // Removing the icon ends this very action: keep what runs after.
                                          const std::function<void()> done = last ? callBack : nullptr;
                                          icon.removeFromParent();
                                          if (done) done();
                                      })}));
    }
}

void playCollectFlyAni(const host::Widget& parentNode, const std::string& typeName, double startPosX, double startPosY) {
    host::WidgetPtr containerPtr = host::Widget::create(host::WidgetKind::Node, "collect_fly");
    host::Widget container(containerPtr);
    host::Widget(parentNode).addChild(container);
    const host::Point start = container.convertToNodeSpace({startPosX, startPosY});
    const host::ui::Node counter =
        WidgetBinder(parentNode, parentNode.layoutPath()).bindOptional<host::ui::Node>(typeName + "_ico");
    if (!counter.alive()) {
        cclog("play" + typeName + "CollectFlyAni failed ... ");
        return;
    }
    const host::Widget at = counter.widget();
    // The counter's position is given in its parent's space, so the parent turns it into a window
    // point before the container takes it over.
    const host::Point target = container.convertToNodeSpace(at.getParent().convertToWorldSpace(at.getPosition()));
    const Area area = typeName == "food" ? kFoodArea : kOtherArea;
    // The image for gold is filed under "money"; other type names are file names as they stand.
    const std::string sprite = "uires/ui_3rd/icon/res/" + (typeName == "gold" ? std::string("money") : typeName) + ".png";
    host::Device& device = host::device();
    for (int i = 1; i <= FlyAni::kCollectIcons; ++i) {
        host::WidgetPtr iconPtr = host::Widget::create(host::WidgetKind::Sprite, "collect_icon");
        host::Widget icon(iconPtr);
        icon.loadTexture(sprite);
        icon.setPosition(start);
        icon.setScale(0.01);
        container.addChild(icon);
        const double r = device.random();
        const double s = device.random();
        const host::Point landing{area.left + r * area.width, area.bottom + s * area.height};
        const double d = device.random();
        // The two delays add up to 1 s, so every chain lasts 3 s: with d = 0.3 it is 0.3 + 1 + 0.7
        // + 1. Icons burst out at different moments but are gathered together.
        std::vector<host::ActionPtr> steps{
            act::DelayTime(d), act::Spawn({act::JumpTo(1, landing, 30, 2), act::ScaleTo(1, 1)}), act::DelayTime(1 - d),
            act::CardinalSplineTo(1, {landing, {target.x, target.y - 80}, target}, 0)};
        // As all chains are equally long, the last icon can remove the container for the whole
        // group. A change to one icon's timing would cut others short.
        if (i == FlyAni::kCollectIcons)
            steps.push_back(act::CallFunc([container]() mutable {
                // Removing the container also drops the icon whose action owns this closure, so
                // the work is done on a local copy and nothing below reads the capture.
                host::Widget gone = container;
                gone.removeFromParent();
                FlyAni::collected()(FlyAni::kCollectFrame);
                cclog("collect finish ... ");
            }));
        icon.runAction(act::Sequence(std::move(steps)));
    }
    // Reported when the icons set off, not when they arrive.
    GuideReports::updateGoal(GuideGoal::CollectFood, Json(1));
    GuideReports::mainsceneOnShowAPI();
}

}  // namespace vestrano
