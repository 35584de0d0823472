#pragma once
// The player-state facade over a headless host with tables in memory: the configuration
// reader, the user data store and the facade loaded, global.dat empty until a test sets it.
#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "vestrano/data/game_data.h"
#include "vestrano/data/memory_files.h"
#include "vestrano/data/player_core_data.h"
#include "vestrano/data/user_data.h"
#include "vestrano/seams.h"
#include "vestrano/system_fixture.h"

namespace vestrano::testing {

class PlayerCoreTest : public SystemTest {
protected:
    void SetUp() override {
        overrideServices([this](host::Services& s) { s.files = &files; });
        globals("");
        GameData::load();
        UserData::load();
        PlayerCoreData::load();
    }

    // global.dat with the given "Key\tValue" lines.
    void globals(const std::string& lines) { files.put("global.dat", "globals\nId\tKey\tValue\n" + lines); }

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
