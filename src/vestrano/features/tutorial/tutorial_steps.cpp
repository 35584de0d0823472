// The step machine's conditions, goals, step advance and auto-skip.
#include <algorithm>
#include <set>

#include "host/host.h"
#include "host/player.h"
#include "vestrano/state/campaign_data.h"
#include "vestrano/state/gauntlet_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/features/tutorial/tutorial_state.h"
#include "vestrano/state/protect_data.h"
#include "vestrano/state/arena_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/error.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/role.h"

namespace vestrano {

namespace guide {

// Slots with 0 or a negative id are passed over: the ids 12, 0 and 7 give 2.
std::int64_t heroesInTroop() {
    const Formation team = PlayerCoreData::getTeamData();
    return std::count_if(team.heroes.begin(), team.heroes.end(), [](std::int64_t id) { return id > 0; });
}

}  // namespace guide

namespace {

using guide::State;

// How a report completes an entry: Threshold when the value reaches the entry's number, AnyReport
// on any value, Countdown when the values taken off the number bring it to 0 or below, Equality
// when the value matches as text.
enum class GoalKind { Threshold, AnyReport, Countdown, Equality };

// A key in none of the sets falls through to Equality. A new counting goal must therefore be added
// to kCountdown, or its reports are compared as text and never added up.
GoalKind goalKind(const std::string& key) {
    static const std::set<std::string, std::less<>> kThreshold = {"BattleEnd", "OneRideBattleEnd", "PutSmeltEquip",
                                                                  "Growth",    "LightOneDragon",   "HeroInTroop"};
    static const std::set<std::string, std::less<>> kCountdown = {"BuyGood",     "WearEquip", "SmeltEquip", "GoldRecruit",
                                                                  "CashRecruit", "EquipStr",  "EquipWash",  "EquipSetGem",
                                                                  "RankBattle",  "JoinGuild", "TrainHero",  "SoldierUpStep"};
    if (kThreshold.count(key) != 0) return GoalKind::Threshold;
    if (kCountdown.count(key) != 0) return GoalKind::Countdown;
    if (key == "ProtectBattleEnd") return GoalKind::AnyReport;
    return GoalKind::Equality;
}

double campaignProgress() { return static_cast<double>(DuplicateData::getProgress()); }

// BattleEnd and HeroInTroop are read from the player's state at every test.
std::optional<bool> stateTest(const GuideEntry& entry) {
    // Being read afresh, a condition that held once can fail at a later test.
    if (entry.key == "BattleEnd") return campaignProgress() >= entry.number;
    if (entry.key == "HeroInTroop") return static_cast<double>(guide::heroesInTroop()) >= entry.number;
    // No answer is not the same as false: callers then go by the entry's complete mark.
    return std::nullopt;
}

// One report applied to one entry by the rule of its key's kind; true when it completes it.
bool applyReport(GuideEntry& entry, const Json& value) {
    switch (goalKind(entry.key)) {
        case GoalKind::Threshold: {
            // A value that is not a number fails the test and leaves the entry as it was.
            const std::optional<double> n = jsonNumber(value);
            return n && *n >= entry.number;
        }
        case GoalKind::AnyReport:
            return true;
        case GoalKind::Countdown: {
            const std::optional<double> n = jsonNumber(value);
            if (!n) {
                cclog("tutorial: the report %s '%s' is not a number, nothing counted", entry.key, textOf(value));
                return false;
            }
            // The entry's own number holds what is left: from 3, reports of 1 and 2 leave 2 and
            // then 0, which completes it. Overshooting completes it too.
            entry.number -= *n;
            return entry.number <= 0;
        }
        case GoalKind::Equality:
            return guide::sameText(entry, value);
    }
    return false;
}

// One report completes at most one entry, but it passes through the open entries of its key until
// that happens. With two BuyGood entries at 3 and 1, a report of 1 lowers the first to 2 and
// completes the second.
void goalPass(GuideList& goals, const std::string& key, const Json& value) {
    if (!goals) return;
    for (GuideEntry& entry : *goals) {
        if (entry.complete || entry.key != key) continue;
        if (applyReport(entry, value)) {
            entry.complete = true;
            return;
        }
    }
}

// An absent list is never met, while a present but empty one is. Entries whose key stateTest knows
// can pass here without any report; the others need the mark goalPass sets.
bool goalsMet(GuideList& goals) {
    if (guide::currentStep() == nullptr || !goals) return false;
    for (GuideEntry& entry : *goals) {
        if (entry.complete) continue;
        const std::optional<bool> met = stateTest(entry);
        if (!met || !*met) return false;
        // The mark stays, so a goal met once is not lost if the player's state drops back before
        // the rest of the list is met.
        entry.complete = true;
    }
    return true;
}

// The old step is reset while curStepID still names it; after moveTo its id would be gone. Without
// a next step the report goes out empty. The new step's actions do not start here: they wait for
// the next check sequence. Callers have already found a current step, so the state exists.
void advanceTo(std::optional<std::int64_t> next) {
    State* s = guide::state();
    if (s->curStepID) PlayerGuideData::resetAll(*s->curStepID);
    guide::moveTo(next);
    guide::postStepReport(next);
    UiMan::sendMessage(UiMan::MSG::PLAYERGUIDE_CLOSE_PANEL);
}

// ---- the auto-skip's state tests ----

std::vector<Role> ownedHeroes() {
    std::vector<Role> heroes;
    Json ids;
    try {
        // Text that does not decode yields an empty list, so the tests built on it see a player
        // without heroes.
        ids = json::decode(PlayerCoreData::getAllRolesId());
    } catch (const Error&) {
        return heroes;
    }
    if (!ids.is_array() && !ids.is_object()) return heroes;
    // Walks the values of an array or an object alike; ids that are no whole number or that Role
    // does not find are left out.
    for (const Json& id : ids)
        if (auto n = wholeNumber(id))
            if (auto hero = Role::findById(*n)) heroes.push_back(std::move(*hero));
    return heroes;
}

// Counts the ids without looking up a Role for each, so it can exceed the size of ownedHeroes.
std::size_t ownedHeroCount() {
    try {
        const Json ids = json::decode(PlayerCoreData::getAllRolesId());
        return ids.is_array() || ids.is_object() ? ids.size() : 0;
    } catch (const Error&) {
        return 0;
    }
}

// The first hero of the lead-hero order: a lead hero (id 5 or less) first, else the strongest.
std::optional<Role> leadHero() {
    // The first hero found with an id up to 5 wins at once, whatever its strength. Otherwise the
    // comparison is strict, so the earlier of two equally strong heroes is kept. Without heroes
    // there is no lead.
    std::vector<Role> heroes = ownedHeroes();
    std::optional<Role> best;
    for (Role& hero : heroes) {
        if (hero.id <= 5) return hero;
        if (!best || hero.getFightForce() > best->getFightForce()) best = hero;
    }
    return best;
}

bool someSeatTraining() {
    const std::int64_t now = UserData::getServerTime();
    // A seat without a time, or whose time has been reached, is not training.
    for (const TrainingSeat& seat : PlayerCoreData::getTrainingData())
        if (seat.time && *seat.time > now) return true;
    return false;
}

bool cashRoundDone() {
    // Without a host, a player service or a self object, the round counts as not done.
    if (!host::installed() || host::services().player == nullptr) return false;
    const host::SelfObject* self = host::player().getSelfObject();
    return self != nullptr && self->GetTavernCashRound() > 0;
}

// An arena record whose `first` is absent counts as 0; with no record the test fails.
bool arenaFought() { return RankData::hasMyData() && jsonNumber(RankData::getMyData().first) == 0.0; }

// The eight goal keys the player's state can meet; none for any other key.
std::optional<bool> metByState(const GuideEntry& entry) {
    // These tests serve only the auto-skip and can differ from stateTest for the same key:
    // HeroInTroop counts owned heroes here, but filled formation slots there.
    const std::string& key = entry.key;
    if (key == "TrainHero") return someSeatTraining();
    if (key == "OneRideBattleEnd") return static_cast<double>(OneRideData::getData().progress) >= entry.number;
    if (key == "ProtectBattleEnd") return ProtectData::getData().count > 0;
    if (key == "CashRecruit") return cashRoundDone();
    if (key == "HeroInTroop") return static_cast<double>(ownedHeroCount()) >= entry.number;
    if (key == "RankBattle") return arenaFought();
    if (key == "Growth") {
        const std::optional<Role> lead = leadHero();
        // Without a lead hero the answer is false, not empty, so the key still counts as one the
        // state can meet.
        return lead && lead->getGrowth() >= entry.number;
    }
    if (key == "HeroStr") {
        // The levels of all owned heroes are added up: levels 3 and 4 meet a goal of 6 though
        // neither does alone.
        double sum = 0;
        for (const Role& hero : ownedHeroes()) sum += static_cast<double>(hero.getStrengthLevel());
        return sum >= entry.number;
    }
    return std::nullopt;
}

// The step a goal list lets the player skip to: every entry passed (an ordinary entry only when
// complete) and at least one special entry met.
std::optional<std::int64_t> skipTarget(const GuideList& goals, std::optional<std::int64_t> next) {
    if (!goals || !next) return std::nullopt;
    // Needed because a list of ordinary entries that are all complete must not skip by itself;
    // updateGoal advances such a step.
    bool found = false;
    for (const GuideEntry& entry : *goals) {
        const std::optional<bool> met = metByState(entry);
        if (!met) {
            if (!entry.complete) return std::nullopt;
            continue;
        }
        // An unmet special entry does not block the skip: with TrainHero met and RankBattle not,
        // the target is still next.
        found = found || *met;
    }
    return found ? next : std::nullopt;
}

}  // namespace

// A step without a condition always holds. BattleEnd and HeroInTroop entries are judged from the
// state even when already marked; the others rely on the mark updateCondition sets.
bool guide::conditionHolds() {
    GuideStep* step = currentStep();
    if (step == nullptr) return false;
    if (!step->condition) return true;
    for (GuideEntry& entry : *step->condition) {
        const std::optional<bool> met = stateTest(entry);
        if (met) {
            if (!*met) return false;
            entry.complete = true;
        } else if (!entry.complete) {
            return false;
        }
    }
    return true;
}

// Acts on BattleEnd and OpenInterface reports only and moves no step; the marks take effect at the
// next condition test.
void PlayerGuideData::updateCondition(GuideGoal goal, const Json& value) {
    const std::string_view key = guideGoalKey(goal);
    GuideStep* step = guide::currentStep();
    if (step == nullptr || !step->condition) return;
    for (GuideEntry& entry : *step->condition) {
        if (entry.key != key) continue;
        if (key == "BattleEnd") {
            const std::optional<double> n = jsonNumber(value);
            // The mark is overwritten, so a lower value clears it again. The first entry that
            // falls short ends the pass.
            entry.complete = n && entry.number <= *n;
            if (!entry.complete) return;
        } else if (key == "OpenInterface") {
            if (guide::sameText(entry, value)) {
                entry.complete = true;
                return;
            }
        }
    }
}

// A step graph that leads back to a step through skipped steps would loop for ever: the walk
// stops at the first step it meets twice and answers for that one.
bool PlayerGuideData::checkCondition() {
    // Passes over steps whose goals the player's state already meets, then tells whether the step
    // it ends on may run. It can change the current step, so callers must fetch currentStep again
    // afterwards.
    State* s = guide::state();
    if (s == nullptr) return false;
    const std::optional<std::int64_t> entry = s->curStepID;
    std::set<std::optional<std::int64_t>> seen{entry};
    while (true) {
        if (!guide::conditionHolds()) return false;
        // Not null here: conditionHolds has just returned true, which it does only with a current
        // step.
        const GuideStep* step = guide::currentStep();
        std::optional<std::int64_t> next = skipTarget(step->goal, step->nextID);
        // The second branch is tried only when the first gives no target, so the first wins if
        // both could skip.
        if (!next) next = skipTarget(step->goal2, step->next2ID);
        if (!next) break;
        guide::moveTo(next);
        // Skipping from 5 to 6, 7 and back to 5 fails to insert 5 a second time. The move is
        // already made, so the condition tested below is that of step 5.
        if (!seen.insert(next).second) {
            cclog("tutorial: the steps skipped from %s lead back to step %d; stopped there", textOf(entry ? Json(*entry) : Json()),
                  static_cast<double>(*next));
            if (!guide::conditionHolds()) return false;
            break;
        }
    }
    // A chain of skips sends one report: going from 5 through 6 to 7 reports 7 only, and a walk
    // that ends where it began reports nothing.
    if (s->curStepID != entry) guide::postStepReport(s->curStepID);
    return true;
}

// More than a query: goalsMet marks the entries that the player's state meets.
bool PlayerGuideData::checkGoal() {
    GuideStep* step = guide::currentStep();
    return step != nullptr && goalsMet(step->goal);
}

bool PlayerGuideData::checkGoal2() {
    GuideStep* step = guide::currentStep();
    return step != nullptr && goalsMet(step->goal2);
}

// Takes the id rather than the current step, so it can clear a step about to be left. An unknown
// id or a finished machine changes nothing.
void PlayerGuideData::resetAll(std::int64_t stepID) {
    State* s = guide::state();
    if (s == nullptr || s->finished) return;
    auto it = s->table.steps.find(stepID);
    if (it == s->table.steps.end()) return;
    GuideStep& step = it->second;
    for (GuideList* list : {&step.condition, &step.goal, &step.goal2})
        if (*list)
            for (GuideEntry& entry : **list) entry.complete = false;
    for (GuideEntry& action : step.actions) action.complete = false;
    if (step.showPlace)
        for (GuideShowPlace& place : *step.showPlace) place.complete = false;
}

// A report is applied to the step that is current after the condition check, to its first
// goal and, when that does not pass, to its second.
void PlayerGuideData::updateGoal(GuideGoal goal, const Json& value) {
    const std::string key(guideGoalKey(goal));
    const GuideStep* before = guide::currentStep();
    // A step without a first goal ignores reports altogether, even when it has a second one.
    if (before == nullptr || !before->goal) return;
    if (!checkCondition()) return;
    // Fetched again because checkCondition may have skipped ahead; the report then counts for the
    // new step, not for the one in before.
    GuideStep* step = guide::currentStep();
    goalPass(step->goal, key, value);
    if (checkGoal()) {
        // The second goal never sees a report that completes the first, so only one branch is
        // taken.
        advanceTo(step->nextID);
        return;
    }
    goalPass(step->goal2, key, value);
    if (checkGoal2()) advanceTo(step->next2ID);
}

}  // namespace vestrano
