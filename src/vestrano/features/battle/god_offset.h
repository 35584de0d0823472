#pragma once
// Where the battle field draws a hero's god-form figure: godoffset.dat gives per hero the
// offset of the figure on the left and on the right (mirrored) side, "x|y" each.
#include <cstdint>
#include <string>

namespace vestrano {

struct GodOffset {
    static constexpr const char* kModulePath = "vestrano/policy/godoffset";
    static constexpr const char* kTable = "godoffset.dat";
    static void load() {}  // functions only; nothing to create
};

// "x|y" for hero `id`: the `Right` column when `flip`, else `Left`, of the last godoffset.dat
// row whose Id is `id` and whose column holds exactly two numbers. Without one (or with -1 and
// -1) the defaults: 60|65, or 70|65 when flipped.
std::string getGodOffset(bool flip, std::int64_t id);

}  // namespace vestrano
