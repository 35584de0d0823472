#pragma once
// A clean system with the configuration reader, the player state and the user data store
// loaded over tables kept in memory, for the tests of the login-data stores and game objects.
#include <string>
#include <vector>

#include "host/headless/headless_host.h"

#include "vestrano/state/game_data.h"
#include "vestrano/state/memory_files.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/material.h"
#include "vestrano/state/role.h"
#include "vestrano/features/bag/bag_cell_pool.h"
#include "vestrano/runtime/seams.h"
#include "vestrano/system_fixture.h"

namespace vestrano::testing {

class StoreTest : public SystemTest {
protected:
    void SetUp() override {
        overrideServices([this](host::Services& s) { s.files = &files; });
        globals("");
        GameData::load();
        UserData::load();
        PlayerCoreData::load();
        // The hero and item objects the stores read heroes, images and award looks from.
        Equip::load();
        Role::load();
        Material::load();
        // The bag's pool the pill and the god stars keep in step; it outlives a module load,
        // so it is ended with the test.
        BagItemPool::load();
    }
    void TearDown() override {
        BagItemPool::destroy();
        SystemTest::TearDown();
    }

    // global.dat with the given "Key\tValue\n" lines.
    void globals(const std::string& lines) { files.put("global.dat", "globals\nId\tKey\tValue\n" + lines); }
    // A table with a title line, the header and the rows ("a\tb\n" each).
    void table(const std::string& name, const std::string& header, const std::string& rows) {
        files.put(name, "title\n" + header + "\n" + rows);
    }
    void setServerTime(std::int64_t t) { host_.userDataHost().setServerTime(t); }
    host::headless::PlayerValues& player() { return host_.player().mutableValues(); }

    // The seam calls that start with `prefix`.
    static std::vector<std::string> callsOf(const std::string& prefix) {
        std::vector<std::string> out;
        for (const auto& c : seams::calls())
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }

    host::headless::Self& makeSelf() { return host_.player().makeSelf({}); }

    MemoryFiles files;
    host::headless::Fixture objects{host_.objectStore()};
};

}  // namespace vestrano::testing
