#pragma once
// role.dat and equips.dat for `heroes` heroes over the sample pack, in a temporary folder that
// goes with the object: the hero benchmarks' tables at any scale.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/headless/headless_host.h"

namespace bench {

inline constexpr const char* kHeroSlots[] = {"hat", "weapon", "belt", "armor", "shoes", "hufu"};

// A temporary folder of tables over the sample pack, removed with the object.
struct TablePack {
    TablePack(const char* name, int scale) {
        dir = std::filesystem::temp_directory_path() /
              (std::string(name) + "_" + std::to_string(::getpid()) + "_" + std::to_string(scale));
        std::filesystem::create_directories(dir / "data");
    }
    TablePack(const TablePack&) = delete;
    TablePack& operator=(const TablePack&) = delete;
    ~TablePack() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // The sample pack with these tables over it.
    [[nodiscard]] host::headless::Options options() const {
        host::headless::Options o;
        o.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets", dir.string()};
        return o;
    }
    std::filesystem::path dir;
};

struct HeroPack : TablePack {
    HeroPack(const char* name, int heroes) : TablePack(name, heroes) {
        std::ofstream role(dir / "data" / "role.dat");
        role << "heroes\nId\tName\tQuantity\tSoldier\tUrl\tOriginId\n";
        for (int i = 1; i <= heroes; ++i)
            role << i << "\tROLE_NAME_1\tblue\t" << (i % 5 + 1) << "\thero/1_big.png\t" << i << "\n";
        std::ofstream equips(dir / "data" / "equips.dat");
        equips << "equipment\nId\tName\tSlot\tQuality\tShowLv\tUrl\tEquipShowMod\n";
        for (int s = 0; s < 6; ++s) equips << s + 1 << "\tEQUIP_NAME_1\t" << kHeroSlots[s] << "\t2\t5\tequip/x.png\t10\n";
    }
};

}  // namespace bench
