#pragma once
// The arena ladder, one page at a time: each row a player or computer-run opponent with rank
// (crowns for the first three), name, arena level, fight force and head, the player's own row
// in orange without a view button; above, the best rank ever and the current one; below, the
// page arrows, the counter and a page box with its jump. Every page is a `get_ranks` through
// RankMgr::sendRankListRequest, which opens the list (`show`) or redraws it (`updateEx`).
#include <cstdint>
#include <string_view>

#include "vestrano/runtime/value.h"

namespace vestrano {

class RankListPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/rank/rank_list_panel";
    static constexpr const char* kScreenName = "rank-list-panel";
    static constexpr const char* kLayout = "panel/rank_list_panel.json";
    // The most pages offered when global.dat has no ArenaRankMaxPage.
    static constexpr std::int64_t kDefaultMaxPage = 50;
    static void load();

    // The list on a `get_ranks` reply's data at `page`.
    static void show(const Json& data, std::int64_t page = 1);
    // The open list redrawn on a new page's reply; nothing while it is closed.
    static void updateEx(const Json& data, std::int64_t page = 1);

    // The last page that may be asked for: the reply's `max_page` (1 when absent or below 1)
    // held to ArenaRankMaxPage.
    static std::int64_t maxPageOf(const Json& data);
    // The page box's text as a page: a whole number (not a number reads 1, one beyond the
    // range stops at its end), then held to 1 .. maxPage.
    static std::int64_t pageOfText(std::string_view text, std::int64_t maxPage);
};

}  // namespace vestrano
