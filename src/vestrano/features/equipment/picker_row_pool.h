#pragma once
// A row of the equipment picker for every equipment piece the player owns, kept in step with
// the object store through its hooks (createSelectEquipItemAPI, updateSelectEquipItemAPI,
// deleteSelectEquipItemAPI). A create hook only enters the piece; its row is built and filled
// the first time the picker lists it (`rowOf`) and kept after, so a login builds no row. The
// picker borrows the rows: it shows them through a view that puts back what it changed, and
// only the pool's delete destroys one, so a later opening builds nothing.
//
// The pool survives a reload of its module with all its rows; it is loaded at start-up, before
// the login announces what the player owns.
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "host/widget.h"
#include "vestrano/ui/retired_cells.h"

namespace vestrano {

class Equip;

class SelectItemPool {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/equip/select_item_pool";
    static constexpr const char* kRowLayout = "panel/equip_select_item.json";
    static constexpr double kRowWidth = 400;
    static constexpr double kMinRowHeight = 150;

    // A built row and the parts its fill writes, found once when it is built.
    struct Row {
        host::WidgetPtr node;
        std::vector<host::Widget> parts;  // in the pool's order of parts
        // Updated while a screen had it out: drawn whole again the next time it is lent, since
        // the borrower's view puts back what it changed when the row comes back.
        bool redraw = false;
        // Reads as the row itself (empty until built).
        operator const host::WidgetPtr&() const { return node; }  // NOLINT: a pooled row is its node
    };
    using Rows = std::map<std::int64_t, Row>;

    // Keeps an existing pool and its rows; registers the three host entries.
    static void load();
    static void destroy();
    static SelectItemPool& instance();

    // Enters the piece; a row already built is filled again whole. A piece the player does not
    // hold enters nothing (one log line).
    void createEquipItem(std::int64_t id);
    // "wRole": the wearer; "wAttrID", "wGodID", "wStar": fight force, extra and god texts, the
    // sparkle and the row's height. Anything else, or a piece without a built row, does nothing
    // (a row not built yet is filled from the piece when it is).
    void updateEquipItem(std::int64_t id, const std::string& key);
    void deleteEquipItem(std::int64_t id);

    // Every entered piece; a row not built yet is empty.
    [[nodiscard]] const Rows& getAllEquips() const { return rows_; }
    // The row of an entered piece, built and filled on the first call; a dead handle otherwise.
    host::Widget rowOf(std::int64_t id);
    // The same row as the pool owns it, for a screen that borrows it (null for a piece not
    // entered). Borrowers show it through a view that puts back what they change (ui/cell_list.h).
    host::WidgetPtr lend(std::int64_t id);

    // What a row's texts say of a piece (also what the tests read).
    static std::string extraText(const Equip& piece, int& lines);
    static std::string godText(const Equip& piece, int& lines);
    static double rowHeight(int extraLines, int godLines);

private:
    struct RowParts;
    static void fillWearer(const RowParts& parts, const Equip& piece);
    static void fillStats(const host::Widget& row, const RowParts& parts, const Equip& piece);
    static void fillRow(const Row& row, const Equip& piece);
    // The built row of a piece, or null, building nothing.
    [[nodiscard]] Row* built(std::int64_t id);

    Rows rows_;
    RetiredCells retired_;
};

// Sizes a row of `width` to `height` with its background, keeping what hangs from the top at its
// distance from the top: a row's layout places are distances from its top (the picker's rows and
// the smelting selection list's).
void growRowFromTop(host::Widget row, double width, double height, std::span<const char* const> topFixed,
                    const char* background);
// The same with the parts already found.
void growRowFromTop(host::Widget row, double width, double height, std::span<const host::Widget> topFixed,
                    host::Widget background);

}  // namespace vestrano
