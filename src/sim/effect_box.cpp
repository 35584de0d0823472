/*
 * Picks a fixed size and colour and builds a label for effect nodes of two kinds; any other node
 * gives no box.
 */
#include "sim/effect_box.h"

namespace sim {

namespace {
// A missing key and a value that is not a string both read as empty.
std::string attribute(const host::WidgetNode& n, const char* key) {
    auto it = n.attributes.find(key);
    return it != n.attributes.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string lastPart(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

std::optional<EffectBox> effectBox(const host::WidgetNode& n) {
    if (n.kind != host::WidgetKind::Effect) return std::nullopt;
    const std::string kind = attribute(n, "effect");
    const std::string animation = attribute(n, "animation");
    if (kind == "figure") {
        // The action, with the way the figure faces.
        const std::string action = lastPart(animation);
        // For an animation 'hero/run' the label is 'run>', or '<run' when the node is flipped.
        return EffectBox{{26, 38}, n.flipX ? "<" + action : action + ">", 0.25, 0.45, 0.85};
    }
    if (kind == "skill effect") return EffectBox{{44, 44}, animation, 0.85, 0.45, 0.2};
    return std::nullopt;
}

}  // namespace sim
