/*
 * Turns the gem ids stored in an item into a view of four holes and paints single holes from it.
 * gemHoleView gathers the open flags, rows, description lines and plus hint in one pass;
 * drawGemHole then needs just one hole of the view and the shared hint. The hint compares the gem
 * kinds set in the item with those in the bag.
 */
#include "vestrano/features/equipment/gem_holes.h"

#include <algorithm>
#include <optional>

#include "host/objects.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/state/gem.h"

namespace vestrano {

bool GemHoleView::anySet() const {
    return std::any_of(holes.begin(), holes.end(), [](const HoleState& h) { return h.open && h.gid > 0; });
}

std::set<std::int64_t> setGemKinds(const Equip& piece, std::int64_t holes) {
    std::set<std::int64_t> kinds;
    // Holes count from 1, and the cap of 4 holds for larger counts too. Gems 305 and 312 are both
    // of kind 3 and leave one entry.
    for (int hole = 1; hole <= std::min<std::int64_t>(holes, 4); ++hole)
        if (const std::int64_t gid = piece.getGemIdByPos(hole); gid > 0) kinds.insert(gemKind(gid));
    return kinds;
}

bool canOfferGem(const std::set<std::int64_t>& kinds) {
    for (std::int64_t gid : PlayerCoreData::getVXObjectsID(host::OBJECT_TYPE_GEM)) {
        if (kinds.count(gemKind(gid)) != 0) continue;
        const std::optional<Gem> gem = Gem::findById(gid);
        // An id in the player's list is not enough: the gem must also have a count above 0.
        if (gem && gem->getCount() > 0) return true;
    }
    return false;
}

std::string gemFrameOf(const RowPtr& row) {
    return "uires/ui_3rd/common/bg/frame_" + (row ? row->get("Color") : std::string()) + ".png";
}

std::string gemIconOf(const RowPtr& row) { return "uires/ui_3rd/icon/" + (row ? row->get("Url") : std::string()); }

GemHoleView gemHoleView(const Equip& piece) {
    GemHoleView view;
    const std::int64_t open = piece.getGemsHoleNum();
    // One hint serves the whole item, as it depends on the kinds in all open holes and not on a
    // single hole.
    view.addHint = canOfferGem(setGemKinds(piece, open));
    for (int i = 1; i <= 4; ++i) {
        HoleState& hole = view.holes[i - 1];
        hole.open = i <= open;
        if (!hole.open) continue;
        const std::int64_t gid = piece.getGemIdByPos(i);
        if (gid <= 0) continue;
        hole.row = Gem::getGemDataByGid(gid);
        if (!hole.row) {
            cclog("gem holes: equipment " + std::to_string(piece.id) + " hole " + std::to_string(i) + " holds gem " +
                  std::to_string(gid) + ", which has no gem.dat row; drawn empty");
            continue;
        }
        // Set only once the row is found, so a `gid` above 0 promises a row; drawing code
        // dereferences `row` on that promise.
        hole.gid = gid;
        view.lines += hole.row->get("Name") + " " + Gem::getPropertyDesc(gid) + "<br/>";
    }
    return view;
}

void drawGemHole(host::ui::ImageView frame, host::ui::ImageView icon, const HoleState& hole, bool addHint) {
    frame.setVisible(hole.open);
    if (!hole.open) return;
    if (hole.gid > 0) {
        frame.loadTexture(gemFrameOf(hole.row));
        icon.loadTexture(gemIconOf(hole.row));
        icon.setVisible(true);
        return;
    }
    // The widgets may still carry a gem from an earlier draw, so the frame is replaced and the
    // icon either hidden or given the plus texture.
    frame.loadTexture(kEmptyHoleFrame);
    icon.setVisible(addHint);
    if (addHint) icon.loadTexture(kAddGemIcon);
}

}  // namespace vestrano
