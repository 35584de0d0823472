#pragma once
// Two fire-and-forget animations that carry gained things across the screen to the button or
// counter that holds them. Neither keeps state; what they make is removed when they end.
#include <functional>
#include <string>

#include "host/widget.h"
#include "vestrano/runtime/hook.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

struct FlyAni {
    static constexpr const char* kModulePath = "vestrano/helper/fly_ani";
    static void load() {}  // functions only
    static constexpr const char* kStarImage = "uires/ui_3rd/common/image/star_3.png";
    static constexpr int kCollectIcons = 50;
    // The currency frame the collect fly refreshes at its end.
    static constexpr const char* kCollectFrame = "_mainCityPlugin1";
    // What the collect fly's end does: the currency frame of that name counts its amounts up
    // to the player's. The currency frame installs it when it loads.
    static Hook<void(const std::string& frameName)>& collected();
};

// Icons of `itemType` ("star", or "material" with `args.id` of an owned material) fly one
// after another, 0.2 s apart, from the top view's origin to the window point `targetWPos`,
// each over `itemflyTime` seconds (shrinking to half with `args.needShrink`). `callBack` runs
// once after the last icon is gone; an icon that cannot be made stops the fly, and then it never runs.
void playCommonItemFlyAni(const std::string& itemType, int itemCount, double itemflyTime, host::Point targetWPos,
                          std::function<void()> callBack = {}, const Json& args = Json());

// Fifty currency icons burst from the window point (startPosX, startPosY), hop about and are
// gathered into `parentNode`'s child `typeName` + "_ico" ("food" or "gold").
void playCollectFlyAni(const host::Widget& parentNode, const std::string& typeName, double startPosX, double startPosY);

}  // namespace vestrano
