#pragma once
// Short full-screen or in-screen effects on a fixed timeline of frames (60 a second): the
// dragon's summon over the ball screen ("dragon"), the dragon balls' unlock flying to the
// campaign button ("longzhu"), and the smelting burst ("ronglian"). One overlay plays at a
// time; while it plays its background takes the taps that land on it.
#include <functional>
#include <memory>
#include <string>

#include "host/typed_widget.h"
#include "vestrano/runtime/lifetime.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

class ScreenBase;

class AnimationPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/animation/animation_panel";
    static constexpr const char* kScreenName = "animation-panel-in-vst";
    static constexpr const char* kLayout = "panel/animation_panel.json";
    // The screen the wish effect opens at its end (the dragon balls' wishes), by its name.
    static constexpr const char* kWishScreen = "dragon-wish-panel-in-vst";
    static void load();

    // The effect on a screen of its own ("longzhu": `args.pos`, the target in window points).
    static void open(const std::string& name, const Json& args, std::function<void()> callBack = {});
    // The effect inside `parent`, a widget of `owner`, covering it exactly ("dragon": seven
    // positions from the parent's centre; "ronglian": `args.pos`, a list of them).
    static void open(const std::string& name, const Json& args, ScreenBase& owner, const host::ui::Node& parent,
                     std::function<void()> callBack = {});
    // The in-screen form is a part of `owner`, kept by it (ScreenBase::keep) until the effect
    // ends or the screen is destroyed.
    // An overlay is playing: a second open is ignored until it ends.
    [[nodiscard]] static bool playing();

private:
    LifeRef inScreen_;  // the last in-screen overlay opened, while its effect plays
};

}  // namespace vestrano
