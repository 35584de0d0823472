#pragma once
// The campaign's world map ("duplicate-scene-vst", layer 2): twenty chapters on one wide map,
// each open chapter with the stars earned on its boss stages; a fold-out function bar of six
// buttons along the bottom and the star-milestone hero-gift button; after a campaign battle
// the new chapters, the first-kill drop and the stars just won.
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace vestrano {

class DuplicateScene {
public:
    static constexpr const char* kModulePath = "vestrano/panel/duplicate/duplicate_scene";
    static constexpr const char* kScreenName = "duplicate-scene-vst";
    static constexpr int kChapters = 20;  // the map's chapter places
    static constexpr int kBarSlots = 6;

    static void load();

    // Opens the map on the current chapter; while a map is alive, opens nothing.
    static void showDuplicateScene();
    // Hides the open map (the close button's way).
    static void closeDuplicateScene();
    // A map is alive (callers that must not open a second one test this).
    [[nodiscard]] static bool actObj();
};

namespace duplicate {

// The bar's packing: for each of the six buttons in bar order, the slot (0-based) it takes
// when visible, none when hidden; the k-th visible button takes slot k.
std::array<std::optional<std::size_t>, DuplicateScene::kBarSlots> packBar(
    const std::array<bool, DuplicateScene::kBarSlots>& visible);
// How far the strip slides when n buttons are visible, and where it stands open at once.
double barSlide(std::size_t visibleButtons);
double barOpenX(std::size_t visibleButtons, double stripWidth);

}  // namespace duplicate

}  // namespace vestrano
