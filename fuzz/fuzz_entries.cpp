#include "fuzz_entries.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include "host/files.h"
#include "host/headless/headless_host.h"
#include "host/headless/json_fields.h"
#include "host/headless/kv_store.h"
#include "host/headless/layouts.h"
#include "host/headless/server.h"
#include "host/host.h"
#include "host/json.h"
#include "host/widget.h"
#include "host/session_record.h"
#include "sim/replayer.h"
#include "sim/scenario.h"
#include "sim/simulator.h"
#include "sim/state_snapshot.h"
#include "vestrano/runtime/command_table.h"
#include "vestrano/features/chat/chat_channels.h"
#include "vestrano/features/chat/news_poll.h"
#include "vestrano/features/mines/mine_data.h"
#include "vestrano/state/arena_data.h"
#include "vestrano/state/battle_data.h"
#include "vestrano/state/guild_data.h"
#include "vestrano/features/battle/battle_report.h"
#include "vestrano/state/game_data.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/error.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/calendar.h"
#include "vestrano/runtime/message.h"
#include "vestrano/runtime/module.h"
#include "vestrano/app/module_table.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/value.h"

namespace vestrano::fuzz {

namespace {

namespace fs = std::filesystem;
using host::Json;

std::string& sourceDir() {
    static std::string dir = VESTRANO_SOURCE_DIR;
    return dir;
}

// An invariant the entry promises; a break is a finding the fuzzer stops on.
void require(bool holds) {
    if (!holds) std::abort();
}

// A pack in memory holding one table.
class OneFile : public host::Files {
public:
    OneFile(std::string path, std::string text) : path_(std::move(path)), text_(std::move(text)) {}
    std::optional<std::string> fullPathForFilename(const std::string& path) const override {
        if (path != path_) return std::nullopt;
        return "/pack/" + path;
    }
    std::optional<std::string> readDataChunk(const std::string& path) const override {
        if (path != "/pack/" + path_ && path != path_) return std::nullopt;
        return text_;
    }
    std::optional<std::string> getFileByName(const std::string& path) const override { return readDataChunk(path); }

private:
    std::string path_;
    std::string text_;
};

// The shipped sample pack booted as the application starts, with no transcript. A restart
// brings it back to that state on a new host, the pack's files not read again.
struct SamplePack {
    SamplePack() : simulator(options(), out) { simulator.boot(); }
    static sim::SimOptions options() {
        sim::SimOptions o;
        o.assetDirs.push_back(sourceDir() + "/assets");
        o.echo = false;
        return o;
    }
    void restart() {
        simulator.restart();
        simulator.boot();
    }
    std::ostringstream out;
    sim::Simulator simulator;
};

// The sample pack's simulator constructed and not booted: a replay configures its host first.
struct UnbootedPack {
    UnbootedPack() : simulator(SamplePack::options(), out) {}
    void restart() { simulator.restart(); }
    std::ostringstream out;
    sim::Simulator simulator;
};

void (*&unobservedRunner())(const std::function<void()>&) {
    static void (*watch)(const std::function<void()>&) = nullptr;
    return watch;
}

// Runs work that is the same for every input out of the fuzzer's sight (setUnobservedRunner).
void unobserved(const std::function<void()>& work) {
    if (unobservedRunner() != nullptr) unobservedRunner()(work);
    else work();
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Whether the entries keep one booted system across inputs (a fuzzer process, where it is the
// only system) or boot one per input and end it after (the regression replay, which shares its
// process with the systems of other tests).
bool& keepSystem() {
    static bool keep = false;
    return keep;
}

// What ends every kept pack (when the process stops keeping its system).
std::vector<std::function<void()>>& keptPacks() {
    static std::vector<std::function<void()>> all;
    return all;
}

// A pack the entry keeps for the next input when the process keeps its system, made once; one
// per input otherwise. The previous one ends before a new one starts: one system at a time.
template <class Pack>
class Kept {
public:
    Kept() { keptPacks().push_back([this] { pack_.reset(); }); }
    // The pack as the last input left it (a new one when none is kept).
    Pack& get() {
        if (!pack_ || !keepSystem()) unobserved([this] { renew(); });
        return *pack_;
    }
    // The pack as a new one starts: a kept one restarted (Pack::restart), else a new one.
    Pack& fresh() {
        unobserved([this] {
            if (pack_ && keepSystem()) pack_->restart();
            else renew();
        });
        return *pack_;
    }
    void renew() {
        pack_.reset();
        pack_ = std::make_unique<Pack>();
    }
    // At the end of an input: a pack not kept ends with it.
    void done() {
        if (!keepSystem()) pack_.reset();
    }

private:
    std::unique_ptr<Pack> pack_;
};

// The sample pack after its player's login, every command's owner module loaded: the state
// each reply of the command target starts from. After a reply that applied, the login runs
// again; where that does not bring the player and the stores back (a store the login does not
// fill: the guild, the chat, the last battle), the system starts up again on the same host and
// logs in; only where even that leaves a difference is the pack restarted on a new host. So no
// input finds what an earlier one left.
struct LoggedInPack {
    LoggedInPack() {
        useSystemTables();
        startUp(false);
        clean = snapshot();
    }
    // The system started (again, when `again`) on the pack's host, every owner module loaded,
    // and the sample player logged in twice, as a reset logs in once more.
    void startUp(bool again) {
        if (again) {
            tearDownSystem();
            pack.simulator.host().trap().guard("start-up", [] { bootSystem(); });
        }
        logIn();
        for (const CommandEntry& e : commandTable())
            if (!isModuleLoaded(e.info->owner)) requireModule(e.info->owner);
        logIn();
    }
    // The sample pack's login (server/login.json, read once), entered as the simulator's `login`
    // enters it.
    void logIn() {
        static const Json data = host::parseJsonText(readAll(sourceDir() + "/assets/server/login.json"));
        pack.simulator.loginWith(data);
        pack.simulator.host().advance(0.1);
    }
    Json snapshot() { return sim::stateSnapshot(pack.simulator.host()); }
    // As a new one starts: the simulator restarted on the documents it read, and the login.
    void restart() {
        pack.restart();
        startUp(false);
        clean = snapshot();
    }
    // False when neither the login nor a start-up brought the state back: the pack must be
    // restarted.
    bool reset() {
        logIn();
        if (snapshot() == clean) return true;
        // The stores a reply fills that the login does not, loaded again, and the login once more.
        requireModules({LegionData::kModulePath, BattleData::kModulePath, RankData::kModulePath,
                        MineData::kModulePath, ChatController::kModulePath, NewsManager::kModulePath});
        logIn();
        if (snapshot() == clean) return true;
        startUp(true);
        return snapshot() == clean;
    }
    SamplePack pack;
    Json clean;
};

void tableReader(std::string_view input) {
    host::headless::HeadlessHost h;  // the reader logs through the host
    try {
        // A small line limit so the refusal of a long line is reached too.
        auto [store, rows] = detail::readTable(std::string(input), "fuzz.dat", 4096);
        for (const auto& row : rows) {
            std::size_t fields = 0;
            row->forEach([&](const std::string& key, std::string_view value) {
                require(row->find(key).has_value());
                fields += value.size() > 0;
            });
            (void)row->number("Id");
        }
    } catch (const Error&) {
    }
}

// guide.dat's text to the table reader and the tutorial's parser: every row with a whole-number
// Id is a step with actions, every entry has a key and digits or neither, every show place can
// be handed to the pointer.
void guideTable(std::string_view input) {
    host::headless::HeadlessHost h;
    try {
        auto [store, rows] = detail::readTable(std::string(input), "guide.dat", 4096);
        const GuideTable table = parseGuideTable(rows);
        require(table.firstId.has_value() == !table.steps.empty());
        for (const auto& [id, step] : table.steps) {
            require(step.id == id && !step.actions.empty());
            for (const GuideList* list : {&step.condition, &step.goal, &step.goal2})
                if (*list)
                    for (const GuideEntry& entry : **list) require(entry.key.empty() == entry.digits.empty());
            if (step.showPlace)
                for (const GuideShowPlace& place : *step.showPlace) (void)json::encode(place.toJson());
        }
    } catch (const Error&) {
    }
}

void globalDat(std::string_view input) {
    host::headless::HeadlessHost h;
    OneFile pack("data/global.dat", std::string(input));
    const host::Services* hosts = &host::services();
    host::Services services = *hosts;
    services.files = &pack;
    host::install(&services);
    GameData::load();
    try {
        (void)GameData::instance().getGlobalValue("CashFood");
        (void)getGlobalIntegerValue("BuyFoodLevel", 3);
    } catch (const Error&) {
    }
    ModuleState<GameData>::destroy();
    host::install(hosts);
}

void replyReader(std::string_view input) {
    host::headless::HeadlessHost h;
    const Reply r = Message::readReply(input);
    // A refusal keeps the record its data gave (what stock is left); a malformed reply has none.
    require(r.data.is_object());
    // What a reply handler does with the data: copy it, read fields, write it out again, and
    // show a player's name in rich text, where no mark of the name may be parsed.
    const Json copy = r.data;
    (void)intField(copy, "cash");
    (void)json::encode(copy);
    const std::string name = strField(copy, "name");
    for (const auto& run : host::parseRichText(GameController::formatString(name, 2)))
        require(run.type == host::RichRun::Type::Text);
}

void loginData(std::string_view input) {
    const Json data = host::parseJsonText(input);
    if (data.is_discarded()) return;
    static Kept<SamplePack> kept;
    sim::Simulator& simulator = kept.fresh().simulator;
    try {
        simulator.host().userDataHost().deliverLogin(data);
    } catch (const std::exception&) {
        // A processor's error is the trap's to report, as with any script error.
    }
    // The clock runs on from whatever time the login gave, and the calendar reads it.
    simulator.host().advance(1);
    const std::int64_t now = simulator.host().userDataHost().getServerTime();
    (void)Time::localDate(now);
    (void)Time::beginningOfToday();
    (void)Time::beginningOfWeek();
    kept.done();
}

void layouts(std::string_view input) {
    host::headless::HeadlessHost h;
    const Json doc = host::parseJsonText(input);
    if (doc.is_discarded()) return;
    std::vector<std::string> errors;
    auto root = host::headless::Layouts::build(doc, "panel/fuzz.json", &errors);
    if (root) (void)host::Widget(root).clone();
}

// Seconds the scenario target lets one advance run: a long advance with a repeating timer live
// is many timer calls by design, not a finding.
constexpr double kLongestAdvance = 60;

void scenario(std::string_view input) {
    std::istringstream in{std::string(input)};
    std::vector<sim::Command> commands;
    try {
        commands = sim::parseScenario(in);
    } catch (const sim::ScenarioFailure&) {
        return;
    }
    for (const auto& c : commands) require(!c.words.empty());
    if (commands.empty()) return;
    static Kept<SamplePack> kept;
    sim::Simulator& simulator = kept.fresh().simulator;
    for (const auto& c : commands) {
        if (c.words[0] == "advance" && c.words.size() > 1) {
            const auto seconds = toNumber(c.words[1]);
            if (seconds && *seconds > kLongestAdvance) continue;
        }
        try {
            simulator.run(c);
        } catch (const sim::ScenarioFailure&) {
        }
    }
    kept.done();
}

// Frames one tick line of a record may run: a minute at the system's frame rate.
constexpr std::int64_t kMostFrames = 2400;

// Whether a line would hold the clock longer than the scenario target lets an advance run.
bool runsLong(const host::record::Line& l) {
    if (l.kind == "advance") return l.body["seconds"].get<double>() > kLongestAdvance;
    if (l.kind == "hold") return l.body["seconds"].get<double>() > kLongestAdvance;
    if (l.kind == "tick") return l.body["n"].get<std::int64_t>() > kMostFrames || l.body["dt"].get<double>() > kLongestAdvance;
    return false;
}

void recordReader(std::string_view input) {
    std::istringstream in{std::string(input)};
    host::record::Record record;
    try {
        record = host::record::read(in);
    } catch (const host::record::Error& e) {
        require(e.line() >= 1);
        return;
    }
    require(!record.lines.empty() && record.lines.back().kind == host::record::kEnd);
    std::erase_if(record.lines, runsLong);
    static Kept<UnbootedPack> kept;
    UnbootedPack& pack = kept.fresh();
    std::ostringstream err;
    {
        sim::Replayer replayer(std::move(record), pack.simulator, pack.out);
        const int status = replayer.run("fuzz", err);
        require(status == 0 || status == 1);
    }
    kept.done();
}

void fixtures(std::string_view input) {
    const Json doc = host::parseJsonText(input);
    if (doc.is_discarded()) return;
    host::headless::HeadlessHost h;
    host::headless::Server& server = h.server();
    server.clear();
    (void)server.loadFixtures(doc);
    // Every answer loaded is one a request can be given.
    if (!doc.is_object()) return;
    for (const auto& [module, actions] : doc.items())
        if (actions.is_object())
            for (const auto& [action, entries] : actions.items())
                while (auto a = server.take(module, action, Json::object())) {
                    (void)a->text();
                    if (a->repeat || a->fallback) break;  // either answers every later request
                }
}

void kvStore(std::string_view input) {
    static const fs::path dir = fs::temp_directory_path() / ("vst_fuzz_kv_" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    const std::string file = (dir / "settings.json").string();
    std::ofstream(file, std::ios::binary) << input;
    {
        host::headless::Console console;
        host::headless::KvStore kv(console, file);
        kv.setIntegerForKey("fuzzKey", 42);
    }
    // Whatever the file held, the store now loads what it wrote, and nothing was lost unkept.
    host::headless::Console console;
    host::headless::KvStore kv(console, file);
    require(kv.getIntegerForKey("fuzzKey") == 42);
    require(!console.contains("kv:"));
    fs::remove_all(dir, ec);
}

void packPaths(std::string_view input) {
    host::headless::HeadlessHost h(host::headless::Options{{sourceDir() + "/assets"}, {}});
    const std::string path(input);
    const auto full = h.files().fullPathForFilename(path);
    // A path the pack accepts resolves inside one of its folders.
    if (full) {
        require(host::headless::Files::isPackPath(path));
        const auto root = fs::weakly_canonical(sourceDir() + "/assets").string();
        require(fs::weakly_canonical(*full).string().rfind(root, 0) == 0);
    }
    (void)h.files().getFileByName(path);
    (void)h.layouts().create(path);
}

// A server's battle report read into its replay records, on the booted sample pack (its talk
// and battle tables), as a campaign battle so the scripted dialogue is read too.
void battleReport(std::string_view input) {
    static Kept<SamplePack> kept;
    kept.get();
    unobserved([] {
        if (!isModuleLoaded(BattleReport::kModulePath)) requireModule(BattleReport::kModulePath);
    });
    try {
        (void)BattleReport::fillData(input, static_cast<int>(BATTLE_TYPE::DUPLICATE));
    } catch (const Error&) {
        // A refused report is the reader's own answer.
    }
    kept.done();
}

void numbers(std::string_view input) {
    const auto d = toNumber(input);
    if (d) require(std::isfinite(*d));
    const auto whole = wholeNumber(Json(std::string(input)));
    if (whole) require(*whole >= -kWholeNumberLimit && *whole <= kWholeNumberLimit);
    const Json parsed = host::parseJsonText(input);
    if (!parsed.is_discarded()) {
        if (auto n = wholeNumber(parsed)) require(*n >= -kWholeNumberLimit && *n <= kWholeNumberLimit);
        (void)host::headless::asInt(parsed);
        (void)textOf(parsed);
    }
    if (d) (void)numberText(*d);
}

// The command of an input's first line ("farm/harvest"); another line picks one by its bytes,
// so that every command is reached from any input.
const CommandEntry& commandNamed(std::string_view line) {
    if (commandTable().empty()) useSystemTables();
    const auto& table = commandTable();
    const std::size_t slash = line.find('/');
    if (slash != std::string_view::npos)
        if (const CommandEntry* e = findCommand(line.substr(0, slash), line.substr(slash + 1))) return *e;
    std::size_t pick = 0;
    for (unsigned char c : line) pick = pick * 31 + c;
    return table[pick % table.size()];
}

// A reply to one command of the command table: the first line names the command, the rest is
// the reply's text. On the sample pack after its login nothing may crash or escape, and a
// reply that applies nothing leaves the player and the stores as they were.
void commandReplies(std::string_view input) {
    static Kept<LoggedInPack> kept;
    const std::size_t newline = input.find('\n');
    LoggedInPack& pack = kept.get();
    const CommandEntry& entry = commandNamed(input.substr(0, newline));
    const std::string_view reply = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
    const bool applied = entry.play(reply);
    // A reply the shared reader refuses (malformed, or a code) never reaches the command's read
    // (the reply table test holds every command to that); one it accepts and the command then
    // applies nothing of must leave the player and the stores as they were.
    unobserved([&] {
        if (!applied && Message::readReply(reply).ok) require(pack.snapshot() == pack.clean);
        // What an applied reply changed goes before the next input; stores beyond the snapshot too.
        if (applied && keepSystem() && !pack.reset()) kept.fresh();
    });
    kept.done();
}

std::vector<std::string> commandSeeds() {
    std::vector<std::string> out;
    useSystemTables();
    for (const CommandEntry& e : commandTable())
        out.push_back(std::string(e.info->mod) + "/" + e.info->act + "\n" + e.sampleReply);
    return out;
}

}  // namespace

const std::vector<Target>& targets() {
    static const std::vector<Target> all = {
        {"table_reader", tableReader}, {"global_dat", globalDat}, {"reply_reader", replyReader},
        {"login_data", loginData},     {"layouts", layouts},      {"scenario", scenario},
        {"fixtures", fixtures},        {"kv_store", kvStore},     {"pack_paths", packPaths},
        {"numbers", numbers},          {"battle_report", battleReport},
        {"command_replies", commandReplies, commandSeeds}, {"record_reader", recordReader},
        {"guide_table", guideTable},
    };
    return all;
}

const Target* findTarget(std::string_view name) {
    for (const auto& t : targets())
        if (name == t.name) return &t;
    return nullptr;
}

void setSourceDir(std::string dir) { sourceDir() = std::move(dir); }

void setUnobservedRunner(void (*watch)(const std::function<void()>& work)) { unobservedRunner() = watch; }

void keepSystemAcrossInputs(bool keep) {
    keepSystem() = keep;
    if (!keep)
        for (const auto& end : keptPacks()) end();
}

}  // namespace vestrano::fuzz
