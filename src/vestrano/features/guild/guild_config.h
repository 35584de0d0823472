#pragma once
// The guild's configuration: the global settings of legionconfig.dat (the longest guild name,
// the rejoin delay, the longest bulletin), the lookups in the guild's other tables (levels,
// activities, technologies, prayers) and the texts of the guild screens. Start-up loads the
// settings once; the battle news and the use-experience screen take their guild texts here too.
//
// A missing legionconfig.dat is logged and leaves the settings empty: every key then reads 0,
// as a key the file lacks does, and start-up goes on.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "vestrano/state/game_data.h"

namespace vestrano {

class LegionConfig {
public:
    static constexpr const char* kModulePath = "vestrano/panel/legion/legion_config";
    static constexpr const char* kConfigTable = "legionconfig.dat";
    static constexpr const char* kLevelTable = "legionlevel.dat";
    static constexpr const char* kActivitiesTable = "legionactivities.dat";
    static constexpr const char* kTechTable = "legiontech.dat";
    static constexpr const char* kPrayTable = "legionpray.dat";

    // The module's state (the settings empty until `load`).
    static void loadModule();
    static LegionConfig& instance();

    // Reads legionconfig.dat and replaces the settings: each row's Key with its Value as a
    // number (a later row of the same key wins; a value that is no number reads as 0).
    static void load();
    // The setting of `key`; 0 when absent or not a number.
    static double getValueForKey(const std::string& key);
    // The localised text of a guild text key.
    static std::string getLegionLocalText(const std::string& key);

    // The legionlevel.dat row whose Level reads as `level` (the last of several; null when
    // none) and the number of rows in the file.
    struct LevelRow {
        RowPtr row;
        std::size_t rows = 0;
    };
    static LevelRow getLegionLevelData(std::int64_t level);
    // The member limit of a guild level: MemberMax of its row; none without a row or a number
    // there (logged once per call, naming the level).
    static std::optional<std::int64_t> memberMax(std::int64_t level);

    // The last legionactivities.dat row whose Order reads as `order`; an empty row when none.
    static RowPtr getactivitiesDataByKey(double order);
    // The number of distinct first-column values of legionactivities.dat.
    static std::size_t getActivitiesCount();
    // The largest Id (as its row writes it) among the legiontech.dat rows of the keyed reading
    // (one per first-column value, the later winning); "0" without rows.
    static std::string getTechDataMaxID();
    // The Level of the keyed reading's legiontech.dat row of that Id; 0 when none.
    static double getTechDataTechLv(const std::string& techId);
    // The last legiontech.dat row of that Id and Level (a missing or non-numeric Level counts
    // as 0); an empty row when none.
    static RowPtr getTechDataByKeyandLv(const std::string& techId, double level);
    // The last legionpray.dat row of that Id; an empty row when none.
    static RowPtr getPrayData(const std::string& prayId);

private:
    std::map<std::string, double, std::less<>> data_;
    // legionlevel.dat by level, for the read it was built from.
    TableRead levelsFrom_;
    bool levelsBuilt_ = false;
    std::map<double, RowPtr> levels_;
};

}  // namespace vestrano
