/*
 * Looks up a hero's figure offset by scanning the whole offset table on each call, with nothing
 * cached, and writes it back as "x|y" text. A table that raises an Error is logged rather than
 * passed on to the caller.
 */
#include "vestrano/features/battle/god_offset.h"

#include "vestrano/state/game_data.h"
#include "vestrano/runtime/error.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace {

struct Offset {
    double x = -1;
    double y = -1;
};

// The two numbers of an "x|y" field; none unless it splits into exactly two numbers.
std::optional<Offset> parseOffset(std::string_view text) {
    const auto pieces = strings::split(text, "|");
    if (!pieces || pieces->size() != 2) return std::nullopt;
    const auto x = toNumber((*pieces)[0]);
    const auto y = toNumber((*pieces)[1]);
    if (!x || !y) return std::nullopt;
    return Offset{*x, *y};
}

}  // namespace

std::string getGodOffset(bool flip, std::int64_t id) {
    Offset offset;
    try {
        for (const auto& row : GameData::instance().getArrayData(GodOffset::kTable)) {
            if (row->number("Id") != static_cast<double>(id)) continue;
            // A field that does not parse leaves the offset of an earlier matching row in place.
            if (auto o = parseOffset(row->find(flip ? "Right" : "Left").value_or(""))) offset = *o;
        }
    } catch (const Error&) {
        cclog(std::string("GodOffset: ") + GodOffset::kTable + " cannot be read, the default offset is used");
    }
    // The pair -1 and -1 means nothing was found. A single -1 is a real value: -1|5 is kept.
    if (offset.x == -1 && offset.y == -1) offset = Offset{flip ? 70.0 : 60.0, 65};
    return numberText(offset.x) + "|" + numberText(offset.y);
}

}  // namespace vestrano
