#pragma once
// The rows of the war's report, one a member of the get_record reply's `record` (a record keyed
// by uid), strongest first. An entry that is no record is dropped with a log line; a power that
// is no number sorts after every number.
#include <optional>
#include <string>
#include <vector>

#include "vestrano/runtime/value.h"

namespace vestrano::guild_war {

struct WarAttack {
    std::string target;  // the attacked guard's name
    Json outcome;        // 1 won, 0 lost (a number or a numeric text); anything else shows no mark
};
struct WarReportRow {
    std::string name;  // "no name" when the member has none
    std::optional<double> power;
    std::optional<WarAttack> attacks[2];
    std::string strike;   // "a/b", a missing number as -1
    std::string defence;
};

std::vector<WarReportRow> warReportRows(const Json& record);

// A pair of figures as the report shows it: the first, "/", the second; a missing one is -1.
std::string reportPair(const Json& pair);

}  // namespace vestrano::guild_war
