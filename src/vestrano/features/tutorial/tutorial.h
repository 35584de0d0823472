#pragma once
// What the other features use of the tutorial: the step machine below, which every guided screen
// reports to, the pointer overlay and the first login's intro.
//
// The tutorial's step machine. Designers write the tutorial as a graph of steps in guide.dat:
// each step says when it may begin (its conditions), what it does on the screens when it
// begins (its actions: hide and show the city's buttons, open a dialogue, play the scripted
// battle, present a new feature), which widgets the pointer marks (its show places) and what
// the player must do to leave it (its goal, or a second goal with another next step).
//
// The machine draws nothing and runs only when called: by start-up (`init`), by the host's
// entry points and by the guided screens, which report what the player does (`updateGoal`) and
// run the check sequence to ask for their pointers. Every move to another step is reported to
// the server with the `tutorial` command. docs/tutorial.md tells how to write guide.dat rows
// and how a screen takes part.
//
// Before the module is loaded, and while no step is current, every operation does nothing and
// every check answers no.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "vestrano/state/game_data.h"
#include "vestrano/state/guide_reports.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

// One entry of a step's condition, action or goal list: "Key,123".
struct GuideEntry {
    std::string key;     // empty: the entry has no key-comma-digits place, and matches nothing
    std::string digits;  // the number as written (actions read it as text, leading zeros kept)
    double number = 0;   // conditions and goals: the number; a countdown goal keeps what is left
    bool complete = false;
};
using GuideList = std::optional<std::vector<GuideEntry>>;

// One target of a step's pointer, the fields as written; missing trailing fields are none.
struct GuideShowPlace {
    std::optional<std::string> widgetID, width, height, word, x, y, direction;
    bool complete = false;
    bool ifFixed = false;
    // The record as the pointer overlay and the pointer messages take it.
    [[nodiscard]] Json toJson() const;
};

struct GuideStep {
    std::int64_t id = 0;
    GuideList condition;
    std::vector<GuideEntry> actions;  // never empty: the default Show actions are added
    std::optional<std::vector<GuideShowPlace>> showPlace;
    GuideList goal;
    std::optional<std::int64_t> nextID;
    GuideList goal2;
    std::optional<std::int64_t> next2ID;
    bool ifFixed = false;
};

// The parsed table: the steps by id, and the id of the first row (where -1 starts).
struct GuideTable {
    std::map<std::int64_t, GuideStep> steps;
    std::optional<std::int64_t> firstId;
};

// Reads guide.dat's rows into steps. A row whose Id is not a whole number is skipped with a log
// line naming it; a later row with the same id replaces an earlier one.
GuideTable parseGuideTable(const Rows& rows);

class PlayerGuideData {
public:
    static constexpr const char* kModulePath = "vestrano/data/player_guide_data";
    static constexpr const char* kTable = "guide.dat";
    // The scripted tutorial battle's report, shipped in the pack.
    static constexpr const char* kBattleFile = "data/player_guide_battle.json";

    // An idle machine with no steps; registers the host entry points.
    static void load();
    static void destroy();

    // ---- steps and state ----
    // Start-up: not finished, no step current (-1), guide.dat parsed anew.
    static void init();
    // The same over a table already parsed.
    static void init(GuideTable table);
    // setPlayerGuideStepIDAPI: the host sets the current step; -1 is the first row, 0 finishes.
    static void setStepId(const Json& stepID);
    // The current step's record, or nullptr.
    static const GuideStep* getCurStepData();
    // Whether the current step's pointer places name `widget`.
    static bool stepPointsAt(GuideWidget widget);
    // -1 before the host set a step; none once a step was left for no next step.
    static std::optional<std::int64_t> getCurStepDataId();
    static bool isFinished();
    // The parsed steps (none before load).
    static const GuideTable* table();

    // ---- conditions, goals and the step advance ----
    static void updateCondition(GuideGoal goal, const Json& value);
    // A report of what the player did; may move the machine to the next step.
    static void updateGoal(GuideGoal goal, const Json& value);
    // Whether the current step applies, after skipping the steps the player's state has met.
    static bool checkCondition();
    static bool checkGoal();
    static bool checkGoal2();
    static void resetAll(std::int64_t stepID);

    // ---- actions ----
    static void doActions();
    static bool checkActions();
    // The dialogue box closed, a feature's presentation ended, the scripted battle ended.
    static void updateScript(const Json& id);
    static void updateOpenSystem(const Json& funcID);
    static void setUnrealBattleEnd();

    // ---- queries and the check sequence ----
    static bool isHookAnmationShow();
    static bool isSkipToCity();
    // The target dispatcher: the pointer for a target of the current step (a number or its
    // text), sent to the screen that owns its widget or opened on a widget fetched here.
    static void showPanel(const Json& widgetID);
    // checkCondition, doActions, checkActions, then the pointer for each target in order.
    static void runCheckSequence(GuideTargets targets);
    // The guided-screen contract: on show the open report and the check sequence, on hide the
    // pointer's close and the close report.
    static void reportShow(GuideUI ui, GuideTargets targets);
    static void reportHide(GuideUI ui);

    // ---- entry points of the host and the screens ----
    static void closePanel();
    static void mainsceneOnShowAPI();
    static void mainsceneOnHideAPI();
    static void mainsceneOnClickAPI(const std::string& key);
    static void gainroleOnShowAPI();
    static void gainroleOnHideAPI();
    static void teammemberChangedAPI();
    static void tavernDoGoldSolicit(int times);
    static void tavernDoCashSolicit(int times);
};

}  // namespace vestrano

// The pointer overlay and the first login's intro.
#include "vestrano/features/tutorial/first_login_screen.h"
