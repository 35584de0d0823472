// Every account of the sample pack (server/login*.json) holds only what the pack describes: each
// hero has its role.dat row and catalogue entry, each piece's table id its equips.dat row and
// catalogue entry (its slot), each gem and material its row. A hero or piece without them shows
// without a name or slot.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/json.h"

namespace pack_accounts_test {

namespace fs = std::filesystem;
using host::Json;

const fs::path kPack = fs::path(VESTRANO_SOURCE_DIR) / "assets";

std::string read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The row keys of a table: the first cell of every line after the note and the header.
std::set<std::string> keys(const std::string& table) {
    std::istringstream in(read(kPack / "data" / table));
    std::set<std::string> out;
    std::string line;
    for (int n = 0; std::getline(in, line); ++n)
        if (n >= 2 && !line.empty()) out.insert(line.substr(0, line.find('\t')));
    return out;
}

TEST(PackAccounts, EveryLoginHoldsOnlyWhatTheTablesAndTheCatalogueDescribe) {
    const Json catalogue = Json::parse(read(kPack / "data" / "catalogue.json"));
    const auto heroes = keys("role.dat"), pieces = keys("equips.dat"), gems = keys("gem.dat"),
               materials = keys("material.dat");
    int logins = 0;
    for (const auto& e : fs::directory_iterator(kPack / "server")) {
        const std::string name = e.path().filename().string();
        if (!name.starts_with("login") || e.path().extension() != ".json") continue;
        ++logins;
        SCOPED_TRACE(name);
        const Json login = Json::parse(read(e.path()));
        const Json none = Json::object();
        const Json& roles = login.contains("roles") ? login["roles"] : none;
        const Json& equips = login.contains("equips") ? login["equips"] : none;
        const Json& held = login.contains("gems") ? login["gems"] : none;
        const Json& stock = login.contains("materials") ? login["materials"] : none;
        for (const auto& [id, hero] : roles.items()) {
            EXPECT_TRUE(heroes.contains(id)) << "hero " << id << " has no role.dat row";
            EXPECT_TRUE(catalogue["roles"].contains(id)) << "hero " << id << " has no catalogue entry";
        }
        for (const auto& [eid, piece] : equips.items()) {
            const std::string table = std::to_string(piece.value("id", 0));
            EXPECT_TRUE(pieces.contains(table)) << "piece " << eid << ": no equips.dat row " << table;
            EXPECT_TRUE(catalogue["equips"].contains(table)) << "piece " << eid << ": no catalogue entry " << table;
        }
        for (const auto& [id, count] : held.items())
            EXPECT_TRUE(gems.contains(id)) << "gem " << id << " has no gem.dat row";
        for (const auto& [id, count] : stock.items())
            EXPECT_TRUE(materials.contains(id)) << "material " << id << " has no material.dat row";
    }
    EXPECT_GE(logins, 2) << "the new account and the mid-game account";
}

// A piece may come from anywhere (a shop, a drop, the forge, a milestone), so every equips.dat row
// has its catalogue entry, with the row's slot and its shown level as the forge level, and a
// fight force: without one a piece shows fight force 0.
TEST(PackAccounts, EveryPieceOfTheTableHasItsCatalogueEntry) {
    const Json catalogue = Json::parse(read(kPack / "data" / "catalogue.json"));
    std::istringstream in(read(kPack / "data" / "equips.dat"));
    std::string line;
    std::getline(in, line);  // the note
    std::getline(in, line);  // the header: Id, Name, Slot, Quality, ShowLv, ...
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::vector<std::string> cells;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
        ASSERT_GE(cells.size(), 5u) << line;
        ++rows;
        SCOPED_TRACE("equips.dat " + cells[0] + " " + cells[1]);
        ASSERT_TRUE(catalogue["equips"].contains(cells[0])) << "no catalogue entry";
        const Json& entry = catalogue["equips"][cells[0]];
        EXPECT_EQ(entry.value("slot", ""), cells[2]);
        EXPECT_EQ(std::to_string(entry.value("forgeLevel", -1)), cells[4]);
        EXPECT_GT(entry.value("fightForce", 0), 0);
    }
    EXPECT_GT(rows, 10);
}

}  // namespace pack_accounts_test
