/*
 * Carries out the gold mine requests on the client's side. Where a command has a check, it refuses
 * from local data alone; read logs the reply and turns it into a result without touching the store
 * or the gold; apply then writes that result to MineData and PlayerCoreData. Values that apply
 * would overwrite must therefore be picked up in read.
 */
#include "vestrano/features/mines/mine_commands.h"

#include <utility>

#include "host/host.h"
#include "vestrano/features/mines/mine_rules.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/error.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/json.h"

namespace vestrano {

namespace {

void logReply(const char* act, const Json& data) { cclog(std::string("mine ") + act + " response = " + json::encode(data)); }

// A payout's gold: a whole number; anything else adds nothing, with a log line.
std::int64_t goldOf(const Json& data) {
    const Json& gold = field(data, "gold");
    // A missing gold is an ordinary reply and gives 0 without a log line, unlike an unreadable
    // one.
    if (gold.is_null()) return 0;
    if (auto n = wholeNumber(gold)) return *n;
    cclog("mine reply: gold " + json::encode(gold) + " is not a number, nothing added");
    return 0;
}

// The fight's report as the battle player takes it: a record, or a text holding one. Anything
// else plays nothing.
std::optional<Json> reportOf(const Json& battle) {
    if (battle.is_null()) return std::nullopt;
    if (battle.is_object()) return battle;
    if (battle.is_string()) {
        try {
            // A text such as "[1]" decodes but is no record, so it ends at the log line below, as
            // does a text that fails to decode.
            Json record = json::decode(battle.get<std::string>());
            if (record.is_object()) return record;
        } catch (const Error&) {
        }
    }
    cclog("mine occupy: the battle report cannot be read, no battle played");
    return std::nullopt;
}

void addGold(std::int64_t gold) {
    PlayerCoreData::addGoldDelta(gold);
}

}  // namespace

bool mineFlag(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    // A value that yields no number counts as 0 and so as false; 2 and -1 are both true.
    return jsonNumber(value).value_or(0) != 0;
}

// ---- get ----
MineGet::MineGet(std::int64_t district) : Command(Json{{"id", district}}) {}

std::optional<MinePage> MineGet::read(const Json& data) const {
    logReply("get", data);
    return MinePage{data};
}

void MineGet::apply(const MinePage& page) const { MineData::parseGetData(page.data); }

// ---- occupy_rand ----
MineOccupyRand::MineOccupyRand(std::int64_t grade, bool cash) : Command(Json{{"quality", grade}, {"cash", cash ? 1 : 0}}) {}

std::optional<Refusal> MineOccupyRand::check() const {
    if (mine::holdsPit()) return refusal("E_STR_HAS_OCCUPIED_GOLDMINE");
    return std::nullopt;
}

std::optional<RandomOccupation> MineOccupyRand::read(const Json& data) const {
    logReply("occupy_rand", data);
    return RandomOccupation{mineFlag(field(data, "full")), data};
}

void MineOccupyRand::apply(const RandomOccupation& result) const {
    if (!result.full) MineData::parseGetData(result.data);
}

// ---- occupy ----
MineOccupy::MineOccupy(std::int64_t district, std::int64_t pit, bool cash, bool occupy)
    : Command(Json{{"id", district}, {"pos", pit}, {"cash", cash ? 1 : 0}, {"occupy", occupy ? 1 : 0}}),
      district_(district), pit_(pit), occupy_(occupy) {}

std::optional<Refusal> MineOccupy::check() const {
    if (mine::holdsPit()) return refusal("E_STR_HAS_OCCUPIED_GOLDMINE");
    // Taking a free pit ends its checks here: protection time and plunder cost concern only a pit
    // with a holder.
    if (occupy_) return std::nullopt;
    const MinePit* pit = MineData::getMineInfo(district_, pit_);
    // With no record of the pit in the store there is nothing to judge by, so the request goes out
    // and the server decides.
    if (pit == nullptr) return std::nullopt;
    const auto grade = static_cast<double>(mine::gradeOf(district_));
    // The saturating subtraction keeps an extreme start time from overflowing. With a start of
    // 1000 and a protection of 600, time 1500 is refused (500 < 600) and time 1600 passes.
    if (static_cast<double>(subSaturated(UserData::getServerTime(), pit->start)) < MineData::getProtectTime(grade))
        return refusal("E_STR_GOLDMINE_NOT_FIGHT");
    // Gold equal to the cost is enough: a cost of 500 passes with 500 and is refused with 499.
    if (MineData::getCost(grade) > static_cast<double>(PlayerCoreData::getGoldValue())) return Refusal{kShortOfGold, ""};
    return std::nullopt;
}

std::optional<PitOccupation> MineOccupy::read(const Json& data) const {
    logReply("occupy", data);
    PitOccupation result{mineFlag(field(data, "already_go")), mineFlag(field(data, "already")), std::nullopt,
                         std::nullopt, data};
    if (plunder()) {
        // An absent gold leaves plunderGold empty, while an unreadable one becomes 0. Neither
        // moves the player's gold, but the result keeps them apart.
        if (!field(data, "gold").is_null()) result.plunderGold = goldOf(data);
        // Only the result's copy loses the key; data stays whole for the reads around it. Erasing
        // by key raises on a value that is no object, hence the test.
        if (result.data.is_object()) result.data.erase("gold");
        result.battle = reportOf(field(data, "battle"));
    }
    return result;
}

void MineOccupy::apply(const PitOccupation& result) const {
    MineData::parseGetData(result.data);
    // The amount is signed: -300 takes 300 from the player, so the test is for non-zero rather
    // than positive.
    if (result.plunderGold && *result.plunderGold != 0) addGold(*result.plunderGold);
}

// ---- leave ----
MineLeave::MineLeave() : Command() {}

std::optional<Retreat> MineLeave::read(const Json& data) const {
    logReply("leave", data);
    // The occupation level has to be taken here, because apply clears the own data it belongs to.
    return Retreat{goldOf(data), mineFlag(field(data, "lost")), textOf(field(data, "leave")), MineData::getOccupyPlayerLv(),
                   data};
}

void MineLeave::apply(const Retreat& result) const {
    // A retreat only ever pays out: a negative amount is ignored, unlike in a plunder.
    if (result.gold > 0) addGold(result.gold);
    MineData::parseGetData(result.data);
    // Cleared after the parse, so that own occupation data the reply may have brought in does not
    // outlast the retreat.
    MineData::clearMyData();
}

}  // namespace vestrano
