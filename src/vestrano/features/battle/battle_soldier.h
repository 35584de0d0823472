#pragma once
// One soldier figure of a battlefield unit: it wraps one animated figure of the host, plays the
// stand, attack, skill, hurt and death actions and reports every finished animation to its
// unit through the completion hook, exactly once per animation it was given.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "host/effects.h"
#include "host/widget.h"
#include "vestrano/features/battle/battle_enums.h"

namespace vestrano {

class BattleLegion;

class BattleSoldier : public std::enable_shared_from_this<BattleSoldier> {
public:
    static constexpr const char* kModulePath = "vestrano/battle/legion/battle_soldier";
    static void load() {}  // soldiers are made by their units; no module state
    static constexpr int CUR_MAX_SOLDIER_LEVEL = 15;

    using Hook = std::function<void()>;

    // A new figure at `thePos` (in the unit's `middle` space), mirrored when `flip`, standing.
    static std::shared_ptr<BattleSoldier> createWithPos(host::Point thePos, bool flip,
                                                        const std::shared_ptr<BattleLegion>& battleLegion);

    // Soldier count of a unit: 1 in god form, 5 cavalry, 8 any other troop.
    static int getMaxNuByType(int god, int soldierType);
    // The place of the figure of formation index `offset`; `flip` is the defending side's facing.
    static host::Point calcPos(int god, std::int64_t roleId, int soldierType, int offset, bool flip);
    // "animation/<model>/<action name>" of a unit kind; the rank is used as given.
    static std::string animationPath(int god, std::int64_t roleId, std::int64_t rank, int soldierType,
                                     const std::string& actionName);

    void doAction(ACTION_DATA actionID);
    // Plays `key` once or looping and leaves `curAction` as it is (the unit's skill uses it).
    void changeAnimation(const std::string& key, bool loop);
    // Stands and reports on the next frame.
    void goDelayAction();
    void onAnimationFinishedCb();
    void setExtActionCallBack(Hook callback) { callback_ = std::move(callback); }
    [[nodiscard]] std::string getAnimationKey(ACTION_DATA actionID);

    void setShadow(host::Widget shadow) { shadow_ = std::move(shadow); }
    void removeShadow();
    // The figure is the soldier's own: it holds it until its death or purge.
    [[nodiscard]] host::Widget sprite() const { return host::Widget(posAnimationSpr_); }
    [[nodiscard]] host::Widget shadow() const { return shadow_; }
    void setFlipX(bool on);
    void setZOrder(int z);
    [[nodiscard]] double getPositionX() const;
    [[nodiscard]] double getPositionY() const;
    [[nodiscard]] host::Point getPosition() const;
    void setScale(double s);
    void setAniUnitTime(double unitTime);
    void purge();

    [[nodiscard]] ACTION_DATA curAction() const { return curAction_; }
    [[nodiscard]] const std::string& animationKey() const { return animationKey_; }
    [[nodiscard]] std::int64_t rank() const { return rank_; }

private:
    void doHurt();
    void doDie();
    // The hurt flash with the move 30 points backwards.
    [[nodiscard]] host::ActionPtr reeling(double unitTime) const;
    [[nodiscard]] Hook finishedCall();

    host::WidgetPtr posAnimationSpr_;
    std::weak_ptr<BattleLegion> battleLegion_;
    ACTION_DATA curAction_ = static_cast<ACTION_DATA>(-1);
    int god_ = 0;
    std::int64_t roleId_ = 0;
    std::string animationKey_;
    Hook callback_;
    int type_ = 0;
    std::int64_t rank_ = 0;
    host::Widget shadow_;
};

}  // namespace vestrano
