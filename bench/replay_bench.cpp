// The sample road three ways: played from its scenario (the fixtures answering), played while
// recording the session, and replayed from that record (the recorded replies answering). Each
// run starts a fresh simulator and boots it, as the CLI does. The record's size per minute of
// virtual play is a counter of the recording run. A longer session, read and replayed at 1x,
// 10x and 100x its length, shows both grow in step with the record.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "host/session_record.h"
#include "sim/recording.h"
#include "sim/replayer.h"
#include "sim/simulator.h"

namespace {

std::string source(const std::string& path) { return std::string(VESTRANO_SOURCE_DIR) + "/" + path; }

sim::SimOptions options() {
    sim::SimOptions o;
    o.assetDirs.push_back(source("assets"));
    o.echo = false;
    return o;
}

const std::vector<sim::Command>& road() {
    static const std::vector<sim::Command> commands = [] {
        std::ifstream in(source("assets/scenarios/sample.scn"));
        return sim::parseScenario(in);
    }();
    return commands;
}

// Plays the road; with `recorded` the session is written there. The virtual seconds it took.
double play(std::ostream* recorded) {
    std::ostringstream transcript;
    sim::Simulator simulator(options(), transcript);
    std::optional<sim::Recording> recording;
    if (recorded != nullptr) recording.emplace(simulator, *recorded);
    {
        const auto startUp = recording ? recording->start() : host::Recorder::Scope();
        simulator.boot();
    }
    if (simulator.runAll(road(), "sample") != 0) throw std::runtime_error("the sample road failed");
    if (recording) recording->finish();
    return simulator.host().loop().now();
}

const std::string& sampleRecord() {
    static const std::string text = [] {
        std::ostringstream out;
        play(&out);
        return out.str();
    }();
    return text;
}

void BM_PlaySampleScenario(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(play(nullptr));
}
BENCHMARK(BM_PlaySampleScenario)->Unit(benchmark::kMillisecond);

void BM_RecordSampleScenario(benchmark::State& state) {
    double seconds = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::ostringstream out;
        seconds = play(&out);
        bytes = out.str().size();
    }
    state.counters["record_bytes"] = static_cast<double>(bytes);
    state.counters["bytes_per_minute"] = seconds > 0 ? static_cast<double>(bytes) * 60 / seconds : 0;
}
BENCHMARK(BM_RecordSampleScenario)->Unit(benchmark::kMillisecond);

void BM_ReplaySampleRecord(benchmark::State& state) {
    const std::string& text = sampleRecord();
    for (auto _ : state) {
        std::istringstream in(text);
        std::ostringstream transcript, err;
        sim::Replayer replayer(host::record::read(in), options(), transcript);
        if (replayer.run("sample", err) != 0) throw std::runtime_error("the sample record failed: " + err.str());
    }
}
BENCHMARK(BM_ReplaySampleRecord)->Unit(benchmark::kMillisecond);

// A session of `n` short clock moves, a frame each, ending without a digest. Each line's sum
// covers the one before it, as a recorder writes them.
std::string longSession(std::int64_t n) {
    std::string text = host::record::versionLine() + "\n";
    const std::string& sample = sampleRecord();
    const std::size_t second = sample.find('\n') + 1;
    std::string last = sample.substr(second, sample.find('\n', second) - second);
    text += last + "\n";
    for (std::int64_t i = 0; i < n; ++i) {
        last = host::record::formatLine(static_cast<double>(i) * 0.05, "advance", {{"seconds", 0.05}},
                                        host::record::sumOfLine(last));
        text += last + "\n";
    }
    return text + host::record::formatLine(static_cast<double>(n) * 0.05, host::record::kEnd, host::Json::object(),
                                           host::record::sumOfLine(last)) + "\n";
}

void BM_ReadLongRecord(benchmark::State& state) {
    const std::string text = longSession(state.range(0));
    for (auto _ : state) {
        std::istringstream in(text);
        benchmark::DoNotOptimize(host::record::read(in).lines.size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadLongRecord)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_ReplayLongRecord(benchmark::State& state) {
    const std::string text = longSession(state.range(0));
    for (auto _ : state) {
        std::istringstream in(text);
        std::ostringstream transcript, err;
        sim::Replayer replayer(host::record::read(in), options(), transcript);
        if (replayer.run("long", err) != 0) throw std::runtime_error("the long record failed: " + err.str());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReplayLongRecord)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
