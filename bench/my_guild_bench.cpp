// A guild member's lists, on the sample pack:
//
//   Members/<n>     the my-guild screen open over a guild of n members, redrawn by one
//                   LEGION_UPDATE_MEMBERS: the members sorted once (post, power, uid), the list
//                   bound and the rows in reach filled.
//   Applicants/<n>  the applicants screen opened on a reply of n applicants and closed.
//   Log/<n>         the guild log opened on a reply of n entries, ten a day, and closed: the
//                   entries sorted newest first, a header a day, every row built.
//   Settings        the settings screen opened and closed: its 76 level pages and 3 join-rule
//                   pages built.
//
// Each is within one 25 ms frame at 100 members, 100 applicants and 1 000 log entries.
#include <benchmark/benchmark.h>

#include <string>

#include "host/headless/headless_host.h"
#include "vestrano/app/module_table.h"
#include "vestrano/features/guild/applicants_screen.h"
#include "vestrano/features/guild/guild_log_screen.h"
#include "vestrano/features/guild/guild_record.h"
#include "vestrano/features/guild/guild_settings_screen.h"
#include "vestrano/features/guild/my_guild_screen.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/ui_manager.h"

namespace {

host::Json guildOf(int members) {
    host::Json list = host::Json::object();
    host::Json posts = host::Json::object();
    for (int i = 1; i <= members; ++i) {
        const std::string uid = std::to_string(20000 + static_cast<long long>(i) * 7919 % 1000003);  // distinct, out of order
        list[uid] = {{"date", 20260101 - i % 20}, {"honor", i * 3}, {"level", 20 + i % 40},
                     {"name", "Member " + std::to_string(i)}, {"headpic", i % 3 + 1}, {"fight_force", 1000 + i * 37 % 9000}};
        if (i % 9 == 0) posts[uid] = i % 6 + 1;
    }
    list["10086"] = {{"date", 20260101}, {"honor", 1}, {"level", 30}, {"name", "Wanderer"}, {"headpic", 1}, {"fight_force", 5000}};
    posts["10086"] = 1;
    return {{"lid", 12}, {"name", "Dawn Riders"}, {"type", 1}, {"icon", 3}, {"level", 3}, {"level_limit", 25},
            {"notice", "Bring heroes."}, {"point", 3600}, {"members", list}, {"managers", posts}};
}

struct MyGuildBench {
    MyGuildBench() : host([] {
        host::headless::Options options;
        options.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets"};
        return options;
    }()) {
        vestrano::bootSystem();
        host.userDataHost().setServerTime(1767675600);
        host.player().mutableValues().uid = 10086;
        host.player().mutableValues().level = 30;
    }
    ~MyGuildBench() { vestrano::tearDownSystem(); }
    bool close(const char* screen) {
        if (!host.windows().IsPanelPresent(screen)) return false;
        vestrano::UiMan::hide(host.windows().findShown(screen));
        host.advance(0.05);
        return true;
    }
    host::headless::HeadlessHost host;
};

void BM_MyGuildMembers(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    MyGuildBench bench;
    vestrano::storeGuild(vestrano::guildFields(guildOf(n), vestrano::GuildReply::Fetch));
    vestrano::openMyGuild();
    if (!bench.host.windows().IsPanelPresent(vestrano::MyLegionPanel::kScreenName))
        return state.SkipWithError("the screen did not open");
    for (auto _ : state) vestrano::UiMan::sendMessage(vestrano::UiMan::MSG::LEGION_UPDATE_MEMBERS, host::Json());
    state.SetComplexityN(n);
}
BENCHMARK(BM_MyGuildMembers)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_GuildApplicants(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    MyGuildBench bench;
    vestrano::storeGuild(vestrano::guildFields(guildOf(20), vestrano::GuildReply::Fetch));
    host::Json list = host::Json::object();
    for (int i = 1; i <= n; ++i)
        list[std::to_string(30000 + i)] = {{"icon", i % 16 + 1}, {"level", 20 + i % 50}, {"name", "Applicant " + std::to_string(i)}};
    bench.host.server().reply("legion", "applicant_list", {{"code", 0}, {"data", {{"applicant_list", list}}}}).repeat = true;
    vestrano::requireModule(vestrano::ApplyLegionPanel::kModulePath);
    for (auto _ : state) {
        vestrano::ApplyLegionPanel::open();
        bench.host.advance(0.05);  // the list's reply
        if (!bench.close(vestrano::ApplyLegionPanel::kScreenName)) return state.SkipWithError("the screen did not open");
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_GuildApplicants)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_GuildLog(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    MyGuildBench bench;
    host::Json log = host::Json::array();
    for (int i = 0; i < n; ++i)  // ten a day, given oldest first: the screen sorts
        log.push_back({{"time", 1767225600 + i * 8640 + i % 3}, {"content", "Member " + std::to_string(i) + " gave 20 points."}});
    bench.host.server().reply("legion", "get_log", {{"code", 0}, {"data", {{"log", log}}}}).repeat = true;
    vestrano::requireModule(vestrano::LegionLogPanel::kModulePath);
    for (auto _ : state) {
        vestrano::LegionLogPanel::open();
        bench.host.advance(0.05);
        if (!bench.close(vestrano::LegionLogPanel::kScreenName)) return state.SkipWithError("the screen did not open");
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_GuildLog)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_GuildSettings(benchmark::State& state) {
    MyGuildBench bench;
    vestrano::storeGuild(vestrano::guildFields(guildOf(20), vestrano::GuildReply::Fetch));
    vestrano::requireModule(vestrano::LegionSettingPanel::kModulePath);
    for (auto _ : state) {
        vestrano::LegionSettingPanel::open();
        if (!bench.close(vestrano::LegionSettingPanel::kScreenName)) return state.SkipWithError("the screen did not open");
    }
}
BENCHMARK(BM_GuildSettings)->Unit(benchmark::kMillisecond);

}  // namespace
