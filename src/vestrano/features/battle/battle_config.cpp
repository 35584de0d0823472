/*
 * Turns figure actions and monster ids into names and paths by reading the tables. The monster
 * look-ups all begin with the row from `getMonsterCfgByID` and give "" when there is none; the
 * skill name and the soldier title then take two numbers of that row as the key into a second
 * table. Skill animations come from `BattleDatabase` instead.
 */
#include "vestrano/features/battle/battle_config.h"

#include <optional>

#include "vestrano/features/battle/battle_database.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace {
// "hero/x_big.png" gives "x".
std::string iconName(std::string url) {
    constexpr std::string_view kFolder = "hero/";
    // Searches again from the place just erased, so repeated folders go as well: "hero/hero/x"
    // becomes "x".
    for (auto at = url.find(kFolder); at != std::string::npos; at = url.find(kFolder, at)) url.erase(at, kFolder.size());
    constexpr std::string_view kBig = "_big.png";
    // The length is checked first because the unsigned subtraction would wrap round for a shorter
    // text.
    if (url.size() >= kBig.size() && url.compare(url.size() - kBig.size(), kBig.size(), kBig) == 0)
        url.resize(url.size() - kBig.size());
    return url;
}

// The text of `column` of the first row of `table` whose two key columns equal the numbers.
std::string firstMatch(const char* table, const char* keyA, std::optional<double> a, const char* keyB,
                       std::optional<double> b, const char* column) {
    // Without this check a missing key would match a row whose cell is empty too, since two empty
    // optionals compare equal.
    if (!a || !b) return "";
    for (const RowPtr& row : GameData::instance().getArrayData(table))
        if (row->number(keyA) == a && row->number(keyB) == b) return row->get(column);
    return "";
}
}  // namespace

std::string BattleConfig::getActionNameFromTable(double god, std::int64_t heroId, std::int64_t soldierLevel,
                                                 std::int64_t soldierType, ACTION_DATA action) {
    switch (action) {
        case ACTION_DATA::ATTACK:
            return "attack";
        case ACTION_DATA::SKILL1:
        case ACTION_DATA::SKILL3:
        case ACTION_DATA::SKILL5: {
            // Relies on the three skill actions being consecutive: SKILL1 (4) gives 0 * 2 + 1 = 1,
            // SKILL3 (5) gives 3 and SKILL5 (6) gives 5. HURT and DEAD fall to the default and
            // give "stand".
            std::int64_t skill = (static_cast<int>(action) - static_cast<int>(ACTION_DATA::SKILL1)) * 2 + 1;
            return BattleDatabase::getSkillPathName({god, heroId, soldierLevel, soldierType, skill});
        }
        default:
            return "stand";
    }
}

RowPtr BattleConfig::getMonsterCfgByID(double monsterId) {
    // The map is keyed by text, so the number is first put in its text form.
    return GameData::instance().getMapData("monsters.dat").find(numberText(monsterId));
}

std::string BattleConfig::getMonsterRes(double monsterId, int kind) {
    RowPtr row = getMonsterCfgByID(monsterId);
    if (!row) return "";
    std::string url = row->get("URL");
    if (kind != 0) return url;
    // "hero/x_big.png" becomes "uires/ui_3rd/icon/hero/x_icon.png".
    return "uires/ui_3rd/icon/hero/" + iconName(std::move(url)) + "_icon.png";
}

std::string BattleConfig::getMonsterSkillName(double monsterId) {
    RowPtr row = getMonsterCfgByID(monsterId);
    if (!row) return "";
    return firstMatch("skill.dat", "Soldier", row->number("Soldier"), "Skill", row->number("Skill"), "SkillName");
}

std::string BattleConfig::getMosterSoldierTitle(double monsterId) {
    RowPtr row = getMonsterCfgByID(monsterId);
    if (!row) return "";
    return firstMatch("soldier.dat", "Soldier", row->number("Soldier"), "Level", row->number("SoldierLevel"), "Title");
}

}  // namespace vestrano
