#pragma once
// The patrol's records and rules, apart from its screens: the seven cities of patrolcity.dat,
// the productions and events of patrol.dat, the player's (or a guild mate's) patrol record and
// riot list as the server sends them, what the map shows of each city, the log and award sum of
// a patrol, the hero picker's order and the suppressions left today.
//
// The server keeps every patrol and decides every outcome; the client shows them and checks
// only the daily suppression limit before a fight.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "vestrano/runtime/value.h"
#include "vestrano/state/user_data.h"

namespace vestrano::patrol {

inline constexpr const char* kOwner = "vestrano/panel/activity/patrol/patrol_main_panel";
inline constexpr const char* kAwardOwner = "vestrano/panel/activity/patrol/patrol_get_award_panel";
inline constexpr const char* kCityTable = "patrolcity.dat";
inline constexpr const char* kPatrolTable = "patrol.dat";
inline constexpr int kCities = 7;

// ---- tables ----
struct City {
    std::string name;
    std::int64_t level = 0;       // the player level from which the city shows open
    std::int64_t id1 = 0, id2 = 0;  // the heroes named in its next-city bubble
    std::string desc;
    std::array<std::string, 3> npc;     // the bystanders' images under uires/ui_3rd/icon/
    std::array<std::string, 9> lines;   // bystander p speaks lines 3p-3 .. 3p-1 (from 0)
};

struct PatrolRow {
    std::int64_t id = 0;
    std::int64_t city = 0;
    std::string type;  // "produce" for productions
    bool ifShow = false;
    std::string award;  // kind.id:count
    std::string desc;   // a format of a colour code and a name
};

struct Tables {
    std::array<City, kCities> cities;  // city i at i - 1
    std::vector<PatrolRow> rows;       // in file order
    std::unordered_map<std::int64_t, std::vector<std::size_t>> byId;  // Id to its rows, in order

