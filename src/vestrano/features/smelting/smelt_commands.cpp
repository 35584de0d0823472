/*
 * Decides which pieces may be smelted, orders them for display and applies the two smelting
 * requests. isSmeltable is the one rule behind the candidate list, the batch counts and the batch
 * deletion. Both commands read awards and gained equipment through the same helpers, then delete
 * the smelted pieces, apply the awards and take in the new pieces. smeltGainLines turns such a
 * result into prompt lines.
 */
#include "vestrano/features/smelting/smelt_commands.h"

#include <algorithm>

#include "host/host.h"
#include "host/objects.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/json.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/features/bag/bag.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace {

constexpr int kOrange = 4;

AwardList awardsOf(const Json& data, std::string_view what) {
    const Json& list = field(data, "awards");
    // A reply without awards is normal and gives an empty list.
    if (list.is_null()) return {};
    return readAwardEntries(list, what);
}

// The records the store can take; one it cannot is logged and left out, the rest still come.
UserData::EquipRecords equipOf(const Json& data, std::string_view what) {
    const Json& equip = field(data, "equip");
    // No equipment in the reply is not an error, so nothing is logged for it.
    if (equip.is_null()) return {};
    if (!equip.is_object()) cclog(std::string(what) + " is not a set of equipment records; none taken");
    return UserData::readEquipRecords(equip, what);
}

void takeGained(const UserData::EquipRecords& equip, bool checkHero) {
    UserData::applyEquipRecords(equip, checkHero);
}

void deletePiece(std::int64_t id) { host::objects().DeleteVXObject(id, host::OBJECT_TYPE_EQUIP); }

}  // namespace

bool isSmeltable(const Equip& piece) {
    // Leaves out pieces with no count, pieces owned by a hero and pieces with a god id.
    if (piece.getCount() <= 0 || piece.getOwnerId() > 0 || piece.getGodID() > 0) return false;
    // Only orange has a level condition: a piece of limit level 50 stays out while the player is
    // at 49 and becomes smeltable at 50.
    return piece.getQuality() != kOrange || PlayerCoreData::getPlayerLevel() >= piece.getLimitLevel();
}

std::int64_t smeltSortKey(const Equip& piece) {
    // Quality 3, level 25 and type 7 give 32507. A type id of 100 or more reaches into the level's
    // digits: type 150 gives 32650, which sorts after level 26 with type 7 at 32607.
    return piece.getQuality() * 10000 + piece.getLevel() * 100 + piece.getTypeID();
}

std::optional<SmeltCandidate> smeltCandidateOf(std::int64_t id) {
    const std::optional<Equip> piece = Equip::findById(id);
    if (!piece || !isSmeltable(*piece)) return std::nullopt;
    return SmeltCandidate{id, smeltSortKey(*piece)};
}

void sortCandidates(std::vector<SmeltCandidate>& list) {
    std::sort(list.begin(), list.end(), [](const SmeltCandidate& a, const SmeltCandidate& b) {
        // Equal keys fall back to the id, because std::sort keeps no order among equals and the
        // list could otherwise shift between redraws.
        return a.gs != b.gs ? a.gs < b.gs : a.id < b.id;
    });
}

std::vector<SmeltCandidate> smeltCandidates() {
    std::vector<SmeltCandidate> out;
    for (const std::int64_t id : PlayerCoreData::getVXObjectsID(host::OBJECT_TYPE_EQUIP))
        if (const std::optional<SmeltCandidate> c = smeltCandidateOf(id)) out.push_back(*c);
    sortCandidates(out);
    return out;
}

