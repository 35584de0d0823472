#pragma once
// The director: window size, frame interval, statistics display, projection and the
// cameras of single nodes.
#include <optional>

namespace host {

class Widget;

struct Size {
    double width = 0;
    double height = 0;
};

struct Vec3 {
    double x = 0, y = 0, z = 0;
    bool operator==(const Vec3&) const = default;
};

class Director {
public:
    virtual ~Director() = default;
    virtual void setAnimationInterval(double seconds) = 0;
    [[nodiscard]] virtual double getAnimationInterval() const = 0;
    virtual void setDisplayStats(bool on) = 0;
    [[nodiscard]] virtual bool isDisplayStats() const = 0;
    [[nodiscard]] virtual Size getWinSize() const = 0;
    virtual void setWinSize(Size size) = 0;
    // 0 two-dimensional, 1 three-dimensional; recorded only.
    virtual void setProjection(int projection) = 0;
    [[nodiscard]] virtual int getProjection() const = 0;
    // A node seen through a camera of its own, its eye at `eye` looking at the node (a floor
    // tilted away from the player). Recorded on the node only: pictures draw the node flat.
    virtual void setNodeCameraEye(const Widget& node, Vec3 eye) = 0;
    // The eye set on the node, or none.
    [[nodiscard]] virtual std::optional<Vec3> getNodeCameraEye(const Widget& node) const = 0;
};

}  // namespace host
