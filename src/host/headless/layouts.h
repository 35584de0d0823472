#pragma once
// Layout files: our own small JSON format under assets/panel/ (docs/layout-format.md). A file is
// parsed once into a template tree; every creation clones the template, so screens never share
// nodes. Files are searched across the host's asset folders, later folders overlaying earlier
// ones, like every other resource.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/json.h"
#include "host/widget.h"

namespace host::headless {

class Layouts {
public:
    explicit Layouts(std::vector<std::string> assetDirs) : dirs_(std::move(assetDirs)) {}

    // A new detached tree from `layoutPath` ("panel/shop_panel.json"), its root remembering the
    // path; null and a log line naming the path when the file is missing, refused or malformed.
    [[nodiscard]] host::WidgetPtr create(const std::string& layoutPath);
    // Builds a tree from a layout document directly (tests, code-built templates).
    [[nodiscard]] static host::WidgetPtr build(const host::Json& document, const std::string& layoutPath,
                                               std::vector<std::string>* errors = nullptr);
    // Registers a layout under `layoutPath` as if it were a file (it overlays the folders).
    void add(const std::string& layoutPath, const host::Json& document);
    // How many times a path was read from disk (each path at most once).
    [[nodiscard]] int loads(const std::string& layoutPath) const;
    // How many trees were made from a path (a pool's cells, a screen's openings).
    [[nodiscard]] int made(const std::string& layoutPath) const;

private:
    [[nodiscard]] std::optional<std::string> locate(const std::string& layoutPath) const;

    // A path's template (null: known missing or broken) and its counts, found by one lookup.
    struct Template {
        host::WidgetPtr root;
        int loads = 0;
        int made = 0;
        bool refused = false;  // registered by `add` under a path no file may have
    };
    std::vector<std::string> dirs_;
    std::map<std::string, Template, std::less<>> templates_;
};

}  // namespace host::headless
