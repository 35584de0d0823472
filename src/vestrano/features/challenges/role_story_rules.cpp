/*
 * Answers the hero-story screens' questions from the player's progress in RoleStoryData and the
 * game's tables, keeping no state of its own. Chapter and stage standings come from comparing an
 * id with the one being passed. Missing rows and unreadable numbers turn into plain fallbacks such
 * as 0, -1, false or an empty optional, which callers must expect. Only `applyStoryLevel` changes
 * the player.
 */
#include "vestrano/features/challenges/role_story_rules.h"

#include <algorithm>

#include "host/host.h"
#include "host/player.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/value.h"
#include "vestrano/state/hero_story_data.h"
#include "vestrano/state/monster.h"
#include "vestrano/state/player_core_data.h"

namespace vestrano::role_story {

namespace {

constexpr const char* kStages = "rolestorybattles.dat";

// Empty parts are kept: "a##b" split at '#' gives "a", "" and "b". An empty text gives one empty
// part, never an empty list.
std::vector<std::string> splitText(std::string_view text, char at) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t to = text.find(at, from);
        parts.emplace_back(text.substr(from, to == std::string_view::npos ? std::string_view::npos : to - from));
        if (to == std::string_view::npos) return parts;
        from = to + 1;
    }
}

void eraseText(std::string& text, std::string_view part) {
    const std::size_t at = text.find(part);
    if (at != std::string::npos) text.erase(at, part.size());
}

}  // namespace

// A negative passing stage means that every stage is passed. `kAllPassed` then stands in for the
// id, and the standings below rely on it being greater than any real one.
std::int64_t currentChapter() {
    const std::int64_t cid = RoleStoryData::getCurPassingCid();
    return RoleStoryData::getCurPassingBid() < 0 ? kAllPassed : cid;
}

std::int64_t currentStage() {
    const std::int64_t bid = RoleStoryData::getCurPassingBid();
    return bid < 0 ? kAllPassed : bid;
}

// Unlike `currentChapter`, falls back to the last passed chapter, so the result can be used to
// open a chapter.
std::int64_t reachedChapters() {
    if (RoleStoryData::getCurPassingBid() >= 0) return RoleStoryData::getCurPassingCid();
    return RoleStoryData::getCurPassedCid();
}

// With chapter 3 current, 2 is passed, 3 current and 4 locked.
Standing chapterStanding(std::int64_t cid) {
    const std::int64_t current = currentChapter();
    if (cid > current) return Standing::Locked;
    return cid == current ? Standing::Current : Standing::Passed;
}

Standing stageStanding(std::int64_t bid) {
    const std::int64_t current = currentStage();
    if (bid > current) return Standing::Locked;
    return bid == current ? Standing::Current : Standing::Passed;
}

// `what` names the caller in the log line. The row may be null, so callers have to test it.
RowPtr stageRow(std::int64_t bid, std::string_view what) {
    RowPtr row = GameData::instance().findRow(kStages, std::to_string(bid));
    if (!row) {
        std::string line(what);
        cclog(line.append(": no hero-story stage ").append(std::to_string(bid)).append(" in rolestorybattles.dat"));
    }
    return row;
}

// The chapter is in the stage row's "Battle" column. An unknown stage gives 0, which is below
// every chapter id, and is not logged.
std::int64_t chapterOfStage(std::int64_t bid) {
    RowPtr row = GameData::instance().findRow(kStages, std::to_string(bid));
    return row ? wholeNumberOfText(row->get("Battle")).value_or(0) : 0;
}

bool stageExists(std::int64_t bid) { return GameData::instance().findRow(kStages, std::to_string(bid)) != nullptr; }

// "hero/abc_big.png" becomes "abc"; a part that is absent is simply not removed.
std::string portraitName(std::int64_t monsterId) {
    std::string url = loadMonsterProfileString(static_cast<double>(monsterId), "URL");
    if (url.empty()) return url;
    eraseText(url, "hero/");
    eraseText(url, "_big.png");
    return url;
}

std::string stageIcon(std::int64_t monsterId) {
    const std::string name = portraitName(monsterId);
    return name.empty() ? std::string() : "uires/ui_3rd/icon/hero/" + name + "_icon.png";
}

