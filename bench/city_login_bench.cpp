// The main city with a large account (bench/large_account.h) through the simulator: start-up,
// the login of the account and the city opened, then
//
//   FirstFightForceTotal     the player's fight force total first asked for after the login:
//                            the attribute pass of every hero (the city's first show asks)
//   CityFirstShowAfterLogin  the city's first show after the login, the attribute pass of every
//                            hero included (the first checks order the heroes by fight force)
//   CityUncoverAfterLogin    a screen shown over the city and closed, so that the city's show
//                            handler runs its frames' updates and its ten checks; between two
//                            rounds one piece leaves the bag or comes back, so nothing the
//                            checks read may be kept from the round before. Every hero wears
//                            five pieces and no piece in the bag fits any slot, so the hero check
//                            asks for the best bag piece for every hero's bare slot and finds
//                            none: its worst case
//   OneHeroRecompute         after the first total, one hero's wear layers recomputed and the
//                            total moved, as a wear's reply settles it (a different hero each
//                            time)
//
// at 30, 300 and 3 000 heroes (six pieces a hero) and at the large account's 500 heroes. Every
// hero has its rows (bench::HeroPack) and every piece its row in the shipped equips.dat.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "host/headless/objects.h"
#include "host/window_manager.h"
#include "large_account.h"
#include "sim/simulator.h"
#include "vestrano/state/player_core_data.h"

namespace {

// Heroes to the account's scale (five heroes a scale step).
int scaleFor(int heroes) { return heroes / 5; }

host::Json noteLayout() {
    return host::Json{{"kind", "Layout"}, {"name", "note_root"}, {"size", {200, 100}},
                      {"children", {{{"kind", "ImageView"}, {"name", "bg_img"}, {"size", {50, 50}}}}}};
}

// A screen shown over the city and closed: the city is uncovered and runs its show handler.
void uncover(host::headless::HeadlessHost& h) {
    host::SceneObject note = h.windows().createObj("panel/note.json", "note", false, false, false);
    h.windows().ShowObject(note, 0, host::LAYER_SCREENS);
    h.windows().HideObject(note, 0);
    h.loop().tick();
}

// The shipped extra-attribute rows and a row for each extra-attribute id the large account's
// pieces carry, so that every worn piece has its rows, as a server's pieces do (without them
// every piece logs its missing row on every attribute pass, and the log is most of what is timed).
struct ExtraAttrPack {
    ExtraAttrPack() {
        dir = std::filesystem::temp_directory_path() / ("extra_attr_pack_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "data");
        std::ofstream rows(dir / "data" / "equipextrastat.dat", std::ios::binary);
        rows << bench::readText(bench::kAssets + "/data/equipextrastat.dat");
        for (int id = 3000; id < 3500; ++id)
            rows << id << "\t" << 10 + id % 40 << "\t" << 8 + id % 30 << "\t" << 60 + id % 90 << "\t" << 1 + id % 4 << "\n";
    }
    ~ExtraAttrPack() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
};

// Times `measured` alone in a fresh simulator logged in with the given number of heroes, each
// wearing six pieces.
template <class Measured>
void timeAfterFreshLogin(benchmark::State& state, Measured measured) {
    const int heroes = int(state.range(0));
    bench::AccountFile file(scaleFor(heroes), bench::Wearing{6, 0, 10});
    bench::HeroPack pack(heroes);
    const ExtraAttrPack extra;
    for (auto _ : state) {
        state.PauseTiming();
        {
            bench::QuietSimulator s({pack.dir.string(), extra.dir.string()});
            s.simulator.boot();
            s.simulator.run(bench::command("login " + file.path.string()));
            state.ResumeTiming();
            measured(s);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.SetComplexityN(heroes);
}

void BM_FirstFightForceTotal(benchmark::State& state) {
    timeAfterFreshLogin(state, [](bench::QuietSimulator&) {
        benchmark::DoNotOptimize(vestrano::PlayerCoreData::getPlayerFightForce());
    });
}
BENCHMARK(BM_FirstFightForceTotal)->Arg(30)->Arg(300)->Arg(500)->Arg(3000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_OneHeroRecompute(benchmark::State& state) {
    const int heroes = int(state.range(0));
    bench::AccountFile file(scaleFor(heroes), bench::Wearing{6, 0, 10});
    bench::HeroPack pack(heroes);
    const ExtraAttrPack extra;
    bench::QuietSimulator s({pack.dir.string(), extra.dir.string()});
    s.simulator.boot();
    s.simulator.run(bench::command("login " + file.path.string()));
    benchmark::DoNotOptimize(vestrano::PlayerCoreData::getPlayerFightForce());
    const std::vector<std::int64_t> ids = vestrano::PlayerCoreData::getVXObjectsID(host::OBJECT_TYPE_ROLE);
    const std::vector<std::string> wearLayers = {"base_origin", "base_equipsuit", "base_gemsuit", "base_levelsuit",
                                                 "god_equip"};
    std::size_t next = 0;
    for (auto _ : state) {
        vestrano::PlayerCoreData::updatePlayerFightForce(wearLayers, ids[next++ % ids.size()]);
        benchmark::DoNotOptimize(vestrano::PlayerCoreData::getPlayerFightForce());
    }
    state.SetComplexityN(heroes);
}
BENCHMARK(BM_OneHeroRecompute)->Arg(30)->Arg(300)->Arg(500)->Arg(3000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_CityFirstShowAfterLogin(benchmark::State& state) {
    timeAfterFreshLogin(state, [](bench::QuietSimulator& s) { s.simulator.run(bench::command("city")); });
}
BENCHMARK(BM_CityFirstShowAfterLogin)->Arg(30)->Arg(300)->Arg(500)->Arg(3000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_CityUncoverAfterLogin(benchmark::State& state) {
    const int heroes = int(state.range(0));
    // The bag's pieces are of table id 10, which has no slot in the shipped catalogue.
    bench::AccountFile file(scaleFor(heroes), bench::Wearing{5, 10, 10});
    bench::HeroPack pack(heroes);
    bench::QuietSimulator s({pack.dir.string()});
    s.simulator.boot();
    s.simulator.run(bench::command("login " + file.path.string()));
    s.simulator.run(bench::command("city"));
    host::headless::HeadlessHost& h = s.simulator.host();
    h.layouts().add("panel/note.json", noteLayout());
    auto& store = h.objectStore();
    // The last piece lies in the bag: it leaves and comes back between rounds.
    const std::int64_t spareId = 100000 + ((bench::accountAt(scaleFor(heroes)).equips - 1) * 7919) % 1000003;
    const host::headless::EquipState spare = store.equip(spareId)->state();
    if (spare.owner != 0) state.SkipWithError("the spare piece is worn");
    bool out = false;
    for (auto _ : state) {
        state.PauseTiming();
        if (out) store.putEquip(spare);
        else store.DeleteVXObject(spareId, host::OBJECT_TYPE_EQUIP);
        out = !out;
        state.ResumeTiming();
        uncover(h);
    }
    state.SetComplexityN(heroes);
}
BENCHMARK(BM_CityUncoverAfterLogin)->Arg(30)->Arg(300)->Arg(500)->Arg(3000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
