// The tutorial's step machine on its two paths that grow with what they hold:
//
//   GuideParse/<rows>         guide.dat's text read and parsed into steps, as start-up does
//   GuideCheckSequence/<heroes> one check sequence on a step whose goals test the lead hero's
//                             growth and the heroes' strengthening sum (never met, so every run
//                             walks all heroes), as every guided screen's show runs it
#include <benchmark/benchmark.h>

#include <string>

#include "host/headless/headless_host.h"
#include "vestrano/state/game_data.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/app/module_table.h"
#include "vestrano/state/role.h"

namespace {

using vestrano::GuideWidget;

std::string guideText(int rows) {
    std::string text = "tutorial\nId\tCondition\tActions\tShowPlace\tGoal\tNext\tGoal2\tNext2\tIfFixed\n";
    for (int i = 1; i <= rows; ++i) {
        const std::string id = std::to_string(i);
        text += id + "\tOpenInterface,2;BattleEnd," + id + "\tHide,8;Hide,12;Script," + id + ";Push,43\t" +
                "2,0,0,Tap the shop,320,220,1;43,100,80,Open the tray,200,160,2\tBuyGood,3;Point,2\t" + std::to_string(i + 1) +
                "\tTrainHero,1\t" + std::to_string(i + 2) + "\t1\n";
    }
    return text;
}

void BM_GuideParse(benchmark::State& state) {
    host::headless::HeadlessHost host;
    const std::string text = guideText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto [store, rows] = vestrano::detail::readTable(text, "guide.dat");
        const vestrano::GuideTable table = vestrano::parseGuideTable(rows);
        if (table.steps.size() != static_cast<std::size_t>(state.range(0))) state.SkipWithError("rows lost");
        benchmark::DoNotOptimize(table);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_GuideParse)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

host::headless::Options samplePack() {
    host::headless::Options options;
    options.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets"};
    return options;
}

void BM_GuideCheckSequence(benchmark::State& state) {
    host::headless::HeadlessHost host(samplePack());
    vestrano::bootSystem();
    host::headless::Fixture fixture(host.objectStore());
    for (int i = 1; i <= state.range(0); ++i) {
        host::headless::Attributes base;
        base.attack = double((i * 7919) % 10007 + 1);
        fixture.hero(i + 5, "hero", base);  // no lead hero: the strongest is looked for
        vestrano::Role::findById(i + 5)->setGrowth(1);
    }
    vestrano::PlayerGuideData::init(vestrano::parseGuideTable(
        vestrano::detail::readTable("tutorial\nId\tCondition\tActions\tShowPlace\tGoal\tNext\tGoal2\tNext2\tIfFixed\n"
                                    "1\t\t\t2\tGrowth,999\t2\tHeroStr,99999\t3\t0\n",
                                    "guide.dat")
            .second));
    vestrano::PlayerGuideData::setStepId(vestrano::Json(1));
    if (!vestrano::PlayerGuideData::checkCondition()) state.SkipWithError("the step does not apply");
    constexpr GuideWidget kTargets[] = {GuideWidget::CITY_SHOP, GuideWidget::CITY_DUPLICATE, GuideWidget::MAINSCENE_FUNC};
    for (auto _ : state) vestrano::PlayerGuideData::runCheckSequence(kTargets);
    if (vestrano::PlayerGuideData::getCurStepDataId() != std::optional<std::int64_t>(1)) state.SkipWithError("the step moved");
    state.SetItemsProcessed(state.iterations() * state.range(0));
    vestrano::tearDownSystem();
}
BENCHMARK(BM_GuideCheckSequence)->Arg(5)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
