#pragma once
// The shared constant tables of the game objects. Texts are compared with texts from the
// server and the configuration tables, so they are exactly these. Everything here but
// BATTLE_MODE is a compile-time table: a name a table lacks, or a write, does not compile.
#include <array>
#include <optional>
#include <string_view>

#include "host/color.h"

namespace vestrano {

// The kind of hero image a resource lookup builds.
enum class RESOURCE_TYPE : int { BIG = 0, NORMAL = 1, ICON = 2, WEAPON_ICON_SMALL = 3 };

// The six equipment slots: the server's slot names and the `Slot` column of equips.dat.
struct EQUIP_TYPE {
    static constexpr std::string_view WEAPON = "weapon";
    static constexpr std::string_view ARMOR = "armor";
    static constexpr std::string_view HAT = "hat";
    static constexpr std::string_view BELT = "belt";
    static constexpr std::string_view SHOES = "shoes";
    static constexpr std::string_view HUFU = "hufu";  // the tally slot
};

// The six slots in display order: hat, weapon, belt, armor, shoes, hufu.
inline constexpr std::array<std::string_view, 6> kEquipSlotOrder{EQUIP_TYPE::HAT,   EQUIP_TYPE::WEAPON, EQUIP_TYPE::BELT,
                                                                 EQUIP_TYPE::ARMOR, EQUIP_TYPE::SHOES,  EQUIP_TYPE::HUFU};

enum class EQUIP_QUALITY : int { GREEN = 1, BLUE = 2, PURPLE = 3, ORANGE = 4, RED = 5 };
enum class ROLE_QUALITY : int { GREEN = 1, BLUE = 2, PURPLE = 3, ORANGE = 4, RED = 5 };

// A gem's id is its kind times 100 plus its level.
enum class GEM_TYPE : int {
    ATTACK = 0,
    MAGIC = 1,
    DEFENCE = 2,
    RESIST = 3,
    HEALTH = 4,
    CRIT = 5,
    FORTITUDE = 6,
    BLOCK = 7,
    MORALE = 8,
};

// The system colours; quality colours map onto the first six.
struct COLOR_TYPE {
    static constexpr host::Color WHITE{255, 255, 255};
    static constexpr host::Color GREEN{16, 209, 19};
    static constexpr host::Color BLUE{27, 166, 218};
    static constexpr host::Color PURPLE{227, 25, 221};
    static constexpr host::Color ORANGE{255, 165, 0};
    static constexpr host::Color RED{230, 45, 40};
    static constexpr host::Color LIGHT_YELLOW{255, 255, 204};
    static constexpr host::Color BLACK{0, 0, 0};
    static constexpr host::Color LIGHT_GREEN{154, 217, 86};
    static constexpr host::Color GRAY{218, 218, 218};
};

// The system colour of "red", "orange", "purple", "blue", "green" or "white", in any case;
// any other name gives white.
host::Color colorOfName(std::string_view name);

// Troop types: below 4 a hero attacks with force, from 4 with strategy.
enum class ROLE_TYPE : int { DAO = 1, QIANG = 2, QI = 3, MOU = 4, HONG = 5 };

// The eleven base attribute keys.
struct ROLE_ATTR {
    static constexpr std::string_view ATTACK = "attack";
    static constexpr std::string_view DEFENCE = "defence";
    static constexpr std::string_view MDEFENCE = "mdefence";
    static constexpr std::string_view HEALTH = "health";
    static constexpr std::string_view FORTITUDE = "fortitude";
    static constexpr std::string_view HIT = "hit";
    static constexpr std::string_view UNBLOCK = "unblock";
    static constexpr std::string_view BLOCK = "block";
    static constexpr std::string_view CRITDAMAGE = "critdamage";
    static constexpr std::string_view MISS = "miss";
    static constexpr std::string_view POWER = "power";
};

// The quality words of an award's display record.
struct AWARD_QUALITY {
    static constexpr std::string_view WHITE = "white";
    static constexpr std::string_view GREEN = "green";
    static constexpr std::string_view BLUE = "blue";
    static constexpr std::string_view PURPLE = "purple";
    static constexpr std::string_view ORANGE = "orange";
    static constexpr std::string_view RED = "red";
    static constexpr std::string_view ARED = "ared";
    static constexpr std::string_view SRED = "sred";
};

// The state of a campaign stage.
enum class POINT_PROGRESS : int { NOPASS = 0, FIGHT = 1, PASS = 2 };

// Battle kinds: the battle-place numbers of the host's battle player, so they stay equal to
// them (hence the gap before OTHER).
enum class BATTLE_TYPE : int {
    DUPLICATE = 0,
    RANK = 1,
    WORLDBOSS = 2,
    SHILIAN = 3,
    ONERIDE = 4,
    PROTECT = 5,
    SECRETROOM = 6,
    TOWER = 7,
    ROLESTORY = 8,
    MINE = 9,
    LEGIONDUPLICATE = 10,
    PATROL = 11,
    PLAYERGUIDE = 12,
    LEGIONWAR = 13,
    OTHER = 999,
};

// What the VIP prompt is about.
enum class VIP_PROMPT_TYPE : int {
    ONE_RIDE = 0,
    HOOK = 1,
    RANK = 2,
    GOLD = 3,
    FOOD = 4,
    CASH = 5,
    REDBAG = 6,
    STRENGTHEN = 7,
    BUY_GOLD = 8,
    BINGFU_ROAD = 9,
    LEGION_DUPLICATE = 10,
};

// Where a few screens were opened from.
enum class RED_AWARD_OPEN_TYPE : int { REDBAG = 0, SHILIAN = 1 };
enum class DRAGON_ENTER_TYPE : int { CITY = 0, DUPLICATE = 1 };
enum class GIVE_GOD_ROLE_ENTER_TYPE : int { CITY = 0, DUPLICATE = 1 };
enum class CARD_TIPS_ENTER_TYPE : int { BAG = 0, PIECE_SHOP = 1 };
enum class RED_BAG_ENTER_TYPE : int { LEGION = 0, CASH = 1 };

// Reply codes of the guild join request that the guild screens turn into texts.
enum class ERROR_CODE : int { LEGION_JOIN_TIME_LIMIT = 3, LEGION_MEMBER_FULL_LIMIT = 5, LEGION_APPLY_FULL_LIMIT = 6 };

// The one writable table of the module: the switch between the two battle players. With
// FROM_VST set (to 1) reports play on the system's own player, without it on the host's.
// It is shipped empty; readers look at it each time they start a battle.
struct BATTLE_MODE {
    static constexpr const char* kModulePath = "vestrano/object/enums";
    std::optional<int> FROM_VST;

    // Loading the module ships the switch empty again.
    static void load();
    static BATTLE_MODE& instance();
    static void destroy();
};

}  // namespace vestrano
