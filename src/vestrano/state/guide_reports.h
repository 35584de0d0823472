#pragma once
// What the guided screens and the stores tell the tutorial, in the tutorial's words: the
// screens that report their opening and closing, the widgets its pointer marks, and the
// reports themselves. The tutorial's step machine (PlayerGuideData) receives them: it installs
// itself here when it loads and leaves when it is destroyed. Without it a report changes
// nothing, as the machine changes nothing before it is loaded; a hide still closes the pointer.
#include <span>
#include <string>
#include <string_view>

#include "vestrano/runtime/value.h"

namespace vestrano {

// The screens that report their opening and closing (values of OpenInterface, CloseInterface).
enum class GuideUI : int {
    BATTLE = 1,
    CITY = 2,
    RONGLIAN = 3,
    SHOP = 4,
    TAVERN = 5,
    GETROLE = 6,
    EMBATTLE = 7,
    TRAIN = 8,
    TRAIN_SELECT = 9,
    RANK = 10,
    ROLELIST = 11,
    ROLE = 12,
    BATTLEWIN = 13,
    CHALLENGE = 14,
    HOOKMAIN = 15,
    HOOKREWARD = 16,
    CHAPTER_SELECT = 17,
    DRAGON_MAIN = 18,
    ROLEPIECE = 19,
    EXCHANGE_ROLE_LIST = 20,
    GODROLE = 21,
    LEGION_MAIN = 22,
    MY_LEGION = 23,
    RANK_HONORSHOP = 24,
};

// The pointer's target ids (the ShowPlace column and the screens' target lists).
enum class GuideWidget : int {
    BATTLE_CLOSE = 1,
    CITY_SHOP = 2,
    CITY_DUPLICATE = 3,
    CITY_RONGLIAN = 4,
    CITY_TAVERN = 5,
    CITY_TRAIN = 6,
    CITY_RANK = 7,
    CITY_HERO = 8,
    CITY_EMBATTLE = 9,
    SHOP_BUY = 10,
    SHOP_CLOSE = 11,
    RONGLIAN_AUTO = 12,
    RONGLIAN_DO = 13,
    RONGLIAN_CLOSE = 14,
    TAVERN_GOLD = 15,
    TAVERN_CASH = 16,
    TAVERN_CLOSE = 17,
    GAIN_ROLE_CLOSE = 18,
    EMBATTLE_ONEKEY = 19,
    EMBATTLE_CLOSE = 20,
    TRAIN_FIRST = 21,
    TRAIN_CLOSE = 22,
    TRAIN_SELECT_FIRST = 23,
    ROLELIST_FIRSTROLE = 24,
    ROLEMAIN_FIRSTEQUIP = 25,
    ROLEMAIN_XILIAN = 27,
    ROLEMAIN_GEM = 28,
    ROLEMAIN_BRINGUP = 29,
    ROLEMAIN_BRINGUPTEN = 30,
    ROLEMAIN_ADVANCE = 31,
    ROLEMAIN_DOADVANCE = 32,
    EQUIPSELECT_FIRST = 33,
    STRENGTHEN_DO = 34,
    STRENGTHEN_CLOSE = 35,
    XILIAN_DO = 36,
    XILIAN_CLOSE = 37,
    GEM_FIRST = 38,
    GEM_CLOSE = 39,
    GEMSELECT_FIRST = 40,
    DUPLICATE_FIRSTPOS = 41,
    WIN_OK = 42,
    MAINSCENE_FUNC = 43,
    ROLEMAIN_CLOSE = 44,
    ROLELIST_CLOSE = 45,
    DUPLICATE_FUNC = 46,
    DUPLICATE_HERO = 47,
    DUPLICATE_BAG = 48,
    DUPLICATE_BEAUTY = 49,
    ROLELIST_SECROLE = 50,
    RANK_FIRSTPLR = 51,
    RANK_CLOSE = 52,
    CHALLENGE_DORANK = 53,
    HOOKMAIN_GET = 55,
    HOOKMAIN_FORCE = 56,
    HOOKMAIN_CLOSE = 57,
    CHALLENGE_EMBATTLE = 58,
    ROLEMAIN_STRENGTHEN = 60,
    EXCHANGEROLELIST_FIRST = 61,
    CHALLENGE_DOBATTLE = 62,
    CHAPTERSELECT_CLOSE = 63,
    MAINSCENE_DRAGON = 64,
    DRAGONMAIN_ACTIVE = 65,
    DRAGONMAIN_CLOSE = 66,
    CITY_FARM = 67,
    HOOKREWARD_OK = 68,
    ROLEMAIN_SECEQUIP = 70,
    MAINSCENE_HOOK = 72,
    DUPLICATE_HOOK = 73,
    DUPLICATE_SECPOS = 74,
    DUPLICATE_FOURTHPOS = 75,
    EMBATTLE_FIGHT = 76,
    DUPLICATE_NINETEENPOS = 77,
    EMBATTLE_FOURPOS = 78,
    CITY_ACTIVITY = 79,
    ACTIVITY_ONERIDE = 80,
    ONERIDE_DOBATTLE = 81,
    ACTIVITY_PROTECT = 82,
    PROTECT_DOPROTECT = 83,
    PROTECT_TYPE1 = 84,
    PROTECT_DOBATTLE = 85,
    DUPLICATE_THIRDPOS = 86,
    DUPLICATE_FIFTHPOS = 87,
    ROLELIST_PIECE = 88,
    ROLEPIECE_FIRSTPOS = 89,
    ROLEMAIN_EXCHANGE = 90,
    MAINSCENE_GODROLE = 91,
    DUPLICATE_GODROLE = 92,
    GODROLE_FIRSTPOS = 93,
    EXCHANGEROLE_FIRSTPOS = 94,
    DUPLICATE_DRAGON = 95,
    CITY_LEGION = 96,
    ROLELIST_THIRDROLE = 97,
    RANK_EXCHANGE = 98,
};
using GuideTargets = std::span<const GuideWidget>;

// What the player's acts report to the tutorial's goals and conditions, each by the key the
// guide table names it with (`GuideGoal::BuyGood` is "BuyGood"). A report is one of these, so a
// misspelt one does not compile.
#define VESTRANO_GUIDE_GOALS(X) \
    X(BattleEnd) X(BuyGood) X(BuyTribute) X(CashRecruit) X(ChangeHero) X(CloseInterface) \
    X(CollectFood) X(EquipSetGem) X(EquipStr) X(EquipWash) X(GainGodHero) X(GetTribute) \
    X(GoldRecruit) X(Growth) X(HeroAdv) X(HeroCompound) X(HeroInTroop) X(HeroStr) X(LightOneDragon) \
    X(OneRideBattleEnd) X(OpenInterface) X(Point) X(ProtectBattleEnd) X(PutSmeltEquip) \
    X(RankBattle) X(SmeltEquip) X(SoldierUpStep) X(TrainHero) X(WearEquip)

enum class GuideGoal {
#define VESTRANO_GUIDE_GOAL_ENUM(name) name,
    VESTRANO_GUIDE_GOALS(VESTRANO_GUIDE_GOAL_ENUM)
#undef VESTRANO_GUIDE_GOAL_ENUM
};

// The key the guide table names a report with.
[[nodiscard]] constexpr std::string_view guideGoalKey(GuideGoal goal) {
    switch (goal) {
#define VESTRANO_GUIDE_GOAL_KEY(name) \
    case GuideGoal::name:             \
        return #name;
        VESTRANO_GUIDE_GOALS(VESTRANO_GUIDE_GOAL_KEY)
#undef VESTRANO_GUIDE_GOAL_KEY
    }
    return {};
}

// The reports; each hands on to the step machine's operation of the same name.
class GuideReports {
public:
    // The step machine's side of the reports.
    struct Receiver {
        void (*reportShow)(GuideUI ui, GuideTargets targets);
        void (*reportHide)(GuideUI ui);
        void (*updateGoal)(GuideGoal goal, const Json& value);
        void (*updateOpenSystem)(const Json& funcID);
        void (*mainsceneOnShowAPI)();
        void (*runCheckSequence)(GuideTargets targets);
    };
    static void install(const Receiver& receiver);
    static void clear();
    [[nodiscard]] static bool installed();

    // A guided screen was shown: the open report, then the check sequence for its targets.
    static void reportShow(GuideUI ui, GuideTargets targets);
    // The check sequence for `targets` alone (a guided screen whose targets depend on state).
    static void runCheckSequence(GuideTargets targets);
    // A guided screen was hidden: the pointer closes, then the close report.
    static void reportHide(GuideUI ui);
    // What the player did ("BattleEnd" with the stage reached, "CollectFood" ...); it may
    // complete the current step's goal and move the machine on.
    static void updateGoal(GuideGoal goal, const Json& value);
    // A new feature's presentation ended.
    static void updateOpenSystem(const Json& funcID);
    // The city scene is shown again.
    static void mainsceneOnShowAPI();
};

}  // namespace vestrano
