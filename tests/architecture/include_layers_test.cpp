// The layers of the system hold by its includes: every #include of src/vestrano/ runs downward
// (runtime/, then state/, ui/, features/<feature>/, app/ at the top), and a feature reaches
// another only through that feature's one public header, features/<g>/<g>.h. A command's files and a
// store include no screen, panel or frame header.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace vestrano::include_layers_test {

struct Layer {
    std::string_view folder;
    std::string_view mayInclude;  // what the failure says
};

// Bottom to top: a file may include its own layer and those below it.
constexpr std::array<Layer, 5> kLayers{{
    {"runtime", "runtime/ includes nothing of the system above it"},
    {"state", "state/ includes only state/ and runtime/"},
    {"ui", "ui/ includes only ui/, state/ and runtime/"},
    {"features", "a feature includes ui/, state/, runtime/, its own folder and other features' public headers"},
    {"app", "app/ may include everything"},
}};

constexpr const char* kLayerList = "runtime/, state/, ui/, features/<feature>/, app/";

// Where a path under src/vestrano/ stands: its layer's rank and, under features/, its feature.
struct Place {
    std::size_t rank = 0;
    std::string feature;
};

std::optional<Place> placeOf(std::string_view path) {
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) return std::nullopt;  // a file beside the layers
    const std::string_view folder = path.substr(0, slash);
    const auto layer = std::find_if(kLayers.begin(), kLayers.end(), [&](const Layer& l) { return l.folder == folder; });
    if (layer == kLayers.end()) return std::nullopt;
    Place place{static_cast<std::size_t>(layer - kLayers.begin()), {}};
    if (folder == "features") {
        const std::string_view rest = path.substr(slash + 1);
        const std::size_t end = rest.find('/');
        if (end == std::string_view::npos || end == 0) return std::nullopt;  // a file beside the feature folders
        place.feature = std::string(rest.substr(0, end));
    }
    return place;
}

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A command's files (`*_commands.h`, `*_commands.cpp`) and a feature's store (`*_store.*`).
bool isCommandOrStore(std::string_view path) {
    for (std::string_view end : {"_commands.h", "_commands.cpp", "_store.h", "_store.cpp"})
        if (endsWith(path, end)) return true;
    return false;
}

// The header of a screen, a panel or a city frame.
bool isScreen(std::string_view path) {
    for (std::string_view end : {"_screen.h", "_panel.h", "_frame.h"})
        if (endsWith(path, end)) return true;
    return false;
}

// What is wrong with the file `from` including `to` (both paths under src/vestrano/), or
// nothing when the include keeps to the layers.
std::optional<std::string> layerBreach(std::string_view from, std::string_view to) {
    const std::optional<Place> a = placeOf(from);
    if (!a) return std::string("is made by a file outside the layers (") + kLayerList + ")";
    const std::optional<Place> b = placeOf(to);
    if (!b) return std::string("names a file outside the layers (") + kLayerList + ")";
    if (b->rank > a->rank) return "runs upward: " + std::string(kLayers[a->rank].mayInclude);
    if (isCommandOrStore(from) && isScreen(to))
        return "puts a screen under a command or a store: a command's files and a store include no screen, panel or "
               "frame header (the data they share lives in a store)";
    if (!a->feature.empty() && !b->feature.empty() && a->feature != b->feature &&
        to != "features/" + b->feature + "/" + b->feature + ".h")
        return "reaches into another feature's own files: the " + b->feature + " feature is reached through features/" +
               b->feature + "/" + b->feature + ".h";
    return std::nullopt;
}