std::vector<std::int64_t> smeltableOfQuality(int quality) {
    std::vector<std::int64_t> out;
    const std::string word = std::to_string(quality);
    for (const std::int64_t id : PlayerCoreData::getVXObjectsID(host::OBJECT_TYPE_EQUIP)) {
        const std::optional<Equip> piece = Equip::findById(id);
        if (!piece) continue;
        const RowPtr row = piece->getData();
        // Matches the table's Quality text exactly, so a piece without a row is passed over.
        // isSmeltable then applies its own test to what remains.
        if (row && row->get("Quality") == word && isSmeltable(*piece)) out.push_back(id);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Other award kinds give no line, so the list may come back empty even after a success. Gained
// pieces are read from the store and must have been applied before this call.
PromptArg::List smeltGainLines(const AwardList& awards, const std::vector<std::int64_t>& gained) {
    PromptArg::List lines;
    for (const AwardRecord& award : awards) {
        if (award.id == "smelt_value") {
            lines.emplace_back(formatText(getLocalString("E_STR_GET_RONGLIAN_VALUE"), {FormatArg(award.count)}));
        } else if (award.kind == "gem" || award.kind == "material") {
            const char* key = award.kind == "gem" ? "E_STR_GAIN_GEM_DESC" : "E_STR_GAIN_RES";
            lines.emplace_back(formatText(getLocalString(key), {FormatArg(award.count), FormatArg(UserData::getAward(award).name)}));
        }
    }
    for (const std::int64_t id : gained) {
        const std::optional<Equip> piece = Equip::findById(id);
        if (!piece) continue;
        // A god id outranks the quality colour, so such a piece is always red.
        const host::Color colour =
            piece->getGodID() > 0 ? COLOR_TYPE::RED : Equip::getColorByQuality(static_cast<double>(piece->getQuality()));
        lines.emplace_back(PromptArg::List{
            formatText(getLocalString("E_STR_EXTRA_GAIN_EQUIP"), {FormatArg(piece->getLevel()), FormatArg(piece->getName())}),
            colour});
    }
    return lines;
}

// ---- smelt ----
namespace {
Json memberArgs(const std::vector<std::int64_t>& members) {
    Json member = Json::object();
    // Ids 12 and 15 become {"12": 12, "15": 15}; an id listed twice collapses into one entry.
    for (const std::int64_t id : members) member[std::to_string(id)] = id;
    return Json{{"member", member}};
}
}  // namespace

Smelt::Smelt(std::vector<std::int64_t> members, bool heroMarked)
    : Command(memberArgs(members)), members_(std::move(members)), heroMarked_(heroMarked) {}

std::optional<Smelted> Smelt::read(const Json& data) const {
    Smelted out;
    // Keeps only members still in the store when the reply is read, so apply() deletes nothing
    // that has already gone.
    for (const std::int64_t id : members_)
        if (Equip::findById(id)) out.smelted.push_back(id);
    out.awards = awardsOf(data, "smelt");
    out.equip = equipOf(data, "smelt: equip");
    return out;
}

void Smelt::apply(const Smelted& smelted) const {
    for (const std::int64_t id : smelted.smelted) deletePiece(id);
    UserData::applyAwards(smelted.awards);
    // While the hero button shows its new mark already, the gained pieces need not raise it.
    takeGained(smelted.equip, !heroMarked_);
}

// ---- batch smelt ----
SmeltAll::SmeltAll(int qid) : Command(Json{{"qid", qid}}), qid_(qid) {}

// Takes the quality from the arguments echoed in the reply, given as a number or as text: 3 and
// "3" both mean purple. Without an echo, or with one such as 7, the request's own quality stands.
std::optional<BatchSmelted> SmeltAll::readReply(const Reply& reply) const {
    BatchSmelted out{qid_, awardsOf(reply.data, "smelt_all"), equipOf(reply.data, "smelt_all: equip")};
    const Json& echoed = field(reply.args, "qid");
    if (echoed.is_null()) return out;
    const std::optional<std::int64_t> q = echoed.is_string() ? wholeNumberOfText(echoed.get<std::string>()) : wholeNumber(echoed);
    if (q && *q >= 1 && *q <= 4) out.quality = static_cast<int>(*q);
    else cclog("smelt_all: the echoed quality is not 1 to 4; the request's own is taken");
    return out;
}

void SmeltAll::apply(const BatchSmelted& smelted) const {
    // The pieces are selected now, not when the request was sent. This must come before the gained
    // pieces are taken in, or a new smeltable piece of the same quality would be selected and
    // deleted as well.
    for (const std::int64_t id : smeltableOfQuality(smelted.quality)) deletePiece(id);
    UserData::applyAwards(smelted.awards);
    takeGained(smelted.equip, true);
}

}  // namespace vestrano