    // The rows of an id (none: an empty list).
    [[nodiscard]] const std::vector<std::size_t>& rowsOf(std::int64_t id) const;
    [[nodiscard]] const City& city(std::int64_t number) const;
};
// Both tables from the configuration: rows beyond the seventh city are left out, a city row
// missing leaves that city empty (logged).
Tables readTables();

// ---- records ----
struct CityEntry {
    std::int64_t state = -1;  // -1 closed, 0 idle, 1 on patrol
    std::int64_t rid = 0;
    std::int64_t time = 0;  // the patrol's start, server seconds
    std::int64_t type = 0;  // duration 1 to 3
    std::vector<std::int64_t> awardIds;
    bool operator==(const CityEntry&) const = default;
};

struct Record {
    std::map<int, CityEntry> cities;  // by city number 1 to 7
    std::int64_t count = 0;           // suppressions made today
    [[nodiscard]] const CityEntry* entry(int city) const;
    bool operator==(const Record&) const = default;
};

// A city entry as sent: each field a whole number or a numeric text, its default when absent
// or of another kind; ids of `award_ids` that are no number are left out (logged).
CityEntry readEntry(const Json& value);
// The record of a reply: none when it is not an object. Cities keyed outside 1 to 7, or whose
// entry is not an object, are left out (logged).
std::optional<Record> readRecord(const Json& value);
// The riot list: city numbers as numbers or numeric texts; anything else is left out (logged).
// None when the value is neither a list nor absent.
std::optional<std::vector<int>> readRiots(const Json& value);
bool inRiot(const std::vector<int>& riots, int city);

// The hours of a duration type (global.dat PatrolOccupyHourType1..3); 0 for any other type.
std::int64_t durationHours(std::int64_t type);
// Start plus the duration; 0 for an entry without a patrol.
std::int64_t finishTime(const CityEntry& entry);
std::int64_t finishTime(std::int64_t start, std::int64_t type);
// Whether a duration's production lists the hero's own fragment: whole hours times
// PatrolProducePerHour at least 1.
bool showsFragment(std::int64_t type);

// ---- the map ----
enum class Mark { None, Add, Countdown, Award };
struct CityView {
    int city = 0;
    bool open = false;      // the player's level has reached the city's level
    std::int64_t status = -1;
    std::int64_t rid = 0;
    std::int64_t finish = 0;
    bool next = false;      // the next city: its bubble shows and its image takes no taps
    bool war = false;
    Mark mark = Mark::None;
    std::int64_t left = 0;  // seconds of a countdown
};
// The own area, city 1 to 7.
std::array<CityView, kCities> ownArea(const Record& own, const std::vector<int>& riots, std::int64_t level,
                                      std::int64_t now, const Tables& tables);

struct MateCityView {
    int city = 0;
    bool hasEntry = false;
    bool riot = false;
    [[nodiscard]] bool takesTaps() const { return hasEntry || riot; }
};
std::array<MateCityView, kCities> mateArea(const Record& mate, const std::vector<int>& riots);

// What a tap on an own city does.
enum class CityTap { FlashBubble, Idle, Patrol, Nothing };
CityTap tapOf(std::int64_t status);

// ---- the city screen ----
struct Event {
    std::int64_t id = 0;
    std::int64_t time = 0;
    std::string name;
};
struct CityReply {
    std::vector<std::int64_t> awardIds;
    std::vector<Event> events;
};
// The `data` of a city reply: none when it is not an object; events that are not records are
// left out (logged).
std::optional<CityReply> readCityReply(const Json& data);

// The colour code of a quality name ("#24FF00" for green and for every other name).
std::string roleNameColor(std::string_view quality);

struct LogLine {
    std::int64_t time = 0;
    std::string text;  // rich text
};
// The patrol's log: produced awards at start + (k - 1) * interval under the hero's name, then
// the events; sorted by time, produced awards before events at equal times. Each row of an
// entry's id gives a line: its Desc with the colour code and the name (escaped); an id without
// a row gives none.
std::vector<LogLine> buildLog(const CityReply& reply, std::int64_t start, std::int64_t interval,
                              const std::string& heroName, const std::string& colour, const Tables& tables);

struct AwardSum {
    std::string key;  // kind.id
    std::int64_t count = 0;
    [[nodiscard]] std::string awardString() const { return key + ":" + std::to_string(count); }
};
// The produced awards and the events' awards, summed per kind and id.
std::vector<AwardSum> sumAwards(const CityReply& reply, const Tables& tables);

// The city's shown productions in table order: hero fragments (materials of Category "role")
// and the rest.
struct Preview {
    std::vector<std::string> fragments;
    std::vector<std::string> awards;
};
Preview previewOf(std::int64_t city, const Tables& tables);

// ---- the hero picker ----
struct Candidate {
    std::int64_t id = 0;
    int quality = 0;          // 1 green to 5 red
    std::int64_t pieces = 0;  // fragments held
    std::int64_t debris = 0;  // the fragment material's id
    bool busy = false;
};
// The owned heroes strongest first, then the heroes held only as cards; each once.
std::vector<std::int64_t> candidateIds();
// The candidates with a fragment material, each read once, in the picker's order: quality,
// then pieces held, then id; busy when on patrol in any own city.
std::vector<Candidate> pickerOrder(const std::vector<std::int64_t>& ids, const Record& own);
// The order alone, on candidates read already.
void sortCandidates(std::vector<Candidate>& candidates);

// ---- guild mates ----
struct Mate {
    std::int64_t uid = 0;
    std::int64_t headpic = 0;
    std::string name;
    std::int64_t level = 0, city = 0, mess = 0;
};
// The `members` of a member list in the reader's key order; members keyed by no number, or
// that are not records, are left out (logged).
std::vector<Mate> readMates(const Json& data);
// The suppressions left today: the daily limit less those made, never below 0.
std::int64_t suppressionsLeft(std::int64_t count);

// A hero's name: its card object's, else the owned hero's, else its role.dat Name (logged).
std::string heroName(std::int64_t rid);

// The display record of an award string; a material the player holds none of is shown from
// its material.dat row (logged).
Award displayOf(const std::string& award);

// Image paths.
std::string cityImage(int city, bool open);
std::string cityTitleImage(int city);

}  // namespace vestrano::patrol
