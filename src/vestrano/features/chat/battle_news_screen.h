#pragma once
// The battle news: what other players did to the player, and the player to them, at the gold
// mine, in the arena, in fragment robberies and in guild battles, newest first, with a replay
// button for each fight but guild battles. Five tabs filter by kind; cards come five at a time.
// The news text is the host's; this screen reads it afresh for every card and sends nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "vestrano/runtime/value.h"

namespace vestrano {

// One line of the news list.
struct NewsLine {
    std::string strType;  // "mine", "rank", "fragment", another record kind, or "legionbattle"
    std::int64_t dwTime = 0;
    std::int64_t dwReplay = 0;
    bool isReplay = false;  // general news has a replay; guild battles have none
    std::string info;
};

class NewsPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/news";
    static constexpr const char* kScreenName = "news-vst";
    static constexpr const char* kCardLayout = "panel/news_card_panel_1.json";
    // Cards added when the screen opens or a tab is chosen, and at each scroll to the bottom.
    static constexpr int FIRST_LOAD_NEWS_COUNT = 5;

    // Registers the host's entry `genNewsPanel`.
    static void load();

    // The lines of a decoded news text: the general records (adjacent repeats of one type, time
    // and name kept once, records without a name left out), then the guild battles, newest first.
    static std::vector<NewsLine> parse(const Json& news);
    static std::vector<NewsLine> parseGeneralNews(const Json& records);
    static std::vector<NewsLine> parseLegionBattleNews(const Json& entries);
};

// Opens a new news screen on the tab of `tag` (a `NEWS_TAG` value; any other shows every kind).
void genNewsPanel(int tag);

}  // namespace vestrano
