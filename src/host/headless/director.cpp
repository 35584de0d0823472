/*
 * Stores a camera eye as a three-number attribute on the node and reads it back.
 */
#include "host/headless/director.h"

#include "host/widget.h"

namespace host::headless {

void Director::setNodeCameraEye(const Widget& node, Vec3 eye) {
    Widget target = node;
    target.setAttribute("camera", Json::array({eye.x, eye.y, eye.z}));
}

std::optional<Vec3> Director::getNodeCameraEye(const Widget& node) const {
    const Json eye = node.getAttribute("camera");
    // An unset or malformed value gives nullopt; [1, 2], for example, fails the size check.
    if (!eye.is_array() || eye.size() != 3) return std::nullopt;
    for (const Json& v : eye)
        if (!v.is_number()) return std::nullopt;
    return Vec3{eye[0].get<double>(), eye[1].get<double>(), eye[2].get<double>()};
}

}  // namespace host::headless
