#pragma once
#include <cstdint>
#include <random>

#include "host/device.h"
#include "host/headless/loop.h"

namespace host::headless {

// Device clock = a settable start + virtual time; a fixed UTC offset; one seeded generator.
class Device : public host::Device {
public:
    explicit Device(const Loop& loop) : loop_(loop) {}
    [[nodiscard]] std::int64_t now() const override {
        return start_ + static_cast<std::int64_t>(loop_.now());
    }
    [[nodiscard]] int utcOffsetSeconds() const override { return offset_; }
    double random() override { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }
    std::int64_t randomInt(std::int64_t a, std::int64_t b) override {
        if (b < a) std::swap(a, b);
        return std::uniform_int_distribution<std::int64_t>(a, b)(rng_);
    }

    // Sets the device clock so that now() gives `seconds` at this moment.
    void setNow(std::int64_t seconds) { start_ = seconds - static_cast<std::int64_t>(loop_.now()); }
    void setUtcOffset(int seconds) { offset_ = seconds; }
    void seed(std::uint64_t s) override {
        seed_ = s;
        rng_.seed(s);
    }
    // The seed the random source last started from.
    [[nodiscard]] std::uint64_t seedValue() const { return seed_; }

private:
    const Loop& loop_;
    std::int64_t start_ = 1767225600;  // 2026-01-01 00:00:00 UTC
    int offset_ = 0;
    std::uint64_t seed_ = 20260101;
    std::mt19937_64 rng_{seed_};
};

}  // namespace host::headless
