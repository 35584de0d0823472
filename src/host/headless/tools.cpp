/*
 * Turns JSON texts for awards, equipment, the month card and heroes into changes to the player's
 * values and the object store. The parsing methods follow one course: parse the text, check its
 * outer shape, then apply it as one record or entry by entry. Input that fails a check is reported
 * on the console and left out, and a bad entry in a list does not stop the entries after it.
 */
#include "host/headless/tools.h"

#include "host/headless/json_fields.h"
#include "host/newest.h"

namespace host::headless {

namespace {
// A number becomes its decimal text, so a numeric user id matches no value name in applyUser and
// is reported there by its digits.
std::string idText(const host::Json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (auto n = asInt(v)) return std::to_string(*n);
    return "";
}
}  // namespace

// The sum goes through addClamped because a bare + could overflow the 64-bit value. A name outside
// the chain changes nothing.
void Tools::applyUser(const std::string& id, std::int64_t n) {
    auto& v = player_.mutableValues();
    auto add = [n](std::int64_t& value) { value = addClamped(value, n); };
    if (id == "cash") add(v.cash);
    else if (id == "gold") add(v.gold);
    else if (id == "food") add(v.food);
    else if (id == "honor") add(v.honor);
    else if (id == "soul") add(v.soul);
    else if (id == "score") add(v.score);
    else if (id == "jade") add(v.jade);
    else if (id == "coin") add(v.coin);
    else if (id == "smelt_value") add(v.rongLian);
    else if (id == "xp") add(v.exp);
    else console_.show("host: award of user " + id + " is not a player value; skipped");
}

void Tools::ParseAwardJson(const std::string& json) {
    auto list = parseJson(json);
    if (!list || !(list->is_array() || list->is_object())) {
        console_.show("host: ParseAwardJson: not an award list");
        return;
    }
    forEachEntry(*list, [&](const std::string&, const host::Json& t) {
        // The size test comes before the indexing, since t[0] to t[2] are read from here on.
        // Elements past the third are ignored.
        if (!t.is_array() || t.size() < 3 || !t[0].is_string()) {
            console_.show("host: ParseAwardJson: skipped a malformed award " + t.dump());
            return;
        }
        const auto kind = t[0].get<std::string>();
        auto count = asInt(t[2]);
        // Empty for a name such as "cash", which is no error: the user branch reads t[1] as text,
        // and the store kinds alone need a number. ["gem", 12, 3] changes the count of gem 12 by
        // 3.
        auto id = asInt(t[1]);
        if (!count) {
            console_.show("host: ParseAwardJson: award without a count " + t.dump());
            return;
        }
        if (kind == "user") {
            applyUser(idText(t[1]), *count);
        } else if (kind == "equip") {
            // Equipment comes with its records through ParseEquipsJson.
        } else if ((kind == "material" || kind == "gem" || kind == "card") && id) {
            auto type = kind == "material" ? host::OBJECT_TYPE_MATERIAL
                        : kind == "gem"    ? host::OBJECT_TYPE_GEM
                                           : host::OBJECT_TYPE_ROLE_CARD;
            store_.changeCount(type, *id, *count);
        } else {
            console_.show("host: ParseAwardJson: skipped award " + t.dump());
        }
    });
}

void Tools::ParseEquipsJson(const std::string& json, bool checkHero) {
    // Noted before parsing, so a call with unreadable JSON still leaves its flag.
    checkFlags_.push_back(checkHero);
    host::keepNewest(checkFlags_);
    auto records = parseJson(json);
    if (!records || !(records->is_object() || records->is_array())) {
        console_.show("host: ParseEquipsJson: not a set of equipment records");
        return;
    }
    bool list = records->is_array();
    forEachEntry(*records, [&](const std::string& key, const host::Json& r) {
        // In a list the id is the record's own "eid"; in an object it is the key, so {"7": {...}}
        // is equipment 7. A key that is not a number gives 0 and is skipped below.
        auto eid = list ? intField(r, "eid", 0) : asInt(host::Json(key)).value_or(0);
        if (eid <= 0 || !r.is_object()) {
            console_.show("host: ParseEquipsJson: skipped a record without an equipment id");
            return;
        }
        store_.putEquip(equipFromRecord(r, eid));
    });
}

void Tools::ParseMonthCard(const std::string& json) {
    auto card = parseJson(json);
    if (!card || !card->is_object()) {
        console_.show("host: ParseMonthCard: not a month-card record");
        return;
    }
    // An empty optional means the field was absent, which differs from a value of 0 or false.
    std::optional<std::int64_t> days;
    std::optional<bool> claimed;
    if (card->contains("days")) days = intField(*card, "days", player_.getActiveMonthPlayerLeftDays());
    if (card->contains("claimed")) claimed = truthField(*card, "claimed", false);
    player_.setMonthCard(days, claimed);
}

void Tools::createRoleByJson(const std::string& json) {
    auto record = parseJson(json);
    if (!record || !record->is_object()) {
        console_.show("host: createRoleByJson: not a hero record");
        return;
    }
    auto state = roleFromRecord(*record, 0);
    // Hero ids start at 1; zero or less is refused before the store is touched.
    if (state.id <= 0) {
        console_.show("host: createRoleByJson: record without a hero id");
        return;
    }
    store_.addRole(state);
}

}  // namespace host::headless
