#pragma once
// The system as the game-object benchmarks need it: the headless host over a pack folder, the
// configuration reader, the player state and the hero, equipment and item objects.
#include <filesystem>

#include "host/headless/headless_host.h"
#include "vestrano/data/dragon_data.h"
#include "vestrano/data/game_data.h"
#include "vestrano/data/player_core_data.h"
#include "vestrano/data/user_data.h"
#include "vestrano/module_table.h"
#include "vestrano/object/equip.h"
#include "vestrano/object/material.h"
#include "vestrano/object/role.h"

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
