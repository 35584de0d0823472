// The bonds screen of the sample pack (assets/panel/role_yuanfen_panel.json): the names under the
// row of fielded heroes wrap inside their cells and leave a gap to the next cell's name, so two
// long names never run into one another.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/json.h"

namespace pack_bond_cells_test {

using host::Json;

const Json* child(const Json& node, const std::string& name) {
    if (!node.contains("children")) return nullptr;
    for (const Json& c : node["children"])
        if (c.value("name", "") == name) return &c;
    return nullptr;
}

TEST(PackBondCells, NamesOfNeighbouringCellsKeepAGap) {
    std::ifstream in(std::filesystem::path(VESTRANO_SOURCE_DIR) / "assets" / "panel" / "role_yuanfen_panel.json");
    std::stringstream text;
    text << in.rdbuf();
    const Json root = Json::parse(text.str());
    const Json* bg = child(root, "yuanfen_bg_img");
    ASSERT_NE(bg, nullptr);
    for (const char* row : {"online_pl", "helper_pl"}) {
        SCOPED_TRACE(row);
        const Json* panel = child(*bg, row);
        ASSERT_NE(panel, nullptr);
        struct Cell {
            double x, y, nameWidth;
        };
        std::vector<Cell> cells;
        for (const Json& cell : (*panel)["children"]) {
            const Json* name = child(cell, "name_tx");
            if (name == nullptr) continue;
            cells.push_back({cell["position"][0].get<double>(), cell["position"][1].get<double>(), (*name)["size"][0].get<double>()});
        }
        ASSERT_GE(cells.size(), 2u);
        std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        for (std::size_t i = 1; i < cells.size(); ++i) {
            if (cells[i].y != cells[i - 1].y) continue;
            const double gap = (cells[i].x - cells[i - 1].x) - (cells[i].nameWidth + cells[i - 1].nameWidth) / 2;
            EXPECT_GE(gap, 4) << "the names of the cells at x " << cells[i - 1].x << " and " << cells[i].x << " touch";
        }
    }
}

}  // namespace pack_bond_cells_test
