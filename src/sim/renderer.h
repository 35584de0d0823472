#pragma once
// Pictures of the window: draws what a player would see from the headless widget tree (the
// shown screens by layer and show order, then the top view, the floating prompt lines and the
// open message box on top) and writes it as PNG. Drawn with cairo: this is the simulator's
// executable's and the tests' alone, never a part of the installed libraries.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"

namespace sim {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

// A drawn window: `width` x `height` pixels, row 0 at the top of the window.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, std::vector<Pixel> pixels, double scale)
        : width_(width), height_(height), scale_(scale), pixels_(std::move(pixels)) {}

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] Pixel at(int x, int y) const;
    // The pixel at a window point (origin at the bottom left, as widgets place themselves).
    [[nodiscard]] Pixel atWindow(double x, double y) const;
    // Writes the picture as PNG; throws std::runtime_error when it cannot.
    void savePng(const std::string& path) const;

private:
    int width_ = 0, height_ = 0;
    double scale_ = 1;
    std::vector<Pixel> pixels_;
};

// Draws the window of one host, picture after picture, reading each pack picture once.
class Renderer {
public:
    explicit Renderer(host::headless::HeadlessHost& host);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The window at `scale` pixels per window point (above 0, at most 8).
    [[nodiscard]] Picture draw(double scale = 1);

    struct Images;

private:
    host::headless::HeadlessHost& host_;
    std::unique_ptr<Images> images_;
};

// One picture of the window of `host` at `scale` pixels per window point.
[[nodiscard]] Picture renderWindow(host::headless::HeadlessHost& host, double scale = 1);

// A text as the drawing font draws it: the full-width forms it has no glyphs for (U+FF01 to U+FF5E)
// become their narrow forms and the ideographic space a space; everything else is kept.
[[nodiscard]] std::string drawableText(const std::string& text);

}  // namespace sim