TEST(IncludeLayers, TheRuleLetsIncludesRunDownwardAndFeaturesMeetOnlyThroughTheirPublicHeaders) {
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    };
    const Case cases[] = {
        // Within a layer and downward.
        {"runtime/loader.cpp", "runtime/module.h", true},
        {"state/equip.cpp", "runtime/value.h", true},
        {"ui/screen.h", "state/guide_reports.h", true},
        {"features/bag/bag_screen.cpp", "ui/cell_list.h", true},
        {"features/bag/bag_screen.cpp", "features/bag/bag_cell_pool.h", true},
        {"features/heroes/hero_list_screen.cpp", "features/tavern/tavern.h", true},
        {"app/module_table.cpp", "features/tavern/hero_reveal_screen.h", true},
        // Upward.
        {"runtime/basic.cpp", "state/game_data.h", false},
        {"state/equip.cpp", "features/bag/bag_cell_pool.h", false},
        {"state/gem.cpp", "ui/game_controller.h", false},
        {"ui/screen.h", "features/tutorial/tutorial.h", false},
        {"features/city/city_screen.cpp", "app/startup.h", false},
        // Into another feature's own files, and a public header's look-alikes.
        {"features/heroes/hero_list_screen.cpp", "features/tavern/tavern_screen.h", false},
        {"features/heroes/hero_list_screen.cpp", "features/tavern/sub/tavern.h", false},
        {"features/heroes/hero_list_screen.cpp", "features/tavern/bag.h", false},
        // A command or a store under a screen, a panel or a frame.
        {"features/guild/trial_commands.cpp", "features/guild/trial_store.h", true},
        {"features/guild/trial_screen.cpp", "features/guild/trial_screen.h", true},
        {"features/guild/trial_commands.cpp", "features/guild/trial_screen.h", false},
        {"features/challenges/patrol_commands.h", "features/challenges/patrol_main_panel.h", false},
        {"features/smelting/forge_store.cpp", "features/smelting/forge_screen.h", false},
        {"features/city/city_commands.cpp", "features/city/currency_frame.h", false},
        // Outside the layers.
        {"helper/uiman.cpp", "runtime/value.h", false},
        {"runtime/value.cpp", "panel/bag/bag.h", false},
        {"ui/screen.cpp", "features/loose.h", false},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> breach = layerBreach(c.from, c.to);
        EXPECT_EQ(!breach.has_value(), c.allowed) << c.from << " -> " << c.to << (breach ? ": " + *breach : "");
    }
    EXPECT_EQ(layerBreach("state/campaign_data.cpp", "features/tutorial/tutorial.h"),
              "runs upward: state/ includes only state/ and runtime/");
    EXPECT_EQ(layerBreach("features/bag/bag_screen.cpp", "features/tavern/tavern_screen.h"),
              "reaches into another feature's own files: the tavern feature is reached through features/tavern/tavern.h");
}

// Every include of the system's sources, checked against the rule; a failure names the file
// and the line.
TEST(IncludeLayers, EveryIncludeOfTheSystemKeepsToTheLayers) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(VESTRANO_SOURCE_DIR) / "src" / "vestrano";
    ASSERT_TRUE(fs::is_directory(root)) << root;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && (entry.path().extension() == ".h" || entry.path().extension() == ".cpp"))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    const std::regex include(R"(^\s*#\s*include\s*["<]vestrano/([^">]+)[">])");
    std::size_t includes = 0;
    for (const fs::path& file : files) {
        const std::string from = fs::relative(file, root).generic_string();
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            ++includes;
            if (const auto breach = layerBreach(from, m[1].str()))
                ADD_FAILURE_AT(file.string().c_str(), number)
                    << "src/vestrano/" << from << ":" << number << ": #include \"vestrano/" << m[1].str() << "\" " << *breach;
        }
    }
    // The walk read the tree (a moved tree would otherwise pass unread).
    EXPECT_GT(files.size(), 100u);
    EXPECT_GT(includes, files.size());
}

// A store or the runtime never reaches a widget pool of a feature: not by an include (the rule
// above), and not around it, by the pool's class name or by loading the pool's module by its
// path. Stores announce; the pools listen.
TEST(IncludeLayers, NoStoreOrRuntimeFileNamesAWidgetPool) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(VESTRANO_SOURCE_DIR) / "src" / "vestrano";
    const auto read = [](const fs::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    // The pools: every class of a feature header whose name ends in "Pool", and the module paths
    // that header declares.
    std::vector<std::string> names;
    const std::regex poolClass(R"(\bclass\s+(\w+Pool)\b\s*\{)");
    const std::regex modulePath(R"re(kModulePath\s*=\s*"([^"]+)")re");
    for (const auto& entry : fs::recursive_directory_iterator(root / "features")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
        const std::string text = read(entry.path());
        bool pool = false;
        for (std::sregex_iterator m(text.begin(), text.end(), poolClass), end; m != end; ++m) {
            names.push_back((*m)[1].str());
            pool = true;
        }
        if (!pool) continue;
        for (std::sregex_iterator m(text.begin(), text.end(), modulePath), end; m != end; ++m) names.push_back((*m)[1].str());
    }
    EXPECT_GE(names.size(), 4u) << "the bag's and the picker's pools, their classes and paths";
    for (const char* layer : {"state", "runtime"})
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            if (!entry.is_regular_file()) continue;
            const std::string text = read(entry.path());
            for (const std::string& name : names)
                EXPECT_EQ(text.find(name), std::string::npos)
                    << "src/vestrano/" << fs::relative(entry.path(), root).generic_string() << " names the pool '" << name
                    << "': a store announces its changes and the pool listens";
        }
}

}  // namespace vestrano::include_layers_test
