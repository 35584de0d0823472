/*
 * Joins a player's gem object with its gem.dat row and builds texts, colours and image paths from
 * the two. The row is not kept in the Gem: it is looked up by id through getGemDataByGid on each
 * call. The member getters go through rowOrLog, so a missing row leaves a log line and a fallback
 * value, while getPropertyDesc returns empty text silently.
 */
#include "vestrano/state/gem.h"

#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/state/object_enums.h"

namespace vestrano {

std::string qualityFrameUrl(std::string_view colour) {
    const std::string dir = "uires/ui_3rd/common/bg/";
    for (std::string_view known : {"green", "blue", "purple", "orange", "red"})
        if (colour == known) return dir + "frame_" + std::string(colour) + ".png";
    return dir + "gird_3.png";
}

std::optional<Gem> Gem::findById(std::int64_t id) {
    auto object = PlayerCoreData::getGemById(id);
    if (!object) return std::nullopt;
    // The object is non-null here, which the inline accessors in the header rely on: they
    // dereference it without a check.
    return Gem{id, std::move(object)};
}

RowPtr Gem::getGemDataByGid(std::int64_t id) {
    if (id <= 0) return nullptr;
    return GameData::instance().findRow("gem.dat", std::to_string(id));
}

std::string Gem::getFrameUrlByColor(std::string_view colour) { return qualityFrameUrl(colour); }

std::string Gem::getPropertyDesc(std::int64_t id) {
    RowPtr row = getGemDataByGid(id);
    if (!row) return "";
    const std::string key = row->get("Key");
    // A row with Key "power" and Value "30" gives the local text of E_STR_ATTR_MORALE_NAME
    // followed by " +30". A new attribute needs its own branch here.
    const char* text = key == "hit"         ? "E_STR_EXPERIENCE_HIT"
                       : key == "fortitude" ? "E_STR_EXPERIENCE_FORTITUDE"
                       : key == "unblock"   ? "E_STR_EXPERIENCE_UNBLOCK"
                       : key == "power"     ? "E_STR_ATTR_MORALE_NAME"
                                            : nullptr;
    return text ? getLocalString(text) + " +" + row->get("Value") : std::string();
}

namespace {
// The gem's row, or nullptr with a log line.
RowPtr rowOrLog(std::int64_t id) {
    RowPtr row = Gem::getGemDataByGid(id);
    if (!row) cclog("Gem: gem " + std::to_string(id) + " has no row in gem.dat");
    return row;
}
}  // namespace

std::string Gem::getName() const {
    RowPtr row = rowOrLog(id);
    return row ? row->get("Name") : std::string();
}

host::Color Gem::getNameColor() const {
    RowPtr row = rowOrLog(id);
    return colorOfName(row ? row->get("Color") : "white");
}

std::string Gem::getResource() const {
    RowPtr row = rowOrLog(id);
    return row ? "uires/ui_3rd/icon/" + row->get("Url") : std::string();
}

std::string Gem::getFrameUrl() const {
    RowPtr row = rowOrLog(id);
    return row ? "uires/ui_3rd/common/bg/frame_" + row->get("Color") + ".png" : std::string();
}

}  // namespace vestrano
