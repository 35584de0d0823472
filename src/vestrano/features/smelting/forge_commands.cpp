/*
 * Carries out the forge's requests and the arithmetic behind its offer. GetBuild and RefreshBuild
 * both read the offer through rollOf, which checks it against the tables, and store it through
 * keepRoll. Build checks points and bag space before sending, then applies the purchase and clears
 * the offer's date. That date, compared with forgeToday(), decides whether the forge screen asks
 * the server again.
 */
#include "vestrano/features/smelting/forge_commands.h"

#include <algorithm>
#include <cmath>

#include "host/host.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/calendar.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/stat_text.h"
#include "vestrano/state/table_rows.h"
#include "vestrano/features/smelting/forge_store.h"
#include "vestrano/runtime/value.h"
#include "vestrano/runtime/amounts.h"

namespace vestrano {

namespace {

constexpr int kPurple = 3;
constexpr int kOrange = 4;

std::int64_t wholeOf(const Row& row, const char* column) {
    return row.whole(column).value_or(0);
}

// The weight of the base value in forgePower. A slot not named here gives 0, which forgePower
// takes as no estimate at all.
double slotFactor(const std::string& slot) {
    if (slot == "hat" || slot == "belt" || slot == "shoes") return 5;
    if (slot == "weapon") return 4;
    if (slot == "armor") return 3;
    if (slot == "hufu") return 1.5;
    return 0;
}

// The offer record of a reply; none (logged) when it names a row the tables lack, so the
// cached offer stays. A record of the wrong shape makes the reply unreadable.
std::optional<ForgeRoll> rollOf(ReplyFields& fields, const Json& data, std::string_view act) {
    const Json& build = field(data, "smelt_build");
    if (!build.is_object()) {
        fields.fail("smelt_build", "is not an offer record");
        return std::nullopt;
    }
    ReplyFields offer(build);
    // The item and its extra row are required, while a missing count reads as 0, meaning no reroll
    // used yet.
    ForgeRoll roll{offer.whole("eid"), offer.whole("attr_id"), offer.whole("count", 0)};
    if (!offer.ok()) {
        fields.fail("smelt_build", "cannot be read");
        return std::nullopt;
    }
    // Both rows must exist, since the screen needs the pair to show an offer. Returning none
    // without failing the reply lets its other fields, such as the cash delta, still be applied.
    if (!tableRowOrNone("equips.dat", std::to_string(roll.eid)) ||
        !tableRowOrNone("equipextrastat.dat", std::to_string(roll.attrId))) {
        cclog(std::string(act) + ": the offer names equipment " + std::to_string(roll.eid) + " with extra row " +
              std::to_string(roll.attrId) + ", which the tables lack; the cached offer stays");
        return std::nullopt;
    }
    return roll;
}

void keepRoll(const ForgeRoll& roll) {
    // A reply can arrive after the forge's module was destroyed, and ForgeStore::offer() would
    // raise then.
    if (!ForgeStore::exists()) return;
    ForgeOffer& offer = ForgeStore::offer();
    offer.date = forgeToday();
    offer.equipTableID = roll.eid;
    offer.equipAttrID = roll.attrId;
    // The server counts rerolls used, the store keeps those left: with 3 free a day, a count of 1
    // leaves 2, and a count of 5 leaves 0 rather than -2.
    offer.refreshTimes = std::max<std::int64_t>(forgeFreeRerolls() - roll.count, 0);
}

}  // namespace

std::int64_t forgeToday() {
    const LocalDate d = Time::localDate(UserData::getServerTime());
    return std::int64_t{d.year} * 10000 + d.month * 100 + d.day;
}

std::int64_t forgePrice(const Row& row) {
    const std::int64_t quality = wholeOf(row, "Quality");
    // Shown level 8 gives 160, raised to 200, so purple costs 200 and orange 600; level 30 gives
    // 600 and 1800. A row without a level is priced from 200.
    const std::int64_t base = std::max<std::int64_t>(200, wholeOf(row, "ShowLv") * 20);
    if (quality == kPurple) return base;
    if (quality == kOrange) return 3 * base;
    return 0;
}

std::int64_t forgeBaseValue(const Row& row) {
    std::int64_t value = 0;
    forEachAttrPair(row.get("BaseStat"), [&](std::string_view, std::int64_t v) {
        value = v;
        // Ends the walk after the first pair.
        return false;
    });
    return value;
}

double forgePower(const Row& row, const Row& extra) {
    const double factor = slotFactor(row.get("Slot"));
    if (factor == 0) return 0;
    const double wash = row.number("WashMod").value_or(0);
    double washed = 0;
    // Each attribute is rounded up before adding: with a WashMod of 0.5, Attack 3 and Magic 3 give
    // 2 + 2 = 4, not 3. On a weapon of base value 100 the power is then 100 x 4 + 4 x 3 = 412.
    for (const char* column : {"Attack", "Magic", "Health"}) washed += std::ceil(wash * extra.number(column).value_or(0));
    return static_cast<double>(forgeBaseValue(row)) * factor + washed * 3;
}

std::int64_t forgeFreeRerolls() { return clampedAmount(getGlobalIntegerValue("BuildFreshFreeTimes", 0)); }

std::optional<std::int64_t> forgeRerollPrice() {
    const std::optional<std::string> text = GameData::instance().getGlobalValue("BuildFreshPrice");
    if (!text) return std::nullopt;
    const std::optional<std::int64_t> price = wholeNumberOfText(*text);
    // Text that is no whole number, or a negative one, counts as no price, and the screen then
    // refuses the paid reroll. A price of 0 is accepted.
    if (!price || *price < 0) return std::nullopt;
    return price;
}

// ---- get_build ----
std::optional<ForgeRolled> GetBuild::read(const Json& data) const {
    ReplyFields fields(data);
    ForgeRolled out{rollOf(fields, data, "get_build"), 0};
    return fields.done(out);
}

void GetBuild::apply(const ForgeRolled& rolled) const {
    if (rolled.roll) keepRoll(*rolled.roll);
}

// ---- refresh_build ----
std::optional<ForgeRolled> RefreshBuild::read(const Json& data) const {
    ReplyFields fields(data);
    ForgeRolled out{rollOf(fields, data, "refresh_build"), 0};
    out.cash = fields.whole("cash", 0);
    return fields.done(out);
}

void RefreshBuild::apply(const ForgeRolled& rolled) const {
    if (rolled.roll) keepRoll(*rolled.roll);
    // The cash moves even when the roll was dropped for a missing row, because the delta belongs
    // to the reply and not to the offer.
    PlayerCoreData::addCashDelta(rolled.cash);
}

// ---- build ----
Build::Build(std::int64_t eid) : Command(Json{{"eid", eid}}), eid_(eid) {}

std::optional<Refusal> Build::check() const {
    const RowPtr row = tableRowOrNone("equips.dat", std::to_string(eid_));
    const std::int64_t price = row ? forgePrice(*row) : 0;
    // Points equal to the price are enough, the same limit by which the screen enables its buy
    // button.
    if (PlayerCoreData::getRongLianValue() < price) return refusal("E_STR_SMELT_VALUE_NOT_ENOUGH");
    if (PlayerCoreData::isEquipFull()) return refusal("E_STR_EQUIP_BAG_FULL");
    return std::nullopt;
}

std::optional<ForgeBought> Build::read(const Json& data) const {
    ReplyFields fields(data);
    ForgeBought out{fields.whole("smelt_value", 0), {}};
    const Json& equip = field(data, "equip");
    if (!equip.is_null() && !equip.is_object()) cclog("build: equip is not a set of equipment records; none taken");
    out.equip = UserData::readEquipRecords(equip, "build: equip");
    return fields.done(out);
}

void Build::apply(const ForgeBought& bought) const {
    // The reply's number is added, not set: 1000 points and a delta of -600 leave 400.
    PlayerCoreData::setRongLianValue(PlayerCoreData::getRongLianValue() + bought.smeltValue);
    UserData::applyEquipRecords(bought.equip);
    // No day equals -1, so the next date check sends GetBuild. The item's id stays in place, so
    // the old offer remains readable until that reply.
    if (ForgeStore::exists()) ForgeStore::offer().date = -1;
}

}  // namespace vestrano
