#pragma once
// The system as the game-object benchmarks need it: the headless host over a pack folder, the
// configuration reader, the player state and the hero, equipment and item objects.
#include <filesystem>

#include "host/headless/headless_host.h"
#include "vestrano/state/dragon_data.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/app/module_table.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/material.h"
#include "vestrano/state/role.h"

namespace bench {

struct ObjectSystem {
    explicit ObjectSystem(const std::filesystem::path& pack) : host(options(pack)) {
        vestrano::GameData::load();
        vestrano::UserData::load();
        vestrano::PlayerCoreData::load();
        vestrano::DragonData::load();
        vestrano::Equip::load();
        vestrano::Role::load();
        vestrano::Material::load();
    }
    ~ObjectSystem() { vestrano::tearDownSystem(); }
    static host::headless::Options options(const std::filesystem::path& pack) {
        host::headless::Options o;
        o.assetDirs = {pack.string()};
        return o;
    }
    host::headless::HeadlessHost host;
};

}  // namespace bench
