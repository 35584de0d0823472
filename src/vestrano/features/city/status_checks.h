#pragma once
// The red-dot status checks: each check looks at one piece of the player's state afresh and
// then shows or hides one red dot, by a screen message that the screen carrying the dot
// answers (the city's buildings, the button trays), or by the currency frame's shop-role flag.
namespace vestrano {

struct CheckStatus {
    static constexpr const char* kModulePath = "vestrano/checkStatus";
    // Functions only (every check reads the state afresh); the load registers the checks and
    // the show and hide operations as host entries, since the host calls them by name too.
    static void load();
    // The item that lights a dragon ball.
    static constexpr long long kDragonBallItem = 83;
};

// ---- checks ----
void checkRank();
void checkRongLian();
// True when it showed the hero dot.
bool checkHero();
void checkFreeSolicit();
void checkTrain();
void checkBag();
void checkDragonBall();
void checkShopRole();
// These do nothing.
void checkFood();
void checkGold();
void checkMine();
void checkTower();
void checkEquip();
void checkShop();
void checkLegion();
void checkAchievement();
void checkBueaty();
void checkMessage();
void checkStronger();
void checkSetting();
void checkActive();
void checkNotice();
void checkChat();
void checkDuplicate();
void checkEmBattle();
void checkFirstPay();
void checkActivities();

// ---- show and hide: each sends one screen message ----
void showFoodFlag(bool isFull);
void hideFoodFlag();
void showGoldFlag();
void hideGoldFlag();
void showMineFlag();
void hideMineFlag();
void showRankFlag();
void hideRankFlag();
void showSemltFlag();
void hideSemltFlag();
void showFreeSolicitFlag();
void hideFreeSolicitFlag();
void showTrainingFlag();
void hideTrainingFlag();
void showTowerFlag();
void hideTowerFlag();
void showBagFlag();
void hideBagFlag();
void showNewMsg();
void hideNewMsg();
void showDragonFlag();
void hideDragonFlag();
void showHeroFlag();
void hideHeroFlag();
void showGiftFlag();
void hideGiftFlag();
void showHookFlag();
void hideHookFlag();

}  // namespace vestrano
