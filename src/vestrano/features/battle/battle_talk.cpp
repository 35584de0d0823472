/*
 * Sorts the rows of the battle talk table into dialogue lists by event and round, and hands a list
 * out as JSON text. The load step creates the shared module state and registers the host entries;
 * init then fills that state from the table, and the getters only read it. Each row goes through
 * listFor, which picks the list it belongs to, and appendLines, which parses its text into that
 * list. Until init has run there are no lists, so a lookup yields the empty text.
 */
#include "vestrano/features/battle/battle_talk.h"

#include <map>
#include <utility>

#include "host/entries.h"
#include "host/host.h"
#include "vestrano/state/game_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/module.h"

namespace vestrano {

namespace {

constexpr const char* kTable = "battletalk.dat";
constexpr const char* kIconDir = "uires/ui_3rd/icon/";
// The Activity values of the table's rows.
constexpr double kCampaign = 0;
constexpr double kOneRide = 7;
constexpr double kProtect = 9;

using Lines = std::map<double, Json>;  // round id -> list of lines

struct BattleTalkState {
    static constexpr const char* kModulePath = BattleTalk::kModulePath;
    std::map<double, Lines> duplicate;  // stage id -> rounds
    Lines oneRide;
    Lines protect;
};

BattleTalkState& state() { return ModuleState<BattleTalkState>::instance(); }

// Appends the lines of one Text cell. A piece without a picture path (an empty Text, a
// trailing ';') is skipped; missing name or content read as empty.
void appendLines(Json& list, const std::string& text) {
    // Semicolons part the lines and commas the fields, so neither can occur inside a name or
    // content. "1,a.png,Ann,Hi;" gives one line with direction 1, the icon path ending in a.png,
    // name Ann and content Hi; a fifth field would be ignored.
    const std::vector<std::string> pieces = *strings::split(text, ";");
    for (const std::string& piece : pieces) {
        const std::vector<std::string> fields = *strings::split(piece, ",");
        if (fields.size() < 2) continue;
        list.push_back(Json{{"direction", toNumber(fields[0]).value_or(0)},
                            {"url", kIconDir + fields[1]},
                            {"name", fields.size() > 2 ? fields[2] : std::string()},
                            {"content", fields.size() > 3 ? fields[3] : std::string()}});
    }
}

// Returns null for a row that lacks a needed number or has another Activity, and init then passes
// over the row. Only campaign rows need a Bid.
Json* listFor(BattleTalkState& s, const Row& row) {
    const auto activity = row.number("Activity");
    const auto round = row.number("RoundId");
    if (!activity || !round) return nullptr;
    Lines* rounds = nullptr;
    if (*activity == kCampaign) {
        const auto stage = row.number("Bid");
        if (!stage) return nullptr;
        rounds = &s.duplicate[*stage];
    } else if (*activity == kOneRide) {
        rounds = &s.oneRide;
    } else if (*activity == kProtect) {
        rounds = &s.protect;
    } else {
        return nullptr;
    }
    // The first row of a round creates the entry; later rows of the same round append to it, in
    // table order.
    Json& list = (*rounds)[*round];
    if (list.is_null()) list = Json::array();
    return &list;
}

std::string textOfLines(const Lines& rounds, double roundId) {
    // Looks up with find because operator[] would add an entry for every round asked about. A list
    // left empty by rows without usable text counts as no dialogue.
    auto it = rounds.find(roundId);
    if (it == rounds.end() || it->second.empty()) return "";
    return json::encode(it->second);
}

// A missing or non-numeric argument reads as 0, so a host call without a round id asks for round
// 0.
double numberArg(const Json& args, std::size_t i) {
    return args.is_array() && args.size() > i ? jsonNumber(args[i]).value_or(0) : 0;
}

}  // namespace

void BattleTalk::load() {
    ModuleState<BattleTalkState>::create();
    host::entries().add("getBattleTalkDuplicateData", [](const Json& args) {
        return Json(getBattleTalkDuplicateData(numberArg(args, 0), numberArg(args, 1)));
    });
    host::entries().add("getBattleTalkOneRideData",
                        [](const Json& args) { return Json(getBattleTalkOneRideData(numberArg(args, 0))); });
    host::entries().add("getBattleTalkProtectData",
                        [](const Json& args) { return Json(getBattleTalkProtectData(numberArg(args, 0))); });
}
void BattleTalk::destroy() { ModuleState<BattleTalkState>::destroy(); }

void BattleTalk::init() {
    // Builds the maps aside and moves them in at the end, so a repeated init replaces the old
    // lines instead of appending to them.
    BattleTalkState fresh;
    for (const RowPtr& row : GameData::instance().getArrayData(kTable)) {
        if (Json* list = listFor(fresh, *row)) appendLines(*list, row->get("Text"));
    }
    BattleTalkState& s = state();
    s.duplicate = std::move(fresh.duplicate);
    s.oneRide = std::move(fresh.oneRide);
    s.protect = std::move(fresh.protect);
}

std::string getBattleTalkDuplicateData(double stageId, double roundId) {
    const auto& stages = state().duplicate;
    auto it = stages.find(stageId);
    return it == stages.end() ? "" : textOfLines(it->second, roundId);
}
std::string getBattleTalkOneRideData(double roundId) { return textOfLines(state().oneRide, roundId); }
std::string getBattleTalkProtectData(double roundId) { return textOfLines(state().protect, roundId); }

}  // namespace vestrano
