#pragma once
// How the pictures show effect nodes, whose files the headless host cannot play: a figure or a
// skill effect is a labelled box centred on its place, named by what it plays.
#include <optional>
#include <string>

#include "widgets/node.h"

namespace sim {

struct EffectBox {
    host::Size size;
    std::string label;
    double r = 0, g = 0, b = 0;  // the box's colour, 0..1
};

// The box of a figure or a skill effect; none for other nodes and other effects.
[[nodiscard]] std::optional<EffectBox> effectBox(const host::WidgetNode& node);

}  // namespace sim
