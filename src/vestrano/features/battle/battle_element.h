#pragma once
// The plain records of the battle player: the replay records a battle report is read into,
// the timing slots of a unit kind, and the effect and lasting-state rows. Each is created with
// its defaults by value initialisation.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vestrano {

// The state of one unit after an action, the eight numbers of a status array as given.
struct UnitStatus {
    double heroState = 0;  // 1 exactly: dies in this action; bits 1..31: lasting states
    double hitToPos = 0;   // cell it is knocked back to; outside 0..8 none
    double heroHealth = 0;
    double hurtVal = 0;
    double power = 0;
    double defState = 0;   // 2 dodge, 3 critical, 4 block, 5 rebound
    double realHurtVal = 0;
    double suckBloodVal = 0;
};

// One member of a team, by grid cell.
struct SBattleTeam {
    double roleID = 0;
    double roleLev = 0;
    double soldierLev = 0;
    double power = 0;
    double roleHealth = 0;
    double roleNowHealth = 0;  // never read from a report
    double roleSkill = 0;
    double godLevel = 0;
    double visible = 1;
};

// One dialogue line shown at a turn.
struct STalks {
    double direction = 1;  // 1 left, anything else right
    std::string roleImg;
    std::string name;
    std::string content;
    bool bPlayed = false;  // the one field the driver changes after reading
};

// One turn of a round.
struct SSingleAtkInfo {
    std::vector<STalks> talks;
    bool isAtk = false;  // the left (attacking) team acts
    int atkPos = 0;
    std::map<std::string, UnitStatus> atkStatus;  // by cell as text
    std::vector<int> defPosVec;
    std::map<std::string, UnitStatus> defStatus;  // by cell as text
    bool isSelf = false;
    double skillID = 0;
    double bomb = 0;
    double atk_success = 0;
    double def_success = 0;
    double visible = 1;
};

// Kept for the record's shape; nothing in the battle player fills or reads it.
struct PosRoleInfo {
    double damage = 0;
    double realDamage = 0;
    double power = 0;
};

// The timing of one attack slot of a unit kind, in timing units.
struct SkillElement {
    bool toOpposite = false;
    double movDelay = 0;
    double startDelay = 0;
    double attackEffectPoint = 0;
    double attackSoundPoint = 0;
    double attackHurtPoint = 0;
    double postAttackDelay = 0;
    std::string skillPathName;
};

// One row of fightactive.dat: the four slots "0" normal attack, "1" skill 1, "2" skill 3,
// "3" skill 5, held by slot number.
struct BattleItem {
    static constexpr int kSlots = 4;
    std::int64_t soldierType = 0;
    std::int64_t soldierRank = 0;
    SkillElement se[kSlots];
};

// One effect element of a fightEffect.dat row.
struct HitElement {
    std::string skin;      // the name column whole, a hit's per-cell schedule after its "*"
    std::string skinname;  // `skin` up to its first "*"
    bool descr = false;
    std::string sound;
    double soundDelay = 0;
    double fixX = 0;
    double fixY = 0;
};

// One row of fightEffect.dat.
struct EffectElement {
    HitElement selfHit;
    HitElement hit;
    HitElement foot;
    HitElement opFoot;
    std::string text;
    std::string buffActivator;
    double buffActivatorFixX = 0;
    double buffActivatorFixY = 0;
    std::string opBuffActivator;
    double opBuffActivatorFixX = 0;
    double opBuffActivatorFixY = 0;
    double buffDelay = 0;
};

// One row of local/debuffconf.dat: how a lasting state of a unit is drawn.
struct DebuffElement {
    std::int64_t mask = 0;
    std::string description;
    std::string path;
    int resourceType = 0;  // 1 an effect on the unit, 2 a side status strip entry
    double fixX = 0;
    double fixY = 0;
    std::string respath;
    std::string valueText;
    std::string valueTextColor;
};

class Row;

// A number cell of a battle table: empty and non-numeric cells read as 0.
double tableNumber(const Row& row, std::string_view column);
// The same read by the one whole-number rule (fractions toward zero); 0 when it gives no number.
std::int64_t tableWhole(const Row& row, std::string_view column);

struct BattleElement {
    static constexpr const char* kModulePath = "vestrano/battle/battledb/battle_element";
    static void load() {}  // record types only
};

}  // namespace vestrano
