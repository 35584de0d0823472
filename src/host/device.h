#pragma once
// The device's clock, time zone and random source. Tests set all three.
#include <cstdint>
#include <vector>

namespace host {

class Device {
public:
    virtual ~Device() = default;
    // Seconds since 1970 on the device clock (not the server clock).
    [[nodiscard]] virtual std::int64_t now() const = 0;
    // The device's fixed offset from UTC in seconds; calendar fields use it.
    [[nodiscard]] virtual int utcOffsetSeconds() const = 0;
    // Uniform in [0, 1).
    virtual double random() = 0;
    // Uniform in [a, b], both included.
    virtual std::int64_t randomInt(std::int64_t a, std::int64_t b) = 0;
    // Starts the random source afresh from `seed`: the same seed gives the same draws.
    virtual void seed(std::uint64_t seed) = 0;
};

}  // namespace host