// The table is keyed by the purchase's number: after 2 purchases the price is in row 3. No such
// row, or no readable price, gives nothing.
std::optional<std::int64_t> nextPrice() {
    const std::int64_t next = addSaturated(RoleStoryData::getBuyTimes(), 1);
    RowPtr row = GameData::instance().findRow("buy.dat", std::to_string(next));
    if (!row) return std::nullopt;
    return wholeNumberOfText(row->get("CashRoleStory"));
}

SweepLimit sweepLimit(std::int64_t bid) {
    SweepLimit limit;
    const std::int64_t left = std::max<std::int64_t>(RoleStoryData::getLeftTimes(bid), 0);
    RowPtr row = stageRow(bid, "role story sweep");
    limit.food = row ? wholeNumberOfText(row->get("Food")).value_or(0) : 0;
    limit.maxTimes = left;
    // With 5 attempts left, 100 food and a price of 30, the food covers 3 sweeps, so the limit is
    // 3. A price of 0 skips the division and leaves the attempts as the only limit.
    if (limit.food > 0) limit.maxTimes = std::min(left, PlayerCoreData::getFoodValue() / limit.food);
    limit.maxTimes = std::max<std::int64_t>(limit.maxTimes, 0);
    return limit;
}

// "material.12.3#equip.7.1" gives {"material", "12", "3"} and {"equip", "7", "1"}. The early
// return is needed because splitting an empty text would yield one blank entry.
std::vector<std::vector<std::string>> dropEntries(std::string_view itemDrop) {
    std::vector<std::vector<std::string>> entries;
    if (itemDrop.empty()) return entries;
    for (const std::string& entry : splitText(itemDrop, '#')) entries.push_back(splitText(entry, '.'));
    return entries;
}

// The first material drop whose row has PieceType 1 wins; later ones are not looked at.
std::int64_t fragmentOf(std::int64_t bid) {
    RowPtr row = GameData::instance().findRow(kStages, std::to_string(bid));
    if (!row) return -1;
    for (const auto& entry : dropEntries(row->get("ItemDrop"))) {
        if (entry.size() < 2 || entry[0] != "material") continue;
        RowPtr material = GameData::instance().findRow("material.dat", entry[1]);
        if (material && wholeNumberOfText(material->get("PieceType")) == std::optional<std::int64_t>(1))
            return wholeNumberOfText(entry[1]).value_or(-1);
    }
    return -1;
}

bool chestHoldsEquipment(std::int64_t cid) {
    const auto& chapters = RoleStoryData::getData();
    if (cid < 1 || cid > std::int64_t(chapters.size()) || !chapters[std::size_t(cid - 1)].dat) return false;
    // Chest rewards are separated by ';', not by '#' as stage drops are. The kind is the text
    // before the first dot and must match exactly.
    for (const std::string& award : splitText(chapters[std::size_t(cid - 1)].dat->get("NewReward"), ';')) {
        const std::string kind = award.substr(0, award.find('.'));
        if (kind == "equip" || kind == "godequip") return true;
    }
    return false;
}

void applyStoryLevel(std::int64_t level, std::int64_t xp) {
    host::PlayerCore& player = host::player();
    // The reply's level and experience go in before the maximum is asked about, and the answer is
    // kept in `atMax` for both steps below.
    player.JudegeIsReachMaxLevel(level, xp);
    const bool atMax = player.IsReachMaxLevel();
    if (xp > 0) {
        if (atMax) {
            if (level > 0) PlayerCoreData::setPlayerLevel(level);
            // At the maximum the experience is set to that level's fixed value instead of growing.
            PlayerCoreData::setPlayerExp(player.getPlayerMaxLevelExp());
        } else {
            PlayerCoreData::addPlayerExp(xp);
        }
    }
    // A level of 0 or less leaves the player's level as it is; at the maximum the highest level is
    // set, whatever the reply says.
    if (level > 0) PlayerCoreData::setPlayerLevel(atMax ? player.getPlayerMaxLevel() : level, true);
}

// Accepts a flag sent as a boolean or as a number, where only exactly 1 counts: 2 is false.
bool isTrue(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    return jsonNumber(value) == std::optional<double>(1);
}

}  // namespace vestrano::role_story
