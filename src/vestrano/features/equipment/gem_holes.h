#pragma once
// What the equipment tab and the gems tab show of an item's four gem holes: which are open,
// the gem each holds with its frame and icon, whether a loose gem could still be offered (the
// plus icon of an empty hole), and the description's line for each set gem.
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "host/typed_widget.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/equip.h"

namespace vestrano {

inline constexpr const char* kEmptyHoleFrame = "uires/ui_3rd/common/bg/gird_3.png";
inline constexpr const char* kAddGemIcon = "uires/ui_3rd/common/image/add_ico_4.png";

struct HoleState {
    bool open = false;
    std::int64_t gid = 0;  // 0: empty, or a gem without a gem.dat row (drawn empty)
    RowPtr row;
};

struct GemHoleView {
    std::array<HoleState, 4> holes;
    // An empty hole shows the plus icon: a loose gem of a kind not yet set is held.
    bool addHint = false;
    // "Name property<br/>" per set gem, hole order.
    std::string lines;
    [[nodiscard]] bool anySet() const;
};

// A gem id's kind (id / 100) and level (id % 100).
inline std::int64_t gemKind(std::int64_t gid) { return gid / 100; }
inline std::int64_t gemLevel(std::int64_t gid) { return gid % 100; }

// The kinds of the gems in holes 1 to `holes` of the piece.
std::set<std::int64_t> setGemKinds(const Equip& piece, std::int64_t holes);
// Whether the bag holds a gem (count above 0) of a kind outside `kinds`.
bool canOfferGem(const std::set<std::int64_t>& kinds);

// The view of the piece's holes; a set gem without its row is logged and drawn as empty.
GemHoleView gemHoleView(const Equip& piece);

// Draws one hole: hidden beyond the open count; a gem's frame and icon; or the empty frame
// with the plus icon when `addHint`.
void drawGemHole(host::ui::ImageView frame, host::ui::ImageView icon, const HoleState& hole, bool addHint);

// The frame and icon paths of a gem.dat row.
std::string gemFrameOf(const RowPtr& row);
std::string gemIconOf(const RowPtr& row);

}  // namespace vestrano
