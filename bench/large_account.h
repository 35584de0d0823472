#pragma once
// A large account for the benchmarks, generated at a scale: scale 100 is the large account (500
// heroes, 3 000 pieces of equipment, 300 gems, 400 materials, 300 cards), 1 and 10 are a
// hundredth and a tenth of it. Its login data is the shipped sample's with those sections
// replaced, written to a temporary file that the simulator's `login <file>` reads.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "host/headless/objects.h"
#include "host/json.h"
#include "sim/simulator.h"

namespace bench {

inline const std::string kAssets = std::string(VESTRANO_SOURCE_DIR) + "/assets";

struct Account {
    int heroes, equips, gems, materials, cards;
};

inline Account accountAt(int scale) { return {5 * scale, 30 * scale, 3 * scale, 4 * scale, 3 * scale}; }

inline std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// How the heroes wear the account's pieces: each hero wears the first `worn` slots (of hat,
// weapon, belt, armor, shoes, hufu) and leaves the others bare; the pieces nobody wears lie in
// the bag.
struct Wearing {
    int worn = 6;
    // The table id of every piece in the bag; 0: the same run of ids as the worn pieces.
    int spareTableId = 0;
    // The pieces' table ids run from 1 to this, over and over.
    int tableIds = 40;
    // How many heroes the account has; 0: five a scale.
    int heroes = 0;
};

// Ids are dealt in no order, as a server's map of records arrives. The first heroes x worn
// pieces are worn, hero by hero; the rest lie unworn in the bag.
inline host::Json accountData(int scale, Wearing wearing = {}) {
    using host::Json;
    Account a = accountAt(scale);
    if (wearing.heroes > 0) a.heroes = wearing.heroes;
    const int perHero = wearing.worn;
    Json data = Json::parse(readText(kAssets + "/server/login.json"));
    Json roles = Json::object(), equips = Json::object();
    for (int i = 0; i < a.equips; ++i) {
        const int eid = 100000 + (i * 7919) % 1000003;
        const int owner = i < a.heroes * perHero ? 1 + i / perHero : 0;
        const int tableId = owner == 0 && wearing.spareTableId != 0 ? wearing.spareTableId : 1 + i % wearing.tableIds;
        equips[std::to_string(eid)] = {{"id", tableId},          {"rid", owner},
                                       {"attr", 3000 + i % 500}, {"strength", i % 30},
                                       {"gems", {{"1", 101 + i % 12}, {"2", 201 + i % 12}, {"3", i % 2 ? 301 : 0}, {"4", 0}}},
                                       {"god_id", 0},            {"god_star", i % 5},
                                       {"god_exp", 0},           {"up_god_exp", 100}};
    }
    int worn = 0;
    for (int rid = 1; rid <= a.heroes; ++rid) {
        Json slots = Json::object();
        int slot = 0;
        for (const char* name : host::headless::kEquipSlots)
            slots[name] = slot++ < perHero && worn < a.equips ? 100000 + (worn++ * 7919) % 1000003 : 0;
        roles[std::to_string(rid)] = {{"level", 1 + rid % 90},
                                      {"exp", rid * 37},
                                      {"growth", rid % 7},
                                      {"soldier_level", 1 + rid % 6},
                                      {"god_level", rid % 4},
                                      {"strength", rid % 11},
                                      {"soul", rid % 8},
                                      {"skill", 1},
                                      {"skills", {{"1", 1 + rid % 9}, {"2", rid % 5}, {"3", rid % 3}, {"4", rid % 2}, {"5", 1}}},
                                      {"equips", slots}};
    }
    auto counts = [](int n, int first, int step) {
        Json out = Json::object();
        for (int i = 0; i < n; ++i) out[std::to_string(first + i * step)] = 1 + i % 99;
        return out;
    };
    data["roles"] = roles;
    data["equips"] = equips;
    data["gems"] = counts(a.gems, 101, 1);
    data["materials"] = counts(a.materials, 1000, 3);
    data["cards"] = counts(a.cards, 1, 1);
    return data;
}

// The account's login data as a file, removed with the object.
struct AccountFile {
    explicit AccountFile(int scale, Wearing wearing = {}) {
        path = std::filesystem::temp_directory_path() / ("account_bench_" + std::to_string(::getpid()) + "_" +
                                                         std::to_string(scale) + "_" + std::to_string(wearing.worn) + "_" +
                                                         std::to_string(wearing.spareTableId) + "_" + std::to_string(wearing.tableIds) + "_" +
                                                         std::to_string(wearing.heroes) + ".json");
        text = accountData(scale, wearing).dump();
        std::ofstream(path, std::ios::binary) << text;
    }
    ~AccountFile() {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
    std::filesystem::path path;
    std::string text;
};

class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
};

inline sim::Command command(const std::string& text) {
    sim::Command c;
    c.text = text;
    c.words = sim::splitWords(text);
    return c;
}

// A pack over the shipped one in which every hero of the account has its row in role.dat and
// its entry in the host's catalogue (the shipped ones in turn under the account's ids), so that
// nothing read about a hero is missing: removed with the object.
struct HeroPack {
    explicit HeroPack(int heroes) {
        dir = std::filesystem::temp_directory_path() / ("hero_pack_" + std::to_string(::getpid()) + "_" + std::to_string(heroes));
        std::filesystem::create_directories(dir / "data");
        std::istringstream shipped(readText(kAssets + "/data/role.dat"));
        std::string title, header, line;
        std::getline(shipped, title);
        std::getline(shipped, header);
        std::vector<std::string> rows;  // each without its id
        while (std::getline(shipped, line))
            if (line.size() > 1) rows.push_back(line.substr(line.find('\t')));
        std::ofstream role(dir / "data" / "role.dat", std::ios::binary);
        role << title << "\n" << header << "\n";
        for (int id = 1; id <= heroes; ++id) role << id << rows[std::size_t(id - 1) % rows.size()] << "\n";
        const host::Json catalogue = host::Json::parse(readText(kAssets + "/data/catalogue.json"));
        std::vector<host::Json> entries;
        for (const auto& [id, entry] : catalogue["roles"].items()) entries.push_back(entry);
        host::Json roles = host::Json::object();
        for (int id = 1; id <= heroes; ++id) roles[std::to_string(id)] = entries[std::size_t(id - 1) % entries.size()];
        std::ofstream(dir / "data" / "catalogue.json", std::ios::binary) << host::Json{{"roles", roles}}.dump();
    }
    ~HeroPack() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
};

// A quiet simulator on the shipped assets, and any packs over them.
struct QuietSimulator {
    explicit QuietSimulator(std::vector<std::string> overlays = {}) : simulator{options(std::move(overlays)), quiet} {}
    static sim::SimOptions options(std::vector<std::string> overlays) {
        sim::SimOptions o;
        o.assetDirs = {kAssets};
        o.assetDirs.insert(o.assetDirs.end(), overlays.begin(), overlays.end());
        o.echo = false;
        return o;
    }
    NullBuffer nothing;
    std::ostream quiet{&nothing};
    sim::Simulator simulator;
};

}  // namespace bench
