#pragma once
// The director: window size, frame interval, statistics display and projection.
namespace host {

struct Size {
    double width = 0;
    double height = 0;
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
};

}  // namespace host
