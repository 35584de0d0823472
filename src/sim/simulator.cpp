#include "sim/simulator.h"

#include <algorithm>
#include <cstdio>
#include <atomic>
#include <charconv>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>

#include <unistd.h>

#include "host/newest.h"
#include "host/headless/tree_dump.h"
#include "host/recorder.h"
#include "host/session_record.h"
#include "host/widget_path.h"
#include "host/window_manager.h"
#include "sim/window_signature.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/runtime/command_table.h"
#include "vestrano/state/battle_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/state/game_data.h"
#include "vestrano/features/chat/news_poll.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/runtime/seams.h"
#include "vestrano/app/module_table.h"
#include "vestrano/ui/screen_table.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/value.h"

namespace sim {

namespace fs = std::filesystem;
using host::Json;

namespace {

std::string joinFrom(const std::vector<std::string>& words, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < words.size(); ++i) out += (i > from ? " " : "") + words[i];
    return out;
}

void need(const Command& c, std::size_t count, const char* usage) {
    if (c.words.size() < count) throw ScenarioFailure(std::string("usage: ") + usage);
}

Json parseJson(const std::string& text, const char* what) {
    Json j = host::parseJsonText(text);
    if (j.is_discarded()) throw ScenarioFailure(std::string(what) + " is not JSON: " + text);
    return j;
}

// The words as written (a quoted word keeps its quotes); the plain words for a command built
// in code without them.
const std::vector<std::string>& asWritten(const Command& c) { return c.raw.size() == c.words.size() ? c.raw : c.words; }

// The words from `from` on as one JSON value, read from the words as written (a quoted word
// is a JSON text).
Json jsonFrom(const Command& c, std::size_t from, const char* what) { return parseJson(joinFrom(asWritten(c), from), what); }

// A file's JSON; a file that is none is named with the place where it goes wrong.
std::string readTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScenarioFailure("cannot read " + path);
    // A file is read at once into a text of its size (a large login is megabytes); anything
    // else (a pipe) to its end.
    std::string text;
    std::error_code ec;
    if (const auto size = fs::is_regular_file(path, ec) ? fs::file_size(path, ec) : 0; !ec && size > 0) {
        text.resize(std::size_t(size));
        in.read(text.data(), std::streamsize(size));
        text.resize(std::size_t(in.gcount()));
    } else {
        std::stringstream ss;
        ss << in.rdbuf();
        text = ss.str();
    }
    return text;
}

// With `readings`, the file is a login's: its pieces of equipment are read as they are placed
// (host::headless::readLoginText).
Json readJsonFile(const std::string& path, host::headless::LoginReadings* readings = nullptr) {
    const std::string text = readTextFile(path);
    Json j = readings != nullptr ? host::headless::readLoginText(text, *readings) : host::parseJsonText(text);
    if (j.is_discarded()) throw ScenarioFailure(path + " is not JSON: " + host::jsonFault(text));
    return j;
}

double parseSeconds(const std::string& word) {
    try {
        std::size_t used = 0;
        double s = std::stod(word, &used);
        if (used == word.size() && std::isfinite(s) && s >= 0) return s;
    } catch (const std::exception&) {
    }
    throw ScenarioFailure("not a number of seconds: " + word);
}

// A whole number of type T, written in digits; anything else, or one T cannot hold, is refused.
template <class T = int>
T parseInteger(const std::string& word, const char* what) {
    T n = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), n);
    if (word.empty() || error != std::errc() || end != word.data() + word.size())
        throw ScenarioFailure(std::string("not ") + what + ": " + word);
    return n;
}

// Every field of `subset` is in `value` with an equal value (objects compared field by field).
bool holds(const Json& value, const Json& subset) {
    if (!subset.is_object()) return value == subset;
    if (!value.is_object()) return false;
    for (auto it = subset.begin(); it != subset.end(); ++it) {
        auto v = value.find(it.key());
        if (v == value.end() || !holds(*v, *it)) return false;
    }
    return true;
}

// Where the part of a record a window looks at starts: at `mark`, or at the beginning with `ever`.
template <class Container>
auto since(const Container& all, std::size_t mark, bool ever) {
    return all.begin() + static_cast<std::ptrdiff_t>(ever ? 0 : std::min(mark, all.size()));
}

// The same for a record that keeps a window of its newest entries: `mark` counts every entry
// ever added, and the first `dropped` of them are gone from the window.
template <typename Container>
auto since(const Container& all, std::size_t mark, std::size_t dropped, bool ever) {
    return since(all, mark > dropped ? mark - dropped : 0, ever);
}

// Hands `fn` each entry of such a record from `seen` (a count over the whole run) on and moves
// `seen` past them; entries the window let go before they were seen are skipped.
template <typename Container, typename Fn>
void forEachNew(const Container& all, std::size_t dropped, std::size_t& seen, Fn&& fn) {
    if (seen < dropped) seen = dropped;
    for (; seen < dropped + all.size(); ++seen) fn(all[seen - dropped]);
}

// How many single-character edits turn `a` into `b` (capitals and hyphens against underscores
// count as half a difference each: "RoleInheritPanel" is near "role-inherit-panel").
double editDistance(std::string_view a, std::string_view b) {
    const auto same = [](char x, char y) {
        if (x == y) return 0.0;
        const auto fold = [](char c) { return c == '-' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
        return fold(x) == fold(y) ? 0.25 : 1.0;
    };
    std::vector<double> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = double(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        double diagonal = row[0];
        row[0] = double(i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const double up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + same(a[i - 1], b[j - 1])});
            diagonal = up;
        }
    }
    return row[b.size()];
}

// "; did you mean X?" for the name nearest to `word`, when one is near enough to be a slip.
std::string nearest(const std::string& word, const std::vector<std::string>& names) {
    const std::string* best = nullptr;
    double bestDistance = 0;
    for (const std::string& n : names) {
        const double d = editDistance(word, n);
        if (best == nullptr || d < bestDistance) {
            best = &n;
            bestDistance = d;
        }
    }
    const double nearEnough = std::max(2.0, double(word.size()) / 3);
    return best != nullptr && bestDistance <= nearEnough ? "; did you mean " + *best + "?" : "";
}

std::vector<std::string> screenNames() {
    std::vector<std::string> out;
    for (const vestrano::ScreenEntry& e : vestrano::screenTable()) out.emplace_back(e.name);
    return out;
}

std::vector<std::string> requestNames() {
    std::vector<std::string> out;
    for (const vestrano::CommandEntry& e : vestrano::commandTable()) out.push_back(std::string(e.info->mod) + " " + e.info->act);
    return out;
}

// The origins a fight screen hands to `playBattle`, by the names the battle's kinds have.
constexpr std::pair<const char*, vestrano::BATTLE_TYPE> kOrigins[] = {
    {"DUPLICATE", vestrano::BATTLE_TYPE::DUPLICATE}, {"RANK", vestrano::BATTLE_TYPE::RANK},
    {"WORLDBOSS", vestrano::BATTLE_TYPE::WORLDBOSS}, {"SHILIAN", vestrano::BATTLE_TYPE::SHILIAN},
    {"ONERIDE", vestrano::BATTLE_TYPE::ONERIDE}, {"PROTECT", vestrano::BATTLE_TYPE::PROTECT},
    {"SECRETROOM", vestrano::BATTLE_TYPE::SECRETROOM}, {"TOWER", vestrano::BATTLE_TYPE::TOWER},
    {"ROLESTORY", vestrano::BATTLE_TYPE::ROLESTORY}, {"MINE", vestrano::BATTLE_TYPE::MINE},
    {"LEGIONDUPLICATE", vestrano::BATTLE_TYPE::LEGIONDUPLICATE}, {"PATROL", vestrano::BATTLE_TYPE::PATROL},
    {"PLAYERGUIDE", vestrano::BATTLE_TYPE::PLAYERGUIDE}, {"LEGIONWAR", vestrano::BATTLE_TYPE::LEGIONWAR},
    {"OTHER", vestrano::BATTLE_TYPE::OTHER},
};

