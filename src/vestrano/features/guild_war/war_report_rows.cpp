/*
 * Turns the war record into sorted rows ready for display. warReportRows walks the record once,
 * fills a row from each usable member through attackOf and reportPair, and sorts when the last row
 * is in. reportPair also works by itself, with the same null rule from figure.
 */
#include "vestrano/features/guild_war/war_report_rows.h"

#include <algorithm>
#include <utility>

#include "vestrano/runtime/basic.h"

namespace vestrano::guild_war {

namespace {

std::string figure(const Json& value) {
    if (value.is_null()) return "-1";
    return textOf(value);
}

std::optional<WarAttack> attackOf(const Json& e) {
    if (!e.is_object() || e.empty()) return std::nullopt;
    // An attack entry is keyed by its target, and the first key in iteration order is the one
    // taken.
    const auto it = e.begin();
    return WarAttack{it.key(), it.value()};
}

}  // namespace

std::string reportPair(const Json& pair) { return figure(entry(pair, 1)) + "/" + figure(entry(pair, 2)); }

std::vector<WarReportRow> warReportRows(const Json& record) {
    std::vector<WarReportRow> rows;
    if (!record.is_object()) return rows;
    rows.reserve(record.size());
    for (auto it = record.begin(); it != record.end(); ++it) {
        const Json& m = it.value();
        if (!m.is_object()) {
            cclog("legion war report: the entry of " + it.key() + " is no record; dropped");
            continue;
        }
        WarReportRow row;
        row.name = m.contains("name") ? textOf(m["name"]) : "no name";
        row.power = jsonNumber(field(m, "fight_force"));
        const Json& fights = field(m, "fight");
        for (std::size_t i = 0; i < 2; ++i) row.attacks[i] = attackOf(entry(fights, i + 1));
        row.strike = reportPair(field(m, "spy"));
        row.defence = reportPair(field(m, "defend"));
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const WarReportRow& a, const WarReportRow& b) {
        // Powers 300, none and 500 come out as 500, 300, none. Equal powers, or two missing ones,
        // compare as equal, so the stable sort keeps their record order.
        if (a.power && b.power) return *a.power > *b.power;
        return a.power.has_value() && !b.power.has_value();
    });
    return rows;
}

}  // namespace vestrano::guild_war
