// Building the main city and its first show on the sample pack; the food tick's rule; and a
// main-city update with every red dot lit: the currency frame counting its amounts up and
// the red-dot checks the city runs on each show (bag, heroes, dragon balls, hero-piece shop,
// arena, smelting, tavern, training) answered by the trays. The hero check walks every hero's
// six slots and asks for the best spare piece; the due case is the last slot of the last hero.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/headless/headless_host.h"
#include "host/headless/objects.h"
#include "host/headless/player.h"
#include "vestrano/features/city/status_checks.h"
#include "vestrano/state/dragon_data.h"
#include "vestrano/state/arena_data.h"
#include "vestrano/state/hero_shop_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/features/city/currency_frame.h"
#include "vestrano/features/city/city_screen.h"
#include "vestrano/app/module_table.h"
#include "vestrano/state/role.h"
#include "vestrano/runtime/loader.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSlots[] = {"hat", "weapon", "belt", "armor", "shoes", "hufu"};

// Heroes and equipment tables for `heroes` heroes over the sample pack, removed with the object.
struct Pack {
    explicit Pack(int heroes) {
        dir = fs::temp_directory_path() / ("frames_bench_" + std::to_string(::getpid()) + "_" + std::to_string(heroes));
        fs::create_directories(dir / "data");
        std::ofstream role(dir / "data" / "role.dat");
        role << "heroes\nId\tName\tQuantity\tSoldier\tUrl\tOriginId\n";
        for (int i = 1; i <= heroes; ++i) role << i << "\tROLE_NAME_" << i << "\tblue\t" << (i % 5 + 1) << "\thero/x.png\t" << i << "\n";
        std::ofstream equips(dir / "data" / "equips.dat");
        equips << "equipment\nId\tName\tSlot\tEquipShowMod\n";
        for (int s = 0; s < 6; ++s) equips << s + 1 << "\tE\t" << kSlots[s] << "\t10\n";
        equips << "7\tE\thufu\t5\n8\tE\thufu\t50\n";
    }
    ~Pack() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

struct City {
    City(const Pack& pack, int heroes) : host(options(pack)) {
        vestrano::bootSystem();
        auto& v = host.player().mutableValues();
        v.level = 30;
        v.gold = 15800;
        v.equipMaxSize = 4;
        host.userDataHost().setServerTime(1767243600);
        auto& self = host.player().makeSelf({});
        self.setRoleTrainData(1, "level", "1");
        self.setRoleTrainData(1, "time", "0");
        host::headless::Fixture fx(host.objectStore());
        std::int64_t eid = 1;
        for (int h = 1; h <= heroes; ++h) {
            auto hero = fx.hero(h, "hero", {}, 100000 - h);
            for (int s = 0; s < 6; ++s) {
                const bool weakest = h == heroes && s == 5;
                fx.equipment(eid, weakest ? 7 : s + 1, kSlots[s], 10, h);
                hero->setEquipIdByType(kSlots[s], eid++);
            }
            for (int spare = 0; spare < 2; ++spare) fx.equipment(eid++, spare + 1, kSlots[spare], 10);
        }
        fx.equipment(eid, 8, "hufu", 1000);
        fx.material(vestrano::CheckStatus::kDragonBallItem, 1);
        vestrano::Role::heroesChanged();
        vestrano::RankData::setMyData({{"got", 0}, {"level", 3}});
        vestrano::DragonData::setData({{"light_num", 0}});
        vestrano::ShopRoleData::setData({{"fresh_time", 1767243600}});
        vestrano::UserData::setFirstPay(1);
        vestrano::cityPanel().showCityScene();
    }
    ~City() { vestrano::tearDownSystem(); }
    static host::headless::Options options(const Pack& pack) {
        host::headless::Options o;
        o.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets", pack.dir.string()};
        return o;
    }
    // What the city does on each show, in its order.
    void update() {
        using namespace vestrano;
        updateState_CurrencyFrame("currencyframe", false, false, false, true);
        checkBag();
        benchmark::DoNotOptimize(checkHero());
        checkDragonBall();
        checkShopRole();
        checkTower();
        checkRank();
        checkRongLian();
        checkFreeSolicit();
        checkTrain();
    }
    host::headless::HeadlessHost host;
};

void BM_CityUpdateEveryRedDotLit(benchmark::State& state) {
    const int heroes = static_cast<int>(state.range(0));
    Pack pack(heroes);
    City city(pack, heroes);
    city.update();
    if (!vestrano::checkHero() || !vestrano::getIsShowShopRole()) state.SkipWithError("not every red dot is lit");
    for (auto _ : state) {
        city.host.player().mutableValues().gold += 1;  // the count-up runs every time
        city.update();
    }
    state.SetComplexityN(heroes);
}
// One build of the city with its first show (frames, buttons, effects, checks, timers), then
// its close and destroy, so every round starts without a city.
void BM_CityBuildAndShow(benchmark::State& state) {
    host::headless::Options o;
    o.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets"};
    host::headless::HeadlessHost host(o);
    vestrano::bootSystem();
    host.userDataHost().setServerTime(1767243600);
    for (auto _ : state) {
        vestrano::cityPanel().showCityScene();
        if (!host.windows().IsPanelPresent(vestrano::CityScene::kScreenName)) state.SkipWithError("no city");
        host.windows().HideObject(host.windows().findShown(vestrano::CityScene::kScreenName), 0);
        host.loop().tick();
    }
    vestrano::tearDownSystem();
}
BENCHMARK(BM_CityBuildAndShow)->Unit(benchmark::kMicrosecond);

// The rule each food tick applies before it may send a harvest.
void BM_CityFoodTickRule(benchmark::State& state) {
    host::headless::Options o;
    o.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets"};
    host::headless::HeadlessHost host(o);
    vestrano::bootSystem();
    host.player().mutableValues().level = 12;
    host.userDataHost().setServerTime(1767243600);
    for (auto _ : state) benchmark::DoNotOptimize(vestrano::harvestDue());
    vestrano::tearDownSystem();
}
BENCHMARK(BM_CityFoodTickRule);

BENCHMARK(BM_CityUpdateEveryRedDotLit)->Arg(5)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
