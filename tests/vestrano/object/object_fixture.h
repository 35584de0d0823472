#pragma once
// A clean system with the object modules loaded over an in-memory pack, and the host's object
// fixture builder.
#include "host/headless/objects.h"
#include "vestrano/data/game_data.h"
#include "vestrano/data/memory_files.h"
#include "vestrano/data/player_core_data.h"
#include "vestrano/data/user_data.h"
#include "vestrano/object/material.h"
#include "vestrano/object/role.h"
#include "vestrano/seams.h"
#include "vestrano/system_fixture.h"

namespace vestrano::testing {

class ObjectTest : public SystemTest {
protected:
    void SetUp() override {
        overrideServices([this](host::Services& s) { s.files = &files; });
        files.put("global.dat", "globals\nId\tKey\tValue\n");
        GameData::load();
        UserData::load();
        PlayerCoreData::load();
        Role::load();
        Material::load();
    }

    // A table from its header and rows, tab-separated, after a description line.
    void table(const std::string& name, const std::string& headerAndRows) {
        files.put(name, name + "\n" + headerAndRows);
    }

    MemoryFiles files;
    host::headless::Fixture objects{host_.objectStore()};
};

}  // namespace vestrano::testing
