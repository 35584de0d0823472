/*
 * Turns guide.dat rows into step records and answers questions about the current step. Parsing
 * goes from row to cell to entry and is lenient: a malformed list piece becomes an entry with an
 * empty key instead of an error. The table, the current id and the flags sit in one module-held
 * `State`; queries cope with its absence, while `init` needs it to exist. Step changes here go
 * through `guide::moveTo`, which keeps the battle flag in line with the step.
 */
#include "vestrano/features/tutorial/tutorial.h"

#include <cmath>
#include <string_view>

#include "vestrano/features/tutorial/tutorial_state.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"

namespace vestrano {

namespace guide {

// Null until the module state is created, so callers must test the result before use.
State* state() { return ModuleState<State>::exists() ? &ModuleState<State>::instance() : nullptr; }

// Stricter than `getCurStepData`: once the tutorial is finished this gives null, even if the
// current id still names a row.
GuideStep* currentStep() {
    State* s = state();
    if (s == nullptr || s->finished || !s->curStepID) return nullptr;
    auto it = s->table.steps.find(*s->curStepID);
    return it == s->table.steps.end() ? nullptr : &it->second;
}

// Moving to the id already current keeps `battleStarted`; only a real change of step clears it. An
// empty id is allowed and leaves no step current.
void moveTo(std::optional<std::int64_t> id) {
    State* s = state();
    if (s == nullptr) return;
    if (s->curStepID != id) s->battleStarted = false;
    s->curStepID = id;
}

// Compares with the parsed number and not the digits as written, so leading zeros in the cell do
// not matter: "007" is held as 7.
bool sameText(const GuideEntry& entry, const Json& value) { return textOf(value) == numberText(entry.number); }

}  // namespace guide

namespace {

using guide::State;

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The pieces of a list cell between its ";", empty ones left out.
std::vector<std::string_view> pieces(std::string_view cell, char separator, bool keepEmpty) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    // The `<=` lets the loop reach the empty piece after a trailing separator: with empties kept,
    // "5,100," gives "5", "100" and "".
    while (start <= cell.size()) {
        std::size_t end = cell.find(separator, start);
        if (end == std::string_view::npos) end = cell.size();
        if (keepEmpty || end > start) out.push_back(cell.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// The first place where a run of letters is followed at once by a comma and a run of digits;
// the text around it is ignored. A run of letters that fails is failed by its every tail too,
// so the search moves past it: one pass over the entry.
GuideEntry parseEntry(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isLetter(text[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && isLetter(text[j])) ++j;
        // The comma and the first digit must follow directly. In "x1 Goal,12z" the run "x" fails,
        // then "Goal" matches with digits "12"; "Show, 7" fails because of the space.
        if (j + 1 < text.size() && text[j] == ',' && isDigit(text[j + 1])) {
            std::size_t k = j + 1;
            while (k < text.size() && isDigit(text[k])) ++k;
            GuideEntry entry;
            entry.key = std::string(text.substr(i, j - i));
            entry.digits = std::string(text.substr(j + 1, k - j - 1));
            entry.number = toNumber(entry.digits).value_or(0);
            return entry;
        }
        i = j;
    }
    return {};
}

GuideList parseKeyList(std::string_view cell) {
    // An empty cell means no list at all, while a cell of only ";" gives a list that is present
    // but empty.
    if (cell.empty()) return std::nullopt;
    std::vector<GuideEntry> entries;
    for (std::string_view piece : pieces(cell, ';', false)) entries.push_back(parseEntry(piece));
    return entries;
}

GuideEntry showAction(int id) {
    GuideEntry entry;
    entry.key = "Show";
    entry.digits = std::to_string(id);
    entry.number = id;
    return entry;
}

// The city's buttons 7 to 18 are shown by every step that does not hide them; a step without
// actions shows 7 to 17.
std::vector<GuideEntry> parseActions(std::string_view cell) {
    std::vector<GuideEntry> actions;
    if (cell.empty()) {
        for (int id = 7; id <= 17; ++id) actions.push_back(showAction(id));
        return actions;
    }
    actions = parseKeyList(cell).value_or(std::vector<GuideEntry>{});
    // The designer's entries are counted before defaults are appended, so the search for Hide
    // covers only those. "Hide,9" ends as twelve entries: itself, then Show for 7, 8 and 10 to 18.
    const std::size_t own = actions.size();
    for (int id = 7; id <= 18; ++id) {
        bool hidden = false;
        for (std::size_t i = 0; i < own && !hidden; ++i)
            hidden = actions[i].key == "Hide" && toNumber(actions[i].digits) == static_cast<double>(id);
        if (!hidden) actions.push_back(showAction(id));
    }
    return actions;
}

std::optional<std::vector<GuideShowPlace>> parseShowPlaces(std::string_view cell) {
    if (cell.empty()) return std::nullopt;
    std::vector<GuideShowPlace> places;
    for (std::string_view piece : pieces(cell, ';', false)) {
        // Empty fields are kept because position gives the meaning: "12,,80" sets widgetID to
        // "12", width to an empty text and height to "80", and leaves the rest none.
        const std::vector<std::string_view> f = pieces(piece, ',', true);
        auto at = [&f](std::size_t i) { return i < f.size() ? std::optional<std::string>(f[i]) : std::nullopt; };
        GuideShowPlace place;
        place.widgetID = at(0);
        place.width = at(1);
        place.height = at(2);
        place.word = at(3);
        place.x = at(4);
        place.y = at(5);
        place.direction = at(6);
        places.push_back(std::move(place));
    }
    return places;
}

// A step id: a whole number within the range the tables hold exactly.
std::optional<std::int64_t> wholeId(std::string_view text) {
    const std::optional<double> n = toNumber(text);
    // The range is tested before the conversion to an integer. A fraction such as 12.5 gives none,
    // as does text that is no number.
    if (!n || std::trunc(*n) != *n || std::fabs(*n) > static_cast<double>(kWholeNumberLimit)) return std::nullopt;
    return clampedAmount(*n);
}

GuideStep parseStep(std::int64_t id, const Row& row) {
    // A missing column reads as an empty cell, so a row without Actions still gets the default
    // Show entries.
    auto cell = [&row](std::string_view key) { return row.find(key).value_or(""); };
    GuideStep step;
    step.id = id;
    step.condition = parseKeyList(cell("Condition"));
    step.actions = parseActions(cell("Actions"));
    step.showPlace = parseShowPlaces(cell("ShowPlace"));
    step.goal = parseKeyList(cell("Goal"));
    step.nextID = wholeId(cell("Next"));
    step.goal2 = parseKeyList(cell("Goal2"));
    step.next2ID = wholeId(cell("Next2"));
    // A cell without a number compares unequal to 1, which leaves the step not fixed.
    step.ifFixed = toNumber(cell("IfFixed")) == 1.0;
    return step;
}

State& loadedState() { return ModuleState<State>::instance(); }

}  // namespace

// Fields that were not written are left out of the record, but the two flags are always present.
Json GuideShowPlace::toJson() const {
    Json record = Json::object();
    auto put = [&record](const char* key, const std::optional<std::string>& value) {
        if (value) record[key] = *value;
    };
    put("widgetID", widgetID);
    put("width", width);
    put("height", height);
    put("word", word);
    put("x", x);
    put("y", y);
    put("direction", direction);
    record["complete"] = complete;
    record["ifFixed"] = ifFixed;
    return record;
}

GuideTable parseGuideTable(const Rows& rows) {
    GuideTable table;
    std::size_t line = 0;
    for (const RowPtr& row : rows) {
        ++line;
        if (!row) continue;
        const std::string idText = row->get("Id");
        const std::optional<std::int64_t> id = wholeId(idText);
        if (!id) {
            cclog("guide.dat: row %d skipped, its Id '%s' is not a whole number", static_cast<double>(line), idText);
            continue;
        }
        // The first valid row in table order counts, not the lowest id: rows 30 and then 10 start
        // the tutorial at 30.
        if (!table.firstId) table.firstId = *id;
        table.steps.insert_or_assign(*id, parseStep(*id, *row));
    }
    return table;
}

void PlayerGuideData::destroy() {
    GuideReports::clear();
    ModuleState<State>::destroy();
}

void PlayerGuideData::init() { init(parseGuideTable(GameData::instance().getArrayData(kTable))); }

void PlayerGuideData::init(GuideTable table) {
    // Takes the state directly, without the null check of `guide::state`, so the module must be
    // loaded before this call.
    State& s = loadedState();
    s.finished = false;
    guide::moveTo(-1);
    s.table = std::move(table);
}

void PlayerGuideData::setStepId(const Json& stepID) {
    State* s = guide::state();
    if (s == nullptr) return;
    const std::optional<double> n = jsonNumber(stepID);
    const std::optional<std::int64_t> whole = wholeNumber(stepID);
    // A refused value, such as 3.5, leaves the current step as it was.
    if (!n || !whole || std::trunc(*n) != *n) {
        cclog("setPlayerGuideStepIDAPI: '%s' is not a step id, ignored", textOf(stepID));
        return;
    }
    std::optional<std::int64_t> id = whole;
    // -1 is replaced by the first row's id before the move, so the machine stands on a real step.
    // With an empty table nothing changes.
    if (*id == -1) {
        if (!s->table.firstId) {
            cclog("setPlayerGuideStepIDAPI: guide.dat has no rows, the tutorial stays idle");
            return;
        }
        id = s->table.firstId;
    }
    guide::moveTo(id);
    if (*id == 0) s->finished = true;
}

bool PlayerGuideData::stepPointsAt(GuideWidget widget) {
    const GuideStep* step = getCurStepData();
    if (step == nullptr || !step->showPlace) return false;
    // Show places keep their ids as text, so the comparison is textual: a place written "07" does
    // not match widget 7.
    const std::string wanted = std::to_string(static_cast<int>(widget));
    return std::any_of(step->showPlace->begin(), step->showPlace->end(),
                       [&](const GuideShowPlace& place) { return place.widgetID == wanted; });
}

const GuideStep* PlayerGuideData::getCurStepData() {
    const State* s = guide::state();
    if (s == nullptr || !s->curStepID) return nullptr;
    auto it = s->table.steps.find(*s->curStepID);
    return it == s->table.steps.end() ? nullptr : &it->second;
}

std::optional<std::int64_t> PlayerGuideData::getCurStepDataId() {
    const State* s = guide::state();
    return s == nullptr ? std::optional<std::int64_t>(-1) : s->curStepID;
}

bool PlayerGuideData::isFinished() {
    const State* s = guide::state();
    return s != nullptr && s->finished;
}

const GuideTable* PlayerGuideData::table() {
    const State* s = guide::state();
    return s == nullptr ? nullptr : &s->table;
}

// With no step, or after the finish, the animation shows. The action needs digits to be
// recognised, as in "HideHook,1": the bare word parses to an empty key.
bool PlayerGuideData::isHookAnmationShow() {
    const GuideStep* step = guide::currentStep();
    if (step == nullptr) return true;
    for (const GuideEntry& action : step->actions)
        if (action.key == "HideHook") return false;
    return true;
}

// The default is the reverse of the hook's: without a current step there is no skip.
bool PlayerGuideData::isSkipToCity() {
    const GuideStep* step = guide::currentStep();
    if (step == nullptr) return false;
    for (const GuideEntry& action : step->actions)
        if (action.key == "SkipToCity") return true;
    return false;
}

}  // namespace vestrano