bool startsWith(const std::string& text, std::string_view prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

bool endsWith(const std::string& text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// What the system says while it loads modules and reads tables: the transcript shows it with
// --verbose only (the record keeps it for `expect log`).
bool loadingNoise(const std::string& t) {
    static constexpr std::string_view kLines[] = {"--- Ingore first line ---", "Some clean clean clean",
                                                  "installer loaded", "[LoudSpeakPanel installed]",
                                                  "playerinfo-frame installed."};
    return startsWith(t, "[### Requiring File") || endsWith(t, " reloaded") ||
           std::find(std::begin(kLines), std::end(kLines), t) != std::end(kLines);
}

// A long text in the transcript: its start and how long it was.
constexpr std::size_t kLongestShown = 300;
// The guild the stand-in server keeps (docs/server-fixtures.md), in a pack's server/ folder.
constexpr const char* kGuildFixture = "legion_guild.json";
// The refusals a scenario asks for by name (`refuse`), in a pack's server/ folder.
constexpr const char* kRefusalsFixture = "refusals.json";
std::string shortened(const std::string& text) {
    if (text.size() <= kLongestShown) return text;
    std::size_t cut = kLongestShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    return text.substr(0, cut) + "... (" + std::to_string(text.size()) + " bytes)";
}

std::string describeRequest(const host::headless::RequestRecord& r) {
    std::string label = r.module + "/" + r.action;
    if (r.kind != host::headless::RequestKind::Foreground)
        label += std::string(" (") + host::headless::MessageMgr::kindName(r.kind) + ")";
    return label;
}

}  // namespace

Simulator::Simulator(SimOptions options, std::ostream& out) : options_(std::move(options)), out_(out) {
    // Fixtures name requests and scenarios name screens before the system starts.
    vestrano::useSystemTables();
    // The pack's files are read once; every host of this simulator (a restart makes a new one)
    // is given the same documents.
    readPack();
    makeHost();
}

Simulator::~Simulator() {
    endHost();
    dropPrivateKv();
}

void Simulator::dropPrivateKv() {
    if (privateKv_.empty()) return;
    std::error_code ignored;
    fs::remove(privateKv_, ignored);
    privateKv_.clear();
}

void Simulator::makeHost() {
    host::headless::Options hostOptions;
    hostOptions.assetDirs = options_.assetDirs;
    hostOptions.kvFile = prepareKvFile();
    host_ = std::make_unique<host::headless::HeadlessHost>(hostOptions);
    if (options_.pictures) writePicture_ = options_.pictures(*host_);
    host_->messages().onSettled([this](int id) { settled_.push_back(id); });
    host_->console().listen([this](const host::headless::Console::Line& line) {
        pollRequests();
        emitConsoleLine(line);
    });
    // A player cannot tap through the waiting screen, nor what lies off the window.
    host_->messages().setWaitingBlocksTaps(true);
    host_->touch().setReachRequired(true);
    // Fixtures and scenarios name only requests the system sends: a misspelt one is refused.
    host_->server().setRequestCheck(
        [](const std::string& module, const std::string& action) { return vestrano::findCommand(module, action) != nullptr; });
    givePack();
}

void Simulator::endHost() {
    vestrano::tearDownSystem();
    host_->console().listen(nullptr);  // the host's own teardown lines have no transcript left
    writePicture_ = nullptr;
    host_.reset();
}

void Simulator::restart() {
    endHost();
    dropPrivateKv();  // the next host starts from a new copy of the input store
    // What the transcript and the expectations kept of the run before.
    requestsSeen_ = 0;
    seamsSeen_ = 0;
    seamResets_ = vestrano::seams::resets();
    awaitingReply_.clear();
    repliesShown_.clear();
    settled_.clear();
    bus_.clear();
    busDropped_ = 0;
    busWatched_ = nullptr;  // the next bus may take the address of the one just ended
    window_ = {};
    clock_.reset();
    snapshots_ = 0;
    lastPicture_.clear();
    makeHost();
}

// The store file the host keeps: the output file (seeded from the input when both are given),
// the input itself when both name it, or a private copy of the input so a run never changes
// its own fixture.
std::string Simulator::prepareKvFile() {
    const std::string& in = options_.kvFile;
    const std::string& outFile = options_.kvOutFile;
    if (in.empty() && outFile.empty()) return {};
    if (!in.empty() && !outFile.empty() && fs::weakly_canonical(in) == fs::weakly_canonical(outFile)) return in;
    std::string target = outFile;
    if (target.empty()) {
        static std::atomic<int> serial{0};
        target = (fs::temp_directory_path() / ("vestrano-sim-kv-" + std::to_string(::getpid()) + "-" +
                                               std::to_string(serial++) + ".json")).string();
        privateKv_ = target;
    }
    if (!in.empty()) {
        fs::copy_file(in, target, fs::copy_options::overwrite_existing);
    } else {
        std::ofstream(target, std::ios::trunc) << R"({"text": {}, "integer": {}})";
    }
    return target;
}

// The fixtures in layers: each asset folder's server/*.json (in name order), then each --replies
// file. A layer that scripts a request replaces what earlier layers scripted for it, so a
// scenario's own answers are the ones given, not queued behind the pack's repeating ones.
void Simulator::readPack() {
    std::vector<std::vector<std::string>> layers;
    for (const auto& dir : options_.assetDirs) {
        fs::path server = fs::path(dir) / "server";
        if (!fs::is_directory(server)) continue;
        std::vector<std::string> here;
        for (const auto& e : fs::directory_iterator(server))
            if (e.is_regular_file() && e.path().extension() == ".json" && !e.path().filename().string().starts_with("login") &&
                e.path().filename() != "servers.json" && e.path().filename() != "store.json" &&
                e.path().filename() != "cdkeys.json" && e.path().filename() != kGuildFixture &&
                e.path().filename() != kRefusalsFixture)
                here.push_back(e.path().string());
        std::sort(here.begin(), here.end());
        layers.push_back(std::move(here));
    }
    for (const auto& f : options_.replyFiles) layers.push_back({f});
    std::set<std::pair<std::string, std::string>> scripted;  // by the layers before
    for (const auto& layer : layers) {
        PackLayer read;
        std::set<std::pair<std::string, std::string>> here;
        for (const auto& f : layer) {
            read.documents.push_back(readJsonFile(f));
            if (!read.documents.back().is_object()) continue;
            for (const auto& [module, actions] : read.documents.back().items())
                if (actions.is_object())
                    for (const auto& [action, entries] : actions.items()) here.insert({module, action});
        }
        for (const auto& request : here)
            if (scripted.count(request) > 0) read.replaced.push_back(request);
        scripted.insert(here.begin(), here.end());
        pack_.layers.push_back(std::move(read));
    }
    // The guild the stand-in server keeps: the last pack's.
    if (std::string guild = lastPackFile(kGuildFixture); !guild.empty()) pack_.guild = readJsonFile(guild);
    // The named refusals: a later pack's name replaces an earlier pack's.
    for (const auto& dir : options_.assetDirs)
        if (fs::path file = fs::path(dir) / "server" / kRefusalsFixture; fs::is_regular_file(file))
            pack_.refusals.push_back(readJsonFile(file.string()));
    // The host's hero and item rows (data/catalogue.json); a later pack overlays an earlier one.
    for (const auto& dir : options_.assetDirs) {
        fs::path file = fs::path(dir) / "data" / "catalogue.json";
        if (fs::is_regular_file(file)) pack_.catalogues.push_back(readJsonFile(file.string()));
    }
    // The login road: the server list, the login answer, the store's products and the VIP
    // thresholds it credits purchases by, and the gift codes the host's check knows.
    if (std::string servers = lastPackFile("servers.json"); !servers.empty()) pack_.servers = readJsonFile(servers);
    if (std::string login = lastPackFile("login.json"); !login.empty()) pack_.login = readJsonFile(login);
    if (std::string store = lastPackFile("store.json"); !store.empty()) pack_.store = readJsonFile(store);
    if (std::string file = lastPackFile("cdkeys.json"); !file.empty()) pack_.cdkeys = readJsonFile(file);
}

void Simulator::givePack() {
    auto& server = host_->server();
    for (const PackLayer& layer : pack_.layers) {
        for (const auto& [module, action] : layer.replaced) server.clear(module, action);
        for (const Json& d : layer.documents) server.loadFixtures(d);
    }
    if (pack_.guild) host_->guild().load(*pack_.guild);
    for (const Json& refusals : pack_.refusals) server.loadRefusals(refusals);
    for (const Json& catalogue : pack_.catalogues) host_->objectStore().loadCatalog(catalogue);
    if (pack_.servers) host_->userDataHost().setServerList(*pack_.servers);
    if (pack_.login) host_->login().setLoginData(*pack_.login);
    if (pack_.store) host_->purchases().setCatalogue(*pack_.store);
    // The gift codes: code -> "status|reward|id|key".
    if (pack_.cdkeys)
        for (const auto& [code, answer] : pack_.cdkeys->items())
            if (answer.is_string()) host_->userDataHost().scriptExchangeCDKey(code, answer.get<std::string>());
}

std::string Simulator::lastPackFile(const std::string& name) const {
    for (auto it = options_.assetDirs.rbegin(); it != options_.assetDirs.rend(); ++it)
        if (fs::exists(fs::path(*it) / "server" / name)) return (fs::path(*it) / "server" / name).string();
    return {};
}

// updater {"checkStarts": true, "version": "1.1", "size": 2048, "isNew": true, "baseOutOfDate": false,
// "currentVersion": "1.0", "progress": [0, 100], "updateOk": true}: every field optional.
void Simulator::scriptUpdater(const Json& j) {
    if (!j.is_object()) throw ScenarioFailure("updater: a JSON object is due");
    auto& s = host_->login().script();
    s.checkStarts = j.value("checkStarts", s.checkStarts);
    s.version = j.value("version", s.version);
    s.size = j.value("size", s.size);
    s.isNew = j.value("isNew", s.isNew);
    s.baseOutOfDate = j.value("baseOutOfDate", s.baseOutOfDate);
    s.currentVersion = j.value("currentVersion", s.currentVersion);
    s.progress = j.value("progress", s.progress);
    s.updateOk = j.value("updateOk", s.updateOk);
}

// account {"notice": "...", "whiteFlag": 1, "downUrl": "https://..."}: what the host's global
// data holds for the account; every field optional.
void Simulator::scriptAccount(const Json& j) {
    if (!j.is_object()) throw ScenarioFailure("account: a JSON object is due");
    auto& g = host_->globalData();
    if (j.contains("notice")) g.setNoticeContent(j.value("notice", std::string()));
    if (j.contains("whiteFlag")) g.setWhiteFlag(j.value("whiteFlag", 0));
    if (j.contains("downUrl")) g.setClientDownUrl(j.value("downUrl", std::string()));
}

void Simulator::boot() {
    host_->trap().guard("start-up", [] { vestrano::bootSystem(); });
    watchBus();
    pollRequests();
    snapshotIfChanged();
}

// ---- pictures ----

void Simulator::snapshot(const std::string& path) {
    try {
        if (!writePicture_) throw ScenarioFailure("this simulator draws no pictures");
        writePicture_(path, options_.scale);
    } catch (const std::exception& e) {
        throw ScenarioFailure(e.what());
    }
    emit("picture", path);
}

void Simulator::snapshotIfChanged() {
    if (options_.snapshotDir.empty()) return;
    std::string now = screenSignature(*host_);
    if (snapshots_ > 0 && now == lastPicture_) return;
    lastPicture_ = std::move(now);
    char name[32];
    std::snprintf(name, sizeof name, "%04d.png", ++snapshots_);
    snapshot((std::filesystem::path(options_.snapshotDir) / name).string());
}

// ---- transcript ----

void Simulator::emit(const std::string& kind, const std::string& text) {
    if (!options_.echo) return;
    std::istringstream lines(text);
    std::string line;
    bool any = false;
    while (std::getline(lines, line)) {
        out_ << std::left << std::setw(9) << kind << line << '\n';
        any = true;
    }
    if (!any) out_ << kind << '\n';
}

void Simulator::emitConsoleLine(const host::headless::Console::Line& line) {
    const std::string& t = line.text;
    if (loadingNoise(t)) {
        if (options_.verbose) emit("load", t);
        return;
    }
    if (line.console) return emit("console", t);
    // The reply reader logs each reply as it came: the transcript has shown it as the reply.
    if (auto shown = std::find(repliesShown_.begin(), repliesShown_.end(), t); shown != repliesShown_.end()) {
        repliesShown_.erase(shown);
        return;
    }
    if (startsWith(t, "prompt: ")) {
        emit("prompt", t.substr(8));
    } else if (startsWith(t, "message box: ")) {
        emit("msgbox", t.substr(13));
    } else if (startsWith(t, "host: ") || startsWith(t, "server: ") || startsWith(t, "pictures: ")) {
        // What the stand-in host says about itself (an entry it does not have, a reply nobody
        // scripted): notes for the reader, not the system's errors.
        emit("note", t);
    } else {
        emit("log", t);
    }
}

void Simulator::pollRequests() {
    // Calls into work not built yet, so the transcript shows where a tap ended.
    if (vestrano::seams::resets() != seamResets_) {  // a reset: the record starts again
        seamResets_ = vestrano::seams::resets();
        seamsSeen_ = 0;
    }
    forEachNew(vestrano::seams::calls(), vestrano::seams::dropped(), seamsSeen_,
               [this](const std::string& call) { emit("seam", call); });
    forEachNew(host_->messages().requests(), host_->messages().dropped(), requestsSeen_,
               [this](const host::headless::RequestRecord& r) {
                   emit("request", describeRequest(r) + " " + host_->messages().redactedArgs(r).dump());
                   awaitingReply_.insert(r.id);
               });
    // Replies in send order; a request settles once as far as the transcript goes.
    std::sort(settled_.begin(), settled_.end());
    for (const int id : settled_) {
        if (awaitingReply_.erase(id) == 0) continue;
        if (const auto* r = host_->messages().request(id)) {
            const std::string text = host_->console().redact(r->replyText);
            emit("reply", describeRequest(*r) + " " + host::headless::MessageMgr::outcomeName(r->outcome) + " " +
                              shortened(text));
            repliesShown_.push_back(text);
            if (repliesShown_.size() > kRepliesRemembered) repliesShown_.erase(repliesShown_.begin());
        }
    }
    settled_.clear();
}

// Listens to every bus message once per bus instance (a reload keeps the instance and its
// listeners; a new instance after a teardown gets new ones).
void Simulator::watchBus() {
    if (!vestrano::UiMan::exists()) return;
    const void* bus = &vestrano::UiMan::instance();
    if (bus == busWatched_) return;
    busWatched_ = bus;
    for (const vestrano::UiMan::Msg name : vestrano::UiMan::allMessages())
        vestrano::UiMan::registerMessage(name, busLife_, [this](const std::string& msg, const Json& param) {
            bus_.emplace_back(msg, param);
            busDropped_ += host::keepNewest(bus_);
            std::string line = msg;
            if (!param.is_null()) line.append(" ").append(host_->console().redact(param.dump()));
            emit("message", line);
        });
}

void Simulator::mark() {
    window_.lines = host_->console().total();
    window_.prompts = host_->prompts().total();
    window_.boxes = host_->messageBoxes().boxes().size();
    window_.sounds = host_->sound().total();
    window_.bus = busDropped_ + bus_.size();
}

// ---- widgets ----

host::SceneObject Simulator::screen(const std::string& name) const {
    host::SceneObject s = host_->windows().findShown(name);
    if (!s.alive()) {
        std::vector<std::string> shown;
        for (const auto& o : host_->windows().shown()) shown.push_back(o.name());
        std::string hint = nearest(name, shown);
        if (hint.empty() && vestrano::findScreen(name) == nullptr) hint = nearest(name, screenNames());
        throw ScenarioFailure("no shown screen named " + name + hint);
    }
    return s;
}

// A name path from the screen's root, as host/widget_path.h reads it ("#N" for rows).
host::Widget Simulator::widget(const std::string& screenName, const std::string& path) const {
    host::Widget root = screenName == "top" ? host_->windows().getTopView()
                                            : screen(screenName).getPanelObj().GetRawPanel();
    const host::PathResult at = host::resolvePath(root, path);
    if (!at.found()) throw ScenarioFailure("screen " + screenName + " " + at.error);
    return at.widget;
}

// ---- commands ----

// The host opens the main city as the login road's hand-off does, and the news poll starts
// unless it runs already.
void Simulator::openCity() {
    host_->city().OpenMainCity();
    host_->loop().tick();
    if (!vestrano::NewsManager::scheduleId()) host_->trap().guard("city", [] { vestrano::NewsManager::launchNews(); });
}

namespace {

// Days from 1970-01-01 to the civil date (proleptic Gregorian).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// "+08:00", "-5", "+0530", "UTC", "UTC+8", "Z": seconds east of UTC.
std::optional<int> zoneOffset(std::string word) {
    if (word == "UTC" || word == "Z" || word == "GMT") return 0;
    if (word.rfind("UTC", 0) == 0 || word.rfind("GMT", 0) == 0) word = word.substr(3);
    if (word.size() < 2 || (word[0] != '+' && word[0] != '-')) return std::nullopt;
    const int sign = word[0] == '-' ? -1 : 1;
    std::string digits = word.substr(1);
    int hours = 0, minutes = 0;
    const auto whole = [](const std::string& t, int& out) {
        if (t.empty() || t.size() > 2 || t.find_first_not_of("0123456789") != std::string::npos) return false;
        out = std::stoi(t);
        return true;
    };
    if (const auto colon = digits.find(':'); colon != std::string::npos) {
        if (!whole(digits.substr(0, colon), hours) || !whole(digits.substr(colon + 1), minutes)) return std::nullopt;
    } else if (digits.size() == 4) {
        if (!whole(digits.substr(0, 2), hours) || !whole(digits.substr(2), minutes)) return std::nullopt;
    } else if (!whole(digits, hours)) {
        return std::nullopt;
    }
    if (hours > 14 || minutes > 59) return std::nullopt;
    return sign * (hours * 3600 + minutes * 60);
}

}  // namespace

// clock <YYYY-MM-DD> <HH:MM[:SS]> [zone]: the server's clock and the device's read that moment,
// the date and time read in the zone given (which becomes the device's), else in the device's.
// A login that follows gets it as its server time.
void Simulator::setClock(const Command& c) {
    const char* usage = "clock <YYYY-MM-DD> <HH:MM[:SS]> [zone: UTC, +08:00, -05:00 ...]";
    const auto& w = c.words;
    if (w.size() != 3 && w.size() != 4) throw ScenarioFailure(std::string("usage: ") + usage);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
    char end = 0;
    const bool dateRead = std::sscanf(w[1].c_str(), "%d-%d-%d%c", &y, &mo, &d, &end) == 3;
    const int timeParts = std::sscanf(w[2].c_str(), "%d:%d:%d%c", &h, &mi, &se, &end);
    const auto daysIn = [](int year, int month) {
        static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return month == 2 && leap ? 29 : kDays[month - 1];
    };
    if (!dateRead || y < 1970 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > daysIn(y, mo))
        throw ScenarioFailure("not a date: " + w[1] + "; usage: " + usage);
    if ((timeParts != 2 && timeParts != 3) || h < 0 || h > 23 || mi < 0 || mi > 59 || se < 0 || se > 59)
        throw ScenarioFailure("not a time of day: " + w[2] + "; usage: " + usage);
    int zone = host_->device().utcOffsetSeconds();
    if (w.size() == 4) {
        const std::optional<int> z = zoneOffset(w[3]);
        if (!z) throw ScenarioFailure("not a time zone: " + w[3] + " (UTC, +08:00, -05:00, +0530 ...)");
        zone = *z;
    }
    const std::int64_t local = daysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 +
                               h * 3600 + mi * 60 + se;
    const std::int64_t seconds = local - zone;
    if (seconds < 0) throw ScenarioFailure("the moment lies before 1970 in UTC: " + c.text);
    host_->device().setUtcOffset(zone);
    host_->device().setNow(seconds);
    host_->userDataHost().setServerTime(seconds);
    clock_ = Clock{seconds, host_->loop().now()};
}

void Simulator::login(const std::vector<std::string>& words) {
    std::string file = words.size() > 1 ? words[1] : lastPackFile("login.json");
    // A bare file name is a login of the packs' server/ folders (the last pack's).
    if (words.size() > 1 && !fs::exists(file) && fs::path(file).filename() == fs::path(file)) {
        file = lastPackFile(words[1]);
        if (file.empty()) throw ScenarioFailure("no login " + words[1] + " here nor in server/ of the asset folders");
    }
    if (file.empty()) throw ScenarioFailure("no server/login.json in the asset folders");
    host::headless::LoginReadings readings;
    Json data = readJsonFile(file, &readings);
    loginWith(std::move(data), std::move(readings));
}

void Simulator::loginWith(Json data, host::headless::LoginReadings readings) {
    // A clock the scenario set runs on into the login: the server time the login brings.
    if (clock_ && data.is_object())
        data["server_time"] = clock_->seconds + vestrano::clampedAmount(std::floor(host_->loop().now() - clock_->setAt));
    // The record keeps the data itself (a file may be anywhere), its auth key masked. A large
    // account's data is copied for the record only while one is kept, and handed to the host whole.
    host_->console().addSecret(host::headless::Player::authKeyOf(data));
    const auto recorded = host::recorder() != nullptr ? host::recordInput("login", {{"data", data}}) : host::Recorder::Scope();
    host_->login().setLoginData(std::move(data), std::move(readings));
    host_->login().StartEnteringGame();
    host_->loop().tick();
}

void Simulator::dump(const std::vector<std::string>& words) {
    if (words.size() > 1) {
        emit("dump", host::headless::dumpTree(widget(words[1], ""), &host_->actions()));
        return;
    }
    for (const auto& s : host_->windows().shown()) {
        emit("dump", "screen " + s.name());
        emit("dump", host::headless::dumpTree(s.getPanelObj().GetRawPanel(), &host_->actions()));
    }
    emit("dump", "top view");
    emit("dump", host::headless::dumpTree(host_->windows().getTopView(), &host_->actions()));
}

void Simulator::callEntry(const Command& c) {
    need(c, 2, "entry <name> [json arguments]");
    if (!host_->entries().has(c.words[1]))
        throw ScenarioFailure("no host entry named " + c.words[1] + nearest(c.words[1], host_->entries().names()));
    Json args = c.words.size() > 2 ? jsonFrom(c, 2, "entry arguments") : Json::array();
    if (!args.is_array()) args = Json::array({args});
    Json result = host_->callEntry(c.words[1], args);
    if (!result.is_null()) emit("result", c.words[1] + " => " + result.dump());
}

// expect entry <name> [arguments] <result>: the entry is called and must give that JSON value.
void Simulator::expectEntry(const Command& c) {
    need(c, 4, "expect entry <name> [json arguments] <json result>");
    if (c.words.size() > 5) throw ScenarioFailure("usage: expect entry <name> [json arguments] <json result>");
    const std::string& name = c.words[2];
    if (!host_->entries().has(name)) throw ScenarioFailure("no host entry named " + name + nearest(name, host_->entries().names()));
    Json args = c.words.size() == 5 ? parseJson(asWritten(c)[3], "entry arguments") : Json::array();
    if (!args.is_array()) args = Json::array({args});
    const Json want = parseJson(asWritten(c).back(), "expected result");
    const Json got = host_->callEntry(name, args);
    emit("result", name + " => " + got.dump());
    if (got != want) throw ScenarioFailure("expected " + name + " to give " + want.dump() + ", got " + got.dump());
}

// The expectations that look at what came since the last command that was not an expectation
// (or at everything so far with `ever`). `present` false: none of it came; with no text given,
// nothing of that kind came at all.
void Simulator::expectSeen(const Command& c, const std::string& what, bool ever, std::size_t from, bool present) {
    const std::string want = joinFrom(c.words, from);
    const std::string scope = ever ? "" : " (since the last command)";
    auto check = [&](bool seen, const std::string& expected, const std::string& got) {
        if (seen == present) return;
        // "a prompt \"X\"" turns into "no prompt \"X\"".
        const std::string phrase = present ? expected : "no " + expected.substr(startsWith(expected, "a ") ? 2 : 0);
        throw ScenarioFailure("expected " + phrase + ", got " + got + scope);
    };
    if (what == "prompt") {
        const auto& batches = host_->prompts().batches();
        std::vector<std::string> texts;
        for (auto b = since(batches, window_.prompts, host_->prompts().dropped(), ever); b != batches.end(); ++b)
            for (const auto& line : b->lines) texts.push_back(line.text);
        const bool seen = want.empty() ? !texts.empty() : std::find(texts.begin(), texts.end(), want) != texts.end();
        check(seen, want.empty() ? "prompt" : "a prompt \"" + want + "\"",
              texts.empty() ? "no prompt" : "\"" + texts.back() + "\" last");
    } else if (what == "messagebox") {
        const auto& boxes = host_->messageBoxes().boxes();
        auto start = since(boxes, window_.boxes, ever);
        const bool seen = std::any_of(start, boxes.end(), [&](const auto& b) { return want.empty() || b.text == want; });
        check(seen, want.empty() ? "message box" : "a message box \"" + want + "\"",
              start == boxes.end() ? "none opened" : "\"" + boxes.back().text + "\" last");
    } else if (what == "log" || what == "console") {
        const auto& lines = host_->console().lines();
        auto start = since(lines, window_.lines, host_->console().dropped(), ever);
        const bool console = what == "console";
        auto hit = std::find_if(start, lines.end(), [&](const auto& l) {
            return l.console == console && l.text.find(want) != std::string::npos;
        });
        check(hit != lines.end(), what + " line" + (want.empty() ? "" : " holding \"" + want + "\""),
              hit == lines.end() ? "none" : "\"" + hit->text + "\"");
    } else if (what == "sound") {
        const auto& events = host_->sound().events();
        auto start = since(events, window_.sounds, host_->sound().dropped(), ever);
        auto hit = std::find_if(start, events.end(), [&](const auto& e) {
            return e.kind != "schedule" && (want.empty() || e.name == want);
        });
        check(hit != events.end(), want.empty() ? "sound" : "sound " + want,
              hit != events.end() ? "\"" + hit->name + "\"" : start == events.end() ? "none played" : "\"" + events.back().name + "\" last");
    } else {  // message: a name and, optionally, a JSON object the parameter holds
        if (c.words.size() <= from) throw ScenarioFailure("usage: expect [no] message [ever] <name> [json]");
        const std::string& name = c.words[from];
        const std::optional<Json> subset = c.words.size() > from + 1 ? std::optional<Json>(jsonFrom(c, from + 1, "message parameter")) : std::nullopt;
        auto start = since(bus_, window_.bus, busDropped_, ever);
        const bool seen = std::any_of(start, bus_.cend(), [&](const auto& m) { return m.first == name && (!subset || holds(m.second, *subset)); });
        check(seen, "a message " + joinFrom(asWritten(c), from), seen ? "one sent" : "none sent");
    }
}

// A request pair a scenario names must be one the system sends: a check that no such request
// was sent, or a reply to one, proves nothing when the name is misspelt.
void Simulator::requireKnownRequest(const std::string& module, const std::string& action) const {
    if (host_->server().knows(module, action)) return;
    throw ScenarioFailure("the system sends no request " + module + "/" + action + nearest(module + " " + action, requestNames()) +
                          " (module first, then action; --list requests names them all)");
}

namespace {

// The positive form of an expectation and whether it is negated: "expect no prompt ...",
// "expect no-screen ..." (and the older hyphenated forms) become the positive command without
// the "no", and false.
std::pair<Command, bool> positiveForm(const Command& c) {
    Command p = c;
    if (p.words.size() > 2 && p.words[1] == "no") {
        p.words.erase(p.words.begin() + 1);
        if (p.raw.size() > 1) p.raw.erase(p.raw.begin() + 1);
        return {p, false};
    }
    if (p.words.size() > 1 && startsWith(p.words[1], "no-")) {
        p.words[1] = p.words[1].substr(3);
        if (p.raw.size() > 1) p.raw[1] = p.words[1];
        return {p, false};
    }
    return {p, true};
}

}  // namespace

namespace {

[[noreturn]] void failExpectation(const std::string& expected, const std::string& got) {
    throw ScenarioFailure("expected " + expected + ", got " + got);
}

// `expected`, or its negation for `expect no ...`.
std::string negated(bool present, const std::string& expected) { return (present ? "" : "no ") + expected; }

}  // namespace

// The kinds of expectation, each with its check; `expect` runs the one the line names.
const std::vector<Simulator::Expectation>& Simulator::expectations() {
    // What came since the last acting command (or ever): prompts, boxes, log and console lines,
    // sounds, bus messages.
    constexpr auto seenCheck = [](Simulator& s, const Command& c, bool present) {
        const auto& w = c.words;
        const std::string& what = w[1];
        const bool ever = w.size() > 2 && w[2] == "ever";
        const std::size_t from = 2 + (ever ? 1 : 0);
        if (present && w.size() <= from) throw ScenarioFailure("usage: expect [no] " + what + " [ever] <what it shows>");
        s.expectSeen(c, what, ever, from, present);
    };
    // expect text
    constexpr auto textCheck = [](Simulator& s, const Command& c, bool present) {
        const auto& w = c.words;
        need(c, 4, "expect [no] text <screen> <widget> <text>");
        std::string want = joinFrom(w, 4);
        // A label atlas shows its figures as its text.
        const host::Widget shown = s.widget(w[2], w[3]);
        std::string got = shown.isKind(host::WidgetKind::LabelAtlas) ? shown.getStringValue() : shown.getText();
        if ((got == want) != present) failExpectation(negated(present, "text \"" + want + "\" on " + w[3]), "\"" + got + "\"");
    };
    // expect visible|hidden
    constexpr auto visibleCheck = [](Simulator& s, const Command& c, bool) {
        const auto& w = c.words;
        const std::string& what = w[1];
        need(c, 4, "expect visible|hidden <screen> <widget>");
        bool visible = s.widget(w[2], w[3]).isVisible();
        if (visible != (what == "visible")) failExpectation(w[3] + " " + what, visible ? "visible" : "hidden");
    };
    // expect image
    constexpr auto imageCheck = [](Simulator& s, const Command& c, bool present) {
        const auto& w = c.words;
        need(c, 5, "expect [no] image <screen> <widget> <texture>");
        const host::Widget target = s.widget(w[2], w[3]);
        // A button shows its normal texture.
        std::string got = target.isKind(host::WidgetKind::Button) ? target.getTextureNormal() : target.getTexture();
        if ((got == w[4]) != present) failExpectation(negated(present, "texture " + w[4] + " on " + w[3]), got.empty() ? "none" : got);
    };
    // expect screen
    constexpr auto screenCheck = [](Simulator& s, const Command& c, bool present) {
        const auto& w = c.words;
        need(c, 3, "expect screen|no-screen <name>");
        const bool shown = s.host_->windows().IsPanelPresent(w[2]);
        if (shown != present) failExpectation("screen " + w[2] + (present ? " shown" : " not shown"), shown ? "shown" : "not shown");
    };
    // expect touchable|untouchable
    constexpr auto touchableCheck = [](Simulator& s, const Command& c, bool) {
        const auto& w = c.words;
        const std::string& what = w[1];
        need(c, 4, "expect touchable|untouchable <screen> <widget path>");
        // The same judgement a tap makes, without tapping.
        const std::string refusal = s.host_->touch().refusal(s.widget(w[2], w[3]));
        if (refusal.empty() != (what == "touchable"))
            failExpectation(w[3] + (what == "touchable" ? " to take taps" : " to take no taps"),
                            refusal.empty() ? "it takes them" : refusal);
    };
    // expect request
    constexpr auto requestCheck = [](Simulator& s, const Command& c, bool present) {
        const auto& w = c.words;
        need(c, 4, "expect [no] request <module> <action> [json]");
        s.requireKnownRequest(w[2], w[3]);
        const auto* r = s.host_->messages().last(w[2], w[3]);
        if (!present) {
            if (w.size() > 4) throw ScenarioFailure("usage: expect no request <module> <action>");
            if (r != nullptr) failExpectation("no request " + w[2] + "/" + w[3], "one sent");
            return;
        }
        if (r == nullptr) failExpectation("a request " + w[2] + "/" + w[3], "none sent");
        if (w.size() > 4) {
            Json subset = jsonFrom(c, 4, "expected arguments");
            if (!holds(r->args, subset)) failExpectation("arguments holding " + subset.dump(), s.host_->messages().redactedArgs(*r).dump());
        }
    };
    // expect requests
    constexpr auto requestsCheck = [](Simulator& s, const Command& c, bool) {
        const auto& w = c.words;
        need(c, 5, "expect requests <module> <action> <count>");
        s.requireKnownRequest(w[2], w[3]);
        const int want = parseInteger(w[4], "a count");
        const auto got = s.host_->messages().find(w[2], w[3]).size();
        if (want < 0) throw ScenarioFailure("not a count: " + w[4]);
        if (got != static_cast<std::size_t>(want)) failExpectation(w[4] + " requests " + w[2] + "/" + w[3], std::to_string(got));
    };
    // expect entry
    constexpr auto entryCheck = [](Simulator& s, const Command& c, bool) { s.expectEntry(c); };
    // expect seam
    constexpr auto seamCheck = [](Simulator&, const Command& c, bool) {
        const auto& w = c.words;
        need(c, 3, "expect seam <text>");
        const std::string want = joinFrom(w, 2);
        const auto& calls = vestrano::seams::calls();
        bool found = std::any_of(calls.begin(), calls.end(), [&](const std::string& call) { return call.find(want) != std::string::npos; });
        if (!found) failExpectation("a seam call holding \"" + want + "\"", calls.empty() ? "none" : "\"" + calls.back() + "\" last");
    };
    // expect errors
    constexpr auto errorsCheck = [](Simulator& s, const Command& c, bool) {
        const auto& w = c.words;
        need(c, 3, "expect errors <count>");
        int got = s.host_->trap().errorCount();
        if (std::to_string(got) != w[2]) {
            std::string errors;
            for (const auto& e : s.host_->trap().errors()) errors += "\n  trapped: " + e;
            failExpectation(w[2] + " trapped errors", std::to_string(got) + errors);
        }
    };
    // expect enabled|disabled
    constexpr auto enabledCheck = [](Simulator& s, const Command& c, bool) {
        const auto& w = c.words;
        const std::string& what = w[1];
        need(c, 4, "expect enabled|disabled <screen> <widget>");
        const bool enabled = s.widget(w[2], w[3]).isEnabled();
        if (enabled != (what == "enabled")) failExpectation(w[3] + " " + what, enabled ? "enabled" : "disabled");
    };
    // expect exit
    constexpr auto exitCheck = [](Simulator& s, const Command&, bool) {
        if (!s.host_->login().exitRequested()) failExpectation("the game to have ended", "still running");
    };
    // expect url
    constexpr auto urlCheck = [](Simulator& s, const Command& c, bool present) {
        const auto& w = c.words;
        // expect url <address>; expect no url [<address>]: none at all, or not that one.
        const auto& urls = s.host_->login().openedUrls();
        if (present) need(c, 3, "expect url <address>");
        const std::string want = joinFrom(w, 2);
        const bool opened = want.empty() ? !urls.empty() : std::find(urls.begin(), urls.end(), want) != urls.end();
        if (opened != present)
            failExpectation(negated(present, want.empty() ? "address opened" : "the address " + want + " opened"),
                            urls.empty() ? "none" : urls.back());
    };
    // expect kv
    constexpr auto kvCheck = [](Simulator& s, const Command& c, bool) {
        const auto& w = c.words;
        need(c, 4, "expect kv <key> <value>");
        std::string want = joinFrom(w, 3);
        std::string got = s.host_->kvStore().getStringForKey(w[2]);
        if (got.empty()) got = s.host_->kvStore().hasKey(w[2]) ? std::to_string(s.host_->kvStore().getIntegerForKey(w[2])) : "";
        if (got != want) failExpectation("key " + w[2] + " = " + want, got.empty() ? "nothing" : got);
    };
    // expect cell
    constexpr auto cellCheck = [](Simulator&, const Command& c, bool) {
        const auto& w = c.words;
        need(c, 6, "expect cell <table file> <key> <column> <value>");
        vestrano::RowPtr row = vestrano::GameData::instance().getMapData(w[2]).find(w[3]);
        if (!row) failExpectation("a row " + w[3] + " in " + w[2], "none");
        std::string want = joinFrom(w, 5);
        std::string got = row->get(w[4]);
        if (got != want) failExpectation(w[2] + " " + w[3] + " " + w[4] + " = " + want, got);
    };
    // expect guide-step
    constexpr auto guideStepCheck = [](Simulator& s, const Command& c, bool) {
        const auto& w = c.words;
        need(c, 3, "expect guide-step <step id>");
        const host::SelfObject* self = s.host_->player().getSelfObject();
        const std::string got = self != nullptr ? std::to_string(self->GetGuideStepID()) : "no player object";
        if (got != w[2]) failExpectation("the player object's tutorial step " + w[2], got);
    };
    // expect global
    constexpr auto globalCheck = [](Simulator&, const Command& c, bool) {
        const auto& w = c.words;
        need(c, 4, "expect global <key> <value>");
        std::string want = joinFrom(w, 3);
        auto got = vestrano::GameData::instance().getGlobalValue(w[2]);
        if (got.value_or("") != want) failExpectation("global " + w[2] + " = " + want, got ? *got : "nothing");
    };
    // expect notification
    constexpr auto notificationCheck = [](Simulator& s, const Command& c, bool present) {
        const auto& w = c.words;
        need(c, 3, "expect notification <id> [<time> <text>] | expect no-notification <id>");
        const auto& all = s.host_->notifications().scheduled();
        auto it = all.find(parseInteger<std::int64_t>(w[2], "a notification id"));
        if (!present) {
            if (it != all.end()) failExpectation("no notification " + w[2], "one at " + vestrano::numberText(it->second.time));
            return;
        }
        if (it == all.end()) failExpectation("a notification " + w[2], "none");
        if (w.size() > 3 && it->second.time != parseSeconds(w[3]))
            failExpectation("notification " + w[2] + " at " + w[3], vestrano::numberText(it->second.time));
        if (w.size() > 4 && it->second.text != joinFrom(w, 4))
            failExpectation("notification " + w[2] + " saying \"" + joinFrom(w, 4) + "\"", "\"" + it->second.text + "\"");
    };
    static const std::vector<Expectation> table = {
        {"text", true, textCheck},
        {"visible", false, visibleCheck},
        {"hidden", false, visibleCheck},
        {"image", true, imageCheck},
        {"screen", true, screenCheck},
        {"touchable", false, touchableCheck},
        {"untouchable", false, touchableCheck},
        {"prompt", true, seenCheck},
        {"messagebox", true, seenCheck},
        {"log", true, seenCheck},
        {"console", true, seenCheck},
        {"sound", true, seenCheck},
        {"message", true, seenCheck},
        {"request", true, requestCheck},
        {"requests", false, requestsCheck},
        {"entry", false, entryCheck},
        {"seam", false, seamCheck},
        {"errors", false, errorsCheck},
        {"enabled", false, enabledCheck},
        {"disabled", false, enabledCheck},
        {"exit", false, exitCheck},
        {"url", true, urlCheck},
        {"kv", false, kvCheck},
        {"cell", false, cellCheck},
        {"global", false, globalCheck},
        {"notification", true, notificationCheck},
        {"guide-step", false, guideStepCheck},
    };
    return table;
}

void Simulator::expect(const Command& command) {
    need(command, 2, "expect [no] <what> ...");
    const std::pair<Command, bool> positive = positiveForm(command);
    const Command& c = positive.first;
    const bool present = positive.second;
    const std::string& what = c.words[1];
    const std::vector<Expectation>& table = expectations();
    const auto it = std::find_if(table.begin(), table.end(), [&](const Expectation& e) { return what == e.kind; });
    if (!present && (it == table.end() || !it->negatable))
        throw ScenarioFailure(
            "expect " + what + " has no negation" +
            (what == "visible" || what == "enabled" || what == "touchable" ? " (its opposite has a name of its own)" : ""));
    if (it == table.end()) {
        std::vector<std::string> kinds;
        for (const Expectation& e : table) kinds.emplace_back(e.kind);
        throw ScenarioFailure("unknown expectation: " + what + nearest(what, kinds));
    }
    it->check(*this, c, present);
}

void Simulator::battle(const Command& c) {
    const char* usage = "battle [host] <report file> [jump type [origin [result record [advice]]]]";
    need(c, 2, usage);
    // The words after an optional "host": the report's file, then what a fight screen passes.
    const bool onHost = c.words[1] == "host";
    const std::vector<std::string> w(c.words.begin() + (onHost ? 1 : 0), c.words.end());
    if (w.size() < 2) throw ScenarioFailure(std::string("usage: ") + usage);
    std::optional<std::string> report = host_->files().getFileByName(w[1]);
    if (!report) throw ScenarioFailure("cannot read " + w[1] + " in the asset folders");
    Json jump = w.size() > 2 ? parseJson(w[2], "jump type") : Json(0);
    // The origin: a battle kind's number or its name (OTHER, DUPLICATE, RANK, TOWER ...).
    Json origin = Json(static_cast<int>(vestrano::BATTLE_TYPE::OTHER));
    if (w.size() > 3) {
        const auto named = std::find_if(std::begin(kOrigins), std::end(kOrigins), [&](const auto& o) { return w[3] == o.first; });
        if (named != std::end(kOrigins)) {
            origin = static_cast<int>(named->second);
        } else {
            origin = host::parseJsonText(w[3]);
            if (!origin.is_number_integer()) {
                std::vector<std::string> names;
                for (const auto& o : kOrigins) names.emplace_back(o.first);
                throw ScenarioFailure("not a battle origin: " + w[3] + nearest(w[3], names) +
                                      " (a kind's number, or one of DUPLICATE, RANK, TOWER, MINE, PLAYERGUIDE, OTHER ...)");
            }
        }
    }
    // The fight screens store the result record before they hand the report over.
    if (w.size() > 4) vestrano::BattleData::saveBattleData(parseJson(w[4], "result record"));
    // The battle player switch: the system's own player, or the host's (the shipped setting).
    std::optional<int>& own = vestrano::BATTLE_MODE::instance().FROM_VST;
    if (onHost) own.reset();
    else own = 1;
    host_->callEntry("playerBattleAPI", Json::array({*report, jump, origin}));
    // Right after, the reply's advice on growing stronger, or none: the defeat screen reads it.
    vestrano::GameController::saveLastBeStrongData(w.size() > 5 ? parseJson(w[5], "advice") : Json());
}

// drag <screen> <widget path> to <screen> <widget path> | drag <screen> <widget path> to <x> <y>:
// a touch from the widget's centre to the other widget's centre or the window point. A
// full-window touch layer that claims the touch (a formation's units) gets it; otherwise the
// widget itself is dragged.
void Simulator::drag(const Command& c) {
    const char* usage = "drag <screen> <widget path> to <screen> <widget path> | drag <screen> <widget path> to <x> <y>";
    const auto& w = c.words;
    if (w.size() != 6 || w[3] != "to") throw ScenarioFailure(std::string("usage: ") + usage);
    const host::Widget from = widget(w[1], w[2]);
    const auto centre = [](const host::Widget& x) {
        const host::Rect box = x.getWorldBox();
        return host::Point{box.x + box.width / 2, box.y + box.height / 2};
    };
    const auto coordinate = [](const std::string& word) -> std::optional<double> {
        try {
            std::size_t used = 0;
            const double v = std::stod(word, &used);
            if (used == word.size() && std::isfinite(v)) return v;
        } catch (const std::exception&) {
        }
        return std::nullopt;
    };
    const std::optional<double> x = coordinate(w[4]), y = coordinate(w[5]);
    const host::Point start = centre(from);
    const host::Point end = x && y ? host::Point{*x, *y} : centre(widget(w[4], w[5]));
    constexpr int kSteps = 4;
    auto& touch = host_->touch();
    if (touch.windowTouch(host::TouchEvent::Began, start).empty()) {
        for (int i = 1; i <= kSteps; ++i)
            touch.windowTouch(host::TouchEvent::Moved, {start.x + (end.x - start.x) * i / kSteps,
                                                        start.y + (end.y - start.y) * i / kSteps});
        touch.windowTouch(host::TouchEvent::Ended, end);
        return;
    }
    const std::string refusal = touch.drag(from, start, end, kSteps);
    if (!refusal.empty()) throw ScenarioFailure("drag refused: " + refusal);
}

void Simulator::run(const Command& c) {
    if (c.words.empty()) return;
    step(c.line, c.text, c.words[0] != "expect", [&] { dispatch(c); });
}

void Simulator::step(int line, const std::string& text, bool acting, const std::function<void()>& act) {
    emit("command", std::to_string(line) + ": " + text);
    // Expectations look at what the last acting command brought, so a run of them shares one window.
    if (acting) mark();
    watchBus();
    try {
        act();
        pollRequests();
        snapshotIfChanged();
    } catch (const ScenarioFailure&) {
        pollRequests();
        snapshotIfChanged();
        throw;
    } catch (const std::exception& e) {
        pollRequests();
        // A command that reaches into the system (a table read, say) reports its error as the
        // line's failure instead of ending the run.
        throw ScenarioFailure(e.what());
    }
}

// The verbs of the scenario language, each with what it does; `dispatch` runs the one a line
// starts with.
const std::vector<Simulator::Verb>& Simulator::verbs() {
    static const std::vector<Verb> table = {
        {"advance",
         [](Simulator& s, const Command& c) {
             const auto& w = c.words;
             need(c, 2, "advance <seconds>");
             s.host_->advance(parseSeconds(w[1]));
         }},
        {"tap",
         [](Simulator& s, const Command& c) {
             const auto& w = c.words;
             need(c, 3, "tap <screen> <widget path>");
             std::string refusal = s.host_->touch().tap(s.widget(w[1], w[2]));
             if (!refusal.empty()) throw ScenarioFailure("tap refused: " + refusal);
         }},
        {"hold",
         [](Simulator& s, const Command& c) {
             const auto& w = c.words;
             if (w.size() == 3 && vestrano::findCommand(w[1], w[2]) != nullptr) {
                 // hold <module> <action>: that request's answers wait for `release <module> <action>`.
                 s.host_->messages().holdPair(w[1], w[2]);
                 return;
             }
             // With seconds: pressed that long, then released. Without: pressed until `release`.
             need(c, 3, "hold <screen> <widget path> [seconds]");
             std::string refusal = w.size() > 3 ? s.host_->touch().longPress(s.widget(w[1], w[2]), parseSeconds(w[3]))
                                                : s.host_->touch().press(s.widget(w[1], w[2]));
             if (!refusal.empty()) throw ScenarioFailure("hold refused: " + refusal);
         }},
        {"release",
         [](Simulator& s, const Command& c) {
             const auto& w = c.words;
             if (w.size() == 3) {
                 s.requireKnownRequest(w[1], w[2]);
                 if (!s.host_->messages().holdsPair(w[1], w[2]))
                     throw ScenarioFailure("release: " + w[1] + "/" + w[2] + " is not held (hold " + w[1] + " " + w[2] + " first)");
                 const int released = s.host_->messages().releasePair(w[1], w[2]);
                 s.emit("note", "server: released " + std::to_string(released) + " held answer" + (released == 1 ? "" : "s") + " of " +
                                    w[1] + "/" + w[2]);
                 return;
             }
             std::string refusal = s.host_->touch().release();
             if (!refusal.empty()) throw ScenarioFailure("release refused: " + refusal);
         }},
        {"clock", [](Simulator& s, const Command& c) { s.setClock(c); }},
        {"type",
         [](Simulator& s, const Command& c) {
             const auto& w = c.words;
             need(c, 3, "type <screen> <edit box> <text>");
             std::string refusal = s.host_->uiSvr().type(s.widget(w[1], w[2]), joinFrom(w, 3));
             if (!refusal.empty()) throw ScenarioFailure("typing refused: " + refusal);
         }},
        {"battle-player",
         [](Simulator&, const Command& c) {
             const auto& w = c.words;
             need(c, 2, "battle-player vst|host");
             if (w[1] != "vst" && w[1] != "host") throw ScenarioFailure("usage: battle-player vst|host");
             // Fight replies then play on the system's own battlefield, or on the host's player.
             if (w[1] == "vst") vestrano::BATTLE_MODE::instance().FROM_VST = 1;
             else vestrano::BATTLE_MODE::instance().FROM_VST.reset();
         }},
        {"drag", [](Simulator& s, const Command& c) { s.drag(c); }},
        {"scroll",
         [](Simulator& s, const Command& c) {
             const auto& w = c.words;
             // scroll <screen> <view path> <dx> <dy>: a finger drags the view's content that far.
             const char* usage = "scroll <screen> <scroll view path> <dx> <dy>";
             if (w.size() != 5) throw ScenarioFailure(std::string("usage: ") + usage);
             const auto distance = [&](const std::string& word) {
                 try {
                     std::size_t used = 0;
                     const double v = std::stod(word, &used);
                     if (used == word.size() && std::isfinite(v)) return v;
                 } catch (const std::exception&) {
                 }
                 throw ScenarioFailure(std::string("not a distance in points: ") + word + "; usage: " + usage);
             };
             const host::Point by{distance(w[3]), distance(w[4])};
             std::string refusal = s.host_->touch().dragScroll(s.widget(w[1], w[2]), by);
             if (!refusal.empty()) throw ScenarioFailure("scroll refused: " + refusal);
         }},
        {"entry", [](Simulator& s, const Command& c) { s.callEntry(c); }},
        {"battle", [](Simulator& s, const Command& c) { s.battle(c); }},
        {"updater",
         [](Simulator& s, const Command& c) {
             need(c, 2, "updater <json>");
             s.scriptUpdater(jsonFrom(c, 1, "updater script"));
         }},
        {"news",
         [](Simulator& s, const Command& c) {
             need(c, 2, "news <json>");
             s.host_->news().setNews(jsonFrom(c, 1, "news text").dump());
         }},
        {"account",
         [](Simulator& s, const Command& c) {
             need(c, 2, "account <json>");
             s.scriptAccount(jsonFrom(c, 1, "account data"));
         }},
        {"press",
         [](Simulator& s, const Command& c) {
             const auto& w = c.words;
             need(c, 2, "press ok|cancel");
             if (w[1] != "ok" && w[1] != "cancel") throw ScenarioFailure("usage: press ok|cancel");
             std::string refusal =
                 s.host_->messageBoxes().press(w[1] == "ok" ? host::headless::BoxButton::Confirm : host::headless::BoxButton::Cancel);
             if (!refusal.empty()) throw ScenarioFailure("press refused: " + refusal);
         }},
        {"reply",
         [](Simulator& s, const Command& c) {
             const auto& w = c.words;
             // reply <module> <action> [after <seconds>] [<json reply>]: one more answer, or (with
             // `after` and no reply) the next answer scripted for the pair, that late.
             const char* usage = "reply <module> <action> [after <seconds>] <json reply> | reply <module> <action> after <seconds>";
             need(c, 4, usage);
             s.requireKnownRequest(w[1], w[2]);
             const bool late = w[3] == "after";
             if (late && w.size() < 5) throw ScenarioFailure(std::string("usage: ") + usage);
             const std::optional<double> after = late ? std::optional<double>(parseSeconds(w[4])) : std::nullopt;
             const std::size_t body = late ? 5 : 3;
             if (w.size() > body) {
                 host::headless::Answer& a = s.host_->server().reply(w[1], w[2], jsonFrom(c, body, "reply"));
                 if (after) a.latency = *after;
             } else {
                 s.host_->server().delayNext(w[1], w[2], after.value_or(0));  // `after` is there: a late reply of no text
             }
         }},
        {"fixtures",
         [](Simulator& s, const Command& c) {
             const auto& w = c.words;
             // fixtures clear <module> <action>: the answers scripted so far for the pair are gone, so
             // the next reply or fail line answers the first request.
             if (w.size() != 4 || w[1] != "clear") throw ScenarioFailure("usage: fixtures clear <module> <action>");
             s.requireKnownRequest(w[2], w[3]);
             s.host_->server().clear(w[2], w[3]);
         }},
        {"refuse",
         [](Simulator& s, const Command& c) {
             const auto& w = c.words;
             // refuse <module> <action> [<name>]: the pack's refusal of that name (the only one the
             // pair has, when no name is given) answers the pair's next request, before its other answers.
             need(c, 3, "refuse <module> <action> [<name>]");
             if (w.size() > 4) throw ScenarioFailure("usage: refuse <module> <action> [<name>]");
             s.requireKnownRequest(w[1], w[2]);
             const auto& all = s.host_->server().refusals();
             const auto kept = all.find({w[1], w[2]});
             std::vector<std::string> names;
             if (kept != all.end())
                 for (const auto& [name, answer] : kept->second) names.push_back(name);
             if (names.empty()) throw ScenarioFailure("the pack keeps no refusal of " + w[1] + "/" + w[2] + " (server/refusals.json)");
             if (w.size() < 4 && names.size() > 1)
                 throw ScenarioFailure("the pack keeps " + std::to_string(names.size()) + " refusals of " + w[1] + "/" + w[2] +
                                       ": name one of " + joinFrom(names, 0));
             const std::string name = w.size() < 4 ? names.front() : w[3];
             if (!s.host_->server().refuseNext(w[1], w[2], name))
                 throw ScenarioFailure("the pack keeps no refusal named " + name + " of " + w[1] + "/" + w[2] + nearest(name, names));
         }},
        {"fail",
         [](Simulator& s, const Command& c) {
             const auto& w = c.words;
             need(c, 5, "fail <module> <action> <code> <desc>");
             s.requireKnownRequest(w[1], w[2]);
             s.host_->server().fail(w[1], w[2], parseInteger(w[3], "a whole-number code"), joinFrom(w, 4));
         }},
        {"open",
         [](Simulator& s, const Command& c) {
             const auto& w = c.words;
             need(c, 2, "open <screen> [json]");
             const vestrano::ScreenEntry* entry = vestrano::findScreen(w[1]);
             if (entry == nullptr)
                 throw ScenarioFailure("no screen named " + w[1] + " in the screen table" + nearest(w[1], screenNames()) +
                                       " (--list screens names them all)");
             const auto shownNamed = [&] {
                 const auto all = s.host_->windows().shown();
                 return std::count_if(all.begin(), all.end(), [&](const host::SceneObject& o) { return o.name() == w[1]; });
             };
             const auto before = shownNamed();
             // A JSON value, or a plain word taken as a text ("open help-panel-in-vst Shop").
             Json args = entry->sampleArgs;
             if (w.size() > 2) {
                 const std::string rest = joinFrom(w, 2);
                 const bool json = std::string_view("{[-0123456789").find(rest[0]) != std::string_view::npos || rest == "true" ||
                                   rest == "false" || rest == "null";
                 args = json ? jsonFrom(c, 2, "screen arguments") : Json(rest);
             }
             s.host_->trap().guard("open " + w[1], [&] { entry->open(args); });
             // A screen that is shown once at most ignores a second opening: say so, or the line
             // would pass without a word for a screen that shows what it showed before.
             if (before > 0 && shownNamed() == before && !entry->onTopView)
                 s.emit("note", "open: " + w[1] + " is open already; this opening shows nothing new (close it first to open it afresh)");
         }},
        {"login",
         [](Simulator& s, const Command& c) {
             const auto& w = c.words;
             s.login(w);
         }},
        {"city", [](Simulator& s, const Command&) { s.openCity(); }},
        {"expect", [](Simulator& s, const Command& c) { s.expect(c); }},
        {"dump",
         [](Simulator& s, const Command& c) {
             const auto& w = c.words;
             s.dump(w);
         }},
        {"requests", [](Simulator& s, const Command&) { s.emit("requests", s.host_->messages().dump()); }},
        {"echo",
         [](Simulator& s, const Command& c) {
             const auto& w = c.words;
             s.emit("echo", joinFrom(w, 1));
         }},
        {"snapshot",
         [](Simulator& s, const Command& c) {
             const auto& w = c.words;
             need(c, 2, "snapshot <file.png>");
             // A named picture goes with the numbered ones into the picture folder; without one, a
             // relative name is written nowhere (a scenario run from the project's folder would
             // otherwise leave its pictures there).
             std::filesystem::path file = joinFrom(w, 1);
             if (file.is_relative()) {
                 if (s.options_.snapshotDir.empty()) {
                     s.emit("note", "pictures: " + file.string() + " not written: no --snapshot-dir to put it in");
                     return;
                 }
                 file = std::filesystem::path(s.options_.snapshotDir) / file;
             }
             s.snapshot(file.string());
         }},
    };
    return table;
}

std::vector<std::string> Simulator::verbNames() {
    std::vector<std::string> names;
    for (const Verb& v : verbs()) names.emplace_back(v.name);
    return names;
}

void Simulator::dispatch(const Command& c) {
    const std::string& verb = c.words[0];
    // What the simulator does to its host or system beyond the host's own seams goes into a
    // session record as the command itself.
    const bool ownInput = std::any_of(std::begin(host::record::kSimCommands), std::end(host::record::kSimCommands),
                                      [&](const char* name) { return verb == name; });
    const auto recorded = ownInput ? host::recordInput("sim", {{"command", c.text}}) : host::Recorder::Scope();
    const std::vector<Verb>& table = verbs();
    const auto it = std::find_if(table.begin(), table.end(), [&](const Verb& v) { return verb == v.name; });
    if (it == table.end()) {
        std::string known;
        for (const CommandHelp& h : commandHelp()) known += std::string(known.empty() ? "" : ", ") + h.name;
        std::vector<std::string> verbs;
        for (const CommandHelp& h : commandHelp()) verbs.emplace_back(h.name);
        const std::string hint = nearest(verb, verbs);
        throw ScenarioFailure("unknown command: " + verb + (hint.empty() ? "; the commands: " + known : hint));
    }
    it->run(*this, c);
}

int Simulator::runAll(const std::vector<Command>& commands, const std::string& name) {
    for (const auto& c : commands) {
        try {
            run(c);
        } catch (const ScenarioFailure& e) {
            std::cerr << "scenario line " << c.line << ": " << c.text << "\n  " << e.what() << "\n";
            out_ << "FAIL " << name << "\n";
            return 1;
        }
    }
    out_ << "PASS " << name << "\n";
    return 0;
}

int Simulator::interactive(std::istream& in) {
    int failures = 0;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream one(line);
        try {
            for (auto& c : parseScenario(one)) {
                c.line = number;
                run(c);
            }
        } catch (const ScenarioFailure& e) {
            ++failures;
            emit("failed", e.what());
        }
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace sim
