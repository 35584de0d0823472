#pragma once
// The where-to-get popup ("piece-road-panel-in-vst"): one material (a hero fragment or a
// growth material) with its count and description, and below it the places where it is won,
// each with a go button behind that place's own open-level test. The places come from the
// `Road` column of the material's row. One popup at a time: a second open shows the new
// material in the popup already open.
#include <cstdint>
#include <string>
#include <vector>

namespace vestrano {

class WhereToGetScreen {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/piece_road_panel";
    static constexpr const char* kScreenName = "piece-road-panel-in-vst";
    static constexpr const char* kLayout = "panel/piece_road_panel.json";

    static void load();
    // Loads the module when needed and opens the popup on material `mid`, or shows `mid` in the
    // one already open.
    static void open(std::int64_t mid);
    // Closes the open popup; an open hero hub redraws.
    static void close();
};

// One place of a `Road` text: the kind, its argument, its title and description; fields the
// entry lacks read as empty.
struct RoadEntry {
    std::string kind, arg, title, desc;
    bool operator==(const RoadEntry&) const = default;
};
// Entries are split at every ";", fields at every ","; an empty entry makes none.
std::vector<RoadEntry> readRoad(const std::string& road);
// The count line: the bare count when `mergeNum` is 0 or less, else count "/" mergeNum.
std::string roadCountText(std::int64_t count, std::int64_t mergeNum);

}  // namespace vestrano
