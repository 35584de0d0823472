/*
 * Reduces the state at a session's end to short digests and puts the first mismatch between two of
 * them into words. Store, player and window are each turned into text and hashed apart, so a
 * mismatch points at one part, while the screen names stay readable beside them. The comparison
 * works on these results alone and needs no host.
 */
#include "sim/session_digest.h"

#include "host/session_record.h"
#include "sim/window_signature.h"

namespace sim {

using host::Json;

namespace {

// The player's values (the auth key left out: a record masks it), its teams and its own object.
Json playerState(host::headless::Player& player) {
    const host::headless::PlayerValues& v = player.values();
    // Key names and values all enter the hashed text, so renaming, adding or dropping a field here
    // makes earlier records differ.
    Json out = {{"uid", v.uid}, {"name", v.name}, {"server", v.serverName}, {"server_status", v.serverStatus},
                {"level", v.level}, {"exp", v.exp}, {"vip", v.vip}, {"max_level", v.maxLevel},
                {"max_level_exp", v.maxLevelExp}, {"cash", v.cash}, {"gold", v.gold}, {"food", v.food},
                {"honor", v.honor}, {"soul", v.soul}, {"score", v.score}, {"jade", v.jade}, {"coin", v.coin},
                {"smelt", v.rongLian}, {"cash_accumulated", v.cashAccumulated}, {"pay_times", v.payTimes},
                {"vip_buy_times", v.vipBuyTimes}, {"vip_bought", v.vipBought}, {"month_card", v.monthCardDays},
                {"month_card_claimed", v.monthCardClaimed}, {"signed_in", v.signedInToday},
                {"equip_max", v.equipMaxSize}, {"equip_expand", v.equipExpand},
                {"reached_max", player.IsReachMaxLevel()}, {"team", player.getPlayerTeamJson()},
                {"helper_team", player.getHelperTeamJson()}};
    if (const host::SelfObject* self = player.getSelfObject())
        out["self"] = {{"created", self->GetPlayCreateTime()}, {"guide", self->GetGuideStepID()},
                       {"battle_icon", self->GetBattleRoleIco()}, {"train", self->getRoleTrainJson()},
                       {"tavern", {self->GetTavernCommonCount(), self->GetTavernCommonFree(), self->GetTavernCashCount(),
                                   self->GetTavernCashFree(), self->GetTavernCashRound(), self->GetTavernGold()}}};
    return out;
}

std::string digestOf(const Json& value) {
    // Compact output keeps layout out of the digest; `replace` substitutes invalid UTF-8, where
    // the default handler would throw.
    return host::record::digestText(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace

Json storeContent(const host::headless::KvStore& store) { return {{"text", store.texts()}, {"integer", store.integers()}}; }

Json endDigest(host::headless::HeadlessHost& host) {
    Json shown = Json::array();
    // The array keeps the window manager's order, so the same screens in another order count as a
    // difference.
    for (const auto& screen : host.windows().shown()) shown.push_back(screen.name());
    return {{"kv", digestOf(storeContent(host.kvStore()))},
            {"player", digestOf(playerState(host.player()))},
            {"screens", host::record::digestText(screenSignature(host))},
            {"shown", shown}};
}

std::string digestDifference(const Json& recorded, const Json& reached) {
    // Names are compared first because they tell a reader more than a digest. Only `recorded` may
    // lack parts; `reached` must hold them all, since a const `[]` does not add a missing key.
    if (recorded.contains("shown") && recorded["shown"] != reached["shown"])
        return "the screens shown are " + reached["shown"].dump() + ", the record has " + recorded["shown"].dump();
    static constexpr std::pair<const char*, const char*> kParts[] = {
        {"kv", "the key-value store"}, {"player", "the player object"}, {"screens", "what the window shows"}};
    // The first mismatch ends the search: if "kv" agrees and "player" went from b2 to c3, the
    // result is "the player object differs (digest c3, the record has b2)" and "screens" goes
    // unchecked.
    for (const auto& [key, what] : kParts)
        if (recorded.contains(key) && recorded[key] != reached[key])
            return std::string(what) + " differs (digest " + reached[key].get<std::string>() + ", the record has " +
                   recorded[key].get<std::string>() + ")";
    return {};
}

}  // namespace sim
