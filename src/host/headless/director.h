#pragma once
#include "host/director.h"
#include "host/headless/loop.h"

namespace host::headless {

// The frame interval is the loop's: setting it changes the length of every later frame.
class Director : public host::Director {
public:
    explicit Director(Loop& loop) : loop_(loop) {}
    void setAnimationInterval(double seconds) override { loop_.setFrameInterval(seconds); }
    [[nodiscard]] double getAnimationInterval() const override { return loop_.frameInterval(); }
    void setDisplayStats(bool on) override { stats_ = on; }
    [[nodiscard]] bool isDisplayStats() const override { return stats_; }
    [[nodiscard]] Size getWinSize() const override { return size_; }
    void setWinSize(Size size) override { size_ = size; }
    void setProjection(int projection) override { projection_ = projection; }
    [[nodiscard]] int getProjection() const override { return projection_; }
    // Kept as the node's "camera" attribute ([x, y, z]), so it goes with the node.
    void setNodeCameraEye(const Widget& node, Vec3 eye) override;
    [[nodiscard]] std::optional<Vec3> getNodeCameraEye(const Widget& node) const override;

private:
    Loop& loop_;
    bool stats_ = true;  // on until start-up turns it off (a step of its own), so the step is seen
    Size size_{960, 640};
    int projection_ = 0;
};

}  // namespace host::headless
