// The sample pack's tutorial table (assets/data/guide.dat) names every goal kind the step machine
// counts, each on the road a new player walks from the first row, and the tutorial's road
// (tests/fixtures/tutorial/tutorial.scn) passes each step whose goal is one of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "vestrano/state/guide_reports.h"

namespace pack_tutorial_test {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(VESTRANO_SOURCE_DIR);

struct Row {
    std::vector<std::string> goalKeys, goal2Keys;
    std::optional<long> next, next2;
};

std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, by)) out.push_back(part);
    if (!text.empty() && text.back() == by) out.emplace_back();
    return out;
}

std::optional<long> number(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stol(text);
}

std::vector<std::string> keysOf(const std::string& list) {
    std::vector<std::string> out;
    for (const std::string& entry : split(list, ';'))
        if (!entry.empty()) out.push_back(entry.substr(0, entry.find(',')));
    return out;
}

// The rows by id, and the first row's id.
std::pair<std::map<long, Row>, long> readGuide() {
    std::ifstream in(kSource / "assets" / "data" / "guide.dat");
    std::map<long, Row> rows;
    long first = -1;
    std::string line;
    for (int n = 0; std::getline(in, line); ++n) {
        if (n < 2 || line.empty()) continue;
        std::vector<std::string> cells = split(line, '\t');
        cells.resize(9);
        const std::optional<long> id = number(cells[0]);
        if (!id) continue;
        if (first < 0) first = *id;
        rows[*id] = Row{keysOf(cells[4]), keysOf(cells[6]), number(cells[5]), number(cells[7])};
    }
    return {rows, first};
}

// The steps the road sees the player on: `expect guide-step <n>` and the step reports it expects.
std::set<long> stepsSeen() {
    std::ifstream in(kSource / "tests" / "fixtures" / "tutorial" / "tutorial.scn");
    std::set<long> out;
    const std::string step = "expect guide-step ", report = "expect request user tutorial {\"step\": ";
    for (std::string line; std::getline(in, line);) {
        std::string rest;
        if (line.starts_with(step)) rest = line.substr(step.size());
        else if (line.starts_with(report)) rest = line.substr(report.size());
        else continue;
        if (const std::optional<long> n = number(rest.substr(0, rest.find_first_not_of("0123456789")))) out.insert(*n);
    }
    return out;
}

std::vector<std::string> everyGoalKind() {
    std::vector<std::string> out;
#define PACK_TUTORIAL_KIND(name) out.emplace_back(vestrano::guideGoalKey(vestrano::GuideGoal::name));
    VESTRANO_GUIDE_GOALS(PACK_TUTORIAL_KIND)
#undef PACK_TUTORIAL_KIND
    return out;
}

// The goals no screen of the tutorial's road reports: the equipment strengthening tab sends no
// request, no screen starts the collect fly, and the road's player holds no hero past the lead
// heroes to swap. The table names them as second ways out of steps the road passes otherwise.
const std::set<std::string> kNotOnTheRoad = {"EquipStr", "CollectFood", "ChangeHero"};

TEST(PackTutorial, EveryGoalKindIsOnTheFirstLoginRoadAndTheRoadPassesIt) {
    const auto guide = readGuide();
    const std::map<long, Row>& rows = guide.first;
    const long first = guide.second;
    ASSERT_FALSE(rows.empty());
    // The steps a new player can reach from the first row.
    std::set<long> road;
    std::vector<long> todo{first};
    while (!todo.empty()) {
        const long id = todo.back();
        todo.pop_back();
        if (!rows.contains(id) || !road.insert(id).second) continue;
        const Row& row = rows.at(id);
        for (const std::optional<long>& next : {row.next, row.next2})
            if (next) todo.push_back(*next);
    }
    const std::set<long> seen = stepsSeen();
    // A step is passed when the road sees the player on one of the next three steps: those the
    // machine walked through at once (their goal met by the player's record, or reported in the
    // same moment) are told to no one.
    auto passed = [&](std::optional<long> next) {
        for (int hop = 0; hop < 3 && next; ++hop) {
            if (seen.contains(*next)) return true;
            const auto row = rows.find(*next);
            next = row == rows.end() ? std::nullopt : row->second.next;
        }
        return false;
    };
    for (const std::string& kind : everyGoalKind()) {
        SCOPED_TRACE(kind);
        bool named = false, played = false;
        for (const long id : road) {
            const Row& row = rows.at(id);
            const bool asGoal = std::find(row.goalKeys.begin(), row.goalKeys.end(), kind) != row.goalKeys.end();
            const bool asGoal2 = std::find(row.goal2Keys.begin(), row.goal2Keys.end(), kind) != row.goal2Keys.end();
            named = named || asGoal || asGoal2;
            played = played || (asGoal && passed(row.next));
        }
        EXPECT_TRUE(named) << "no step of the first-login road has the goal " << kind;
        if (!kNotOnTheRoad.contains(kind)) {
            EXPECT_TRUE(played) << "the tutorial's road passes no step with the goal " << kind;
        }
    }
}

}  // namespace pack_tutorial_test
