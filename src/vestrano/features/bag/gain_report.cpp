/*
 * Turns award records into green prompt lines and tells the rest of the game what changed. Both
 * report functions build their text with gainLine(), which leaves out what it has no wording for.
 * reportEachGain() handles the records one by one and also sends a bus message for items, while
 * reportSummedGains() merges equal awards first and sends none.
 */
#include "vestrano/features/bag/gain_report.h"

#include <map>
#include <utility>

#include "host/city.h"
#include "host/host.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/gem.h"
#include "vestrano/state/material.h"
#include "vestrano/state/role_card.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace {

constexpr const char* kCountedKinds[] = {"gem", "material", "card", "equip"};

bool counted(const std::string& kind) {
    for (const char* k : kCountedKinds)
        if (kind == k) return true;
    return false;
}

// Null for any other id, which gainLine() turns into an empty line.
const char* userTextKey(const std::string& id) {
    if (id == "cash") return "E_STR_YOUR_GAIN_CASH";
    if (id == "gold") return "E_STR_GET_GOLD";
    if (id == "food") return "E_STR_YOUR_GAIN_FOOD";
    if (id == "soul") return "E_STR_GET_SOUL";
    return nullptr;
}

// An empty list shows no prompt at all.
void showGreen(const std::vector<std::string>& lines) {
    if (!lines.empty()) GameController::showPrompts(lines, COLOR_TYPE::GREEN);
}

// The bus message that tells the bag and the item screens an item's count changed.
void announce(const std::string& kind, const std::string& id) {
    // A whole-number id is sent as a number, because receivers such as the equipment screen
    // compare it with a numeric id; any other id goes out as text.
    const std::optional<std::int64_t> n = wholeNumberOfText(id);
    const Json idValue = n ? Json(*n) : Json(id);
    if (kind == "gem" || kind == "material")
        UiMan::sendMessage(UiMan::MSG::UPDATE_ONE_ITEM, Json{{"id", idValue}, {"type", kind}});
    else if (kind == "card") UiMan::sendMessage(UiMan::MSG::UPDATE_ONE_CARD, Json{{"id", idValue}});
    else if (kind == "equip") UiMan::sendMessage(UiMan::MSG::UPDATE_ONE_EQUIP, Json{{"id", idValue}});
}

}  // namespace

// Asks the object of that kind first and falls through to the general award lookup when it isn't
// found. An id that isn't a whole number is looked up as 0.
std::string gainedItemName(const AwardRecord& award) {
    const std::int64_t id = wholeNumberOfText(award.id).value_or(0);
    if (award.kind == "gem")
        if (const std::optional<Gem> gem = Gem::findById(id)) return gem->getName();
    if (award.kind == "material")
        if (const std::optional<Material> material = Material::findById(id)) return material->getName();
    if (award.kind == "card")
        if (const std::optional<RoleCard> card = RoleCard::findById(id)) return card->getName();
    if (award.kind == "equip")
        if (const std::optional<Equip> piece = Equip::findById(id)) return piece->getName();
    return UserData::getAward(award).name;
}

// Empty for a count of 0 or less, for an unknown kind and for a "user" id without a text; callers
// drop empty lines.
std::string gainLine(const std::string& kind, const std::string& id, std::int64_t count) {
    if (count <= 0) return "";
    if (counted(kind)) {
        const std::string name = gainedItemName({kind, id, count});
        return formatText(getLocalString("E_STR_YOUR_GAIN_MATERIAL"), {FormatArg(count), FormatArg(name)});
    }
    if (kind != "user") return "";
    const char* key = userTextKey(id);
    return key ? formatText(getLocalString(key), {FormatArg(count)}) : "";
}

// Repeated awards keep separate lines: gem 101 twice, with 2 and then 3, gives two. The message or
// city update goes out even when the record has no line.
void reportEachGain(const AwardList& awards) {
    std::vector<std::string> lines;
    for (const AwardRecord& award : awards) {
        if (std::string line = gainLine(award.kind, award.id, award.count); !line.empty()) lines.push_back(std::move(line));
        if (award.kind == "user") host::city().UpdateMainCity();
        else announce(award.kind, award.id);
    }
    showGreen(lines);
}

// The same two records give a single line for 5 here. Lines follow the map's order, by kind and
// then by id as text, so "10" comes before "9".
void reportSummedGains(const AwardList& awards) {
    std::map<std::pair<std::string, std::string>, std::int64_t> sums;
    for (const AwardRecord& award : awards) {
        std::int64_t& sum = sums[{award.kind, award.id}];
        // Saturating, so huge counts stop at the limit instead of overflowing.
        sum = addSaturated(sum, award.count);
    }
    std::vector<std::string> lines;
    for (const auto& [key, sum] : sums) {
        if (std::string line = gainLine(key.first, key.second, sum); !line.empty()) lines.push_back(std::move(line));
        if (key.first == "user") host::city().UpdateMainCity();
    }
    showGreen(lines);
}

}  // namespace vestrano
