/*
 * Turns the server's day, recharge and target states into what the rebate screen draws. Numbers
 * may come as JSON numbers or as text, so amounts and states pass through wholeOf first.
 * pageTargets joins the states with the table rows and orders them, and stateLook and cardTitle
 * then decide how each one appears. Nothing is kept between calls.
 */
#include "vestrano/features/events/opening_rebate_rules.h"

#include <algorithm>

#include "vestrano/runtime/amounts.h"
#include "vestrano/runtime/basic.h"

namespace vestrano::opening_rebate {

namespace {
constexpr std::int64_t kDay = 86400;

std::optional<std::int64_t> wholeOf(const Json& v) {
    if (v.is_number()) return clampedAmount(v.get<double>());
    if (v.is_string())
        if (const std::optional<double> n = toNumber(v.get<std::string>())) return clampedAmount(*n);
    return std::nullopt;
}
}  // namespace

// Day 6 and later open on page 1 again, though maySwitchPage still lets the player turn to page 2.
int firstPage(std::int64_t openDay) { return openDay == 4 || openDay == 5 ? 2 : 1; }
bool maySwitchPage(std::int64_t openDay) { return openDay >= 4; }
std::int64_t pageEnd(std::int64_t openedAt, int page) { return addSaturated(openedAt, (page == 2 ? 5 : 3) * kDay); }

std::vector<Target> pageTargets(const Json& states, int page) {
    std::vector<Target> out;
    if (!states.is_object()) return out;
    const Rows& rows = GameData::instance().getArrayData(kTable);
    for (const auto& [key, value] : states.items()) {
        const std::optional<std::int64_t> id = wholeNumberOfText(key);
        if (!id || *id < 1 || *id > static_cast<std::int64_t>(rows.size())) {
            cclog("open pay: openpay.dat has no target " + key + ": left out");
            continue;
        }
        // Ids count from 1 and rows from 0: target 3 is rows[2]. The range check above keeps the
        // index inside the table.
        const RowPtr& row = rows[static_cast<std::size_t>(*id - 1)];
        if (row->number("Type") != std::optional<double>(page)) continue;
        Target t{*id, wholeOf(value), 0, row};
        if (!t.state) cclog("open pay: target " + key + " has the state " + textOf(value) + ": drawn as unknown");
        t.pos = t.state == 2 ? 1 : 0;
        out.push_back(std::move(t));
    }
    // Claimed targets carry pos 1, so states 1:2, 2:0, 3:1 are listed as 2, 3, 1.
    std::stable_sort(out.begin(), out.end(), [](const Target& a, const Target& b) {
        return a.pos != b.pos ? a.pos < b.pos : a.id < b.id;
    });
    return out;
}

std::int64_t pageAmount(const Json& cash, int page) {
    if (!cash.is_object() && !cash.is_array()) return 0;
    const Json& v = entry(cash, static_cast<std::size_t>(page));
    if (v.is_null()) return 0;
    const std::optional<std::int64_t> n = wholeOf(v);
    if (!n) cclog("open pay: the cash of page " + std::to_string(page) + " is " + textOf(v) + ": read as 0");
    return n.value_or(0);
}

bool pageMarked(const Json& show, int page) {
    const Json& v = entry(show, static_cast<std::size_t>(page));
    if (v.is_number()) return v.get<double>() == 1;
    return v.is_string() && v.get<std::string>() == "1";
}

// In each known state exactly one of the four flags is set. The colour carries its own quotes
// because cardTitle puts it straight into the font tag.
std::optional<StateLook> stateLook(std::optional<std::int64_t> state) {
    if (!state) return std::nullopt;
    switch (*state) {
    case 0: return StateLook{false, true, false, false, "\"#E62D28\""};
    case 1: return StateLook{true, false, false, false, "\"#24ff00\""};
    case 2: return StateLook{false, false, true, false, "\"#24ff00\""};
    case 3: return StateLook{false, false, false, true, "\"#24ff00\""};
    default: return std::nullopt;
    }
}

std::string cardTitle(const std::string& name, const char* colour, std::int64_t amount, std::int64_t param) {
    return name + "<font color=" + colour + ">(" + std::to_string(amount) + "/" + std::to_string(param) +
           ")</font>";
}

}  // namespace vestrano::opening_rebate
